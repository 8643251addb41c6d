/*
 * Builds toolbars from XML files and checks the item trees, the warnings and what the watcher is
 * told, in places also the Qt widgets made from them. The fixture writes each text to a file and
 * reads it under a fresh name, with a watcher that records each configured button it hears of. Its
 * lists are not cleared between reads, so a test that reads twice sees the keys of both. The major
 * reader returns a new toolbar, while the minor one extends a toolbar that must already exist.
 * Expected warnings have to be announced before the read.
 */
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Configuration/IToolbarWatcher.h>
#include <tovi/Base/Configuration/ToolbarConfiguration.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

namespace tovi {
namespace {

/// Gives every configured button its command's key as caption, as binding it to the command would.
class RecordingWatcher : public IToolbarWatcher {
public:
    // Both lists grow together, so an index means the same button in each. The captions assigned
    // here are what the widget test later finds as label texts.
    void onAdded(const std::wstring& key, ButtonEx* button) const override
    {
        keys.push_back(key);
        buttons.push_back(button);
        button->assignInfo(Info(key));
    }

    // Mutable because the interface declares onAdded const.
    mutable std::vector<std::wstring> keys;
    // Bare pointers that own nothing; they may be followed only while the toolbar holding the
    // buttons lives.
    mutable std::vector<ButtonEx*> buttons;
};

// findChildren searches the whole subtree, so labels of nested widgets are included. Empty ones
// are left out, and callers only ask whether a text is contained, not where.
QStringList labelsOf(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

class ToolbarFile : public ::testing::Test {
protected:
    plix::OwnerPtr<Toolbar> read(const QByteArray& content)
    {
        // Static, so it runs on across the tests of a process: the names are ToolbarFile1,
        // ToolbarFile2 and so on, and no two toolbars read through this helper share one.
        static int count = 0;
        const std::wstring path = m_files.write(QStringLiteral("Toolbar.xml"), content);
        return MajorToolbarConfiguration(&m_watcher, plix::UniqueString::Find("ToolbarFile" + std::to_string(++count)))
            .read(path, false);
    }
    // Steps through the contents with an iterator, so the index must be below their number;
    // nothing checks it here. An item of another kind comes back as null, which callers test for.
    template<class T> static T* contentAt(const Block& block, int index)
    {
        auto it = block.contents().begin();
        std::advance(it, index);
        return itemCast<T>(it->get());
    }
    // Needs a toolbar whose first item is a Block. Tests whose file starts with a tab bar or with
    // name-value pairs fetch their items directly instead.
    static Block* firstBlock(const Toolbar& toolbar) { return itemCast<Block>(toolbar.contents().front().get()); }

    test::ConfigurationFiles m_files;
    RecordingWatcher m_watcher;
};

TEST_F(ToolbarFile, BuildsEveryKindOfItemAndShowsThemWithTheirTexts)
{
    // Defined before the file is read, because the inline menu with this ID takes its caption from
    // here: "Snap to" wins over the file's "Overruled", even with HasCaption="True".
    DropdownMenuToolDefinition snap(L"TbSnap", plix::makeOwner<Info>(L"Snap to"));
    // Raised by the Ribbon element, which makes no item and does not disturb the elements after
    // it.
    TOVI_EXPECT_WARNING("An unknown xml node found!");
    plix::OwnerPtr<Toolbar> toolbar = read(R"(<?xml version="1.0" encoding="UTF-8"?>
        <Toolbar>
          <Block Workspace="Model" LeftSpacing="4" FixedWidth="300">
            <Button ID="TbSave" HasText="False"/>
            <Ribbon ID="TbNothing"/>
            <DropdownMenu ID="TbOpen">
              <DropdownMenuEntry ID="TbRecent"/>
              <DropdownMenuEntry AsSeparator="True"/>
              <DropdownMenu InlineMenu="True" ID="TbViews" Caption="Views">
                <DropdownMenuEntry ID="TbGrid" WantToMarkTheSelected="True" CheckState="True"
                                   SupportMultiSelection="False"/>
                <DropdownMenuEntry ID="TbAxes" WantToMarkTheSelected="True"/>
              </DropdownMenu>
              <DropdownMenu InlineMenu="True" ID="TbSnap" Caption="Overruled" HasCaption="True"/>
            </DropdownMenu>
            <ProgressBar Minimum="0" Maximum="200" Value="40" Visible="True"/>
            <Text Text="Ready" Readonly="True"/>
          </Block>
        </Toolbar>)");
    ASSERT_TRUE(toolbar);
    // Keys arrive in file order, a menu's button before its entries. The inline menus TbViews and
    // TbSnap and the separator are not reported.
    EXPECT_EQ(m_watcher.keys, (std::vector<std::wstring> {L"TbSave", L"TbOpen", L"TbRecent", L"TbGrid", L"TbAxes"}));

    ASSERT_EQ(toolbar->contents().size(), 1u);
    Block& block = *firstBlock(*toolbar);
    EXPECT_EQ(block.rBlockAppearanceSetting().leftSpacing, 4);
    EXPECT_EQ(block.rBlockAppearanceSetting().fixedWidth, 300);
    // The block has five child elements, but the Ribbon made nothing, so four items remain and the
    // menu has index 1.
    ASSERT_EQ(block.contents().size(), 4u);
    EXPECT_FALSE(contentAt<ButtonEx>(block, 0)->isTextVisible());
    auto* open = contentAt<DropDownButton>(block, 1);
    ASSERT_NE(open, nullptr);
    ProgressBar* progress = contentAt<ProgressBar>(block, 2);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->range().max, 200);
    EXPECT_EQ(progress->value(), 40);
    Text* text = contentAt<Text>(block, 3);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), L"Ready");
    EXPECT_TRUE(text->isReadOnly());

