#include <tovi/Util/ItemPositionCalculator.h>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>

using tovi::ItemPositionCalculator;
using tovi::ItemPositionContext;

namespace {

struct Placement {
    ItemPositionContext context;
    int x;
    int y;
    int direction;
};

void expectPlacement(const QRect& screen, const Placement& expected)
{
    ItemPositionContext context = expected.context;
    int x = -1;
    int y = -1;
    ItemPositionCalculator(context).calculate(screen, x, y);
    const auto& c = expected.context;
    const std::string anchor = std::to_string(c.x) + "," + std::to_string(c.y) + " dir " + std::to_string(c.direction);
    EXPECT_EQ(x, expected.x) << anchor;
    EXPECT_EQ(y, expected.y) << anchor;
    EXPECT_EQ(context.direction, expected.direction) << anchor;

    // A host may have the corner written over the anchor it gave: the same place comes out.
    ItemPositionContext own = expected.context;
    ItemPositionCalculator(own).calculate(screen, own.x, own.y);
    EXPECT_EQ(own.x, expected.x) << anchor << ", into its own x";
    EXPECT_EQ(own.y, expected.y) << anchor << ", into its own y";
    EXPECT_EQ(own.direction, expected.direction) << anchor << ", into its own x and y";
}

constexpr int kAbove = ItemPositionContext::Above;
constexpr int kRight = ItemPositionContext::Right;
constexpr int kBelow = ItemPositionContext::Below;
constexpr int kLeft = ItemPositionContext::Left;

}  // namespace

TEST(ItemPositionCalculator, KeepsThePopupOnTheScreenOfItsAnchor)
{
    const QRect screen(0, 0, 1920, 1080);
    const Placement cases[] = {
        {{100, 100, 80, 24, kBelow, 200, 300}, 100, 124, kBelow},
        {{100, 900, 80, 24, kBelow, 200, 300}, 100, 600, kAbove},  // no room below: flipped up
        {{1800, 100, 80, 24, kBelow, 200, 300}, 1720, 124, kBelow},  // pushed in from the right edge
        {{1800, 100, 80, 24, kRight, 200, 100}, 1600, 100, kLeft},
        {{50, 100, 80, 24, kLeft, 200, 100}, 130, 100, kRight}, {{100, 10, 80, 24, kAbove, 200, 100}, 100, 34, kBelow},
        {{100, 1000, 80, 24, kRight, 200, 100}, 180, 980, kRight},  // pushed up from the bottom edge
        {{1720, 100, 0, 24, kBelow, 200, 100}, 1720, 124, kBelow},  // right edge exactly on the screen's
        {{100, 756, 80, 24, kBelow, 200, 300}, 100, 780, kBelow},  // bottom edge exactly on the screen's
    };
    for (const Placement& placement : cases)
        expectPlacement(screen, placement);
}

TEST(ItemPositionCalculator, UsesTheEdgesOfTheScreenGivenNotTheFirst)
{
    expectPlacement(QRect(1920, 0, 1280, 1024), {{3100, 100, 80, 24, kBelow, 200, 300}, 3000, 124, kBelow});
    expectPlacement(QRect(1920, 0, 1280, 1024), {{1950, 100, 80, 24, kLeft, 200, 100}, 2030, 100, kRight});
}

TEST(ItemPositionCalculator, UnknownDirectionWritesNothing)
{
    ItemPositionContext context {100, 100, 80, 24, 3, 200, 300};
    int x = 7;
    int y = 9;
    ItemPositionCalculator(context).calculate(QRect(0, 0, 1920, 1080), x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
    EXPECT_EQ(context.direction, 3);
}

TEST(ItemPositionCalculator, AsksTheScreenThatHoldsTheAnchorOrElseThePrimaryOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    struct Case {
        QPoint anchor;
        int x;
        int y;
        int direction;
    };
    // A popup of 200 by 100 below an anchor of 80 by 24, near each far edge of the screen, and
    // beside an anchor on no screen at all, which the primary screen's edges keep in.
    const Case cases[] = {
        {{right - 50, screen.y() + 10}, right - 200, screen.y() + 34, kBelow},
        {{screen.x() + 10, bottom - 30}, screen.x() + 10, bottom - 130, kAbove},
        {{right + 5000, screen.y() + 10}, right - 200, screen.y() + 34, kBelow},
    };
    for (const Case& c : cases) {
        ItemPositionContext context {c.anchor.x(), c.anchor.y(), 80, 24, kBelow, 200, 100};
        int x = -1;
        int y = -1;
        ItemPositionCalculator(context).calculate(x, y);
        EXPECT_EQ(x, c.x) << c.anchor.x() << "," << c.anchor.y();
        EXPECT_EQ(y, c.y) << c.anchor.x() << "," << c.anchor.y();
        EXPECT_EQ(context.direction, c.direction);
    }
}
