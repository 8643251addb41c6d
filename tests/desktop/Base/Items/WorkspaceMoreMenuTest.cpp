/*
 * Checks how a bar with more workspaces than places switches between them, by its menu and by a
 * click on a tab. show() fills the bar and puts its view in a window, openMenuAt() opens the menu
 * and finds a row by the workspace's position, and choose() clicks that row. Switches sits behind
 * the toolbar as its handler: it answers whether a switch may happen and records the indexes
 * reported, so a test can tell a refused switch from one that was never asked for.
 */
#include "RealInput.h"
#include "support/Palette.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>

#include <gtest/gtest.h>

#include <QMenu>
#include <QWidgetAction>

namespace tovi {
namespace {

// `approve` is the answer to each question, `asked` counts the questions, and `indexes` keeps the
// current index at each reported change, in order.
struct Switches : IItemEventHandler {
    bool approve = true;
    int asked = 0;
    std::vector<int> indexes;
    bool onDoesApproveOfSwitching(WorkspaceTabBar*, WorkspaceTab*, WorkspaceTab*) override
    {
        ++asked;
        return approve;
    }
    void onCurrentIndexChanged(WorkspaceTabBar* bar) override { indexes.push_back(bar->currentIndex()); }
};

class WorkspaceMoreMenuTest : public ::testing::Test {
protected:
    WorkspaceMoreMenuTest()
    {
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::MainTitleBar);
        toolbar.setAppearanceSetting(appearance);
        toolbar.setEventHandler(&switches);
    }

    // The window is destroyed before the toolbar and takes the view with it, so the toolbar lets
    // go of its widgets first.
    ~WorkspaceMoreMenuTest() override { toolbar.disconnectFromQtItem(); }

    /// Twenty workspaces, named by number unless `caption` names them all, the first current.
    void show(const wchar_t* caption = nullptr)
    {
        for (int index = 0; index < 20; ++index)
            bar->addWorkspaceTab()->setCaption(caption ? caption : L"Space " + std::to_wstring(index + 1));
        // This first choice must not show up in switches.indexes: the tests expect to find only
        // their own switches there.
        bar->setCurrentIndex(0, false);
        view = new QtWorkspaceTabBar(bar);
        view->setParent(&window);
        view->move(10, 10);
        window.resize(view->minimumWidth() + 40, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    /// Clicks the more button and answers the menu's row for `position`, or null.
    QWidget* openMenuAt(int position)
    {
        if (!test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(view->moreButton()))))
            return nullptr;
        // moreMenu() is null while no menu is open, so the pointer is tested before its
        // visibility.
        if (!QTest::qWaitFor([&] { return view->moreMenu() && view->moreMenu()->isVisible(); }))
            return nullptr;
        // Rows are matched by the position stored in the action, not by their place in the menu or
        // their caption, which may be the same for all.
        for (QAction* action : view->moreMenu()->actions())
            if (action->data().toInt() == position)
                return static_cast<QWidgetAction*>(action)->defaultWidget();
        return nullptr;
    }

    bool choose(QWidget* row)
    {
        return test::xdo(QStringLiteral("mousemove %1 sleep 0.1 click 1").arg(test::centreOf(row)));
    }

    test::ScopedPalette palette {ETheme::Light};
    Switches switches;
    Toolbar toolbar {plix::UniqueString::Find("WorkspaceMoreMenuTest")};
    WorkspaceTabBar* bar = toolbar.addWorkspaceTabBar();
    QWidget window;
    QtWorkspaceTabBar* view = nullptr;
};

TEST_F(WorkspaceMoreMenuTest, AWorkspaceChosenFromTheMenuTakesTheLastPlace)
{
    show();
    EXPECT_EQ(16, view->placedTabs().size());
    ASSERT_NE(nullptr, view->moreButton());
    QWidget* row = openMenuAt(18);
    ASSERT_NE(nullptr, row);
    // Sixteen tabs are placed, but the last place can change hands, so the menu starts with its
    // holder: positions 15 to 19, five rows.
    EXPECT_EQ(5, view->moreMenu()->actions().size()) << "the menu lists the places from the 16th on";
    ASSERT_TRUE(choose(row));
    TOVI_WAIT_FOR((bar->currentIndex()) == (18));
    EXPECT_EQ(bar->workspaceTabAt(18)->qtItem(), view->placedTabs().last());
    EXPECT_TRUE(bar->workspaceTabAt(18)->qtItem()->isVisible());
    // Workspace 18 took the last place from 15, which is now reached only through the menu.
    EXPECT_FALSE(bar->workspaceTabAt(15)->qtItem()->isVisible());
    EXPECT_EQ(std::vector<int>({18}), switches.indexes);
    // The old menu has to be gone before the next openMenuAt(), which could otherwise find its
    // rows.
    TOVI_WAIT_FOR(!view->moreMenu());

    // The way back: 15 takes the last place again and 18 leaves the row.
    row = openMenuAt(15);
    ASSERT_NE(nullptr, row);
    ASSERT_TRUE(choose(row));
    TOVI_WAIT_FOR((bar->currentIndex()) == (15));
    EXPECT_EQ(bar->workspaceTabAt(15)->qtItem(), view->placedTabs().last());
    EXPECT_FALSE(bar->workspaceTabAt(18)->qtItem()->isVisible());
}

TEST_F(WorkspaceMoreMenuTest, EqualCaptionsStillSwitchToTheChosenWorkspace)
{
    show(L"Same");
    QWidget* row = openMenuAt(17);
    ASSERT_NE(nullptr, row);
    ASSERT_TRUE(choose(row));
    TOVI_WAIT_FOR((bar->currentIndex()) == (17));
}

TEST_F(WorkspaceMoreMenuTest, TheMenuLeavesOutHiddenWorkspacesAndGreysDisabledOnes)
{
    show();
    bar->workspaceTabAt(16)->setVisible(false);
    bar->setCurrentIndex(0, false);
    bar->workspaceTabAt(17)->setEnabled(false);
    QWidget* disabled = openMenuAt(17);
    ASSERT_NE(nullptr, disabled);
    EXPECT_FALSE(disabled->isEnabled());
    // The hidden workspace has no row at all, while the disabled one keeps a row that cannot be
    // used.
    for (QAction* action : view->moreMenu()->actions())
        EXPECT_NE(16, action->data().toInt());
    // Closes the menu without a choice, so that no popup is open when the fixture is taken down.
    view->moreMenu()->hide();
}

TEST_F(WorkspaceMoreMenuTest, AVetoedClickChangesNothing)
{
    show();
    switches.approve = false;
    QtWorkspaceTab* third = bar->workspaceTabAt(2)->qtItem();
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(third))));
    // The question shows that the click arrived; without this wait the unchanged state below would
    // prove nothing.
    TOVI_WAIT_FOR((switches.asked) == (1));
    EXPECT_EQ(0, bar->currentIndex());
    EXPECT_FALSE(third->isSelected());
    EXPECT_TRUE(switches.indexes.empty());

    // The same click with consent switches, so it was the answer alone that held it back.
    switches.approve = true;
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(third))));
    TOVI_WAIT_FOR((bar->currentIndex()) == (2));
    EXPECT_TRUE(third->isSelected());
    EXPECT_FALSE(bar->workspaceTabAt(0)->qtItem()->isSelected());
}

}  // namespace
}  // namespace tovi