    DropDownBoard& board = *open->dropDownBoard();
    // TbRecent is alone in group 0; both inline menus stand after the separator and so share group
    // 1, TbViews at its front and TbSnap at its back.
    ASSERT_EQ(board.rawContents().size(), 2u);  // the separator starts a second group
    auto* views = itemCast<DropDownBoard>(board.rawContents()[1].front().get());
    ASSERT_NE(views, nullptr);
    EXPECT_TRUE(views->isInline());
    EXPECT_EQ(views->caption(), L"Views");
    // An inline menu is not announced to the watcher, but its ID can still be read from its user
    // data.
    EXPECT_EQ(views->userData().cast<std::wstring>(), L"TbViews");
    auto* grid = itemCast<CheckButton>(views->menuItem(0));
    auto* axes = itemCast<CheckButton>(views->menuItem(1));
    ASSERT_TRUE(grid && axes);
    EXPECT_TRUE(grid->isChecked());
    // SupportMultiSelection="False" makes the check exclusive. WantToMarkTheSelected alone already
    // gives a check button, as TbAxes shows, and that one starts unchecked.
    EXPECT_EQ(grid->checkType(), CheckButton::Exclusive);
    EXPECT_FALSE(axes->isChecked());
    auto* snapBoard = itemCast<DropDownBoard>(board.rawContents()[1].back().get());
    ASSERT_NE(snapBoard, nullptr);
    EXPECT_EQ(snapBoard->caption(), L"Snap to");

