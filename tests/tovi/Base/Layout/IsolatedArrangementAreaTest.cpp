/*
 * Drives the isolated windows of a desktop arrangement area through closing, hiding, visiting,
 * cloning and tiling without opening real windows. The fixture's maker gives windows a FakeShell
 * whose calls land in g_shellLog, and addWindow puts a ClosingContent inside that records close
 * requests in `asked` and may refuse them. Tests compare the order of those entries, or the tiles
 * the shells were handed, with what the desktop should have done. Many install callbacks that
 * close windows while the desktop is still walking over them. The shell maker, the tiling and the
 * tile mode are process-wide, so a test must undo what it installs before it ends.
 */
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/FloatingArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Layout/IsolatedWindowShell.h>
#include <tovi/Base/Layout/IsolatedWindowTiling.h>

#include "support/Diagnostics.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace tovi;

namespace {

/// What the fake windows were asked to do, in order.
std::vector<std::string> g_shellLog;

// Stands in for a native window and remembers the last values it was given. Calls whose order
// matters go to the global log rather than to a member, because the log is read after shells have
// been destroyed.
class FakeShell : public IIsolatedWindowShell {
public:
    QWidget* contentWidget() const override { return m_widget.get(); }
    bool hasWindow() const override { return true; }
    void showWindowAt(const QPoint& topLeft, int width, int height) override
    {
        shownAt = topLeft;
        shownSize = QSize(width, height);
        g_shellLog.push_back("show");
    }
    // The callback comes last on purpose: it may close this very window, which ends in discard()
    // and frees the shell. Nothing after it may touch a member.
    void setWindowVisible(bool visible) override
    {
        g_shellLog.push_back(visible ? "visible" : "hidden");
        if (onWindowChanged)
            onWindowChanged();
    }
    void setWindowTitle(const std::wstring& title) override { this->title = title; }
    // Writes nothing to the log, so tests about tiling read `tile` and use the log only for hiding
    // and discarding. Both rectangles are stored before the callback, which may destroy the shell.
    void placeWindowInTile(const QRect& bounds, const QRect& cell) override
    {
        tileBounds = bounds;
        tile = cell;
        if (onWindowChanged)
            onWindowChanged();
    }
    QSize leastWindowSize() const override { return least; }
    // Ends the shell's own life, so a FakeShell has to come from `new`, as in the fixture's maker.
    // A pointer obtained earlier through shellOf() dangles after this.
    void discard() override
    {
        g_shellLog.push_back("discard");
        delete this;
    }

    QPoint shownAt;
    QSize shownSize;
    std::wstring title;
    QRect tileBounds;
    QRect tile;
    // A default QSize is -1 by -1, so unless a test sets this, the shell demands no minimum and
    // tiling is not held back by it.
    QSize least;
    /// What a real window's change leads to: its unit activated, and the host told.
    std::function<void()> onWindowChanged;

private:
    std::unique_ptr<QWidget> m_widget = std::make_unique<QWidget>();
};

/// A content shown in an isolated window that sees the close request and may refuse it.
class ClosingContent : public ArrangementAreaContent {
public:
    // The base class is initialised before m_name, so the wide string is copied out of `name`
    // before the move empties it. Characters are widened one by one, which suits the plain ASCII
    // names used here.
    explicit ClosingContent(std::string name, std::vector<std::string>* log)
        : ArrangementAreaContent(std::wstring(name.begin(), name.end())), m_name(std::move(name)), m_log(log)
    {
    }
    // Detaches from an area that still shows this content, so the area is not left with a pointer
    // to a destroyed object. This matters for contents that die before the desktop, such as those
    // TearDown clears and those local to a test body.
    ~ClosingContent() override
    {
        if (arrangementArea())
            arrangementArea()->disconnectFromArrangementAreaContent();
    }

