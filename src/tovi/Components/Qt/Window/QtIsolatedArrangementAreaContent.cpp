/*
 * Puts an isolated area's content into a window of its own and carries news between Qt and the
 * layout. The owner's calls show, title and tile the window; resizes, moves, drops and close
 * requests travel the other way, to the area or its content. make() builds the shell and embeds it
 * in the window, and discard() undoes this and has to run before the destructor. The handlers test
 * m_discarded and the guarded m_window, because the widget outlives discard() until its deferred
 * deletion.
 */
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/Qt/Window/QtIsolatedArrangementAreaContent.h>

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/DragMove/DragMove.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace tovi {

const QSize QtIsolatedArrangementAreaContent::kMinimumSize(240, 60);

QtIsolatedArrangementAreaContent::QtIsolatedArrangementAreaContent(
    IsolatedArrangementAreaContent* owner, const wchar_t* titleBarFile)
    : m_owner(owner), m_window(new QtWindow(this, true, QtWindow::eVerticalLayout))
{
    setObjectName(QStringLiteral("tovi::QtIsolatedArrangementAreaContent"));
    setAcceptDrops(true);
    m_window->setMinimumSize(kMinimumSize);
    // Escape in a view cancels its command, as in the main window; the window closes by its
    // close button or by the view's close.
    m_window->setClosesOnEscape(false);
    m_window->installEventFilter(this);
    // The main title bar serves here just as the source of a key for the new bar; the early return
    // below leaves a window that works without one.
    const WindowTitleBar* prototype = titleBarFile ? WindowTitleBar::get() : nullptr;
    if (!prototype)
        return;
    const std::wstring key = prototype->generateKey();
    const std::wstring file = Configuration::defaultDirectory() + titleBarFile;
    if (WindowTitleBar* bar
        = m_window->addWindowTitleBar(key.c_str(), file.c_str(), false, WindowTitleBar::defaultFixedHeight)) {
        bar->donotWantToSyncWindowTitle();
        bar->assignBackIcon();
    }
}

QtIsolatedArrangementAreaContent::~QtIsolatedArrangementAreaContent()
{
    // After discard() m_window is null and the destructor ends at the test below; the rest retires
    // a window that was never discarded.
    TOVI_CHECK(m_discarded, "Forgot to call discard()!");
    QtWindow* window = m_window;
    if (!window)
        return;
    // The window may still be this widget's parent; it must not delete this widget once more.
    setParent(nullptr);
    // Cleared before the call, so that a hook reached during the window's discard finds no window
    // here.
    m_window = nullptr;
    window->discard();
}

plix::OwnerPtr<IIsolatedWindowShell> QtIsolatedArrangementAreaContent::make(IsolatedArrangementAreaContent* owner)
{
    auto* shell = new QtIsolatedArrangementAreaContent(owner, kTitleBarFile);
    // Embedding needs the owner's area; without one the shell is still returned, with its window
    // but not embedded in it.
    if (owner && owner->arrangementArea())
        shell->m_window->embed(true, shell, owner->arrangementArea());
    return plix::OwnerPtr<IIsolatedWindowShell>(shell);
}

QtWindow* IsolatedArrangementAreaContent::qtWindow() const
{
    // The cast gives null for a null shell and for a shell of another kind alike, so both mean "no
    // window".
    const auto* shell = dynamic_cast<const QtIsolatedArrangementAreaContent*>(windowShell());
    return shell ? shell->window() : nullptr;
}

WindowTitleBar* IsolatedArrangementAreaContent::windowTitleBar() const
{
    QtWindow* window = qtWindow();
    return window ? window->windowTitleBar() : nullptr;
}

IsolatedArrangementArea* QtIsolatedArrangementAreaContent::isolatedArrangementArea() const
{
    ArrangementArea* area = m_owner ? m_owner->arrangementArea() : nullptr;
    TOVI_CHECK(area && area->type() == ArrangementArea::Isolated, "Failed to get the IsolatedArrangementArea object!",
        return nullptr);
    return static_cast<IsolatedArrangementArea*>(area);
}

void QtIsolatedArrangementAreaContent::showWindowAt(const QPoint& topLeft, int width, int height)
{
    if (!m_window)
        return;
    // At the cursor, unless that puts part of the window off the screen.
    QRect placed(topLeft, QSize(width, height));
    // No screen holds the point when it lies outside them all; the window then goes exactly where
    // it was asked to.
    if (const QScreen* screen = QGuiApplication::screenAt(topLeft)) {
        const QRect room = screen->availableGeometry();
        // Right and bottom are pulled in first, left and top last, so a window larger than the
        // screen keeps its top left corner visible. On a screen with x from 0 to 1919, a window
        // 400 wide asked for at 1800 lands at 1520; one 2000 wide asked for at 100 is first moved
        // to -80, then to 0.
        placed.moveRight(std::min(placed.right(), room.right()));
        placed.moveBottom(std::min(placed.bottom(), room.bottom()));
        placed.moveLeft(std::max(placed.left(), room.left()));
        placed.moveTop(std::max(placed.top(), room.top()));
    }
    m_window->move(placed.topLeft());
    m_window->resize(placed.size());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtIsolatedArrangementAreaContent::setWindowVisible(bool visible)
{
    if (m_window)
        m_window->setVisible(visible);
}

void QtIsolatedArrangementAreaContent::setWindowTitle(const std::wstring& title)
{
    if (!m_window)
        return;
    m_window->setWindowTitle(QString::fromStdWString(title));
    if (WindowTitleBar* bar = m_window->windowTitleBar())
        bar->setWindowTitle(title);
}

void QtIsolatedArrangementAreaContent::placeWindowInTile(const QRect& bounds, const QRect& cell)
{
    if (!m_window)
        return;
    // Restored first, so that the tile's geometry is given to a normal window and not to a
    // maximised one.
    if (m_window->isMaximized())
        m_window->showNormal();
    // Mirrors the cell within the bounds for right-to-left layouts: in bounds 1000 wide starting
    // at 0, a cell at 0 that is 300 wide goes to 700.
    m_window->setGeometry(QStyle::visualRect(m_window->layoutDirection(), bounds, cell));
    m_window->show();
}

QSize QtIsolatedArrangementAreaContent::leastWindowSize() const
{
    // The larger value wins in each direction: a minimum of 240 by 60 and a hint of 300 by 40 give
    // 300 by 60. Without a window the result is an invalid size, not a zero one.
    return m_window ? m_window->minimumSize().expandedTo(m_window->minimumSizeHint()) : QSize();
}

void QtIsolatedArrangementAreaContent::respondTo(const Preferences* preferences)
{
    if (WindowTitleBar* bar = m_window && !m_discarded ? m_window->windowTitleBar() : nullptr)
        bar->respondTo(preferences);
}

void QtIsolatedArrangementAreaContent::discard()
{
    if (m_discarded)
        return;
    // Set before any other step, so that a nested discard() returns at once and events caused by
    // the steps below are ignored.
    m_discarded = true;
    // A tip that points into this window, such as the one of the button that closed it, goes
    // with it: no pointer leaves the window's buttons to take it down.
    Balloon* balloon = Balloon::get();
    if (m_window && balloon && !balloon->caption().empty()) {
        const Planet& anchor = balloon->planet();
        // The tip belongs to this window if the centre of the rectangle it points at lies inside
        // the window's frame.
        const QRect pointed(anchor.x, anchor.y, anchor.width, anchor.height);
        if (m_window->frameGeometry().contains(pointed.center()))
            balloon->hide();
    }
    // Has to come before m_owner is cleared, since the area to leave is reached through the owner.
    if (m_window && m_owner && m_owner->arrangementArea())
        m_window->embed(false, this, m_owner->arrangementArea());
    m_owner = nullptr;
    hide();
    // Deferred because this object is still in use: m_window is read just below, and callers
    // further up the stack may be running its code.
    deleteQtObjectLater(this);
    if (QtWindow* window = std::exchange(m_window, nullptr))
        window->discard();
}

bool QtIsolatedArrangementAreaContent::eventFilter(QObject* watched, QEvent* event)
{
    // The filter watches without consuming: each path ends in the base class, so the window still
    // gets its events.
    if (watched != m_window.data() || m_discarded)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::WindowActivate) {
        giveKeyboardToView();
    } else if (event->type() == QEvent::NonClientAreaMouseButtonPress) {
        m_pressedAt = m_window->pos();
    } else if (event->type() == QEvent::NonClientAreaMouseButtonRelease && m_window->pos() != m_pressedAt) {
        // Not from inside the window's own event: bringing the view back closes the window.
        const QPoint droppedAt = static_cast<QMouseEvent*>(event)->globalPos();
        // The area may be gone by the time the timer fires, hence the weak pointer. Passing this
        // widget as the timer's context also drops the call if the widget is destroyed first.
        const plix::WeakPtr<IsolatedArrangementArea> area(isolatedArrangementArea());
        QTimer::singleShot(0, this, [area, droppedAt] {
            if (ViewTabBar* bar = area ? area->viewTabBar() : nullptr)
                bar->bringBackOver(droppedAt, nullptr);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void QtIsolatedArrangementAreaContent::giveKeyboardToView()
{
    // The view came from the main canvas and lost the keyboard on its way; the window's own
    // widgets take none, and the keyboard would stay with the window, where typing does nothing.
    const QWidget* focus = m_window ? m_window->focusWidget() : nullptr;
    // The window itself may be its own focus widget, which does not count; a hidden widget does
    // not count either.
    if (focus && focus != m_window && focus->isVisible())
        return;
    const auto* canvas = findChild<QtGraphicsCanvas*>();
    QWidget* view = canvas ? canvas->viewWidget() : nullptr;
    if (view && view->isVisible())
        view->setFocus(Qt::OtherFocusReason);
}

void QtIsolatedArrangementAreaContent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_discarded)
        return;
    IsolatedArrangementArea* area = isolatedArrangementArea();
    if (!area)
        return;
    // Both dimensions are stored before submit(), so the layout never works with a new width and
    // an old height.
    area->setWidth(event->size().width());
    area->setHeight(event->size().height());
    area->submit(false);
}

void QtIsolatedArrangementAreaContent::dragEnterEvent(QDragEnterEvent* event)
{
    // m_discarded is tested first: after discard() the owner is null, and asking for the area
    // would raise the check's warning.
    if (!m_discarded && isolatedArrangementArea())
        DragMove::onQtDragEnterEvent(this, event);
}

void QtIsolatedArrangementAreaContent::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_discarded && isolatedArrangementArea())
        DragMove::onQtDragMoveEvent(this, event);
}

void QtIsolatedArrangementAreaContent::dropEvent(QDropEvent* event)
{
    if (!m_discarded && isolatedArrangementArea())
        DragMove::onQtDropEvent(this, event);
}

void QtIsolatedArrangementAreaContent::onPostPositionChanged(const QtWindow*, int x, int y)
{
    if (IsolatedArrangementArea* area = m_discarded ? nullptr : isolatedArrangementArea())
        area->setGlobalPos(x, y);
}

bool QtIsolatedArrangementAreaContent::onDoClose(QtWindow*)
{
    // A retired window has nothing left to keep.
    if (m_discarded || !m_owner)
        return true;
    return m_owner->close(false);
}

void QtIsolatedArrangementAreaContent::onPostWindowStateChanged(QtWindow*)
{
    IsolatedArrangementArea* area = m_discarded ? nullptr : isolatedArrangementArea();
    // A unit that is already active is left alone, so repeated state changes do not activate it
    // again.
    if (area && !area->isDirectDisplayUnitActive())
        area->setDirectDisplayUnitActive(true);
}

}  // namespace tovi
