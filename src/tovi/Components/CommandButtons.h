#pragma once

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <string>

namespace tovi {

class Block;
class ButtonEx;
class Info;
class IToolbarWatcher;

namespace commandButtons {

/// Appends an icon-only push button to `block`, bound by `watcher` to the command of `key`. A
/// given `info` lends the button its tooltip and icon, never a caption. Answers null (warning
/// "btn为空") when the block makes no button.
ButtonEx* add(Block* block, const IToolbarWatcher* watcher, const std::wstring& key, const plix::OwnerPtr<Info>& info);

/// The block a builder fills, or null once it left its panel: destroyed, or discarded with its
/// toolbar and only waiting in the trash bin. Such a block is nobody's any more, and the panel
/// that was to bind its buttons may be gone with it.
Block* liveBlock(const plix::WeakPtr<Block>& block);

}  // namespace commandButtons
}  // namespace tovi
