#pragma once

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/PalletHeader.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

namespace tovi {

class Pallet;
class QtMessageBoard;

/// A modal message box: an optional 16 x 16 front icon beside a word-wrapped text and an optional
/// smaller second text, in a free pallet whose header shows the caption and whose footer the
/// answer buttons. All texts are shown as plain text.
///
/// `popup` answers the index of the footer button that was pressed (a click, or Return or Space
/// on the button that Tab highlighted). Closing it by its header button answers the index of the
/// footer button "取消" (translated), or -1 without one. Escape or the window manager's close
/// answer the same "取消", or without one the current button the caller set: never a button the
/// user only highlighted. A board may pop up again; each popup builds its widget and window anew.
class TOVI_EXPORT MessageBoard {
public:
    MessageBoard(const std::wstring& caption, const std::wstring& text, const std::vector<std::wstring>& buttons,
        int currentButton);
    virtual ~MessageBoard();
    MessageBoard(const MessageBoard&) = delete;
    MessageBoard& operator=(const MessageBoard&) = delete;

    /// Shows the board modally at (x, y) (each when positive), above the window with this native
    /// id when there is one; returns when it closes. A board destroyed while it is up answers -1.
    int popup(int x, int y, std::uint64_t parentWindowId);

    void addButton(const std::wstring& text) { m_buttons.push_back(text); }
    const std::vector<std::wstring>& buttons() const { return m_buttons; }
    /// Takes the `Info` over; its icon folder gives the front icon.
    void addFrontIcon(plix::OwnerPtr<Info>& icon) { m_frontIcon = std::move(icon); }
    const Info* getFrontIcon() const { return m_frontIcon.get(); }

    const std::wstring& caption() const { return m_caption; }
    const std::wstring& text() const { return m_text; }
    const std::wstring& auxiliaryText() const { return m_auxiliaryText; }
    void setAuxiliaryText(const std::wstring& text) { m_auxiliaryText = text; }
    int currentButton() const { return m_currentButton; }
    int buttonClicked() const { return m_buttonClicked; }
    void setButtonClicked(int index) { m_buttonClicked = index; }
    int getContentWidth() const { return m_contentWidth; }
    void setContentWidth(int width) { m_contentWidth = width; }
    Margins contentMargins;
    Pallet* pallet() const { return m_pallet.get(); }
    QtMessageBoard* widget() const;

private:
    std::wstring m_caption;
    std::wstring m_text;
    std::wstring m_auxiliaryText;
    std::vector<std::wstring> m_buttons;
    int m_currentButton;
    QPointer<QtMessageBoard> m_widget;
    plix::OwnerPtr<Pallet> m_pallet;
    int m_buttonClicked = -1;
    int m_contentWidth = 234;
    plix::OwnerPtr<Info> m_frontIcon;
};

}  // namespace tovi