    QWidget* qtWidget() const override { return nullptr; }
    void onPostGeometryChanged() override { }
    void onPostVisibilityChanged() override { }
    void onPostConnectedWithArrangementArea() override { }
    void onPreDisconnectedFromArrangementArea() override { }
    // Sorts events in two: a close request is logged and answered, everything else goes to
    // onOther. Keeping them apart lets a test count or react to other events without close
    // requests mixed in.
    void onEvent(ArrangementAreaEvent* event) override
    {
        if (onOther && event->type() != ArrangementAreaEvent::EType::CloseIsolated)
            onOther(event);
        if (event->type() != ArrangementAreaEvent::EType::CloseIsolated)
            return;
        m_log->push_back(m_name);
        if (onClose)
            onClose();
        // Read after onClose has run, so the callback can still change the answer. A content that
        // agrees leaves `closable` as it found it and therefore cannot overturn a refusal given by
        // another content.
        if (vetoes)
            static_cast<CloseIsolatedArrangementAreaEvent*>(event)->closable = false;
    }
    // Starts the close from the content's side, as a view would, instead of through the window's
    // own close(). It returns false for a content that sits in no isolated window.
    bool askToClose(bool force) { return closeIsolatedWindow(force); }

    bool vetoes = false;
    std::function<void()> onClose;
    /// What the content does on hearing any other event.
    std::function<void(ArrangementAreaEvent*)> onOther;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

// The maker clears itself in the middle of its own call and then still reads its captured string.
// That works only if make() keeps the callable alive until it returns; otherwise `note` would be
// read after being freed. The second make() finds no maker, so `heard` keeps its single entry.
TEST(IsolatedWindowShellMaker, MayRemoveItselfAsItMakes)
{
    // At 64 characters the text exceeds the usual small-string buffers and lives on the heap, so
    // destroying the closure too early would release it.
    const std::string note(64, 'n');
    std::vector<std::string> heard;
    IIsolatedWindowShell::install([note, &heard](IsolatedArrangementAreaContent*) {
        IIsolatedWindowShell::install({});
        heard.push_back(note);
        return plix::OwnerPtr<IIsolatedWindowShell>();
    });
    EXPECT_FALSE(IIsolatedWindowShell::make(nullptr));
    EXPECT_FALSE(IIsolatedWindowShell::make(nullptr));
    EXPECT_EQ(heard, std::vector<std::string> {note});
}

class IsolatedAreas : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_shellLog.clear();
        IIsolatedWindowShell::install(
            [](IsolatedArrangementAreaContent*) { return plix::OwnerPtr<IIsolatedWindowShell>(new FakeShell); });
    }
    // Contents go first, while the desktop member is still alive, so the destructor of one that is
    // still connected can reach its area. The maker is then removed because it would otherwise
    // serve later tests too.
    void TearDown() override
    {
        contents.clear();
        IIsolatedWindowShell::install({});
    }

    /// A new isolated window of the desktop with one child area showing a content named `name`.
    IsolatedArrangementArea* addWindow(const std::string& name)
    {
        IsolatedArrangementArea* isolated = desktop.addIsolatedArrangementArea();
        isolated->setAsDisplayUnit(true);
        contents.push_back(std::make_unique<ClosingContent>(name, &asked));
        // The area gets a plain pointer and the fixture keeps ownership, which is why a content
        // can still be inspected after its window is gone.
        isolated->addArrangementArea(ELayoutPattern::Fill)->setArrangementAreaContent(contents.back().get());
        return isolated;
    }
    // Indices follow the order of addWindow() calls and do not shift when windows close, since
    // contents stay in the vector until TearDown.
    ClosingContent* content(std::size_t i) { return contents[i].get(); }

    std::vector<std::string> asked;
    // Declared before the desktop: contents outlive the areas that show them.
    std::vector<std::unique_ptr<ClosingContent>> contents;
    DesktopArrangementArea desktop;
};

