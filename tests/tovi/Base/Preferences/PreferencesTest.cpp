/*
 * Runs the preferences model against real XML files: it is read from the defaults or the user
 * file, edited, announced to the installed responder and written back. The fixture writes the
 * defaults and installs a recording responder, and start() builds a fresh model from disk, so a
 * second start() shows what was really stored. An edit runs from makeSnapshots() to save() or
 * eraseSnapshots(), while persist() writes without an edit. The failure tests stop the write with
 * a size limit, folder permissions or a kill, and check that the stored file stays whole.
 */
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/FileSizeLimit.h"

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Preferences/IPreferencesResponder.h>
#include <tovi/Base/Preferences/Preferences.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <memory>
#include <random>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using tovi::BooleanPreferenceEntry;
using tovi::ETheme;
using tovi::PreferenceEntry;
using tovi::Preferences;
using tovi::ThemePreferenceEntry;

namespace {

// The tests lean on these values: the theme starts Dark, the grid starts true, and the second
// group is empty so that some tests can fill it with padding. "Dark" occurs once in the text, so
// replacing it changes the theme and nothing else.
const QByteArray kDefaults = R"(<?xml version="1.0" encoding="UTF-8"?>
<Preferences>
  <Group Key="Looks" DisplayName="Looks">
    <Theme Key="Theme" DisplayName="Colour theme" Alert="Applies at once" Theme="Dark"/>
    <Boolean Key="Grid" Value="True"/>
  </Group>
  <Group Key="Empty" DisplayName="Nothing here"/>
</Preferences>
)";

/// Records what it is told, and whether the user file was on disk by then.
class RecordingResponder : public tovi::IPreferencesResponder {
public:
    explicit RecordingResponder(const tovi::test::ConfigurationFiles& files) : m_files(files)
    {
        // install() hands back the responder it replaces, and the destructor puts that one in
        // again. Responders therefore nest, and must be destroyed in the reverse order of their
        // making.
        m_previous = install(this);
    }
    ~RecordingResponder() override { install(m_previous); }

    // toldFirst is emptied before it is called, so it runs once: a save made inside it comes back
    // into this method and finds nothing left to run.
    void respondTo(const Preferences* preferences) override
    {
        ++told;
        // A receiver told before the others, as a host's handler of the change is.
        if (auto first = std::exchange(toldFirst, nullptr))
            first();
        // The flags are read only after toldFirst has returned. A nested announcement sets them
        // first, and the outer one then overwrites them with its own answers.
        changedTheme = preferences->changedEntryBy(PreferenceEntry::Theme) != nullptr;
        changedGrid = preferences->changedEntryBy(L"Grid") != nullptr;
        userFileExisted = m_files.exists(QStringLiteral("User.xml"));
    }

    int told = 0;
    std::function<void()> toldFirst;
    bool changedTheme = false;
    bool changedGrid = false;
    bool userFileExisted = false;

private:
    const tovi::test::ConfigurationFiles& m_files;
    tovi::IPreferencesResponder* m_previous = nullptr;
};

class PreferencesFiles : public ::testing::Test {
protected:
    PreferencesFiles() { m_files.write(QStringLiteral("Defaults.xml"), kDefaults); }

    /// A model of the two files of this folder, read as at start-up.
    std::unique_ptr<Preferences> start(bool withUserFile = true)
    {
        const std::wstring defaults = m_files.relativeName(QStringLiteral("Defaults.xml"));
        // Without a user file the name is empty; such a model still announces its changes but
        // writes no file.
        const std::wstring user
            = withUserFile ? m_files.relativeToUserFolder(QStringLiteral("User.xml")) : std::wstring();
        auto preferences = std::make_unique<Preferences>(defaults.c_str(), user.c_str());
        preferences->initialize();
        return preferences;
    }
    // Needs a model that holds a Boolean entry with the key Grid, as the defaults do: neither a
    // null result nor the entry's type is checked before the cast.
    static BooleanPreferenceEntry& grid(Preferences& preferences)
    {
        return static_cast<BooleanPreferenceEntry&>(*preferences.rEntryBy(L"Grid"));
    }
    // Looks the entry up by its type and not by its key, so the model must hold a theme entry.
    static ThemePreferenceEntry& theme(Preferences& preferences)
    {
        return static_cast<ThemePreferenceEntry&>(*preferences.rEntryBy(PreferenceEntry::Theme));
    }

