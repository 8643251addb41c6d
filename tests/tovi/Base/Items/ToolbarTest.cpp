/*
 * These tests drive toolbars and their blocks through the item interface and check contents,
 * spacings, workspaces and the lifetime of items that are cleared from inside their own event. A
 * test builds a toolbar under a key, gives it a style through giveStyle() where the look matters,
 * and adds items to it. Events come back through a RecordingHandler, whose hook lets a test change
 * the toolbar while a text is still reporting its change.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>

#include <plix/UniqueString.h>
#include <plix/WeakPtr.h>

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace tovi {
namespace {

/// A key that no other toolbar of the process has had.
const plix::UniqueString* freshKey()
{
    // The counter goes up before it is used, so the keys run ItemTest1, ItemTest2 and so on.
    static int count = 0;
    return plix::UniqueString::Find("ItemTest" + std::to_string(++count));
}

using Style = AppearanceSetting::EStyle;

void giveStyle(Toolbar& toolbar, Style style)
{
    plix::OwnerPtr<AppearanceSetting> owner(new AppearanceSetting(style));
    toolbar.setAppearanceSetting(owner);
}

// heights keeps the reported heights in order. onText may stay empty; calling an empty
// std::function would throw, hence the check before the call.
struct RecordingHandler : IItemEventHandler {
    std::vector<int> heights;
    std::function<void(Text*)> onText;
    void onHeightChanged(Toolbar*, int height) override { heights.push_back(height); }
    void onTextChanged(Text* text) override
    {
        if (onText)
            onText(text);
    }
};

TEST(Toolbar, KnowsItsContentsInOrder)
{
    Toolbar toolbar(plix::UniqueString::Find("ContentsInOrder"));
    Toolbar other(freshKey());
    EXPECT_TRUE(toolbar.rawContents().empty());
    Block* block = toolbar.addBlock();
    ButtonEx* button = toolbar.addButton();
    ButtonEx* dropDown = toolbar.addDropdownButton();
    // Asked for twice, the breadcrumb must stay the same object. It stands apart from the
    // contents: indexOf() gives -1 for it and clearContents() spares it.
    toolbar.wantBreadcrumb();
    Text* breadcrumb = toolbar.breadcrumb();
    toolbar.wantBreadcrumb();

    EXPECT_EQ(toolbar.rawContents(), (std::vector<Item*> {block, button, dropDown}));
    EXPECT_EQ(toolbar.indexOf(block), 0);
    EXPECT_EQ(toolbar.indexOf(dropDown), 2);
    EXPECT_EQ(toolbar.indexOf(breadcrumb), -1);
    EXPECT_EQ(toolbar.indexOf(other.addBlock()), -1);
    EXPECT_EQ(toolbar.indexOf(nullptr), -1);
    EXPECT_EQ(block->index(), 0);
    EXPECT_EQ(toolbar.breadcrumb(), breadcrumb);
    EXPECT_TRUE(breadcrumb->isReadOnly());
    EXPECT_EQ(button->type(), EItemType::PushButton);
    EXPECT_EQ(dropDown->type(), EItemType::DropDownButton);
    EXPECT_EQ(button->parent(), &toolbar);

    toolbar.clearContents();
    EXPECT_TRUE(toolbar.contents().empty());
    EXPECT_EQ(toolbar.breadcrumb(), breadcrumb);
}

TEST(Toolbar, ReportsABlocksHeightWithItsMargins)
{
    test::ScopedPalette palette(ETheme::Light);
    Toolbar toolbar(freshKey());
    giveStyle(toolbar, Style::Panel);
    toolbar.changeAppearanceSetting([](AppearanceSetting* setting) {
        setting->toolbarAppearanceSetting().contentsMargins.top = 2;
        setting->toolbarAppearanceSetting().contentsMargins.bottom = 3;
    });
    Block* block = toolbar.addBlock();
    block->dumpContents();  // no handler yet: nothing to report to
    RecordingHandler handler;
    toolbar.setEventHandler(&handler);
    block->dumpContents();
    // The 89 includes the margins of 2 above and 3 below, which leaves 84 for the block itself. A
    // single entry also shows that the dump made before the handler was set is not reported later.
    EXPECT_EQ(handler.heights, std::vector<int> {89});
}

TEST(Toolbar, ContentThatIsHandlingAnEventOutlivesClearing)
{
    test::ScopedPalette palette(ETheme::Light);
    Toolbar toolbar(freshKey());
    giveStyle(toolbar, Style::Panel);
    RecordingHandler handler;
    toolbar.setEventHandler(&handler);

    // A command rebuilds the block of the text that is being edited: the text waits in the bin.
    Block* block = toolbar.addBlock();
    plix::WeakPtr<Item> text(block->addText());
    handler.onText = [&](Text*) { block->clearContents(); };
    // setText() calls the handler, which clears the block while setText() of that very text is
    // still running. The text leaves the contents at once but must live until the call is over;
    // qWaitFor() then runs the event loop for up to 5000 ms until it is gone.
    static_cast<Text*>(text.get())->setText(L"rebuild the block", true);
    EXPECT_FALSE(block->hasContents());
    ASSERT_TRUE(text);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text; }, 5000));

    // A command rebuilds the whole toolbar: the block around the text waits too.
    text = block->addText();
    plix::WeakPtr<Item> weakBlock(block);
    handler.onText = [&](Text*) { toolbar.clearContents(); };
    static_cast<Text*>(text.get())->setText(L"rebuild the toolbar", true);
    EXPECT_TRUE(toolbar.contents().empty());
    ASSERT_TRUE(text && weakBlock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text && !weakBlock; }, 5000));
}

TEST(Block, ShrinksItsSpacingsInTheCompactStyle)
{
    test::ScopedPalette palette(ETheme::Light);
    Toolbar compact(freshKey());
    giveStyle(compact, Style::MainToolbarSmallIcons);
    Toolbar big(freshKey());
    giveStyle(big, Style::MainToolbar);
    Toolbar bare(freshKey());

    struct Case {
        Toolbar* toolbar;
        int spacing;
        int expectedLeft;
        int expectedBottom;
    };
    for (const Case& c :
        {Case {&compact, 4, 4, -2}, Case {&compact, 8, 2, 2}, Case {&big, 8, 8, 8}, Case {&bare, 8, 8, 8}}) {
        Block* block = c.toolbar->addBlock();
        // The reference leads into the block's own setting, so the getters below work from what is
        // written here.
        Block::BlockAppearanceSetting& setting = block->rBlockAppearanceSetting();
        setting.leftSpacing = setting.topSpacing = setting.rightSpacing = setting.bottomSpacing
            = setting.spacingBetweenControls = c.spacing;
        // In the compact style 8 becomes 8 - 6 = 2 everywhere. With 4 the result would be -2: the
        // left, top, right and inner spacings then stay at 4, while the bottom one does go to -2.
        // The big style and the toolbar without a setting keep their 8.
        setting.spacingShrink = 6;
        EXPECT_EQ(block->leftSpacing(), c.expectedLeft) << c.spacing;
        EXPECT_EQ(block->topSpacing(), c.expectedLeft);
        EXPECT_EQ(block->rightSpacing(), c.expectedLeft);
        EXPECT_EQ(block->spacingBetweenControls(), c.expectedLeft);
        EXPECT_EQ(block->bottomSpacing(), c.expectedBottom) << c.spacing;
    }
}

TEST(Block, LeavesTheFixedWidthLessItsSpacingsToItsControls)
{
    Toolbar toolbar(freshKey());
    Block* block = toolbar.addBlock();
    Block::BlockAppearanceSetting& setting = block->rBlockAppearanceSetting();
    setting.leftSpacing = 6;
    setting.rightSpacing = 4;
    // Without a fixed width the answer is -1, with no spacings taken off it. With 100 the controls
    // get 100 - 6 - 4 = 90.
    EXPECT_EQ(block->fixedWidth(true), -1);
    setting.fixedWidth = 100;
    EXPECT_EQ(block->fixedWidth(true), 90);
    EXPECT_EQ(block->fixedWidth(false), 100);
}

TEST(Block, CollectsWorkspacesAndFollowsItsExpectedVisibility)
{
    Toolbar toolbar(freshKey());
    Block* block = toolbar.addBlock();
    // The calls add up: the first is split at the comma into two names, the empty one adds no
    // name, and the last joins the others instead of replacing them.
    block->setWorkspace(L"Model,Annotate");
    block->setWorkspace(L"");
    block->setWorkspace(L"Review");
    EXPECT_EQ(block->workspace(), (std::set<std::wstring> {L"Annotate", L"Model", L"Review"}));

    block->setExpectedVisible(true);
    EXPECT_TRUE(block->visible());
    block->setExpectedVisible(false);
    EXPECT_FALSE(block->visible());
    EXPECT_FALSE(block->expectedVisible());
}

TEST(Block, AddsNothingForAKindThatHasNoButton)
{
    Toolbar toolbar(freshKey());
    Block* block = toolbar.addBlock();
    TOVI_EXPECT_WARNING("Don't support this kind of button!");
    EXPECT_EQ(block->addButton(EItemType::Block), nullptr);
    EXPECT_FALSE(block->hasContents());
    EXPECT_EQ(block->index(), 0);
}

}  // namespace
}  // namespace tovi
