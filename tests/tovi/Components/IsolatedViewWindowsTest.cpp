#include "support/Diagnostics.h"
#include "support/FakeDisplays.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/ToolButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Layout/IsolatedWindowShell.h>
#include <tovi/Base/Layout/IsolatedWindowTiling.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/Qt/Window/QtIsolatedArrangementAreaContent.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Journal.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <algorithm>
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

/// Tiles over the main canvas's area; no window counts as active.
class CanvasTiling : public IIsolatedWindowTiling {
public:
    bool isActiveIsolatedWindow(IsolatedArrangementArea*) const override { return false; }
    ArrangementArea* mainCanvasArea() const override { return GraphicsCanvas::get()->arrangementArea(); }
};

/// The library's main view tab bar and canvas in a working area of a desktop of their own, with
/// isolated windows made by the library's shell; the host's events go through the notification
/// centre, so that the windows' copies hear them too.
class IsolatedViewWindows : public ::testing::Test {
protected:
    IsolatedViewWindows() : tree(1200, 800)
    {
        tolerateDiagnostic("This plugin does not support");
        // Windows hang under a main window, where Escape closes them.
        QtWindow::Hosting hosting;
        hosting.mainWindow = [this] { return &mainWindow; };
        m_previousHosting = QtWindow::setHosting(std::move(hosting));
        IIsolatedWindowShell::install(&QtIsolatedArrangementAreaContent::make);
        IIsolatedWindowTiling::install(&tiling);
        plix::JournalUtils::SetCheckDataSink(
            [this](const std::wstring& key, const std::wstring& value) { checkData[key] = value; });
        buildStage();
        send(ProjectKind::Opened, &project);
    }
    /// The working area of the desktop: the main bar above the main canvas.
    void buildStage()
    {
        working = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        working->setKey(L"WorkingArea");
        working->setAsDisplayUnit(true);
        ArrangementArea* barArea = working->addArrangementArea(ELayoutPattern::Row);
        barArea->setFixedHeight(32);
        barArea->setArrangementAreaContent(bar);
        ArrangementArea* canvasArea = working->addArrangementArea(ELayoutPattern::Row);
        canvasArea->setKey(L"GraphicsCanvas");
        canvasArea->setArrangementAreaContent(canvas);
        tree.desktop->submit();
    }
    /// Ends the stage as a host that leaves it does: the desktop goes with every window in it,
    /// unasked, and the main bar and canvas are disconnected.
    void endStage()
    {
        expectDiagnostic("Should be closing!", int(windows().size()));
        std::unique_ptr<DesktopArrangementArea> ended = std::move(tree.desktop);
        ended.reset();
    }
    /// A new stage in place of one that ended, with the project's tabs again.
    void buildStageAgain()
    {
        if (tree.desktop)
            return;
        tree.desktop = std::make_unique<DesktopArrangementArea>();
        tree.desktop->setX(0);
        tree.desktop->setY(0);
        tree.desktop->setWidth(1200);
        tree.desktop->setHeight(800);
        tree.desktop->setArrangementAreaContent(&*tree.desktopContent);
        buildStage();
        send(ProjectKind::Activated, &project);
    }
    ~IsolatedViewWindows() override
    {
        tree.desktop->closeAllIsolatedArrangementAreas(true);
        for (auto& view : project.views)
            send(AssetKind::Closed, view.get());
        send(ProjectKind::Closed, &project);
        bar->arrangementArea()->disconnectFromArrangementAreaContent();
        canvas->arrangementArea()->disconnectFromArrangementAreaContent();
        plix::JournalUtils::SetCheckDataSink({});
        IIsolatedWindowTiling::install(nullptr);
        IIsolatedWindowShell::install({});
        QtWindow::setHosting(std::move(m_previousHosting));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template<typename Args, typename Kind, typename Subject> void sendArgs(Kind kind, Subject* subject)
    {
        Args args(kind, subject);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    }
    void send(AssetKind kind, IAssetDisplay* view) { sendArgs<AssetDisplayEventArgs>(kind, view); }
    void send(ProjectKind kind, IProjectDisplay* project) { sendArgs<ProjectDisplayEventArgs>(kind, project); }
    FakeView* open(const std::string& id, const std::wstring& caption)
    {
        FakeView* view = project.addView(id, caption);
        send(AssetKind::Opened, view);
        send(AssetKind::Activated, view);
        return view;
    }
    /// Tears the tab at `index` off as a recorded drop does.
    bool tearOff(int index) { return bar->onReplayJournal({{L"TabIndex", std::to_wstring(index)}}); }

    std::vector<std::string> tabIds(ViewTabBar* of) const
    {
        std::vector<std::string> ids;
        for (Tab* tab : of->tabBar()->rawTabs())
            ids.push_back(tab->userData().cast<std::string>());
        return ids;
    }
    std::vector<IsolatedArrangementArea*> windows() const
    {
        const std::list<IsolatedArrangementArea*> areas = tree.desktop->isolatedArrangementAreas();
        return {areas.begin(), areas.end()};
    }
    static QtWindow* windowOf(IsolatedArrangementArea* area)
    {
        auto* shell
            = static_cast<QtIsolatedArrangementAreaContent*>(area->isolatedArrangementAreaContent()->windowShell());
        return shell ? shell->window() : nullptr;
    }

    /// Runs the host's answer the first time it is asked for: an answer that leads to the same
    /// question again is not run twice.
    void answerOnce()
    {
        if (m_answers-- > 0 && m_answer)
            m_answer();
    }
    /// Answers to a view's activation that end the windows holding views, as a host may.
    std::vector<std::pair<const char*, std::function<void()>>> windowEndingAnswers()
    {
        return {{"all windows brought back", [this] { bar->retrieveIsolatedWindows(); }},
            {"the project made inactive", [this] { send(ProjectKind::Deactivated, &project); }},
            {"the stage ended", [this] { endStage(); }}};
    }

    ScopedPalette palette {ETheme::Light};
    QWidget mainWindow;
    CanvasTiling tiling;
    FakeManager manager;
    FakeProject project {L"P", &manager};
    LayoutTree tree;
    ArrangementArea* working = nullptr;
    ViewTabBar* bar = ViewTabBar::get();
    GraphicsCanvas* canvas = GraphicsCanvas::get();
    std::map<std::wstring, std::wstring> checkData;
    QtWindow::Hosting m_previousHosting;
    std::function<void()> m_answer;
    int m_answers = 0;
};

TEST_F(IsolatedViewWindows, ATornOffTabTakesItsViewIntoAWindowOfItsOwn)
{
    FakeView* a = open("1-1", L"a");
    FakeView* b = open("1-2", L"b");
    open("1-3", L"c");
    ASSERT_FALSE(bar->returnButton()->enabled());

    EXPECT_FALSE(tearOff(3));
    EXPECT_FALSE(tearOff(-1));
    ASSERT_TRUE(tearOff(0));

    ASSERT_EQ(windows().size(), 1u);
    IsolatedArrangementArea* window = windows().front();
    ASSERT_TRUE(window->graphicsCanvas() && window->viewTabBar());
    EXPECT_EQ(window->graphicsCanvas()->assetDisplayList(), (std::list<IAssetDisplay*> {a}));
    EXPECT_EQ(window->graphicsCanvas()->qtGraphicsCanvas()->viewWidget(), a->widget.get());
    EXPECT_EQ(tabIds(window->viewTabBar()), (std::vector<std::string> {"1-1"}));
    EXPECT_EQ(window->viewTabBar()->tabBar()->rawTabs()[0]->toolTip(), a->fullCaption()) << "the tooltip moves too";
    EXPECT_EQ(windowOf(window)->windowTitle().toStdWString(), a->fullCaption());
    EXPECT_TRUE(windowOf(window)->isVisible());
    EXPECT_TRUE(window->isDirectDisplayUnitActive());

    EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"1-2", "1-3"}));
    EXPECT_EQ(bar->tabBar()->currentIndex(), 0) << "the neighbour of the first tab is selected";
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), b->widget.get());
    EXPECT_TRUE(bar->returnButton()->enabled());
    EXPECT_EQ(checkData[L"Isolated_Window_Created"], L"Successfully");

    // The view list names the tabs, then the views in windows; one entry is checked, here the
    // window's view, which its host says is current.
    a->checked = true;
    bar->popupShowMoreList();
    std::vector<std::pair<std::wstring, bool>> entries;
    for (Item* item : itemCast<ToolButton>(bar->showMoreButton())->dropDownBoard()->children())
        entries.emplace_back(item->info()->caption(), itemCast<CheckButton>(item)->isChecked());
    EXPECT_EQ(entries, (std::vector<std::pair<std::wstring, bool>> {{L"b", false}, {L"c", false}, {L"a", true}}));
}