TEST_F(IsolatedAreas, CloseDeletesTheWindowUnlessAContentRefuses)
{
    IsolatedArrangementArea* isolated = addWindow("view");
    // The raw pointer cannot show that the window was deleted; the weak one turns null when it is.
    plix::WeakPtr<ArrangementArea> alive(isolated);
    IsolatedArrangementAreaContent* window = isolated->isolatedArrangementAreaContent();
    ASSERT_NE(window->windowShell(), nullptr);

    content(0)->vetoes = true;
    EXPECT_FALSE(window->close(false));
    EXPECT_FALSE(window->isClosing());
    EXPECT_TRUE(alive);

    // A close started from inside a running close is refused and sends nothing.
    bool nestedAnswer = true;
    // Even a forced close is turned down while another is running. `asked` then holds two entries,
    // one for each outer close, rather than three.
    content(0)->onClose = [&] { nestedAnswer = window->close(true); };
    EXPECT_FALSE(window->close(false));
    EXPECT_FALSE(nestedAnswer);
    EXPECT_EQ(asked, (std::vector<std::string> {"view", "view"}));

    content(0)->vetoes = false;
    content(0)->onClose = nullptr;
    EXPECT_TRUE(content(0)->askToClose(false));
    EXPECT_FALSE(alive);
    EXPECT_FALSE(desktop.hasIsolatedArrangementArea());
    EXPECT_EQ(content(0)->arrangementArea(), nullptr);
    EXPECT_EQ(g_shellLog, (std::vector<std::string> {"discard"}));
}

// The window disappears while its content is still answering, so close() must not touch it
// afterwards. The call still reports true, because the window is gone, and the other window stays
// closable.
TEST_F(IsolatedAreas, CloseEndsWellWhenAContentTakesTheWindowAwayAsItHearsTheRequest)
{
    IsolatedArrangementArea* isolated = addWindow("view");
    addWindow("other");
    content(0)->onClose = [&] { desktop.removeIsolatedArrangementArea(isolated); };
    EXPECT_TRUE(content(0)->askToClose(false));
    EXPECT_EQ(desktop.isolatedArrangementAreas().size(), 1u);
    EXPECT_TRUE(content(1)->askToClose(true));
}

TEST_F(IsolatedAreas, CloseRefusesWithoutAnIsolatedWindow)
{
    IsolatedArrangementAreaContent loose;
    TOVI_EXPECT_WARNING("Failed to close!");
    EXPECT_FALSE(loose.close(false));

    // Lives in the test body and so dies before the desktop does; its destructor disconnects it
    // from the area added below. That area belongs to the desktop itself, not to an isolated
    // window, so the close is refused without the content being asked.
    ClosingContent onDesktop("main", &asked);
    desktop.addArrangementArea(ELayoutPattern::Fill)->setArrangementAreaContent(&onDesktop);
    EXPECT_FALSE(onDesktop.askToClose(false));
    EXPECT_TRUE(asked.empty());

    TOVI_EXPECT_WARNING("Not connected with any arrangement area, yet!");
    ClosingContent unconnected("none", &asked);
    EXPECT_FALSE(unconnected.askToClose(false));
    // `loose` never closed.
    TOVI_EXPECT_WARNING("Should be closing!");
}

TEST_F(IsolatedAreas, CloseAllAsksActiveWindowsFirstThenEveryOneLeft)
{
    addWindow("first");
    IsolatedArrangementArea* second = addWindow("second");
    addWindow("third");
    second->setDirectDisplayUnitActive(true);
    content(1)->vetoes = true;
    DesktopArrangementArea::setIsTileWindowMode(true);

    desktop.closeAllIsolatedArrangementAreas(false);

    EXPECT_FALSE(DesktopArrangementArea::isTileWindowMode());
    // The first pass asks the active window, which refuses. The second pass takes what is left
    // from the newest back to the oldest: third, then second again, then first. A refusing active
    // window is therefore asked twice, and tile mode ends although that window remains.
    EXPECT_EQ(asked, (std::vector<std::string> {"second", "third", "second", "first"}));
    EXPECT_EQ(desktop.isolatedArrangementAreas(), (std::list<IsolatedArrangementArea*> {second}));

    content(1)->vetoes = false;
    desktop.closeAllIsolatedArrangementAreas(true);
    EXPECT_FALSE(desktop.hasIsolatedArrangementArea());
}

