/*
 * Turns typed letters, shortcuts and middle double clicks into button clicks through one map from
 * hotkey text to button definition. A typed key goes from `onKeyEvent` into a key stream shared by
 * the process, `isTriggerKey` holds that stream against the records, and `submit` looks up the
 * binding and clicks its control. Bindings decide what runs, records decide which keys submit, and
 * the shortcut list tells the canvas what to register, so code that moves a hotkey has to change
 * all three together. `SetPromptMessage` does more than show text: several states empty the
 * stream, so callers must read what they need from it first.
 */
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <plix/Translator.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <set>
#include <utility>

namespace tovi {
namespace {

// The prompts are source texts: `translated` looks them up each time a prompt is built, not once
// at start.
const wchar_t* const kTypingPrompt = L"正在输入快捷键，请使用空格键或Enter键启动此命令:";
const wchar_t* const kInputErrorPrompt = L"输入有误，请重新输入";
const wchar_t* const kNotSupportedPrompt = L"当前状态不支持此命令，请重新输入";
/// How long an error prompt stays in the status bar when nothing else replaces it.
constexpr int kErrorPromptMilliseconds = 4000;
const wchar_t* const kNamedGroupDescription = L"系统内置快捷键组";

/// What has been typed so far, shared by the whole process.
std::wstring& hotKeyStream()
{
    // Handed out by reference, so a caller that holds it sees the stream go empty when
    // `SetPromptMessage` or a reset clears it.
    static std::wstring stream;
    return stream;
}

// Kept outside the manager, so installing a display neither creates the manager nor registers its
// removal listener.
HotkeyManager::PromptDisplay& promptDisplay()
{
    static HotkeyManager::PromptDisplay display;
    return display;
}

std::wstring translated(const wchar_t* text)
{
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(text));
}

// Portable text does not change with the user's language, so it can be compared with the submit
// keys of a record. Qt names the two enter keys apart: `Key_Return` gives "Return" and `Key_Enter`
// gives "Enter", so a hotkey that takes both must list both.
std::wstring portableText(int key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText).toStdWString();
}

bool contains(const std::vector<std::wstring>& texts, const std::wstring& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Qt's key codes for A to Z are contiguous and the same with or without Shift, so one range test
// covers both cases. Digits and the other function keys are not typeable.
bool isTypeable(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || key == Qt::Key_F1;
}

// Accepts null, so a failed look-up can be passed straight in.
bool canRun(const ButtonToolDefinition* definition)
{
    return definition && definition->buttonControl()->isEnabled();
}

}  // namespace

const wchar_t* const HotkeyManager::kSystemGroupName = L"系统";
// Looked up among the bindings like any other hotkey text, so a hotkey must be written exactly
// like this to be found.
const wchar_t* const HotkeyManager::kMiddleDoubleClick = L"双击鼠标中键";

HotkeyManager* HotkeyManager::get()
{
    static HotkeyManager manager;
    return &manager;
}

HotkeyManager::PromptDisplay HotkeyManager::setPromptDisplay(PromptDisplay display)
{
    // The old display is handed back, so a caller can put it in place again when its own goes
    // away.
    return std::exchange(promptDisplay(), std::move(display));
}

HotkeyManager::HotkeyManager()
{
    // The listener captures `this`, so it must be removed before the manager is gone; the
    // destructor does that with the id kept here.
    m_removalListener = ToolDefinitionManager::get()->addRemovalListener(
        [this](const ToolDefinition* definition) { onDefinitionRemoved(definition); });
}

HotkeyManager::~HotkeyManager()
{
    ToolDefinitionManager::get()->removeRemovalListener(m_removalListener);
}

HotkeyGroup* HotkeyManager::AddHotKeyGroup(
    const std::wstring& name, const std::wstring& description, const std::vector<std::wstring>& submitKeys)
{
    if (name.empty())
        return nullptr;
    // The description and submit keys passed in are ignored for a group that exists: the first
    // call settles them.
    if (HotkeyGroup* existing = groupNamed(name))
        return existing;
    // A list never moves its elements as it grows, which is what keeps the returned pointers
    // valid; a vector would break them.
    m_groups.push_back({name, description, submitKeys, {}});
    return &m_groups.back();
}

