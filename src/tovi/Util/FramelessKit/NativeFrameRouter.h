#pragma once

#include <tovi/Export.h>

#include <plix/FrameSystem.h>

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QVector>

class QWindow;

namespace tovi {

class NativeFrameHandler;

/// Routes the application's frame messages to the `NativeFrameHandler` of the window they are for.
/// One per process; it filters the application's native events while any window is registered.
class TOVI_EXPORT NativeFrameRouter : public QAbstractNativeEventFilter {
public:
    /// Registers `handler` for the window under its native handle `handle`; null forgets the window.
    /// A window may have several handlers: the one registered last answers.
    static void deliver(QWindow* window, NativeFrameHandler* handler, plix::NativeWindowHandle handle = 0);
    /// Takes `handler` off the window; the handler registered before it answers again.
    static void withdraw(QWindow* window, const NativeFrameHandler* handler);
    /// The handler that answers for a native handle, or null.
    static NativeFrameHandler* handlerFor(plix::NativeWindowHandle handle);

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    static NativeFrameRouter& get();
    void forget(QWindow* window);
    /// Filters the application's native events exactly while a window is registered.
    void installWhileNeeded();

    bool m_installed = false;
    QHash<plix::NativeWindowHandle, QWindow*> m_windowsByHandle;
    /// In the order of registration.
    QHash<QWindow*, QVector<NativeFrameHandler*>> m_handlersByWindow;
    QHash<QWindow*, plix::NativeWindowHandle> m_handlesByWindow;
};

}  // namespace tovi