    test::ScopedPalette palette(ETheme::Light);
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::MainToolbar);
    toolbar->setAppearanceSetting(setting);
    QtToolbar view(toolbar.get(), Direction::Horizontal);
    EXPECT_TRUE(labelsOf(view).contains(QStringLiteral("TbOpen")));
    EXPECT_TRUE(labelsOf(view).contains(QStringLiteral("Ready")));
    EXPECT_EQ(view.findChildren<QProgressBar*>().size(), 1);
    // Declared outside the branch so that a view made there still exists when the rows are read.
    // If the board already has a view, no second one is made.
    std::unique_ptr<QtDropDownBoard> ownView;
    if (!board.qtItem()) {
        ownView = std::make_unique<QtDropDownBoard>(
            &board, toolbar->appearanceSetting()->dropDownBoardAppearanceSetting(), nullptr);
    }
    // Reads the board's own widget, since its rows are checked apart from the labels of the
    // toolbar's view.
    const QStringList rows = labelsOf(*board.qtItem());
    for (const char* row : {"TbRecent", "Views", "TbGrid", "TbAxes"})
        EXPECT_TRUE(rows.contains(QLatin1String(row))) << row << " in " << rows.join(',').toStdString();
}

TEST_F(ToolbarFile, AnElementInTheWrongPlaceFailsWithEverythingInsideButLeavesItsSiblings)
{
    // The middle part shared by three of the messages; what follows it names the element around
    // the misplaced one, and whether that one made anything.
    const std::string inBlockOrMenu = " stands in a Block, a DropdownMenu or an inline menu; this one stands in ";
    TOVI_EXPECT_WARNING("Failed to add the ButtonEx! Button" + inBlockOrMenu + "Toolbar.");
    // The inner button would be wrong for its own place too, but the message says that the button
    // around it made nothing.
    TOVI_EXPECT_WARNING("Failed to add the ButtonEx! Button" + inBlockOrMenu + "Button, which made nothing.");
    TOVI_EXPECT_WARNING("Failed to add the toolbar! A toolbar file holds one Toolbar.");
    TOVI_EXPECT_WARNING("Failed to add the Block! Block stands in a Toolbar; this one stands in Toolbar, which made "
                        "nothing.");
    // The inline menu directly in a Block raises two warnings: this one, saying that an inline
    // menu may not be created here, and the next one, which names the places allowed.
    TOVI_EXPECT_WARNING("配置出错，不允许在此处创建内联菜单");
    TOVI_EXPECT_WARNING("Failed to add the dropdownBoard! DropdownMenu stands in a DropdownMenu or an inline menu; "
                        "this one stands in Block.");
    TOVI_EXPECT_WARNING(
        "Failed to add the ButtonEx! DropdownMenuEntry" + inBlockOrMenu + "DropdownMenu, which made nothing.");
    plix::OwnerPtr<Toolbar> toolbar = read(R"(<Toolbar>
          <Button ID="TbOutside"><Button ID="TbInsideFailed"/></Button>
          <Toolbar><Block/></Toolbar>
          <Block>
            <DropdownMenu InlineMenu="True"><DropdownMenuEntry ID="TbOrphan"/></DropdownMenu>
            <Button ID="TbKept"/>
          </Block>
        </Toolbar>)");
    ASSERT_TRUE(toolbar);
    // The Block inside the refused inner Toolbar is not moved up into the outer one, so only the
    // outer toolbar's own Block counts.
    ASSERT_EQ(toolbar->contents().size(), 1u);
    EXPECT_EQ(firstBlock(*toolbar)->contents().size(), 1u);
    // Refused buttons never reach the watcher, so a host is not asked to bind something that is in
    // no toolbar.
    EXPECT_EQ(m_watcher.keys, std::vector<std::wstring> {L"TbKept"});
}