TEST_F(IsolatedViewWindows, ATornOffTabLeavesTheTabBeforeItShown)
{
    FakeView* a = open("1-1", L"a");
    open("1-2", L"b");
    FakeView* c = open("1-3", L"c");

    // The middle tab gives way to the one before it, not the one after.
    ASSERT_TRUE(tearOff(1));
    EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"1-1", "1-3"}));
    EXPECT_EQ(bar->tabBar()->currentIndex(), 0);
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), a->widget.get());

    // The first tab has none before it: the one after it is shown.
    ASSERT_TRUE(tearOff(0));
    EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"1-3"}));
    EXPECT_EQ(bar->tabBar()->currentIndex(), 0);
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), c->widget.get());
}

TEST_F(IsolatedViewWindows, AViewBroughtBackAmongAnotherProjectsTabsTakesItsPlaceAmongItsOwn)
{
    // Every project's views are shown: a view of another project has the first tab.
    manager.showingAll = true;
    FakeProject other {L"Q", &manager};
    FakeView* elsewhere = other.addView("2-1", L"q");
    send(AssetKind::Opened, elsewhere);
    open("1-1", L"a");
    open("1-2", L"b");
    ASSERT_EQ(tabIds(bar), (std::vector<std::string> {"2-1", "1-1", "1-2"}));

    ASSERT_TRUE(tearOff(1));
    bar->retrieveIsolatedWindows();
    EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"2-1", "1-1", "1-2"}));

    bar->tileIsolatedWindows();
    bar->retrieveIsolatedWindows();
    EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"2-1", "1-1", "1-2"}));
    send(AssetKind::Closed, elsewhere);
    manager.projects.remove(&other);
    manager.showingAll = false;
}

