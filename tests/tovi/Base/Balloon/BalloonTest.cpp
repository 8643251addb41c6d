#include "support/Diagnostics.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/Balloon/QtBalloon.h>

#include <gtest/gtest.h>

using tovi::Balloon;
using tovi::QtBalloon;

TEST(QtBalloon, ArrowSitsOnTheEdgeFacingTheAnchor)
{
    const QRect body(12, 12, 100, 40);  // right 111, bottom 51
    struct Case {
        unsigned char placement;
        unsigned char align;
        unsigned char showType;
        QPolygon expected;
    };
    const Case cases[] = {
        {Balloon::Below, Balloon::Start, Balloon::Plain, QPolygon({{24, 12}, {44, 12}, {34, 0}})},
        {Balloon::Below, Balloon::Start, Balloon::Tip, QPolygon({{24, 12}, {44, 12}, {24, 0}})},
        {Balloon::Above, Balloon::End, Balloon::Plain, QPolygon({{79, 51}, {99, 51}, {89, 63}})},
        {Balloon::Right, Balloon::End, Balloon::Plain, QPolygon({{12, 19}, {12, 39}, {0, 29}})},
        {Balloon::Left, Balloon::Centre, Balloon::Plain, QPolygon({{111, 32}, {111, 52}, {123, 42}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtBalloon::GetArrowShapePts(body, c.placement, c.align, c.showType), c.expected)
            << int(c.placement) << " " << int(c.align);
    }
}

TEST(QtBalloon, UnknownPlacementWarnsAndGivesNoArrow)
{
    TOVI_EXPECT_WARNING("不应该运行到这里");
    const QPolygon arrow = QtBalloon::GetArrowShapePts(QRect(12, 12, 100, 40), 3, Balloon::Start, Balloon::Plain);
    EXPECT_EQ(arrow.point(0), arrow.point(1));
    EXPECT_EQ(arrow.point(1), arrow.point(2));
}