TEST_F(ToolbarFile, WrongValuesAreReportedAndChangeNothing)
{
    // One element placed alone in a Block, and the warning it raises, or null where a value is
    // passed over without one.
    struct Case {
        const char* element;
        const char* warning;
    };
    // The last two rows go without a warning: Minimum="10" with no Maximum leaves the range
    // starting at 0, and AsComboBox="true" in lower case does not count as True, so the item stays
    // an ordinary drop-down button.
    const Case cases[] = {
        {R"(<Button HasText="yes"/>)", "Invalid XML attribute value! HasText=\"yes\" is neither True nor False"},
        {R"(<Text Readonly="no"/>)", "Invalid XML attribute value! Readonly=\"no\" is neither True nor False"},
        {R"(<DropdownMenu><DropdownMenuEntry WantToMarkTheSelected="True" CheckState="on"/></DropdownMenu>)",
            "Invalid XML attribute value!"},
        {R"(<DropdownMenu><DropdownMenuEntry WantToMarkTheSelected="True" SupportMultiSelection="1"/></DropdownMenu>)",
            "Invalid XML attribute value!"},
        {R"(<ProgressBar Visible="Yes"/>)", "Don't know this attribute!"},
        {R"(<ProgressBar Minimum="10"/>)", nullptr},
        {R"(<DropdownMenu AsComboBox="true"/>)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        if (c.warning)
            TOVI_EXPECT_WARNING(c.warning);
        plix::OwnerPtr<Toolbar> toolbar = read(QByteArray("<Toolbar><Block>") + c.element + "</Block></Toolbar>");
        ASSERT_TRUE(toolbar);
        // Each row holds exactly one element, so the front item is the one under test. The casts
        // below pick the checks that fit its kind; the others give null and are skipped.
        Item* item = firstBlock(*toolbar)->contents().front().get();
        if (auto* button = itemCast<ButtonEx>(item)) {
            EXPECT_TRUE(button->isTextVisible());
        }
        if (auto* text = itemCast<Text>(item)) {
            EXPECT_FALSE(text->isReadOnly());
        }
        if (auto* progress = itemCast<ProgressBar>(item)) {
            EXPECT_TRUE(progress->visible());
            EXPECT_EQ(progress->range().min, 0);
        }
        if (auto* menu = itemCast<DropDownButton>(item)) {
            // The AsComboBox row has a menu without entries, so this relies on menuItem(0) and the
            // cast coping with an empty board.
            if (auto* check = itemCast<CheckButton>(menu->dropDownBoard()->menuItem(0))) {
                EXPECT_FALSE(check->isChecked());
                // Independent is what an entry has when SupportMultiSelection="1" was not
                // understood; a valid False would have made it Exclusive.
                EXPECT_EQ(check->checkType(), CheckButton::Independent);
            }
        }
        if (QByteArray(c.element).contains("AsComboBox")) {
            EXPECT_EQ(item->type(), EItemType::DropDownButton);
        }
    }
}

TEST_F(ToolbarFile, MissingCutOffAndToolbarlessFilesGiveWhatWasBuilt)
{
    TOVI_EXPECT_WARNING("An unknown xml node found!");
    EXPECT_FALSE(read("<Menu/>"));

    TOVI_EXPECT_WARNING(" does not exist!");
    EXPECT_FALSE(MajorToolbarConfiguration(&m_watcher, nullptr).read(m_files.path(QStringLiteral("No.xml")), false));

    TOVI_EXPECT_WARNING("Failed to parse");
    // The text stops inside the second button's ID. That start tag is never finished, so neither
    // the block nor the watcher gets a button named TbCu.
    plix::OwnerPtr<Toolbar> toolbar = read(R"(<Toolbar><Block><Button ID="TbBeforeTheCut"/><Button ID="TbCu)");
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(firstBlock(*toolbar)->contents().size(), 1u);
    EXPECT_EQ(m_watcher.keys, std::vector<std::wstring> {L"TbBeforeTheCut"});
}

TEST_F(ToolbarFile, AWatcherMayTakeAwayTheButtonItIsToldOf)
{
    // Binds nothing and takes away what it cannot bind: an entry from its board, or a whole block.
    struct TakingAway : IToolbarWatcher {
        // The key is recorded first, because the button may be gone after the branches below and
        // must not be touched then. An entry's parent is its board and a button's parent is its
        // block, but a row's button sits inside the name-value pair, so its block is two steps up.
        void onAdded(const std::wstring& key, ButtonEx* button) const override
        {
            keys.push_back(key);
            if (key == L"TbUnbound")
                itemCast<DropDownBoard>(button->parent())->removeMenuItem(button);
            else if (key == L"TbRebuild" || key == L"TbRowGone")
                itemCast<Block>(key == L"TbRowGone" ? button->parent()->parent() : button->parent())->clearContents();
        }
        mutable std::vector<std::wstring> keys;
    } watcher;
    const std::wstring path = m_files.write(QStringLiteral("TakenAway.xml"), R"(<Toolbar>
          <Block>
            <DropdownMenu ID="TbMenu">
              <DropdownMenuEntry ID="TbUnbound"/>
              <DropdownMenuEntry ID="TbKept"/>
            </DropdownMenu>
          </Block>
          <Block>
            <Button ID="TbRebuild"/>
            <Button ID="TbAfter"/>
          </Block>
          <Block>
            <NameValuePair Caption="Style" Value="PushButton" ID="TbRowGone"/>
            <Text Text="After the row"/>
          </Block>
        </Toolbar>)");
    plix::OwnerPtr<Toolbar> toolbar
        = MajorToolbarConfiguration(&watcher, plix::UniqueString::Find("ToolbarFileTakenAway")).read(path, false);
    ASSERT_TRUE(toolbar);
    // TbKept and TbAfter show that reading goes on after the item just reported has been removed,
    // in the same board and in the same block.
    EXPECT_EQ(watcher.keys,
        (std::vector<std::wstring> {L"TbMenu", L"TbUnbound", L"TbKept", L"TbRebuild", L"TbAfter", L"TbRowGone"}));
    // clearContents empties a block but leaves it in the toolbar, so all three are still there.
    ASSERT_EQ(toolbar->contents().size(), 3u);
    auto* menu = contentAt<DropDownButton>(*firstBlock(*toolbar), 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->dropDownBoard()->menuItemCount(), 1);
    auto block = std::next(toolbar->contents().begin());
    EXPECT_EQ(itemCast<Block>(block->get())->contents().size(), 1u) << "the button after the rebuilt block's";
    Block& rowBlock = *itemCast<Block>(std::next(block)->get());
    // The row was cleared away as its button was reported; the Text read next is added to the same
    // block and is its only item.
    ASSERT_EQ(rowBlock.contents().size(), 1u);
    EXPECT_NE(contentAt<Text>(rowBlock, 0), nullptr);
}

TEST_F(ToolbarFile, NameValueRowsTakeTheirKindBorderAndKey)
{
    TOVI_EXPECT_WARNING("Don't know this attribute!");
    TOVI_EXPECT_WARNING("item为空!");
    TOVI_EXPECT_WARNING("Failed to add the NameValuePair!");
    plix::OwnerPtr<Toolbar> toolbar = read(R"(<Toolbar>
          <NameValuePairs/>
          <Block>
            <NameValuePair Caption="Layer" Value="List" ID="TbLayers" ValueHasBorder="True"/>
            <NameValuePair Caption="Style" Value="PushButton" ID="TbStyle"/>
            <NameValuePair Caption="Odd" Value="PushButton" ValueHasBorder="maybe"/>
            <NameValuePair Caption="Nothing"/>
          </Block>
        </Toolbar>)");
    ASSERT_TRUE(toolbar);
    ASSERT_EQ(toolbar->contents().size(), 2u);
    EXPECT_EQ(toolbar->contents().front()->type(), EItemType::NameValuePairs);
    Block& block = *itemCast<Block>(toolbar->contents().back().get());
    // A bad ValueHasBorder costs only the border setting, so the Odd row stays. The row without a
    // Value is not added, which leaves three of the four.
    ASSERT_EQ(block.contents().size(), 3u);

    auto* layers = contentAt<NameValuePair>(block, 0);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->name()->text(), L"Layer");
    EXPECT_FALSE(layers->isTagNameType());
    EXPECT_EQ(layers->value()->type(), EItemType::List);
    // The ID of a List value is kept as its user data and is not reported to the watcher.
    EXPECT_EQ(layers->value()->userData().cast<std::wstring>(), L"TbLayers");
    auto* style = contentAt<NameValuePair>(block, 1);
    EXPECT_TRUE(style->isTagNameType());
    EXPECT_TRUE(contentAt<NameValuePair>(block, 2)->isTagNameType());
    // Only the push button with an ID is reported; the one in the Odd row has none and stays
    // unannounced.
    EXPECT_EQ(m_watcher.keys, std::vector<std::wstring> {L"TbStyle"});
    EXPECT_EQ(m_watcher.buttons.front(), style->value());
}