TEST_F(IsolatedViewWindows, ATakeOffWhoseViewIsGoneMakesNoWindow)
{
    open("1-1", L"a");
    canvas->dropAssetDisplaysOf(&project);
    expectDiagnostic("");
    EXPECT_TRUE(tearOff(0));
    EXPECT_TRUE(windows().empty());
    EXPECT_FALSE(bar->returnButton()->enabled());
}

TEST_F(IsolatedViewWindows, ClosingAWindowAsksItsViewAndWaitsUntilTheViewHasGone)
{
    FakeView* a = open("1-1", L"a");
    open("1-2", L"b");
    ASSERT_TRUE(tearOff(0));
    QtWindow* window = windowOf(windows().front());

    // The host keeps the view: the window stays open, its close event refused.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(a->closeCalls, 1);
    EXPECT_EQ(windows().size(), 1u);
    EXPECT_TRUE(window->isVisible());

    // Later the host closes it: the bar loses its tab, and the project's next word closes the
    // window, now empty.
    send(AssetKind::Closed, a);
    EXPECT_EQ(windows().size(), 1u);
    send(ProjectKind::ViewsChanged, &project);
    EXPECT_TRUE(windows().empty());
    EXPECT_FALSE(bar->returnButton()->enabled());
    EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"1-2"}));
    EXPECT_EQ(canvas->assetDisplayById(a->id()), nullptr);
}

