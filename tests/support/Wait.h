#pragma once

#include <gtest/gtest.h>

#include <QTest>

/// Waits, running the event loop, until `condition` holds, and fails the test (going on) when it
/// does not within five seconds. QtTest's QTRY_ macros report to QtTest's log, which a GoogleTest
/// run never reads: their failures would pass unseen.
#define TOVI_WAIT_FOR(condition) EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); })) << #condition

/// As `TOVI_WAIT_FOR`, but ends the test when the condition never holds.
#define TOVI_WAIT_OR_STOP(condition) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); })) << #condition
