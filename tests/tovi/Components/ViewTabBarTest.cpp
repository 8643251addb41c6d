/*
 * Tests `ViewTabBar` together with the `GraphicsCanvas` beside it in one working area. The tests
 * hand view, project and show-all events straight to both, then compare the ids of the bar's tabs,
 * the current tab and the calls the fake views and projects have counted. Several fakes answer a
 * call by closing a view, a project or the bar itself, to check that the bar copes with changes
 * made while it is still handling an event. The later tests show real widgets and drive the list
 * of tabs, the row's width and mouse clicks.
 */
#include "support/Diagnostics.h"
#include "support/FakeDisplays.h"
#include "support/Palette.h"
#include "support/Wait.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/ToolButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/Qt/QtTab.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>

#include <plix/CommandManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QApplication>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tovi;
using namespace tovi::test;

namespace {

using AssetKind = AssetDisplayEventArgs::EType;
using ProjectKind = ProjectDisplayEventArgs::EType;

/// A working area that holds a bar of its own and, keyed "GraphicsCanvas", a canvas of its own;
/// both are fed directly, as the notification centre would.
class ViewTabBarTest : public ::testing::Test {
protected:
    // The serial number gives each fixture's canvas and bar names of their own, such as
    // "TabTestBar1" and then "TabTestBar2", so that tests in one process do not share a name.
    ViewTabBarTest() : tree(1200, 800)
    {
        tolerateDiagnostic("This plugin does not support");
        const std::wstring serial = std::to_wstring(++s_serial);
        canvas = std::make_unique<GraphicsCanvas>(L"TabTestCanvas" + serial);
        bar = std::make_unique<ViewTabBar>(L"TabTestBar" + serial, true);
        working = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        working->setKey(L"WorkingArea");
        working->setAsDisplayUnit(true);
        working->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(bar.get());
        ArrangementArea* canvasArea = working->addArrangementArea(ELayoutPattern::Row);
        canvasArea->setKey(L"GraphicsCanvas");
        canvasArea->setArrangementAreaContent(canvas.get());
    }
    ~ViewTabBarTest() override
    {
        // The bar goes before the canvas it is related to, and both go while the layout tree that
        // holds them as content is still alive.
        bar.reset();
        canvas.reset();
    }

    template<typename Args, typename Kind, typename Subject> void send(Kind kind, Subject* subject)
    {
        Args args(kind, subject);
        // The canvas hears each event before the bar does. The bar is checked only afterwards,
        // because a test may have reset it, even from a callback that runs inside the canvas's
        // handling.
        canvas->onEvent(&args);
        if (bar)
            bar->onEvent(&args);
    }
    void send(AssetKind kind, IAssetDisplay* view) { send<AssetDisplayEventArgs>(kind, view); }
    void send(ProjectKind kind, IProjectDisplay* project) { send<ProjectDisplayEventArgs>(kind, project); }
    // Opening alone already selects the new tab, so the activation that follows finds it selected
    // and does not call the view's `activate`. Counts of `activateCalls` rely on this.
    void open(FakeView* view)
    {
        send(AssetKind::Opened, view);
        send(AssetKind::Activated, view);
    }

    TabBar* tabs() const { return bar->tabBar(); }
    // Lists all tabs in the bar's own order, whether or not the row has room to show them. The id
    // is the string each tab carries as user data.
    std::vector<std::string> tabIds() const
    {
        std::vector<std::string> ids;
        for (Tab* tab : tabs()->rawTabs())
            ids.push_back(tab->userData().cast<std::string>());
        return ids;
    }
    std::string currentId() const
    {
        const Tab* tab = tabs()->currentTab();
        return tab ? tab->userData().cast<std::string>() : "";
    }

