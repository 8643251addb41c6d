/*
 * Tests a kit that gives a frameless widget the behaviour of a native window frame, using a fake
 * in place of the system. The fixture wraps native messages in the application's own message type
 * and passes them through the event dispatcher, so they take the route of real ones: the kit is
 * found by window id, answers through the result and says whether it took the message. The tests
 * then change drag roles, margins, scale, window state and the lifetime of kits and widgets, and
 * read the answers again.
 */
#include "support/Diagnostics.h"
#include "support/FakeFrameSystem.h"

#include <tovi/Util/FramelessKit/FramelessKit.h>
#include <tovi/Util/FramelessKit/Native/FrameMessage.h>

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using tovi::FramelessKit;
using tovi::test::FakeFrameSystem;
namespace frame = tovi::frame;

namespace {

/// A 400 x 300 frameless widget at (100, 100) with a kit, a title area of 30 and, in it, a
/// caption, a button that does not drag, and a non-dragging panel whose grip drags again.
class FramelessKitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tovi::test::tolerateDiagnostic("does not support propagateSizeHints()");
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        caption->setGeometry(0, 0, 100, 30);
        button->setGeometry(300, 0, 40, 30);
        panel->setGeometry(150, 0, 100, 30);
        // The position is relative to the panel, so the grip covers x 160 to 179 in the window.
        grip->setGeometry(10, 0, 20, 30);
        kit->setTitleBarHeight(30);
        kit->addNonDragWidget(button);
        kit->addNonDragWidget(panel);
        kit->addDragWidget(grip);
        kit->setMaximizedMargins(2, 2, 1, 1);
        // The kit is fully set up before the window is shown.
        window.setGeometry(100, 100, 400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Returns whether a filter took the message; the answer itself comes back through result.
    bool send(std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam, long* result)
    {
        frame::Message message;
        message.window = window.winId();
        message.id = id;
        message.wParam = wParam;
        message.lParam = lParam;
        return QAbstractEventDispatcher::instance()->filterNativeEvent(
            QByteArray(frame::kFrameMessageType), &message, result);
    }
    long hitAt(const QPoint& local)
    {
        // Hit tests carry screen coordinates, so local points have to be mapped first.
        const QPoint global = window.mapToGlobal(local);
        long result = -1;
        EXPECT_TRUE(send(frame::NcHitTest, 0, frame::packPoint(global.x(), global.y()), &result));
        return result;
    }

    // Declared before the window, so it is there before the kit is made and goes only after the
    // window has destroyed its kit.
    FakeFrameSystem system;
    QWidget window;
    // Owned by the window, as are the widgets below; a test that deletes the kit itself has to
    // clear this pointer.
    FramelessKit* kit = new FramelessKit(&window);
    QLabel* caption = new QLabel(QStringLiteral("Title"), &window);
    QPushButton* button = new QPushButton(&window);
    QWidget* panel = new QWidget(&window);
    QWidget* grip = new QWidget(panel);
};

}  // namespace

TEST_F(FramelessKitTest, TheTitleAreaDragsExceptOverNonDraggingWidgets)
{
    EXPECT_EQ(hitAt(QPoint(50, 10)), frame::HitCaption);
    // No child lies here; the caption label at x 50 gives the same answer, so a plain child does
    // not stop dragging.
    EXPECT_EQ(hitAt(QPoint(120, 10)), frame::HitCaption);
    EXPECT_EQ(hitAt(QPoint(310, 10)), frame::HitClient);
    EXPECT_EQ(hitAt(QPoint(200, 10)), frame::HitClient);
    // The innermost role wins: the grip drags although the panel around it does not.
    EXPECT_EQ(hitAt(QPoint(170, 10)), frame::HitCaption);
    // The title area covers rows 0 to 29, so row 30 already belongs to the client.
    EXPECT_EQ(hitAt(QPoint(50, 30)), frame::HitClient);
    // The outermost pixels resize, and at the corner this goes before the title area.
    EXPECT_EQ(hitAt(QPoint(0, 150)), frame::HitLeft);
    EXPECT_EQ(hitAt(QPoint(399, 0)), frame::HitTopRight);

    kit->setDraggableMargins(10, 0, 0, 0);
    // With a left margin of 10, x = 8 still counts as the left edge.
    EXPECT_EQ(hitAt(QPoint(8, 150)), frame::HitLeft);

    QSignalSpy heights(kit, &FramelessKit::titleBarHeightChanged);
    kit->setTitleBarHeight(0);
    kit->setTitleBarHeight(0);
    // The second call changes nothing and sends no signal.
    EXPECT_EQ(heights.count(), 1);
    EXPECT_EQ(hitAt(QPoint(50, 10)), frame::HitClient);
}