TEST_F(IsolatedViewWindows, AViewClosedAtOnceLetsItsWindowGo)
{
    FakeView* a = open("1-1", L"a");
    ASSERT_TRUE(tearOff(0));
    a->onClose = [&] { send(AssetKind::Closed, a); };
    EXPECT_TRUE(windowOf(windows().front())->close());
    EXPECT_TRUE(windows().empty());
    EXPECT_TRUE(canvas->assetDisplayList().empty());
}

// The host brings every window back from inside its own handler of the close of a window's view,
// which it hears after the main bar and before the window: the closed view comes back to neither
// the main bar nor the main canvas.
TEST_F(IsolatedViewWindows, AViewClosedWhileTheHostBringsTheWindowsBackStaysClosed)
{
    struct BringsBack : INotificationCenterEventHandler {
        explicit BringsBack(ViewTabBar* bar) : bar(bar)
        {
            NotificationCenter::get()->subscribe(ENotificationChannel::eInput, this);
        }
        ~BringsBack() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eInput, this); }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            auto* news = args
                ? static_cast<AssetDisplayEventArgs*>(args->QueryObject(AssetDisplayEventArgs::ClassType()))
                : nullptr;
            if (news && news->type() == AssetKind::Closed && news->assetDisplay() == closing)
                bar->retrieveIsolatedWindows();
        }
        ViewTabBar* bar;
        IAssetDisplay* closing = nullptr;
    };
    FakeView* a = open("1-1", L"a");
    FakeView* b = open("1-2", L"b");
    BringsBack bringsBack(bar);  // heard after the main bar and canvas, before the window made next
    ASSERT_TRUE(tearOff(1));
    ASSERT_EQ(windows().size(), 1u);

    bringsBack.closing = b;
    send(AssetKind::Closed, b);
    EXPECT_TRUE(windows().empty());
    EXPECT_EQ(tabIds(bar), std::vector<std::string> {"1-1"});
    EXPECT_EQ(canvas->assetDisplayList(), std::list<IAssetDisplay*> {a});
    project.order.pop_back();
    project.views.pop_back();
}

TEST_F(IsolatedViewWindows, AViewTheHostClosesAsItsWindowGivesWayIsNotAskedToCloseAgain)
{
    FakeView* a = open("1-1", L"a");
    FakeView* b = open("1-2", L"b");
    ASSERT_TRUE(tearOff(0));
    // As the window's unit gives way, the main bar asks its current view to activate, and the
    // host answers by closing the view of the window.
    bool closed = false;
    b->onActivate = [&] {
        if (!std::exchange(closed, true))
            send(AssetKind::Closed, a);
    };
    windowOf(windows().front())->close();
    EXPECT_TRUE(closed);
    EXPECT_EQ(a->closeCalls, 0) << "the view closed already";
    send(ProjectKind::ViewsChanged, &project);
    EXPECT_TRUE(windows().empty());
}

