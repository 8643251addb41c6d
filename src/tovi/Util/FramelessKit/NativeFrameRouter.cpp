/*
 * Finds the handler for a frame message by going from native handle to window to that window's
 * list of handlers, where the last entry answers. Registration and withdrawal maintain these
 * tables and the application-wide event filter that depends on them. Window pointers serve only as
 * keys and are never dereferenced, so a window already destroyed can still be withdrawn.
 */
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
    if (!handler) {
        router.forget(window);
        router.installWhileNeeded();
        return;
    }
    // A handler registered again, as for a new native handle, keeps its place.
    QVector<NativeFrameHandler*>& handlers = router.m_handlersByWindow[window];
    if (!handlers.contains(handler))
        handlers.append(handler);
    if (handle) {
        // The old handle goes first, or it would still lead to this window: a change from 7 to 9
        // drops 7. For a first handle the lookup gives 0, which is never a key, so nothing is
        // removed.
        router.m_windowsByHandle.remove(router.m_handlesByWindow.value(window));
        router.m_handlesByWindow.insert(window, handle);
        router.m_windowsByHandle.insert(handle, window);
    }
    router.installWhileNeeded();
}

void NativeFrameRouter::withdraw(QWindow* window, const NativeFrameHandler* handler)
{
    NativeFrameRouter& router = get();
    const auto found = router.m_handlersByWindow.find(window);
    if (!window || !handler || found == router.m_handlersByWindow.end())
        return;
    found->removeOne(const_cast<NativeFrameHandler*>(handler));
    // When the last handler leaves, the window's entries go too, and the filter comes down if no
    // other window is registered.
    if (found->isEmpty())
        deliver(window, nullptr);
}

NativeFrameHandler* NativeFrameRouter::handlerFor(plix::NativeWindowHandle handle)
{
    NativeFrameRouter& router = get();
    // An unknown handle yields a null window, which deliver never registers, so the list comes
    // back empty.
    const QVector<NativeFrameHandler*> handlers
        = router.m_handlersByWindow.value(router.m_windowsByHandle.value(handle));
    return handlers.isEmpty() ? nullptr : handlers.last();
}

bool NativeFrameRouter::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    // The window system's own events pass here too; only frame messages are routed.
    if (eventType != frame::kFrameMessageType || !message)
        return false;
    NativeFrameHandler* handler = handlerFor(static_cast<const frame::Message*>(message)->window);
    return handler && handler->handleMessage(static_cast<const frame::Message*>(message), result);
}

void NativeFrameRouter::installWhileNeeded()
{
    const bool needed = !m_handlersByWindow.isEmpty();
    // Without an application m_installed stays as it was, so a later registration tries again.
    if (needed == m_installed || !QCoreApplication::instance())
        return;
    m_installed = needed;
    if (needed)
        QCoreApplication::instance()->installNativeEventFilter(this);
    else
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void NativeFrameRouter::forget(QWindow* window)
{
    m_handlersByWindow.remove(window);
    const plix::NativeWindowHandle handle = m_handlesByWindow.take(window);
    if (handle)
        m_windowsByHandle.remove(handle);
}

}  // namespace tovi