TEST_F(FramelessKitTest, OnlyFrameMessagesAreRouted)
{
    std::uint8_t junk[32] = {};
    // The buffer is not a frame message. The type name must be checked before the data is read,
    // and result must keep its 7.
    junk[0] = 0x84;
    long result = 7;
    EXPECT_FALSE(QAbstractEventDispatcher::instance()->filterNativeEvent(
        QByteArrayLiteral("xcb_generic_event_t"), junk, &result));
    EXPECT_EQ(result, 7);

    // A window without a kit is no one's.
    QWidget other;
    other.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    other.show();
    frame::Message message;
    message.window = other.winId();
    message.id = frame::NcHitTest;
    EXPECT_FALSE(QAbstractEventDispatcher::instance()->filterNativeEvent(
        QByteArray(frame::kFrameMessageType), &message, &result));
}

TEST_F(FramelessKitTest, MaximisingReportsTheStateAndUsesTheMaximisedMargins)
{
    QSignalSpy states(kit, &FramelessKit::maximizedChanged);
    kit->toggleMaximized();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(kit->isMaximized());
    ASSERT_EQ(states.count(), 1);
    EXPECT_TRUE(states.at(0).at(0).toBool());
    // Twice the metric less the margins, on the right and bottom only.
    EXPECT_EQ(window.contentsMargins(), QMargins(0, 0, 5, 5));

    // The fake holds a maximised state of its own, apart from the widget's, and the native
    // messages below are answered from it.
    system.maximized = true;
    frame::CalcSizeParams params;
    long result = -1;
    EXPECT_TRUE(send(frame::NcCalcSize, 1, reinterpret_cast<std::intptr_t>(&params), &result));
    // The margins push the left and top out by 2 and the right and bottom by 1. The width is
    // therefore 1921 + 2 = 1923, which is also the largest size reported below.
    EXPECT_EQ(params.rects[0], (frame::Bounds {-2, -2, 1921, 1041}));
    frame::MinMaxInfo info;
    EXPECT_TRUE(send(frame::GetMinMaxInfo, 0, reinterpret_cast<std::intptr_t>(&info), &result));
    EXPECT_EQ(info.maxSize, QPoint(1923, 1043));

    kit->toggleMaximized();
    EXPECT_FALSE(kit->isMaximized());
    EXPECT_EQ(states.count(), 2);
    EXPECT_EQ(window.contentsMargins(), QMargins());
}

TEST_F(FramelessKitTest, TheStyleIsWrittenOnceAndDpiChangesAreReported)
{
    const auto handle = static_cast<plix::NativeWindowHandle>(window.winId());
    EXPECT_EQ(system.bits[handle], 0x80CF0100u);
    EXPECT_EQ(system.extended.size(), 1u);
    // Wiped by hand, so that a second write during hide and show would be noticed.
    system.bits[handle] = 0;
    window.hide();
    window.show();
    EXPECT_EQ(system.bits[handle], 0u);
    EXPECT_EQ(system.extended.size(), 1u);

    QSignalSpy factors(kit, &FramelessKit::scaleFactorChanged);
    frame::Bounds suggested {0, 0, 800, 600};
    long result = -1;
    // The DPI travels in the high word, and 192 / 96 gives the factor 2.0. The two messages
    // together cause one signal, and both are passed on, not consumed.
    EXPECT_FALSE(send(frame::DpiChanged, 144u << 16, reinterpret_cast<std::intptr_t>(&suggested), &result));
    EXPECT_FALSE(send(frame::DpiChanged, 192u << 16, reinterpret_cast<std::intptr_t>(&suggested), &result));
    ASSERT_EQ(factors.count(), 1);
    EXPECT_EQ(factors.at(0).at(0).toDouble(), 2.0);
    // The title height of 30 now reaches down to 60, so y = 40 lies inside it.
    EXPECT_EQ(kit->scaleFactor(), 2.0);
    // The title area is scaled with the factor.
    EXPECT_EQ(hitAt(QPoint(50, 40)), frame::HitCaption);
    // A press on the caption is left to the system, so that it can start the move.
    EXPECT_FALSE(send(frame::NcLButtonDown, frame::HitCaption, 0, &result));
}

