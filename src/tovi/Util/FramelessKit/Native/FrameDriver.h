#pragma once

#include <tovi/Export.h>
#include <tovi/Util/FramelessKit/Native/FrameMessage.h>

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QMouseEvent;

namespace tovi::frame {

/// Plays the window system's part for a frameless window on a display that sends no frame
/// messages. While the window is shown it watches the pointer over the window and its native
/// children and asks the window's frame, by frame messages, what lies under it: it shows the
/// border cursors, turns presses and double clicks outside the client area into Qt's non-client
/// mouse events and the non-client messages, and then moves, resizes, maximises and restores the
/// window itself (with `move` and `setGeometry`, which stay exact when children are native).
class TOVI_EXPORT FrameDriver : public QObject {
public:
    /// Hands a message to the window's native-event handling; answers whether it was handled.
    using Deliver = std::function<bool(const Message& message, long* result)>;

    /// `maximize` maximises the window the way its owner wants to be told of (null: `showMaximized`).
    FrameDriver(QWidget& window, Deliver deliver, std::function<void()> maximize = {});
    ~FrameDriver() override;
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    /// Asks the window's frame for the hit code of a global point.
    HitCode hitCodeAt(const QPoint& globalPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Action { None, Move, Resize };

    void setWatching(bool watching);
    /// The widget of a native window of this window's, or null.
    QWidget* mineOf(QObject* watched) const;
    bool onMouse(QWidget& receiver, QMouseEvent& event);
    bool onPress(QMouseEvent& event);
    bool onDoubleClick(QMouseEvent& event);
    bool send(MessageId id, std::uintptr_t wParam, const QPoint& globalPoint, long* result);
    void sendNonClient(QEvent::Type type, const QMouseEvent& event);
    void begin(HitCode code, const QPoint& globalPoint);
    void follow(const QPoint& globalPoint);
    void followTruePosition(const QWidget& receiver, const QMouseEvent& event);
    void toggleMaximized();
    void showCursorFor(HitCode code);

    QPointer<QWidget> m_window;
    Deliver m_deliver;
    std::function<void()> m_maximize;
    bool m_watching = false;
    bool m_positionChecked = false;
    Action m_action = Action::None;
    HitCode m_edge = HitNowhere;
    QPoint m_pressPoint;
    QRect m_startGeometry;
    bool m_cursorShown = false;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
};

}  // namespace tovi::frame
