/*
 * Keeps the frame of a QtWindow in step with its state and answers its frame messages. A message
 * from the driver goes through the window's nativeEvent, which hands it to onNativeEvent and so to
 * the frame core; the core turns back to the window through the owner overrides. Qt events come in
 * by onEvent, which brings scale factor or contents margins up to date before the window style.
 */
#include <tovi/Components/Qt/Window/IQtWindowFramelessStyle.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Util/FramelessKit/Native/FrameDriver.h>
#include <tovi/Util/FramelessKit/Native/NativeFrameCore.h>

#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace tovi {

/// The parts of a frameless style that need no window system: the window and its scale factor.
class QtWindowFramelessStyle : public IQtWindowFramelessStyle {
public:
    explicit QtWindowFramelessStyle(QtWindow& window) : m_window(&window) { }

    double scaleFactor() const override { return m_scaleFactor; }

protected:
    QtWindow* m_window;
    double m_scaleFactor = 1.0;
};

/// The frame of a framed desktop window, answered message by message through the frame core.
class QtWindowFramelessStyle_Win : public QtWindowFramelessStyle, private frame::NativeFrameOwner {
public:
    explicit QtWindowFramelessStyle_Win(QtWindow& window)
        : QtWindowFramelessStyle(window), m_core(*this), m_maximizedMargins(maximizedMarginsNow())
    {
        // Until make returns, the window has not stored this style, so a message arriving during
        // construction passes on to QWidget::nativeEvent.
        m_driver = plix::makeOwner<frame::FrameDriver>(
            window,
            [this](const frame::Message& message, long* result) {
                // The message is const but nativeEvent takes a plain void pointer, hence the copy;
                // the answer travels back through result and the return value.
                frame::Message copy = message;
                return m_window->nativeEvent(QByteArray(frame::kFrameMessageType), &copy, result);
            },
            [this] { m_window->showMaximized(); });
    }

    void onEvent(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WinIdChange:
            // Without a native window or screen the factor stays 1.0 instead of keeping the
            // previous window's.
            m_core.setScaleFactor(1.0);
            if (QWindow* window = m_window->windowHandle(); window && window->screen())
                m_core.setScaleFactor(window->screen()->devicePixelRatio());
            m_core.updateWindowStyle();
            break;
        case QEvent::Show:
            m_core.updateWindowStyle();
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            followState();
            m_core.updateWindowStyle();
            break;
        default:
            break;
        }
    }

    bool onNativeEvent(const QByteArray& eventType, void* message, long* result) override
    {
        // The window system hands its own events here too; only frame messages are ours.
        if (eventType != frame::kFrameMessageType)
            return false;
        return m_core.handle(static_cast<const frame::Message*>(message), result);
    }

private:
    QWindow* frameWindow() const override { return m_window->windowHandle(); }
    QMargins frameDraggableMargins() const override { return m_draggableMargins; }
    QMargins frameMaximizedMargins() const override { return m_maximizedMargins; }
    // Without a title bar hasNothingAt is true, so every point asked about counts as caption.
    bool isCaptionAt(const QPoint& point) const override { return m_window->hasNothingAt(point.x(), point.y()); }
    void onNonClientPress() override { m_window->mouseClickOnBlank(); }
    void onScaleFactorChanged(double factor) override { m_scaleFactor = factor; }

    QMargins maximizedMarginsNow() const
    {
        // A frame width of 4 gives 8 at the left and top, 0 at the right and bottom.
        const int twice = 2 * m_core.frameMetric(plix::FrameMetric::FrameWidth);
        return QMargins(twice, twice, 0, 0);
    }

    void followState()
    {
        // With a frame width of 4, maximised means 8 on all four sides; otherwise 1 remains, the
        // edge that QtWindow::paintEvent colours.
        const int side = m_window->isMaximized() ? 2 * m_core.frameMetric(plix::FrameMetric::FrameWidth) : 1;
        const QMargins margins(side, side, side, side);
        if (m_window->contentsMargins() != margins)
            m_window->setContentsMargins(margins);
    }

    // Must stay declared before m_maximizedMargins, whose initialiser reads a metric from it.
    frame::NativeFrameCore m_core;
    QMargins m_draggableMargins;
    const QMargins m_maximizedMargins;
    // Declared last, so it is destroyed first, before the members its callbacks lead to.
    plix::OwnerPtr<frame::FrameDriver> m_driver;
};

plix::OwnerPtr<IQtWindowFramelessStyle> IQtWindowFramelessStyle::make(QtWindow& window)
{
    return plix::makeOwner<QtWindowFramelessStyle_Win>(window);
}

}  // namespace tovi
