/*
 * Ties one window's Qt events to its native frame handler and frame driver. The event filter makes
 * that pair once a native window exists, then uses state changes and resizes to emit the maximised
 * signal and set the contents margins. Messages from the driver go out through the application's
 * event dispatcher, while the private part serves the handler as its probe and answers from the
 * margins, title height and widget roles stored by the public setters. The driver is dropped
 * before the handler whenever the pair goes.
 */
#include "FramelessKit.h"

#include <tovi/Base/Check.h>
#include <tovi/Util/FramelessKit/Native/FrameDriver.h>
#include <tovi/Util/FramelessKit/Native/QtFrameSystem.h>
#include <tovi/Util/FramelessKit/NativeFrameHandler.h>
#include <tovi/Util/FramelessKit/NativeFrameProbe.h>

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace tovi {

namespace {

// Bounds the parent walk in `hitTest`; a widget nested deeper than this without a role on the way
// counts as draggable.
constexpr int kMaxChildLevels = 32;

bool deliverToApplication(const frame::Message& message, long* result)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // The dispatcher takes a non-const pointer, so the filters get a copy and the caller's message
    // stays unchanged.
    frame::Message copy = message;
    return dispatcher && dispatcher->filterNativeEvent(QByteArray(frame::kFrameMessageType), &copy, result);
}

}  // namespace

class FramelessKitPrivate final : public NativeFrameProbe {
public:
    explicit FramelessKitPrivate(QWidget* window) : window(window) { }

    QMargins draggableMargins() const override { return draggable; }
    QMargins maximizedMargins() const override { return maximized; }

    bool hitTest(const QPoint& point) const override
    {
        if (!window)
            return false;
        // The height is set unscaled and multiplied here: 30 at a factor of 2.0 makes rows 0 to 59
        // title area, and row 60 fails.
        const double factor = handler ? handler->scaleFactor() : 1.0;
        const int height = static_cast<int>(titleBarHeight * factor);
        // A height of 0 turns dragging off, while a negative one skips the row limit, so the whole
        // window can drag.
        if (height == 0 || (height > 0 && point.y() >= height))
            return false;
        QWidget* widget = window->childAt(point);
        for (int level = 0; widget && widget != window && level < kMaxChildLevels; ++level) {
            // The walk goes from the innermost child outwards, so the nearest widget with a role
            // decides. A widget in both sets drags, because this set is asked first.
            if (included.contains(widget))
                return true;
            if (excluded.contains(widget))
                return false;
            widget = widget->parentWidget();
        }
        // Reached for bare window background and for widgets with no role on the way up: both
        // drag.
        return true;
    }

    /// Makes the frame handler and its driver once the window has a native window, and anew for
    /// each native window made since (the window taken into a parent and made a window again).
    void makeHandler(FramelessKit& kit)
    {
        QWindow* native = window ? window->windowHandle() : nullptr;
        // `handled` turns null when its native window is destroyed, so a new one at the same
        // address is not mistaken for it.
        if (!native || (handler && native == handled))
            return;
        // The old handler leaves the router before the new one comes in.
        driver.reset();
        handler.reset();
        handled = native;
        handler = plix::makeOwner<NativeFrameHandler>(native, this);
        QObject::connect(
            handler.get(), &NativeFrameHandler::scaleFactorChanged, &kit, &FramelessKit::scaleFactorChanged);
        // Made last, so that the handler already exists when the driver sends its first message.
        driver = plix::makeOwner<frame::FrameDriver>(*window, &deliverToApplication);
    }

    void followState(QEvent* event)
    {
        if (event->type() == QEvent::WindowStateChange) {
            const bool now = window->isMaximized();
            if (now != lastMaximized) {
                // Stored before the signal, so a slot that calls `isMaximized` reads the new
                // state, and a nested state change compares against it.
                lastMaximized = now;
                // A handler may delete the kit, and this part with it.
                const QPointer<FramelessKit> alive(kit);
                Q_EMIT kit->maximizedChanged(now);
                if (!alive || !window)
                    return;
            }
        }
        QMargins margins;
        if (window->isMaximized()) {
            // Left and top stay 0 and the right side takes up both sides' excess: a frame metric
            // of 8 with maximised margins of 3 left and 3 right gives 16 - 3 - 3 = 10.
            margins.setRight(2 * frameMetric(plix::FrameMetric::FrameWidth) - maximized.right() - maximized.left());
            margins.setBottom(2 * frameMetric(plix::FrameMetric::FrameHeight) - maximized.bottom() - maximized.top());
        }
        // Outside the maximised state this resets the margins to zero, so contents margins set on
        // the window by other code do not last past the next state change or resize.
        if (window->contentsMargins() != margins)
            window->setContentsMargins(margins);
    }

