/*
 * Drives frameless windows with real pointer input and checks that FramelessKit moves, resizes,
 * maximises and closes them. Each step takes its pointer positions from the geometry the previous
 * one left, and waits for the result, because the window system answers later. The second test
 * repeats the move after the window has been a child of another and become top-level again.
 */
#include "support/RealInput.h"

#include <tovi/Util/FramelessKit/FramelessKit.h>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

using namespace tovi::test::input;
using tovi::FramelessKit;

TEST(FramelessKitOnADesktop, APlainWidgetMovesResizesAndMaximises)
{
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* kit = new FramelessKit(&window);
    kit->setTitleBarHeight(32);
    auto* close = new QPushButton(QStringLiteral("Close"), &window);
    close->setGeometry(520, 4, 70, 24);
    // The button lies at y 4 to 27, inside the 32 pixel title area, so it has to be excluded from
    // dragging to receive its own clicks.
    kit->addNonDragWidget(close);
    QObject::connect(close, &QPushButton::clicked, kit, &FramelessKit::closeWindow);
    window.setMinimumSize(300, 200);
    const QPoint place(300, 200);
    window.setGeometry(QRect(place, QSize(600, 400)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Right after mapping, the window manager can leave Qt with a stale position; the pointer
    // over the window sets it right.
    moveTo(QRect(place, QSize(600, 400)).center());
    // A second, different point guarantees a pointer motion even if the pointer already stood at
    // the centre.
    moveTo(QRect(place, QSize(600, 400)).center() + QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == place; }));

    const QRect start = window.geometry();
    // y 16 is halfway down the title area, and x 200 is well left of the button at 520. The
    // pointer travels (60, 40), so the window must too, with its size unchanged.
    drag(start.topLeft() + QPoint(200, 16), start.topLeft() + QPoint(260, 56));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == start.translated(60, 40); }))
        << window.x() << "," << window.y();

    const QRect moved = window.geometry();
    // QRect's right() is x + width - 1. With the window at (360, 240) the press is at (958, 638),
    // just inside the corner, and the release at (1058, 688): 100 wider and 50 higher, so 600x400
    // becomes 700x450.
    drag(QPoint(moved.right() - 1, moved.bottom() - 1), QPoint(moved.right() + 99, moved.bottom() + 49));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == QRect(moved.topLeft(), QSize(700, 450)); }))
        << window.width() << "x" << window.height();

    doubleClickAt(window.geometry().topLeft() + QPoint(200, 16));
    EXPECT_TRUE(QTest::qWaitFor([&] { return kit->isMaximized(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == window.screen()->availableGeometry(); }));
    EXPECT_EQ(window.contentsMargins(), QMargins());

    // The button is the button's, not the frame's.
    const QPoint button = close->mapToGlobal(close->rect().center());
    // No layout moves the button, so it is still in the title area of the maximised window. Were
    // the press taken as a drag, clicked would not fire and the window would stay visible.
    moveTo(button);
    pointer({QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

TEST(FramelessKitOnADesktop, AWindowDockedAndFloatedAgainStillMovesByItsTitleArea)
{
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* kit = new FramelessKit(&window);
    kit->setTitleBarHeight(32);
    window.setGeometry(200, 200, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Docked into a panel and floated again, the window gets a new native window.
    QWidget dock;
    // Starts at x 900, clear of the floating window, which reaches x 680 at most after its drag.
    dock.setGeometry(900, 100, 500, 400);
    window.setParent(&dock);
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    // The earlier setParent reset the window flags, so they are given again, and reparenting hides
    // the window, so it is shown again. This also ends the dock's ownership: the dock is destroyed
    // first and would delete a child that lives on the stack.
    window.setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    const QPoint place(200, 200);
    window.setGeometry(QRect(place, QSize(400, 300)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    moveTo(QRect(place, QSize(400, 300)).center());
    moveTo(QRect(place, QSize(400, 300)).center() + QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == place; }));

    const QRect start = window.geometry();
    drag(start.topLeft() + QPoint(200, 16), start.topLeft() + QPoint(280, 56));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == start.translated(80, 40); }))
        << window.x() << "," << window.y();
}
