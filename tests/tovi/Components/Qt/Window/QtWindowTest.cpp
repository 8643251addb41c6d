/*
 * Drives a frameless top-level window through its life: making the title bar, asking its user
 * before closing, discarding, embedding content and answering native frame messages. A recording
 * user notes what the window tells it, and a fake frame system supplies metrics and work area and
 * records what the window asks of the platform. The fixture shows a framed window at a known
 * place, and its helpers wrap a message and pass it straight to nativeEvent(), so no real window
 * system is needed. A window's user must be cleared, by setUser(nullptr) or discard(), before the
 * window is destroyed.
 */
#include "support/AreaContents.h"
#include "support/Diagnostics.h"
#include "support/FakeFrameSystem.h"
#include "support/FakeTitleBar.h"

#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Qt/Window/IQtWindowUser.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Util/FramelessKit/Native/FrameMessage.h>

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <cstring>
#include <new>

using tovi::IQtWindowUser;
using tovi::QtWindow;
using tovi::test::FakeFrameSystem;
using tovi::test::ScopedWindowHosting;
namespace frame = tovi::frame;

namespace {

// The offscreen platform cannot pass a top-level window's size limits on.
void tolerateSizeHints()
{
    tovi::test::tolerateDiagnostic("does not support propagateSizeHints()");
}

// Notes each callback for the test to read, and answers close requests with whatever the test has
// put in grantClose.
class RecordingUser : public IQtWindowUser {
public:
    void onPostPositionChanged(const QtWindow*, int x, int y) override { moves.emplace_back(x, y); }
    void onPostDiscarded(QtWindow*) override { ++discards; }
    bool onDoClose(QtWindow*) override
    {
        ++closeRequests;
        return grantClose;
    }
    void onPostWindowStateChanged(QtWindow* window) override { maximisedWhenTold = window->isMaximized(); }

    std::vector<QPoint> moves;
    int discards = 0;
    int closeRequests = 0;
    bool grantClose = true;
    // Starts as true so that a false proves two things: the callback ran, and the window was not
    // yet maximised when it did.
    bool maximisedWhenTold = true;
};

/// A window whose native-event handling a test can call as the window system would.
class TestWindow : public QtWindow {
public:
    using QtWindow::nativeEvent;
    using QtWindow::QtWindow;
    using QtWindow::setUser;
};

/// A shown 400 x 300 window at (100, 100) with a fake title bar of height 28, a fake frame system,
/// and its user set and cleared around the test.
class FramedWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tolerateSizeHints();
        // The user is set before the window is shown, so it also records moves made during set-up.
        // Tests therefore look at the last move, not at the number of moves.
        window.setUser(&user);
        window.addWindowTitleBar(L"WindowTitleBar", L"WindowTitleBar.xml", true, 28);
        window.layout()->addWidget(new QWidget);
        window.setGeometry(100, 100, 400, 300);
        window.show();
        // The tests read real geometry and the native window, so they wait until the window is on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A window destroyed with its user still set logs a warning. Clearing a user that is already
    // null warns too, so a test in this fixture must leave the clearing to this method.
    void TearDown() override { window.setUser(nullptr); }

    // Packs the arguments into a frame message for this window and calls the handler directly. It
    // returns whether the handler claimed the message; the answer itself arrives in result.
    bool send(std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam, long* result)
    {
        frame::Message message;
        message.window = window.winId();
        message.id = id;
        message.wParam = wParam;
        message.lParam = lParam;
        return window.nativeEvent(QByteArray(frame::kFrameMessageType), &message, result);
    }
    // Takes global coordinates. The result starts at -1 so that an answer the handler did not
    // write cannot pass for a hit code.
    long hitAt(int x, int y)
    {
        long result = -1;
        EXPECT_TRUE(send(frame::NcHitTest, 0, frame::packPoint(x, y), &result));
        return result;
    }

    // Members are destroyed in reverse order, so the window, declared last, goes while the frame
    // system, the hosting and the user still exist.
    FakeFrameSystem system;
    ScopedWindowHosting hosting;
    RecordingUser user;
    TestWindow window {nullptr, false, QtWindow::eVerticalLayout};
};

}  // namespace