    // Declared before m_responder, which keeps a reference to it: members are built in this order
    // and destroyed in reverse, so the files outlive the responder.
    tovi::test::ConfigurationFiles m_files;
    RecordingResponder m_responder {m_files};
};

TEST_F(PreferencesFiles, ASavedChangeIsAnnouncedThenWrittenAndSurvivesARestart)
{
    std::unique_ptr<Preferences> preferences = start();
    ASSERT_EQ(preferences->groups().size(), 2u);
    EXPECT_EQ(theme(*preferences).theme(), ETheme::Dark);
    EXPECT_TRUE(grid(*preferences).value());

    // The snapshots are what save() compares the entries with, so they have to be taken before the
    // value is set. A change made without them is not announced.
    preferences->makeSnapshots();
    grid(*preferences).setValue(false);
    preferences->save();
    EXPECT_EQ(m_responder.told, 1);
    EXPECT_TRUE(m_responder.changedGrid);
    EXPECT_FALSE(m_responder.changedTheme);
    EXPECT_FALSE(m_responder.userFileExisted);
    // Saving ends the edit: the changed entry could be looked up while the responder was being
    // told, but no longer once save() has returned.
    EXPECT_FALSE(preferences->isChanged());
    EXPECT_EQ(preferences->changedEntryBy(L"Grid"), nullptr);
    EXPECT_EQ(m_files.contentOf(QStringLiteral("Defaults.xml")), kDefaults);

    // The user file now stands for the defaults: a change made to them is not seen.
    m_files.write(QStringLiteral("Defaults.xml"), QByteArray(kDefaults).replace("Dark", "Light"));
    std::unique_ptr<Preferences> restarted = start();
    EXPECT_FALSE(grid(*restarted).value());
    EXPECT_EQ(theme(*restarted).theme(), ETheme::Dark);
    // The user file holds the whole model and not just the changed entry. The untouched theme, its
    // alert and even the group without entries therefore come back from it.
    EXPECT_EQ(theme(*restarted).alert(), L"Applies at once");
    ASSERT_EQ(restarted->groups().size(), 2u);
    EXPECT_EQ(restarted->groups()[1]->displayName(), L"Nothing here");
    EXPECT_TRUE(restarted->groups()[1]->entries().empty());
}

TEST_F(PreferencesFiles, ACharacterTheFileCannotHoldIsLeftOutWithOneWarningAndTheRestIsSaved)
{
    std::unique_ptr<Preferences> preferences = start();
    preferences->makeSnapshots();
    // U+001B and U+0001 are control characters that XML 1.0 does not allow, which makes the two in
    // the warning. The last character lies outside the basic plane and takes a surrogate pair in
    // UTF-16, yet it is allowed and must come through unharmed.
    theme(*preferences).setAlert(L"Restart\x1b needed\x01 \U0001F504");
    theme(*preferences).setTheme(ETheme::Light);
    grid(*preferences).setValue(false);
    TOVI_EXPECT_WARNING("2 characters that the file cannot hold were left out");
    preferences->save();

    std::unique_ptr<Preferences> restarted = start();
    EXPECT_EQ(theme(*restarted).theme(), ETheme::Light);
    EXPECT_EQ(theme(*restarted).alert(), L"Restart needed \U0001F504");
    EXPECT_FALSE(grid(*restarted).value());
    EXPECT_EQ(restarted->groups().size(), 2u);
}

