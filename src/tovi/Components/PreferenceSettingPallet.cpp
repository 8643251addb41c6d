/*
 * Builds and runs the window in which the user picks a theme. The first show turns the work
 * bench's preference groups into a toolbar of thumbnails and puts it in a pallet; later shows
 * reuse both, because closing only hides the shell. The footer button writes the checked theme
 * into its entry, hides the window and saves, while the header button just hides it. The
 * preferences are fetched again for each operation rather than stored.
 */
#include "PreferenceSettingPallet.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPreferenceSettingPallet.h>
#include <tovi/Components/WorkBench.h>

#include <plix/Translator.h>
#include <plix/UniqueString.h>

#include <QCoreApplication>
#include <QTextDocument>

namespace tovi {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 320;
// Side by side, two thumbnails and their gap take 180 + 8 + 180 = 368 of the 400 pixels of width,
// which leaves 32 for padding and margins. A third theme or a larger picture needs a wider window.
constexpr int kThumbnailWidth = 180;
constexpr int kThumbnailHeight = 120;
constexpr int kThumbnailSpacing = 8;
constexpr int kDisabledAlpha = 102;
constexpr const wchar_t* kCloseIcon = L":/images/Close";
constexpr ETheme kThemes[] = {ETheme::Light, ETheme::Dark};

// Returns a reference so that the constructor and destructor can assign the pointer. It is null
// until a first object is constructed, and the object constructed last replaces an earlier one.
PreferenceSettingPallet*& instance()
{
    static PreferenceSettingPallet* s_instance = nullptr;
    return s_instance;
}

std::wstring translated(const std::wstring& text)
{
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", text);
}

/// The look of a thumbnail: a picture without caption, framed in the accent colours while
/// hovered, pressed or checked. Resolved from the palette of the current theme.
plix::OwnerPtr<ButtonAppearanceSetting> thumbnailLook()
{
    auto look = plix::makeOwner<ButtonAppearanceSetting>();
    look->setIconSize(EIconSize::Custom);
    look->setCustomIconWidth(kThumbnailWidth);
    look->setCustomIconHeight(kThumbnailHeight);
    look->setWidth(-1);
    look->setHeight(-1);
    look->setFontSize(12);
    look->setSpacing(0);
    look->setPadding({2, 2, 2, 2});
    look->setBorderRadius(2);
    look->setDisabledAlphaValue(kDisabledAlpha);
    const Color& panel = Color::fromCode(ColorCode::PanelM);
    look->setBackgroundColor(panel);
    look->setHoverColor(Color::fromCode(ColorCode::B03));
    look->setPressedColor(Color::fromCode(ColorCode::B02));
    look->setSelectedColor(Color::fromCode(ColorCode::B02));
    look->setDisabledColor(Color::fromCode(ColorCode::PanelM, true));
    look->setBorderColor(panel);
    look->setHoveredBorderColor(Color::fromCode(ColorCode::B01));
    look->setPressedBorderColor(Color::fromCode(ColorCode::B01));
    look->setSelectedBorderColor(Color::fromCode(ColorCode::B01));
    look->setDisabledBorderColor(Color::fromCode(ColorCode::PanelM, true));
    const Color& text = Color::fromCode(ColorCode::Text01);
    look->setTextColor(text);
    look->setHoveredTextColor(text);
    look->setPressedTextColor(text);
    look->setSelectedTextColor(text);
    look->setDisabledTextColor(Color::fromCode(ColorCode::Text01, true));
    return look;
}

// Finds the theme entry for writing, or returns null when the preferences or the entry are absent.
// The type test must stay ahead of the static_cast, which checks nothing itself.
ThemePreferenceEntry* themeEntryOf(Preferences* preferences)
{
    TOVI_CHECK(preferences, "preference is nullptr", return nullptr);
    PreferenceEntry* entry = preferences->rEntryBy(PreferenceEntry::Theme);
    TOVI_CHECK(entry, "entry is nullptr", return nullptr);
    TOVI_CHECK(entry->type() == PreferenceEntry::Theme, "themeEntry is nullptr", return nullptr);
    return static_cast<ThemePreferenceEntry*>(entry);
}

}  // namespace

PreferenceSettingPallet::PreferenceSettingPallet()
{
    instance() = this;
}

PreferenceSettingPallet::~PreferenceSettingPallet()
{
    // Clears the registration only if it is still this object's: with A built and then B,
    // destroying A leaves B registered.
    if (instance() == this)
        instance() = nullptr;
    if (QCoreApplication::instance()) {
        release();
        return;
    }
    // Widgets cannot go once the application object has: what a host left built stays.
    (void)m_toolbar.release();
    (void)m_pallet.release();
}

