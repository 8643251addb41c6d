/*
 * Checks how hotkey files are turned into groups and key bindings, including refused blocks,
 * broken files and add-in files. The fixture writes XML text to files and keeps three commands
 * alive for the hotkeys to name. The tests then look at the shared HotkeyManager, where groups
 * outlast a single read, so each test uses its own captions and key texts. Add-in files take
 * another path: a subscriber supplies them when the reader asks through the notification center.
 */
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Configuration/HotkeyConfiguration.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <gtest/gtest.h>

using tovi::HotkeyGroup;
using tovi::HotkeyManager;

namespace {

// A command with an ID that hotkeys can name. Clicking it does nothing.
class Command : public tovi::ButtonToolDefinition {
public:
    explicit Command(const wchar_t* key) : ButtonToolDefinition(key, false, plix::makeOwner<tovi::Info>(key)) { }
    void onClicked() override { }
};

// Returns the first group with exactly this name, or null if there is none. The tests look a group
// up again after a further read instead of keeping the pointer.
const HotkeyGroup* groupNamed(const std::wstring& name)
{
    for (const HotkeyGroup& group : HotkeyManager::get()->HotKeyGroups()) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

/// Lists the add-in hotkey files it is given when the hotkeys are read.
class AddInFiles : public tovi::INotificationCenterEventHandler {
public:
    explicit AddInFiles(std::vector<std::wstring> paths) : m_paths(std::move(paths))
    {
        // Subscribes the object's own address, so it must stay alive for as long as the read may
        // ask for files.
        tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this);
    }
    ~AddInFiles() override { tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this); }

    // Other events arrive on the same channel, so the arguments are first checked for their type
    // and then for the hotkey kind. Anything else is left untouched.
    void onEvent(tovi::INotificationCenterEventArgs* args) override
    {
        auto* files = static_cast<tovi::MinorConfigurationsEventArgs*>(
            args->QueryObject(tovi::MinorConfigurationsEventArgs::ClassType()));
        if (files && files->configurationType() == tovi::MinorConfigurationsEventArgs::Hotkey) {
            // Adds the paths in the order given, which the add-in test depends on.
            for (const std::wstring& path : m_paths)
                files->addFilePath(path);
        }
    }

private:
    std::vector<std::wstring> m_paths;
};

class HotkeyFile : public ::testing::Test {
protected:
    // Uses a new HotkeyConfiguration for each call, so nothing held in a reader object passes from
    // one call to the next. What the manager holds does remain.
    bool read(const QByteArray& content)
    {
        return tovi::HotkeyConfiguration().read(m_files.write(QStringLiteral("Hotkeys.xml"), content), false);
    }

    tovi::test::ConfigurationFiles m_files;
    // The commands are members so that their IDs exist before a test body reads its first file.
    Command m_line {L"HotkeyFileLine"};
    Command m_circle {L"HotkeyFileCircle"};
    Command m_arc {L"HotkeyFileArc"};
};

TEST_F(HotkeyFile, FilesEachBlockAndHotkeyWithTheTriggerKeysAsWritten)
{
    // Meant for the first Hotkey, which stands before any block. Its refusal leaves HFA free, so
    // the same line can succeed after the block.
    TOVI_EXPECT_WARNING("Failed to add the hotkey!");
    EXPECT_TRUE(read(R"(<Hotkeys>
          <Hotkey ID="HotkeyFileArc" Value="HFA"/>
          <HotkeyBlock Caption="HotkeyFileDrawing" WhatIsThis="Draw" SubmitKey=" Enter,,Space ">
            <Hotkey ID="HotkeyFileLine" Value="HFL"/>
            <Hotkey ID="HotkeyFileCircle" Value="HFC" SubmitKey="Return, Return"/>
          </HotkeyBlock>
          <Hotkey ID="HotkeyFileArc" Value="HFA"/>
        </Hotkeys>)"));

    const HotkeyGroup* group = groupNamed(L"HotkeyFileDrawing");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->description, L"Draw");
    // The list is split at commas, the spaces around each name are trimmed and empty parts are
    // dropped: " Enter,,Space " gives Enter and Space.
    EXPECT_EQ(group->submitKeys, (std::vector<std::wstring> {L"Enter", L"Space"}));
    ASSERT_EQ(group->hotkeys.size(), 3u);
    // A hotkey without a SubmitKey of its own takes the keys of its group.
    EXPECT_EQ(group->hotkeys[0].submitKeys, group->submitKeys);
    // A hotkey's own list replaces the group's, and a repeated name is kept twice.
    EXPECT_EQ(group->hotkeys[1].submitKeys, (std::vector<std::wstring> {L"Return", L"Return"}));
    EXPECT_EQ(group->hotkeys[2].commandId, L"HotkeyFileArc");  // after the block's end tag
    EXPECT_EQ(HotkeyManager::get()->GetButtonToolDefinitionByKey(L"HFL"), &m_line);
}

