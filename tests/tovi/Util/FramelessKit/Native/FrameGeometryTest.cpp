/*
 * Pins the frame arithmetic with plain numbers, without creating a window. A point goes through
 * borderBits() to the sides it touches and through borderHitCode() to a hit code;
 * resizedGeometry() takes such a code and turns a drag into a new rectangle. The other tests cover
 * the maximised area, scaling, style bits and packed points.
 */
#include <tovi/Util/FramelessKit/Native/FrameGeometry.h>

#include <gtest/gtest.h>

using namespace tovi::frame;

namespace {

// A 200 x 100 window at (100, 50) with the 4-pixel borders of the metric.
HitCode hitAt(int x, int y, bool widthCanChange = true, bool heightCanChange = true)
{
    // QRect counts its last pixel as inside, so the frame covers x 100 to 299 and y 50 to 149.
    // Empty margins leave the metric of 4: the left zone is 100 to 103, the right one 296 to 299.
    const QRect frame(100, 50, 200, 100);
    const QMargins widths = borderWidths(QMargins(), 4, 4);
    return borderHitCode(borderBits(QPoint(x, y), frame, widths), widthCanChange, heightCanChange);
}

}  // namespace

TEST(FrameGeometry, BorderZonesGiveTheirResizeCodes)
{
    struct Case {
        int x, y;
        HitCode code;
    };
    const Case cases[] = {
        {150, 50, HitTop},
        {150, 53, HitTop},
        {150, 54, HitNowhere},
        {150, 149, HitBottom},
        {150, 145, HitNowhere},
        {100, 100, HitLeft},
        {299, 100, HitRight},
        {295, 100, HitNowhere},
        {100, 50, HitTopLeft},
        {299, 50, HitTopRight},
        {101, 148, HitBottomLeft},
        {298, 147, HitBottomRight},
        {200, 100, HitNowhere},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitAt(c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST(FrameGeometry, FixedSidesAnswerClientAndWideMarginsReplaceTheMetric)
{
    EXPECT_EQ(hitAt(100, 100, false, true), HitClient);
    // A corner needs both directions, so a fixed width turns it off instead of leaving a top-only
    // resize.
    EXPECT_EQ(hitAt(299, 50, false, true), HitClient);
    EXPECT_EQ(hitAt(150, 50, false, true), HitTop);
    EXPECT_EQ(hitAt(150, 149, true, false), HitClient);

    // Margins above zero are kept; 0 and -1 give way to the metric, 4 across and 5 down.
    const QMargins widths = borderWidths(QMargins(10, 0, -1, 6), 4, 5);
    EXPECT_EQ(widths, QMargins(10, 5, 4, 6));
    // Left and right together are no border: a window narrower than both zones.
    EXPECT_EQ(borderHitCode(BorderLeft | BorderRight, true, true), HitNowhere);
}

TEST(FrameGeometry, MaximisedAreaAndLimitsReachPastTheWorkArea)
{
    const QRect work(0, 0, 1920, 1040);
    const QMargins margins(8, 8, 0, 0);
    EXPECT_EQ(maximizedClientArea(work, margins), (Bounds {-8, -8, 1920, 1040}));

    MinMaxInfo info;
    fillMinMaxInfo(info, work, margins, QSize(1360, 600), QSize(4000, 3000));
    EXPECT_EQ(info.maxPosition, QPoint(-8, -8));
    EXPECT_EQ(info.maxSize, QPoint(1928, 1048));
    EXPECT_EQ(info.minTrackSize, QPoint(1360, 600));
    EXPECT_EQ(info.maxTrackSize, QPoint(4000, 3000));

    EXPECT_EQ(scaled(margins, 2.0), QMargins(16, 16, 0, 0));
    EXPECT_EQ(scaled(QMargins(3, 3, 3, 3), 1.5), QMargins(5, 5, 5, 5));
    // 120 / 96 is 1.25 and gives 1; 144 / 96 is 1.5 and gives 2.
    EXPECT_EQ(scaleFactorForDpi(120), 1.0);
    EXPECT_EQ(scaleFactorForDpi(144), 2.0);
}

TEST(FrameGeometry, StyleBitsFollowTheWindowFlags)
{
    EXPECT_EQ(windowStyleBits(Qt::Window | Qt::FramelessWindowHint), 0x80CF0000u);
    EXPECT_EQ(windowStyleBits(Qt::Window | Qt::CustomizeWindowHint), 0x80C40000u);
    EXPECT_EQ(windowStyleBits(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMaximizeButtonHint), 0x80C50000u);
    EXPECT_EQ(kitStyleBits(Qt::Window, false), 0x800F0000u);
    EXPECT_EQ(kitStyleBits(Qt::Window | Qt::CustomizeWindowHint, true), 0x80C40000u);
    // The old 0x12000000 and 0x0345 survive, CF is replaced by 04, and 0x80000000 is added.
    EXPECT_EQ(mergedStyleBits(0x12CF0345, 0x80040000), 0x92040345u);
}

TEST(FrameGeometry, ResizingKeepsTheOppositeSidesAndTheLimits)
{
    const QRect start(100, 100, 400, 300);
    const QSize minimum(200, 150);
    const QSize maximum(QWIDGETSIZE_MAX, 350);
    EXPECT_EQ(resizedGeometry(start, HitRight, QPoint(50, 20), minimum, maximum), QRect(100, 100, 450, 300));
    EXPECT_EQ(resizedGeometry(start, HitLeft, QPoint(50, 0), minimum, maximum), QRect(150, 100, 350, 300));
    // The width would fall to 100, so the minimum of 200 stops the left side at 300 and the right
    // side stays put.
    EXPECT_EQ(resizedGeometry(start, HitLeft, QPoint(300, 0), minimum, maximum), QRect(300, 100, 200, 300));
    // The height would be 400 but is capped at 350, so the top stops at 50.
    EXPECT_EQ(resizedGeometry(start, HitTopLeft, QPoint(-10, -100), minimum, maximum), QRect(90, 50, 410, 350));
    EXPECT_EQ(resizedGeometry(start, HitBottom, QPoint(0, -200), minimum, maximum), QRect(100, 100, 400, 150));
    EXPECT_EQ(resizedGeometry(start, HitCaption, QPoint(30, 30), minimum, maximum), start);
    EXPECT_EQ(cursorFor(HitTopRight), Qt::SizeBDiagCursor);
    EXPECT_EQ(cursorFor(HitCaption), Qt::ArrowCursor);
}

TEST(FrameGeometry, PackedPointsKeepTheirSign)
{
    // Each point has one negative half, so a sign that is lost or spills into the other half
    // shows.
    EXPECT_EQ(unpackPoint(packPoint(-8, 1200)), QPoint(-8, 1200));
    EXPECT_EQ(unpackPoint(packPoint(3000, -1)), QPoint(3000, -1));
}