// Closing one window may make the host close another one that the walk has not reached yet.
TEST_F(IsolatedAreas, CloseAllSkipsWindowsClosedDuringTheWalk)
{
    plix::WeakPtr<IsolatedArrangementArea> first(addWindow("first"));
    IsolatedArrangementArea* second = addWindow("second");
    first->setDirectDisplayUnitActive(true);
    second->setDirectDisplayUnitActive(true);
    // Captures the weak pointer by value, so the check holds even once the first window is gone.
    // Both windows are active and the walk begins with the newer one, so `second` closes `first`
    // before the walk gets to it; `first` is then asked once, by this callback.
    content(1)->onClose = [first] {
        if (first)
            first->isolatedArrangementAreaContent()->close(true);
    };

    desktop.closeAllIsolatedArrangementAreas(false);

    EXPECT_EQ(asked, (std::vector<std::string> {"second", "first"}));
    EXPECT_FALSE(desktop.hasIsolatedArrangementArea());
}

TEST_F(IsolatedAreas, APreferenceChangeGoesOnPastAWindowThatItsContentClosed)
{
    addWindow("first");
    addWindow("second");
    int heard = 0;
    // Closes its own window in the middle of the broadcast. The total of 2 shows that each content
    // heard exactly one event: the walk reached the second window, and the close sent nothing
    // extra to onOther.
    content(0)->onOther = [&](ArrangementAreaEvent* event) {
        ++heard;
        if (event->type() == ArrangementAreaEvent::EType::PreferencesChanged)
            content(0)->askToClose(true);
    };
    content(1)->onOther = [&](ArrangementAreaEvent*) { ++heard; };

    PreferencesChangedAreaEvent changed(&desktop, nullptr);
    changed.send();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(desktop.isolatedArrangementAreas().size(), 1u);
    EXPECT_TRUE(content(1)->askToClose(true));
}

TEST_F(IsolatedAreas, WindowsShowHideAndAreVisitedAfterFloatingAreas)
{
    IsolatedArrangementArea* first = addWindow("first");
    IsolatedArrangementArea* second = addWindow("second");
    first->setWidth(300);
    first->setHeight(200);
    IsolatedArrangementAreaContent* window = first->isolatedArrangementAreaContent();
    auto* shell = static_cast<FakeShell*>(window->windowShell());

    window->show();
    // The position is sampled again here, so the pointer must stay still between show() and this
    // check.
    EXPECT_EQ(shell->shownAt, QCursor::pos());
    EXPECT_EQ(shell->shownSize, QSize(300, 200));
    window->setWindowTitle(L"Plan");
    EXPECT_EQ(shell->title, L"Plan");
    window->move(10, 10);
    window->offset(5, -2);
    EXPECT_EQ(window->qtWidget()->pos(), QPoint(15, 8));

    desktop.setIsolatedArrangementAreasVisibility(false);
    // One entry per window: hiding also reaches the second window, which was never shown.
    EXPECT_EQ(g_shellLog, (std::vector<std::string> {"show", "hidden", "hidden"}));

    // A floating window of the desktop is visited before the isolated ones; the walk stops where
    // the visit says so.
    tovi::test::tolerateDiagnostic("does not support raise()");
    tovi::test::tolerateDiagnostic("Pixmap is a null pixmap");
    ArrangementArea* undocked = desktop.addArrangementArea(ELayoutPattern::Row);
    desktop.setFloating(undocked);
    ASSERT_EQ(desktop.floatingArrangementAreas().size(), 1u);
    StandaloneArrangementArea* floating = desktop.floatingArrangementAreas().front().get();
    std::vector<StandaloneArrangementArea*> visited;
    desktop.travelAllSubStandaloneArrangementAreas([&](StandaloneArrangementArea* area) {
        visited.push_back(area);
        // Returning true ends the walk, so `second` is missing from the first list. The next walk
        // returns false throughout and reaches all three.
        return area == first;
    });
    EXPECT_EQ(visited, (std::vector<StandaloneArrangementArea*> {floating, first}));
    visited.clear();
    desktop.travelAllSubStandaloneArrangementAreas([&](StandaloneArrangementArea* area) {
        visited.push_back(area);
        return false;
    });
    EXPECT_EQ(visited, (std::vector<StandaloneArrangementArea*> {floating, first, second}));

    desktop.closeAllIsolatedArrangementAreas(true);
}

