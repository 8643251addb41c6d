/*
 * Drives the title bar and the main toolbar together, with real mouse clicks on the tabs, and
 * checks how a switch of workspace travels from one to the other. A click raises a question on the
 * output channel of the notification center; SwitchJudge records it and writes its answer into the
 * event, and an approved switch changes the current tab and then the toolbar's visible blocks.
 * Both bars come from a shared get(), so the fixture puts them into two areas of one desktop
 * arrangement and takes them out again after the test. The order of connecting matters, because a
 * bar that is built takes the current workspace from the other one if that is already there.
 */
#include "support/AddIns.h"
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Surface.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/MainTitleBar.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/NotificationCenter/EventArgs/SwitchWorkspaceEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QTest>

namespace tovi {
namespace {

/// Hears the host's question before each switch of workspace, and may refuse it.
class SwitchJudge : public INotificationCenterEventHandler {
public:
    // The center is handed a bare `this`, so the destructor has to take it back; a later event
    // would otherwise reach a judge that is gone.
    SwitchJudge() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
    ~SwitchJudge() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
    void onEvent(INotificationCenterEventArgs* args) override
    {
        // QueryObject serves as the type test: an event of another kind gives null and is left as
        // it is, without an answer.
        auto* asked = args
            ? static_cast<SwitchWorkspaceEventArgs*>(args->QueryObject(SwitchWorkspaceEventArgs::ClassType()))
            : nullptr;
        if (!asked)
            return;
        // A click from "Home" to "View" is kept as "Home>View", so one string checks both ends of
        // the switch.
        asked_.push_back(asked->oldWorkspace() + L">" + asked->newWorkspace());
        // The answer goes back inside the args, so it has to be set before this handler returns.
        asked->setApproved(approve);
    }
    // Read anew at each question, which lets one judge refuse the first click and approve the
    // next.
    bool approve = true;
    std::vector<std::wstring> asked_;
};

/// The shipped title bar (tabs "Home", current, and "View") over the shipped main toolbar (a
/// block for each).
class MainTitleBarTest : public ::testing::Test {
protected:
    // The two areas are made by m_desktop, which works because m_desktop is declared before them;
    // members are initialised in the order of declaration.
    MainTitleBarTest()
        : m_titleArea(m_desktop.addArrangementArea(ELayoutPattern::Row)),
          m_toolbarArea(m_desktop.addArrangementArea(ELayoutPattern::Row))
    {
        m_desktop.setArrangementAreaContent(&m_surface);
        // Balloons pop up offscreen.
        test::tolerateDiagnostic("does not support raise()");
    }
    // This body runs while the desktop, the surface and the palette still exist, so the bars leave
    // their areas before those go. The balloon is shared too, and a hover in one test would
    // otherwise leave it up for the next.
    ~MainTitleBarTest() override
    {
        m_toolbarArea->disconnectFromArrangementAreaContent();
        m_titleArea->disconnectFromArrangementAreaContent();
        Balloon::get()->hide();
    }

    void connectBoth()
    {
        // The title bar goes first, so that it already has a current tab when the toolbar is built
        // and asks for it. The reverse order leaves the toolbar without a workspace.
        m_titleArea->setArrangementAreaContent(titleBar);
        m_toolbarArea->setArrangementAreaContent(MainToolbar::get());
    }
    WorkspaceTabBar* tabBar() const
    {
        // Searches by type rather than position and gives null when the title bar has no tab bar.
        // The title bar must be connected before this is called.
        for (Item* content : titleBar->rawToolbar()->rawContents())
            if (auto* bar = itemCast<WorkspaceTabBar>(content))
                return bar;
        return nullptr;
    }
    void clickTab(int index)
    {
        QWidget* tab = tabBar()->workspaceTabAt(index)->qtItem();
        QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(tab->width() / 2, tab->height() / 2));
    }
    /// The visibility of the main toolbar's blocks, in order.
    std::vector<bool> blocksShown() const
    {
        // Contents which are not blocks are skipped, so positions count blocks alone: {true,
        // false} means the "Home" block is shown and the "View" block hidden.
        std::vector<bool> shown;
        for (Item* content : MainToolbar::get()->rawToolbar()->rawContents())
            if (itemCast<Block>(content))
                shown.push_back(content->visible());
        return shown;
    }

