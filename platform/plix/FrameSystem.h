#pragma once

#include <plix/Export.h>

#include <QMargins>
#include <QRect>

#include <cstdint>
#include <optional>

namespace plix {

/// A native window's handle, as the window system knows it (an X11 window id, for one).
using NativeWindowHandle = std::uintptr_t;

/// The frame measures a frame system answers: the width of a resizable border, across and down.
enum class FrameMetric : int {
    FrameWidth = 32,
    FrameHeight = 33,
};

/// How `FrameSystem::placeWindow` treats its rectangle: bits that keep size, position and
/// stacking, and the bit that asks for the window's client area anew.
enum FramePlacementFlag : std::uint32_t {
    KeepSize = 0x1,
    KeepPosition = 0x2,
    KeepStacking = 0x4,
    KeepActivation = 0x10,
    FrameChanged = 0x20,
    KeepOwnerStacking = 0x200,
};

/// The window system's side of a frameless window: the frame measures, the style bits of a native
/// window, its placement, its maximised state, the work area beside panels and docks, and whether
/// the desktop composes. Windows that draw their own frame ask it through `frameSystem()`. A host
/// (or a test) installs its own with `installFrameSystem`; the library installs one for its
/// display when none is installed.
class PLIX_EXPORT FrameSystem {
public:
    virtual ~FrameSystem();

    virtual int frameMetric(FrameMetric metric, NativeWindowHandle window) const = 0;
    virtual std::uint32_t styleBits(NativeWindowHandle window) const = 0;
    virtual void setStyleBits(NativeWindowHandle window, std::uint32_t bits) = 0;
    /// Places the window on `rect` (device pixels) as far as `flags` let it.
    virtual void placeWindow(NativeWindowHandle window, const QRect& rect, std::uint32_t flags) = 0;
    /// False also when the window is unknown.
    virtual bool isMaximized(NativeWindowHandle window) const = 0;
    /// The work area of the monitor nearest to the window; none when it cannot be told.
    virtual std::optional<QRect> workArea(NativeWindowHandle window) const = 0;
    virtual bool isCompositionEnabled() const = 0;
    virtual void extendFrameIntoClientArea(NativeWindowHandle window, const QMargins& margins) = 0;
    virtual void resetExtendedFrame(NativeWindowHandle window) = 0;
    /// The system's version as major * 16 + minor; 0xA0 and above keeps an extended frame when
    /// composition is off.
    virtual int systemVersion() const = 0;
};

/// The installed frame system, or null when none is.
PLIX_EXPORT FrameSystem* installedFrameSystem();

/// Installs `system` (not owned; null uninstalls) and answers the one it replaces.
PLIX_EXPORT FrameSystem* installFrameSystem(FrameSystem* system);

}  // namespace plix