// With the fixture's maker removed, the new window gets no shell. It therefore has no widget, and
// show() gives up with a warning instead of failing hard.
TEST_F(IsolatedAreas, WindowWithoutShellCannotShow)
{
    IIsolatedWindowShell::install({});
    IsolatedArrangementArea* isolated = desktop.addIsolatedArrangementArea();
    EXPECT_EQ(isolated->isolatedArrangementAreaContent()->qtWidget(), nullptr);
    TOVI_EXPECT_WARNING("Failed to initialize!");
    isolated->isolatedArrangementAreaContent()->show();
    TOVI_EXPECT_WARNING("Should be closing!");
    // Removes the window directly, without close(), so its content is destroyed while not in the
    // closing state; that is what the warning reports.
    desktop.removeIsolatedArrangementArea(isolated);
}

TEST_F(IsolatedAreas, CloneKeepsOnlyCopiesThatExist)
{
    IsolatedArrangementArea* isolated = addWindow("view");
    EXPECT_EQ(isolated->clone(nullptr), nullptr);
    TOVI_EXPECT_WARNING("Failed to colone an arrangement area content!");
    EXPECT_EQ(isolated->clone(content(0)), nullptr);
    // A copy that could not be made must not leave an entry behind in the list of clones.
    EXPECT_TRUE(isolated->clones().empty());
    desktop.closeAllIsolatedArrangementAreas(true);
}

// Tells the desktop which window is active and where the canvas is. It owns neither pointer, and
// `active` is only compared, never followed. Tests install the address of a local object, so they
// must install nullptr before returning.
class FakeTiling : public IIsolatedWindowTiling {
public:
    bool isActiveIsolatedWindow(IsolatedArrangementArea* area) const override { return area == active; }
    ArrangementArea* mainCanvasArea() const override
    {
        ++asked;
        return canvas;
    }

    IsolatedArrangementArea* active = nullptr;
    ArrangementArea* canvas = nullptr;
    // Counts queries for the canvas; mutable because the query is const.
    mutable int asked = 0;
};

// The cast is valid only for windows created while the fixture's maker is installed. Fetch the
// shell anew after anything that may close the window.
FakeShell* shellOf(IsolatedArrangementArea* area)
{
    return static_cast<FakeShell*>(area->isolatedArrangementAreaContent()->windowShell());
}

TEST_F(IsolatedAreas, TilingGoesOnPastAWindowClosedWhenAnotherBecameActive)
{
    FakeTiling tiling;
    IIsolatedWindowTiling::install(&tiling);
    ArrangementArea* canvas = desktop.addArrangementArea(ELayoutPattern::Fill);
    canvas->setWidth(600);
    canvas->setHeight(400);
    tiling.canvas = canvas;
    addWindow("first");
    tiling.active = addWindow("second");
    addWindow("third");
    // Told that its window is now the active one, the second view closes the first window, which
    // the tiling had already counted.
    content(1)->onOther = [&](ArrangementAreaEvent* event) {
        // The check on arrangementArea() keeps later activity events from asking a content that is
        // no longer connected, which would only warn and return false.
        if (event->type() == ArrangementAreaEvent::EType::SetDisplayUnitActivity && content(0)->arrangementArea())
            content(0)->askToClose(true);
    };
    desktop.rearrangeWindows();
    EXPECT_EQ(content(0)->arrangementArea(), nullptr);
    ASSERT_EQ(desktop.isolatedArrangementAreas().size(), 2u);
    EXPECT_TRUE(tiling.active->isDirectDisplayUnitActive());
    // The two windows left share the canvas, the active one first.
    EXPECT_LT(shellOf(tiling.active)->tile.left(), shellOf(desktop.isolatedArrangementAreas().back())->tile.left());
    IIsolatedWindowTiling::install(nullptr);
    desktop.closeAllIsolatedArrangementAreas(true);
}