TEST_F(PreferencesFiles, AReceiverThatSavesAgainLeavesTheChangeForThoseToldAfterIt)
{
    std::unique_ptr<Preferences> preferences = start();
    // Its own save, of a change of its own, is announced and written on its own.
    m_responder.toldFirst = [&] {
        // These snapshots are taken when the theme is already Light, so only the grid differs from
        // them and the inner announcement names the grid alone.
        preferences->makeSnapshots();
        grid(*preferences).setValue(false);
        preferences->save();
        EXPECT_TRUE(m_responder.changedGrid);
        EXPECT_FALSE(m_responder.changedTheme);
        preferences->save();  // nothing more to save
    };
    preferences->makeSnapshots();
    theme(*preferences).setTheme(ETheme::Light);
    preferences->save();

    // The outer save counts first and the inner one second; the extra save inside adds none. The
    // flags are those of the outer announcement, read after the inner save had finished, so they
    // show that its list of changes was not disturbed.
    EXPECT_EQ(m_responder.told, 2);
    EXPECT_TRUE(m_responder.changedTheme);
    EXPECT_FALSE(m_responder.changedGrid);
    EXPECT_FALSE(preferences->isChanged());
    // Both changes must be in the file, although two saves wrote it and one ran inside the other.
    std::unique_ptr<Preferences> restarted = start();
    EXPECT_EQ(theme(*restarted).theme(), ETheme::Light);
    EXPECT_FALSE(grid(*restarted).value());
}

TEST_F(PreferencesFiles, AReceiverThatEndsThePreferencesStillHasTheSavedChangeWritten)
{
    // As a host does that deletes its work bench, and the preferences with it, when it hears.
    struct Ender : tovi::IPreferencesResponder {
        // Holds a reference to the test's own pointer, so that respondTo() can destroy the very
        // model that is calling it.
        explicit Ender(std::unique_ptr<Preferences>& ended) : ended(ended), previous(install(this)) { }
        ~Ender() override { install(previous); }
        // The model dies in the middle of its own save(). Whatever save() still needs for writing
        // after the announcement must therefore not live in the model.
        void respondTo(const Preferences*) override { ended = nullptr; }
        std::unique_ptr<Preferences>& ended;
        tovi::IPreferencesResponder* previous;
    };
    std::unique_ptr<Preferences> preferences = start();
    const Ender ender(preferences);
    preferences->makeSnapshots();
    grid(*preferences).setValue(false);
    preferences->save();
    // A null pointer proves that the responder was told; without this check the test could pass
    // with the model still alive.
    ASSERT_EQ(preferences, nullptr);
    std::unique_ptr<Preferences> restarted = start();
    EXPECT_FALSE(grid(*restarted).value());
}

TEST_F(PreferencesFiles, NothingChangedMeansNothingAnnouncedAndNothingWritten)
{
    std::unique_ptr<Preferences> preferences = start();
    preferences->save();  // no edit running
    preferences->makeSnapshots();
    preferences->save();
    preferences->makeSnapshots();
    // Set and then set back within one edit: the values equal the snapshots again when save()
    // compares them, so no change is left to announce.
    theme(*preferences).setTheme(ETheme::Light);
    theme(*preferences).setTheme(ETheme::Dark);
    preferences->save();
    EXPECT_EQ(m_responder.told, 0);
    EXPECT_EQ(m_files.files(), QStringList {QStringLiteral("Defaults.xml")});

    // With no user file the change is still announced, which raises the count from 0 to 1, but
    // neither save() nor persist() may create a file.
    std::unique_ptr<Preferences> withoutUserFile = start(false);
    withoutUserFile->makeSnapshots();
    grid(*withoutUserFile).setValue(false);
    withoutUserFile->save();
    withoutUserFile->persist();
    EXPECT_EQ(m_responder.told, 1);
    EXPECT_EQ(m_files.files(), QStringList {QStringLiteral("Defaults.xml")});
}

