// The examples of the documentation, compiled here and run where they can run offscreen. Each code
// example of docs/ must stand, line for line, in this file or in one of the example hosts
// (examples/minimal and examples/panels, which CI runs), and each configuration example must load
// without a warning.

#include "fuzz/Readers.h"
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Components/PreferenceSettingPallet.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// A host's commands, made before the work bench reads its files.
struct MyCommands {
    MyCommands() { }
};

// docs/hosting.md, Start. Compiled only: it runs a whole event loop.
[[maybe_unused]] int start(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Commands first: toolbar and hotkey files bind their buttons while they are read.
    MyCommands commands;

    tovi::WorkBench workBench;
    workBench.initialize();  // splash front end, observers told
    workBench.setWorkStage(tovi::EWorkStage::Initialized);  // preferences, palette, main window
    workBench.setWorkStage(tovi::EWorkStage::WelcomePanel);  // title bar, both stages, welcome shown
    const int result = application.exec();
    return result;
}

// docs/hosting.md, Themes.
void switchTheme(tovi::ETheme theme)
{
    tovi::Preferences* preferences = tovi::PreferenceSettingPallet::get()->preferences();
    auto* entry = preferences
        ? static_cast<tovi::ThemePreferenceEntry*>(preferences->rEntryBy(tovi::PreferenceEntry::Theme))
        : nullptr;
    if (!entry)
        return;
    preferences->makeSnapshots();
    entry->setTheme(theme);
    preferences->save();
}

QString sourceText(const QString& relativePath)
{
    QFile file(QStringLiteral(TOVI_SOURCE_DIR "/") + relativePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(relativePath);
    return QString::fromUtf8(file.readAll());
}

/// The fenced blocks of one language in a page of docs/.
QStringList examplesOf(const QString& page, const QString& language)
{
    QStringList examples;
    const QRegularExpression fence(
        QStringLiteral("```%1\\n(.*?)```").arg(language), QRegularExpression::DotMatchesEverythingOption);
    for (auto match = fence.globalMatch(sourceText(QStringLiteral("docs/") + page)); match.hasNext();)
        examples.append(match.next().captured(1));
    return examples;
}

/// The lines that are not blank, each with its blanks made single spaces and none at either end.
QStringList meaningfulLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    return lines;
}

bool standsIn(const QStringList& example, const QStringList& source)
{
    for (int first = 0; first + example.size() <= source.size(); ++first)
        if (source.mid(first, example.size()) == example)
            return true;
    return false;
}

TEST(DocExamples, EveryCodeExampleIsCompiledCode)
{
    const QStringList compiled = meaningfulLines(sourceText(QStringLiteral("tests/docs/DocExamplesTest.cpp")))
        + meaningfulLines(sourceText(QStringLiteral("examples/minimal/main.cpp")))
        + meaningfulLines(sourceText(QStringLiteral("examples/panels/main.cpp")));
    int examples = 0;
    for (const QString& page : QDir(QStringLiteral(TOVI_SOURCE_DIR "/docs")).entryList({QStringLiteral("*.md")}))
        for (const QString& example : examplesOf(page, QStringLiteral("cpp"))) {
            ++examples;
            EXPECT_TRUE(standsIn(meaningfulLines(example), compiled)) << qPrintable(page + QLatin1Char('\n') + example);
        }
    EXPECT_GE(examples, 9);
}

TEST(DocExamples, EveryFileOfTheHostingPageIsTheOneItsExampleHostReads)
{
    const QStringList host = meaningfulLines(sourceText(QStringLiteral("examples/panels/main.cpp")));
    const QStringList files = examplesOf(QStringLiteral("hosting.md"), QStringLiteral("xml"));
    // The first line of each shares its line of the source with the string that holds the file.
    for (const QString& example : files)
        EXPECT_TRUE(standsIn(meaningfulLines(example).mid(1), host)) << qPrintable(example);
    EXPECT_GE(files.size(), 1);
}

/// A button command that does nothing, under the key that an example names.
class Command : public tovi::ButtonToolDefinition {
public:
    explicit Command(const wchar_t* key) : ButtonToolDefinition(key, false, plix::makeOwner<tovi::Info>(key)) { }
    void onClicked() override { }
};

TEST(DocExamples, EveryConfigurationExampleLoadsWithoutAWarning)
{
    // As in a host, with the palette and preferences of a work bench; the offscreen platform
    // cannot size a window to its hints.
    tovi::test::tolerateDiagnostic("does not support propagateSizeHints()");
    auto workBench = plix::makeOwner<tovi::WorkBench>();
    workBench->setWorkStage(tovi::EWorkStage::Initialized);
    // The hotkey example binds these commands, and is unbound again afterwards.
    const Command line {L"DrawLine"}, circle {L"DrawCircle"}, save {L"Save"};
    const QTemporaryDir folder;
    int examples = 0;
    for (const QString& example : examplesOf(QStringLiteral("configuration.md"), QStringLiteral("xml"))) {
        const QString element = QRegularExpression(QStringLiteral("<(\\w+)")).match(example).captured(1);
        const QString reader = element == QLatin1String("Area") ? QStringLiteral("Layout")
            : element == QLatin1String("ColorPalette")          ? QStringLiteral("ColorPalette")
            : element == QLatin1String("Hotkeys")               ? QStringLiteral("Hotkeys")
            : element == QLatin1String("Preferences")           ? QStringLiteral("Preferences")
                                                                : QStringLiteral("Toolbar");
        SCOPED_TRACE(example.toStdString());
        ASSERT_TRUE(tovi::fuzz::readerNamed(reader));
        const QByteArray bytes = example.toUtf8();
        tovi::fuzz::readBytes(*tovi::fuzz::readerNamed(reader), reinterpret_cast<const std::uint8_t*>(bytes.data()),
            static_cast<std::size_t>(bytes.size()), folder.path());
        ++examples;
    }
    EXPECT_EQ(examples, 6);
    for (const wchar_t* hotkey : {L"LI", L"C", L"Ctrl+S"})
        tovi::HotkeyManager::get()->DeleteHotKey(hotkey);
    workBench->setWorkStage(tovi::EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DocExamples, TheThemeSwitchOfTheHostingPageSwitchesAndStoresTheTheme)
{
    const tovi::test::SavedPreferencesRemoved saved;
    auto workBench = plix::makeOwner<tovi::WorkBench>();
    workBench->setWorkStage(tovi::EWorkStage::Initialized);
    const tovi::ETheme before = tovi::BaseUtil::currentTheme();
    const tovi::ETheme other = before == tovi::ETheme::Dark ? tovi::ETheme::Light : tovi::ETheme::Dark;

    switchTheme(other);
    EXPECT_EQ(tovi::BaseUtil::currentTheme(), other);
    EXPECT_EQ(workBench->colorPalette()->currentBoard()->theme(), other);
    {
        tovi::Preferences stored(L"Preferences.xml", L"PreferencesModified.xml");
        stored.initialize();
        EXPECT_EQ(static_cast<const tovi::ThemePreferenceEntry*>(stored.entryBy(tovi::PreferenceEntry::Theme))->theme(),
            other);
    }

    switchTheme(before);
    EXPECT_EQ(tovi::BaseUtil::currentTheme(), before);
    workBench->setWorkStage(tovi::EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
