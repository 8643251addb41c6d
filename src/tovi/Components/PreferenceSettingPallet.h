#pragma once

#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/IPalletEventHandler.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QPointer>

#include <map>

namespace tovi {

class CheckButton;
class Pallet;
class PreferenceEntry;
class PreferenceEntryGroup;
class Preferences;
class QtPreferenceSettingPallet;
class Toolbar;

/// The small free window in which the user picks the theme of the work bench's main
/// preferences: each theme entry shows as a caption line and a row of two thumbnails, light and
/// dark, one of them checked. "确定" writes the choice into the entry and saves the preferences,
/// which makes the work bench switch themes; the header's close button and Escape hide the
/// window and change nothing. Entries of other kinds are not shown.
///
/// One instance lives from load to unload; the host shows it through
/// `WorkBench::showPreferenceSettingDialog`. It is built on its first show from the entries of
/// that moment and reused by later shows, until the work bench that it shows goes, which
/// `release`s it. Exported for hosts that choose the theme from code: `preferences` is the one
/// editor of the main preferences that the library hands out (see docs/hosting.md, Themes).
class TOVI_EXPORT PreferenceSettingPallet : public IItemEventHandler, public IPalletEventHandler {
public:
    PreferenceSettingPallet();
    ~PreferenceSettingPallet();
    PreferenceSettingPallet(const PreferenceSettingPallet&) = delete;
    PreferenceSettingPallet& operator=(const PreferenceSettingPallet&) = delete;

    /// The instance made at load; null before and after.
    static PreferenceSettingPallet* get();

    /// Builds the pallet on first use, checks the current theme's thumbnail, starts an edit of
    /// the preferences and shows the window; with `modal`, returns once it is hidden.
    void show(bool modal);
    /// Hides the window; with `save`, saves the preferences, which applies what changed.
    void close(bool save);
    /// Takes the window, its items and its content down; the next show builds them anew.
    void release();

    /// The work bench's main preferences; null, with a warning, without a work bench.
    Preferences* preferences() const;

    Pallet* pallet() const { return m_pallet.get(); }
    Toolbar* toolbar() const { return m_toolbar.get(); }
    /// The thumbnail of each theme, by theme; the toolbar owns them.
    const std::map<ETheme, CheckButton*>& themeButtons() const { return m_themeButtons; }

    void onHeaderButtonClicked(Pallet* pallet) override;
    bool onFooterButtonClicked(Pallet* pallet) override;
    void onRefreshStyle() override;

private:
    void initializeControl();
    void addPreferenceGroup(const plix::OwnerPtr<PreferenceEntryGroup>& group);
    void addPreferenceEntry(const plix::OwnerPtr<PreferenceEntry>& entry);
    void addThemePreferenceEntry(const PreferenceEntry* entry);

    QPointer<QtPreferenceSettingPallet> m_qtContent;
    plix::OwnerPtr<Pallet> m_pallet;
    plix::OwnerPtr<Toolbar> m_toolbar;
    std::map<ETheme, CheckButton*> m_themeButtons;
};

}  // namespace tovi
