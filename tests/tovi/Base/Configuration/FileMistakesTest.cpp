/*
 * Feeds small XML files containing deliberate mistakes to seven configuration readers and checks
 * two things: each warning names the file, line and element, and reading goes on past the mistake.
 * Every row of the case table pairs a reader function with the file's text and the exact warnings
 * expected. The single test writes each row's text to its own file, calls the reader and gets back
 * a Reading. It then puts the path from that Reading into the message patterns and counts the
 * matching diagnostics.
 */
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>
#include <tovi/Base/Configuration/ColorPaletteConfiguration.h>
#include <tovi/Base/Configuration/HotkeyConfiguration.h>
#include <tovi/Base/Configuration/LayoutConfiguration.h>
#include <tovi/Base/Configuration/ToolbarConfiguration.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

namespace tovi {
namespace {

// Stands in for a real command, so that the hotkeys case has IDs to bind. Clicking it does
// nothing.
class Command : public ButtonToolDefinition {
public:
    explicit Command(const wchar_t* key) : ButtonToolDefinition(key, false, plix::makeOwner<Info>(key)) { }
    void onClicked() override { }
};

/// What a reader was given and whether it went on past the mistakes to read what follows them.
struct Reading {
    QString path;  // as the reader names the file
    bool readOn = false;
};

// Of the three children under the root, the loose Button is refused, so the toolbar ends with two
// items: the filled Block and the empty one after it. The front Block holds MsgFirst and MsgThird.
// The third button is kept although its HasText value is wrong.
Reading readMajorToolbar(const test::ConfigurationFiles& files, const QString& name)
{
    const std::wstring path = files.path(name);
    plix::OwnerPtr<Toolbar> toolbar
        = MajorToolbarConfiguration(nullptr, plix::UniqueString::Find("MistakesToolbar")).read(path, false);
    // The block keeps both buttons around the unknown element, and the second block is there.
    const bool readOn = toolbar && toolbar->contents().size() == 2
        && itemCast<Block>(toolbar->contents().front().get())->contents().size() == 2;
    return {QString::fromStdWString(path), readOn};
}

// The reader fills a toolbar made here, which has no workspace tab bar. The WorkspaceTabBar and
// the tab inside it are therefore both refused, and the closing Block is the only item left to
// count.
Reading readMinorToolbar(const test::ConfigurationFiles& files, const QString& name)
{
    const std::wstring path = files.path(name);
    Toolbar toolbar(plix::UniqueString::Find("MistakesMinorToolbar"));
    MinorToolbarConfiguration(nullptr, &toolbar).read(path);
    return {QString::fromStdWString(path), toolbar.contents().size() == 1};
}

// The misspelt Aera takes its inner Area with it, so the root keeps two children. The first has
// the bad Padding and Content, and the second, at index 1, must have found the content registered
// here.
Reading readDesktopLayout(const test::ConfigurationFiles& files, const QString& name)
{
    // Must exist before the read, because the file refers to it by name.
    test::RecordingContent content(L"MistakesContent");
    const std::wstring relative = files.relativeName(name);
    plix::OwnerPtr<DesktopArrangementArea> desktop = DesktopLayoutConfiguration().read(relative, false);
    const bool readOn
        = desktop && desktop->children().size() == 2 && desktop->childAt(1)->arrangementAreaContent() == &content;
    // The content is a local object of this function, so it is detached from its area before
    // either goes out of scope.
    if (desktop)
        desktop->childAt(1)->disconnectFromArrangementAreaContent();
    // The reader takes a name relative to the configuration directory, but its warnings carry the
    // full path, so the two are joined here.
    return {QString::fromStdWString(Configuration::directory() + relative), readOn};
}

// The area with the pattern "Rows" is dropped, which leaves the one keyed "after" as the only
// child, at index 0.
Reading readIsolatedLayout(const test::ConfigurationFiles& files, const QString& name)
{
    DesktopArrangementArea desktop;
    const std::wstring relative = files.relativeToDefaultFolder(name);
    IsolatedArrangementArea* window = IsolatedLayoutConfiguration(&desktop).read(relative);
    const bool readOn = window && window->children().size() == 1 && window->childAt(0)->key() == L"after";
    // The window was made for the local desktop, so it is closed while that desktop still exists.
    if (window)
        EXPECT_TRUE(window->isolatedArrangementAreaContent()->close(true));
    return {QString::fromStdWString(Configuration::defaultDirectory() + relative), readOn};
}

// The file tries MistakesLast three times: MSGA stands before any block, MSGX already belongs to
// MistakesFirst, and MSGC is free. Finding MSGC shows that the last line was reached. The test
// must have made both commands before this runs.
Reading readHotkeys(const test::ConfigurationFiles& files, const QString& name)
{
    const std::wstring path = files.path(name);
    HotkeyConfiguration().read(path, false);
    return {QString::fromStdWString(path), HotkeyManager::get()->GetHotKeyByCommandId(L"MistakesLast") == L"MSGC"};
}

// Here initialize() does the reading. The After entry is the last in the group and is written as a
// Boolean, which is what the cast relies on. The pointer is null if the entry was never made, so
// it is tested before its value is used.
Reading readPreferences(const test::ConfigurationFiles& files, const QString& name)
{
    const std::wstring relative = files.relativeName(name);
    Preferences preferences(relative.c_str(), nullptr);
    preferences.initialize();
    const auto* after = static_cast<const BooleanPreferenceEntry*>(preferences.entryBy(L"After"));
    return {QString::fromStdWString(Configuration::directory() + relative), after && after->value()};
}

// Panel02 follows the invalid key Panel9 in the first Light theme, and its #123456 must arrive as
// 0x12, 0x34, 0x56. The second Light theme is refused and must not replace that board.
Reading readPalette(const test::ConfigurationFiles& files, const QString& name)
{
    test::ScopedColorBoards boards;
    ColorPalette palette;
    const std::wstring path = files.path(name);
    ColorPaletteConfiguration(palette).read(path, false);
    const ColorBoard* light = palette.getColorBoard(ETheme::Light);
    return {QString::fromStdWString(path), light && light->getColor(ColorCode::Panel02) == Color(0x12, 0x34, 0x56)};
}

// One row of the table: a reader, a file with mistakes and the warnings it must give.
struct Case {
    // Used only to label failures in the trace.
    const char* reader;
    Reading (*read)(const test::ConfigurationFiles& files, const QString& name);
    QByteArray content;
    /// Every warning the file gives, each ending with its place; "%1" stands for the file's path.
    std::vector<const char*> messages;
};

const Case kCases[] = {
    {"major toolbar", readMajorToolbar, R"(<Toolbar>
  <Block>
    <Button ID="MsgFirst"/>
    <Buton ID="MsgSecond"/>
    <Button ID="MsgThird" HasText="Yes"/>
  </Block>
  <Button ID="MsgLoose"/>
  <Block/>
</Toolbar>)",
        {"An unknown xml node found! (in %1, line 4, element Buton)",
            "Invalid XML attribute value! HasText=\"Yes\" is neither True nor False (in %1, line 5, element Button)",
            "Failed to add the ButtonEx! Button stands in a Block, a DropdownMenu or an inline menu; this one stands "
            "in Toolbar. (in %1, line 7, element Button)"}},
    {"minor toolbar", readMinorToolbar, R"(<Toolbar>
  <WorkspaceTabBar>
    <WorkspaceTab Key="MsgTab"/>
  </WorkspaceTabBar>
  <Block/>
</Toolbar>)",
        {"Failed to add the WorkspaceTabBar! The toolbar has no workspace tab bar for its tabs. (in %1, line 2, "
         "element WorkspaceTabBar)",
            "Failed to add the WorkspaceTab! WorkspaceTab stands in a WorkspaceTabBar; this one stands in "
            "WorkspaceTabBar, which made nothing. (in %1, line 3, element WorkspaceTab)"}},
    {"desktop layout", readDesktopLayout, R"(<Area>
  <Aera LayoutPattern="Row">
    <Area LayoutPattern="Row"/>
  </Aera>
  <Area LayoutPattern="Row" Content="DynamicZon" Padding="1,2,3"/>
  <Area LayoutPattern="Row" Content="MistakesContent"/>
</Area>)",
        {"Aera is no layout element: only Area makes an area, so it and what it holds are left out (in %1, line 2, "
         "element Aera)",
            "The element around this Area made no area, so neither does it (in %1, line 3, element Area)",
            "Should have 4 strings! Padding=\"1,2,3\" (in %1, line 5, element Area)",
            "Failed to get the arrangement area content! Content=\"DynamicZon\" names no registered content (in %1, "
            "line 5, element Area)"}},
    {"isolated layout", readIsolatedLayout, R"(<Area>
  <Area LayoutPattern="Rows" Key="wrong"/>
  <Area LayoutPattern="Row" Key="after"/>
</Area>)",
        {"LayoutPattern=\"Rows\" is none of Row, Column and Fill: the area and what it holds are left out (in %1, "
         "line 2, element Area)"}},
    {"hotkeys", readHotkeys, R"(<Hotkeys>
  <Hotkey ID="MistakesLast" Value="MSGA"/>
  <HotkeyBlock Caption="Mistakes">
    <Hotkey ID="HostBxo" Value="MSGB"/>
    <Hotkey ID="MistakesFirst" Value="MSGX"/>
    <Hotkey ID="MistakesLast" Value="MSGX"/>
    <Hotkey ID="MistakesLast" Value="MSGC"/>
  </HotkeyBlock>
</Hotkeys>)",
        {"Failed to add the hotkey! No HotkeyBlock comes before it in its file. (in %1, line 2, element Hotkey)",
            "Failed to add the hotkey! No command has the ID \"HostBxo\". (in %1, line 4, element Hotkey)",
            "Hotkey duplicated! The key text \"MSGX\" is bound already to \"MistakesFirst\". (in %1, line 6, element "
            "Hotkey)",
            "Failed to add the hotkey! The key text \"MSGX\" is bound already. (in %1, line 6, element Hotkey)"}},
    {"preferences", readPreferences, R"(<Preferences>
  <Boolean Key="Stray" Value="True"/>
  <Group Key="Mistakes">
    <Boolean Key="Lower" Value="true"/>
    <Booleen Key="Misspelt"/>
    <Theme Key="Look" Theme="Drak"/>
    <Boolean Key="After" Value="True"/>
  </Group>
</Preferences>)",
        {"Failed to parse the boolean! It stands outside any Group. (in %1, line 2, element Boolean)",
            "Don't know this value! Value=\"true\" is neither True nor False (in %1, line 4, element Boolean)",
            "Don't know this type of preference entry! (in %1, line 5, element Booleen)",
            "Don't know this theme name! \"Drak\" (in %1, line 6, element Theme)"}},
    {"colour palette", readPalette, R"(<ColorPalette>
  <Color Key="Panel01" Value="#FFFFFF"/>
  <Theme Name="Light">
    <Color Key="Panel9"
           Value="#FFFFFF"/>
    <Color Key="Panel02" Value="#123456"/>
  </Theme>
  <Theme Name="Light"/>
</ColorPalette>)",
        // An element written over two lines is placed at the line it begins on.
        {"Failed to parse the color palette! The Color stands outside any Theme. (in %1, line 2, element Color)",
            "invalid color key Panel9 (in %1, line 4, element Color)",
            "this theme color board is already existed: Name=\"Light\"; its colours are left out (in %1, line 8, "
            "element Theme)"}},
};

