/*
 * Watches the application's mouse events for one window and carries out the moves, resizes and
 * maximising that its frame's hit codes call for. Hovering, pressing and double-clicking each ask
 * for a hit code through `send`; a press that the frame leaves unhandled records a starting point
 * in `begin`, and later moves are measured from it in `follow` until the left button is up. The
 * application-wide filter is installed only while the window is shown. Event receivers may delete
 * the driver, so the press and double-click paths check that it is alive after sending.
 */
#include "FrameDriver.h"

#include <tovi/Util/FramelessKit/Native/FrameGeometry.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace tovi::frame {

FrameDriver::FrameDriver(QWidget& window, Deliver deliver, std::function<void()> maximize)
    : m_window(&window), m_deliver(std::move(deliver)), m_maximize(std::move(maximize))
{
    window.installEventFilter(this);
    // A window that is already visible sends no new Show event, so watching must start here.
    setWatching(window.isVisible());
}

FrameDriver::~FrameDriver()
{
    // Besides removing the filter, this takes back an override cursor that would otherwise stay on
    // the whole application.
    setWatching(false);
}

HitCode FrameDriver::hitCodeAt(const QPoint& globalPoint)
{
    // A message nobody handles counts as client area, which leaves the pointer to the widgets.
    long result = HitClient;
    if (!send(NcHitTest, 0, globalPoint, &result))
        return HitClient;
    return static_cast<HitCode>(result);
}

bool FrameDriver::eventFilter(QObject* watched, QEvent* event)
{
    // The window's own events only switch watching on and off; the mouse is read from native
    // windows further down.
    if (watched == m_window) {
        if (event->type() == QEvent::Show)
            setWatching(true);
        else if (event->type() == QEvent::Hide)
            setWatching(false);
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (QWidget* widget = mineOf(watched))
            return onMouse(*widget, static_cast<QMouseEvent&>(*event));
        return false;
    case QEvent::Leave:
        // During a drag the pointer may leave the window, and the border cursor has to stay.
        if (m_action == Action::None && mineOf(watched))
            showCursorFor(HitClient);
        return false;
    default:
        return false;
    }
}

void FrameDriver::setWatching(bool watching)
{
    // While watching, a Hide reaches this object twice, through the application filter and the
    // window's own; the second call stops here.
    if (watching == m_watching)
        return;
    m_watching = watching;
    if (watching) {
        // Each new showing gets one fresh position check.
        m_positionChecked = false;
        qApp->installEventFilter(this);
        return;
    }
    qApp->removeEventFilter(this);
    // Hiding the window in mid-drag ends the drag, so the next showing does not start with one.
    m_action = Action::None;
    showCursorFor(HitClient);
}

// Each native window of the application sees the pointer first, before its widgets do: the
// window's own and those of its native children.
QWidget* FrameDriver::mineOf(QObject* watched) const
{
    if (!m_window || !watched->isWindowType())
        return nullptr;
    auto* window = static_cast<QWindow*>(watched);
    // Asking for `winId` without a platform window would create one.
    if (!window->handle())
        return nullptr;
    QWidget* widget = QWidget::find(window->winId());
    // Dialogs and popups are top-level widgets of their own, so they fail this test even when the
    // window is their parent.
    return widget && widget->window() == m_window ? widget : nullptr;
}

bool FrameDriver::onMouse(QWidget& receiver, QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        if (m_action != Action::None) {
            // The release went unseen, so the drag ends here and this move goes on to the widgets.
            if (!event.buttons().testFlag(Qt::LeftButton)) {
                m_action = Action::None;
                return false;
            }
            follow(event.globalPos());
            return true;
        }
        // With a button held and no action running, the drag belongs to a widget, so neither
        // cursor nor hit test interferes.
        if (event.buttons() != Qt::NoButton)
            return false;
        // Comes before the hit test, which depends on the window's position being right.
        followTruePosition(receiver, event);
        {
            const HitCode code = hitCodeAt(event.globalPos());
            showCursorFor(code);
            if (code != HitClient && code != HitNowhere)
                sendNonClient(QEvent::NonClientAreaMouseMove, event);
        }
        // Hovering goes on to the widgets too, which keeps their hover and leave states right.
        return false;
    case QEvent::MouseButtonPress:
        return onPress(event);
    case QEvent::MouseButtonDblClick:
        return onDoubleClick(event);
    case QEvent::MouseButtonRelease:
        if (m_action == Action::None || event.button() != Qt::LeftButton)
            return false;
        // Cleared before the event is sent, as its receiver may look at the window or delete this
        // driver.
        m_action = Action::None;
        sendNonClient(QEvent::NonClientAreaMouseButtonRelease, event);
        return true;
    default:
        return false;
    }
}

bool FrameDriver::onPress(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const HitCode code = hitCodeAt(event.globalPos());
    if (code == HitClient || code == HitNowhere)
        return false;
    // The order is Qt's non-client event, then the frame message, then the driver's own action if
    // the message was not handled. The press is consumed in all three cases, even if the driver is
    // gone.
    QPointer<FrameDriver> alive(this);
    sendNonClient(QEvent::NonClientAreaMouseButtonPress, event);
    long result = 0;
    const bool handled = alive && send(NcLButtonDown, static_cast<std::uintptr_t>(code), event.globalPos(), &result);
    if (alive && !handled)
        begin(code, event.globalPos());
    return true;
}

