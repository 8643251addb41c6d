/*
 * Checks the model side of a name-value grid, without a view: each added value sits in a
 * NameValuePair row that makes its own name text from the given Info. The factories return the
 * value, and the tests reach the row through the value's parent. Also covered are kinds and
 * parents a row does not support, the removal of empty blocks, and a row destroyed while its value
 * is still on event.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>

#include <gtest/gtest.h>

#include <QTest>

namespace tovi {
namespace {

// Destroys the grid's rows from inside the check's own event; `grid` has to be set before an event
// is dispatched.
struct ClearOnCheck : IItemEventHandler {
    NameValuePairs* grid = nullptr;
    void onCheckStatusChanged(Check*, bool) override { grid->clearContents(); }
};

class NameValuePairsTest : public ::testing::Test {
protected:
    // Must stay above `grid`, whose initializer already calls into the toolbar.
    Toolbar toolbar {plix::UniqueString::Find("NameValuePairsTest")};
    NameValuePairs* grid = toolbar.addNameValuePairs();
};

TEST_F(NameValuePairsTest, ARowNamesItselfFromItsInfo)
{
    Check* check = grid->addCheck(plix::makeOwner<Info>(L"Snap to grid", L"Snaps points"));
    ASSERT_NE(nullptr, check);
    auto* row = itemCast<NameValuePair>(check->parent());
    ASSERT_NE(nullptr, row);
    // The check is the row's value and not itself an entry of the grid; the grid lists the row.
    EXPECT_EQ(row, grid->rawContents().back());
    EXPECT_EQ(L"Snap to grid", row->name()->text());
    EXPECT_TRUE(row->name()->isReadOnly());
    EXPECT_EQ(eFramelessText, row->name()->getStyle());
    EXPECT_EQ(L"Snap to grid", row->name()->qtObjectName());

    // A row can also live in a plain block. The final `true` makes its name a tag, which changes
    // the name's style.
    Item* tag = toolbar.addBlock()->addNameValuePair(plix::makeOwner<Info>(L"Tag"), EItemType::Text, true);
    auto* tagRow = itemCast<NameValuePair>(tag->parent());
    ASSERT_NE(nullptr, tagRow);
    EXPECT_TRUE(tagRow->isTagNameType());
    EXPECT_EQ(eTagText, tagRow->name()->getStyle());
}

TEST_F(NameValuePairsTest, EachFactoryMakesItsKindOfValue)
{
    EXPECT_EQ(EItemType::PushButton, grid->addButton(plix::makeOwner<Info>(L"b"))->type());
    EXPECT_NE(nullptr, grid->addCheckGroup(plix::makeOwner<Info>(L"g")));
    EXPECT_NE(nullptr, grid->addCheckList(plix::makeOwner<Info>(L"c")));
    EXPECT_NE(nullptr, grid->addList(plix::makeOwner<Info>(L"l")));
    EXPECT_NE(nullptr, grid->addText(plix::makeOwner<Info>(L"t")));
    EXPECT_NE(nullptr, grid->addWidgetAgent(plix::makeOwner<Info>(L"w")));
    EXPECT_NE(nullptr, grid->addColorControl(plix::makeOwner<Info>(L"colour")));
    // Each of the seven factory calls above added exactly one row.
    EXPECT_EQ(7u, grid->contents().size());
}

TEST_F(NameValuePairsTest, AValueBlockTakesTheGridSpacing)
{
    test::ScopedPalette palette(ETheme::Light);
    plix::OwnerPtr<AppearanceSetting> appearance = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle(0));
    const int spacing = appearance->nameValuePairsAppearanceSetting().spacingBetweenControlsInBlock();
    // The look is set on the toolbar, yet the block inside the grid's row has to carry its
    // spacing.
    toolbar.setAppearanceSetting(appearance);
    Block* block = grid->addBlock(plix::makeOwner<Info>(L"cell"));
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(spacing, block->blockAppearanceSetting().spacingBetweenControls);
}

TEST_F(NameValuePairsTest, AnUnsupportedKindGivesARowWithoutValue)
{
    for (EItemType kind : {EItemType::CheckButton, EItemType::NameValuePair, EItemType::FamilyTypeButton}) {
        TOVI_EXPECT_WARNING("Failed to make this value!");
        plix::OwnerPtr<Info> name = plix::makeOwner<Info>(L"odd");
        // The row lives on the stack with the grid as its parent, so it is destroyed at the end of
        // each round.
        NameValuePair row(grid, name, kind, false);
        // An unsupported kind warns but still leaves a row with a name, so code that walks rows
        // must expect a null value.
        EXPECT_EQ(nullptr, row.value());
        EXPECT_NE(nullptr, row.name());
    }
}

TEST_F(NameValuePairsTest, ARowUnderAnotherKindOfParentWarnsAndIsMadeAllTheSame)
{
    TOVI_EXPECT_WARNING("Should not add a name-value into this parent item!");
    plix::OwnerPtr<Info> name = plix::makeOwner<Info>(L"stray");
    // The parent's kind is only warned about: the row is attached to the toolbar and gets its name
    // and value as usual.
    NameValuePair row(&toolbar, name, EItemType::Text, false);
    EXPECT_EQ(&toolbar, row.parent());
    ASSERT_NE(nullptr, row.value());
    EXPECT_EQ(EItemType::Text, row.value()->type());
    EXPECT_EQ(L"stray", row.name()->text());
}

TEST_F(NameValuePairsTest, ErasingEmptyBlocksKeepsTheOrderOfTheRest)
{
    Item* row = grid->addCheck(plix::makeOwner<Info>(L"row"))->parent();
    grid->addNameValuePairBlock(plix::makeOwner<Info>(L"empty"), true);
    NameValuePairBlock* full = grid->addNameValuePairBlock(plix::makeOwner<Info>(L"full"), false);
    full->addText(plix::makeOwner<Info>(L"inner"));
    grid->eraseEmptyNameValuePairBlocks();
    // Of row, empty and full, only the block without rows goes. The check's row is not a block and
    // stays, as does the filled block, in the old order.
    EXPECT_EQ(std::vector<Item*>({row, full}), grid->rawContents());
    EXPECT_EQ(L"full", full->info()->caption());
}

TEST_F(NameValuePairsTest, ARowDestroyedDuringItsValuesEventDefersTheValue)
{
    ClearOnCheck events;
    events.grid = grid;
    toolbar.setEventHandler(&events);
    Check* check = grid->addCheck(plix::makeOwner<Info>(L"row"));
    // Watches the check without keeping it alive.
    plix::WeakPtr<Check> watch(check);
    // The handler clears the grid during this call, while the check is still the sender of the
    // open event.
    toolbar.eventDispatcher()->onCheckStatusChanged(check, true);
    // The row leaves the grid at once, but its value must survive until the event is over, as the
    // dispatch is still using it.
    EXPECT_TRUE(grid->contents().empty());
    EXPECT_FALSE(watch.expired()) << "the value waits in the trash bin";
    // The deferred value is destroyed once the event loop runs; this spins the loop for up to five
    // seconds until that has happened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.expired(); }, 5000));
}

}  // namespace
}  // namespace tovi