HotkeyGroup* HotkeyManager::groupNamed(const std::wstring& name)
{
    const auto found
        = std::find_if(m_groups.begin(), m_groups.end(), [&](const HotkeyGroup& group) { return group.name == name; });
    return found == m_groups.end() ? nullptr : &*found;
}

bool HotkeyManager::AddHotKey(const std::wstring& commandId, const std::wstring& hotkey,
    const std::vector<std::wstring>& submitKeys, HotkeyGroup* group)
{
    if (hotkey.empty() || commandId.empty() || !group)
        return false;
    // Texts are compared exactly, so "ctrl+s" and "Ctrl+S" count as two hotkeys here, although
    // `onKeySequenceEvent` can match either to the same key press.
    if (const auto bound = m_bindings.find(hotkey); bound != m_bindings.end()) {
        TOVI_WARN(QStringLiteral("Hotkey duplicated! The key text \"%1\" is bound already to \"%2\".")
                      .arg(QString::fromStdWString(hotkey), QString::fromStdWString(bound->second->key())));
        return false;
    }
    ToolDefinition* found = ToolDefinitionManager::get()->toolDefinitionBy(commandId);
    if (!found)
        return false;
    // Each refusal comes before the first write, so a false answer leaves bindings, records and
    // groups as they were.
    auto* definition = dynamic_cast<ButtonToolDefinition*>(found);
    TOVI_CHECK(definition,
        QStringLiteral("Not normal case. The command dosn't have definition? \"%1\" is no button command.")
            .arg(QString::fromStdWString(commandId)),
        return false);

    m_bindings.emplace(hotkey, definition);
    const Info* info = definition->buttonControl()->info();
    // Noted now so that `onDefinitionRemoved` can find the `Info` by address alone, without asking
    // a definition that is on its way out.
    m_infoOfDefinition[definition] = info;
    // With no submit keys of its own, a hotkey takes the group's: {} in a group with {"Space"} is
    // recorded with {"Space"}. When both are empty the record keeps an empty list, which
    // `isTriggerKey` reads as "runs as soon as the text is complete".
    Hotkey record {hotkey, commandId, info, submitKeys.empty() ? group->submitKeys : submitKeys};
    // The arguments may be a record of `group`, which moves as the group's list grows: from here on
    // only the copy is read.
    const std::wstring key = record.key;
    group->hotkeys.push_back(record);
    // A record that an earlier delete left behind belongs to the old binding.
    m_records[key] = std::move(record);
    // A deleted hotkey stays in the shortcut list, so adding the same text again finds it there;
    // it is not listed twice and the listeners are not told.
    if (group == SystemHotKeyGroup() && !contains(m_systemShortcuts, key)) {
        m_systemShortcuts.push_back(key);
        m_shortcutsListeners.tell();
    }
    return true;
}

bool HotkeyManager::AddHotKey(const std::wstring& commandId, const std::wstring& hotkey,
    const std::vector<std::wstring>& submitKeys, const std::wstring& groupName)
{
    if (hotkey.empty() || commandId.empty())
        return false;
    // An empty group name leaves this null, and the call below then refuses. A group made here
    // stays even if the binding fails, and its default submit keys are those of the hotkey that
    // caused it.
    HotkeyGroup* group = nullptr;
    if (!groupName.empty()) {
        group = groupNamed(groupName);
        if (!group)
            group = AddHotKeyGroup(groupName, kNamedGroupDescription, submitKeys);
    }
    return AddHotKey(commandId, hotkey, submitKeys, group);
}

bool HotkeyManager::DeleteHotKey(const std::wstring& hotkey)
{
    if (hotkey.empty())
        return false;
    // Only the binding goes. The record stays, so the text can still be typed and submitted, but
    // `submit` then finds no definition and prompts an input error. An unknown hotkey also answers
    // true.
    m_bindings.erase(hotkey);
    return true;
}

