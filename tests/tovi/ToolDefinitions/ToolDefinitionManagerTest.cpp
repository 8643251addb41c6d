/*
 * Checks the registry of tool definitions and two kinds of definition kept in it. A definition
 * enters the registry when it is constructed and leaves when it is destroyed, so the tests steer
 * the registry through object lifetimes alone. Lookup by key gives the earliest living definition,
 * and a refresh visits definitions in construction order, even when a refresh creates or destroys
 * some of them. Further tests cover removal listeners, the definitions registered at load, and how
 * edits travel from a definition to its bound controls.
 */
#include "support/Diagnostics.h"
#include "support/RecordingControls.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/ButtonToolDefinitionEx.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>
#include <tovi/Util/Utility/Utility.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace tovi;

namespace {

/// A host command that writes its name into a journal when its status is refreshed.
class Command : public ButtonToolDefinition {
public:
    // The base constructor gets the key both as the name to register and as the text of the info.
    // Without a journal the command still registers but records nothing.
    Command(const wchar_t* key, std::vector<std::wstring>* journal = nullptr)
        : ButtonToolDefinition(key, true, plix::makeOwner<Info>(key)), m_journal(journal)
    {
    }

    void onClicked() override { }
    void onRefreshStatus() override
    {
        if (m_journal)
            m_journal->push_back(key());
        // Runs after the entry is written, so a command that destroys others has already left its
        // own mark.
        if (then)
            then();
    }

    std::function<void()> then;

private:
    // Not owned. It has to outlive each refresh that can reach this command.
    std::vector<std::wstring>* m_journal;
};

// Gives null when no living definition has exactly this key.
ToolDefinition* lookUp(const std::wstring& key)
{
    return ToolDefinitionManager::get()->toolDefinitionBy(key);
}

}  // namespace

TEST(ToolDefinitionManager, TheEarliestDefinitionOfAKeyAnswersUntilItGoes)
{
    // Held by pointer so that it can go before the definition made after it; locals would be
    // destroyed in reverse order.
    auto first = std::make_unique<Command>(L"toolTestDuplicate");
    Command second(L"toolTestDuplicate");
    Command otherCase(L"TOOLTESTDUPLICATE");

    EXPECT_EQ(lookUp(L"toolTestDuplicate"), first.get());
    // Keys are case sensitive, so this is a separate entry and not a third duplicate.
    EXPECT_EQ(lookUp(L"TOOLTESTDUPLICATE"), &otherCase);
    first.reset();
    // The next oldest definition takes over as soon as the first has gone.
    EXPECT_EQ(lookUp(L"toolTestDuplicate"), &second);
    EXPECT_EQ(lookUp(L"toolTestNobody"), nullptr);
}

TEST(ToolDefinitionManager, TheLibrarysOwnKeysCannotBeTakenOver)
{
    // The library's definition was registered at load, before this one, and so it keeps answering.
    Command host(L"HelpCommand");
    ToolDefinition* found = lookUp(L"HelpCommand");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, &host);
}

TEST(ToolDefinitionManager, RefreshVisitsInConstructionOrderAndSkipsWhatARefreshDestroys)
{
    std::vector<std::wstring> journal;
    Command a(L"toolTestA", &journal);
    auto b = std::make_unique<Command>(L"toolTestB", &journal);
    Command c(L"toolTestC", &journal);
    std::unique_ptr<Command> late;
    a.then = [&] {
        b.reset();
        // The second refresh runs this again. Without the check it would replace the late command
        // with a newer one, which would then have to wait for yet another refresh.
        if (!late)
            late = std::make_unique<Command>(L"toolTestLate", &journal);
    };

    ToolDefinitionManager::get()->refreshStatus();
    // B is gone before its turn, and the late command was made while the refresh was under way, so
    // neither is visited.
    EXPECT_EQ(journal, (std::vector<std::wstring> {L"toolTestA", L"toolTestC"}));

    journal.clear();
    // The utility call ends up in the same registry; this time the late command takes its turn,
    // last.
    Utility::refreshStatus();
    EXPECT_EQ(journal, (std::vector<std::wstring> {L"toolTestA", L"toolTestC", L"toolTestLate"}));
}