    ScopedPalette palette {ETheme::Light};
    FakeManager manager;
    FakeProject project {L"P", &manager};
    LayoutTree tree;
    ArrangementArea* working = nullptr;
    std::unique_ptr<GraphicsCanvas> canvas;
    std::unique_ptr<ViewTabBar> bar;
    static inline int s_serial = 0;
};

TEST_F(ViewTabBarTest, TabsFollowTheViewsOpenedActivatedRenamedAndClosed)
{
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    FakeView* c = project.addView("1-3", L"c");
    EXPECT_EQ(bar->relatedGraphicsCanvas(), canvas.get());

    send(AssetKind::Opened, a);
    EXPECT_EQ(currentId(), "1-1") << "a new tab is selected";
    EXPECT_EQ(a->activateCalls, 0) << "and nobody is told";
    expectDiagnostic("Failed to handleEvent!", 2);  // from the canvas and the bar
    send(AssetKind::Opened, a);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"1-1"}));
    EXPECT_EQ(tabs()->rawTabs()[0]->toolTip(), a->fullCaption());

    send(AssetKind::Activated, a);
    EXPECT_EQ(a->activateCalls, 0) << "the selected tab stays so without a word";
    open(b);
    open(c);
    send(AssetKind::Activated, a);
    EXPECT_EQ(currentId(), "1-1");
    EXPECT_EQ(a->activateCalls, 1) << "a changed selection asks the view to activate";

    send(AssetKind::Closed, b);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"1-1", "1-3"}));
    EXPECT_EQ(currentId(), "1-1") << "removing another tab keeps the current one";
    send(AssetKind::Closed, a);
    EXPECT_EQ(currentId(), "") << "removing the current tab leaves none selected";

    // A different object with the id of `c`: the tab has to be found by id, not by the view's
    // address. It is at index 0 because the tabs of `a` and `b` are gone.
    FakeView renamed("1-3", L"c2");
    send(AssetKind::CaptionChanged, &renamed);
    EXPECT_EQ(tabs()->rawTabs()[0]->caption(), L"c2");
    EXPECT_EQ(tabs()->rawTabs()[0]->toolTip(), L"c2 (full)");
}

TEST_F(ViewTabBarTest, AProjectsTabsLeaveAndComeBackInTheirOrderWithoutTouchingOthers)
{
    FakeProject other {L"Q", &manager};
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    FakeView* q = other.addView("2-1", L"q");
    open(a);
    open(b);
    open(q);
    // Swapping makes the order of the tabs differ from the order in which the views were added, so
    // the checks below can tell which of the two is saved and restored.
    tabs()->swapTab(0, 1);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"1-2", "1-1", "2-1"}));

    // Two tabs of P among three: only P's go, and P learns their order.
    send(ProjectKind::Deactivated, &project);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"2-1"}));
    EXPECT_EQ(project.order, (std::vector<std::string> {"1-2", "1-1"}));

    // The tabs come back behind the one that stayed, in the saved order "1-2", "1-1". The second
    // event finds both already there.
    send(ProjectKind::Activated, &project);
    send(ProjectKind::Activated, &project);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"2-1", "1-2", "1-1"})) << "a repeated event adds no tab";
}

TEST_F(ViewTabBarTest, ShowAllAddsAndDropsTheTabsOfInactiveProjects)
{
    FakeProject other {L"Q", &manager};
    project.active = true;
    open(project.addView("1-1", L"a"));
    // No Opened event is sent for these two views. Their tabs can only come from the bar asking
    // the projects for their views when the mode changes.
    other.addView("2-1", L"q");
    other.addView("2-2", L"r");

    // The flag is set before the event goes out, so that whoever asks the manager while handling
    // it gets the new mode.
    manager.showingAll = true;
    send<DisplayManagerEventArgs>(DisplayManagerEventArgs::EType::ShowAllChanged, &manager);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"1-1", "2-1", "2-2"}));
    manager.showingAll = false;
    send<DisplayManagerEventArgs>(DisplayManagerEventArgs::EType::ShowAllChanged, &manager);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"1-1"}));
}

/// A project whose host closes another project as it hears its order of views.
class OrderedProject : public FakeProject {
public:
    using FakeProject::FakeProject;
    void setAssetDisplayOrder(const std::vector<std::string>& ids) override
    {
        FakeProject::setAssetDisplayOrder(ids);
        // The callback is taken out before it runs, so it fires once even if it leads to another
        // order being set, and the function object stays alive until its own call has returned.
        if (onOrder)
            std::exchange(onOrder, nullptr)();
    }
    std::function<void()> onOrder;
};