bool HotkeyManager::ReplaceHotKey(const std::wstring& oldHotkey, const std::wstring& newHotkey)
{
    if (oldHotkey.empty() || newHotkey.empty())
        return false;
    if (oldHotkey == newHotkey)
        return true;
    ButtonToolDefinition* definition = GetButtonToolDefinitionByKey(oldHotkey);
    TOVI_CHECK(definition, "the old key does not have button definition", return false);
    // A new text already bound to the same command is accepted, and the two hotkeys become one:
    // with "A" and "B" on one command, replacing "A" by "B" leaves "B" alone, now with the submit
    // keys recorded for "A".
    const ButtonToolDefinition* other = GetButtonToolDefinitionByKey(newHotkey);
    TOVI_CHECK(!other || other == definition, "the new key is bound to another command", return false);

    m_bindings.erase(oldHotkey);
    m_bindings.emplace(newHotkey, definition);
    // The record travels with the binding. Left under the old text, `isTriggerKey` would still
    // accept that text and would not know the new one.
    const auto record = m_records.find(oldHotkey);
    if (record != m_records.end()) {
        Hotkey moved = std::move(record->second);
        m_records.erase(record);
        moved.key = newHotkey;
        m_records[newHotkey] = std::move(moved);
    }
    if (moveShortcut(oldHotkey, newHotkey))
        m_shortcutsListeners.tell();
    return true;
}

// Works in three stages: pair each new hotkey with one to give up, check all targets, then apply.
// Nothing is written before the last check has passed. With a command on "A" and "B" and a list
// that names "B" and "C", "A" is spare, "C" is needed, and the one move is "A" to "C". The edited
// groups themselves are not stored.
bool HotkeyManager::Update(const std::list<HotkeyGroup>& groups)
{
    // The hotkeys wanted for each command, in the order the list names them.
    std::vector<std::wstring> commands;
    std::map<std::wstring, std::vector<std::wstring>> wanted;
    for (const HotkeyGroup& group : groups) {
        for (const Hotkey& hotkey : group.hotkeys) {
            // An empty list means the command is met for the first time. `commands` keeps that
            // order, since the map alone would sort by command id.
            std::vector<std::wstring>& keys = wanted[hotkey.commandId];
            if (keys.empty())
                commands.push_back(hotkey.commandId);
            if (!contains(keys, hotkey.key))
                keys.push_back(hotkey.key);
        }
    }

    struct Move {
        std::wstring from;
        std::wstring to;
    };
    std::vector<Move> moves;
    for (const std::wstring& command : commands) {
        const std::vector<std::wstring>& keys = wanted[command];
        std::vector<std::wstring> current;
        // The map is sorted, so spare hotkeys are given up in text order.
        for (const auto& binding : m_bindings) {
            if (binding.second->key() == command)
                current.push_back(binding.first);
        }
        std::vector<std::wstring> spare;
        std::copy_if(current.begin(), current.end(), std::back_inserter(spare),
            [&](const std::wstring& key) { return !contains(keys, key); });
        std::vector<std::wstring> needed;
        std::copy_if(keys.begin(), keys.end(), std::back_inserter(needed),
            [&](const std::wstring& key) { return !contains(current, key); });
        // Moves can't create bindings, so a command with none, or with more new hotkeys than spare
        // ones, fails the whole update. Spares left over stay bound: "A" and "B" with only "C"
        // wanted moves "A" to "C" and keeps "B".
        TOVI_CHECK(!current.empty() && needed.size() <= spare.size(), "the cmd does not have correspond hot key??",
            return false);
        for (std::size_t i = 0; i < needed.size(); ++i)
            moves.push_back({spare[i], needed[i]});
    }

    // A target that is bound now is still allowed if another move gives it up. This is what lets
    // two commands swap "A" and "B".
    std::set<std::wstring> freed;
    for (const Move& move : moves)
        freed.insert(move.from);
    std::set<std::wstring> taken;
    for (const Move& move : moves) {
        const bool free = !m_bindings.count(move.to) || freed.count(move.to);
        // The insert fails when two moves want the same target, so one hotkey can't end up
        // promised to two commands.
        TOVI_CHECK(
            !move.to.empty() && free && taken.insert(move.to).second, "failed to replace the hot key", return false);
    }

    // All bindings and records are taken out before any is put back. Done one move at a time, a
    // swap would overwrite the second binding with the first before it had been read.
    std::vector<std::pair<ButtonToolDefinition*, Hotkey>> moved;
    for (const Move& move : moves) {
        Hotkey record;
        const auto filed = m_records.find(move.from);
        if (filed != m_records.end()) {
            record = std::move(filed->second);
            m_records.erase(filed);
        }
        record.key = move.to;
        moved.emplace_back(m_bindings[move.from], std::move(record));
        m_bindings.erase(move.from);
    }
    for (auto& entry : moved) {
        m_bindings[entry.second.key] = entry.first;
        m_records[entry.second.key] = std::move(entry.second);
    }
    // Every move is taken out of the shortcuts before any is put in, as the keys may be swapped.
    std::vector<std::wstring> movedShortcuts;
    for (const Move& move : moves) {
        const auto found = std::find(m_systemShortcuts.begin(), m_systemShortcuts.end(), move.from);
        if (found == m_systemShortcuts.end())
            continue;
        m_systemShortcuts.erase(found);
        movedShortcuts.push_back(move.to);
    }
    // The target may still be listed from a hotkey deleted earlier, hence the test. Moved
    // shortcuts end up at the back of the list, while `moveShortcut` keeps their place.
    for (const std::wstring& key : movedShortcuts) {
        if (!contains(m_systemShortcuts, key))
            m_systemShortcuts.push_back(key);
    }
    // Told once and last, so a listener that reads the manager sees the finished state.
    if (!movedShortcuts.empty())
        m_shortcutsListeners.tell();
    return true;
}

