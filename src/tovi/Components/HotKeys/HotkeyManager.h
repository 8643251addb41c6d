#pragma once

#include <tovi/Base/BaseUtil/Listeners.h>
#include <tovi/Components/HotKeys/HotkeyGroup.h>
#include <tovi/Export.h>

#include <QKeySequence>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QKeyEvent;
class QTimer;
class QMouseEvent;

namespace tovi {

class ButtonToolDefinition;
class ToolDefinition;

/// Starts commands from the keyboard and the mouse instead of their buttons:
/// - typed hotkeys: letters typed while the canvas or the tiled isolated windows have the keyboard
///   gather in a key stream, a prompt tells what has been typed, and a submit key runs the command;
/// - shortcuts: the hotkeys of the group "系统" become shortcuts of the canvas;
/// - the mouse binding "双击鼠标中键": a double click of the middle button on the canvas.
///
/// Each way ends in `ButtonControl::click` on the bound button definition's control, exactly like
/// a click on its button. The hotkey files fill the manager through `AddHotKeyGroup` and
/// `AddHotKey`; the host may edit it at run time. Nothing is written back.
///
/// When a definition leaves the registry its hotkeys become unbound, and the records that showed
/// its `Info` show none.
class TOVI_EXPORT HotkeyManager {
public:
    enum ETemporaryStatus { eTyping = 0, eInputError = 1, eCancelled = 2, eExecuted = 3, eNotSupported = 4 };

    /// Off: typed letters are dropped and typing triggers nothing. On (the start): typing works and
    /// every prompt is shown. Any other value gathers letters and prompts without showing them and
    /// triggers nothing. Shortcuts, the mouse binding and `SubmitAction` work in every mode.
    enum HotkeyMode { eTypedHotkeysOff = 0, eTypedHotkeysOn = 1 };

    /// Shows a prompt where the user sees it (the bottom toolbar's status text); answers false when
    /// there is no such place.
    using PromptDisplay = std::function<bool(const std::wstring& prompt)>;
    /// Told after the system shortcuts changed.
    using ShortcutsListener = std::function<void()>;

    /// The name of the group whose hotkeys are the canvas's shortcuts.
    static const wchar_t* const kSystemGroupName;
    /// The hotkey of a double click of the middle mouse button.
    static const wchar_t* const kMiddleDoubleClick;

    /// The process's manager, made on the first call.
    static HotkeyManager* get();
    /// Where prompts are shown; installed by the layer that owns the bottom toolbar. Without one a
    /// prompt to be shown warns "pToolBar is nullptr". Answers the display it replaces.
    static PromptDisplay setPromptDisplay(PromptDisplay display);

    HotkeyManager(const HotkeyManager&) = delete;
    HotkeyManager& operator=(const HotkeyManager&) = delete;

    /// Null for an empty name; the group of that exact name, unchanged, when there is one; else a
    /// new empty group. The pointer holds for the manager's life.
    HotkeyGroup* AddHotKeyGroup(
        const std::wstring& name, const std::wstring& description, const std::vector<std::wstring>& submitKeys);

    /// Binds `hotkey` to the button definition registered under `commandId` and lists it in
    /// `group`, with the group's submit keys when `submitKeys` is empty. False for an empty text,
    /// no group, an unknown command, a command that is no button ("Not normal case...") and a
    /// hotkey bound already ("Hotkey duplicated!"). The arguments may be a record of `group` itself.
    bool AddHotKey(const std::wstring& commandId, const std::wstring& hotkey,
        const std::vector<std::wstring>& submitKeys, HotkeyGroup* group);
    /// The same into the group of that name, made with the description "系统内置快捷键组" and
    /// `submitKeys` when there is none.
    bool AddHotKey(const std::wstring& commandId, const std::wstring& hotkey,
        const std::vector<std::wstring>& submitKeys, const std::wstring& groupName);
    /// Unbinds `hotkey`; its group still lists it. False only for an empty text.
    bool DeleteHotKey(const std::wstring& hotkey);
    /// Moves the binding of `oldHotkey` to `newHotkey`. False, changing nothing, when `oldHotkey`
    /// is unbound or `newHotkey` is bound to another command. The groups still list the old text.
    bool ReplaceHotKey(const std::wstring& oldHotkey, const std::wstring& newHotkey);
    /// Takes edited groups: every command listed gets the listed hotkeys, each moved from one of
    /// its current hotkeys that the list does not name; pairs already bound stay. All moves are
    /// worked out first and applied together, so keys may be swapped. False, changing nothing, when
    /// a command lacks a hotkey to move, or a new hotkey is empty or belongs to a command that keeps it.
    bool Update(const std::list<HotkeyGroup>& groups);

