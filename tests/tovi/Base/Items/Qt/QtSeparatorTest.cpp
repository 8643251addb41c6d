/*
 * Checks that a separator takes its frame shape from its direction at construction but receives
 * its colours as a style sheet only when it is shown. A direction outside the enumeration is
 * reported and leaves the line without a frame.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Items/Qt/QtSeparator.h>

#include <gtest/gtest.h>

#include <QTest>

namespace tovi {
namespace {

TEST(QtSeparator, TakesItsColoursWhenShown)
{
    QWidget board;
    auto* line = new QtSeparator(Direction::Horizontal, 1, &board);
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    line->setSeparatorColor(Color(1, 2, 3), Color(4, 5, 6, 0));
    EXPECT_TRUE(line->styleSheet().isEmpty()) << "a hidden board pays for no style sheet";
    QTest::qWait(50);
    EXPECT_TRUE(line->styleSheet().isEmpty()) << "not even once the event loop ran";
    board.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !line->styleSheet().isEmpty(); }));
    // The colours are written with alpha first: (4, 5, 6, 0) becomes #00040506, and a colour given
    // without alpha is opaque, hence FF.
    EXPECT_EQ(
        line->styleSheet(), QStringLiteral("QFrame{border: 1px solid #FF010203;}QFrame{background-color: #00040506;}"));

    TOVI_EXPECT_WARNING("false");
    QtSeparator odd(static_cast<Direction>(5), 1, nullptr);
    EXPECT_EQ(odd.frameShape(), QFrame::NoFrame);
}

}  // namespace
}  // namespace tovi