bool HotkeyManager::moveShortcut(const std::wstring& from, const std::wstring& to)
{
    const auto found = std::find(m_systemShortcuts.begin(), m_systemShortcuts.end(), from);
    if (found == m_systemShortcuts.end())
        return false;
    // Keeps each key listed once: in {"A", "B"}, moving "A" to "B" leaves {"B"}, while moving "A"
    // to "C" gives {"C", "B"}.
    if (contains(m_systemShortcuts, to))
        m_systemShortcuts.erase(found);
    else
        *found = to;
    return true;
}

int HotkeyManager::addShortcutsListener(ShortcutsListener listener)
{
    return m_shortcutsListeners.add(std::move(listener));
}

void HotkeyManager::removeShortcutsListener(int id)
{
    m_shortcutsListeners.remove(id);
}

ButtonToolDefinition* HotkeyManager::GetButtonToolDefinitionByKey(const std::wstring& hotkey) const
{
    const auto found = m_bindings.find(hotkey);
    return found == m_bindings.end() ? nullptr : found->second;
}

std::wstring HotkeyManager::GetHotKeyByCommandId(const std::wstring& commandId)
{
    if (commandId.empty())
        return {};
    for (const auto& binding : m_bindings) {
        if (binding.second->key() == commandId)
            return binding.first;
    }
    return {};
}

const HotkeyGroup* HotkeyManager::SystemHotKeyGroup() const
{
    const auto found = std::find_if(
        m_groups.begin(), m_groups.end(), [](const HotkeyGroup& group) { return group.name == kSystemGroupName; });
    return found == m_groups.end() ? nullptr : &*found;
}

void HotkeyManager::ResetHotKeyPromptMessage()
{
    m_prompt.clear();
    hotKeyStream().clear();
}

bool HotkeyManager::isTyping() const
{
    return !hotKeyStream().empty();
}

void HotkeyManager::ResetHotKeyStream()
{
    hotKeyStream().clear();
}

