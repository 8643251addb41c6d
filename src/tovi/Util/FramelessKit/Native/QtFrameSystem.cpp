/*
 * Serves frame queries by translating between native handles and Qt's windows. Methods that touch
 * a window resolve its handle through windowOf each time, so no window pointer is kept that could
 * go stale. Style bits are only stored and read back, with 0 for a handle never written.
 */
#include "QtFrameSystem.h"

#include <plix/Composition.h>

#include <QGuiApplication>
#include <QWindow>

namespace tovi::frame {

int QtFrameSystem::frameMetric(plix::FrameMetric, plix::NativeWindowHandle window) const
{
    return isMaximized(window) ? 0 : kFrameMetric;
}

std::uint32_t QtFrameSystem::styleBits(plix::NativeWindowHandle window) const
{
    const auto found = m_styleBits.find(window);
    return found == m_styleBits.end() ? 0 : found->second;
}

void QtFrameSystem::setStyleBits(plix::NativeWindowHandle window, std::uint32_t bits)
{
    m_styleBits[window] = bits;
}

void QtFrameSystem::placeWindow(plix::NativeWindowHandle handle, const QRect& rect, std::uint32_t flags)
{
    // A frame change needs nothing here: the client area is always the whole window.
    QWindow* window = windowOf(handle);
    if (!window)
        return;
    const double ratio = window->devicePixelRatio();
    // Rectangles arrive in device pixels while Qt takes device-independent ones: at ratio 2, an x
    // of 101 becomes 50.5 and rounds to 51.
    if (!(flags & plix::KeepPosition))
        window->setPosition(QPoint(qRound(rect.x() / ratio), qRound(rect.y() / ratio)));
    if (!(flags & plix::KeepSize))
        window->resize(QSize(qRound(rect.width() / ratio), qRound(rect.height() / ratio)));
}

bool QtFrameSystem::isMaximized(plix::NativeWindowHandle handle) const
{
    QWindow* window = windowOf(handle);
    return window && window->windowStates().testFlag(Qt::WindowMaximized);
}

std::optional<QRect> QtFrameSystem::workArea(plix::NativeWindowHandle) const
{
    // Without a value, NativeFrameCore::workArea falls back to the screen's available geometry.
    return std::nullopt;
}

bool QtFrameSystem::isCompositionEnabled() const
{
    return plix::IsCompositionEnabled();
}

void QtFrameSystem::extendFrameIntoClientArea(plix::NativeWindowHandle, const QMargins&) { }

void QtFrameSystem::resetExtendedFrame(plix::NativeWindowHandle) { }

int QtFrameSystem::systemVersion() const
{
    // Equal to kWindows10, so updateWindowStyle does not go on to reset the extended frame.
    return 0xA0;
}

QWindow* QtFrameSystem::windowOf(plix::NativeWindowHandle handle)
{
    if (!handle)
        return nullptr;
    for (QWindow* window : QGuiApplication::allWindows()) {
        // Testing handle() first keeps the search from creating native windows through winId().
        if (window->handle() && static_cast<plix::NativeWindowHandle>(window->winId()) == handle)
            return window;
    }
    return nullptr;
}

plix::FrameSystem& frameSystem()
{
    static QtFrameSystem builtIn;
    plix::FrameSystem* installed = plix::installedFrameSystem();
    // The installed system is looked up on each call, so one installed later takes effect from the
    // next call.
    return installed ? *installed : builtIn;
}

}  // namespace tovi::frame