TEST_F(ViewTabBarTest, AProjectTheHostClosesWhileTheShowAllModeEndsIsPassedOver)
{
    project.active = true;
    open(project.addView("1-1", L"a"));
    OrderedProject other {L"Q", &manager};
    other.addView("2-1", L"q");
    // Held by pointer so that the callback below can destroy it in the middle of the event.
    auto last = std::make_unique<FakeProject>(L"R", &manager);
    last->addView("3-1", L"r");
    manager.showingAll = true;
    send<DisplayManagerEventArgs>(DisplayManagerEventArgs::EType::ShowAllChanged, &manager);
    ASSERT_EQ(tabIds(), (std::vector<std::string> {"1-1", "2-1", "3-1"}));

    // Told the order of its tabs as they go, the host closes the last project, its view first.
    other.onOrder = [&] {
        // The view's tab goes first, then the project leaves the manager's list, then its closing
        // is told, and only then is it deleted. Both events still need a live object to point to.
        // When the callback returns, the bar is still busy ending the show-all mode and must not
        // use this project again.
        send(AssetKind::Closed, last->views.front().get());
        manager.projects.remove(last.get());
        send(ProjectKind::Closed, last.get());
        last.reset();
    };
    manager.showingAll = false;
    send<DisplayManagerEventArgs>(DisplayManagerEventArgs::EType::ShowAllChanged, &manager);
    EXPECT_FALSE(last);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"1-1"}));
}

TEST_F(ViewTabBarTest, AProjectMadeActiveFromInsideTheAnswerToTheOrderOfTheLastOnesTabsGetsItsTabs)
{
    OrderedProject first {L"P1", &manager};
    FakeProject second {L"P2", &manager};
    first.active = true;
    open(first.addView("1-1", L"a"));
    second.addView("2-1", L"b");
    second.addView("2-2", L"c");

    // P1 goes. Told P1's order of tabs, the host makes P2 active, while P1's news is still in hand.
    first.onOrder = [&] { send(ProjectKind::Activated, &second); };
    send(ProjectKind::Deactivated, &first);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"2-1", "2-2"})) << "the news told inside the answer was dropped";
    EXPECT_EQ(first.order, (std::vector<std::string> {"1-1"}));
}

TEST_F(ViewTabBarTest, ClosingTheOnlyTabDeactivatesItsUnitWhileTheHostIsAsked)
{
    FakeView* a = project.addView("1-1", L"a");
    open(a);
    ASSERT_TRUE(working->isDirectDisplayUnitActive());
    // Starts as true so that the check fails if the callback never runs.
    bool activeWhileAsked = true;
    a->onClose = [&] { activeWhileAsked = working->isDirectDisplayUnitActive(); };
    // The fake host only counts the request and sends no Closed event, so the tab has to stay and
    // its unit has to become active again after the call.
    bar->onTabCloseButtonClicked(tabs()->rawTabs()[0]);
    EXPECT_EQ(a->closeCalls, 1);
    EXPECT_FALSE(activeWhileAsked);
    EXPECT_TRUE(working->isDirectDisplayUnitActive()) << "the tab is still there, so is the activity";
    EXPECT_EQ(tabIds().size(), 1u) << "the tab goes only when the host says the view closed";
}

TEST_F(ViewTabBarTest, AHostThatEndsTheBarWhileClosingATabIsSurvived)
{
    FakeView* a = project.addView("1-1", L"a");
    open(a);
    a->onClose = [&] { bar.reset(); };
    Tab* tab = tabs()->rawTabs()[0];
    // The callback empties `bar` and so deletes the object whose method is running. The call goes
    // through a plain pointer, which dangles afterwards, so only `bar` itself is looked at from
    // then on.
    ViewTabBar* raw = bar.get();
    raw->onTabCloseButtonClicked(tab);
    EXPECT_EQ(bar, nullptr);
}

