/*
 * Tests the rebuilding of a toolbar block through a BlockRenovator, which empties the block when
 * it is created, takes the new buttons one by one and finishes its work when it is destroyed. The
 * first tests use a bare toolbar and a watcher that records the added keys. The rest go through
 * the assistant panel, placed in a test desktop, which hands out a renovator for a block number.
 * They also cover a block or toolbar that goes away while its renovator is still held.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Components/AssistantPanel.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <plix/UniqueString.h>
#include <plix/WeakPtr.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

namespace tovi {
namespace {

/// Binds buttons to nothing but records their keys.
struct Watcher : IToolbarWatcher {
    // The hook is const, so the key list has to be mutable. The tooltip set here lets the test see
    // whether the host's own Info wins over the watcher's.
    void onAdded(const std::wstring& key, ButtonEx* button) const override
    {
        keys.push_back(key);
        button->assignInfo(Info(key, L"tip of " + key));
    }
    mutable std::vector<std::wstring> keys;
};

TEST(BlockRenovator, RebuildsTheBlockOfTheButtonBeingClicked)
{
    Toolbar toolbar {plix::UniqueString::Find("RenovatorTest", true)};
    Block* block = toolbar.addBlock();
    ButtonEx* old = block->addButton(EItemType::PushButton);
    ASSERT_TRUE(old);
    Watcher watcher;
    // The renovator is local to the click handler, so the whole rebuild, from emptying to
    // finishing, happens while the old button is still handling its click.
    std::function<void()> onClick = [&] {
        BlockRenovator renovator(block, &watcher);
        EXPECT_TRUE(block->contents().empty());
        renovator.addButton(L"A", false, true, plix::makeOwner<Info>(L"caption", L"host tip"));
        renovator.addButton(L"B", false, false, nullptr);
    };
    struct Clicks : IItemEventHandler {
        std::function<void()>* run = nullptr;
        void onClicked(Item*) override { (*run)(); }
    } clicks;
    // Has to be set before the click is sent, since onClicked calls through this pointer
    // unchecked.
    clicks.run = &onClick;
    toolbar.setEventHandler(&clicks);

    // The old button is still on its event while its block is emptied.
    toolbar.eventDispatcher()->onClicked(old);
    EXPECT_EQ(watcher.keys, (std::vector<std::wstring> {L"A", L"B"}));
    ASSERT_EQ(block->rawContents().size(), 2u);
    auto* first = itemCast<ButtonEx>(block->rawContents()[0]);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(first->info()->tooltip(), L"host tip");
    // Only the tooltip of the host's Info shows up: its caption "caption" does not reach the
    // button, and neither does the key the watcher had set as one.
    EXPECT_TRUE(first->info()->caption().empty());
}

TEST(BlockRenovator, ABlockGoneBeforeTheEndOnlyWarns)
{
    Watcher watcher;
    // Held by pointer so that the toolbar and its block can be destroyed while the renovator lives
    // on.
    auto toolbar = plix::makeOwner<Toolbar>(plix::UniqueString::Find("RenovatorGone", true));
    auto renovator = plix::makeOwner<BlockRenovator>(toolbar->addBlock(), &watcher);
    renovator->addButton(L"A", true, false, nullptr);
    toolbar = nullptr;
    TOVI_EXPECT_WARNING("m_block为空");
    // Finishing happens here, with the block already gone; it must end in the warning and not
    // touch the block.
    renovator = nullptr;
}

/// The library's assistant panel, placed in an area of a test desktop.
class AssistantPanelTest : public ::testing::Test {
protected:
    AssistantPanelTest() : tree(400, 600)
    {
        test::tolerateDiagnostic("does not support raise()");
        test::tolerateDiagnostic("does not support setting window opacity");
        test::tolerateDiagnostic("This plugin does not support");
        ArrangementArea* column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        tree.desktop->submit();
        column->addArrangementArea(ELayoutPattern::Fill)->setArrangementAreaContent(panel);
    }
    ~AssistantPanelTest() override
    {
        // The panel is fetched through get() and not owned by the fixture, so it is detached
        // before the tree goes. A test may already have detached it, in which case there is no
        // area.
        if (ArrangementArea* area = panel->arrangementArea())
            area->disconnectFromArrangementAreaContent();
        // Carries out pending deleteLater calls now, as no event loop runs between tests to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::ScopedPalette palette {ETheme::Light};
    test::LayoutTree tree;
    AssistantPanel* panel = AssistantPanel::get();
};

TEST_F(AssistantPanelTest, RenovatesTheBlockOfTheGivenNumberCountingBlocksOnly)
{
    Toolbar* toolbar = panel->rawToolbar();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(toolbar->rawContents().size(), 1u);
    Block* first = itemCast<Block>(toolbar->rawContents().front());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->hasContents());
    // A loose button between the two blocks. Counting every item would make the second block
    // number 2; counting blocks only makes it number 1, which is why 2 has to be refused.
    ASSERT_NE(toolbar->addButton(), nullptr);
    Block* second = toolbar->addBlock();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->addButton(EItemType::PushButton), nullptr);

    // Three items, two of them blocks.
    for (int none : {-1, 2, 3})
        EXPECT_FALSE(panel->renovateBlockAt(none)) << none;
    // A refused number must leave the blocks as they were.
    EXPECT_TRUE(first->hasContents());
    EXPECT_TRUE(second->hasContents());

    plix::OwnerPtr<BlockRenovator> renovator = panel->renovateBlockAt(1);
    ASSERT_TRUE(renovator);
    // Obtaining the renovator is enough to empty its block, before any button is added.
    EXPECT_FALSE(second->hasContents());
    EXPECT_TRUE(first->hasContents());
}

TEST_F(AssistantPanelTest, ClicksOnlyTheLastMarkedButtonOnceItsBlockIsShownAgain)
{
    // A tool that logs its key when clicked. The keys match the ones passed to addButton below.
    struct Command : ButtonToolDefinition {
        Command(const wchar_t* key, std::vector<std::wstring>& log)
            : ButtonToolDefinition(key, true, plix::makeOwner<Info>(key)), log(log)
        {
        }
        void onClicked() override { log.push_back(key()); }
        std::vector<std::wstring>& log;
    };
    std::vector<std::wstring> log;
    Command first(L"ApFirst", log), second(L"ApSecond", log);
    Block* block = itemCast<Block>(panel->rawToolbar()->rawContents().front());
    ASSERT_NE(block, nullptr);
    {
        plix::OwnerPtr<BlockRenovator> renovator = panel->renovateBlockAt(0);
        ASSERT_TRUE(renovator);
        renovator->addButton(L"ApFirst", true, false, nullptr);
        renovator->addButton(L"ApSecond", true, true, nullptr);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<std::wstring> {L"ApSecond"}));
    ASSERT_EQ(block->rawContents().size(), 2u);
    auto* clicked = itemCast<ButtonEx>(block->rawContents()[1]);
    ASSERT_NE(clicked, nullptr);
    // The clicked button already has its Qt item, and the click does not leave it selected,
    // although it was added with both flags true.
    EXPECT_NE(clicked->getQtItem(), nullptr);
    EXPECT_FALSE(clicked->isSelected());
}

TEST_F(AssistantPanelTest, ARenovatorKeptPastThePanelsToolbarAddsToNothing)
{
    plix::OwnerPtr<BlockRenovator> renovator = panel->renovateBlockAt(0);
    ASSERT_TRUE(renovator);
    // Watches the block without keeping it alive, to prove below that it still exists when
    // addButton turns it down.
    plix::WeakPtr<Block> old(itemCast<Block>(panel->rawToolbar()->rawContents().front()));
    // Taken down with its stage: the toolbar waits in the bin.
    panel->arrangementArea()->disconnectFromArrangementAreaContent();
    ASSERT_FALSE(old.expired());
    TOVI_EXPECT_WARNING("btn为空");
    renovator->addButton(L"ApGone", true, false, nullptr);
    // The old block is still there but no longer in use, so the button must not end up in it.
    EXPECT_FALSE(old->hasContents());
    TOVI_EXPECT_WARNING("m_block为空");
    // Finishing warns as well: the renovator treats its block as gone, even though the object has
    // not been destroyed yet.
    renovator = nullptr;
}

}  // namespace
}  // namespace tovi
