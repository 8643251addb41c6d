/*
 * These tests check which tab of a workspace bar is current after switching, hiding, showing and
 * disabling tabs, and when the handler hears of it. The fixture fills a bar with four tabs, two of
 * which share a key, and logs the index at the time of a notification. The last test ends the bar
 * from inside its own notification and looks at the lookup of the latest bar.
 */
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>

#include <gtest/gtest.h>

#include <memory>

namespace tovi {
namespace {

struct WorkspaceEvents : IItemEventHandler {
    std::vector<int> changes;
    // The index is read from the bar inside the call, so the log also shows that the bar had
    // switched before it told the handler.
    void onCurrentIndexChanged(WorkspaceTabBar* bar) override { changes.push_back(bar->currentIndex()); }
};

class WorkspaceTabBarTest : public ::testing::Test {
protected:
    WorkspaceTabBarTest()
    {
        toolbar.setEventHandler(&events);
        bar = toolbar.addWorkspaceTabBar();
        // The tabs get the indices 0 to 3, and B stands at both 1 and 3. Tests on keys rely on
        // that duplicate.
        for (const wchar_t* key : {L"A", L"B", L"C", L"B"}) {
            WorkspaceTab* tab = bar->addWorkspaceTab();
            tab->setWorkspaceKey(key);
            tab->setCaption(key);
        }
    }

