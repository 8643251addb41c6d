/*
 * Puts a resize grip into a shown parent and feeds it synthetic mouse events to check where it
 * sits, how it stacks and which drags it reports. sendEvent delivers at once, so the recorded
 * drags can be checked right after each send.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/Layout/Qt/QtResizeGrip.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <utility>
#include <vector>

namespace tovi::test {
namespace {

TEST(QtResizeGrip, StaysInTheCornerOnTopAndReportsDragsOfMoreThanTwoPixels)
{
    QWidget parent;
    auto* grip = new QtResizeGrip(&parent);
    parent.resize(300, 200);
    parent.show();
    // The grip ends flush with the 300 x 200 parent: 300 - 16 = 284 and 200 - 16 = 184.
    EXPECT_EQ(grip->geometry(), QRect(284, 184, 16, 16));
    auto* sibling = new QWidget(&parent);
    sibling->show();
    const QObjectList& children = parent.children();
    EXPECT_EQ(children.back(), grip) << "a new sibling goes below the grip";

    std::vector<std::pair<int, int>> drags;
    QObject::connect(grip, &QtResizeGrip::onDraggedAndMoved, [&](int dx, int dy) { drags.emplace_back(dx, dy); });
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, grip->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(grip, &event);
    };
    const QPoint start = grip->mapToGlobal(QPoint(8, 8));
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // A move of (1, 1) is too short to report. The next one is reported as (2, 2), measured from
    // the press and not from this move.
    send(QEvent::MouseMove, start + QPoint(1, 1), Qt::LeftButton);
    EXPECT_TRUE(drags.empty());
    send(QEvent::MouseMove, start + QPoint(2, 2), Qt::LeftButton);
    EXPECT_EQ(drags, (std::vector<std::pair<int, int>> {{2, 2}}));
    send(QEvent::MouseButtonRelease, start + QPoint(2, 2), Qt::NoButton);
    send(QEvent::MouseMove, start + QPoint(20, 20), Qt::NoButton);
    EXPECT_EQ(drags.size(), 1u) << "no drag after the release";
}

}  // namespace
}  // namespace tovi::test