TEST_F(PreferencesFiles, AnErasedEditRestoresOnRequestAndAnnouncesNothing)
{
    std::unique_ptr<Preferences> preferences = start();
    preferences->makeSnapshots();
    grid(*preferences).setValue(false);
    // With true, the values go back to the snapshots before these are dropped. With false, as
    // further down, the edited value stays and only the edit ends.
    preferences->eraseSnapshots(true);
    EXPECT_TRUE(grid(*preferences).value());

    preferences->makeSnapshots();
    grid(*preferences).setValue(false);
    preferences->eraseSnapshots(false);
    EXPECT_FALSE(grid(*preferences).value());
    preferences->save();  // the edit is over: nothing to tell
    EXPECT_EQ(m_responder.told, 0);
    EXPECT_FALSE(m_files.exists(QStringLiteral("User.xml")));
}

TEST_F(PreferencesFiles, AFailedSaveWarnsAndLeavesTheOldFileWhole)
{
    std::unique_ptr<Preferences> preferences = start();
    // persist() writes the file although nothing has changed, and tells no responder: the count
    // further down is 1, from the save alone.
    preferences->persist();
    const QByteArray old = m_files.contentOf(QStringLiteral("User.xml"));
    ASSERT_FALSE(old.isEmpty());
    // Makes the next file too large for the limit. The 50 keys alone have 10 x 8 + 40 x 9 = 440
    // characters, far more than the 64 bytes allowed on top of the old size.
    for (int i = 0; i < 50; ++i)
        preferences->groups()[1]->addEntry(PreferenceEntry::Boolean)->setKey(L"Padding" + std::to_wstring(i));

    preferences->makeSnapshots();
    grid(*preferences).setValue(false);
    TOVI_EXPECT_WARNING("Failed to save the preferences to ");
    {
        // Lives only in this block, so that the limit covers the save and not the reading and
        // checking after it.
        tovi::test::FileSizeLimit limit(old.size() + 64);
        preferences->save();
    }
    // The announcement comes before the write, so a write that fails does not take it back.
    EXPECT_EQ(m_responder.told, 1);
    EXPECT_EQ(m_files.contentOf(QStringLiteral("User.xml")), old);
}

/// Lets the file permissions hold for the process while it lives, also when it runs as root:
/// the capabilities that override them leave its effective set, and come back afterwards.
class PermissionsHold {
public:
    PermissionsHold()
    {
        // Version 3 of the interface passes 64 capability bits as two structures of 32 bits each,
        // which is why the arrays have two elements.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        // The three capabilities have numbers below 32, so they all lie in the first element. Only
        // the effective set is lowered; the permitted set keeps them, and without that the
        // destructor could not raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &m_header, lowered);
    }
    ~PermissionsHold() { syscall(SYS_capset, &m_header, m_saved); }
    // A copy would restore the saved set when it is destroyed, while the original is still meant
    // to hold it down.
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    // Zeroed, so its pid is 0, which stands for the calling thread.
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
};

TEST_F(PreferencesFiles, SavingIntoAFolderThatCannotBeWrittenKeepsTheStoredFileAndTheChange)
{
    std::unique_ptr<Preferences> preferences = start();
    preferences->persist();
    const QByteArray old = m_files.contentOf(QStringLiteral("User.xml"));
    ASSERT_FALSE(old.isEmpty());
    // The permissions are changed on the folder and not on the file, because creating a file or
    // renaming one into place needs write permission on the folder.
    const QString folder = QFileInfo(QString::fromStdWString(m_files.path(QStringLiteral("User.xml")))).path();
    const QFile::Permissions writable = QFile::permissions(folder);

    preferences->makeSnapshots();
    grid(*preferences).setValue(false);
    TOVI_EXPECT_WARNING("Failed to save the preferences to ");
    {
        const PermissionsHold hold;
        // The read and search bits stay, so the stored file can still be reached. Changing the
        // mode takes only ownership of the folder, so it can be put back while the capabilities
        // are still lowered.
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        preferences->save();
        // A second choice in the same session is held as well, and not warned of again.
        preferences->makeSnapshots();
        theme(*preferences).setTheme(ETheme::Light);
        preferences->save();
        QFile::setPermissions(folder, writable);
    }
    // Both edits are announced although neither reached the disk.
    EXPECT_EQ(m_responder.told, 2);
    EXPECT_EQ(theme(*preferences).theme(), ETheme::Light);
    EXPECT_EQ(m_files.contentOf(QStringLiteral("User.xml")), old);
    // The failed saves must leave no partial copy beside the two files.
    EXPECT_EQ(m_files.files(), (QStringList {QStringLiteral("Defaults.xml"), QStringLiteral("User.xml")}));

    // The change is still held, and the next save once the folder can be written stores it.
    EXPECT_FALSE(grid(*preferences).value());
    preferences->persist();
    EXPECT_FALSE(grid(*start()).value());
}

