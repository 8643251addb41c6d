#pragma once

#include <tovi/Export.h>
#include <tovi/Util/FramelessKit/Native/FrameMessage.h>

#include <QMargins>
#include <QRect>
#include <QSize>

#include <cstdint>

/// The arithmetic of a frameless window's native frame, on plain values: margins and their scale,
/// the hit test, the maximised client area and size limits, the native style bits, and the
/// geometry of a window resized by one of its borders.
namespace tovi::frame {

/// The native style bits a frameless window keeps or gets.
enum StyleBit : std::uint32_t {
    StylePopup = 0x80000000,
    StyleCaption = 0x00C00000,
    StyleSystemMenu = 0x00080000,
    StyleThickFrame = 0x00040000,
    StyleMinimizeBox = 0x00020000,
    StyleMaximizeBox = 0x00010000,
};

/// Bits of `borderBits`.
enum BorderBit : int {
    BorderTop = 1,
    BorderLeft = 2,
    BorderRight = 4,
    BorderBottom = 8,
};

/// Each side multiplied by `factor` and rounded to the nearest integer.
TOVI_EXPORT QMargins scaled(const QMargins& margins, double factor);

/// The border widths of the hit test: each side of `draggable` above 0, else the frame metric
/// across (left, right) or down (top, bottom).
TOVI_EXPORT QMargins borderWidths(const QMargins& draggable, int frameWidth, int frameHeight);

/// Which border zones of `frame` hold `point`; `frame`'s right and bottom are its last pixels.
TOVI_EXPORT int borderBits(const QPoint& point, const QRect& frame, const QMargins& widths);

/// The hit code of a border combination: a resize code where that side may change, `HitClient`
/// where it may not, and `HitNowhere` for a point in no border zone (or in an odd combination),
/// where the window decides between caption and client.
TOVI_EXPORT HitCode borderHitCode(int bits, bool widthCanChange, bool heightCanChange);

/// The client area of a maximised window: the work area grown by the maximised margins.
TOVI_EXPORT Bounds maximizedClientArea(const QRect& workArea, const QMargins& maximizedMargins);

/// Fills the maximised position and size from the work area and margins, and the tracking
/// limits from the window's minimum and maximum size.
TOVI_EXPORT void fillMinMaxInfo(MinMaxInfo& info, const QRect& workArea, const QMargins& maximizedMargins,
    const QSize& minimumSize, const QSize& maximumSize);

/// 1.0 below 144 DPI, else 2.0.
TOVI_EXPORT double scaleFactorForDpi(int dpi);

/// The style bits a frameless window wants for its window flags.
TOVI_EXPORT std::uint32_t windowStyleBits(Qt::WindowFlags flags);

/// The style bits the frameless kit wants: a popup with a thick frame, captioned when the desktop
/// composes, with system menu and boxes unless the flags customise the window.
TOVI_EXPORT std::uint32_t kitStyleBits(Qt::WindowFlags flags, bool compositionEnabled);

/// `native` with its caption, system-menu, frame and box bits replaced by those of `wanted`.
TOVI_EXPORT std::uint32_t mergedStyleBits(std::uint32_t native, std::uint32_t wanted);

/// Whether the hit code is a resize border.
TOVI_EXPORT bool isBorder(HitCode code);

/// The pointer shape over a resize border; the arrow elsewhere.
TOVI_EXPORT Qt::CursorShape cursorFor(HitCode code);

/// `start` dragged by the border `edge` over `delta`, its opposite sides fixed, kept within the
/// minimum and maximum size.
TOVI_EXPORT QRect resizedGeometry(
    const QRect& start, HitCode edge, const QPoint& delta, const QSize& minimumSize, const QSize& maximumSize);

}  // namespace tovi::frame