TEST_F(IsolatedAreas, ShowingHidingAndTilingGoOnPastWindowsThatAWindowsChangeClosed)
{
    FakeTiling tiling;
    IIsolatedWindowTiling::install(&tiling);
    ArrangementArea* canvas = desktop.addArrangementArea(ELayoutPattern::Fill);
    canvas->setWidth(600);
    canvas->setHeight(400);
    tiling.canvas = canvas;
    const std::vector<std::function<void()>> walks {
        [&] { desktop.setIsolatedArrangementAreasVisibility(false); },
        [&] { desktop.rearrangeWindows(); },
    };
    // Each walk gets three fresh windows. Contents from the earlier round stay in the vector, so
    // the new ones are picked up through contents.back() instead of a fixed index.
    for (std::size_t walk = 0; walk < walks.size(); ++walk) {
        const std::string suffix = std::to_string(walk);
        IsolatedArrangementArea* first = addWindow("first" + suffix);
        ClosingContent* firstContent = contents.back().get();
        addWindow("second" + suffix);
        ClosingContent* secondContent = contents.back().get();
        IsolatedArrangementArea* third = addWindow("third" + suffix);
        // The first window's change reaches a host that closes that window and the next one.
        shellOf(first)->onWindowChanged = [firstContent, secondContent] {
            // The braced list copies both pointers to the stack before the loop starts. Closing
            // the first window deletes the shell that holds this very function, so its captures
            // must not be read after that.
            for (ClosingContent* closing : {firstContent, secondContent})
                if (closing->arrangementArea())
                    closing->askToClose(true);
        };
        g_shellLog.clear();
        walks[walk]();
        EXPECT_EQ(desktop.isolatedArrangementAreas(), (std::list<IsolatedArrangementArea*> {third})) << walk;
        if (walk == 0)
            EXPECT_EQ(g_shellLog, (std::vector<std::string> {"hidden", "discard", "discard", "hidden"}))
                << "the third is hidden too";
        else
            EXPECT_FALSE(shellOf(third)->tile.isNull()) << "the third gets its tile";
        desktop.closeAllIsolatedArrangementAreas(true);
    }
    IIsolatedWindowTiling::install(nullptr);
}

// The cells themselves are the tile layout's; here the windows must get them, the active first.
TEST_F(IsolatedAreas, RearrangeTilesTheWindowsOverTheCanvasActiveFirst)
{
    FakeTiling tiling;
    IIsolatedWindowTiling::install(&tiling);
    // With no windows there is nothing to place, and the canvas is not even looked up.
    desktop.rearrangeWindows();
    EXPECT_EQ(tiling.asked, 0);

    ArrangementArea* canvas = desktop.addArrangementArea(ELayoutPattern::Fill);
    desktop.setGlobalPos(100, 50);
    desktop.setX(0);
    desktop.setY(0);
    canvas->setX(0);
    canvas->setY(0);
    canvas->setWidth(1000);
    canvas->setHeight(604);
    tiling.canvas = canvas;
    IsolatedArrangementArea* first = addWindow("first");
    IsolatedArrangementArea* second = addWindow("second");
    IsolatedArrangementArea* third = addWindow("third");
    tiling.active = third;

    desktop.rearrangeWindows();

    EXPECT_TRUE(third->isDirectDisplayUnitActive());
    // Relative to the desktop's global origin of (100, 50), the bounds start 2 to the left and 2
    // lower, and their height is 4 less than the canvas's 604. Their last column is 98 + 1000 - 1
    // = 1097 and their last row 52 + 600 - 1 = 651, where the outer tiles end.
    const QRect bounds(98, 52, 1000, 600);
    EXPECT_EQ(shellOf(third)->tileBounds, bounds);
    // A QRect made from two points includes both corners. The active tile is thus 501 by 602, and
    // the two on the right are 497 by 301 each. They touch without overlapping: column 601 follows
    // 600, and row 351 follows 350.
    EXPECT_EQ(shellOf(third)->tile, QRect(QPoint(100, 50), QPoint(600, 651)));
    EXPECT_EQ(shellOf(first)->tile, QRect(QPoint(601, 50), QPoint(1097, 350)));
    EXPECT_EQ(shellOf(second)->tile, QRect(QPoint(601, 351), QPoint(1097, 651)));

    IIsolatedWindowTiling::install(nullptr);
    TOVI_EXPECT_WARNING("pGraphicsCanvas为空!");
    desktop.rearrangeWindows();
    desktop.closeAllIsolatedArrangementAreas(true);
}