TEST_F(ViewTabBarTest, HoveringATabShowsItsLongCaptionInTheBalloon)
{
    FakeView* a = project.addView("1-1", L"a <b>bold</b>");
    open(a);
    Tab* tab = tabs()->rawTabs()[0];
    QWidget anchor;
    // The balloon is expected to get this widget's rectangle in screen coordinates, 80 by 24 at
    // the mapped corner. The corner is asked from Qt rather than taken as 30, 40.
    anchor.setGeometry(30, 40, 80, 24);
    Balloon* balloon = Balloon::get();
    balloon->setDelayToShow(900);  // a host's leftover, which the reset drops
    bar->onHovered(tab, true, &anchor);
    EXPECT_TRUE(balloon->visible());
    EXPECT_EQ(balloon->caption(), a->fullCaption()) << "the long caption, as plain text";
    const QPoint corner = anchor.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(balloon->planet().x, corner.x());
    EXPECT_EQ(balloon->planet().y, corner.y());
    EXPECT_EQ(balloon->planet().width, 80);
    EXPECT_EQ(balloon->planet().height, 24);
    EXPECT_TRUE(balloon->wantArrow());
    EXPECT_EQ(balloon->placement(), Balloon::Below);
    EXPECT_EQ(balloon->align(), Balloon::Centre);
    // Compared with a freshly built balloon, so the test holds whatever the default delay is. The
    // shared balloon must not keep the 900 set above.
    EXPECT_EQ(balloon->delayToShow(), Balloon().delayToShow());

    bar->onHovered(tabs(), true, &anchor);
    EXPECT_FALSE(balloon->visible()) << "anything but a tab hides the balloon";
    // Shown once more first, since the balloon was just hidden and the next check would otherwise
    // prove nothing.
    bar->onHovered(tab, true, &anchor);
    bar->onHovered(tab, false, &anchor);
    EXPECT_FALSE(balloon->visible()) << "leaving the tab hides it";
}

}  // namespace

namespace {

/// Records the commands asked for while it is installed.
class RecordingCommands : public plix::ICommandManager {
public:
    // Installed for as long as the object lives; its destructor leaves no command manager behind.
    RecordingCommands() { Set(this); }
    ~RecordingCommands() override { Set(nullptr); }
    bool RunCommand(const std::wstring& id) override
    {
        ran.push_back(id);
        return true;
    }
    std::vector<std::wstring> ran;
};

TEST_F(ViewTabBarTest, TheShowMoreListNamesEveryTabAndPicksOne)
{
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"Open <i>me</i>");
    FakeView* c = project.addView("1-3", L"c");
    open(a);
    open(b);
    open(c);
    send(AssetKind::Activated, b);
    // Counted after the events above, so that only the pick from the list can raise it.
    const int activations = a->activateCalls;

    ASSERT_NE(bar->showMoreButton(), nullptr);
    // The board is read only after this call, which is what fills it with one check button per
    // tab, the current tab's being checked.
    bar->popupShowMoreList();
    DropDownBoard* board = itemCast<ToolButton>(bar->showMoreButton())->dropDownBoard();
    std::vector<std::pair<std::wstring, bool>> entries;
    for (Item* item : board->children()) {
        auto* check = itemCast<CheckButton>(item);
        ASSERT_NE(check, nullptr);
        entries.emplace_back(check->info()->caption(), check->isChecked());
    }
    EXPECT_EQ(entries,
        (std::vector<std::pair<std::wstring, bool>> {{L"a", false}, {L"Open <i>me</i>", true}, {L"c", false}}));

    bar->onCurrentIndexChanged(board, 0, board->children().front());
    EXPECT_EQ(currentId(), "1-1");
    EXPECT_EQ(a->activateCalls, activations + 1);
    // Three tabs make 0 to 2 the valid indexes. The item passed is the first one again, as in the
    // pick before, so it is the index that decides and 3 must change nothing.
    bar->onCurrentIndexChanged(board, 3, board->children().front());
    EXPECT_EQ(currentId(), "1-1") << "an index past the tabs picks nothing";
}

TEST_F(ViewTabBarTest, TheShowMoreButtonRunsItsCommandAndShowsOnlyWhenTabsOverflow)
{
    RecordingCommands commands;
    bar->onClicked(bar->showMoreButton());
    // A click on anything but the button must run no command, hence a single entry in the list.
    bar->onClicked(tabs());
    EXPECT_EQ(commands.ran, (std::vector<std::wstring> {L"toviShowMoreWindow"}));

    open(project.addView("1-1", L"a"));
    QWidget* widget = bar->qtWidget();
    widget->resize(10000, 30);
    // Called by hand because the widget is not shown in this test, and Qt holds back the resize
    // event of a hidden widget until it is shown.
    bar->handleVisible(tabs());
    EXPECT_FALSE(bar->showMoreButton()->visible());
    widget->resize(63, 30);
    bar->handleVisible(tabs());
    EXPECT_TRUE(bar->showMoreButton()->visible()) << "one tab is wider than a single pixel of room";
}