    /// A widget deleted later keeps no role: the next widget may be given its address.
    void follow(FramelessKit& kit, QWidget* widget)
    {
        // A widget in either set is already connected, and that one connection clears both roles.
        if (included.contains(widget) || excluded.contains(widget))
            return;
        // The kit is the context object, so the connection ends with it. The captured pointer is
        // only a set key, as the widget part is already destroyed when `destroyed` is emitted.
        QObject::connect(widget, &QObject::destroyed, &kit, [this, widget] {
            included.remove(widget);
            excluded.remove(widget);
        });
    }

    int frameMetric(plix::FrameMetric metric) const
    {
        QWindow* native = window->windowHandle();
        // `QWindow::winId` would create the platform window if there were none, so without one the
        // metric is asked for with handle 0.
        const auto handle = native && native->handle() ? static_cast<plix::NativeWindowHandle>(native->winId()) : 0;
        return frame::frameSystem().frameMetric(metric, handle);
    }

    FramelessKit* kit = nullptr;
    QPointer<QWidget> window;
    plix::OwnerPtr<NativeFrameHandler> handler;
    /// The native window the handler answers for.
    QPointer<QWindow> handled;
    // Declared after the handler, so member destruction also drops the driver first.
    plix::OwnerPtr<frame::FrameDriver> driver;
    QMargins draggable;
    QMargins maximized;
    int titleBarHeight = 0;
    QSet<QWidget*> included;
    QSet<QWidget*> excluded;
    bool lastMaximized = false;
};

FramelessKit::FramelessKit(QWidget* parent) : QObject(parent), d(plix::makeOwner<FramelessKitPrivate>(parent))
{
    d->kit = this;
    if (parent)
        parent->installEventFilter(this);
}

FramelessKit::~FramelessKit()
{
    // Both go while the private part is still whole, since the handler was given a pointer to it
    // as its probe.
    d->driver.reset();
    d->handler.reset();
}

void FramelessKit::setDraggableMargins(const QMargins& margins)
{
    d->draggable = margins;
}

void FramelessKit::setDraggableMargins(int left, int top, int right, int bottom)
{
    setDraggableMargins(QMargins(left, top, right, bottom));
}

QMargins FramelessKit::draggableMargins() const
{
    return d->draggable;
}

void FramelessKit::setMaximizedMargins(const QMargins& margins)
{
    d->maximized = margins;
}

void FramelessKit::setMaximizedMargins(int left, int top, int right, int bottom)
{
    setMaximizedMargins(QMargins(left, top, right, bottom));
}

QMargins FramelessKit::maximizedMargins() const
{
    return d->maximized;
}

void FramelessKit::addDragWidget(QWidget* widget)
{
    if (!widget)
        return;
    // Must come before the insert: `follow` returns early for a widget that already has a role and
    // would then make no connection.
    d->follow(*this, widget);
    d->included.insert(widget);
}

void FramelessKit::removeDragWidget(QWidget* widget)
{
    // The widget now takes the role of its nearest ancestor that has one; a non-drag role of its
    // own stays.
    d->included.remove(widget);
}

void FramelessKit::addNonDragWidget(QWidget* widget)
{
    if (!widget)
        return;
    d->follow(*this, widget);
    d->excluded.insert(widget);
}

void FramelessKit::removeNonDragWidget(QWidget* widget)
{
    d->excluded.remove(widget);
}

int FramelessKit::titleBarHeight() const
{
    return d->titleBarHeight;
}

double FramelessKit::scaleFactor() const
{
    return d->handler ? d->handler->scaleFactor() : 1.0;
}

bool FramelessKit::isMaximized() const
{
    // Answers from the last state change handled, whereas `toggleMaximized` asks the window
    // itself.
    return d->lastMaximized;
}

void FramelessKit::setTitleBarHeight(int height)
{
    if (height == d->titleBarHeight)
        return;
    d->titleBarHeight = height;
    Q_EMIT titleBarHeightChanged(height);
}

void FramelessKit::minimizeWindow()
{
    if (d->window)
        d->window->showMinimized();
}

void FramelessKit::toggleMaximized()
{
    if (!d->window)
        return;
    if (d->window->isMaximized())
        d->window->showNormal();
    else
        d->window->showMaximized();
}

void FramelessKit::closeWindow()
{
    if (d->window)
        d->window->close();
}

bool FramelessKit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != d->window)
        return false;
    const QEvent::Type type = event->type();
    // The native window may appear or change at these events; `makeHandler` returns at once if it
    // is still the same.
    if (type == QEvent::WinIdChange || type == QEvent::Show || type == QEvent::Resize)
        d->makeHandler(*this);
    if (type != QEvent::WindowStateChange && type != QEvent::Resize)
        return false;
    TOVI_CHECK(d->window, "d->window为空", return false);
    TOVI_CHECK(d->handler, "d->helper为空", return false);
    // Slots run in here may delete the kit, so no member may be touched after this call.
    d->followState(event);
    return false;
}

}  // namespace tovi
