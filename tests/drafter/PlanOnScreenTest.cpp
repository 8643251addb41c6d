/*
 * Drives the program with real clicks and key strokes and checks that the title, summary,
 * properties and commands follow the plan whose view was brought up. The helpers find widgets by
 * their visible captions, and the fixture builds on them to make plans, switch between them and
 * compare what the window says with the plan's own data. Tests start with startPlans, since the
 * rest looks plans up by number. nameThePlans has to run before agreeOn can tell plans apart by
 * their properties, and showAll before a tab of a plan that is not current can be clicked.
 */
#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>

#include <plix/Translator.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <set>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

// Goes through the same translation lookup by source text, so comparisons hold in whichever
// language is loaded; with no translation, Qt hands back the source text.
std::wstring shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text).toStdWString();
}

// This row's wording comes from the framework's own translator, not from Qt's "Drafter" context,
// so shown() would not do here.
std::wstring showAllFiles()
{
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(L"显示所有文件"));
}

void typeHotkey(const char* letters)
{
    // Space is sent as a separate key after the letters, and is the last input before startPlans
    // expects the new plan.
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QLatin1String(letters)});
    input::pointer({QStringLiteral("key"), QStringLiteral("space")});
}

QWidget* widgetOf(tovi::Item* item)
{
    // A null item, or one without a Qt view, gives null, which lets a wait condition keep asking
    // until the widget exists.
    tovi::QtItem* view = item ? item->getQtItem() : nullptr;
    return view ? view->castQWidget() : nullptr;
}

tovi::QtButtonEx* buttonIn(QWidget* window, const std::wstring& caption)
{
    // A null or hidden window counts as having no such button, so this can be polled while a board
    // is still opening.
    if (!window || !window->isVisible())
        return nullptr;
    for (tovi::QtButtonEx* one : window->findChildren<tovi::QtButtonEx*>()) {
        const tovi::ButtonEx* item = one->item();
        // Captions must match exactly, and hidden buttons are passed over so that a click lands on
        // something on screen; the first match wins.
        if (one->isVisible() && item && item->info() && item->info()->caption() == caption)
            return one;
    }
    return nullptr;
}

tovi::QtButtonEx* button(const std::wstring& caption)
{
    // Searches every top-level window, open boards included. Where one caption may stand in
    // several windows, use buttonIn with the window meant.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (tovi::QtButtonEx* one = buttonIn(window, caption))
            return one;
    return nullptr;
}

// Callers ask again each time instead of keeping the pointer; null is how pickInDropDown learns
// that the board has closed.
tovi::QtDropDownBoard* openBoard()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* board = qobject_cast<tovi::QtDropDownBoard*>(window); board && board->isVisible())
            return board;
    return nullptr;
}

