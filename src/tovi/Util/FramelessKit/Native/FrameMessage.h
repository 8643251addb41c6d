#pragma once

#include <tovi/Export.h>

#include <plix/FrameSystem.h>

#include <QPoint>

#include <cstdint>

/// The messages of a frameless window's native frame, in the window system's own shapes: a message
/// id with two parameters, the rectangles of a client-area calculation and the size limits of a
/// window. A frame driver (or the window system itself) sends them to a window's native-event
/// handler with the event type `kFrameMessageType`.
namespace tovi::frame {

/// The native-event type that marks a `Message`; any other type carries something else.
inline constexpr char kFrameMessageType[] = "tovi_frame_message";

enum MessageId : std::uint32_t {
    GetMinMaxInfo = 0x24,
    NcCalcSize = 0x83,
    NcHitTest = 0x84,
    NcActivate = 0x86,
    NcLButtonDown = 0xA1,
    NcLButtonDblClk = 0xA3,
    DpiChanged = 0x2E0,
};

/// What a hit test answers for a point of a window.
enum HitCode : long {
    HitNowhere = 0,
    HitClient = 1,
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17,
};

struct Message {
    plix::NativeWindowHandle window = 0;
    std::uint32_t id = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

/// A rectangle whose right and bottom lie one past its last pixel.
struct Bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Bounds& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

/// `NcCalcSize` with wParam 1 points lParam at this; the first rectangle becomes the client area.
struct CalcSizeParams {
    Bounds rects[3];
};

/// `GetMinMaxInfo` points lParam at this.
struct MinMaxInfo {
    QPoint reserved;
    QPoint maxSize;
    QPoint maxPosition;
    QPoint minTrackSize;
    QPoint maxTrackSize;
};

/// A screen point packed as the low and high signed 16-bit words of an lParam.
inline std::intptr_t packPoint(int x, int y)
{
    return static_cast<std::intptr_t>(
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) | static_cast<std::uint16_t>(x));
}

inline QPoint unpackPoint(std::intptr_t lParam)
{
    return QPoint(static_cast<std::int16_t>(lParam & 0xFFFF), static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
}

}  // namespace tovi::frame
