/*
 * Drives a HotkeyManager with synthetic Qt key, mouse and shortcut events and checks the prompt it
 * shows, the commands it runs and the bindings it keeps. The fixture wires up what a host would
 * supply: a notification handler that allows typed hotkeys, a prompt display that records what it
 * is given, and two commands that can be bound by id. The handler and the display are registered
 * process-wide, so SetUp and TearDown must stay paired. The last test works on the shared manager
 * instead, because it checks what happens when Utility reports a command as finished.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/StringUtil.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace tovi;

namespace {

// Whole prompts are compared, so these must match the manager's texts character for character.
// This one is a prefix: the typed keys, a space and the caption of the matching hotkey follow it.
// "LI" bound to the line command gives kTyping + "LI 直线", while a mere beginning such as "L" has
// no caption and ends in the space.
const std::wstring kTyping = L"正在输入快捷键，请使用空格键或Enter键启动此命令:";
const std::wstring kInputError = L"输入有误，请重新输入";
const std::wstring kNotSupported = L"当前状态不支持此命令，请重新输入";

/// A manager of the test's own, so that no hotkey outlives its test.
class Manager : public HotkeyManager {
public:
    Manager() = default;
    ~Manager() = default;
};

/// A host command that counts its runs and notes the prompt it saw when it ran.
class Command : public ButtonToolDefinition {
public:
    // The key is the id by which AddHotKey finds the command, and the caption is what the typing
    // prompt shows once the typed letters match its hotkey.
    Command(const wchar_t* key, const wchar_t* caption, HotkeyManager& manager)
        : ButtonToolDefinition(key, true, plix::makeOwner<Info>(caption)), m_manager(manager)
    {
    }

    void onClicked() override
    {
        ++runs;
        promptWhenRun = m_manager.GetHotKeyPromptMessage();
    }

    int runs = 0;
    // Starts as a text no prompt has, so a command that never ran can't be mistaken for one that
    // ran with the prompt already cleared.
    std::wstring promptWhenRun = L"not run";

private:
    // Held by reference, so the manager has to outlive the command.
    HotkeyManager& m_manager;
};

/// Turns typed hotkeys on, as a host does, and answers the question each key press asks.
class HotkeySwitch : public INotificationCenterEventHandler {
public:
    void onEvent(INotificationCenterEventArgs* args) override
    {
        // The query gives null for events of another kind, which are then left alone. The answer
        // has to be set on the args during this call, as each key press asks afresh; that lets a
        // test flip the switch between two presses.
        if (auto* hotkeys = static_cast<HotkeysEventArgs*>(args->QueryObject(HotkeysEventArgs::ClassType())))
            hotkeys->enableKeyPressHotkey(enabled);
    }
    bool enabled = true;
};

struct HotkeyManagerTest : ::testing::Test {
    void SetUp() override
    {
        // The notification center is given the address of a fixture member, so TearDown has to
        // unsubscribe it before the fixture is destroyed.
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, &hotkeySwitch);
        // The display is static, not per manager, and the call hands back the one it replaces.
        // That one is kept for TearDown, since this lambda captures the fixture and must not stay
        // installed after it. Returning true means the prompt was shown; false makes the manager
        // warn.
        m_installedDisplay = HotkeyManager::setPromptDisplay([this](const std::wstring& prompt) {
            shown.push_back(prompt);
            return true;
        });
        manager.ResetHotKeyStream();
        // Hotkeys added to this group with an empty submit key list take Space and Return from it.
        group = manager.AddHotKeyGroup(L"绘图", L"", {L"Space", L"Return"});
    }
    void TearDown() override
    {
        HotkeyManager::setPromptDisplay(std::move(m_installedDisplay));
        NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, &hotkeySwitch);
    }

    void press(int key, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        manager.onKeyEvent(&event);
    }
    /// Each character a letter key with its text; ' ' stands for Space.
    void type(const std::string& keys)
    {
        // Only capitals A to Z and the space work here, because the Qt key is found by offset: 'L'
        // is 11 past 'A' and gives Qt::Key_L. The text is sent in lower case, as an unshifted key
        // would send it, yet prompts and bindings are expected in capitals.
        for (char key : keys) {
            if (key == ' ')
                press(Qt::Key_Space, " ");
            else
                press(Qt::Key_A + (key - 'A'), QString(QChar(key)).toLower());
        }
    }
    std::wstring prompt() const { return manager.GetHotKeyPromptMessage(); }

    HotkeySwitch hotkeySwitch;
    // Cleared prompts are recorded too, as empty strings, so back() tells what is on display now.
    std::vector<std::wstring> shown;
    HotkeyManager::PromptDisplay m_installedDisplay;
    // Declared before the commands so that it is destroyed after them; they refer to it, and it
    // drops a command from its hotkeys when that command is destroyed.
    Manager manager;
    HotkeyGroup* group = nullptr;
    Command line {L"hotkeyTestLine", L"直线", manager};
    Command circle {L"hotkeyTestCircle", L"圆", manager};
};

}  // namespace

TEST_F(HotkeyManagerTest, TypingAHotkeyPromptsAndItsSubmitKeyRunsTheCommand)
{
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {L"Space"}, group));

    type("L");
    EXPECT_EQ(prompt(), kTyping + L"L ");
    type("I");
    EXPECT_EQ(prompt(), kTyping + L"LI 直线");
    EXPECT_EQ(shown.back(), prompt());
    EXPECT_EQ(line.runs, 0);

    type(" ");
    EXPECT_EQ(line.runs, 1);
    // The prompt is cleared before the command runs, so a command that looks at it or sets its own
    // finds none left from the typing.
    EXPECT_EQ(line.promptWhenRun, L"");
    EXPECT_EQ(shown.back(), L"");
}

TEST_F(HotkeyManagerTest, AnUnknownLetterAndADisabledCommandGiveTheirMessages)
{
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {}, group));

    type("X");
    EXPECT_EQ(prompt(), kInputError);
    type("L");
    EXPECT_EQ(prompt(), kTyping + L"L ") << "the wrong letter left nothing in the stream";

    // The L typed above is still in the stream, so "I " completes LI. The hotkey is found, but its
    // command is disabled and is refused with a message of its own instead of the input error.
    line.buttonControl()->setEnabled(false);
    type("I ");
    EXPECT_EQ(prompt(), kNotSupported);
    EXPECT_EQ(shown.back(), kNotSupported);
    EXPECT_EQ(line.runs, 0);

    // An error tells of one typing: it leaves the status bar by itself after a few seconds.
    QElapsedTimer clock;
    clock.start();
    // qWaitFor keeps the event loop turning, which a timed clearing needs in order to happen at
    // all. The two bounds leave room for slow machines: not before 2 seconds, not after 8.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.back().empty(); }, 8000)) << "the error stays on show";
    EXPECT_GE(clock.elapsed(), 2000) << "the error went before it could be read";
    EXPECT_EQ(prompt(), L"");
    // What was typed after an error stays on show.
    type("X");
    type("L");
    // Events are processed during the wait, so a clearing still pending from the error on X would
    // wipe the newer prompt if it came due.
    QTest::qWait(5000);
    EXPECT_EQ(prompt(), kTyping + L"L ");
}

TEST_F(HotkeyManagerTest, KeySequencesEndAsTheirHotkeysSay)
{
    struct Case {
        const char* name;
        std::string keys;
        // Counts runs of the circle command only. The "LI " row therefore expects 0, and the run
        // of the line command is checked once after the loop.
        int runs;
        std::wstring prompt;
    };
    const Case cases[] = {
        {"a hotkey without submit keys runs on its last letter", "C", 1, L""},
        {"a submit key of the group completes a hotkey", "LI ", 0, L""},
        {"a submit key with nothing typed is an error", " ", 0, kInputError},
        {"a submit key after a beginning keeps typing", "L ", 0, kTyping + L"L "},
        {"a letter past every hotkey is an error", "LIX", 0, kInputError},
    };
    // Neither the hotkey nor its group has submit keys, so nothing is waited for and C runs as
    // soon as it is typed.
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"C", {}, manager.AddHotKeyGroup(L"即时", L"", {})));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {}, group));
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        circle.runs = 0;
        // Drops the typed keys along with the prompt. Without it the L left by the "L " row would
        // still be in the stream when the next row starts.
        manager.ResetHotKeyPromptMessage();
        type(expected.keys);
        EXPECT_EQ(circle.runs, expected.runs);
        EXPECT_EQ(prompt(), expected.prompt);
    }
    EXPECT_EQ(line.runs, 1);
}

TEST_F(HotkeyManagerTest, EditingKeysBackspaceEscapeAndTheSwitches)
{
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {}, group));

    type("LI");
    press(Qt::Key_Backspace);
    EXPECT_EQ(prompt(), kTyping + L"L ");
    press(Qt::Key_Escape);
    EXPECT_EQ(prompt(), L"");
    press(Qt::Key_Backspace);
    // With an empty stream the prompt is still built, from no keys and no caption, which leaves
    // the prefix and the separating space.
    EXPECT_EQ(prompt(), kTyping + L" ") << "nothing typed";

    hotkeySwitch.enabled = false;
    type("LI ");
    EXPECT_EQ(line.runs, 0);
    EXPECT_EQ(prompt(), kTyping + L" ") << "a press the host did not allow changes no prompt";

    hotkeySwitch.enabled = true;
    // Unlike the host's refusal above, this mode is the manager's own. The count of shown prompts
    // is compared because an unchanged prompt could still have been sent to the display again.
    manager.setHotkeyMode(HotkeyManager::eTypedHotkeysOff);
    const std::size_t shownBefore = shown.size();
    type("LI ");
    EXPECT_EQ(line.runs, 0);
    EXPECT_EQ(shown.size(), shownBefore);
}

TEST_F(HotkeyManagerTest, AddingRefusesWhatCannotBeBound)
{
    // A known name gives back the existing group and ignores the other arguments; the submit keys
    // checked below are still Space and Return, not Tab.
    EXPECT_EQ(manager.AddHotKeyGroup(L"绘图", L"other", {L"Tab"}), group);
    EXPECT_EQ(manager.AddHotKeyGroup(L"", L"", {}), nullptr);
    EXPECT_FALSE(manager.AddHotKey(L"hotkeyTestNobody", L"N", {}, group));
    EXPECT_FALSE(manager.AddHotKey(L"hotkeyTestLine", L"", {}, group));
    EXPECT_FALSE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {}, nullptr));
    TOVI_EXPECT_WARNING("Not normal case. The command dosn't have definition?");
    EXPECT_FALSE(manager.AddHotKey(L"ZantheraFile", L"F", {}, group));

    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {}, group));
    TOVI_EXPECT_WARNING("Hotkey duplicated!");
    EXPECT_FALSE(manager.AddHotKey(L"hotkeyTestCircle", L"LI", {}, group));

    // One record shows that the refused additions left nothing behind in the group.
    ASSERT_EQ(group->hotkeys.size(), 1u);
    EXPECT_EQ(group->hotkeys[0].submitKeys, (std::vector<std::wstring> {L"Space", L"Return"}));
    EXPECT_EQ(group->hotkeys[0].info, line.buttonControl()->info());

    // This overload takes the group by name and needs no AddHotKeyGroup call first.
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"CI", {L"Return"}, L"系统"));
    ASSERT_NE(manager.SystemHotKeyGroup(), nullptr);
    EXPECT_EQ(manager.SystemHotKeyGroup()->description, L"系统内置快捷键组");
    EXPECT_EQ(manager.GetButtonToolDefinitionByKey(L"CI"), &circle);
}

TEST_F(HotkeyManagerTest, AHotkeyAddedAgainAfterDeletingItTakesItsNewSubmitKeys)
{
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {L"Space"}, group));
    EXPECT_TRUE(manager.DeleteHotKey(L"LI"));
    EXPECT_FALSE(manager.DeleteHotKey(L""));
    // Nothing starts with L once LI is deleted, so each letter is an error that leaves the stream
    // empty, and Space then has nothing to submit.
    type("LI ");
    EXPECT_EQ(prompt(), kInputError);

    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"LI", {L"Return"}, group));
    // Space is a submit key of the group, but the hotkey was added with Return alone, and its own
    // list wins.
    type("LI ");
    EXPECT_EQ(circle.runs, 0);
    manager.ResetHotKeyPromptMessage();
    type("LI");
    press(Qt::Key_Return, "\r");
    EXPECT_EQ(circle.runs, 1);
    EXPECT_EQ(line.runs, 0);
}

TEST_F(HotkeyManagerTest, AHotkeyAddedAgainFromItsGroupsOwnRecordIsFiledUnderItsKey)
{
    HotkeyGroup* system = manager.AddHotKeyGroup(HotkeyManager::kSystemGroupName, L"", {L"Space"});
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"Ctrl+L", {}, system));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"Ctrl+I", {}, system));
    ASSERT_TRUE(manager.DeleteHotKey(L"Ctrl+L"));

    // The group's list grows while the record it holds is being read.
    const Hotkey& record = system->hotkeys.front();
    ASSERT_TRUE(manager.AddHotKey(record.commandId, record.key, record.submitKeys, system));
    EXPECT_EQ(manager.GetButtonToolDefinitionByKey(L"Ctrl+L"), &line);
    // Ctrl+L comes back once and in its old place, not behind Ctrl+I.
    EXPECT_EQ(manager.systemShortcuts(), (std::vector<std::wstring> {L"Ctrl+L", L"Ctrl+I"}));
    type(" ");
    EXPECT_EQ(prompt(), kInputError) << "Space with nothing typed completes no hotkey";
}

TEST_F(HotkeyManagerTest, APromptDisplayThatEndsTheCommandLeavesNothingToRun)
{
    auto ending = std::make_unique<Command>(L"hotkeyTestEnding", L"结束", manager);
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestEnding", L"EN", {L"Space"}, group));
    // Told that the hotkey ran, the host unloads the add-in that owns the command.
    HotkeyManager::setPromptDisplay([&ending](const std::wstring& prompt) {
        if (prompt.empty())
            ending.reset();
        return true;
    });

    type("EN ");
    EXPECT_EQ(ending, nullptr);
    EXPECT_EQ(manager.GetButtonToolDefinitionByKey(L"EN"), nullptr);
    EXPECT_EQ(prompt(), L"");
}

TEST_F(HotkeyManagerTest, ReplacingMovesABindingButNeverOntoAnotherCommandsKey)
{
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {L"Space"}, group));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"CI", {L"Space"}, group));

    TOVI_EXPECT_WARNING("the new key is bound to another command");
    EXPECT_FALSE(manager.ReplaceHotKey(L"LI", L"CI"));
    EXPECT_EQ(manager.GetButtonToolDefinitionByKey(L"LI"), &line);
    EXPECT_EQ(manager.GetButtonToolDefinitionByKey(L"CI"), &circle);

    // Replacing a key by itself succeeds and changes nothing.
    EXPECT_TRUE(manager.ReplaceHotKey(L"LI", L"LI"));
    EXPECT_TRUE(manager.ReplaceHotKey(L"LI", L"LL"));
    EXPECT_EQ(manager.GetHotKeyByCommandId(L"hotkeyTestLine"), L"LL");
    type("L");
    EXPECT_EQ(prompt(), kTyping + L"L ");
    type("L ");
    EXPECT_EQ(line.runs, 1);

    TOVI_EXPECT_WARNING("the old key does not have button definition");
    // LI was freed by the move to LL, so there is no binding left to move.
    EXPECT_FALSE(manager.ReplaceHotKey(L"LI", L"LX"));
}

TEST_F(HotkeyManagerTest, UpdateAppliesAllMovesTogether)
{
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"LI", {}, group));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"L", {}, group));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"CI", {}, group));

    EXPECT_TRUE(manager.Update(manager.HotKeyGroups())) << "an unedited list";
    EXPECT_EQ(manager.gethotKeyToDefinitionMap(),
        (std::map<std::wstring, ButtonToolDefinition*> {{L"L", &line}, {L"LI", &line}, {L"CI", &circle}}));

    HotkeyGroup swapped {L"绘图", L"", {}, {}};
    // The line command moves from LI to CI and the circle command from CI to LI, while L stays.
    // Each target is still held by the other command, so moving one at a time would be refused.
    // The info pointers are null because Update goes by command id.
    swapped.hotkeys = {{L"CI", L"hotkeyTestLine", nullptr, {}}, {L"L", L"hotkeyTestLine", nullptr, {}},
        {L"LI", L"hotkeyTestCircle", nullptr, {}}};
    EXPECT_TRUE(manager.Update({swapped}));
    EXPECT_EQ(manager.gethotKeyToDefinitionMap(),
        (std::map<std::wstring, ButtonToolDefinition*> {{L"L", &line}, {L"CI", &line}, {L"LI", &circle}}));
    type("LI ");
    EXPECT_EQ(circle.runs, 1);

    HotkeyGroup clash {L"绘图", L"", {}, {}};
    // L belongs to the line command, and this list doesn't move that command off it, so the circle
    // command can't have it.
    clash.hotkeys = {{L"L", L"hotkeyTestCircle", nullptr, {}}};
    TOVI_EXPECT_WARNING("failed to replace the hot key");
    EXPECT_FALSE(manager.Update({clash}));
    HotkeyGroup unbound {L"绘图", L"", {}, {}};
    unbound.hotkeys = {{L"Q", L"hotkeyTestNobody", nullptr, {}}};
    TOVI_EXPECT_WARNING("the cmd does not have correspond hot key??");
    EXPECT_FALSE(manager.Update({unbound}));
    HotkeyGroup cleared = manager.HotKeyGroups().front();
    cleared.hotkeys = {{L"", L"hotkeyTestCircle", nullptr, {}}};
    TOVI_EXPECT_WARNING("failed to replace the hot key");
    EXPECT_FALSE(manager.Update({cleared})) << "an empty text is no hotkey";
    // All three refused updates leave the bindings as the swap made them.
    EXPECT_EQ(manager.gethotKeyToDefinitionMap(),
        (std::map<std::wstring, ButtonToolDefinition*> {{L"L", &line}, {L"CI", &line}, {L"LI", &circle}}));
}

TEST_F(HotkeyManagerTest, TheSystemShortcutsFollowTheirHotkeysAndAreAnnouncedWhenTheyChange)
{
    using Keys = std::vector<std::wstring>;
    int told = 0;
    const int listener = manager.addShortcutsListener([&] { ++told; });
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"Ctrl+L", {}, HotkeyManager::kSystemGroupName));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"Ctrl+I", {}, HotkeyManager::kSystemGroupName));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"CI", {}, group));
    EXPECT_EQ(manager.systemShortcuts(), (Keys {L"Ctrl+L", L"Ctrl+I"}));
    EXPECT_EQ(told, 2) << "a hotkey of another group is no shortcut";

    EXPECT_TRUE(manager.ReplaceHotKey(L"Ctrl+L", L"Ctrl+M"));
    EXPECT_EQ(manager.systemShortcuts(), (Keys {L"Ctrl+M", L"Ctrl+I"}));
    HotkeyGroup swapped {L"系统", L"", {}, {}};
    // CI is listed under the system group here but was added to another one. It stays out of the
    // shortcuts, which still count two.
    swapped.hotkeys = {{L"Ctrl+I", L"hotkeyTestLine", nullptr, {}}, {L"Ctrl+M", L"hotkeyTestCircle", nullptr, {}},
        {L"CI", L"hotkeyTestCircle", nullptr, {}}};
    EXPECT_TRUE(manager.Update({swapped}));
    EXPECT_EQ(manager.GetButtonToolDefinitionByKey(L"Ctrl+I"), &line);
    EXPECT_EQ(manager.systemShortcuts().size(), 2u);
    // Two additions made 2; the replacement and the whole swap bring two more, not one for every
    // key touched.
    EXPECT_EQ(told, 4);

    // A key unbound and bound again is one shortcut still.
    manager.DeleteHotKey(L"Ctrl+I");
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"Ctrl+I", {}, HotkeyManager::kSystemGroupName));
    EXPECT_EQ(manager.systemShortcuts().size(), 2u);
    manager.removeShortcutsListener(listener);
    EXPECT_TRUE(manager.ReplaceHotKey(L"Ctrl+I", L"Ctrl+K"));
    EXPECT_EQ(told, 4);
}

TEST_F(HotkeyManagerTest, ADestroyedCommandLeavesItsHotkeys)
{
    auto temporary = std::make_unique<Command>(L"hotkeyTestTemporary", L"临时", manager);
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestTemporary", L"TE", {}, group));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestTemporary", L"Ctrl+T", {}, L"系统"));
    temporary.reset();

    EXPECT_EQ(manager.GetButtonToolDefinitionByKey(L"TE"), nullptr);
    EXPECT_EQ(manager.GetHotKeyByCommandId(L"hotkeyTestTemporary"), L"");
    // The records outlive the command with their info set to null, so code that walks a group has
    // to allow for that.
    EXPECT_EQ(group->hotkeys.at(0).info, nullptr);
    EXPECT_EQ(manager.SystemHotKeyGroup()->hotkeys.at(0).info, nullptr);
    type("TE ");
    EXPECT_EQ(prompt(), kInputError);
    // Nothing to compare: the shortcut's record is still there, and the call has to return without
    // reaching the destroyed command.
    manager.onKeySequenceEvent(QKeySequence(QStringLiteral("Ctrl+T")));
}

TEST_F(HotkeyManagerTest, ShortcutsAndTheMiddleDoubleClickRunEnabledCommands)
{
    // Written in lower case on purpose: the key sequence below must match it whatever the case.
    // The middle double click is bound in the same way, through a fixed text in place of a key.
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestLine", L"ctrl+l", {}, L"系统"));
    ASSERT_TRUE(manager.AddHotKey(L"hotkeyTestCircle", L"双击鼠标中键", {}, L"系统"));

    manager.onKeySequenceEvent(QKeySequence(Qt::CTRL + Qt::Key_L));
    EXPECT_EQ(line.runs, 1);
    line.buttonControl()->setEnabled(false);
    manager.onKeySequenceEvent(QKeySequence(Qt::CTRL + Qt::Key_L));
    EXPECT_EQ(line.runs, 1);

    const auto doubleClick = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(1, 1), button, button, Qt::NoModifier);
        manager.onMouseButtonEvent(&event);
    };
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(circle.runs, 0);
    doubleClick(Qt::MiddleButton);
    EXPECT_EQ(circle.runs, 1);
}

TEST_F(HotkeyManagerTest, APromptWithNowhereToGoWarns)
{
    HotkeyManager::setPromptDisplay([](const std::wstring&) { return false; });
    TOVI_EXPECT_WARNING("pToolBar is nullptr");
    manager.SubmitAction(L"ZZ");
    EXPECT_EQ(prompt(), kInputError);
}

TEST_F(HotkeyManagerTest, APromptDisplayMayInstallAnotherAsItShows)
{
    // Long enough to be stored on the heap by common string implementations, so that reading it
    // from a destroyed closure would show up in a memory checker.
    const std::wstring note(64, L'n');
    std::vector<std::wstring> heard;
    HotkeyManager::setPromptDisplay([note, &heard](const std::wstring&) {
        HotkeyManager::setPromptDisplay([&heard](const std::wstring&) {
            heard.push_back(L"second");
            return true;
        });
        // Reads the captured copy after the display has been replaced. The manager must keep the
        // running function alive until it returns, or this string is gone by now.
        heard.push_back(note);
        return true;
    });
    manager.SubmitAction(L"ZZ");
    ASSERT_EQ(heard, std::vector<std::wstring> {note});
    manager.SubmitAction(L"ZZ");
    EXPECT_EQ(heard.back(), L"second");
}

TEST(HotkeyPromptAfterCommand, AFinishedCommandRefreshesStatusesAndClearsThePrompt)
{
    HotkeyManager::PromptDisplay installed = HotkeyManager::setPromptDisplay([](const std::wstring&) { return true; });
    // No hotkey matches ZZ, which leaves an error prompt for the finished command to clear.
    HotkeyManager::get()->SubmitAction(L"ZZ");
    ASSERT_FALSE(HotkeyManager::get()->GetHotKeyPromptMessage().empty());

    struct Refreshed : ButtonToolDefinition {
        Refreshed() : ButtonToolDefinition(L"hotkeyTestRefreshed", true, plix::OwnerPtr<Info>()) { }
        void onClicked() override { }
        void onRefreshStatus() override { ++refreshes; }
        int refreshes = 0;
    } refreshed;
    Utility::setExecutingCommand(L"hotkeyTestCommand", true, nullptr);
    // Starting a command refreshes nothing; the refresh comes with its end.
    EXPECT_EQ(refreshed.refreshes, 0);
    Utility::setExecutingCommand(L"hotkeyTestCommand", false, nullptr);
    EXPECT_EQ(refreshed.refreshes, 1);
    EXPECT_TRUE(HotkeyManager::get()->GetHotKeyPromptMessage().empty());
    HotkeyManager::setPromptDisplay(std::move(installed));
}
