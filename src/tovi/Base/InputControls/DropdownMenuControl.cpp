#include "DropdownMenuControl.h"

#include <tovi/Base/BaseUtil/Info.h>

#include <plix/WeakPtr.h>

namespace tovi {

const EItemType DropdownMenuControl::Type = EItemType::DropdownMenuControl;

void IDropdownMenuControlHandler::onCurrentIndexChanged(int, Item*) { }
void IDropdownMenuControlHandler::onCheckStatusChanged(const std::vector<bool>&) { }
void IDropdownMenuControlHandler::onCheckStatusChanged(int, bool) { }

DropdownMenuControlAdpatation::DropdownMenuControlAdpatation() : InputControlAdaptation(DropdownMenuControl::Type) { }

void DropdownMenuControlAdpatation::onItemsVisibilityAndAbilityChanged(
    const std::vector<bool>&, const std::vector<bool>&)
{
}
void DropdownMenuControlAdpatation::onCurrentIndexChanged(int) { }
void DropdownMenuControlAdpatation::onCheckStatusChanged(const std::vector<bool>&) { }
void DropdownMenuControlAdpatation::onCheckStatusChanged(int, bool) { }
void DropdownMenuControlAdpatation::setCaption(const std::wstring&) { }
void DropdownMenuControlAdpatation::insertMenuItem(int, const Info&, MenuItemType) { }
void DropdownMenuControlAdpatation::addMenuItem(const Info&, MenuItemType) { }
void DropdownMenuControlAdpatation::addMenuGroup() { }
void DropdownMenuControlAdpatation::removeMenuItem(int) { }
void DropdownMenuControlAdpatation::renameMenuItemInfo(int, const Info&) { }
void DropdownMenuControlAdpatation::renameMenuItem(int, const std::wstring&) { }
void DropdownMenuControlAdpatation::selectMenuItem(int) { }
void DropdownMenuControlAdpatation::setCustomizeArrowPathforIndexOfButton(int, const Info&) { }
void DropdownMenuControlAdpatation::setBoardEnable(bool) { }

using Board = DropdownMenuControlAdpatation;

DropdownMenuControl::DropdownMenuControl(IDropdownMenuControlHandler* handler, plix::OwnerPtr<Info>& info)
    : InputControl(Type, handler), m_info(std::move(info))
{
}

DropdownMenuControl::DropdownMenuControl(IDropdownMenuControlHandler* handler, plix::OwnerPtr<Info>&& info)
    : DropdownMenuControl(handler, info)
{
}

DropdownMenuControl::~DropdownMenuControl() = default;

IDropdownMenuControlHandler* DropdownMenuControl::handler() const
{
    return static_cast<IDropdownMenuControlHandler*>(inputControlHandler());
}

void DropdownMenuControl::addMenuGroup(Source source)
{
    relay<Board>(source, [](Board& board) { board.addMenuGroup(); });
}

// The relays hand every board a copy of what they were given, taken before the first board is told:
// an `Info` or a caption may be one board's own, which that board replaces.

void DropdownMenuControl::addMenuItem(const Info& info, MenuItemType type, Source source)
{
    relay<Board>(source, [info, type](Board& board) { board.addMenuItem(info, type); });
}

void DropdownMenuControl::insertMenuItem(int index, const Info& info, MenuItemType type, Source source)
{
    relay<Board>(source, [index, info, type](Board& board) { board.insertMenuItem(index, info, type); });
}

void DropdownMenuControl::removeMenuItem(int index, Source source)
{
    relay<Board>(source, [index](Board& board) { board.removeMenuItem(index); });
}

void DropdownMenuControl::renameMenuItem(int index, const std::wstring& caption, Source source)
{
    relay<Board>(source, [index, caption](Board& board) { board.renameMenuItem(index, caption); });
}

void DropdownMenuControl::renameMenuItemInfo(int index, const Info& info, Source source)
{
    relay<Board>(source, [index, info](Board& board) { board.renameMenuItemInfo(index, info); });
}

void DropdownMenuControl::selectMenuItem(int index, Source source)
{
    relay<Board>(source, [index](Board& board) { board.selectMenuItem(index); });
}

void DropdownMenuControl::setCaption(const std::wstring& caption, Source source)
{
    relay<Board>(source, [caption](Board& board) { board.setCaption(caption); });
}

void DropdownMenuControl::setCustomizeArrowPathforIndexOfButton(int index, const Info& info, Source source)
{
    relay<Board>(source, [index, info](Board& board) { board.setCustomizeArrowPathforIndexOfButton(index, info); });
}

void DropdownMenuControl::setDropDownBoardEnable(bool enabled, Source source)
{
    relay<Board>(source, [enabled](Board& board) { board.setBoardEnable(enabled); });
}

void DropdownMenuControl::setItemsVisibleAndEnabled(const std::vector<bool>& visible, const std::vector<bool>& enabled)
{
    // Copies: the vectors' owner may go in a board's answer.
    relay<Board>(
        nullptr, [visible, enabled](Board& board) { board.onItemsVisibilityAndAbilityChanged(visible, enabled); });
}

void DropdownMenuControl::setCurrentIndex(int index, Source source)
{
    // The handler may delete this control in its answer.
    plix::WeakPtr<InputControl> self(this);
    ++m_tellingPicks;
    notifyChange<Board>(
        kValueChannel, source, [&] { handler()->onCurrentIndexChanged(index, nullptr); },
        [index](Board& board) { board.onCurrentIndexChanged(index); });
    if (self)
        --m_tellingPicks;
}

void DropdownMenuControl::setCheckStatus(const std::vector<bool>& statuses, Source source)
{
    // A copy: the vector's owner may go in an answer. It is the newest state of every row, so the
    // walks of rows still being told end.
    std::vector<bool> told = statuses;
    supersedeParts();
    plix::WeakPtr<InputControl> self(this);
    m_checksBeingTold.push_back(&told);
    notifyChange<Board>(
        kSecondValueChannel, source, [&] { handler()->onCheckStatusChanged(told); },
        [&told](Board& board) { board.onCheckStatusChanged(told); });
    if (self)
        m_checksBeingTold.pop_back();
}

void DropdownMenuControl::setCheckStatus(int index, bool checked, Source source)
{
    // A whole-menu change still being told goes on with this row as it is now.
    for (std::vector<bool>* states : m_checksBeingTold) {
        if (index >= 0 && index < static_cast<int>(states->size()))
            (*states)[static_cast<std::size_t>(index)] = checked;
    }
    // Rows are told apart: an answer that sets the row back ends this walk, one that sets another
    // row does not.
    notifyPartChange<Board>(
        index, source, [&] { handler()->onCheckStatusChanged(index, checked); },
        [=](Board& board) { board.onCheckStatusChanged(index, checked); });
}

}  // namespace tovi
