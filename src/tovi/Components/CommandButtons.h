#pragma once

#include <plix/OwnerPtr.h>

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

}  // namespace commandButtons
}  // namespace tovi
