/*
 * Exercises the main toolbar without a title bar, so the tests choose the workspace themselves. An
 * add-in file gives it four blocks with different workspaces, which become part of the toolbar
 * once the area takes it. From there the tests select workspaces and watch the blocks, set the
 * breadcrumb, and open the right-click menu, whose check buttons change the appearance setting and
 * through it the height of the area. The toolbar is shared between tests and is taken out of the
 * area after each one; the menu goes with it, so the next connection starts without one.
 */
#include "support/AddIns.h"
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Surface.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QTest>

namespace tovi {
namespace {

using test::AddIns;

// A block may name several workspaces, separated by commas, and one that names none belongs to all
// of them. The three text blocks are told apart by their first text, the button block by its
// workspace "Tools".
const QByteArray kAddIn = R"(<Toolbar>
  <Block Workspace="Tools"><Button ID="HelpCommand"/></Block>
  <Block Workspace="Home,Draw"><Text Text="drawing" Readonly="True"/></Block>
  <Block Workspace="View"><Text Text="viewing" Readonly="True"/></Block>
  <Block><Text Text="everywhere" Readonly="True"/></Block>
</Toolbar>)";

class MainToolbarTest : public ::testing::Test {
protected:
    MainToolbarTest() : m_area(m_desktop.addArrangementArea(ELayoutPattern::Row))
    {
        // The desktop needs its surface before the toolbar is connected, so this is done here and
        // connect() is left to the tests; some of them first check the toolbar while it is not
        // built.
        m_desktop.setArrangementAreaContent(&m_surface);
        // The right-click menu pops up offscreen.
        test::tolerateDiagnostic("does not support raise()");
    }
    ~MainToolbarTest() override { m_area->disconnectFromArrangementAreaContent(); }

    void connect() { m_area->setArrangementAreaContent(toolbar); }
    /// The add-in block whose text is `text`.
    Block* block(const wchar_t* text) const
    {
        // Looks at the first item of each block. hasContents() has to come before front(), as an
        // empty block has no first item, and a block that starts with something other than a text
        // is passed over.
        for (Item* content : toolbar->rawToolbar()->rawContents())
            if (auto* found = itemCast<Block>(content); found && found->hasContents())
                if (auto* label = itemCast<Text>(found->rawContents().front()); label && label->text() == text)
                    return found;
        return nullptr;
    }
    DropDownBoard* contextMenu() const
    {
        // The menu hangs on the toolbar as a child, not among its contents, and is made by the
        // first right click; until then this gives null.
        for (Item* child : toolbar->rawToolbar()->children())
            if (auto* board = itemCast<DropDownBoard>(child))
                return board;
        return nullptr;
    }
    void press(Qt::MouseButton button)
    {
        QTest::mousePress(toolbar->qtWidget(), button, {}, QPoint(5, 5));
        QTest::mouseRelease(toolbar->qtWidget(), button, {}, QPoint(5, 5));
    }
    AppearanceSetting::EStyle style() const { return toolbar->rawToolbar()->appearanceSetting()->style(); }

