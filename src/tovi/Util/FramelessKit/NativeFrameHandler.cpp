/*
 * Ties a window, its probe, the message core and the router together. The private class is the
 * core's owner: it passes on the probe's margins and caption test, and turns scale changes into a
 * signal. Window events trigger updateStyle, which registers the handler when a new native handle
 * appears; from then on the router can bring messages to handleMessage. The destructor withdraws
 * that registration.
 */
#include "NativeFrameHandler.h"

#include <tovi/Base/Check.h>
#include <tovi/Util/FramelessKit/Native/NativeFrameCore.h>
#include <tovi/Util/FramelessKit/NativeFrameProbe.h>
#include <tovi/Util/FramelessKit/NativeFrameRouter.h>

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace tovi {

class NativeFrameHandlerPrivate final : public frame::NativeFrameOwner {
public:
    NativeFrameHandlerPrivate(NativeFrameHandler& q, QWindow* window, NativeFrameProbe* tester)
        : q(q), window(window), tester(tester), core(*this)
    {
        if (window && window->screen())
            core.setScaleFactor(window->screen()->devicePixelRatio());
    }

    void updateStyle()
    {
        core.updateKitStyle([this](plix::NativeWindowHandle handle) {
            registered = window;
            NativeFrameRouter::deliver(window, &q, handle);
        });
    }

    QWindow* frameWindow() const override { return window; }
    QMargins frameDraggableMargins() const override { return tester ? tester->draggableMargins() : QMargins(); }
    QMargins frameMaximizedMargins() const override { return tester ? tester->maximizedMargins() : QMargins(); }
    bool isCaptionAt(const QPoint& point) const override
    {
        // With a probe but no window left, no point counts as caption.
        return !tester || (window && tester->hitTest(window->mapFromGlobal(point)));
    }
    void onScaleFactorChanged(double factor) override
    {
        // The first factor is set while the handler's d is still unassigned, so a signal sent then
        // would come from a handler whose scaleFactor() cannot answer yet.
        if (constructed)
            Q_EMIT q.scaleFactorChanged(factor);
    }

    NativeFrameHandler& q;
    QPointer<QWindow> window;
    NativeFrameProbe* tester;
    /// The window as the router knows it, kept to be forgotten even after the window has gone.
    QWindow* registered = nullptr;
    frame::NativeFrameCore core;
    bool constructed = false;
};

NativeFrameHandler::NativeFrameHandler(QWindow* window) : NativeFrameHandler(window, nullptr) { }

NativeFrameHandler::NativeFrameHandler(QWindow* window, NativeFrameProbe* tester)
    : d(plix::makeOwner<NativeFrameHandlerPrivate>(*this, window, tester))
{
    d->constructed = true;
    // The hint is read only here: a window without it gets no event filter and no registration
    // from this handler.
    if (window && window->flags().testFlag(Qt::FramelessWindowHint)) {
        window->installEventFilter(this);
        d->updateStyle();
    }
}

NativeFrameHandler::~NativeFrameHandler()
{
    // Another handler may have taken the window over meanwhile, as a new kit on it does.
    NativeFrameRouter::withdraw(d->registered, this);
}

double NativeFrameHandler::scaleFactor() const
{
    return d->core.scaleFactor();
}

bool NativeFrameHandler::handleMessage(const frame::Message* message, long* result)
{
    return d->core.handle(message, result);
}

bool NativeFrameHandler::eventFilter(QObject* watched, QEvent* event)
{
    // The core skips a handle it already knows, so reacting to each Show does not write the style
    // again.
    if (watched == d->window && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
        d->updateStyle();
    return false;
}

}  // namespace tovi
