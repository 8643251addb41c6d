/*
 * Turns a parameter record into a `MessageBoard`, runs it and reduces the outcome to one number.
 * All set-up of content, header and footer comes before `popup`; the clicked buttons are read
 * after it, the header's before the footer's.
 */
#include "MessageBoardImpl.h"

#include <tovi/Base/Check.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>

namespace tovi {

namespace {

constexpr int kDefaultWidth = 302;
/// The answer for the header's close button.
constexpr int kClosedByHeader = -2;
const wchar_t* const kCloseIconDir = L":images/Announcement/Close";

}  // namespace

MessageBoardImpl::MessageBoardImpl()
{
    SetInterface(this);
}

MessageBoardImpl::~MessageBoardImpl()
{
    if (MessageBoardInterface::Get() == this)
        SetInterface(nullptr);
}

int MessageBoardImpl::ShowMessageBoardIndirect(const MessageBoardParameter& parameter)
{
    std::vector<std::wstring> buttons;
    // Empty texts leave no gap, so positions count only the buttons that are shown: with `button1`
    // and `button3` filled and `button2` empty, the text of `button3` is at index 1 of `buttons`,
    // not 2.
    for (const std::wstring* text : {&parameter.button1, &parameter.button2, &parameter.button3, &parameter.button4})
        if (!text->empty())
            buttons.push_back(*text);
    MessageBoard board(parameter.caption, parameter.text, buttons, parameter.currentButton);
    board.contentMargins = {16, 17, 16, 0};
    // Only -1 asks for the default: -1 gives 302, 400 stays 400, and 0 is passed on as it is.
    board.setContentWidth(parameter.width == -1 ? kDefaultWidth : parameter.width);
    plix::OwnerPtr<Info> icon = plix::makeOwner<Info>(L"", L"", parameter.iconDir);
    board.addFrontIcon(icon);
    if (!parameter.auxiliaryText.empty())
        board.setAuxiliaryText(parameter.auxiliaryText);
    Pallet* pallet = board.pallet();
    TOVI_CHECK(pallet, "message board fatal", return -1);
    PalletHeader& header = pallet->rHeader();
    if (parameter.hasCloseButton) {
        plix::OwnerPtr<Info> close = plix::makeOwner<Info>(L"关闭", L"", kCloseIconDir);
        header.addButton(close);
    }
    header.leftBorder = false;
    header.topBorder = false;
    header.rightBorder = false;
    header.bottomBorder = true;
    PalletFooter& footer = pallet->rFooter();
    footer.layoutMargins = {17, 17, 17, 17};
    footer.spacing = 9;
    footer.buttonMargins = {16, 8, 16, 8};
    board.popup(0, 0, parameter.parentWindowId);
    // The close button is the first one this function adds to the header, so index 0 is read as a
    // press of it.
    if (pallet->header().clickedButtonIndex == 0)
        return kClosedByHeader;
    // Closed without a press of a footer button (Escape): the record's own current button, not
    // the one the user only highlighted.
    return board.buttonClicked() != -1 ? board.buttonClicked() : parameter.currentButton;
}

}  // namespace tovi