/// The entries of an open board, top to bottom.
std::vector<tovi::QtButtonEx*> entriesOf(tovi::QtDropDownBoard* board)
{
    std::vector<tovi::QtButtonEx*> entries;
    for (tovi::QtButtonEx* one : board->findChildren<tovi::QtButtonEx*>())
        if (one->isVisible())
            entries.push_back(one);
    // findChildren follows the object tree, not the screen, so the entries are sorted by global
    // height; index 3 is then the fourth row from the top.
    std::sort(entries.begin(), entries.end(),
        [](const QWidget* a, const QWidget* b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
    return entries;
}

/// The drafter with a number of plans, each made as a user makes it, and the roads by which a
/// user brings a plan's view onto the screen.
class PlanOnScreen : public DrafterRun {
protected:
    std::vector<PlanProject*> projects()
    {
        std::vector<PlanProject*> all;
        // The cast is unchecked and relies on every project here being a PlanProject.
        for (tovi::IProjectDisplay* one : drafter->plans().projectDisplayList())
            all.push_back(static_cast<PlanProject*>(one));
        return all;
    }

    // Numbers start at 1, so plan(1) is the first in the list. The index is not range-checked:
    // wait until projects() is long enough first, as startPlans does.
    PlanProject& plan(int number) { return *projects().at(std::size_t(number - 1)); }

    void startPlans(int count)
    {
        QPushButton* start = window->findChild<QPushButton*>(QStringLiteral("start"));
        TOVI_WAIT_OR_STOP(start && start->isVisible());
        clickOn(start);
        TOVI_WAIT_OR_STOP(drafter->workBench().workStage() == tovi::EWorkStage::Desktop && projects().size() == 1);
        input::moveTo(centreOf(button(shown("墙"))));
        // The start button made plan 1, so a count of 3 types the hotkey twice. Each round waits
        // until the new plan is listed and active before typing again.
        for (int made = 2; made <= count; ++made) {
            typeHotkey("np");
            TOVI_WAIT_OR_STOP(projects().size() == std::size_t(made) && plan(made).isActive());
        }
    }

    tovi::TabBar* tabs() { return tovi::ViewTabBar::get()->tabBar(); }

    /// The tab of the plan's first view.
    tovi::Tab* tabOf(PlanProject& shownPlan)
    {
        const std::wstring caption = shownPlan.assetDisplayList().front()->fullCaption();
        // Matches the tooltip because a tab's caption changes: it is the full caption while all
        // files are shown, but the view's own name when one plan is.
        for (tovi::Tab* tab : tabs()->rawTabs())
            if (tab->toolTip() == caption)
                return tab;
        return nullptr;
    }

    /// Opens the project drop-down from the title bar and picks the row with this caption.
    void pickInDropDown(const std::wstring& row)
    {
        const tovi::WindowTitleBar* bar = drafter->workBench().windowTitleBar();
        ASSERT_TRUE(bar);
        // The drop-down's button carries the window title as its caption, so it is found by
        // whatever the title says now.
        clickOn(button(bar->windowTitle()));
        TOVI_WAIT_OR_STOP(openBoard() && buttonIn(openBoard(), row));
        clickOn(buttonIn(openBoard(), row));
        TOVI_WAIT_FOR(!openBoard());
    }

    void showAll()
    {
        pickInDropDown(showAllFiles());
        TOVI_WAIT_OR_STOP(drafter->plans().isShowingAllProjects());
        // The tabs are ready only when there is one for each view: three plans, one of them with a
        // second view, need four tabs.
        std::size_t views = 0;
        for (PlanProject* one : projects())
            views += one->assetDisplayCount();
        TOVI_WAIT_OR_STOP(tabs()->rawTabs().size() == views);
    }

    /// The title, the canvas, the summary, the plan properties and the project button all name
    /// this plan, and it is the one the commands act on.
    bool agreeOn(PlanProject& shownPlan)
    {
        // Answers false instead of failing, so that it can be polled while the window catches up.
        if (!shownPlan.isActive() || !shownPlan.shownView())
            return false;
        // No other plan may have a view on screen, so this cannot hold while views of several
        // plans are tiled; the tiling test checks the active plan and the title instead.
        for (PlanProject* other : projects())
            if (other != &shownPlan && (other->isActive() || other->shownView()))
                return false;
        const std::wstring caption = shownPlan.assetDisplayList().front()->fullCaption();
        const tovi::WindowTitleBar* bar = drafter->workBench().windowTitleBar();
        if (!bar || bar->windowTitle() != caption || !button(caption))
            return false;
        const FloorPlan& drawn = shownPlan.plan();
        // Rebuilt from the plan's current counts on each call, so a label still showing the count
        // before an edit does not match.
        const QString summary = QString::fromStdWString(shown("墙：%1\n门：%2\n家具：%3"))
                                    .arg(drawn.walls.size())
                                    .arg(drawn.doors.size())
                                    .arg(drawn.furniture.size());
        const auto labels = window->findChildren<QLabel*>();
        if (std::none_of(labels.begin(), labels.end(), [&](QLabel* one) { return one->text() == summary; }))
            return false;
        const auto names = window->findChildren<QLineEdit*>();
        return std::any_of(names.begin(), names.end(), [&](QLineEdit* one) { return one->text() == drawn.look.name; });
    }

    /// Names each plan after its number, so that the plan properties tell them apart.
    void nameThePlans()
    {
        for (PlanProject* one : projects()) {
            // Changes a copy of the look, so everything but the name stays as it was.
            FloorPlan::Look look = one->plan().look;
            look.name = QStringLiteral("Named %1").arg(one->number());
            one->plan().setLook(look);
        }
    }

    /// A door by the ribbon's button goes into this plan and into no other.
    void doorGoesInto(PlanProject& shownPlan)
    {
        // Counts are kept at number - 1, which needs the project list to be in number order. If
        // plan 2 had 3 doors, doors[1] is 3 and the wait is for 4; the others are compared only
        // after that.
        std::vector<std::size_t> doors;
        for (PlanProject* one : projects())
            doors.push_back(one->plan().doors.size());
        clickOn(button(shown("门")));
        TOVI_WAIT_FOR(shownPlan.plan().doors.size() == doors[std::size_t(shownPlan.number() - 1)] + 1);
        for (PlanProject* one : projects())
            if (one != &shownPlan)
                EXPECT_EQ(one->plan().doors.size(), doors[std::size_t(one->number() - 1)])
                    << "a door went into plan " << one->number();
    }
};

TEST_F(PlanOnScreen, WithAllFilesShownATabClickMakesItsPlanTheOneEverythingActsOn)
{
    startPlans(2);
    nameThePlans();
    showAll();
    // startPlans left plan 2 active, so this click is a real switch.
    clickOn(widgetOf(tabOf(plan(1))));
    TOVI_WAIT_FOR(agreeOn(plan(1)));
    doorGoesInto(plan(1));
    TOVI_WAIT_FOR(agreeOn(plan(1))) << "the summary did not count the new door";
}

TEST_F(PlanOnScreen, APlanPickedFromTheListOfViewsStaysOnScreenWhenTheDropDownPicksAnother)
{
    constexpr int kPlans = 12;
    startPlans(kPlans);
    nameThePlans();
    showAll();
    tovi::ButtonEx* more = tovi::ViewTabBar::get()->showMoreButton();
    TOVI_WAIT_OR_STOP(more && more->visible() && widgetOf(more) && widgetOf(more)->isVisible());
    const int fourth = tabs()->indexOf(tabOf(plan(4)));
    ASSERT_GE(fourth, 0);
    clickOn(widgetOf(more));
    // Each plan has a single view here, so the board should list as many entries as there are
    // plans.
    TOVI_WAIT_OR_STOP(openBoard() && int(entriesOf(openBoard()).size()) == kPlans);
    clickOn(entriesOf(openBoard())[std::size_t(fourth)]);
    TOVI_WAIT_FOR(agreeOn(plan(4)));
    doorGoesInto(plan(4));

    // The drop-down puts every other plan away and shows the one picked.
    pickInDropDown(plan(kPlans).caption());
    TOVI_WAIT_FOR(!drafter->plans().isShowingAllProjects() && agreeOn(plan(kPlans)));
    TOVI_WAIT_FOR(tabs()->rawTabs().size() == 1u && tabs()->currentTab()) << "the one tab left is not current";
}

TEST_F(PlanOnScreen, WithAllFilesShownEachTabNamesItsPlan)
{
    startPlans(3);
    run(L"DrafterNewView");
    showAll();
    std::set<std::wstring> captions;
    for (const tovi::Tab* tab : tabs()->rawTabs()) {
        captions.insert(tab->caption());
        EXPECT_EQ(tab->caption(), tab->toolTip());
    }
    // Three plans and one extra view make four tabs; four distinct captions mean that no two tabs
    // read alike.
    EXPECT_EQ(captions.size(), 4u);

    // Back to one plan, its tabs are its views' own names again.
    pickInDropDown(plan(1).caption());
    TOVI_WAIT_OR_STOP(!drafter->plans().isShowingAllProjects() && tabs()->rawTabs().size() == 1u);
    EXPECT_EQ(tabs()->rawTabs().front()->caption(), shown("首层"));
}

TEST_F(PlanOnScreen, AClickInATiledViewOfAnotherPlanMakesThatPlanTheOneEverythingActsOn)
{
    startPlans(2);
    nameThePlans();
    showAll();
    tovi::ViewTabBar::get()->tileIsolatedWindows();  // as the tab bar's tile button does
    TOVI_WAIT_OR_STOP(tovi::DesktopArrangementArea::isTileWindowMode());
    // Both plans must be on screen at once, so that each click below lands in a visible tile.
    TOVI_WAIT_OR_STOP(plan(1).shownView() && plan(2).shownView());
    clickOn(plan(1).shownView());
    TOVI_WAIT_FOR(plan(1).isActive()
        && drafter->workBench().windowTitleBar()->windowTitle() == plan(1).assetDisplayList().front()->fullCaption());
    doorGoesInto(plan(1));
    clickOn(plan(2).shownView());
    TOVI_WAIT_FOR(plan(2).isActive());
    doorGoesInto(plan(2));
    // Tiling is asked after through a static call, not through the fixture, so the test ends it
    // and waits until it is over.
    tovi::ViewTabBar::get()->retrieveIsolatedWindows();
    TOVI_WAIT_FOR(!tovi::DesktopArrangementArea::isTileWindowMode());
}

}  // namespace
}  // namespace drafter::test
