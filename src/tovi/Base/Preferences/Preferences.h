#pragma once

#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <memory>
#include <string>
#include <vector>

namespace tovi {

class PreferenceConfiguration;

/// The user's settings of one pair of preference files: a default file shipped with the product,
/// named relative to the configuration folder, and a user file with the user's own choices, named
/// relative to the user's folder (`Configuration::userDirectory`: the configuration folder when the
/// host named one, else the user's own configuration folder, never the shipped one). The user file,
/// when it exists, is read instead of the default file, never on top of it.
///
/// An edit: `makeSnapshots`, changes through the entries' setters, then `save` (announce what
/// changed to the installed `IPreferencesResponder` and write the whole set to the user file) or
/// `eraseSnapshots` (drop the edit, restoring the old values on request). Look-ups answer the
/// first match in group order, then entry order.
class TOVI_EXPORT Preferences {
public:
    /// A null name counts as empty. Without a user file nothing is ever written.
    Preferences(const wchar_t* defaultFile, const wchar_t* userFile);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// Reads the user file when there is one, else the default file. Call once.
    void initialize();

    const std::wstring& defaultFile() const { return m_defaultFile; }
    const std::wstring& userFile() const { return m_userFile; }
    /// Where the user file is read from and written to; empty without a user file or a user folder.
    std::wstring userFilePath() const;

    const std::vector<plix::OwnerPtr<PreferenceEntryGroup>>& groups() const { return m_groups; }
    /// Appends a new, empty group.
    PreferenceEntryGroup* addGroup();

    const PreferenceEntry* entryBy(const std::wstring& key) const;
    const PreferenceEntry* entryBy(PreferenceEntry::EType type) const;
    PreferenceEntry* rEntryBy(const std::wstring& key);
    PreferenceEntry* rEntryBy(PreferenceEntry::EType type);

    /// The entries that the running `save` found changed; empty at any other time.
    const std::vector<const PreferenceEntry*>& changed() const { return m_changed; }
    bool isChanged() const { return !m_changed.empty(); }
    const PreferenceEntry* changedEntryBy(const std::wstring& key) const;
    const PreferenceEntry* changedEntryBy(PreferenceEntry::EType type) const;

    /// Starts an edit: remembers the value of every entry (again, when an edit is running).
    void makeSnapshots();
    /// Ends an edit without saving; with `writeBack` the remembered values return.
    void eraseSnapshots(bool writeBack);
    /// Ends an edit. When some entry changed: the responder is told, then the user file is written.
    /// A responder may destroy the preferences; the destructor then writes the file instead.
    /// Nothing is written when nothing changed. A failed write leaves the old file whole and the new
    /// values in force for the rest of the process; it warns the first time only.
    void save();
    /// Writes the user file now, announcing nothing.
    void persist();

private:
    template<class Match> PreferenceEntry* find(const Match& match) const;
    void writeUserFile();

    std::wstring m_defaultFile;
    std::wstring m_userFile;
    std::vector<plix::OwnerPtr<PreferenceEntryGroup>> m_groups;
    std::vector<const PreferenceEntry*> m_changed;
    std::vector<plix::OwnerPtr<PreferenceEntrySnapshot>> m_snapshots;
    plix::OwnerPtr<PreferenceConfiguration> m_configuration;
    bool m_warnedOfAFailedWrite = false;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

}  // namespace tovi
