/*
 * Keeps one pallet for the board's whole life and builds a new Qt widget for each popup. The
 * widget refers back to the board, so the destructor cuts that link before the deferred deletion.
 */
#include "MessageBoard.h"

#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtMessageBoard.h>

#include <QWindow>

namespace tovi {

MessageBoard::MessageBoard(
    const std::wstring& caption, const std::wstring& text, const std::vector<std::wstring>& buttons, int currentButton)
    : m_caption(caption),
      m_text(text),
      m_buttons(buttons),
      m_currentButton(currentButton),
      m_pallet(plix::makeOwner<Pallet>(false))
{
}

MessageBoard::~MessageBoard()
{
    if (QtMessageBoard* widget = m_widget) {
        widget->forgetBoard();
        deleteQtObjectLater(widget);
    }
}

QtMessageBoard* MessageBoard::widget() const
{
    return m_widget.data();
}

int MessageBoard::popup(int x, int y, std::uint64_t parentWindowId)
{
    delete m_widget.data();
    // Both places that hold an answer are reset, so a press from an earlier popup cannot be read
    // as this one's.
    m_buttonClicked = -1;
    m_pallet->rHeader().clickedButtonIndex = -1;
    auto* widget = new QtMessageBoard(this);
    m_widget = widget;
    QWidget* parent = parentWindowId ? QWidget::find(WId(parentWindowId)) : nullptr;
    // The board stays above the window it was asked for.
    m_pallet->setWindowSetup([parent = QPointer<QWidget>(parent)](QWidget& window) {
        if (!parent)
            return;
        // `winId` makes Qt create the native window; before that `windowHandle` may be null and no
        // transient parent could be set.
        window.winId();
        if (QWindow* handle = window.windowHandle())
            handle->setTransientParent(parent->window()->windowHandle());
    });
    return widget->popup(x, y);
}

}  // namespace tovi