TEST(ToolDefinitionManager, RemovalListenersMayRemoveOneAnotherWhileTheyAreTold)
{
    ToolDefinitionManager& registry = *ToolDefinitionManager::get();
    std::vector<std::string> told;
    // The numbers are captured by reference because the first listener is made before the second
    // has one; they are read when the listener runs.
    int first = -1;
    int second = -1;
    int late = -1;
    first = registry.addRemovalListener([&](const ToolDefinition*) {
        told.push_back("first");
        registry.removeRemovalListener(second);
        // The listener removes itself while it is being called. The lines after this still use its
        // captures, so the registry must keep the callable alive until it returns.
        registry.removeRemovalListener(first);
        late = registry.addRemovalListener([&told](const ToolDefinition*) { told.push_back("late"); });
        told.push_back("first, after removing itself");
    });
    second = registry.addRemovalListener([&told](const ToolDefinition*) { told.push_back("second"); });

    // Creates a command and destroys it at once; the destruction is what tells the listeners.
    std::make_unique<Command>(L"toolTestGoing").reset();
    // The second listener was removed before its turn, and the late one was added during the
    // round, so neither hears of this removal.
    EXPECT_EQ(told, (std::vector<std::string> {"first", "first, after removing itself"}));
    told.clear();
    std::make_unique<Command>(L"toolTestGoingToo").reset();
    EXPECT_EQ(told, std::vector<std::string> {"late"});
    // This listener refers to a local vector. Left in the shared registry, it would write to a
    // dead object when a later definition goes.
    registry.removeRemovalListener(late);
}

TEST(ToolDefinitionManager, DefinitionsThatGoInAnyOrderLeaveTheOthersFoundAndInOrder)
{
    // A hundred definitions share forty keys; most go, in a scattered order, the earliest of a
    // key as well as later ones.
    constexpr int kCount = 100;
    // Keys 0 to 19 get three definitions each, such as indices 0, 40 and 80; keys 20 to 39 get
    // two, such as 20 and 60.
    constexpr int kKeys = 40;
    const auto keyOf = [](int index) { return L"toolTestMany" + std::to_wstring(index % kKeys); };
    // Seven survive: 0, 30, 50, 60, 70, 80 and 90. Key 0 keeps its earliest definition and loses
    // its middle one, while key 10 loses index 10 and has to fall back on 50.
    const auto kept = [](int index) { return index % 10 == 0 && index != 10 && index != 20 && index != 40; };
    std::vector<std::wstring> journal;
    std::vector<std::unique_ptr<Command>> commands;
    for (int index = 0; index < kCount; ++index)
        commands.push_back(std::make_unique<Command>(keyOf(index).c_str(), &journal));
    for (int step = 0; step < kCount; ++step) {
        // 37 and 100 have no common factor, so each index comes up exactly once, in the order 0,
        // 37, 74, 11 and so on.
        const int index = step * 37 % kCount;
        if (!kept(index))
            commands[static_cast<std::size_t>(index)].reset();
    }

    for (int key = 0; key < kKeys; ++key) {
        // Stays null for a key with no survivor, such as key 1, and the lookup must then find
        // nothing.
        ToolDefinition* expected = nullptr;
        for (int index = key; index < kCount && !expected; index += kKeys)
            expected = commands[static_cast<std::size_t>(index)].get();
        EXPECT_EQ(lookUp(keyOf(key)), expected) << key;
    }
    // Index order is construction order, so the expected keys are those numbered 0, 30, 10, 20,
    // 30, 0 and 10.
    std::vector<std::wstring> order;
    for (int index = 0; index < kCount; ++index) {
        if (kept(index))
            order.push_back(keyOf(index));
    }
    ToolDefinitionManager::get()->refreshStatus();
    EXPECT_EQ(journal, order);

    // The survivors still leave, and a key is free again once its last definition has gone.
    commands.clear();
    journal.clear();
    EXPECT_EQ(lookUp(keyOf(0)), nullptr);
    Command again(keyOf(0).c_str(), &journal);
    EXPECT_EQ(lookUp(keyOf(0)), &again);
    ToolDefinitionManager::get()->refreshStatus();
    EXPECT_EQ(journal, std::vector<std::wstring> {keyOf(0)});
}