TEST_F(IsolatedViewWindows, TilingTakesEveryTabOffAndReturningBringsEachBack)
{
    open("1-1", L"a");
    open("1-2", L"b");
    open("1-3", L"c");

    bar->tileIsolatedWindows();

    ASSERT_EQ(windows().size(), 3u);
    EXPECT_TRUE(DesktopArrangementArea::isTileWindowMode());
    EXPECT_TRUE(tabIds(bar).empty());
    std::vector<std::string> order;
    for (IsolatedArrangementArea* window : windows()) {
        order.push_back(tabIds(window->viewTabBar()).at(0));
        EXPECT_FALSE(window->viewTabBar()->visible()) << "tiled windows show no tab bar";
        EXPECT_TRUE(windowOf(window)->isVisible());
        const QRect tile = windowOf(window)->geometry();
        EXPECT_TRUE(tile.intersects(QRect(0, 32, 1200, 768))) << "over the canvas";
    }
    EXPECT_EQ(order, (std::vector<std::string> {"1-3", "1-2", "1-1"})) << "the last tab first";
    EXPECT_FALSE(windowOf(windows()[0])->geometry().intersects(windowOf(windows()[1])->geometry()));

    bar->retrieveIsolatedWindows();

    EXPECT_TRUE(windows().empty());
    EXPECT_FALSE(DesktopArrangementArea::isTileWindowMode());
    std::vector<std::string> back = tabIds(bar);
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (std::vector<std::string> {"1-1", "1-2", "1-3"}));
    EXPECT_EQ(canvas->assetDisplayList().size(), 3u);
}

TEST_F(IsolatedViewWindows, AProjectThatStopsBeingActiveTakesItsWindowsBackAndHidesTheirViews)
{
    FakeView* a = open("1-1", L"a");
    open("1-2", L"b");
    ASSERT_TRUE(tearOff(0));

    send(ProjectKind::Activated, &project);
    EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"1-2"})) << "a view in a window gets no second tab";
    EXPECT_EQ(canvas->assetDisplayById(a->id()), nullptr) << "nor a second place in the main canvas";
    // Its host activating it again leaves it in its window, where the main canvas cannot take it.
    send(AssetKind::Activated, a);
    ASSERT_EQ(windows().size(), 1u);
    EXPECT_EQ(a->widget->window(), windowOf(windows().front()));
    EXPECT_NE(canvas->qtGraphicsCanvas()->viewWidget(), a->widget.get());

    send(ProjectKind::Deactivated, &project);
    EXPECT_TRUE(windows().empty());
    EXPECT_TRUE(tabIds(bar).empty());
    EXPECT_TRUE(canvas->assetDisplayList().empty()) << "the view that came back goes with its project";
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), nullptr);

    send(ProjectKind::Activated, &project);
    EXPECT_EQ(tabIds(bar).size(), 2u);
    EXPECT_NE(canvas->assetDisplayById(a->id()), nullptr);
}

TEST_F(IsolatedViewWindows, AWindowsOwnBarKeepsItsOneTabWhateverTheHostSaysOfOthers)
{
    FakeView* a = open("1-1", L"a");
    ASSERT_TRUE(tearOff(0));
    ViewTabBar* minor = windows().front()->viewTabBar();
    ASSERT_TRUE(minor);
    constexpr auto kNoManagerChange = DisplayManagerEventArgs::EType(7);  // a type no one acts on
    // Each event reaches every bar; only the main one answers it. (A change of the show-all
    // mode takes every window back first.)
    const std::vector<std::function<void()>> events {
        [&] {
            // Opened again while in its window: as for any view opened twice, the main canvas
            // and the main bar refuse it.
            expectDiagnostic("Failed to handleEvent!", 2);
            send(AssetKind::Opened, a);
        },
        [&] { open("1-2", L"b"); },
        [&] { send(ProjectKind::Activated, &project); },
        [&] { sendArgs<DisplayManagerEventArgs>(kNoManagerChange, &manager); },
    };
    for (const auto& event : events) {
        event();
        EXPECT_EQ(tabIds(minor), (std::vector<std::string> {"1-1"}));
    }
    EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"1-2"}));
}

