#pragma once

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ColorControlAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/DropDownBoardAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/DropdownMenuAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/FamilyTypesAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ListAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/NameValuePairsAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ProgressBarAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ScrollbarAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/SearchBoxAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/TableAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/TextAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ToolbarAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/TreeViewAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ViewTabbarAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/WorkspaceTabBarApparanceSetting.h>
#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <cstdint>
#include <string>

namespace tovi {

/// The appearance of one root item (a toolbar, a title bar, a tab bar, a panel, a context menu or a
/// table): the style it was made for, a theme byte, the font pixel size, whether button captions
/// show, and one sub-setting for each kind of widget that can appear under that root. The root
/// item owns it; items and views read it to size, colour and lay out their widgets.
///
/// A plain value holder: nothing in it reacts to a change. `setStyle` fills it for one of the
/// styles with the current palette's colours, so after a theme change it has to be styled again,
/// through `RootItem::changeAppearanceSetting`, which tells the tree.
///
/// The toolbar, tab-bar and name-value-pair settings are held by value. The others are made on
/// first use by their non-const accessor, which never answers null; the const accessor answers
/// null until then. A pointer to a sub-setting holds as long as the setting: restyling resets a
/// sub-setting in place and never replaces the object. The setting is never copied.
class TOVI_EXPORT AppearanceSetting {
public:
    /// What a setting is styled for. The numbers are fixed: hosts store and pass them.
    enum class EStyle : std::uint8_t {
        MainTitleBar = 0,
        WindowTitleBar = 1,
        MainToolbar = 2,  ///< big menu icons; also the developer toolbars
        MainToolbarSmallIcons = 3,  ///< small menu icons
        ViewTabBar = 4,
        BottomToolbar = 5,
        ContextMenu = 6,
        Panel = 7,  ///< the assistant panel and the dynamic panels
        TreeWithNodeButtons = 8,
        PanelNameValuePairs = 9,  ///< the second setting of a dynamic panel
        FamilyTypes = 10,
        ScrollbarOnly = 11,  ///< the scroll-bar colours and nothing more
        TreeWithSearchBox = 12,
        PreferenceSetting = 13,
        InputPanel = 14,  ///< texts, lists and a search box
        SearchBoxWithMenu = 15,
        Table = 16,
        TreeWithSearchBoxAndNodeButtons = 17,
    };
    static constexpr int kStyleCount = 18;

    /// Made with theme Light, font size 12 and no captions, then filled for the style. Styles 2
    /// and 3 show captions when they fill a new setting.
    explicit AppearanceSetting(EStyle style);
    ~AppearanceSetting();
    AppearanceSetting(const AppearanceSetting&) = delete;
    AppearanceSetting& operator=(const AppearanceSetting&) = delete;

    /// Fills the setting again for a style with the current palette's colours. A field the style
    /// does not write keeps its value; a sub-setting the style renews returns to its defaults
    /// first. A width or height of 1 in a style means as small as the content under the layout's
    /// minimum-size constraint, so a view that applies a restyle must invalidate its layout. A
    /// style of 18 or more asserts after the style number and the scroll-bar colours are set.
    void setStyle(EStyle style);
    EStyle style() const { return m_style; }

    /// Only kept here: the styles take the current theme's colours, whatever this says.
    ETheme theme() const { return m_theme; }
    void setTheme(ETheme theme) { m_theme = theme; }
    /// The pixel size the views give their fonts. No style changes it.
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    bool showCaption() const { return m_showCaption; }
    void setShowCaption(bool show) { m_showCaption = show; }

    ToolbarAppearanceSetting& toolbarAppearanceSetting() { return m_toolbar; }
    const ToolbarAppearanceSetting& toolbarAppearanceSetting() const { return m_toolbar; }
    const ViewTabbarAppearanceSetting& viewtabbarAppearanceSetting() const { return m_viewTabbar; }
    const WorkspaceTabBarApparanceSetting& workSpacetabBarAppearanceSetting() const { return m_workspaceTabBar; }
    /// The rows of a property grid.
    NameValuePairsAppearanceSetting& nameValuePairsAppearanceSetting() { return m_nameValuePairs; }
    const NameValuePairsAppearanceSetting& nameValuePairsAppearanceSetting() const { return m_nameValuePairs; }
    /// The tag names of a property grid's pairs.
    NameValuePairsAppearanceSetting& tagNameOfNameValuePairAppearanceSetting() { return m_tagNames; }
    const NameValuePairsAppearanceSetting& tagNameOfNameValuePairAppearanceSetting() const { return m_tagNames; }