TEST(ToolDefinitionManager, ARefreshThatTakesMostCommandsAwayAndMakesOneAgainVisitsOnlyTheSurvivors)
{
    // Two hundred commands on seven keys; the first one's refresh destroys three in four of the
    // rest, and makes one of them again in the same place, under the same key.
    constexpr int kCount = 200;
    // Seven keys against a survivor in every four: the numbers share no factor, so each key keeps
    // several survivors.
    const auto keyOf = [](int index) { return L"toolTestSweep" + std::to_wstring(index % 7); };
    const auto survives = [](int index) { return index % 4 == 0; };
    // Index 9 is not a multiple of 4, so the sweep destroys it before it is made again. Its key is
    // number 2.
    constexpr int kRemade = 9;
    std::vector<std::wstring> journal;
    Command sweeper(L"toolTestSweeper", &journal);
    // Sized once and never grown, so a command made again in a slot gets the same address as the
    // one before it.
    std::vector<std::optional<Command>> commands(kCount);
    for (int index = 0; index < kCount; ++index)
        commands[static_cast<std::size_t>(index)].emplace(keyOf(index).c_str(), &journal);
    const Command* remadeAt = &*commands[kRemade];
    bool swept = false;
    sweeper.then = [&] {
        // Only the first refresh sweeps; the later one must leave the commands as they are to show
        // the settled order.
        if (std::exchange(swept, true))
            return;
        for (int index = 0; index < kCount; ++index) {
            if (!survives(index))
                commands[static_cast<std::size_t>(index)].reset();
        }
        // A new command now stands at the address of one that was due in this same refresh. A
        // registry that told them apart by address alone would visit it too early.
        commands[kRemade].emplace(keyOf(kRemade).c_str(), &journal);
    };

    std::vector<std::wstring> expected {L"toolTestSweeper"};
    for (int index = 0; index < kCount; ++index) {
        if (survives(index))
            expected.push_back(keyOf(index));
    }
    ToolDefinitionManager::get()->refreshStatus();
    EXPECT_EQ(journal, expected) << "the command made again waits for the next refresh";

    // Without the same address the check above would not have tried the case it is meant for.
    ASSERT_EQ(&*commands[kRemade], remadeAt);
    journal.clear();
    expected.push_back(keyOf(kRemade));
    ToolDefinitionManager::get()->refreshStatus();
    EXPECT_EQ(journal, expected) << "made last, it comes last";
    // Each key answers its earliest survivor; the one made again is the last of its key.
    for (int key = 0; key < 7; ++key) {
        // Steps through the indices of one key until one survives. Key 2 goes 2, 9, 16 and stops
        // at 16, so the command made again in slot 9 does not answer although its index is lower.
        int earliest = key;
        while (!survives(earliest))
            earliest += 7;
        EXPECT_EQ(lookUp(keyOf(key)), &*commands[static_cast<std::size_t>(earliest)]) << key;
    }
    // The sweeper has a key of its own and is still alive; the keys of the swept commands must all
    // be free.
    commands.clear();
    EXPECT_EQ(lookUp(keyOf(kRemade)), nullptr);
}

TEST(ToolDefinitionManager, BuiltInDefinitionsAreRegisteredAtLoad)
{
    constexpr EItemType kMenu = EItemType::DropdownMenuControl;
    constexpr EItemType kButton = EItemType::ButtonControl;
    struct Expected {
        const wchar_t* key;
        EItemType type;
        const wchar_t* caption;
        const wchar_t* iconDir;
    };
    const Expected table[] = {
        {L"TOVITestDDMAssistPanelCommand", kMenu, L"命令", L":/images/Friend/"},
        {L"TOVITestDDMCommand1", kMenu, L"命令", L":/images/Tool/"},
        {L"TOVITestDDMCommand", kMenu, L"", L""},
        {L"TOVITestDDMHelpCommand", kMenu, L"帮助", L":/images/Help/"},
        {L"TOVITestDDMUserInfoCommand", kMenu, L"用户信息", L":/images/User/"},
        {L"ZantheraFile", kMenu, L"文件", L""},
        {L"TOVITestDDME1AssistPanelCommand", kButton, L"命令1", L":/images/Friend/"},
        {L"TOVITestDDME1Command", kButton, L"关闭", L":/images/Chat/"},
        {L"TOVITestDDME2AssistPanelCommand", kButton, L"命令2", L":/images/Newspaper/"},
        {L"TOVITestDDME2Command", kButton, L"打开", L":/images/Radio/"},
        {L"TOVITestDDME3AssistPanelCommand", kButton, L"关闭文档", L":/images/Tomato/"},
        {L"TOVITestDDME3Command", kButton, L"关闭文档", L":/images/Tool/"},
        {L"TOVITestDDME4AssistPanelCommand", kButton, L"关闭文档", L":/images/Watermelon/"},
        {L"HelpCommand", kButton, L"帮助", L":/images/Help/"},
        {L"UserInfoCommand", kButton, L"用户信息", L":/images/User/"},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(plix::StringUtil::ToString(expected.key));
        ToolDefinition* definition = lookUp(expected.key);
        ASSERT_NE(definition, nullptr);
        // The type is asserted first because the menu branch below casts without checking.
        ASSERT_EQ(definition->type(), expected.type);
        const Info* info = nullptr;
        if (expected.type == kButton) {
            // The checked cast proves that the button is of the kind that opens the box; the type
            // value alone does not tell.
            auto* button = dynamic_cast<ButtonToolDefinitionEx*>(definition);
            ASSERT_NE(button, nullptr) << "a button that shows the information box";
            EXPECT_TRUE(button->interactive());
            info = button->buttonControl()->info();
        } else {
            info = static_cast<DropdownMenuToolDefinition*>(definition)->dropdownButtonControl()->info();
        }
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->caption(), expected.caption);
        // The built-in definitions repeat their caption as the tooltip, also where it is empty.
        EXPECT_EQ(info->tooltip(), expected.caption);
        EXPECT_EQ(info->iconDir(), expected.iconDir);
    }
}