TEST_F(IsolatedAreas, WhileTiledTheTilesLeftCloseUpOverTheRoomOfAWindowThatClosed)
{
    FakeTiling tiling;
    IIsolatedWindowTiling::install(&tiling);
    ArrangementArea* canvas = desktop.addArrangementArea(ELayoutPattern::Fill);
    canvas->setWidth(1000);
    canvas->setHeight(600);
    tiling.canvas = canvas;
    IsolatedArrangementArea* first = addWindow("first");
    addWindow("second");
    IsolatedArrangementArea* third = addWindow("third");
    tiling.active = first;
    // With the mode on, a window that closes makes the desktop tile the rest by itself; the first
    // check below relies on that and does not call rearrangeWindows().
    DesktopArrangementArea::setIsTileWindowMode(true);
    desktop.rearrangeWindows();
    const QRect firstTile = shellOf(first)->tile;
    const QRect thirdTile = shellOf(third)->tile;

    // The second window goes by itself, as when its last view closes, or a host closes it in its
    // answer while the desktop tiles: either way the two left share the whole canvas.
    ASSERT_TRUE(content(1)->askToClose(true));
    // The active window already had the full height on the left, so only the column on the right
    // changes: the third tile grows over the part the second one held.
    EXPECT_EQ(shellOf(first)->tile, firstTile);
    EXPECT_GT(shellOf(third)->tile.height(), thirdTile.height()) << "the third takes the room of the second";

    IsolatedArrangementArea* fourth = addWindow("fourth");
    desktop.rearrangeWindows();
    // Shown in its tile, the third window reaches a host that closes the first one, whose tile
    // the pass had already counted.
    shellOf(third)->onWindowChanged = [&] {
        // The callback runs on every placement of the third window, so it must do nothing once the
        // first one is closed.
        if (content(0)->arrangementArea())
            content(0)->askToClose(true);
    };
    tiling.active = third;
    desktop.rearrangeWindows();
    ASSERT_EQ(desktop.isolatedArrangementAreas(), (std::list<IsolatedArrangementArea*> {third, fourth}));
    // Two windows left, side by side, each as high as the canvas.
    EXPECT_EQ(shellOf(third)->tile.height(), firstTile.height());
    EXPECT_EQ(shellOf(fourth)->tile.height(), firstTile.height());
    EXPECT_FALSE(shellOf(third)->tile.intersects(shellOf(fourth)->tile));

    IIsolatedWindowTiling::install(nullptr);
    desktop.closeAllIsolatedArrangementAreas(true);
}

TEST_F(IsolatedAreas, WindowsThatFindNoTileAtTheirLeastSizeHideUntilThereIsRoom)
{
    FakeTiling tiling;
    IIsolatedWindowTiling::install(&tiling);
    ArrangementArea* canvas = desktop.addArrangementArea(ELayoutPattern::Fill);
    canvas->setWidth(600);
    canvas->setHeight(400);
    tiling.canvas = canvas;
    IsolatedArrangementArea* first = addWindow("first");
    IsolatedArrangementArea* second = addWindow("second");
    tiling.active = second;
    // Two such windows need 800 by 300 side by side or 400 by 600 stacked, and a canvas of 600 by
    // 400 offers neither. Only the active one is placed, and the other is hidden.
    for (IsolatedArrangementArea* window : {first, second})
        shellOf(window)->least = QSize(400, 300);

    g_shellLog.clear();
    desktop.rearrangeWindows();
    EXPECT_FALSE(shellOf(second)->tile.isNull()) << "the active window always gets a tile";
    // A null tile means the shell was never placed. The fake keeps its last tile when hidden, so
    // this test would not work for a window that had been tiled before.
    EXPECT_TRUE(shellOf(first)->tile.isNull());
    EXPECT_EQ(g_shellLog, std::vector<std::string> {"hidden"});

    // Now 1000 wide, the canvas holds the 800 that both windows need side by side.
    canvas->setWidth(1000);
    desktop.rearrangeWindows();
    EXPECT_FALSE(shellOf(first)->tile.isNull()) << "with room enough it comes back";
    EXPECT_FALSE(shellOf(first)->tile.intersects(shellOf(second)->tile));
    IIsolatedWindowTiling::install(nullptr);
    desktop.closeAllIsolatedArrangementAreas(true);
}

}  // namespace