TEST_F(IsolatedViewWindows, AWindowFollowsItsViewsCaptionAndKeepsItsOwnSizeLimits)
{
    FakeView* a = open("1-1", L"a");
    ASSERT_TRUE(tearOff(0));
    IsolatedArrangementArea* area = windows().front();
    QtWindow* window = windowOf(area);
    EXPECT_EQ(window->minimumSize(), QSize(240, 60));

    a->rename(L"Cellar");
    send(AssetKind::CaptionChanged, a);
    EXPECT_EQ(window->windowTitle().toStdWString(), L"Cellar (full)");
    ViewTabBar* minor = area->viewTabBar();
    ASSERT_TRUE(minor);
    ASSERT_EQ(minor->tabBar()->rawTabs().size(), 1u);
    EXPECT_EQ(minor->tabBar()->rawTabs()[0]->caption(), L"Cellar") << "the window's own tab follows too";

    window->move(40, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(QPoint(area->globalPosX(), area->globalPosY()), window->pos());
    // Areas inside the window map to the screen through the window, not through the desktop.
    ArrangementArea* canvasArea = area->graphicsCanvas()->arrangementArea();
    const ArrangementArea::Point corner = canvasArea->mapToGlobal(canvasArea->pos());
    EXPECT_EQ(QPoint(corner.x, corner.y), area->graphicsCanvas()->qtWidget()->mapToGlobal(QPoint(0, 0)));
}

TEST_F(IsolatedViewWindows, AHostThatEndsTheWindowAsItsViewActivatesLeavesNothingInUse)
{
    FakeView* a = open("1-1", L"a");
    open("1-2", L"b");
    // Where a window's view is activated from: the drop that makes the window, a pick in the
    // window's own bar, the host's word that the view is active, and maximising the window.
    // Each time the host answers once.
    const std::vector<std::pair<const char*, std::function<void()>>> activations {
        {"tear-off",
            [&] {
                a->onActivate = [&] { answerOnce(); };
                tearOff(0);
            }},
        {"own bar",
            [&] {
                ASSERT_TRUE(tearOff(0));
                ViewTabBar* minor = windows().front()->viewTabBar();
                working->setDirectDisplayUnitActive(true);
                a->onActivate = [&] { answerOnce(); };
                minor->onCurrentIndexChanged(minor->tabBar());
            }},
        {"host's word",
            [&] {
                ASSERT_TRUE(tearOff(0));
                working->setDirectDisplayUnitActive(true);
                a->onActivate = [&] { answerOnce(); };
                send(AssetKind::Activated, a);
            }},
        {"maximised",
            [&] {
                ASSERT_TRUE(tearOff(0));
                QPointer<QtWindow> window = windowOf(windows().front());
                working->setDirectDisplayUnitActive(true);
                a->onActivate = [&] { answerOnce(); };
                window->showMaximized();
                EXPECT_FALSE(window && window->isVisible()) << "a window the host discarded stays hidden";
            }},
    };
    for (const auto& [host, answer] : windowEndingAnswers()) {
        for (const auto& [where, activate] : activations) {
            SCOPED_TRACE(std::string(host) + ", " + where);
            m_answer = answer;
            m_answers = 1;
            activate();
            a->onActivate = nullptr;
            buildStageAgain();
            EXPECT_TRUE(windows().empty());
            send(ProjectKind::Activated, &project);
            EXPECT_EQ(tabIds(bar).size(), 2u) << "both views have their tabs in the main bar";
        }
    }
}

TEST_F(IsolatedViewWindows, AHostThatClosesTheWindowsViewAsAnotherActivatesLeavesNothingInUse)
{
    FakeView* a = open("1-1", L"a");
    FakeView* b = open("1-2", L"b");
    // Closing the window, or its only tab, activates the main bar's view first; the host answers
    // by closing the window's view at once.
    const std::vector<std::pair<const char*, std::function<void(IsolatedArrangementArea*)>>> closes {
        {"window", [&](IsolatedArrangementArea* area) { windowOf(area)->close(); }},
        {"tab",
            [&](IsolatedArrangementArea* area) {
                ViewTabBar* minor = area->viewTabBar();
                minor->onTabCloseButtonClicked(minor->tabBar()->rawTabs().front());
            }},
    };
    for (const auto& [what, close] : closes) {
        SCOPED_TRACE(what);
        const std::vector<std::string> ids = tabIds(bar);
        ASSERT_TRUE(tearOff(int(std::find(ids.begin(), ids.end(), a->id()) - ids.begin())));
        m_answer = [&] { send(AssetKind::Closed, a); };
        m_answers = 1;
        b->onActivate = [&] { answerOnce(); };
        close(windows().front());
        b->onActivate = nullptr;
        EXPECT_EQ(a->closeCalls, 0) << "a view that went is not asked to close";
        send(ProjectKind::ViewsChanged, &project);
        EXPECT_TRUE(windows().empty());
        EXPECT_EQ(tabIds(bar), (std::vector<std::string> {"1-2"}));
        send(AssetKind::Opened, a);
        send(AssetKind::Activated, a);
    }
}

TEST_F(IsolatedViewWindows, EscapeInAViewsOwnWindowLeavesTheWindowAndItsViewOpen)
{
    FakeView* a = open("1-1", L"a");
    open("1-2", L"b");
    ASSERT_TRUE(tearOff(0));
    ASSERT_EQ(windows().size(), 1u);
    QtWindow* window = windowOf(windows().front());
    ASSERT_TRUE(window && window->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(a->widget.get(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows().size(), 1u) << "Escape closed the view's window";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(a->closeCalls, 0) << "Escape closed the view";
    bar->retrieveIsolatedWindows();
}

TEST_F(IsolatedViewWindows, TheReturnButtonOfAWindowThatTheHostEndedFirstReturnsQuietly)
{
    // Windows with title bars, copied from the main window's. That bar's project list comes after
    // the project and goes before it closes, which it reports; it is not what is tested here.
    tolerateDiagnostic("index out of range");
    QtWindow::Hosting hosting;
    hosting.mainWindow = [this] { return &mainWindow; };
    hosting.makeTitleBar = &WindowTitleBar::make;
    QtWindow::Hosting fixtures = QtWindow::setHosting(std::move(hosting));
    auto mainFrame = std::make_unique<QtWindow>(nullptr, false, QtWindow::eVerticalLayout);
    ASSERT_TRUE(mainFrame->addWindowTitleBar(
        WindowTitleBar::defaultKey, WindowTitleBar::defaultConfig, true, WindowTitleBar::defaultFixedHeight));
    FakeView* a = open("1-1", L"a");
    open("1-2", L"b");

    for (const auto& [host, answer] : windowEndingAnswers()) {
        SCOPED_TRACE(host);
        ASSERT_TRUE(tearOff(0));
        IsolatedArrangementAreaContent* content = windows().front()->isolatedArrangementAreaContent();
        EXPECT_EQ(content->qtWindow(), windowOf(windows().front()));
        WindowTitleBar* title = content->windowTitleBar();
        ASSERT_TRUE(title);
        EXPECT_EQ(title, content->qtWindow()->windowTitleBar());
        ButtonEx* back = nullptr;
        for (Item* block : title->rawToolbar()->rawContents())
            for (Item* item : block->children())
                if (const std::wstring* key = item->userData().tryCast<std::wstring>();
                    key && *key == L"toviReturnToMainWindow")
                    back = itemCast<ButtonEx>(item);
        ASSERT_TRUE(back);

        working->setDirectDisplayUnitActive(true);
        m_answer = answer;
        m_answers = 1;
        a->onActivate = [&] { answerOnce(); };
        title->rawToolbar()->eventDispatcher()->onClicked(back);
        a->onActivate = nullptr;
        buildStageAgain();
        EXPECT_TRUE(windows().empty());
        EXPECT_TRUE(working->isDirectDisplayUnitActive());
        send(ProjectKind::Activated, &project);
        EXPECT_EQ(tabIds(bar).size(), 2u);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mainFrame.reset();
    QtWindow::setHosting(std::move(fixtures));
}

}  // namespace