    test::ScopedPalette m_palette {ETheme::Light};
    MainTitleBar* titleBar = MainTitleBar::get();
    test::Surface m_surface {L"MainTitleBarTestSurface"};
    DesktopArrangementArea m_desktop;
    ArrangementArea* m_titleArea;
    ArrangementArea* m_toolbarArea;
};

TEST_F(MainTitleBarTest, AnApprovedTabSwitchesTheMainToolbarsBlocksAndAVetoKeepsThem)
{
    ASSERT_TRUE(titleBar);
    EXPECT_EQ(titleBar->currentWorkspaceTab(), nullptr);
    connectBoth();
    ASSERT_TRUE(tabBar());
    ASSERT_TRUE(titleBar->currentWorkspaceTab());
    EXPECT_EQ(titleBar->currentWorkspaceTab()->workspaceKey(), L"Home");
    // The toolbar took the current workspace from the title bar when it was built.
    EXPECT_EQ(MainToolbar::get()->getCurrentWorkspce(), L"Home");
    EXPECT_EQ(blocksShown(), (std::vector<bool> {true, false}));

    SwitchJudge judge;
    judge.approve = false;
    // The question comes before anything changes, so after the veto the tab and the blocks are
    // both still those of "Home".
    clickTab(1);
    EXPECT_EQ(judge.asked_, std::vector<std::wstring> {L"Home>View"});
    EXPECT_EQ(titleBar->currentWorkspaceTab()->workspaceKey(), L"Home");
    EXPECT_EQ(blocksShown(), (std::vector<bool> {true, false}));

    judge.approve = true;
    clickTab(1);
    EXPECT_EQ(titleBar->currentWorkspaceTab()->workspaceKey(), L"View");
    EXPECT_EQ(MainToolbar::get()->getCurrentWorkspce(), L"View");
    EXPECT_EQ(blocksShown(), (std::vector<bool> {false, true}));

    // A toolbar built again is filtered again for the current tab.
    m_toolbarArea->disconnectFromArrangementAreaContent();
    // Disconnected, the toolbar forgets its workspace, while the title bar keeps "View" as its
    // current tab; the blocks shown after the next connection can therefore come from the tab
    // alone.
    EXPECT_EQ(MainToolbar::get()->getCurrentWorkspce(), L"");
    m_toolbarArea->setArrangementAreaContent(MainToolbar::get());
    EXPECT_EQ(blocksShown(), (std::vector<bool> {false, true}));
}

TEST_F(MainTitleBarTest, ABarBuiltAgainTakesTheTabOfTheWorkspaceShown)
{
    connectBoth();
    clickTab(1);
    ASSERT_EQ(MainToolbar::get()->getCurrentWorkspce(), L"View");
    // Here the title bar is the one that goes and the toolbar stays with "View". A bar that merely
    // started with its default tab would show "Home" again.
    m_titleArea->disconnectFromArrangementAreaContent();
    m_titleArea->setArrangementAreaContent(titleBar);
    ASSERT_TRUE(titleBar->currentWorkspaceTab());
    EXPECT_EQ(titleBar->currentWorkspaceTab()->workspaceKey(), L"View");
    EXPECT_EQ(blocksShown(), (std::vector<bool> {false, true}));
}

TEST_F(MainTitleBarTest, WarnsOfABlockOfWorkspacesWhichBelongsInTheMainToolbarsFile)
{
    const test::ConfigurationFiles files;
    // Must stay alive until connectBoth(), since the contents of the bars are read when they are
    // built. `files` is declared first, so the written file outlasts its registration.
    const test::AddIns blocks {MinorConfigurationsEventArgs::TitleBar,
        {files.write(
            "Blocks.xml", R"(<Toolbar><Block Workspace="View"><Button ID="HelpCommand"/></Block></Toolbar>)")}};
    // Expected before connecting, because building the title bar is what raises it. The tab bar
    // must still be there afterwards: the misplaced block does not stop the build.
    TOVI_EXPECT_WARNING("blocks of workspaces belong in MainToolbar.xml");
    connectBoth();
    EXPECT_TRUE(tabBar());
}

TEST_F(MainTitleBarTest, AToolbarConnectedFirstShowsAllItsBlocks)
{
    // With no title bar yet, the toolbar finds no workspace and filters nothing. Connecting the
    // title bar later does not send it one.
    m_toolbarArea->setArrangementAreaContent(MainToolbar::get());
    m_titleArea->setArrangementAreaContent(titleBar);
    EXPECT_EQ(MainToolbar::get()->getCurrentWorkspce(), L"");
    EXPECT_EQ(blocksShown(), (std::vector<bool> {true, true}));
}

TEST_F(MainTitleBarTest, PushButtonsSpeakAtOnceInABalloon)
{
    connectBoth();
    ButtonEx* help = nullptr;
    // The loops do not stop at a match, so `help` ends up as the last push button in the blocks.
    for (Item* content : titleBar->rawToolbar()->rawContents())
        if (auto* block = itemCast<Block>(content))
            for (Item* item : block->rawContents())
                if (item->type() == EItemType::PushButton)
                    help = itemCast<ButtonEx>(item);
    ASSERT_TRUE(help && help->info());
    ItemEventDispatcher* dispatcher = titleBar->rawToolbar()->eventDispatcher();
    // Calling the dispatcher directly stands for the mouse entering the button. The balloon has
    // its caption as soon as the call returns, with no event loop run in between, and the matching
    // call with false empties it.
    dispatcher->onHovered(help, true, help->qtItem());
    Balloon* balloon = Balloon::get();
    EXPECT_EQ(balloon->caption(), help->info()->tooltip());
    EXPECT_FALSE(balloon->caption().empty());
    EXPECT_EQ(balloon->delayToShow(), -1);
    dispatcher->onHovered(help, false, help->qtItem());
    EXPECT_TRUE(balloon->caption().empty());
}

}  // namespace
}  // namespace tovi
