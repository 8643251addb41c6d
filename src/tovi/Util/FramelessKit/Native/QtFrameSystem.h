#pragma once

#include <tovi/Export.h>

#include <plix/FrameSystem.h>

#include <map>

class QWindow;

namespace tovi::frame {

/// The frame system of a display whose windows have no native frame rules (X11, offscreen): it
/// reads placement and state from Qt's windows, keeps style bits for whoever asks, and has a
/// resize border of 4 pixels, none while maximised. Nothing there sends frame messages; a
/// `FrameDriver` plays that part.
class TOVI_EXPORT QtFrameSystem : public plix::FrameSystem {
public:
    static constexpr int kFrameMetric = 4;

    int frameMetric(plix::FrameMetric metric, plix::NativeWindowHandle window) const override;
    std::uint32_t styleBits(plix::NativeWindowHandle window) const override;
    void setStyleBits(plix::NativeWindowHandle window, std::uint32_t bits) override;
    void placeWindow(plix::NativeWindowHandle window, const QRect& rect, std::uint32_t flags) override;
    bool isMaximized(plix::NativeWindowHandle window) const override;
    std::optional<QRect> workArea(plix::NativeWindowHandle window) const override;
    bool isCompositionEnabled() const override;
    void extendFrameIntoClientArea(plix::NativeWindowHandle window, const QMargins& margins) override;
    void resetExtendedFrame(plix::NativeWindowHandle window) override;
    int systemVersion() const override;

    /// The Qt window of a native handle, or null.
    static QWindow* windowOf(plix::NativeWindowHandle window);

private:
    std::map<plix::NativeWindowHandle, std::uint32_t> m_styleBits;
};

/// The installed frame system, else the library's `QtFrameSystem`.
TOVI_EXPORT plix::FrameSystem& frameSystem();

}  // namespace tovi::frame