    test::ScopedPalette m_palette {ETheme::Light};
    test::ConfigurationFiles m_files;
    // Depends on m_files above it: the file is written while this member is initialised, and the
    // registration is dropped before the file helper is destroyed. It also has to exist before
    // connect() builds the toolbar.
    AddIns m_addIns {MinorConfigurationsEventArgs::Toolbar, {m_files.write("AddIn.xml", kAddIn)}};
    MainToolbar* toolbar = MainToolbar::get();
    test::Surface m_surface {L"MainToolbarTestSurface"};
    DesktopArrangementArea m_desktop;
    ArrangementArea* m_area;
};

TEST_F(MainToolbarTest, ShowsTheBlocksOfTheSelectedWorkspaceAndThoseOfNone)
{
    ASSERT_TRUE(toolbar);
    toolbar->setWorkspaceSelected(L"View");
    EXPECT_EQ(toolbar->getCurrentWorkspce(), L"");  // no toolbar yet: forgotten

    connect();
    ASSERT_TRUE(block(L"drawing") && block(L"viewing") && block(L"everywhere"));
    // With no workspace selected there is no filter, so blocks of different workspaces are visible
    // together.
    EXPECT_TRUE(block(L"drawing")->visible());
    EXPECT_TRUE(block(L"viewing")->visible());

    toolbar->setWorkspaceSelected(L"View");
    EXPECT_FALSE(block(L"drawing")->visible());
    EXPECT_TRUE(block(L"viewing")->visible());
    EXPECT_TRUE(block(L"everywhere")->visible());

    // "Draw" is the second name in "Home,Draw", so this checks that the whole list is matched and
    // not its first name alone.
    toolbar->setWorkspaceSelected(L"Draw");
    EXPECT_TRUE(block(L"drawing")->visible());
    EXPECT_FALSE(block(L"viewing")->visible());

    // The current workspace again changes nothing; another one shows a block of none again.
    block(L"everywhere")->setVisible(false);
    // The block hidden by hand is the marker: had the filter run again, it would be visible, as it
    // is after the real change from "Draw" to "Home" below.
    toolbar->setWorkspaceSelected(L"Draw");
    EXPECT_FALSE(block(L"everywhere")->visible());
    toolbar->setWorkspaceSelected(L"Home");
    EXPECT_TRUE(block(L"everywhere")->visible());
    EXPECT_EQ(toolbar->getCurrentWorkspce(), L"Home");

    // A block the host asked to hide stays hidden in its own workspace.
    block(L"viewing")->setExpectedVisible(false);
    // The workspace matches, yet the block stays hidden: the filter respects the expected
    // visibility, whereas a plain setVisible(false), as above, is overruled at the next switch.
    toolbar->setWorkspaceSelected(L"View");
    EXPECT_FALSE(block(L"viewing")->visible());
}

TEST_F(MainToolbarTest, TheBreadcrumbShowsOnlyWithAText)
{
    // Raised by the call before connect(), when there is no breadcrumb to take the text; the text
    // has to be set again once the toolbar is built.
    TOVI_EXPECT_WARNING("Failed to get the breadscrumb!");
    toolbar->setBreadscrumb(L"Plan");
    connect();
    Text* breadcrumb = toolbar->rawToolbar()->breadcrumb();
    ASSERT_TRUE(breadcrumb);
    toolbar->setBreadscrumb(L"Plan > Level 1");
    EXPECT_EQ(breadcrumb->text(), L"Plan > Level 1");
    EXPECT_TRUE(breadcrumb->visible());
    // An empty text hides the item instead of leaving a blank one in the toolbar.
    toolbar->setBreadscrumb(L"");
    EXPECT_FALSE(breadcrumb->visible());
}

TEST_F(MainToolbarTest, TheRightClickMenuSwitchesIconSizesAndCaptions)
{
    connect();
    // 100 is the height of neither icon size (75 and 58), so finding it unchanged shows that the
    // left and middle buttons did nothing.
    m_area->setHeight(100);
    press(Qt::LeftButton);
    press(Qt::MiddleButton);
    EXPECT_EQ(contextMenu(), nullptr);
    EXPECT_EQ(m_area->height(), 100);

    // The first right click starts with big icons, as the menu's first row is checked.
    toolbar->rawToolbar()->changeAppearanceSetting(
        [](AppearanceSetting* setting) { setting->setStyle(AppearanceSetting::EStyle::MainToolbarSmallIcons); });
    // The style was just set to small icons, so the big style and the height of 75 found below
    // must come from opening the menu.
    press(Qt::RightButton);
    DropDownBoard* menu = contextMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->menuItemCount(), 4);
    // Four rows lie in two contents, and menuItem() counts the rows through both: 0 and 1 are the
    // icon sizes, 3 hides the captions.
    EXPECT_EQ(menu->rawContents().size(), 2u);
    EXPECT_EQ(style(), AppearanceSetting::EStyle::MainToolbar);
    EXPECT_EQ(m_area->height(), 75);
    auto* big = itemCast<CheckButton>(menu->menuItem(0));
    auto* small = itemCast<CheckButton>(menu->menuItem(1));
    auto* hide = itemCast<CheckButton>(menu->menuItem(3));
    ASSERT_TRUE(big && small && hide);
    EXPECT_TRUE(big->isChecked());
    EXPECT_EQ(small->info()->caption(), L"小图标");

    // Checking the row is enough to apply it: the style changes and the area shrinks from 75 to 58
    // at once.
    small->setCheck(true);
    EXPECT_EQ(style(), AppearanceSetting::EStyle::MainToolbarSmallIcons);
    EXPECT_EQ(m_area->height(), 58);

    // Captions and icon size are independent settings, so the height stays 58 and the style stays
    // small.
    hide->setCheck(true);
    EXPECT_FALSE(toolbar->rawToolbar()->appearanceSetting()->buttonAppearanceSetting()->captionVisible());
    EXPECT_EQ(m_area->height(), 58);
    EXPECT_EQ(style(), AppearanceSetting::EStyle::MainToolbarSmallIcons);

    // Disconnected, the menu goes with the toolbar; the next one starts over with big icons.
    m_area->disconnectFromArrangementAreaContent();
    connect();
    EXPECT_EQ(contextMenu(), nullptr);
    // The area was 58 high before the toolbar left it; 75 shows that the new menu does not carry
    // the old choice over.
    press(Qt::RightButton);
    ASSERT_TRUE(contextMenu());
    EXPECT_EQ(m_area->height(), 75);
}

TEST_F(MainToolbarTest, ButtonsSpeakAtOnceInABalloon)
{
    connect();
    ButtonEx* help = nullptr;
    // block() recognises blocks by a leading text and cannot find this one, hence the search by
    // workspace.
    for (Item* content : toolbar->rawToolbar()->rawContents())
        if (auto* found = itemCast<Block>(content); found && found->workspace().count(L"Tools"))
            help = itemCast<ButtonEx>(found->rawContents().front());
    ASSERT_TRUE(help && help->info() && help->qtItem());
    ItemEventDispatcher* dispatcher = toolbar->rawToolbar()->eventDispatcher();
    // The hover is reported straight to the dispatcher, so the balloon can be checked without
    // moving a mouse or waiting. A delay of -1 goes with the caption being there at once.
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
