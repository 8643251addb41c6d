#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

/// Waits, running the event loop, until `condition` holds, and fails the test (going on) when it
/// does not within five seconds. QtTest's QTRY_ macros report to QtTest's log, which a GoogleTest
/// run never reads: their failures would pass unseen.
#define TOVI_WAIT_FOR(condition) EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); })) << #condition

/// As `TOVI_WAIT_FOR`, but ends the test when the condition never holds.
#define TOVI_WAIT_OR_STOP(condition) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); })) << #condition

namespace tovi::test {

/// Guards a modal run that real input is meant to end. A key or a click the window manager lost
/// would leave the run, and the suite, waiting for ever: past `patience` milliseconds the guard
/// fails the test and closes the modal window, so that its event loop returns.
class ModalPatience {
public:
    explicit ModalPatience(int patience = 15000)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal window stayed open";
                modal->close();
            }
        });
        m_timer.start(patience);
    }

private:
    QTimer m_timer;
};

}  // namespace tovi::test