TEST(FramelessKit, WithoutCompositionTheFrameHasNoCaptionAndIsNeverReset)
{
    tovi::test::tolerateDiagnostic("does not support propagateSizeHints()");
    FakeFrameSystem system;
    system.composition = false;
    system.version = 0x60;
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    // The window is the parent and deletes the kit; the lines below find it again as a child.
    new FramelessKit(&window);
    window.show();
    EXPECT_EQ(system.bits[window.winId()], 0x80040100u);
    EXPECT_EQ(system.resets, 0);
    // Without composition the frame is neither extended nor reset.
    EXPECT_TRUE(system.extended.empty());

    window.findChild<FramelessKit*>()->minimizeWindow();
    EXPECT_TRUE(window.isMinimized());
    window.findChild<FramelessKit*>()->closeWindow();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FramelessKitTest, AHandlerOfTheMaximisedStateMayDeleteTheKit)
{
    // A host that hands a maximised window back to its native frame.
    QObject::connect(kit, &FramelessKit::maximizedChanged, [this](bool) { delete std::exchange(kit, nullptr); });
    // The signal deletes its own sender here, so the kit must not touch its members after sending
    // it.
    window.showMaximized();
    EXPECT_EQ(kit, nullptr);
    EXPECT_TRUE(window.isMaximized());
}

TEST_F(FramelessKitTest, AWidgetThatGoesTakesItsDragRoleAlong)
{
    // The next widget is often given the address of the one deleted before it; here it always is.
    alignas(QPushButton) unsigned char place[sizeof(QPushButton)];
    // Built in fixed storage so that the next button surely gets the same address; a role
    // remembered by bare address would pass to it.
    auto* first = new (place) QPushButton(&window);
    kit->addNonDragWidget(first);
    // Runs the destructor without freeing, since the storage is a local array. It also takes the
    // button out of the window's children.
    first->~QPushButton();
    auto* second = new (place) QPushButton(&window);
    second->setGeometry(50, 0, 40, 30);
    second->show();
    EXPECT_EQ(hitAt(QPoint(60, 10)), frame::HitCaption) << "the new button was never made non-dragging";
    // Needed before the array goes out of scope, or the window would later delete a child that is
    // not on the heap.
    second->~QPushButton();
}

TEST_F(FramelessKitTest, AKitReplacedByAnotherLeavesTheWindowToTheNewOne)
{
    auto* second = new FramelessKit(&window);
    second->setTitleBarHeight(30);
    window.resize(401, 300);  // the second kit makes its frame handler
    // The old kit goes after the new one has taken over, so its clean-up must not remove the new
    // kit's handler.
    delete std::exchange(kit, nullptr);
    EXPECT_EQ(hitAt(QPoint(50, 10)), frame::HitCaption);
    EXPECT_EQ(hitAt(QPoint(0, 150)), frame::HitLeft);
}

TEST_F(FramelessKitTest, AWindowDockedAndFloatedAgainKeepsItsFrame)
{
    // Becomes null by itself when the old native window is destroyed, which is how the test knows
    // that a new one was made.
    const QPointer<QWindow> first = window.windowHandle();
    QWidget dock;
    dock.resize(500, 400);
    window.setParent(&dock);
    dock.show();
    // The flags are given again because becoming a child has dropped the window flag.
    window.setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // If the native window had been kept, the checks below would prove nothing about moving the
    // frame over.
    ASSERT_TRUE(first.isNull() && window.windowHandle()) << "the window was not given a new native window";
    EXPECT_EQ(hitAt(QPoint(50, 10)), frame::HitCaption);
    EXPECT_EQ(hitAt(QPoint(310, 10)), frame::HitClient);
    // The new window id starts without a style, so the kit has to write it once more.
    EXPECT_EQ(system.bits[window.winId()], 0x80CF0100u);
}

TEST_F(FramelessKitTest, AKitThatCameAndWentLeavesTheWindowToTheFirst)
{
    auto* second = new FramelessKit(&window);
    second->setTitleBarHeight(10);
    window.resize(401, 300);  // the second kit makes its frame handler
    // The second kit's title area is only 10 high, so y = 20 is client area as long as it answers.
    EXPECT_EQ(hitAt(QPoint(50, 20)), frame::HitClient);
    delete second;
    // The first kit answers again, with its own title area.
    EXPECT_EQ(hitAt(QPoint(50, 20)), frame::HitCaption);
    // The drag roles of the first kit are back as well: its button still does not drag.
    EXPECT_EQ(hitAt(QPoint(310, 10)), frame::HitClient);
}
