/*
 * Creates icon-only command buttons in a toolbar block and checks whether a weakly held block may
 * still be filled.
 */
#include <tovi/Components/CommandButtons.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/IToolbarWatcher.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>

namespace tovi {
namespace commandButtons {

ButtonEx* add(Block* block, const IToolbarWatcher* watcher, const std::wstring& key, const plix::OwnerPtr<Info>& info)
{
    ButtonEx* button = block ? block->addButton(EItemType::PushButton) : nullptr;
    TOVI_CHECK(button, "btn为空", return nullptr);
    button->showText(false);
    button->showIcon(true);
    if (watcher)
        watcher->onAdded(key, button);
    // Comes after the watcher because Component::onAdded assigns the command's own info, which
    // this tooltip and icon then replace.
    if (info)
        button->assignInfo(Info(L"", info->tooltip(), info->iconDir()));
    return button;
}

Block* liveBlock(const plix::WeakPtr<Block>& block)
{
    Block* live = block.get();
    // Starts at the block itself and climbs its parents, so a discarded toolbar above it counts
    // too.
    for (const Item* one = live; one; one = one->parent())
        if (one->isDiscarded())
            return nullptr;
    return live;
}

}  // namespace commandButtons
}  // namespace tovi