// Builds the prompt for a state, shows it when typed hotkeys are on, and runs the timer that takes
// errors down. Both error states, cancelling and running empty the stream, also in modes that show
// nothing.
void HotkeyManager::SetPromptMessage(ETemporaryStatus status)
{
    std::wstring& stream = hotKeyStream();
    switch (status) {
    case eTyping: {
        const ButtonToolDefinition* definition = GetButtonToolDefinitionByKey(stream);
        const Info* info = definition ? definition->buttonControl()->info() : nullptr;
        // A text that is not bound yet shows without a caption. With "L" bound to a button
        // captioned "Line", the prompt ends in "L Line".
        m_prompt = translated(kTypingPrompt) + stream + L" " + (info ? info->caption() : std::wstring());
        break;
    }
    case eInputError:
        m_prompt = translated(kInputErrorPrompt);
        // The next letter then starts a new hotkey, and `isTyping` answers false, which lets the
        // timer take the error down.
        stream.clear();
        break;
    case eNotSupported:
        m_prompt = translated(kNotSupportedPrompt);
        stream.clear();
        break;
    case eCancelled:
    case eExecuted:
        ResetHotKeyPromptMessage();
        break;
    }
    if (m_mode == eTypedHotkeysOn)
        showPrompt();
    const bool error = status == eInputError || status == eNotSupported;
    // Made at the first error and connected once. The manager owns the timer, so the captured
    // `this` outlives the connection.
    if (error && !m_errorPromptTimer) {
        m_errorPromptTimer = std::make_unique<QTimer>();
        m_errorPromptTimer->setSingleShot(true);
        QObject::connect(m_errorPromptTimer.get(), &QTimer::timeout, [this] {
            // Only the error itself goes: whatever was typed after it stays on show.
            if (isTyping() || m_prompt.empty())
                return;
            m_prompt.clear();
            if (m_mode == eTypedHotkeysOn)
                showPrompt();
        });
    }
    // Starting again restarts the count, so a second error gets its full time. Any other state
    // stops it, so an old error's timer can't wipe a newer prompt.
    if (error)
        m_errorPromptTimer->start(kErrorPromptMilliseconds);
    else if (m_errorPromptTimer)
        m_errorPromptTimer->stop();
}

void HotkeyManager::showPrompt() const
{
    // A copy runs: the display may install another as it runs.
    const PromptDisplay display = promptDisplay();
    // The first test keeps an empty display from being called, which would throw.
    TOVI_CHECK(display && display(m_prompt), "pToolBar is nullptr", return );
}

void HotkeyManager::submit(const std::wstring& hotkey)
{
    // `hotkey` may be the key stream itself, which the prompts below empty. The look-up therefore
    // comes first and the text is not read again.
    ButtonToolDefinition* definition = GetButtonToolDefinitionByKey(hotkey);
    if (!definition) {
        SetPromptMessage(eInputError);
        return;
    }
    ButtonControl* control = definition->buttonControl();
    if (!control->isEnabled()) {
        SetPromptMessage(eNotSupported);
        return;
    }
    // Told that the hotkey ran, the host may end the command before it is clicked.
    const plix::WeakPtr<ButtonControl> kept(control);
    SetPromptMessage(eExecuted);
    if (ButtonControl* still = kept.get())
        still->click(nullptr);
}

void HotkeyManager::SubmitAction(const std::wstring& hotkey)
{
    if (!hotkey.empty())
        submit(hotkey);
}

void HotkeyManager::onKeyEvent(QKeyEvent* event)
{
    if (!event)
        return;
    HotkeysEventArgs args;
    // The answer is read from `args` right after the call, so a receiver has to set it before
    // `send` returns.
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
    std::wstring& stream = hotKeyStream();
    const int key = event->key();
    if (!args.keyPressHotkeyEnabled() || key == Qt::Key_Tab) {
        stream.clear();
        return;
    }

    if (key == Qt::Key_Backspace) {
        if (!stream.empty())
            stream.pop_back();
        if (m_mode == eTypedHotkeysOn)
            SetPromptMessage(eTyping);
    } else if (isTypeable(key)) {
        // Upper case makes "l" and "L" the same hotkey letter. F1 normally carries no text, so its
        // name "F1" is added instead.
        const QString text = event->text().toUpper();
        stream += text.isEmpty() ? portableText(key) : text.toStdWString();
        // Dropped at once, so `isTyping` stays false while typed hotkeys are off.
        if (m_mode == eTypedHotkeysOff)
            stream.clear();
        else
            SetPromptMessage(eTyping);
    } else if (key == Qt::Key_Escape) {
        stream.clear();
        if (m_mode == eTypedHotkeysOn)
            SetPromptMessage(eCancelled);
    }

    // `isTriggerKey` runs first because it also sets prompts, whatever the mode, and may empty the
    // stream, so the test for an empty stream must follow it. With "L" submitted by "Space",
    // pressing L fills the stream but does not trigger; Space leaves the stream alone and runs it.
    if (isTriggerKey(event, stream) && m_mode == eTypedHotkeysOn && !stream.empty())
        submit(stream);
}

