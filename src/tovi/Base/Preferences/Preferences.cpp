/*
 * Carries an edit of the settings from snapshot to file. The snapshots hold the values that
 * entries had when the edit began; saving compares each with its live entry, lists the differing
 * entries in `m_changed` while the installed responder is told, then writes the whole set through
 * `m_configuration`. A non-empty `m_changed` therefore also marks a save in progress, and the
 * destructor relies on that to finish the write. Both lists refer to entries that the groups own,
 * so an entry has to outlive the edit it takes part in.
 */
#include "Preferences.h"

#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Configuration/PreferenceConfiguration.h>
#include <tovi/Base/Preferences/IPreferencesResponder.h>

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace tovi {

namespace {

std::wstring nameOf(const wchar_t* name)
{
    // Building a `std::wstring` from a null pointer is undefined, so null is caught first.
    return name ? std::wstring(name) : std::wstring();
}

// The predicate keeps a reference to `key`, not a copy: use it while the caller's string lives, as
// the look-ups here do, and don't store it.
auto byKey(const std::wstring& key)
{
    return [&key](const PreferenceEntry& entry) { return entry.key() == key; };
}

auto byType(PreferenceEntry::EType type)
{
    return [type](const PreferenceEntry& entry) { return entry.type() == type; };
}

template<class Match>
const PreferenceEntry* firstOf(const std::vector<const PreferenceEntry*>& entries, const Match& match)
{
    for (const PreferenceEntry* entry : entries) {
        if (match(*entry))
            return entry;
    }
    return nullptr;
}

}  // namespace

Preferences::Preferences(const wchar_t* defaultFile, const wchar_t* userFile)
    : m_defaultFile(nameOf(defaultFile)),
      m_userFile(nameOf(userFile)),
      m_configuration(plix::makeOwner<PreferenceConfiguration>(this))
{
}

Preferences::~Preferences()
{
    // Ended by a receiver of its own save: what the user saved still reaches the file.
    if (isChanged())
        writeUserFile();
}

void Preferences::initialize()
{
    // A user file that exists wins even when it is broken: the default is never read on top of it.
    const std::wstring userPath = userFilePath();
    if (!userPath.empty() && QFileInfo::exists(QString::fromStdWString(userPath)))
        m_configuration->read(userPath, false);
    else
        m_configuration->read(m_defaultFile.c_str());
}

std::wstring Preferences::userFilePath() const
{
    const std::wstring folder = Configuration::userDirectory();
    // Folder and name are joined with no separator, so the folder has to end with one: "cfg/" and
    // "user" give "cfg/user".
    return m_userFile.empty() || folder.empty() ? std::wstring() : folder + m_userFile;
}

PreferenceEntryGroup* Preferences::addGroup()
{
    m_groups.push_back(plix::makeOwner<PreferenceEntryGroup>(this));
    return m_groups.back().get();
}

// Answers a mutable entry from a const method, as constness doesn't reach through the owner
// pointers; `entryBy` adds the const again, `rEntryBy` doesn't.
template<class Match> PreferenceEntry* Preferences::find(const Match& match) const
{
    for (const plix::OwnerPtr<PreferenceEntryGroup>& group : m_groups) {
        for (const plix::OwnerPtr<PreferenceEntry>& entry : group->entries()) {
            if (match(*entry))
                return entry.get();
        }
    }
    return nullptr;
}

const PreferenceEntry* Preferences::entryBy(const std::wstring& key) const
{
    return find(byKey(key));
}

const PreferenceEntry* Preferences::entryBy(PreferenceEntry::EType type) const
{
    return find(byType(type));
}

PreferenceEntry* Preferences::rEntryBy(const std::wstring& key)
{
    return find(byKey(key));
}

PreferenceEntry* Preferences::rEntryBy(PreferenceEntry::EType type)
{
    return find(byType(type));
}

const PreferenceEntry* Preferences::changedEntryBy(const std::wstring& key) const
{
    return firstOf(m_changed, byKey(key));
}

const PreferenceEntry* Preferences::changedEntryBy(PreferenceEntry::EType type) const
{
    return firstOf(m_changed, byType(type));
}

void Preferences::makeSnapshots()
{
    // A restart drops the old baseline. If a boolean goes from false to true and this runs again,
    // true is remembered and `save` finds no change.
    m_snapshots.clear();
    for (const plix::OwnerPtr<PreferenceEntryGroup>& group : m_groups) {
        for (const plix::OwnerPtr<PreferenceEntry>& entry : group->entries())
            m_snapshots.push_back(entry->makeSnapshot());
    }
}

void Preferences::eraseSnapshots(bool writeBack)
{
    if (writeBack) {
        for (const plix::OwnerPtr<PreferenceEntrySnapshot>& snapshot : m_snapshots)
            snapshot->writeBack();
    }
    m_snapshots.clear();
}

void Preferences::save()
{
    std::vector<const PreferenceEntry*> changed;
    // An entry added after the snapshots were made has none, so it is not reported as changed.
    for (const plix::OwnerPtr<PreferenceEntrySnapshot>& snapshot : m_snapshots) {
        if (snapshot->isChanged())
            changed.push_back(&snapshot->entry());
    }
    // Cleared before the responder is told: a nested `save` without new snapshots then finds
    // nothing and returns, instead of announcing this change again.
    m_snapshots.clear();
    if (changed.empty())
        return;

    // A receiver may save again while it is told, before the others hear of this change: its save
    // announces its own change and then gives this one back.
    const std::vector<const PreferenceEntry*> outer = std::exchange(m_changed, std::move(changed));
    IPreferencesResponder* responder = IPreferencesResponder::get();
    TOVI_CHECK(responder, "The work bench is not created yet!");
    if (responder) {
        // A receiver may end these preferences, with the work bench that holds them.
        const std::weak_ptr<const bool> alive = m_alive;
        responder->respondTo(this);
        // Expired means that the destructor ran during the call. It saw `m_changed` filled and
        // wrote the file; touching a member now would be use after free.
        if (alive.expired())
            return;
    }
    // Also reached without a responder, so the change is stored even if nobody was told.
    writeUserFile();
    // An outermost save gets the empty list back, which turns `isChanged` false.
    m_changed = outer;
}

void Preferences::persist()
{
    // The snapshots stay, so a later `save` still announces the changes made before this write.
    writeUserFile();
}

void Preferences::writeUserFile()
{
    if (m_userFile.empty())
        return;
    const std::wstring path = userFilePath();
    // The user's folder is made on the first save.
    if (!path.empty())
        QDir().mkpath(QString::fromStdWString(Configuration::userDirectory()));
    // The write is tried on each call that gets a path; the flag only mutes repeated warnings. An
    // empty path skips the write and counts as a failure.
    if ((!path.empty() && m_configuration->write(path, false)) || m_warnedOfAFailedWrite)
        return;
    m_warnedOfAFailedWrite = true;
    TOVI_WARN(
        QStringLiteral("Failed to save the preferences to %1! The changes hold until the program ends.")
            .arg(path.empty() ? QStringLiteral("the user's configuration folder") : QString::fromStdWString(path)));
}

}  // namespace tovi