PreferenceSettingPallet* PreferenceSettingPallet::get()
{
    return instance();
}

Preferences* PreferenceSettingPallet::preferences() const
{
    TOVI_CHECK(WorkBench::exists(), "workbench is nullptr", return nullptr);
    // The pallet is the one editor of the main preferences that the work bench hands out.
    return const_cast<Preferences*>(WorkBench::get()->preferences());
}

// Takes everything down so that initializeControl can start afresh; it also copes with a partial
// or absent build. The toolbar is disconnected from its Qt item before it is destroyed, and the
// plain button pointers are dropped along with it.
void PreferenceSettingPallet::release()
{
    if (m_toolbar)
        m_toolbar->disconnectFromQtItem();
    m_toolbar = nullptr;
    m_themeButtons.clear();
    m_pallet = nullptr;
    // A pallet that was never shown has no shell to take the content with it, so a content still
    // alive is deleted here. Deleting null does nothing.
    delete m_qtContent.data();
}

// Fills the toolbar first and creates the pallet after it, so an early return leaves m_pallet
// null, which show takes as a failed build.
void PreferenceSettingPallet::initializeControl()
{
    // Without preferences there is no palette either: nothing is built.
    Preferences* prefs = preferences();
    TOVI_CHECK(prefs, "preference is nullptr", return );
    m_toolbar = plix::makeOwner<Toolbar>(plix::UniqueString::Find("PreferenceSettingPallet", true));
    m_toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PreferenceSetting);
    m_toolbar->setAppearanceSetting(setting);
    for (const plix::OwnerPtr<PreferenceEntryGroup>& group : prefs->groups())
        addPreferenceGroup(group);

    auto* content = new QtPreferenceSettingPallet(this);
    m_qtContent = content;
    m_pallet = plix::makeOwner<Pallet>(false);
    PalletHeader& header = m_pallet->rHeader();
    header.caption = translated(L"界面风格设置");
    header.hasBackground = true;
    header.draggable = true;
    const std::wstring close = translated(L"关闭");
    // addButton takes a non-const reference and empties it, so the button needs a named variable;
    // a temporary would not bind.
    plix::OwnerPtr<Info> closeButton = plix::makeOwner<Info>(close, close, kCloseIcon);
    header.addButton(closeButton);
    PalletFooter& footer = m_pallet->rFooter();
    footer.rightButtons.push_back(translated(L"确定"));
    footer.layoutMargins = {0, 0, 16, 16};
    footer.spacing = 0;
    footer.buttonMargins = {16, 6, 16, 6};
    m_pallet->setWantBorder(true);
    // The shell owns the content, so the two go together when the shell is destroyed. Closing
    // calls hide(false), which keeps both for the next show.
    m_pallet->setQtContent(content, true);
    // 400 and 320 are both positive, so the pallet counts its size as valid and restores it on
    // show. The position is left at 0, which counts as unset.
    m_pallet->setWidth(kWidth);
    m_pallet->setHeight(kHeight);
    m_pallet->setEventHander(static_cast<IPalletEventHandler*>(this));
}

void PreferenceSettingPallet::addPreferenceGroup(const plix::OwnerPtr<PreferenceEntryGroup>& group)
{
    TOVI_CHECK(group, "group lost!!!", return );
    for (const plix::OwnerPtr<PreferenceEntry>& entry : group->entries())
        addPreferenceEntry(entry);
}

void PreferenceSettingPallet::addPreferenceEntry(const plix::OwnerPtr<PreferenceEntry>& entry)
{
    TOVI_CHECK(entry, "entry lost!!!", return );
    if (entry->type() == PreferenceEntry::Theme) {
        addThemePreferenceEntry(entry.get());
        return;
    }
    // An entry of another kind gets no control, but the loop goes on with the entries after it.
    TOVI_WARN("not support this preference setting");
}