    // The handler is declared before the toolbar and so outlives it.
    WorkspaceEvents events;
    Toolbar toolbar {plix::UniqueString::Find("WorkspaceTabBarTest")};
    WorkspaceTabBar* bar = nullptr;
};

TEST_F(WorkspaceTabBarTest, SwitchingKeepsThePreviousIndex)
{
    bar->setCurrentIndex(0, false);
    bar->setCurrentIndex(2, true);
    EXPECT_EQ(2, bar->currentIndex());
    EXPECT_EQ(0, bar->preIndex());
    // Switching to the tab that is already current must neither notify nor store 2 as its own
    // previous index.
    bar->setCurrentIndex(2, true);
    EXPECT_EQ(0, bar->preIndex());
    EXPECT_EQ(std::vector<int>({2}), events.changes);

    bar->activeWorkspaceTab(bar->workspaceTabAt(1));
    EXPECT_EQ(std::vector<int>({2, 1}), events.changes) << "activating always notifies";
}

TEST_F(WorkspaceTabBarTest, KeysFindTheFirstTabAndActOnEveryTab)
{
    EXPECT_EQ(bar->workspaceTabAt(1), bar->workspaceTabByKey(L"B"));
    EXPECT_EQ(nullptr, bar->workspaceTabByKey(L"b"));
    bar->setWorkspaceTabAbility(L"B", false);
    EXPECT_FALSE(bar->workspaceTabAt(1)->enabled());
    EXPECT_FALSE(bar->workspaceTabAt(3)->enabled());
    bar->setWorkspaceTabBarAbility(false);
    // Enabling the bar also overrides the earlier setWorkspaceTabAbility() that disabled the B
    // tabs one by one.
    bar->setWorkspaceTabBarAbility(true);
    EXPECT_TRUE(bar->workspaceTabAt(1)->enabled()) << "enabling the bar enables every tab";
}

TEST_F(WorkspaceTabBarTest, HidingATabFallsBackToTheOneShownBefore)
{
    bar->setCurrentIndex(0, false);
    bar->setCurrentIndex(2, false);
    // The previous index is 0, so the bar goes back there. It tells the handler, although both
    // switches before it were silent.
    bar->workspaceTabAt(2)->setVisible(false);
    EXPECT_EQ(0, bar->currentIndex());
    EXPECT_EQ(std::vector<int>({0}), events.changes);

    bar->workspaceTabAt(2)->setVisible(true);
    EXPECT_EQ(2, bar->currentIndex()) << "showing a tab makes it current";
}

TEST_F(WorkspaceTabBarTest, HidingATabThatIsNotCurrentLeavesTheCurrentOne)
{
    bar->setCurrentIndex(0, false);
    bar->setCurrentIndex(2, false);
    // Tab 1 is neither the current tab nor the previous one, so hiding it has no effect on the
    // indices and notifies nobody.
    bar->workspaceTabAt(1)->setVisible(false);
    EXPECT_EQ(2, bar->currentIndex());
    EXPECT_EQ(0, bar->preIndex());
    EXPECT_TRUE(events.changes.empty());
    bar->workspaceTabAt(1)->setVisible(true);
    EXPECT_EQ(1, bar->currentIndex()) << "showing a tab still makes it current";

    bar->setCurrentIndex(0, false);
    // At this point the previous index is 1, itself a B tab. The current tab 0 has another key, so
    // the bar has no reason to fall back.
    bar->setWorkspaceTabVisibility(L"B", false);
    EXPECT_FALSE(bar->workspaceTabAt(1)->visible() || bar->workspaceTabAt(3)->visible()) << "every tab of the key";
    EXPECT_EQ(0, bar->currentIndex());
}

TEST_F(WorkspaceTabBarTest, HidingNeverSwitchesToAHiddenTab)
{
    bar->setCurrentIndex(0, false);
    bar->setCurrentIndex(1, false);
    // Tab 0 is the one the bar would go back to. Hiding it leaves the current tab 1 in place.
    bar->workspaceTabAt(0)->setVisible(false);
    EXPECT_EQ(1, bar->currentIndex());
    EXPECT_TRUE(events.changes.empty());
}

TEST_F(WorkspaceTabBarTest, HidingTheOnlyCurrentTabWithoutHistoryChangesNothing)
{
    bar->setCurrentIndex(1, false);
    // No tab was current before this one, so there is nothing to go back to and the index stays at
    // the hidden tab.
    bar->workspaceTabAt(1)->setVisible(false);
    EXPECT_EQ(1, bar->currentIndex());
}

TEST_F(WorkspaceTabBarTest, ATabSwitchesItsOwnBarNotTheLastOneMade)
{
    Toolbar other {plix::UniqueString::Find("OtherWorkspaceTabBarTest")};
    WorkspaceTabBar* newer = other.addWorkspaceTabBar();
    newer->addWorkspaceTab();
    ASSERT_EQ(newer, WorkspaceTabBar::get());
    // The newer bar is the one that the static get() returns. The tab must reach the bar it
    // belongs to, or the newer bar would leave its -1.
    bar->workspaceTabAt(3)->refreshVisiblity();
    EXPECT_EQ(3, bar->currentIndex());
    EXPECT_EQ(-1, newer->currentIndex());
}

TEST(WorkspaceTabBarLookupTest, ABarInTheTrashBinIsNoLongerTheLastOne)
{
    // The host ends its title bar when it hears of a switch; the bar, on event, waits in the bin.
    struct Host : IItemEventHandler {
        std::unique_ptr<Toolbar> titleBar;
        void onCurrentIndexChanged(WorkspaceTabBar*) override { titleBar.reset(); }
    } host;
    host.titleBar = std::make_unique<Toolbar>(plix::UniqueString::Find("EndedWorkspaceTabBarTest"));
    host.titleBar->setEventHandler(&host);
    WorkspaceTabBar* bar = host.titleBar->addWorkspaceTabBar();
    bar->addWorkspaceTab();
    bar->addWorkspaceTab();
    ASSERT_EQ(bar, WorkspaceTabBar::get());
    const plix::WeakPtr<WorkspaceTabBar> binned(bar);
    bar->setCurrentIndex(1, true);
    ASSERT_FALSE(host.titleBar);
    // The toolbar is deleted while the bar is still inside setCurrentIndex(). The bar therefore
    // stays alive but discarded, and get() must no longer hand it out.
    ASSERT_TRUE(binned && binned->isDiscarded());
    EXPECT_EQ(nullptr, WorkspaceTabBar::get());
}

}  // namespace
}  // namespace tovi
