#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Toolbar.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <climits>

namespace tovi {
namespace {

/// A key that no other toolbar of the process has had.
const plix::UniqueString* freshKey()
{
    static int count = 0;
    return plix::UniqueString::Find("ItemTest" + std::to_string(++count));
}

struct RangeCase {
    int startValue;
    int min;
    int max;
    int expectedValue;
    int expectedMin;
    int expectedMax;
};

class ProgressBarRange : public ::testing::TestWithParam<RangeCase> { };

TEST_P(ProgressBarRange, KeepsTheValuesShareOfTheWidthWhenItStaysInside)
{
    const RangeCase& c = GetParam();
    Toolbar toolbar(freshKey());
    ProgressBar* bar = toolbar.addBlock()->addProgressBar();
    bar->setValue(c.startValue);
    bar->setRange(c.min, c.max);
    EXPECT_EQ(bar->value(), c.expectedValue);
    EXPECT_EQ(bar->range().min, c.expectedMin);
    EXPECT_EQ(bar->range().max, c.expectedMax);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressBarRange,
    ::testing::Values(RangeCase {50, 5, 5, 50, 0, 100},  // empty range refused
        RangeCase {50, 10, 3, 50, 0, 100},  // reversed range refused
        RangeCase {50, 0, 200, 100, 0, 200}, RangeCase {50, 0, 10, 5, 0, 10},
        RangeCase {50, 100, 300, 100, 100, 300},  // taken from zero, not from the minimum
        RangeCase {50, 60, 80, 50, 60, 80},  // the rescaled 10 lies outside: the value stays
        RangeCase {29, 0, 1000, 290, 0, 1000},  // exact, no rounding below
        // Widths beyond 32 bits: the range is taken and the value rescaled without overflow.
        RangeCase {50, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX},
        RangeCase {100, -2000000000, 2000000000, 100, -2000000000, 2000000000}));

TEST(ProgressBar, IgnoresValuesOutsideItsRange)
{
    Toolbar toolbar(freshKey());
    ProgressBar* bar = toolbar.addBlock()->addProgressBar();
    EXPECT_EQ(bar->value(), 50);
    bar->setValue(101);
    bar->setValue(-1);
    EXPECT_EQ(bar->value(), 50);
    bar->setValue(100);
    EXPECT_EQ(bar->value(), 100);
}

TEST(ProgressBar, RescalesAWideRangeToANarrowOne)
{
    Toolbar toolbar(freshKey());
    ProgressBar* bar = toolbar.addBlock()->addProgressBar();
    bar->setRange(INT_MIN, INT_MAX);
    bar->setRange(0, 100);
    // INT_MAX of a width of 2^32 - 1 is just under half of it.
    EXPECT_EQ(bar->value(), 49);
}

}  // namespace
}  // namespace tovi
