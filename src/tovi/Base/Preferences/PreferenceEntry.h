#pragma once

#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tovi {

class PreferenceEntry;
class PreferenceEntrySnapshot;
class Preferences;

/// What groups and entries share: a key for look-ups (exact, case-sensitive) and a name to show.
class TOVI_EXPORT PreferenceEntryNode {
public:
    const std::wstring& key() const { return m_key; }
    const std::wstring& displayName() const { return m_displayName; }
    void setKey(const std::wstring& key) { m_key = key; }
    void setDisplayName(const std::wstring& name) { m_displayName = name; }

private:
    std::wstring m_key;
    std::wstring m_displayName;
};

/// A named group of entries in a `Preferences`, which owns it. The group owns its entries and
/// keeps them in the order they were added.
class TOVI_EXPORT PreferenceEntryGroup : public PreferenceEntryNode {
public:
    explicit PreferenceEntryGroup(Preferences* preferences) : m_preferences(preferences) { }
    PreferenceEntryGroup(const PreferenceEntryGroup&) = delete;
    PreferenceEntryGroup& operator=(const PreferenceEntryGroup&) = delete;

    Preferences* preferences() const { return m_preferences; }
    const std::vector<plix::OwnerPtr<PreferenceEntry>>& entries() const { return m_entries; }

    /// Appends a new entry of `type` (0 theme, 1 boolean) and answers it; any other kind warns
    /// "Don't support this type of preference entry!" and answers null.
    PreferenceEntry* addEntry(int type);

private:
    Preferences* m_preferences;
    std::vector<plix::OwnerPtr<PreferenceEntry>> m_entries;
};

/// One setting. Setters only store the value: a change becomes known to the rest of the program
/// when its `Preferences` is saved.
class TOVI_EXPORT PreferenceEntry : public PreferenceEntryNode {
public:
    enum EType : std::int32_t { Theme = 0, Boolean = 1 };

    /// A copy keeps the group and kind, but its group does not list it.
    PreferenceEntry(const PreferenceEntry&) = default;

    PreferenceEntryGroup* group() const { return m_group; }
    EType type() const { return m_type; }
    /// The model of the entry's group; null, with the warning "Failed to get the preferences!",
    /// when there is none.
    Preferences* preferences() const;

protected:
    PreferenceEntry(PreferenceEntryGroup* group, EType type) : m_group(group), m_type(type) { }
    ~PreferenceEntry() = default;

    /// The value as it is now, to compare with and to restore at the end of an edit.
    virtual plix::OwnerPtr<PreferenceEntrySnapshot> makeSnapshot() = 0;

private:
    friend class Preferences;

    PreferenceEntryGroup* m_group;
    EType m_type;
};

/// A setting that is on or off; off when made.
class TOVI_EXPORT BooleanPreferenceEntry final : public PreferenceEntry {
public:
    static constexpr EType Type = Boolean;

    explicit BooleanPreferenceEntry(PreferenceEntryGroup* group) : PreferenceEntry(group, Type) { }

    bool value() const { return m_value; }
    void setValue(bool value) { m_value = value; }

protected:
    plix::OwnerPtr<PreferenceEntrySnapshot> makeSnapshot() override;

private:
    bool m_value = false;
};

/// The colour theme of the user interface, with a text that goes with the choice; Light when made.
class TOVI_EXPORT ThemePreferenceEntry final : public PreferenceEntry {
public:
    static constexpr EType Type = Theme;

    explicit ThemePreferenceEntry(PreferenceEntryGroup* group) : PreferenceEntry(group, Type) { }

    ETheme theme() const { return m_theme; }
    /// A value other than Light and Dark has no colour board; it is reported with "Don't know this
    /// theme!" and the entry goes on with Light.
    void setTheme(ETheme theme);
    const std::wstring& alert() const { return m_alert; }
    void setAlert(const std::wstring& alert) { m_alert = alert; }

    /// The resource folder of a theme's pictures ("180x120.png", "360x240.png"); empty, with the
    /// warning "unsupport theme", for a value that is neither Light nor Dark.
    static std::wstring themeThumbnail(ETheme theme);

protected:
    plix::OwnerPtr<PreferenceEntrySnapshot> makeSnapshot() override;

private:
    ETheme m_theme = ETheme::Light;
    std::wstring m_alert;
};

/// The value an entry had when an edit began.
class TOVI_EXPORT PreferenceEntrySnapshot {
public:
    /// The entry it was taken from.
    PreferenceEntry& entry() const { return m_entry; }
    /// Whether the entry's value differs from the remembered one.
    virtual bool isChanged() const = 0;
    /// Stores the remembered value back into the entry, announcing nothing.
    virtual void writeBack() = 0;

protected:
    explicit PreferenceEntrySnapshot(PreferenceEntry& entry) : m_entry(entry) { }
    ~PreferenceEntrySnapshot() = default;

private:
    PreferenceEntry& m_entry;
};

}  // namespace tovi