TEST(QtWindow, MakesItsTitleBarOnceAndLaysItOutOnTop)
{
    ScopedWindowHosting hosting;
    QtWindow window(nullptr, false, QtWindow::eVerticalLayout);
    window.layout()->addWidget(new QWidget);
    window.addWindowTitleBar(L"WindowTitleBar", L"WindowTitleBar.xml", true, 28);
    ASSERT_NE(window.titleBar(), nullptr);
    // A second call with other values changes nothing: one title bar has been made and its height
    // stays 28, not 40.
    window.addWindowTitleBar(L"Other", L"Other.xml", false, 40);

    EXPECT_EQ(hosting.made, 1);
    EXPECT_EQ(window.titleBar(), hosting.last);
    EXPECT_EQ(hosting.last->qtWidget()->maximumHeight(), 28);
    EXPECT_EQ(window.layout()->indexOf(hosting.last->qtWidget()), 1);
    EXPECT_NE(window.framelessStyle(), nullptr);
    EXPECT_EQ(window.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    EXPECT_TRUE(window.testAttribute(Qt::WA_AlwaysShowToolTips));
    EXPECT_TRUE(window.property("ShouldIgnoreRecord").toBool());
}

TEST(QtWindow, WithoutKeyOrMakerHasNoTitleBarNorStyle)
{
    ScopedWindowHosting hosting;
    QtWindow window(nullptr, false, QtWindow::eVerticalLayout);
    // A null key is refused before the maker is asked, which is why the count of title bars made
    // stays 0.
    TOVI_EXPECT_WARNING("content为空");
    EXPECT_EQ(window.addWindowTitleBar(nullptr, L"WindowTitleBar.xml", true, 28), nullptr);
    EXPECT_EQ(hosting.made, 0);
    EXPECT_EQ(window.titleBar(), nullptr);
    EXPECT_EQ(window.framelessStyle(), nullptr);
    EXPECT_TRUE(window.hasNothingAt(10, 10));
}

TEST(QtWindow, CloseIsGrantedByItsUser)
{
    RecordingUser user;
    TestWindow window(&user, false, QtWindow::eVerticalLayout);
    QSignalSpy closed(&window, &QtWindow::onClosed);
    window.show();

    user.grantClose = false;
    // A refusal leaves the window visible and sends no onClosed signal.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed.count(), 0);

    user.grantClose = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 1);
    // The window outlives this line, so its user has to be cleared before the destructor runs.
    window.setUser(nullptr);

    // With no user there is nobody to ask, and the close goes through and is signalled.
    QtWindow free(nullptr, false, QtWindow::eNoLayout);
    QSignalSpy freeClosed(&free, &QtWindow::onClosed);
    free.show();
    EXPECT_TRUE(free.close());
    EXPECT_EQ(freeClosed.count(), 1);
    EXPECT_EQ(free.layout(), nullptr);
}

TEST(QtWindow, EscapeNeverClosesTheMainWindowAndAsksTheUserOfAParentedOne)
{
    QWidget mainWindow;
    ScopedWindowHosting hosting(&mainWindow);
    QtWindow main(nullptr, false, QtWindow::eVerticalLayout);
    main.show();
    // A window without a parent ignores Escape and stays visible.
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_TRUE(main.isVisible());

    RecordingUser user;
    user.grantClose = false;
    // Passing true as the second argument parents the window to the hosting's main window.
    TestWindow isolated(&user, true, QtWindow::eVerticalLayout);
    EXPECT_EQ(isolated.parentWidget(), &mainWindow);
    // Kept above its parent by the window manager.
    EXPECT_EQ(isolated.windowType(), Qt::Dialog);
    isolated.show();
    QTest::keyClick(&isolated, Qt::Key_Escape);
    EXPECT_EQ(user.closeRequests, 1);
    EXPECT_TRUE(isolated.isVisible());

    // Escape takes the same route as a close request: the first press was refused by the user,
    // this one is granted.
    user.grantClose = true;
    QTest::keyClick(&isolated, Qt::Key_Escape);
    EXPECT_FALSE(isolated.isVisible());
    isolated.setUser(nullptr);
}

