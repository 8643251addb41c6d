/*
 * Works out frame hit codes, client areas, style bits and resized geometry from plain values, with
 * no window and no stored state. A hit test runs through `borderWidths`, `borderBits` and
 * `borderHitCode` in that order, and the resulting code then selects a cursor or the sides that
 * `resizedGeometry` moves. `QRect` names its last pixel as right and bottom while `Bounds` lies
 * one past it, so conversions between them add 1.
 */
#include "FrameGeometry.h"

#include <algorithm>

namespace tovi::frame {

namespace {

// The bits that `mergedStyleBits` takes over from the native style; `StylePopup` is not among
// them, so a native popup bit is kept.
constexpr std::uint32_t kFrameBits
    = StyleCaption | StyleSystemMenu | StyleThickFrame | StyleMinimizeBox | StyleMaximizeBox;

int sideOr(int side, int metric)
{
    // Zero and negative sides both count as not set.
    return side > 0 ? side : metric;
}

int clampedLength(int length, int minimum, int maximum)
{
    // A maximum below the minimum is raised to it, so the minimum wins: with limits 200 and 100,
    // every length becomes 200.
    return std::max(minimum, std::min(length, std::max(minimum, maximum)));
}

}  // namespace

QMargins scaled(const QMargins& margins, double factor)
{
    return QMargins(qRound(margins.left() * factor), qRound(margins.top() * factor), qRound(margins.right() * factor),
        qRound(margins.bottom() * factor));
}

QMargins borderWidths(const QMargins& draggable, int frameWidth, int frameHeight)
{
    return QMargins(sideOr(draggable.left(), frameWidth), sideOr(draggable.top(), frameHeight),
        sideOr(draggable.right(), frameWidth), sideOr(draggable.bottom(), frameHeight));
}

// For a frame 100 pixels wide starting at 0 with widths of 8, the left zone is 0 to 7 and the
// right zone 92 to 99. Points outside the frame set bits as well, and in a frame narrower than
// both zones together left and right can be set at once.
int borderBits(const QPoint& point, const QRect& frame, const QMargins& widths)
{
    int bits = 0;
    if (point.y() < frame.top() + widths.top())
        bits |= BorderTop;
    if (point.x() < frame.left() + widths.left())
        bits |= BorderLeft;
    if (point.x() > frame.right() - widths.right())
        bits |= BorderRight;
    if (point.y() > frame.bottom() - widths.bottom())
        bits |= BorderBottom;
    return bits;
}

HitCode borderHitCode(int bits, bool widthCanChange, bool heightCanChange)
{
    struct Zone {
        int bits;
        HitCode code;
        bool needsWidth;
        bool needsHeight;
    };
    static constexpr Zone kZones[] = {
        {BorderTop, HitTop, false, true},
        {BorderBottom, HitBottom, false, true},
        {BorderLeft, HitLeft, true, false},
        {BorderRight, HitRight, true, false},
        {BorderTop | BorderLeft, HitTopLeft, true, true},
        {BorderTop | BorderRight, HitTopRight, true, true},
        {BorderBottom | BorderLeft, HitBottomLeft, true, true},
        {BorderBottom | BorderRight, HitBottomRight, true, true},
    };
    for (const Zone& zone : kZones) {
        // The whole combination must match, so top plus left (3) finds the corner and neither
        // single side. Opposite sides together match no zone and end as `HitNowhere`.
        if (zone.bits != bits)
            continue;
        // A corner needs both directions free; if only the width may change, it gives `HitClient`
        // and not the side's code.
        const bool allowed = (!zone.needsWidth || widthCanChange) && (!zone.needsHeight || heightCanChange);
        return allowed ? zone.code : HitClient;
    }
    return HitNowhere;
}

Bounds maximizedClientArea(const QRect& workArea, const QMargins& margins)
{
    // A work area of 1920 by 1040 at (0, 0) with margins of 8 gives -8, -8, 1928, 1048.
    return Bounds {workArea.left() - margins.left(), workArea.top() - margins.top(),
        workArea.right() + 1 + margins.right(), workArea.bottom() + 1 + margins.bottom()};
}

void fillMinMaxInfo(MinMaxInfo& info, const QRect& workArea, const QMargins& margins, const QSize& minimumSize,
    const QSize& maximumSize)
{
    // The position comes from the margins alone, without the work area's own left and top. For
    // 1920 by 1040 and margins of 8 it is (-8, -8), with a size of 1936 by 1056.
    info.maxPosition = QPoint(-margins.left(), -margins.top());
    info.maxSize = QPoint(
        workArea.width() + margins.left() + margins.right(), workArea.height() + margins.top() + margins.bottom());
    info.minTrackSize = QPoint(minimumSize.width(), minimumSize.height());
    info.maxTrackSize = QPoint(maximumSize.width(), maximumSize.height());
}

double scaleFactorForDpi(int dpi)
{
    // There is no step in between: 120 gives 1.0 and 192 gives 2.0.
    return dpi < 144 ? 1.0 : 2.0;
}

std::uint32_t windowStyleBits(Qt::WindowFlags flags)
{
    // Without the customise flag the single button hints are not read and every frame bit is
    // wanted.
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        return StylePopup | kFrameBits;
    std::uint32_t bits = StylePopup | StyleCaption | StyleThickFrame;
    if (flags.testFlag(Qt::WindowSystemMenuHint))
        bits |= StyleSystemMenu;
    if (flags.testFlag(Qt::WindowMinimizeButtonHint))
        bits |= StyleMinimizeBox;
    if (flags.testFlag(Qt::WindowMaximizeButtonHint))
        bits |= StyleMaximizeBox;
    return bits;
}

std::uint32_t kitStyleBits(Qt::WindowFlags flags, bool compositionEnabled)
{
    std::uint32_t bits = StylePopup | StyleThickFrame;
    if (compositionEnabled)
        bits |= StyleCaption;
    // Unlike `windowStyleBits`, a customised window gets none of these three, whichever button
    // hints it has.
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        bits |= StyleSystemMenu | StyleMinimizeBox | StyleMaximizeBox;
    return bits;
}

std::uint32_t mergedStyleBits(std::uint32_t native, std::uint32_t wanted)
{
    // Clearing first lets `wanted` switch a frame bit off: a native maximise box disappears if
    // `wanted` lacks it. Other native bits stay.
    return (native & ~kFrameBits) | wanted;
}

bool isBorder(HitCode code)
{
    // Relies on the resize codes being contiguous from `HitLeft` to `HitBottomRight`; a code added
    // within that range would count as a border.
    return code >= HitLeft && code <= HitBottomRight;
}

Qt::CursorShape cursorFor(HitCode code)
{
    switch (code) {
    case HitLeft:
    case HitRight:
        return Qt::SizeHorCursor;
    case HitTop:
    case HitBottom:
        return Qt::SizeVerCursor;
    case HitTopLeft:
    case HitBottomRight:
        return Qt::SizeFDiagCursor;
    case HitTopRight:
    case HitBottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect resizedGeometry(
    const QRect& start, HitCode edge, const QPoint& delta, const QSize& minimumSize, const QSize& maximumSize)
{
    const bool left = edge == HitLeft || edge == HitTopLeft || edge == HitBottomLeft;
    const bool right = edge == HitRight || edge == HitTopRight || edge == HitBottomRight;
    const bool top = edge == HitTop || edge == HitTopLeft || edge == HitTopRight;
    const bool bottom = edge == HitBottom || edge == HitBottomLeft || edge == HitBottomRight;

    QRect result = start;
    // A direction that the edge does not move is left alone, even if it lies outside the size
    // limits.
    if (left || right) {
        const int width
            = clampedLength(start.width() + (left ? -delta.x() : delta.x()), minimumSize.width(), maximumSize.width());
        result.setWidth(width);
        // `setWidth` keeps the left side, so a left drag must put the right side back. From x 100
        // to 499, a delta of 200 with a minimum of 300 gives width 300 and x 200 to 499: the
        // window stops at the limit and is not pushed along.
        if (left)
            result.moveRight(start.right());
    }
    if (top || bottom) {
        const int height = clampedLength(
            start.height() + (top ? -delta.y() : delta.y()), minimumSize.height(), maximumSize.height());
        result.setHeight(height);
        if (top)
            result.moveBottom(start.bottom());
    }
    return result;
}

}  // namespace tovi::frame