TEST_F(PreferencesFiles, AProcessKilledWhileSavingLeavesTheWholeFileAndNothingElse)
{
    std::unique_ptr<Preferences> preferences = start();
    // A large file, so that a kill lands in the middle of writing it most of the time.
    for (int i = 0; i < 3000; ++i)
        preferences->groups()[1]->addEntry(PreferenceEntry::Boolean)->setKey(L"Padding" + std::to_wstring(i));
    preferences->persist();

    // The fixed seed makes every run with the same library draw the same delays.
    std::mt19937 random(20261229);
    for (int round = 0; round < 12; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this loop, so it cannot run the rest of the test a second time;
        // the kill ends it. The grid starts true and the loop sets false, true, false and so on,
        // so each save has a change to write.
        if (saver == 0) {
            for (bool value = false;; value = !value) {
                preferences->makeSnapshots();
                grid(*preferences).setValue(value);
                preferences->save();
                // Only the first finished save is signalled: with the descriptor set to -1, the
                // test in front of write() skips it from then on.
                if (started[1] >= 0 && write(started[1], "s", 1) == 1)
                    started[1] = -1;
            }
        }
        // The parent has to close its own write end. If the child died before writing, read()
        // would otherwise wait for ever; now it returns 0 and the assertion fails.
        close(started[1]);
        char byte = 0;
        ASSERT_EQ(read(started[0], &byte, 1), 1);  // the saver has saved once and goes on saving
        close(started[0]);
        // Waits between 1 and 30 milliseconds, so that the kill meets the saver at a different
        // point from round to round.
        usleep(std::uniform_int_distribution<useconds_t>(1000, 30000)(random));
        kill(saver, SIGKILL);
        int status = 0;
        // Collects the dead child, and its status then shows that the signal ended it and not an
        // exit of its own.
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const int warnings = tovi::test::diagnosticCount("");
        std::unique_ptr<Preferences> restarted = start();
        EXPECT_EQ(tovi::test::diagnosticCount(""), warnings) << "round " << round;
        ASSERT_EQ(restarted->groups().size(), 2u);
        // All 3000 entries must be there, whether the file is from before or after the interrupted
        // save. The grid is not checked, because its value depends on which save finished last.
        EXPECT_EQ(restarted->groups()[1]->entries().size(), 3000u);
        EXPECT_EQ(theme(*restarted).theme(), ETheme::Dark);

        // A kill in the middle of writing leaves the unfinished copy beside the file; the next
        // whole save takes it away.
        restarted->persist();
        EXPECT_EQ(m_files.files(), (QStringList {QStringLiteral("Defaults.xml"), QStringLiteral("User.xml")}))
            << "round " << round;
    }
}

TEST_F(PreferencesFiles, WithoutAResponderSavingWarnsAndStillWrites)
{
    std::unique_ptr<Preferences> preferences = start();
    // Installing null takes the fixture's responder out; it is kept here to be put back once the
    // save is done.
    tovi::IPreferencesResponder* responder = tovi::IPreferencesResponder::install(nullptr);
    preferences->makeSnapshots();
    grid(*preferences).setValue(false);
    TOVI_EXPECT_WARNING("The work bench is not created yet!");
    preferences->save();
    tovi::IPreferencesResponder::install(responder);
    EXPECT_TRUE(m_files.exists(QStringLiteral("User.xml")));
}