TEST_F(ViewTabBarTest, TheMainBarKeepsItsTabsToItsWidthAndItsListReachesTheOthers)
{
    std::map<std::string, FakeView*> views;
    for (int number = 1; number <= 12; ++number) {
        const std::string id = "1-" + std::to_string(number);
        open(views[id] = project.addView(id, L"View " + std::to_wstring(number)));
    }
    QWidget* widget = bar->qtWidget();
    // The row follows the bar's width as the bar is laid out, which a shown bar is.
    widget->window()->show();
    widget->resize(10000, 32);
    // Lets the pending layout and resize events reach the row before it is measured.
    QApplication::processEvents();
    auto* row = tabs()->qtItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->shownTabs().size(), 12);
    EXPECT_FALSE(bar->showMoreButton()->visible());

    widget->resize(600, 32);
    QApplication::processEvents();
    const int shown = row->shownTabs().size();
    EXPECT_GT(shown, 1);
    EXPECT_LT(shown, 12);
    // Adds up the widths of the shown tabs only; together they may not exceed the room the bar
    // reports for them.
    int width = 0;
    for (QtTab* one : row->shownTabs())
        width += one->width();
    EXPECT_LE(width, bar->barWidth());
    EXPECT_TRUE(bar->showMoreButton()->visible());
    // Two orders are at work here: the current tab keeps index 11 in the bar, while the row shows
    // it in its last place so that it stays in sight.
    EXPECT_EQ(currentId(), "1-12") << "the view opened last is current, and shown";
    EXPECT_EQ(tabs()->currentIndex(), 11) << "in its own place in the bar";
    EXPECT_EQ(row->shownTabs().back()->item(), tabs()->currentTab());

    // Picking a tab left out from the list brings it into the row and activates its view.
    bar->popupShowMoreList();
    DropDownBoard* board = itemCast<ToolButton>(bar->showMoreButton())->dropDownBoard();
    // The number of shown tabs serves as the index of one that is left out. If 5 are shown, say
    // tabs 0 to 3 and the current tab 11 at the end, then tab 5 is not among them.
    const int leftOut = shown;
    const std::string picked = tabIds()[leftOut];
    const int activations = views[picked]->activateCalls;
    bar->onCurrentIndexChanged(board, leftOut, board->children().front());
    EXPECT_EQ(currentId(), picked);
    EXPECT_EQ(views[picked]->activateCalls, activations + 1);
    EXPECT_EQ(tabs()->currentIndex(), leftOut) << "the bar keeps its order";
    EXPECT_EQ(tabIds()[leftOut], picked);
    EXPECT_EQ(row->shownTabs().back()->item(), tabs()->currentTab()) << "in the last place of the row";
}

}  // namespace

namespace {

TEST_F(ViewTabBarTest, AClickOnATabAsksItsViewToActivateOnce)
{
    std::map<std::string, FakeView*> views;
    for (const char* id : {"1-1", "1-2"})
        open(views[id] = project.addView(id, L"View"));
    QWidget* widget = bar->qtWidget();
    widget->window()->show();
    widget->resize(800, 32);
    QApplication::processEvents();
    QtTabBar* row = tabs()->qtItem();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->shownTabs().size(), 2);
    // Looks the view up through the row at each call, so a position always means the tab shown
    // there at that moment.
    const auto viewAt
        = [&](int shown) { return views[row->shownTabs()[shown]->item()->userData().cast<std::string>()]; };

    // A quick click, a click held past the click-or-drag delay, and a click on the current tab.
    for (const auto& [shown, holdFor] : {std::pair {0, 0}, std::pair {1, 300}, std::pair {1, 0}}) {
        FakeView* view = viewAt(shown);
        // The tab's geometry is relative to its parent, so its centre serves as a position in the
        // row, which is the widget that gets the mouse events.
        const QPoint at = row->shownTabs()[shown]->geometry().center();
        // The view opened last, at position 1, is current at the start. The first click therefore
        // changes the tab, the held one changes it back, and the third hits the tab already
        // current; each has to add exactly one.
        const int before = view->activateCalls;
        QTest::mousePress(row, Qt::LeftButton, {}, at);
        if (holdFor)
            QTest::qWait(holdFor);
        QTest::mouseRelease(row, Qt::LeftButton, {}, at);
        TOVI_WAIT_FOR(view->activateCalls > before);
        // Waiting on after the first request gives a second one, sent late by a timer, the time to
        // arrive and be counted.
        QTest::qWait(300);
        EXPECT_EQ(view->activateCalls, before + 1) << "a click is one request, not one per timer";
    }
}

}  // namespace