TEST_F(HotkeyFile, ARefusedBlockLeavesTheGroupBeforeItCurrentAndNoGroupCrossesFiles)
{
    // Two of this test's three blocks make no new group: the one without a Caption and the later
    // repeat of HotkeyFileFirst.
    tovi::test::expectDiagnostic("Failed to add the hotkey group!", 2);
    EXPECT_TRUE(read(R"(<Hotkeys>
          <HotkeyBlock Caption="HotkeyFileFirst"><Hotkey ID="HotkeyFileLine" Value="HGL"/></HotkeyBlock>
          <HotkeyBlock WhatIsThis="no name"><Hotkey ID="HotkeyFileCircle" Value="HGC"/></HotkeyBlock>
        </Hotkeys>)"));
    ASSERT_NE(groupNamed(L"HotkeyFileFirst"), nullptr);
    // The nameless block makes no group, so its hotkey HGC joins HGL in the group before it.
    EXPECT_EQ(groupNamed(L"HotkeyFileFirst")->hotkeys.size(), 2u);

    TOVI_EXPECT_WARNING("Failed to add the hotkey!");
    // The read succeeds although its only hotkey is refused: a refused element gives a warning,
    // not a failure. HGA stays unbound and can be used again below.
    EXPECT_TRUE(read(R"(<Hotkeys><Hotkey ID="HotkeyFileArc" Value="HGA"/></Hotkeys>)"));
    EXPECT_EQ(HotkeyManager::get()->GetButtonToolDefinitionByKey(L"HGA"), nullptr);

    // A block naming a group that exists adds to it.
    EXPECT_TRUE(read(R"(<Hotkeys><HotkeyBlock Caption="HotkeyFileFirst" SubmitKey="Tab">
        <Hotkey ID="HotkeyFileArc" Value="HGA"/></HotkeyBlock></Hotkeys>)"));
    // Two hotkeys from the first file and HGA from this one.
    EXPECT_EQ(groupNamed(L"HotkeyFileFirst")->hotkeys.size(), 3u);
    // The SubmitKey of a repeated block does not change the group that already exists.
    EXPECT_TRUE(groupNamed(L"HotkeyFileFirst")->submitKeys.empty());
}

// The next file need not start with "Hotkeys", which would empty the groups anyway.
TEST_F(HotkeyFile, AFileBrokenInsideABlockLeavesNoGroupForTheNextFile)
{
    // One reader object serves both files here, unlike in read(), so a current group left over
    // from the broken file would show up in the second.
    tovi::HotkeyConfiguration reader;
    TOVI_EXPECT_WARNING("Failed to parse");
    // The text ends inside the Hotkey tag, so the block has been opened but its end is never seen.
    EXPECT_FALSE(reader.read(m_files.write(QStringLiteral("Broken.xml"),
                                 R"(<Hotkeys><HotkeyBlock Caption="HotkeyFileBroken"><Hotkey ID="HotkeyFileLine")"),
        false));
    // The group was added when its start tag was read, and the later parse error does not remove
    // it.
    ASSERT_NE(groupNamed(L"HotkeyFileBroken"), nullptr);

    TOVI_EXPECT_WARNING("Failed to add the hotkey! No HotkeyBlock comes before it in its file.");
    EXPECT_TRUE(reader.read(
        m_files.write(QStringLiteral("Next.xml"), R"(<AddIn><Hotkey ID="HotkeyFileCircle" Value="HBC"/></AddIn>)"),
        false));
    // Neither the cut-off hotkey nor the one from the next file may have ended up in this group.
    EXPECT_TRUE(groupNamed(L"HotkeyFileBroken")->hotkeys.empty());
    EXPECT_EQ(HotkeyManager::get()->GetButtonToolDefinitionByKey(L"HBC"), nullptr);
}

TEST_F(HotkeyFile, ReadsTheAddInFilesInTheOrderListedAndGoesOnPastOneThatFails)
{
    // The shipped "Hotkeys.xml", if there is one, names commands this test does not register.
    tovi::test::tolerateDiagnostic(" does not exist!");
    tovi::test::tolerateDiagnostic("Failed to load Hotkeys.xml!");
    tovi::test::tolerateDiagnostic("Failed to add the hotkey!");
    // A work bench started by an earlier test has read the shipped file already.
    tovi::test::tolerateDiagnostic("Hotkey duplicated!");
    // Both files use the same caption, so the second adds to the group that the first one made,
    // and the order of the hotkeys shows the order of reading.
    const std::wstring first = m_files.write(QStringLiteral("First.xml"),
        R"(<Hotkeys><HotkeyBlock Caption="HotkeyFileAddIn"><Hotkey ID="HotkeyFileLine" Value="HAL"/></HotkeyBlock></Hotkeys>)");
    const std::wstring second = m_files.write(QStringLiteral("Second.xml"),
        R"(<Hotkeys><HotkeyBlock Caption="HotkeyFileAddIn"><Hotkey ID="HotkeyFileCircle" Value="HAC"/></HotkeyBlock></Hotkeys>)");
    // Must exist before read() is called. Missing.xml is never written, and it stands between the
    // two good files so that going on past it can be seen.
    AddInFiles addIns({first, m_files.path(QStringLiteral("Missing.xml")), second});

    TOVI_EXPECT_WARNING("Failed to load hotkey.xml!");
    // The result is false even though both written files are read and their hotkeys are kept.
    EXPECT_FALSE(tovi::HotkeyConfiguration().read());
    const HotkeyGroup* group = groupNamed(L"HotkeyFileAddIn");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->hotkeys.size(), 2u);
    EXPECT_EQ(group->hotkeys[0].key, L"HAL");
    EXPECT_EQ(group->hotkeys[1].key, L"HAC");
}

}  // namespace
