/*
 * Creates the entries of a preference group and takes snapshots that can detect a change and undo
 * it. A snapshot copies the entry's value when it is made; later it compares the copy with the
 * entry's present value, or sets it again through the entry's own setter. One template serves both
 * kinds of entry, which differ only in the accessors passed to it.
 */
#include "PreferenceEntry.h"

#include <tovi/Base/Check.h>

#include <map>

namespace tovi {

namespace {

/// Remembers the value of an entry of kind `Entry`, read and written through its accessors.
template<class Entry, class Value, Value (Entry::*get)() const, void (Entry::*set)(Value)>
class ValueSnapshot final : public PreferenceEntrySnapshot {
public:
    explicit ValueSnapshot(Entry& entry) : PreferenceEntrySnapshot(entry), m_entry(entry), m_value((entry.*get)()) { }

    bool isChanged() const override { return (m_entry.*get)() != m_value; }
    void writeBack() override { (m_entry.*set)(m_value); }

private:
    // A reference, not a copy: the entry has to outlive its snapshot.
    Entry& m_entry;
    const Value m_value;
};

using BooleanPreferenceEntrySnapshot
    = ValueSnapshot<BooleanPreferenceEntry, bool, &BooleanPreferenceEntry::value, &BooleanPreferenceEntry::setValue>;
using ThemePreferenceEntrySnapshot
    = ValueSnapshot<ThemePreferenceEntry, ETheme, &ThemePreferenceEntry::theme, &ThemePreferenceEntry::setTheme>;

}  // namespace

PreferenceEntry* PreferenceEntryGroup::addEntry(int type)
{
    PreferenceEntry* entry = nullptr;
    switch (type) {
    case PreferenceEntry::Theme:
        entry = new ThemePreferenceEntry(this);
        m_entries.emplace_back(static_cast<ThemePreferenceEntry*>(entry));
        break;
    case PreferenceEntry::Boolean:
        entry = new BooleanPreferenceEntry(this);
        m_entries.emplace_back(static_cast<BooleanPreferenceEntry*>(entry));
        break;
    default:
        // An unknown type adds nothing to the group, and the caller gets null.
        TOVI_WARN("Don't support this type of preference entry!");
        break;
    }
    return entry;
}

Preferences* PreferenceEntry::preferences() const
{
    Preferences* preferences = m_group ? m_group->preferences() : nullptr;
    // The check has no return of its own, so an entry without a group, or in a group without
    // preferences, answers null.
    TOVI_CHECK(preferences, "Failed to get the preferences!");
    return preferences;
}

plix::OwnerPtr<PreferenceEntrySnapshot> BooleanPreferenceEntry::makeSnapshot()
{
    return plix::OwnerPtr<PreferenceEntrySnapshot>(new BooleanPreferenceEntrySnapshot(*this));
}

plix::OwnerPtr<PreferenceEntrySnapshot> ThemePreferenceEntry::makeSnapshot()
{
    return plix::OwnerPtr<PreferenceEntrySnapshot>(new ThemePreferenceEntrySnapshot(*this));
}

void ThemePreferenceEntry::setTheme(ETheme theme)
{
    const bool known = theme == ETheme::Light || theme == ETheme::Dark;
    // Any other value is replaced by Light before it is stored, so a call leaves either Light or
    // Dark in the entry.
    TOVI_CHECK(known, "Don't know this theme!", theme = ETheme::Light);
    m_theme = theme;
}

std::wstring ThemePreferenceEntry::themeThumbnail(ETheme theme)
{
    static const std::map<ETheme, std::wstring> folders = {
        {ETheme::Light, L":/images/Preference/Theme/Light"},
        {ETheme::Dark, L":/images/Preference/Theme/Dark"},
    };
    const auto found = folders.find(theme);
    // An unknown theme gives an empty string here, where setTheme falls back to Light.
    TOVI_CHECK(found != folders.end(), "unsupport theme", return {});
    return found->second;
}

}  // namespace tovi
