/*
 * Tests a tab bar inside a toolbar, through a fixture that routes the toolbar's events to a
 * counting handler. The tests add tabs, then select, swap, deactivate or remove them and read back
 * the current index, the tab lists and the number of change events. The index acts as a position,
 * not as a hold on one tab, so several checks pin what it means once the list under it has
 * changed. Others cover a tab removed during its own event and a tab of another bar.
 */
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Toolbar.h>

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace tovi {
namespace {

struct TabEvents : IItemEventHandler {
    int indexChanges = 0;
    std::function<void(Tab*)> onClose;
    void onCurrentIndexChanged(TabBar*) override { ++indexChanges; }
    void onTabCloseButtonClicked(Tab* tab) override { onClose(tab); }
};

class TabBarTest : public ::testing::Test {
protected:
    TabBarTest()
    {
        toolbar.setEventHandler(&events);
        bar = toolbar.addTabBar();
    }

    Tab* add(const wchar_t* caption) { return bar->addTab(caption, {&icon, &close}, plix::Any(), L""); }

    Info icon {L"", L"", L":/images/File"};
    Info close {L"", L"", L":/images/Close"};
    // Declared before the toolbar, so it is destroyed after it and the handler pointer stays valid
    // for the toolbar's whole life.
    TabEvents events;
    Toolbar toolbar {plix::UniqueString::Find("TabBarTest")};
    TabBar* bar = nullptr;
};

TEST_F(TabBarTest, SelectingNotifiesOnlyForANewValidIndex)
{
    add(L"a");
    add(L"b");
    bar->setCurrentIndex(1, true);
    EXPECT_EQ(1, bar->currentIndex());
    EXPECT_EQ(1, events.indexChanges);
    // With two tabs these are the index already set, one below the range and one past its end;
    // none may move the index or raise the count.
    for (int index : {1, -1, 2})
        bar->setCurrentIndex(index, true);
    EXPECT_EQ(1, bar->currentIndex());
    EXPECT_EQ(1, events.indexChanges);
    add(L"c");
    EXPECT_EQ(1, bar->currentIndex()) << "a new tab is not selected";
}

TEST_F(TabBarTest, RemovingAnyTabClearsTheCurrentIndexSilently)
{
    Tab* a = add(L"a");
    Tab* b = add(L"b");
    bar->setCurrentIndex(1, false);
    // The current tab is b, not a; still the index drops to -1 instead of following b from 1 to 0.
    bar->removeTab(a);
    EXPECT_EQ(-1, bar->currentIndex());
    EXPECT_EQ(std::vector<Tab*>({b}), bar->rawTabs());

    bar->deactivateTab(b);
    EXPECT_EQ(-1, b->index());
    EXPECT_TRUE(bar->rawTabs().empty());
    bar->removeTab(b);
    EXPECT_TRUE(bar->rawDeactiveTabs().empty());
    EXPECT_EQ(0, events.indexChanges);
}

TEST_F(TabBarTest, DeactivatingTheCurrentTabLeavesTheIndexOnItsSuccessor)
{
    Tab* a = add(L"a");
    Tab* b = add(L"b");
    bar->setCurrentIndex(0, false);
    bar->deactivateTab(a);
    EXPECT_EQ(0, bar->currentIndex());
    EXPECT_EQ(b, bar->currentTab());
    bar->deactivateTab(b);
    EXPECT_EQ(nullptr, bar->currentTab());
}

TEST_F(TabBarTest, SwappingExchangesTabsAndKeepsTheNumber)
{
    Tab* a = add(L"a");
    Tab* b = add(L"b");
    bar->setCurrentIndex(0, false);
    bar->swapTab(0, 1);
    EXPECT_EQ(std::vector<Tab*>({b, a}), bar->rawTabs());
    EXPECT_EQ(0, bar->currentIndex());
    for (auto [from, to] : {std::pair(0, 2), std::pair(-1, 0), std::pair(1, 1)})
        bar->swapTab(from, to);
    EXPECT_EQ(std::vector<Tab*>({b, a}), bar->rawTabs());
}

TEST_F(TabBarTest, ATabRemovedDuringItsOwnEventIsDeletedLater)
{
    Tab* tab = add(L"a");
    plix::WeakPtr<Tab> watch(tab);
    // Set before the event is sent, because the handler calls it unchecked and an empty
    // std::function throws.
    events.onClose = [&](Tab* closing) {
        bar->removeTab(closing);
        EXPECT_TRUE(bar->rawTabs().empty());
    };
    toolbar.eventDispatcher()->onTabCloseButtonClicked(tab);
    EXPECT_FALSE(watch.expired()) << "the tab waits in the trash bin";
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.expired(); }, 5000));
}

TEST_F(TabBarTest, TabsOfOtherBarsAndNullTabsAreIgnored)
{
    Toolbar other {plix::UniqueString::Find("OtherTabBarTest")};
    TabBar* otherBar = other.addTabBar();
    Tab* foreign = otherBar->addTab(L"x", {}, plix::Any(), L"");
    add(L"a");
    bar->removeTab(foreign);
    bar->deactivateTab(nullptr);
    EXPECT_EQ(-1, bar->indexOf(foreign));
    EXPECT_EQ(1u, bar->rawTabs().size());
    EXPECT_EQ(1u, otherBar->rawTabs().size());
}

}  // namespace
}  // namespace tovi