bool HotkeyManager::takeTypedKey(QKeyEvent* event)
{
    if (!event)
        return false;
    const int key = event->key();
    const bool completes = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Backspace || key == Qt::Key_Escape;
    if (!(key >= Qt::Key_A && key <= Qt::Key_Z) && !(completes && isTyping()))
        return false;
    // The answer is true once the key is passed on, even if the host has typed hotkeys turned off
    // and the letter is dropped there.
    onKeyEvent(event);
    return true;
}

bool HotkeyManager::isTriggerKey(QKeyEvent* event, const std::wstring& stream)
{
    if (!event)
        return false;
    const std::wstring keyText = portableText(event->key());
    const auto exact = m_records.find(stream);
    if (exact != m_records.end()) {
        const std::vector<std::wstring>& submitKeys = exact->second.submitKeys;
        return submitKeys.empty() || contains(submitKeys, keyText);
    }
    // No exact match: the first record, in text order, that fits either test decides. For the
    // stream "LI" after pressing I, a record "LIN" starts with it, so typing goes on. An empty
    // stream is kept out of the prefix test because every text starts with it.
    for (const auto& record : m_records) {
        if (!stream.empty() && record.first.compare(0, stream.size(), stream) == 0) {
            SetPromptMessage(eTyping);
            return false;
        }
        if (contains(record.second.submitKeys, keyText)) {
            SetPromptMessage(eInputError);
            return false;
        }
    }
    // No record begins with this text, so more letters can't complete it. With an empty stream the
    // key had nothing to do with hotkeys and no error is shown.
    if (!stream.empty())
        SetPromptMessage(eInputError);
    return false;
}

void HotkeyManager::onKeySequenceEvent(const QKeySequence& sequence)
{
    ButtonToolDefinition* definition
        = GetButtonToolDefinitionByKey(sequence.toString(QKeySequence::PortableText).toStdWString());
    if (!definition) {
        for (const auto& binding : m_bindings) {
            const QKeySequence bound = QKeySequence::fromString(QString::fromStdWString(binding.first));
            // A text that gives no key sequence is passed over, or it would equal an empty
            // `sequence`.
            if (!bound.isEmpty() && bound == sequence) {
                definition = binding.second;
                break;
            }
        }
    }
    // An unbound or disabled command is ignored silently, without the prompts that `submit` gives.
    if (canRun(definition))
        definition->buttonControl()->click(nullptr);
}

void HotkeyManager::onMouseButtonEvent(QMouseEvent* event)
{
    // The event's type is not looked at, so the caller must pass on double clicks and not single
    // presses.
    if (!event || event->button() != Qt::MiddleButton)
        return;
    ButtonToolDefinition* definition = GetButtonToolDefinitionByKey(kMiddleDoubleClick);
    if (canRun(definition))
        definition->buttonControl()->click(nullptr);
}

void HotkeyManager::onDefinitionRemoved(const ToolDefinition* definition)
{
    // Definitions that never had a hotkey are not in this map and need no clearing up. The pointer
    // serves as a key here and is not followed.
    const auto found = m_infoOfDefinition.find(definition);
    if (found == m_infoOfDefinition.end())
        return;
    const Info* info = found->second;
    m_infoOfDefinition.erase(found);

    // One definition may hold several hotkeys, so the whole map is walked. The system shortcuts
    // keep their keys; pressing one then finds no definition and does nothing.
    for (auto binding = m_bindings.begin(); binding != m_bindings.end();) {
        if (static_cast<const ToolDefinition*>(binding->second) == definition)
            binding = m_bindings.erase(binding);
        else
            ++binding;
    }
    if (!info)
        return;
    for (auto& record : m_records) {
        if (record.second.info == info)
            record.second.info = nullptr;
    }
    // Groups hold their own copies of the records, so clearing `m_records` alone would leave them
    // pointing at the departed `Info`.
    for (HotkeyGroup& group : m_groups) {
        for (Hotkey& hotkey : group.hotkeys) {
            if (hotkey.info == info)
                hotkey.info = nullptr;
        }
    }
}

}  // namespace tovi