    ButtonToolDefinition* GetButtonToolDefinitionByKey(const std::wstring& hotkey) const;
    /// The first hotkey, in text order, bound to a definition of that key; empty when none.
    std::wstring GetHotKeyByCommandId(const std::wstring& commandId);
    std::map<std::wstring, ButtonToolDefinition*> gethotKeyToDefinitionMap() const { return m_bindings; }
    const std::list<HotkeyGroup>& HotKeyGroups() const { return m_groups; }
    /// The first group named "系统", or null.
    const HotkeyGroup* SystemHotKeyGroup() const;
    /// The keys of the system group's hotkeys as they are bound now, each once: those the group
    /// lists, where `ReplaceHotKey` or `Update` moved them. The canvas makes its shortcuts of them.
    const std::vector<std::wstring>& systemShortcuts() const { return m_systemShortcuts; }
    /// `listener` is told whenever a system hotkey is added or moved, until it is removed by the
    /// answered id. A listener may remove itself or another one while it is told.
    int addShortcutsListener(ShortcutsListener listener);
    void removeShortcutsListener(int id);

    std::wstring GetHotKeyPromptMessage() const { return m_prompt; }
    /// Empty the prompt and the key stream, or the stream only. Neither shows anything.
    void ResetHotKeyPromptMessage();
    void ResetHotKeyStream();
    /// Whether a hotkey is being typed: the key stream holds something.
    bool isTyping() const;
    void setHotkeyMode(HotkeyMode mode) { m_mode = mode; }

    /// Runs the command bound to `hotkey` as a typed hotkey would, with its prompts.
    void SubmitAction(const std::wstring& hotkey);
    /// One key press of the typed hotkeys. Asks the host first, with `HotkeysEventArgs` on
    /// `eOutput`, whether typed hotkeys are on; only A to Z and F1 can be typed.
    void onKeyEvent(QKeyEvent* event);
    /// A key typed where a widget other than a view has the keyboard, such as a pallet's tab or a
    /// button of a welcome page, which would take Space for a press of its own: a letter always
    /// goes to the typed hotkeys, and Space, Return, Backspace or Escape only while a hotkey is
    /// being typed, to complete, mend or cancel it. Answers whether the hotkeys took the key.
    bool takeTypedKey(QKeyEvent* event);
    /// Whether this press completes `stream`; sets prompts on its way.
    bool isTriggerKey(QKeyEvent* event, const std::wstring& stream);
    /// A shortcut of the system group was pressed: its command runs when bound and enabled. The
    /// hotkey is looked up by its exact text first, then as a key sequence ("ctrl+s" is "Ctrl+S").
    void onKeySequenceEvent(const QKeySequence& sequence);
    /// A double click on the canvas: the middle button runs the command of "双击鼠标中键".
    void onMouseButtonEvent(QMouseEvent* event);

protected:
    /// The process has one, from `get`; tests make their own.
    HotkeyManager();
    ~HotkeyManager();

private:
    void SetPromptMessage(ETemporaryStatus status);
    void showPrompt() const;
    /// Runs the bound command after the prompt for the outcome, as typing and `SubmitAction` do.
    void submit(const std::wstring& hotkey);
    HotkeyGroup* groupNamed(const std::wstring& name);
    void onDefinitionRemoved(const ToolDefinition* definition);
    /// A system shortcut moved from one key to another; false when `from` is none.
    bool moveShortcut(const std::wstring& from, const std::wstring& to);

    std::wstring m_prompt;
    /// Takes an error prompt down once it has been read: it tells of one typing, not of the state.
    std::unique_ptr<QTimer> m_errorPromptTimer;
    std::map<std::wstring, ButtonToolDefinition*> m_bindings;
    std::map<std::wstring, Hotkey> m_records;
    std::list<HotkeyGroup> m_groups;
    HotkeyMode m_mode = eTypedHotkeysOn;
    /// The `Info` each bound definition's records point at, to clear them when it goes.
    std::unordered_map<const ToolDefinition*, const Info*> m_infoOfDefinition;
    int m_removalListener = -1;
    std::vector<std::wstring> m_systemShortcuts;
    Listeners<> m_shortcutsListeners;
};

}  // namespace tovi