TEST_F(PreferencesFiles, ReadsWhatIsRightAndReportsWhatIsWrong)
{
    TOVI_EXPECT_WARNING("Failed to parse the boolean!");
    TOVI_EXPECT_WARNING("Failed to parse the theme!");
    TOVI_EXPECT_WARNING("Don't know this value!");
    TOVI_EXPECT_WARNING("Don't know this type of preference entry!");
    TOVI_EXPECT_WARNING("Don't know this theme name!");
    // The user file is read in place of the defaults, so everything expected below comes from this
    // text alone.
    m_files.write(QStringLiteral("User.xml"), R"(<Preferences>
        <Boolean Key="Stray" Value="True"/>
        <Theme Key="StrayTheme"/>
        <Group Key="Outer">
          <Boolean Key="Lower" Value="true"/>
          <Group Key="Inner"><Theme Key="Plain"/></Group>
          <Booleen Key="Misspelt"/>
          <Boolean Key="After" Value="True"/>
          <Theme Key="Blue" Theme="Blue"/>
        </Group>
        </Preferences>)");
    std::unique_ptr<Preferences> preferences = start();

    // An entry outside any group is dropped, and so is an element of an unknown name. Reading goes
    // on after it, as the entry After shows.
    EXPECT_EQ(preferences->entryBy(L"Stray"), nullptr);
    EXPECT_EQ(preferences->entryBy(L"Misspelt"), nullptr);
    // The nested group becomes a second group of the model, behind the one around it. Outer is
    // left with three entries: Lower, After and Blue.
    ASSERT_EQ(preferences->groups().size(), 2u);
    const tovi::PreferenceEntryGroup& outer = *preferences->groups()[0];
    const tovi::PreferenceEntryGroup& inner = *preferences->groups()[1];
    EXPECT_EQ(inner.key(), L"Inner");
    ASSERT_EQ(outer.entries().size(), 3u);
    EXPECT_EQ(outer.entries()[1]->key(), L"After");
    // An entry whose value cannot be read stays in the model with its starting value: "true" in
    // small letters gives false, and a theme entry without a theme gives Light.
    EXPECT_FALSE(static_cast<const BooleanPreferenceEntry&>(*preferences->entryBy(L"Lower")).value());
    EXPECT_EQ(static_cast<const ThemePreferenceEntry&>(*preferences->entryBy(L"Plain")).theme(), ETheme::Light);
    EXPECT_EQ(preferences->entryBy(L"Plain")->preferences(), preferences.get());
    // The first theme entry in file order, whichever group holds it.
    EXPECT_EQ(preferences->entryBy(PreferenceEntry::Theme), outer.entries()[2].get());
}

TEST_F(PreferencesFiles, BrokenOrMissingFilesLeaveWhatWasReadAndNoFallback)
{
    TOVI_EXPECT_WARNING("Failed to parse");
    // The text breaks off inside a tag, after one complete entry, so the parser fails only when
    // Kept is already in the model.
    m_files.write(QStringLiteral("User.xml"), R"(<Preferences><Group Key="A"><Boolean Key="Kept" Value="True"/><Bool)");
    std::unique_ptr<Preferences> preferences = start();
    ASSERT_NE(preferences->entryBy(L"Kept"), nullptr);
    EXPECT_EQ(preferences->entryBy(L"Grid"), nullptr);  // the defaults are not read on top

    TOVI_EXPECT_WARNING(" does not exist!");
    // A missing file leaves an empty model that can still be asked for entries and answers null.
    Preferences nothing(L"NoSuchPreferences.xml", nullptr);
    nothing.initialize();
    EXPECT_TRUE(nothing.groups().empty());
    EXPECT_EQ(nothing.entryBy(PreferenceEntry::Theme), nullptr);
}