// Relies on the caller having tested the entry's type; only null is caught here, so any other kind
// of entry would make the static_cast invalid.
void PreferenceSettingPallet::addThemePreferenceEntry(const PreferenceEntry* entry)
{
    TOVI_CHECK(entry, "theme entry is nullptr!!!", return );
    const auto* themeEntry = static_cast<const ThemePreferenceEntry*>(entry);
    if (!entry->displayName().empty()) {
        auto* caption = m_toolbar->addContent<Text>();
        TOVI_CHECK(caption, "displayName is nullptr", return );
        caption->setStyle(eFramelessText);
        caption->setReadonly(true);
        // A read-only text shows rich text; the name comes from a preference file.
        QString name = QString::fromStdWString(translated(entry->displayName()));
        // Only a name that Qt could take for markup is converted, so its angle brackets show as
        // typed; other names go through unchanged.
        if (Qt::mightBeRichText(name))
            name = Qt::convertFromPlainText(name, Qt::WhiteSpaceNoWrap);
        caption->setText(name.toStdWString(), false);
    }
    Block* block = m_toolbar->addBlock();
    TOVI_CHECK(block, "themeBtnBlock is nullptr", return );
    block->rBlockAppearanceSetting().spacingBetweenControls = kThumbnailSpacing;
    for (ETheme theme : kThemes) {
        auto* button = static_cast<CheckButton*>(block->addButton(EItemType::CheckButton));
        TOVI_CHECK(button, "create theme button failed!!!", continue);
        // A later theme entry takes the thumbnails over.
        m_themeButtons[theme] = button;
        button->setCheckType(CheckButton::Exclusive);
        button->setHasIndicator(false);
        button->showIcon(true);
        // onFooterButtonClicked reads this back with tryCast to ETheme, so the stored type must
        // stay ETheme or the choice is skipped.
        button->setUserData(theme);
        button->assignCustomizeAppearanceSetting(thumbnailLook());
        button->assignInfo(Info(L"", L"", ThemePreferenceEntry::themeThumbnail(theme)));
        button->setCheck(themeEntry->theme() == theme);
    }
}

void PreferenceSettingPallet::show(bool modal)
{
    if (!m_pallet) {
        // Clears what an earlier, incomplete build may have left before building again.
        release();
        initializeControl();
        TOVI_CHECK(m_pallet, "preference pallet show failed", return );
    }
    Preferences* prefs = preferences();
    TOVI_CHECK(prefs, "preference is nullptr", return );
    const PreferenceEntry* entry = prefs->entryBy(PreferenceEntry::Theme);
    TOVI_CHECK(entry, "entry is nullptr", return );
    TOVI_CHECK(entry->type() == PreferenceEntry::Theme, "themeEntry is nullptr", return );
    const auto found = m_themeButtons.find(static_cast<const ThemePreferenceEntry*>(entry)->theme());
    // The buttons survive closing, so the check may be stale. With Light stored, a user who checks
    // Dark and closes from the header would otherwise find Dark still checked on reopening.
    if (found != m_themeButtons.end() && found->second)
        found->second->setCheck(true);
    // Must come before the show: a modal show returns only after the window has closed, when the
    // footer button may already have changed and saved the theme.
    prefs->makeSnapshots();
    // Kept as the last step, because the pallet may have been destroyed by the time a modal show
    // returns.
    m_pallet->show(modal);
}

// Hides first, which ends a modal run, so the window closes even when the preferences cannot be
// reached. Without save the preferences are left untouched.
void PreferenceSettingPallet::close(bool save)
{
    if (m_pallet)
        m_pallet->hide(false);
    if (!save)
        return;
    Preferences* prefs = preferences();
    TOVI_CHECK(prefs, "preference is nullptr", return );
    prefs->save();
}

void PreferenceSettingPallet::onHeaderButtonClicked(Pallet*)
{
    if (m_pallet)
        m_pallet->hide(false);
}

bool PreferenceSettingPallet::onFooterButtonClicked(Pallet*)
{
    // The loop does not stop at the first checked button; if several were checked, the last one
    // visited would decide the theme.
    for (const auto& [theme, button] : m_themeButtons) {
        if (!button || !button->isChecked())
            continue;
        const ETheme* chosen = button->userData().tryCast<ETheme>();
        if (!chosen)
            continue;
        if (ThemePreferenceEntry* entry = themeEntryOf(preferences()))
            entry->setTheme(*chosen);
    }
    // Comes after setTheme so that the save includes the new choice. With no button checked, the
    // entry keeps its theme and the save still runs.
    close(true);
    return false;
}

void PreferenceSettingPallet::onRefreshStyle()
{
    TOVI_CHECK(m_toolbar, "toolbar is nullptr", return );
    TOVI_CHECK(m_toolbar->appearanceSetting(), "appearance为空", return );
    // Sets the same style as at build time again; it is the theme behind it that may have changed.
    m_toolbar->changeAppearanceSetting(
        [](AppearanceSetting* setting) { setting->setStyle(AppearanceSetting::EStyle::PreferenceSetting); });
    if (QtPreferenceSettingPallet* content = m_qtContent)
        content->restyle();
    // The thumbnails' frames follow the theme too, or a dark panel would show light frames.
    for (const auto& [theme, button] : m_themeButtons)
        if (button)
            button->assignCustomizeAppearanceSetting(thumbnailLook());
}

}  // namespace tovi
