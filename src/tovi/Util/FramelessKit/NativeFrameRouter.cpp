#include "NativeFrameRouter.h"

#include <tovi/Util/FramelessKit/Native/FrameMessage.h>
#include <tovi/Util/FramelessKit/NativeFrameHandler.h>

#include <QCoreApplication>

namespace tovi {

NativeFrameRouter& NativeFrameRouter::get()
{
    static NativeFrameRouter s_router;
    return s_router;
}

void NativeFrameRouter::deliver(QWindow* window, NativeFrameHandler* handler, plix::NativeWindowHandle handle)
{
    if (!window)
        return;
    NativeFrameRouter& router = get();
    router.forget(window);
    if (handler) {
        router.m_handlersByWindow.insert(window, handler);
        if (handle) {
            router.m_handlesByWindow.insert(window, handle);
            router.m_windowsByHandle.insert(handle, window);
        }
    }
    const bool needed = !router.m_handlersByWindow.isEmpty();
    if (needed == router.m_installed || !QCoreApplication::instance())
        return;
    router.m_installed = needed;
    if (needed)
        QCoreApplication::instance()->installNativeEventFilter(&router);
    else
        QCoreApplication::instance()->removeNativeEventFilter(&router);
}

void NativeFrameRouter::withdraw(QWindow* window, const NativeFrameHandler* handler)
{
    if (window && handler && get().m_handlersByWindow.value(window) == handler)
        deliver(window, nullptr);
}

NativeFrameHandler* NativeFrameRouter::handlerFor(plix::NativeWindowHandle handle)
{
    NativeFrameRouter& router = get();
    return router.m_handlersByWindow.value(router.m_windowsByHandle.value(handle));
}

bool NativeFrameRouter::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    // The window system's own events pass here too; only frame messages are routed.
    if (eventType != frame::kFrameMessageType || !message)
        return false;
    NativeFrameHandler* handler = handlerFor(static_cast<const frame::Message*>(message)->window);
    return handler && handler->handleMessage(static_cast<const frame::Message*>(message), result);
}

void NativeFrameRouter::forget(QWindow* window)
{
    m_handlersByWindow.remove(window);
    const plix::NativeWindowHandle handle = m_handlesByWindow.take(window);
    if (handle)
        m_windowsByHandle.remove(handle);
}

}  // namespace tovi
