/*
 * Answers a window's frame messages and keeps the frame bits in its native style. Messages enter
 * through handle, which needs a window and a message and works out the reply from the owner's
 * margins, the stored scale factor and the frame system. Style updates come in separately through
 * two methods that share m_lastHandle, so a native handle styled by one counts as known to the
 * other. The window and its handle are looked up afresh for each call, since both may change
 * between messages.
 */
#include "NativeFrameCore.h"

#include <tovi/Base/Check.h>
#include <tovi/Util/FramelessKit/Native/FrameGeometry.h>
#include <tovi/Util/FramelessKit/Native/QtFrameSystem.h>

#include <QScreen>
#include <QWindow>
#include <QtGlobal>

namespace tovi::frame {

namespace {

// With position and size both kept, the rectangle passed along does not matter, so askForFrame can
// hand over an empty one.
constexpr std::uint32_t kAskForFrame
    = plix::KeepSize | plix::KeepPosition | plix::KeepStacking | plix::FrameChanged | plix::KeepOwnerStacking;
constexpr std::uint32_t kPlaceForDpi = plix::KeepStacking | plix::KeepActivation;
constexpr int kWindows10 = 0xA0;

plix::NativeWindowHandle handleOf(QWindow* window)
{
    // The platform window is tested first because winId() would create a native window as a side
    // effect; 0 means there is none yet.
    return window && window->handle() ? static_cast<plix::NativeWindowHandle>(window->winId()) : 0;
}

}  // namespace

NativeFrameCore::NativeFrameCore(NativeFrameOwner& owner) : m_owner(owner) { }

bool NativeFrameCore::setScaleFactor(double factor)
{
    if (qFuzzyCompare(m_scaleFactor, factor))
        return false;
    // Stored before the owner is told, so an owner reading scaleFactor() in its callback sees the
    // new value.
    m_scaleFactor = factor;
    m_owner.onScaleFactorChanged(factor);
    return true;
}

bool NativeFrameCore::handle(const Message* message, long* result)
{
    TOVI_CHECK(m_owner.frameWindow(), "Failed to get the QWindow pointer!", return false);
    TOVI_CHECK(message, "lpMsg为空", return false);
    auto answer = [result](long value) {
        if (result)
            *result = value;
        return true;
    };

    switch (message->id) {
    case NcHitTest:
        return answer(hitTest(unpackPoint(message->lParam)));
    case NcActivate:
        if (frameSystem().isCompositionEnabled())
            return false;
        // Without composition the system's default handling would draw its standard caption over
        // the window; 1 lets the activation change go ahead without that.
        return answer(1);
    case NcCalcSize:
        if (message->wParam != 1)
            return false;
        if (isMaximized()) {
            auto* params = reinterpret_cast<CalcSizeParams*>(message->lParam);
            if (params)
                params->rects[0]
                    = maximizedClientArea(workArea(), scaled(m_owner.frameMaximizedMargins(), m_scaleFactor));
        }
        // Answering 0 with rects[0] untouched makes the whole window client area, which removes
        // the system frame; for a maximised window the rectangle set above applies instead.
        return answer(0);
    case GetMinMaxInfo:
        return handleMinMaxInfo(*message, result);
    case NcLButtonDblClk:
        return handleDoubleClick(result);
    case NcLButtonDown:
        m_owner.onNonClientPress();
        // False even though the owner was told: the system still needs the press to start its move
        // or resize.
        return false;
    case DpiChanged:
        handleDpiChange(*message);
        return false;
    default:
        return false;
    }
}

HitCode NativeFrameCore::hitTest(const QPoint& devicePoint) const
{
    QWindow* window = m_owner.frameWindow();
    if (!window)
        return HitClient;
    const double ratio = window->devicePixelRatio();
    const QPoint point(static_cast<int>(devicePoint.x() / ratio), static_cast<int>(devicePoint.y() / ratio));
    const QMargins widths = borderWidths(scaled(m_owner.frameDraggableMargins(), m_scaleFactor),
        frameMetric(plix::FrameMetric::FrameWidth), frameMetric(plix::FrameMetric::FrameHeight));
    const bool widthCanChange = window->minimumWidth() < window->maximumWidth();
    const bool heightCanChange = window->minimumHeight() < window->maximumHeight();
    const HitCode code
        = borderHitCode(borderBits(point, window->frameGeometry(), widths), widthCanChange, heightCanChange);
    if (code != HitNowhere)
        return code;
    // The border is asked first, so its code wins where a border zone overlaps the caption.
    return m_owner.isCaptionAt(point) ? HitCaption : HitClient;
}

bool NativeFrameCore::isMaximized() const
{
    const plix::NativeWindowHandle handle = handleOf(m_owner.frameWindow());
    return handle && frameSystem().isMaximized(handle);
}

QRect NativeFrameCore::workArea() const
{
    QWindow* window = m_owner.frameWindow();
    if (const plix::NativeWindowHandle handle = handleOf(window)) {
        if (const std::optional<QRect> area = frameSystem().workArea(handle))
            return *area;
    }
    return window && window->screen() ? window->screen()->availableGeometry() : QRect();
}

int NativeFrameCore::frameMetric(plix::FrameMetric metric) const
{
    return frameSystem().frameMetric(metric, handleOf(m_owner.frameWindow()));
}

bool NativeFrameCore::handleMinMaxInfo(const Message& message, long* result)
{
    auto* info = reinterpret_cast<MinMaxInfo*>(message.lParam);
    TOVI_CHECK(info, "lpMinMaxInfo为空", return false);
    // No null test is needed here, because handle() has already turned away calls without a
    // window.
    QWindow* window = m_owner.frameWindow();
    fillMinMaxInfo(*info, workArea(), scaled(m_owner.frameMaximizedMargins(), m_scaleFactor), window->minimumSize(),
        window->maximumSize());
    if (result)
        *result = 0;
    return true;
}

bool NativeFrameCore::handleDoubleClick(long* result) const
{
    QWindow* window = m_owner.frameWindow();
    const bool fixedSize
        = window->minimumWidth() >= window->maximumWidth() || window->minimumHeight() >= window->maximumHeight();
    // A size fixed in one direction is enough to swallow the double click and keep the system from
    // maximising: a width of 400 to 400 counts as fixed even if the height may vary.
    if (!fixedSize)
        return false;
    if (result)
        *result = 0;
    return true;
}

void NativeFrameCore::handleDpiChange(const Message& message)
{
    // The high word of wParam carries the DPI: 0x00C00060 gives 0xC0, which is 192. The factor is
    // updated before the window is placed, so messages caused by the move are answered at the new
    // scale.
    setScaleFactor(scaleFactorForDpi(static_cast<int>((message.wParam >> 16) & 0xFFFF)));
    const auto* suggested = reinterpret_cast<const Bounds*>(message.lParam);
    TOVI_CHECK(suggested, "rect为空", return );
    const plix::NativeWindowHandle handle = handleOf(m_owner.frameWindow());
    if (handle) {
        frameSystem().placeWindow(handle,
            QRect(suggested->left, suggested->top, suggested->right - suggested->left,
                suggested->bottom - suggested->top),
            kPlaceForDpi);
    }
}

void NativeFrameCore::askForFrame(plix::NativeWindowHandle handle) const
{
    frameSystem().placeWindow(handle, QRect(), kAskForFrame);
}

void NativeFrameCore::updateWindowStyle()
{
    QWindow* window = m_owner.frameWindow();
    TOVI_CHECK(window, "Failed to get the QWindow pointer!", return );
    const plix::NativeWindowHandle handle = handleOf(window);
    if (!handle)
        return;
    plix::FrameSystem& system = frameSystem();
    if (handle == m_lastHandle) {
        askForFrame(handle);
        return;
    }
    m_lastHandle = handle;
    system.setStyleBits(handle, mergedStyleBits(system.styleBits(handle), windowStyleBits(window->flags())));
    // A changed style reaches the frame only once the system is asked to recalculate it.
    askForFrame(handle);
    if (system.isCompositionEnabled())
        system.extendFrameIntoClientArea(handle, QMargins(1, 1, 1, 1));
    else if (system.systemVersion() < kWindows10)
        system.resetExtendedFrame(handle);
}

void NativeFrameCore::updateKitStyle(const std::function<void(plix::NativeWindowHandle)>& registerHandle)
{
    QWindow* window = m_owner.frameWindow();
    const plix::NativeWindowHandle handle = handleOf(window);
    if (!handle || handle == m_lastHandle)
        return;
    // Recorded before the callback and the style write, so an update re-entered from either
    // returns at the test above.
    m_lastHandle = handle;
    // Registration precedes the style write, so frame messages triggered by the calls below can
    // already find their handler.
    registerHandle(handle);
    plix::FrameSystem& system = frameSystem();
    const bool composed = system.isCompositionEnabled();
    system.setStyleBits(handle, mergedStyleBits(system.styleBits(handle), kitStyleBits(window->flags(), composed)));
    askForFrame(handle);
    if (composed)
        system.extendFrameIntoClientArea(handle, QMargins(1, 1, 1, 1));
}

}  // namespace tovi::frame