bool FrameDriver::onDoubleClick(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const HitCode code = hitCodeAt(event.globalPos());
    if (code == HitClient || code == HitNowhere)
        return false;
    // No drag may carry on from the first click while the window is being maximised or restored.
    m_action = Action::None;
    QPointer<FrameDriver> alive(this);
    sendNonClient(QEvent::NonClientAreaMouseButtonDblClick, event);
    long result = 0;
    const bool handled = alive && send(NcLButtonDblClk, static_cast<std::uintptr_t>(code), event.globalPos(), &result);
    // A double click on a border is consumed too, but changes nothing here.
    if (alive && !handled && code == HitCaption)
        toggleMaximized();
    return true;
}

bool FrameDriver::send(MessageId id, std::uintptr_t wParam, const QPoint& globalPoint, long* result)
{
    if (!m_window || !m_window->windowHandle())
        return false;
    QWindow* window = m_window->windowHandle();
    const double ratio = window->devicePixelRatio();
    Message message;
    message.window = static_cast<plix::NativeWindowHandle>(window->winId());
    message.id = id;
    message.wParam = wParam;
    // Qt's logical coordinates become device pixels: at a ratio of 1.5, (100, -10) is sent as
    // (150, -15). Each coordinate is packed into a signed 16-bit word, so negative screen
    // positions survive.
    message.lParam = packPoint(qRound(globalPoint.x() * ratio), qRound(globalPoint.y() * ratio));
    return m_deliver(message, result);
}

void FrameDriver::sendNonClient(QEvent::Type type, const QMouseEvent& event)
{
    if (!m_window)
        return;
    // The local position is worked out anew for the top-level window, since the original event may
    // be relative to a native child.
    QMouseEvent nonClient(type, m_window->mapFromGlobal(event.globalPos()), event.globalPos(), event.button(),
        event.buttons(), event.modifiers());
    QCoreApplication::sendEvent(m_window, &nonClient);
}

void FrameDriver::begin(HitCode code, const QPoint& globalPoint)
{
    if (!m_window)
        return;
    if (code == HitCaption) {
        // A maximised window stays where it is; it is restored by a double click.
        if (m_window->isMaximized())
            return;
        m_action = Action::Move;
    } else if (isBorder(code)) {
        m_action = Action::Resize;
    } else {
        // Any other hit code starts no action, though `onPress` still consumes the press.
        return;
    }
    m_edge = code;
    m_pressPoint = globalPoint;
    m_startGeometry = m_window->geometry();
}

void FrameDriver::follow(const QPoint& globalPoint)
{
    if (!m_window)
        return;
    // Measured from the press and not from the previous move, so clamping and rounding do not add
    // up. With a press at (100, 100), a window at (50, 50) and the pointer now at (130, 90), the
    // window goes to (80, 40).
    const QPoint delta = globalPoint - m_pressPoint;
    if (m_action == Action::Move) {
        m_window->move(m_startGeometry.topLeft() + delta);
        return;
    }
    const QRect geometry
        = resizedGeometry(m_startGeometry, m_edge, delta, m_window->minimumSize(), m_window->maximumSize());
    if (geometry != m_window->geometry())
        m_window->setGeometry(geometry);
}

// Right after a window is mapped, the window manager can leave Qt believing it at (0, 0) while it
// is elsewhere; hit tests and moves would then miss. The pointer tells the truth: its position on
// the screen less its position in the native window that sees it, less that window's place in
// the top-level one. A move request to the true place changes nothing
// on the screen and has the window manager tell Qt again.
void FrameDriver::followTruePosition(const QWidget& receiver, const QMouseEvent& event)
{
    // Only the first hover after showing: a later one may be older than a move the program made.
    if (m_positionChecked || m_window->windowState() != Qt::WindowNoState)
        return;
    // Set only once the window is in its normal state, so for a window shown maximised the check
    // waits until it is restored.
    m_positionChecked = true;
    // A global position of (310, 220) seen at (10, 20) in the top-level window gives the origin
    // (300, 200).
    const QPoint origin = event.globalPos() - event.pos() - receiver.mapTo(m_window, QPoint(0, 0));
    if (origin != m_window->geometry().topLeft())
        m_window->move(origin);
}

void FrameDriver::toggleMaximized()
{
    if (!m_window)
        return;
    if (m_window->isMaximized())
        m_window->showNormal();
    else if (m_maximize)
        m_maximize();
    else
        m_window->showMaximized();
}

void FrameDriver::showCursorFor(HitCode code)
{
    // Override cursors form a stack in Qt, so `m_cursorShown` keeps this driver to a single entry:
    // set once, changed in place, restored once.
    if (!isBorder(code)) {
        if (m_cursorShown)
            QGuiApplication::restoreOverrideCursor();
        m_cursorShown = false;
        return;
    }
    const Qt::CursorShape shape = cursorFor(code);
    if (!m_cursorShown)
        QGuiApplication::setOverrideCursor(shape);
    else if (shape != m_cursor)
        QGuiApplication::changeOverrideCursor(shape);
    m_cursorShown = true;
    m_cursor = shape;
}

}  // namespace tovi::frame
