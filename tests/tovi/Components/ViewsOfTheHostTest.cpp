#include "support/Diagnostics.h"
#include "support/FakeDisplays.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/Items/TabBar.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

using namespace tovi;
using namespace tovi::test;

namespace {

using AssetKind = AssetDisplayEventArgs::EType;

void announce(AssetKind kind, IAssetDisplay* view)
{
    AssetDisplayEventArgs args(kind, view);
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
}

// The library's own main canvas and main tab bar, laid out as a project layout places them, hear
// the host through the notification centre; the host answers every request to activate.
TEST(ViewsOfTheHost, TwoViewsGiveTwoTabsAndPickingATabShowsItsView)
{
    tolerateDiagnostic("This plugin does not support");
    ScopedPalette palette(ETheme::Light);
    GraphicsCanvas* canvas = GraphicsCanvas::get();
    ViewTabBar* bar = ViewTabBar::get();
    ASSERT_TRUE(canvas && bar);
    LayoutTree tree(1200, 800);
    ArrangementArea* working = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    working->setKey(L"WorkingArea");
    working->setAsDisplayUnit(true);
    working->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(bar);
    ArrangementArea* canvasArea = working->addArrangementArea(ELayoutPattern::Row);
    canvasArea->setKey(L"GraphicsCanvas");
    canvasArea->setArrangementAreaContent(canvas);

    FakeManager manager;
    FakeProject project(L"P", &manager);
    FakeView* plan = project.addView("1-1", L"Plan");
    FakeView* section = project.addView("1-2", L"Section");
    for (FakeView* view : {plan, section})
        view->onActivate = [view] { announce(AssetKind::Activated, view); };
    for (FakeView* view : {plan, section}) {
        announce(AssetKind::Opened, view);
        announce(AssetKind::Activated, view);
    }
    TabBar* tabs = bar->tabBar();
    ASSERT_EQ(tabs->rawTabs().size(), 2u);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), section->qtWidget());

    tabs->setCurrentIndex(0, true);  // as a click on the first tab does
    EXPECT_EQ(plan->activateCalls, 1);
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), plan->qtWidget());

    // Closing the shown view brings back the one used last.
    section->onClose = [section] { announce(AssetKind::Closed, section); };
    tabs->setCurrentIndex(1, true);
    bar->onTabCloseButtonClicked(tabs->rawTabs()[1]);
    EXPECT_EQ(tabs->rawTabs().size(), 1u);
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), plan->qtWidget());

    announce(AssetKind::Closed, plan);
    EXPECT_TRUE(canvas->assetDisplayList().empty());
    canvasArea->disconnectFromArrangementAreaContent();
    bar->arrangementArea()->disconnectFromArrangementAreaContent();
}

// The host ends a view when the library, hearing of its activation, asks it to activate that view:
// the listeners that hear the activation after that pass over the view, which is gone.
TEST(ViewsOfTheHost, AViewEndedWhileItsActivationIsHeardIsPassedOver)
{
    tolerateDiagnostic("This plugin does not support");
    ScopedPalette palette(ETheme::Light);
    GraphicsCanvas* canvas = GraphicsCanvas::get();
    ViewTabBar* bar = ViewTabBar::get();
    ASSERT_TRUE(canvas && bar);
    LayoutTree tree(1200, 800);
    ArrangementArea* working = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    working->setKey(L"WorkingArea");
    working->setAsDisplayUnit(true);
    working->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(bar);
    ArrangementArea* canvasArea = working->addArrangementArea(ELayoutPattern::Row);
    canvasArea->setKey(L"GraphicsCanvas");
    canvasArea->setArrangementAreaContent(canvas);

    FakeManager manager;
    FakeProject project(L"P", &manager);
    FakeView* plan = project.addView("1-1", L"Plan");
    FakeView* doomed = project.addView("1-2", L"Section");
    plan->onActivate = [plan] { announce(AssetKind::Activated, plan); };
    doomed->onActivate = [&project, doomed] {
        announce(AssetKind::Closed, doomed);
        project.order.pop_back();
        project.views.pop_back();
    };
    for (FakeView* view : {doomed, plan}) {
        announce(AssetKind::Opened, view);
        plan->onActivate();
    }
    const plix::WeakPtr<IAssetDisplay> alive(doomed);
    announce(AssetKind::Activated, doomed);

    EXPECT_FALSE(alive);
    TabBar* tabs = bar->tabBar();
    ASSERT_EQ(tabs->rawTabs().size(), 1u);
    EXPECT_EQ(canvas->assetDisplayList().size(), 1u);
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), plan->qtWidget());
    announce(AssetKind::Closed, plan);
    canvasArea->disconnectFromArrangementAreaContent();
    bar->arrangementArea()->disconnectFromArrangementAreaContent();
}