TEST(QtWindow, DiscardTellsTheUserOnceAndAUserLeftAtTheEndIsReported)
{
    ScopedWindowHosting hosting;
    tolerateSizeHints();
    RecordingUser user;
    QPointer<QtWindow> window = new QtWindow(&user, false, QtWindow::eVerticalLayout);
    window->addWindowTitleBar(L"WindowTitleBar", L"WindowTitleBar.xml", true, 28);
    window->show();
    // Discarding tells the user, lets go of user and title bar and hides the window, all before
    // returning. The object itself goes later, from the event loop, hence the wait further down.
    window->discard();
    EXPECT_EQ(user.discards, 1);
    EXPECT_EQ(window->user(), nullptr);
    EXPECT_EQ(window->titleBar(), nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    // Checked again after the deletion, since the destructor must not tell the user a second time.
    EXPECT_EQ(user.discards, 1);

    TOVI_EXPECT_WARNING("The QtWindow's user should be nullptr!");
    // Deleted without discard() or setUser(nullptr), the window still has its user and reports it.
    delete new QtWindow(&user, false, QtWindow::eNoLayout);

    TestWindow other(nullptr, false, QtWindow::eNoLayout);
    // Going from no user to no user is reported as a failure.
    TOVI_EXPECT_WARNING("Failed to set the user of the QtWindow!");
    other.setUser(nullptr);
}

TEST(QtWindow, AnEmbeddedContentsWidgetOutlivesTheWindowWhicheverWayItGoes)
{
    ScopedWindowHosting hosting;
    for (const bool discarded : {true, false}) {
        SCOPED_TRACE(discarded ? "discarded" : "deleted");
        tovi::DesktopArrangementArea desktop;
        tovi::test::LabelContent content(discarded ? L"embedded-discarded" : L"embedded-deleted");
        desktop.addArrangementArea(tovi::ELayoutPattern::Row)->setArrangementAreaContent(&content);
        QPointer<QWidget> widget = content.qtWidget();
        ASSERT_TRUE(widget);
        QPointer<QtWindow> window = new QtWindow(nullptr, false, QtWindow::eVerticalLayout);
        window->embed(true, &content);
        // Embedding the same content twice must leave the widget parented as it was after the
        // first call.
        window->embed(true, &content);
        ASSERT_EQ(widget->parentWidget(), window);
        if (discarded)
            window->discard();
        else
            delete window.data();
        // The discarded window is deleted by a deferred-delete event, which needs sending here
        // because no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(window.isNull());
        ASSERT_TRUE(widget) << "the window deleted the content's widget";
        // A child still parented to the window would have been deleted with it, so the window has
        // to release the widget on both ways out.
        EXPECT_EQ(widget->parentWidget(), nullptr);
        EXPECT_FALSE(widget->isVisible());
    }
}

TEST(QtWindow, AUserThatDiscardsTheWindowAgainWhenToldIsToldOnce)
{
    ScopedWindowHosting hosting;
    struct Rediscarding : IQtWindowUser {
        void onPostDiscarded(QtWindow* window) override
        {
            // Bounded, so that a window that tells its user again fails rather than overflows.
            if (++discards < 3)
                window->discard();
        }
        int discards = 0;
    } user;
    QPointer<QtWindow> window = new QtWindow(&user, false, QtWindow::eVerticalLayout);
    // The callback calls discard() again from inside this call. If the window told its user every
    // time, the count would end at 3, where the bound stops it.
    window->discard();
    EXPECT_EQ(user.discards, 1);
    EXPECT_EQ(window->user(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

TEST_F(FramedWindowTest, AStateChangeEventWithoutTheOldStateLeavesTheTitleBarAlone)
{
    // Sent as a plain event, by a replayer or a host, it carries no old state to compare with.
    // Made over set bits, so that reading an old state past its end finds one maximised.
    alignas(QWindowStateChangeEvent) unsigned char room[sizeof(QWindowStateChangeEvent)];
    std::memset(room, 0xFF, sizeof room);
    // The type number says WindowStateChange, but the object is a bare QEvent, so it may not be
    // read as a QWindowStateChangeEvent.
    auto* plain = new (room) QEvent(QEvent::WindowStateChange);
    QCoreApplication::sendEvent(&window, plain);
    // Placement new leaves the destructor to the caller. The storage is on the stack, so nothing
    // is freed.
    plain->~QEvent();
    EXPECT_TRUE(hosting.last->iconUpdates.empty());
}

TEST_F(FramedWindowTest, TellsItsUserWhereItMoved)
{
    window.move(160, 140);
    // The position may reach the user later, through the event loop, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !user.moves.empty() && user.moves.back() == QPoint(160, 140); }));
}

TEST_F(FramedWindowTest, MaximisingTellsTheUserFirstAndTurnsTheTitleBarButton)
{
    window.showMaximized();
    EXPECT_FALSE(user.maximisedWhenTold);
    EXPECT_TRUE(window.isMaximized());
    // Twice the frame metric around a maximised window, 1 pixel around a normal one.
    EXPECT_EQ(window.contentsMargins(), QMargins(8, 8, 8, 8));
    // The window is already maximised, so this repeat must not turn the button again: the updates
    // are true, false and not true, true, false.
    window.showMaximized();
    window.showNormal();
    EXPECT_EQ(hosting.last->iconUpdates, (std::vector<bool> {true, false}));
    EXPECT_EQ(window.contentsMargins(), QMargins(1, 1, 1, 1));
}

TEST_F(FramedWindowTest, ForeignNativeEventsAreLeftAlone)
{
    // The window system's own events reach the same handler; they are not frame messages.
    std::uint8_t junk[32] = {};
    junk[0] = 0x84;
    long result = 7;
    EXPECT_FALSE(window.nativeEvent(QByteArrayLiteral("xcb_generic_event_t"), junk, &result));
    // The 7 put in beforehand is still there, so the handler did not touch the result either.
    EXPECT_EQ(result, 7);

    // The right event type with a null message is reported and left unclaimed.
    TOVI_EXPECT_WARNING("lpMsg为空");
    EXPECT_FALSE(window.nativeEvent(QByteArray(frame::kFrameMessageType), nullptr, &result));
}

TEST_F(FramedWindowTest, HitTestFindsBordersCaptionAndClient)
{
    const QRect bar(window.mapToGlobal(QPoint(0, 0)), QSize(400, 28));
    const QPoint button = hosting.last->button->mapToGlobal(QPoint(10, 10));
    // The window covers x 100 to 499 and y 100 to 399, so these three points lie on the first row,
    // the first column and the very last pixel.
    EXPECT_EQ(hitAt(300, 100), frame::HitTop);
    EXPECT_EQ(hitAt(100, 300), frame::HitLeft);
    EXPECT_EQ(hitAt(499, 399), frame::HitBottomRight);
    // The middle of the 28 pixel bar, at y 114, counts as caption, while the button on the same
    // bar counts as client.
    EXPECT_EQ(hitAt(250, bar.top() + 14), frame::HitCaption);
    EXPECT_EQ(hitAt(button.x(), button.y()), frame::HitClient);
    EXPECT_EQ(hitAt(250, 250), frame::HitClient);

    long result = -1;
    // The press reaches the title bar as a blank click, yet stays unclaimed so that the system can
    // act on it too.
    EXPECT_FALSE(send(frame::NcLButtonDown, frame::HitCaption, frame::packPoint(250, 110), &result));
    EXPECT_EQ(hosting.last->blankClicks, 1);
    EXPECT_FALSE(send(frame::NcLButtonDblClk, frame::HitCaption, frame::packPoint(250, 110), &result));
}

TEST_F(FramedWindowTest, AFixedWidthWindowHasNoSideBordersAndIgnoresDoubleClicks)
{
    // Equal minimum and maximum width rule out resizing sideways. Even the top left corner then
    // reads as client, while the bottom border keeps working.
    window.setFixedWidth(400);
    EXPECT_EQ(hitAt(100, 300), frame::HitClient);
    EXPECT_EQ(hitAt(100, 100), frame::HitClient);
    EXPECT_EQ(hitAt(300, 399), frame::HitBottom);

    long result = -1;
    // Claimed with result 0, so the system does not get to act on the double-click. On a resizable
    // window the same message is left unclaimed.
    EXPECT_TRUE(send(frame::NcLButtonDblClk, frame::HitCaption, frame::packPoint(250, 110), &result));
    EXPECT_EQ(result, 0);
}

TEST_F(FramedWindowTest, AMaximisedWindowFillsTheWorkAreaPastItsMargins)
{
    frame::CalcSizeParams params;
    params.rects[0] = frame::Bounds {100, 100, 500, 400};
    long result = -1;
    // The message is only claimed when wParam is non-zero; a normal window then keeps its
    // rectangle unchanged.
    EXPECT_FALSE(send(frame::NcCalcSize, 0, reinterpret_cast<std::intptr_t>(&params), &result));
    EXPECT_TRUE(send(frame::NcCalcSize, 1, reinterpret_cast<std::intptr_t>(&params), &result));
    EXPECT_EQ(params.rects[0], (frame::Bounds {100, 100, 500, 400}));

    system.maximized = true;
    EXPECT_TRUE(send(frame::NcCalcSize, 1, reinterpret_cast<std::intptr_t>(&params), &result));
    EXPECT_EQ(result, 0);
    // Left and top move out by the margin of 8, from 0 to -8, while right and bottom stay on the
    // edge of the work area.
    EXPECT_EQ(params.rects[0], (frame::Bounds {-8, -8, 1920, 1040}));

    frame::MinMaxInfo info;
    window.setMinimumSize(1360, 600);
    EXPECT_TRUE(send(frame::GetMinMaxInfo, 0, reinterpret_cast<std::intptr_t>(&info), &result));
    EXPECT_EQ(info.maxPosition, QPoint(-8, -8));
    // The size has to cover the shifted origin: 1920 + 8 by 1040 + 8.
    EXPECT_EQ(info.maxSize, QPoint(1928, 1048));
    EXPECT_EQ(info.minTrackSize, QPoint(1360, 600));
    TOVI_EXPECT_WARNING("lpMinMaxInfo为空");
    EXPECT_FALSE(send(frame::GetMinMaxInfo, 0, 0, &result));

    // Without a work area from the system, the screen's available geometry.
    system.work.reset();
    EXPECT_TRUE(send(frame::NcCalcSize, 1, reinterpret_cast<std::intptr_t>(&params), &result));
    const QRect screen = window.screen()->availableGeometry();
    // QRect::right() and bottom() name the last pixel inside, while Bounds holds the edge after
    // it, hence the + 1. A screen 800 wide from 0 has right() 799 and edge 800.
    EXPECT_EQ(params.rects[0],
        (frame::Bounds {screen.left() - 8, screen.top() - 8, screen.right() + 1, screen.bottom() + 1}));
}

TEST_F(FramedWindowTest, ADpiChangeScalesTheMarginsAndPlacesTheWindow)
{
    frame::Bounds suggested {10, 20, 810, 620};
    long result = -1;
    system.placements.clear();
    // The DPI travels in the upper 16 bits. Against the usual 96, 144 is a ratio of 1.5 and gives
    // a scale factor of 2.
    EXPECT_FALSE(send(frame::DpiChanged, 144u << 16, reinterpret_cast<std::intptr_t>(&suggested), &result));
    EXPECT_EQ(window.framelessStyle()->scaleFactor(), 2.0);
    ASSERT_EQ(system.placements.size(), 1u);
    // Bounds holds edges and QRect holds a size: 810 - 10 is 800 and 620 - 20 is 600.
    EXPECT_EQ(system.placements[0].rect, QRect(10, 20, 800, 600));
    EXPECT_EQ(system.placements[0].flags, 0x14u);

    system.maximized = true;
    frame::CalcSizeParams params;
    EXPECT_TRUE(send(frame::NcCalcSize, 1, reinterpret_cast<std::intptr_t>(&params), &result));
    // The margin has doubled with the scale factor, from 8 to 16.
    EXPECT_EQ(params.rects[0], (frame::Bounds {-16, -16, 1920, 1040}));

    TOVI_EXPECT_WARNING("rect为空");
    // The new scale is taken before the rectangle is looked at, so it changes even though the null
    // rectangle is reported. 120 against 96 is 1.25, which gives 1.
    EXPECT_FALSE(send(frame::DpiChanged, 120u << 16, 0, &result));
    EXPECT_EQ(window.framelessStyle()->scaleFactor(), 1.0);
}

TEST_F(FramedWindowTest, ActivationIsLeftToAComposingSystem)
{
    long result = -1;
    EXPECT_FALSE(send(frame::NcActivate, 0, 0, &result));
    // Without composition the window claims the message itself and answers 1.
    system.composition = false;
    EXPECT_TRUE(send(frame::NcActivate, 0, 0, &result));
    EXPECT_EQ(result, 1);
}

TEST_F(FramedWindowTest, TheNativeStyleIsRewrittenOncePerNativeWindow)
{
    const auto handle = static_cast<plix::NativeWindowHandle>(window.winId());
    EXPECT_EQ(system.bits[handle], 0x80CF0100u);
    EXPECT_EQ(system.extended, (std::vector<QMargins> {QMargins(1, 1, 1, 1)}));
    ASSERT_FALSE(system.placements.empty());
    EXPECT_EQ(system.placements.back().flags, 0x227u);

    // The same native window is only asked for its frame again.
    system.bits[handle] = 0;
    const std::size_t placed = system.placements.size();
    window.resize(420, 300);
    EXPECT_EQ(system.bits[handle], 0u);
    EXPECT_GT(system.placements.size(), placed);
    EXPECT_EQ(system.extended.size(), 1u);
}

TEST(QtWindowFrame, WithoutCompositionAnOlderSystemResetsTheExtendedFrame)
{
    tolerateSizeHints();
    for (const int version : {0x60, 0xA0}) {
        FakeFrameSystem system;
        system.composition = false;
        system.version = version;
        ScopedWindowHosting hosting;
        QtWindow window(nullptr, false, QtWindow::eVerticalLayout);
        window.addWindowTitleBar(L"WindowTitleBar", L"WindowTitleBar.xml", true, 28);
        window.show();
        // Only the version below 0xA0 resets the frame, once; neither version extends it while
        // composition is off.
        EXPECT_EQ(system.resets, version < 0xA0 ? 1 : 0) << version;
        EXPECT_TRUE(system.extended.empty());
    }
}