TEST_F(ToolbarFile, AnAddInFileAddsItsWorkspaceTabsToTheTabBarTheToolbarHas)
{
    plix::OwnerPtr<Toolbar> toolbar = read(R"(<Toolbar>
          <WorkspaceTabBar>
            <WorkspaceTab Key="Model" Caption="Model"/>
            <WorkspaceTab Key="Annotate" Caption="Annotate" AsCurrent="True"/>
          </WorkspaceTabBar>
          <Block><Button ID="TbOwn"/></Block>
        </Toolbar>)");
    ASSERT_TRUE(toolbar);
    auto* bar = itemCast<WorkspaceTabBar>(toolbar->contents().front().get());
    ASSERT_NE(bar, nullptr);
    // AsCurrent="True" stands on the second tab, hence index 1.
    EXPECT_EQ(bar->currentIndex(), 1);

    // Visible="Maybe" is reported and ignored, so the added tab stays visible.
    TOVI_EXPECT_WARNING("Don't know this attribute!");
    EXPECT_TRUE(MinorToolbarConfiguration(&m_watcher, toolbar.get())
                    .read(m_files.write(QStringLiteral("AddIn.xml"), R"(<Toolbar>
          <WorkspaceTabBar><WorkspaceTab Key="Render" Caption="Render" Visible="Maybe"/></WorkspaceTabBar>
          <Block Workspace="Render"><Button ID="TbAddIn"/></Block>
        </Toolbar>)")));
    // Two tabs of the toolbar's own and one from the add-in file, in that order, so Render has
    // index 2.
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->workspaceTabAt(2)->caption(), L"Render");
    EXPECT_EQ(bar->workspaceTabAt(2)->workspaceKey(), L"Render");
    EXPECT_TRUE(bar->workspaceTabAt(2)->visible());
    // The tab bar, the toolbar's own block and the added block. The add-in's WorkspaceTabBar
    // element only leads to the existing bar and adds no second one.
    ASSERT_EQ(toolbar->contents().size(), 3u);
    EXPECT_EQ(m_watcher.keys, (std::vector<std::wstring> {L"TbOwn", L"TbAddIn"}));
    // The added button must hang in the existing toolbar's tree, not in one made for the add-in
    // file.
    EXPECT_EQ(m_watcher.buttons.back()->root(), toolbar.get());

    // A toolbar without a tab bar takes no tabs from an add-in file.
    plix::OwnerPtr<Toolbar> plain = read(R"(<Toolbar><Block/></Toolbar>)");
    TOVI_EXPECT_WARNING("Failed to add the WorkspaceTabBar! The toolbar has no workspace tab bar for its tabs.");
    TOVI_EXPECT_WARNING("Failed to add the WorkspaceTab! WorkspaceTab stands in a WorkspaceTabBar; this one stands in "
                        "WorkspaceTabBar, which made nothing.");
    // The read still succeeds: tabs that find no bar are reported and dropped, but they don't make
    // the whole file fail.
    EXPECT_TRUE(MinorToolbarConfiguration(&m_watcher, plain.get())
                    .read(m_files.write(QStringLiteral("Tabs.xml"),
                        R"(<Toolbar><WorkspaceTabBar><WorkspaceTab Caption="Lost"/></WorkspaceTabBar></Toolbar>)")));
    EXPECT_EQ(plain->contents().size(), 1u);
}

}  // namespace
}  // namespace tovi