    DropdownMenuAppearanceSetting* dropdownMenuAppearanceSetting();
    const DropdownMenuAppearanceSetting* dropdownMenuAppearanceSetting() const { return m_dropdownMenu.get(); }
    /// Made with the current palette's colours.
    ScrollbarAppearanceSetting* scrollbarAppearanceSetting();
    const ScrollbarAppearanceSetting* scrollbarAppearanceSetting() const { return m_scrollbar.get(); }
    SearchBoxAppearanceSetting* searchBoxAppearanceSetting();
    const SearchBoxAppearanceSetting* searchBoxAppearanceSetting() const { return m_searchBox.get(); }
    TreeViewAppearanceSetting* treeViewAppearanceSetting();
    const TreeViewAppearanceSetting* treeViewAppearanceSetting() const { return m_treeView.get(); }
    FamilyTypesAppearanceSetting* familyTypesAppearanceSetting();
    const FamilyTypesAppearanceSetting* familyTypesAppearanceSetting() const { return m_familyTypes.get(); }
    ColorControlAppearanceSetting* colorControlAppearanceSetting();
    const ColorControlAppearanceSetting* colorControlAppearanceSetting() const { return m_colorControl.get(); }
    TextAppearanceSetting* textAppearanceSetting();
    const TextAppearanceSetting* textAppearanceSetting() const { return m_text.get(); }
    ListAppearanceSetting* listAppearanceSetting();
    const ListAppearanceSetting* listAppearanceSetting() const { return m_list.get(); }
    ButtonAppearanceSetting* buttonAppearanceSetting();
    const ButtonAppearanceSetting* buttonAppearanceSetting() const { return m_button.get(); }
    ButtonAppearanceSetting* scrollButtonAppearanceSetting();
    const ButtonAppearanceSetting* scrollButtonAppearanceSetting() const { return m_scrollButton.get(); }
    DropDownBoardAppearanceSetting* dropDownBoardAppearanceSetting();
    const DropDownBoardAppearanceSetting* dropDownBoardAppearanceSetting() const { return m_dropDownBoard.get(); }
    ProgressBarAppearanceSetting* progressBarAppearanceSetting();
    const ProgressBarAppearanceSetting* progressBarAppearanceSetting() const { return m_progressBar.get(); }
    /// Null until the table style has filled the setting; nothing else makes it.
    const TableAppearanceSetting* tableAppearanceSetting() const { return m_table.get(); }

    /// True while the platform's journal replays recorded actions; the host sets it. While it is
    /// true, views behave as the replay needs: pop-ups that would hide stay shown, texts take every
    /// change at once, the canvas hands keys to the hotkeys wherever the pointer is.
    static bool s_isInReplay;
    /// The family the application font gets first.
    static std::wstring s_defaultFontFamily;
    /// The application's font families, joined by ",", in the order they were added. The style
    /// sheets and the toolbar styles measure text with it.
    static std::wstring s_fontFamily;
    /// The pixel size the views write into their style sheets and fonts.
    static const int s_fontSize;

    /// Adds the first family of an application font (an id from `QFontDatabase::addApplicationFont`)
    /// to `s_fontFamily` and applies the list, unless the list already holds that name, also as part
    /// of a longer one. An id without family changes nothing.
    static void addFontFamilyId(int id);
    /// Makes the first family of the font `id` the whole list, and applies it.
    static void setFontFamilyId(int id);

private:
    /// Gives the application font `s_defaultFontFamily` when the system has it, else the whole list.
    static void setFontFamily();

    friend struct AppearanceStyles;

    /// `initial` is true only when the constructor calls.
    void setStyle(EStyle style, bool initial);

    ETheme m_theme = ETheme::Light;
    EStyle m_style;
    int m_fontSize = 12;
    bool m_showCaption = false;
    ToolbarAppearanceSetting m_toolbar;
    ViewTabbarAppearanceSetting m_viewTabbar;
    WorkspaceTabBarApparanceSetting m_workspaceTabBar;
    plix::OwnerPtr<DropdownMenuAppearanceSetting> m_dropdownMenu;
    NameValuePairsAppearanceSetting m_nameValuePairs;
    NameValuePairsAppearanceSetting m_tagNames;
    plix::OwnerPtr<ScrollbarAppearanceSetting> m_scrollbar;
    plix::OwnerPtr<SearchBoxAppearanceSetting> m_searchBox;
    plix::OwnerPtr<TreeViewAppearanceSetting> m_treeView;
    plix::OwnerPtr<FamilyTypesAppearanceSetting> m_familyTypes;
    plix::OwnerPtr<ColorControlAppearanceSetting> m_colorControl;
    plix::OwnerPtr<TextAppearanceSetting> m_text;
    plix::OwnerPtr<ListAppearanceSetting> m_list;
    plix::OwnerPtr<ButtonAppearanceSetting> m_button;
    plix::OwnerPtr<ButtonAppearanceSetting> m_scrollButton;
    plix::OwnerPtr<DropDownBoardAppearanceSetting> m_dropDownBoard;
    plix::OwnerPtr<ProgressBarAppearanceSetting> m_progressBar;
    plix::OwnerPtr<TableAppearanceSetting> m_table;
};

}  // namespace tovi
