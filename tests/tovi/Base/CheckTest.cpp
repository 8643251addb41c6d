/*
 * Checks that the recovery statement given to TOVI_CHECK or TOVI_FAIL acts in the caller's own
 * scope.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/Check.h>

#include <gtest/gtest.h>

namespace {

int sumOfPositives(const std::vector<int>& values)
{
    int sum = 0;
    for (int value : values) {
        TOVI_CHECK(value > 0, "a value is not positive", continue);
        sum += value;
    }
    return sum;
}

int firstOrMinusOne(const std::vector<int>& values)
{
    // The unbraced branches compile only if TOVI_FAIL expands to a single statement, which leaves
    // the else attached to this if.
    if (values.empty())
        TOVI_FAIL(return -1);
    else
        return values.front();
    return 0;
}

TEST(Check, RecoveryActsOnTheSurroundingLoopAndFunction)
{
    TOVI_EXPECT_WARNING("a value is not positive");
    EXPECT_EQ(sumOfPositives({1, -2, 3}), 4);
    TOVI_EXPECT_WARNING("false");
    EXPECT_EQ(firstOrMinusOne({}), -1);
    EXPECT_EQ(firstOrMinusOne({7}), 7);
}

}  // namespace
