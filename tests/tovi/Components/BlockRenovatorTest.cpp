#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Components/AssistantPanel.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <functional>

namespace tovi {
namespace {

/// Binds buttons to nothing but records their keys.
struct Watcher : IToolbarWatcher {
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
    EXPECT_TRUE(first->info()->caption().empty());
}

TEST(BlockRenovator, ABlockGoneBeforeTheEndOnlyWarns)
{
    Watcher watcher;
    auto toolbar = plix::makeOwner<Toolbar>(plix::UniqueString::Find("RenovatorGone", true));
    auto renovator = plix::makeOwner<BlockRenovator>(toolbar->addBlock(), &watcher);
    renovator->addButton(L"A", true, false, nullptr);
    toolbar = nullptr;
    TOVI_EXPECT_WARNING("m_block为空");
    renovator = nullptr;
}

}  // namespace
}  // namespace tovi