TEST(DropdownMenuToolDefinition, EditsReachTheBoundButtonAndBoards)
{
    DropdownMenuToolDefinition menu(L"toolTestMenu", plix::makeOwner<Info>(L"Old", L"Old tip", L":/images/Tool/"));
    // The info given to the constructor belongs to the button part; the menu part starts without
    // one.
    EXPECT_EQ(menu.dropdownMenuControl()->info(), nullptr);
    // The recorders are declared after the menu, so they go first and never outlive the controls
    // they are bound to.
    test::RecordingButton button(menu.dropdownButtonControl());
    test::RecordingBoard board(menu.dropdownMenuControl());

    menu.setCustomizeArrowIconPath(L":/images/Arrow/");
    // Setting the same path again reaches nobody: the button log below holds a single arrow entry.
    menu.setCustomizeArrowIconPath(L":/images/Arrow/");
    menu.setButtonText(L"New");
    menu.setCurrentIndex(1);
    // Unlike the repeated path, selecting the index that is already current is passed on, so the
    // board logs it twice.
    menu.selectMenuItem(1);
    menu.setVisible(false);
    menu.setEnable(false);

    EXPECT_EQ(menu.customizeArrowIconPath(), L":/images/Arrow/");
    // The new text replaces both caption and tooltip and keeps the icon folder. Visibility goes to
    // the button alone, while disabling reaches the button and the board.
    EXPECT_EQ(button.log,
        (std::vector<std::string> {"arrow :/images/Arrow/", "info New|New|:/images/Tool/", "hidden", "disabled"}));
    EXPECT_EQ(board.log, (std::vector<std::string> {"select 1", "select 1", "board disabled"}));
}

TEST(DropdownMenuToolDefinition, ButtonTextNeedsAnInfo)
{
    DropdownMenuToolDefinition menu(L"toolTestMenuWithoutInfo", plix::OwnerPtr<Info>());
    test::RecordingButton button(menu.dropdownButtonControl());
    TOVI_EXPECT_WARNING("oldInfo为空");
    // There is no info to take the other values from, so the call warns and the button hears
    // nothing.
    menu.setButtonText(L"New");
    EXPECT_TRUE(button.log.empty());
}

TEST(ButtonToolDefinitionEx, AClickExplainsInABoxAndRunsNothingElse)
{
    auto* help = static_cast<ButtonToolDefinition*>(lookUp(L"HelpCommand"));
    ASSERT_NE(help, nullptr);
    QString title;
    QString text;
    // The click blocks until the box is closed, so a repeating timer looks for the box from inside
    // the box's own event loop. It has to be started before the click.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            // Ends the modal loop; without it the click would never return.
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(10);
    test::tolerateDiagnostic("does not support propagateSizeHints");
    help->buttonControl()->click(nullptr);
    EXPECT_EQ(title, "TOVI (Zant New UI Framework)");
    EXPECT_TRUE(text.startsWith("Trigger the command through Plix...\n")) << text.toStdString();
}