TEST(PreferencesOfAHostWithoutAFolder, SavesTheUsersFileInTheUsersFolderAndNeverInTheShippedOne)
{
    // This process names no configuration folder, as a host without one of its own: the shipped
    // files are read from the build tree's copy of an installation.
    const QString shipped = QString::fromStdWString(tovi::Configuration::directory());
    const QString user = QString::fromStdWString(tovi::Configuration::userDirectory());
    // Secures the premise: if another folder were in use, the checks below would say nothing about
    // a host without one.
    ASSERT_EQ(shipped.toStdWString(), tovi::Configuration::defaultDirectory());
    EXPECT_EQ(user, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/'));
    EXPECT_TRUE(QFile::exists(shipped + QStringLiteral("Preferences.xml")));

    const tovi::test::SavedPreferencesRemoved saved;
    {
        Preferences preferences(L"Preferences.xml", L"PreferencesModified.xml");
        preferences.initialize();
        auto* entry = static_cast<ThemePreferenceEntry*>(preferences.rEntryBy(PreferenceEntry::Theme));
        ASSERT_TRUE(entry);
        // Switches away from whatever theme the file names, so the test does not depend on which
        // one is shipped and the saved choice is bound to differ.
        entry->setTheme(entry->theme() == ETheme::Dark ? ETheme::Light : ETheme::Dark);
        preferences.persist();
        EXPECT_EQ(preferences.userFilePath(), QString(user + QStringLiteral("PreferencesModified.xml")).toStdWString());
    }
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("PreferencesModified.xml")));
    EXPECT_FALSE(QFile::exists(shipped + QStringLiteral("PreferencesModified.xml")));

    // The next start reads the user's choice back from there.
    Preferences shippedOnly(L"Preferences.xml", nullptr);
    shippedOnly.initialize();
    Preferences again(L"Preferences.xml", L"PreferencesModified.xml");
    again.initialize();
    // shippedOnly has no user file and so shows the shipped theme. A different theme in the other
    // model can only come from the saved file.
    EXPECT_NE(static_cast<const ThemePreferenceEntry*>(again.entryBy(PreferenceEntry::Theme))->theme(),
        static_cast<const ThemePreferenceEntry*>(shippedOnly.entryBy(PreferenceEntry::Theme))->theme());
}

TEST(PreferenceEntries, StartEmptyAndKnowTheirKindsAndPictures)
{
    Preferences preferences(nullptr, nullptr);
    tovi::PreferenceEntryGroup* group = preferences.addGroup();
    TOVI_EXPECT_WARNING("Don't support this type of preference entry!");
    // A type that is not supported gives null and adds nothing, so the two entries made next are
    // the only ones in the group.
    EXPECT_EQ(group->addEntry(2), nullptr);
    auto* theme = static_cast<ThemePreferenceEntry*>(group->addEntry(PreferenceEntry::Theme));
    auto* flag = static_cast<BooleanPreferenceEntry*>(group->addEntry(PreferenceEntry::Boolean));
    ASSERT_EQ(group->entries().size(), 2u);
    EXPECT_EQ(theme->type(), ThemePreferenceEntry::Type);
    EXPECT_EQ(theme->theme(), ETheme::Light);
    EXPECT_TRUE(theme->alert().empty() && theme->key().empty() && theme->displayName().empty());
    EXPECT_EQ(flag->type(), BooleanPreferenceEntry::Type);
    EXPECT_FALSE(flag->value());

    // The copy keeps the group of the original and so reaches the same model.
    const BooleanPreferenceEntry copy(*flag);
    EXPECT_EQ(copy.group(), group);
    EXPECT_EQ(copy.preferences(), &preferences);

    EXPECT_EQ(ThemePreferenceEntry::themeThumbnail(ETheme::Dark), L":/images/Preference/Theme/Dark");
    TOVI_EXPECT_WARNING("unsupport theme");
    EXPECT_TRUE(ThemePreferenceEntry::themeThumbnail(ETheme::Unknown).empty());

    // Without a group there is no way to a model, so asking for it warns and gives null.
    BooleanPreferenceEntry orphan(nullptr);
    TOVI_EXPECT_WARNING("Failed to get the preferences!");
    EXPECT_EQ(orphan.preferences(), nullptr);
}

}  // namespace
