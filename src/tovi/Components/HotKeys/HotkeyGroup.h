#pragma once

#include <tovi/Export.h>

#include <string>
#include <vector>

namespace tovi {

class Info;

/// One hotkey as a group lists it: the typed text (a letter sequence, a shortcut such as "Ctrl+S",
/// or the mouse binding "双击鼠标中键"), the key of the command's tool definition, and the keys
/// that complete it, named as Qt's portable key-sequence text names them ("Space", "Return").
/// Without submit keys the hotkey acts as soon as it is typed.
struct TOVI_EXPORT Hotkey {
    std::wstring key;
    std::wstring commandId;
    /// What the command's button shows, for the host's lists. Not owned; null when the command's
    /// control had none, or once the command's definition is gone.
    const Info* info = nullptr;
    std::vector<std::wstring> submitKeys;
};

/// A named set of hotkeys, such as one block of a hotkey file. The group named "系统" holds the
/// shortcuts of the graphics canvas.
struct TOVI_EXPORT HotkeyGroup {
    std::wstring name;
    std::wstring description;
    /// What a hotkey of the group added without submit keys gets.
    std::vector<std::wstring> submitKeys;
    std::vector<Hotkey> hotkeys;
};

}  // namespace tovi