// The host tells of a view's close while its lists still name the view. Asked meanwhile to activate
// the view used before, it announces its project active once more: the closed view gets neither a
// tab nor a place in the canvas back, until the host opens it again.
TEST(ViewsOfTheHost, AViewClosedWhileItsProjectIsAnnouncedActiveAgainComesBackOnlyWhenOpenedAgain)
{
    tolerateDiagnostic("This plugin does not support");
    ScopedPalette palette(ETheme::Light);
    GraphicsCanvas* canvas = GraphicsCanvas::get();
    ViewTabBar* bar = ViewTabBar::get();
    ASSERT_TRUE(canvas && bar);
    LayoutTree tree(1200, 800);
    ArrangementArea* working = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    working->setKey(L"WorkingArea");
    working->setAsDisplayUnit(true);
    working->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(bar);
    ArrangementArea* canvasArea = working->addArrangementArea(ELayoutPattern::Row);
    canvasArea->setKey(L"GraphicsCanvas");
    canvasArea->setArrangementAreaContent(canvas);

    FakeManager manager;
    FakeProject project(L"P", &manager);
    project.active = true;
    ProjectDisplayEventArgs opened(ProjectDisplayEventArgs::EType::Opened, &project);
    NotificationCenter::get()->send(ENotificationChannel::eInput, &opened);
    FakeView* plan = project.addView("1-1", L"Plan");
    FakeView* section = project.addView("1-2", L"Section");
    plan->onActivate = [&project, plan] {
        ProjectDisplayEventArgs again(ProjectDisplayEventArgs::EType::Activated, &project);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &again);
        announce(AssetKind::Activated, plan);
    };
    for (FakeView* view : {plan, section}) {
        announce(AssetKind::Opened, view);
        announce(AssetKind::Activated, view);
    }
    const auto tabIds = [bar] {
        std::vector<std::string> ids;
        for (const Tab* tab : bar->tabBar()->rawTabs())
            ids.push_back(tab && tab->userData().tryCast<std::string>() ? *tab->userData().tryCast<std::string>() : "");
        return ids;
    };
    ASSERT_EQ(tabIds(), (std::vector<std::string> {"1-1", "1-2"}));

    const int activations = plan->activateCalls;
    announce(AssetKind::Closed, section);
    EXPECT_GT(plan->activateCalls, activations) << "the view used before is asked to activate";
    EXPECT_EQ(tabIds(), std::vector<std::string> {"1-1"});
    EXPECT_EQ(canvas->assetDisplayList(), std::list<IAssetDisplay*> {plan});
    // Announced active again later, while the host still keeps it, the project leaves it closed.
    ProjectDisplayEventArgs again(ProjectDisplayEventArgs::EType::Activated, &project);
    NotificationCenter::get()->send(ENotificationChannel::eInput, &again);
    EXPECT_EQ(tabIds(), std::vector<std::string> {"1-1"});
    EXPECT_EQ(canvas->assetDisplayList(), std::list<IAssetDisplay*> {plan});

    // The host opens the same view again.
    announce(AssetKind::Opened, section);
    announce(AssetKind::Activated, section);
    EXPECT_EQ(tabIds(), (std::vector<std::string> {"1-1", "1-2"}));
    EXPECT_EQ(canvas->qtGraphicsCanvas()->viewWidget(), section->qtWidget());

    plan->onActivate = nullptr;
    project.closing = true;
    for (FakeView* view : {section, plan})
        announce(AssetKind::Closed, view);
    ProjectDisplayEventArgs closed(ProjectDisplayEventArgs::EType::Closed, &project);
    NotificationCenter::get()->send(ENotificationChannel::eInput, &closed);
    canvasArea->disconnectFromArrangementAreaContent();
    bar->arrangementArea()->disconnectFromArrangementAreaContent();
}

}  // namespace
