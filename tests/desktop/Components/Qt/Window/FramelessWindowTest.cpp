#include "support/FakeTitleBar.h"
#include "support/RealInput.h"

#include <tovi/Components/Qt/Window/QtWindow.h>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using tovi::QtWindow;
using namespace tovi::test::input;
using tovi::test::ScopedWindowHosting;

namespace {

/// A frameless window with a title bar over a body whose child is a native window, as the
/// desktop's resize stick makes them.
class FramelessWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.addWindowTitleBar(L"WindowTitleBar", L"WindowTitleBar.xml", true, 28);
        auto* body = new QWidget;
        body->setAutoFillBackground(true);
        auto* bodyLayout = new QVBoxLayout(body);
        bodyLayout->setContentsMargins(0, 0, 0, 0);
        auto* native = new QWidget(body);
        native->setAutoFillBackground(true);
        QPalette palette = native->palette();
        palette.setColor(QPalette::Window, QColor(0xf3, 0xf4, 0xf6));
        native->setPalette(palette);
        bodyLayout->addWidget(native);
        window.layout()->addWidget(body);
        // winId() makes Qt create a native window for the child, which then takes the pointer
        // input over the body in place of the frameless window around it.
        native->winId();
        window.setMinimumSize(400, 300);
        window.setGeometry(QRect(kPlace, QSize(800, 500)));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(native->testAttribute(Qt::WA_NativeWindow));
        // Right after mapping, the window manager can leave Qt with a stale position; the pointer
        // over the window sets it right.
        moveTo(QRect(kPlace, QSize(800, 500)).center());
        // The target differs by 5 pixels, so the pointer really moves over the window even if it
        // already stood at the center.
        moveTo(QRect(kPlace, QSize(800, 500)).center() + QPoint(5, 5));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == kPlace; }));
        EXPECT_EQ(window.contentsMargins(), QMargins(1, 1, 1, 1));
    }

    static constexpr QPoint kPlace {200, 150};

    // Halfway down the 28 pixel title bar and 300 pixels in. It is read from the current geometry,
    // so it follows the window after a move.
    QPoint titleBlank() const { return window.geometry().topLeft() + QPoint(300, 14); }

    // Declared before the window, so it is in place when the window is built and goes only after
    // the window is destroyed.
    ScopedWindowHosting hosting;
    QtWindow window {nullptr, false, QtWindow::eVerticalLayout};
};

}  // namespace

TEST_F(FramelessWindowTest, ShowsBorderCursorsAndMovesByItsTitleArea)
{
    screenshot("window-normal");
    const QRect start = window.geometry();
    // QRect::right() is left + width - 1: with left 200 and width 800 it is 999, so the pointer
    // goes to 998, just inside the edge.
    moveTo(QPoint(start.right() - 1, start.center().y()));
    EXPECT_TRUE(QTest::qWaitFor([] { return shownCursor() == Qt::SizeHorCursor; }));
    moveTo(QPoint(start.left() + 1, start.bottom() - 1));
    EXPECT_TRUE(QTest::qWaitFor([] { return shownCursor() == Qt::SizeBDiagCursor; }));
    moveTo(start.center());
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::overrideCursor() == nullptr; }));

    drag(titleBlank(), titleBlank() + QPoint(120, 60));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == start.translated(120, 60); }))
        << window.geometry().x() << "," << window.geometry().y();
    // The press that began the move also reached the title bar, as exactly one blank click.
    EXPECT_EQ(hosting.last->blankClicks, 1);

    // Hovering a title-bar button and leaving it for the blank title area leaves it unhovered.
    QPushButton* titleButton = hosting.last->button;
    const QPoint button = titleButton->mapToGlobal(titleButton->rect().center());
    moveTo(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return titleButton->underMouse(); }));
    moveTo(titleBlank());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !titleButton->underMouse(); }));

    // A press on the title bar's button is the button's, not the frame's.
    drag(button, button + QPoint(-100, 40));
    // Lets pending events run first, so that an unwanted move would show in the geometry check
    // below.
    QTest::qWait(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hosting.last->button->isDown() == false; }));
    EXPECT_EQ(window.geometry(), start.translated(120, 60));
}

TEST_F(FramelessWindowTest, ResizesByItsEdgesDownToItsMinimum)
{
    const QRect start = window.geometry();
    // The pointer travels 120 pixels right and 30 down. The width grows from 800 to 920, while the
    // height stays at 500 because the right edge resizes sideways only.
    drag(QPoint(start.right() - 1, start.center().y()), QPoint(start.right() + 119, start.center().y() + 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == QRect(start.topLeft(), QSize(920, 500)); }))
        << window.width() << "x" << window.height();

    // The bottom edge lies over the native child.
    const QRect wide = window.geometry();
    drag(QPoint(wide.center().x(), wide.bottom() - 1), QPoint(wide.center().x(), wide.bottom() + 79));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == QRect(start.topLeft(), QSize(920, 580)); }))
        << window.width() << "x" << window.height();

    const QRect tall = window.geometry();
    // The pointer travels 699 by 599 pixels inwards, which would leave 221 by -19 of the 920 by
    // 580 window, so the minimum of 400 by 300 applies.
    drag(tall.topLeft() + QPoint(1, 1), tall.topLeft() + QPoint(700, 600));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(400, 300); }))
        << window.width() << "x" << window.height();
    // Once the size stops at the minimum the position must stop too, or the dragged corner would
    // push the window along.
    EXPECT_EQ(window.geometry().bottomRight(), tall.bottomRight());
    screenshot("window-resized");
}

TEST_F(FramelessWindowTest, MaximisesAndRestoresOnADoubleClickOfItsTitleArea)
{
    const QRect normal = window.geometry();
    doubleClickAt(titleBlank());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == available; }))
        << window.width() << "x" << window.height();
    // No border and no empty band around a maximised window.
    EXPECT_EQ(window.contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(hosting.last->iconUpdates, std::vector<bool> {true});
    screenshot("window-maximised");

    // A maximised window neither moves nor resizes by the pointer.
    drag(QPoint(available.center().x(), available.top() + 14), QPoint(available.center().x() + 100, 300));
    moveTo(QPoint(available.right(), available.center().y()));
    QTest::qWait(0);
    EXPECT_EQ(window.geometry(), available);

    doubleClickAt(QPoint(available.center().x(), available.top() + 14));
    // State and geometry are awaited together, since the window manager may deliver them one after
    // the other.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized() && window.geometry() == normal; }))
        << window.geometry().x() << "," << window.geometry().y() << " " << window.width() << "x" << window.height();
    EXPECT_EQ(window.contentsMargins(), QMargins(1, 1, 1, 1));
    EXPECT_EQ(hosting.last->iconUpdates, (std::vector<bool> {true, false}));
}