// The expectations do not stop the loop, so one failing reader still lets the later rows run.
TEST(AMistakeInAFile, IsReportedWithItsFileLineAndElementAndTheRestIsStillRead)
{
    // Both commands live through the whole loop, since the hotkeys row binds keys to their IDs.
    Command first(L"MistakesFirst");
    Command last(L"MistakesLast");
    test::ConfigurationFiles files;
    // Gives each row its own file name, Mistakes1.xml, Mistakes2.xml and so on, so that counting
    // by name separates one row's warnings from another's.
    int index = 0;
    for (const Case& mistake : kCases) {
        SCOPED_TRACE(mistake.reader);
        const QString name = QStringLiteral("Mistakes%1.xml").arg(++index);
        files.write(name, mistake.content);
        // Every warning about this file names it; each message below comes exactly once.
        test::tolerateDiagnostic(name.toStdString());
        // Taken before the read, so that the check at the end of the loop body counts only what
        // this read adds.
        const int before = test::diagnosticCount(name.toStdString());
        const Reading reading = mistake.read(files, name);
        EXPECT_TRUE(reading.readOn);
        // The path replaces %1 only now, because the reader function decides how the file is
        // named.
        for (const char* message : mistake.messages)
            EXPECT_EQ(test::diagnosticCount(QString::fromUtf8(message).arg(reading.path).toStdString()), 1) << message;
        // Catches warnings that the table does not list. The checks above would pass even if the
        // reader gave extra ones.
        EXPECT_EQ(test::diagnosticCount(name.toStdString()) - before, int(mistake.messages.size()));
    }
}

}  // namespace
}  // namespace tovi
