// The styles: what `AppearanceSetting::setStyle` writes for each of them. Colours are copies of the
// current palette's colours; a field a style does not name keeps its value.

#include "AppearanceSetting.h"

#include <tovi/Base/Check.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include <array>

namespace tovi {

/// What the styles may reach of a setting beyond its public accessors.
struct AppearanceStyles {
    // The public accessor gives a const reference; the styles write through this one, which
    // reaches the private member as a friend.
    static ViewTabbarAppearanceSetting& viewTabbar(AppearanceSetting& setting) { return setting.m_viewTabbar; }
    static WorkspaceTabBarApparanceSetting& workspaceTabBar(AppearanceSetting& setting)
    {
        return setting.m_workspaceTabBar;
    }

    // A renewed sub-setting returns to its defaults in place: views keep pointers to it.
    static TextAppearanceSetting& renewText(AppearanceSetting& setting) { return renew(setting.m_text); }
    // Needed by a style that must not inherit a size from an earlier one: a width of 300 from
    // `fillTreeWithSearchBox` is gone after this call.
    static SearchBoxAppearanceSetting& renewSearchBox(AppearanceSetting& setting) { return renew(setting.m_searchBox); }
    static TableAppearanceSetting& renewTable(AppearanceSetting& setting) { return renew(setting.m_table); }
    static TreeViewAppearanceSetting& renewTreeView(AppearanceSetting& setting)
    {
        // The accessor makes a missing tree setting first, so the reference holds on the first
        // fill too. The reset is left to the tree setting itself instead of assigning a fresh
        // object as `renew` does.
        TreeViewAppearanceSetting& tree = *setting.treeViewAppearanceSetting();
        tree.restoreDefaults();
        return tree;
    }

private:
    template<class T> static T& renew(plix::OwnerPtr<T>& owner)
    {
        // An existing object is overwritten by a fresh `T`, so its address stays the same; one is
        // made only when there is none yet. After either branch the owner is set, which the
        // dereference below relies on.
        if (owner)
            *owner = T();
        else
            owner = plix::makeOwner<T>();
        return *owner;
    }
};

namespace {

using Key = ColorCode;
using Style = AppearanceSetting::EStyle;

/// A width or height of 1: as small as the content allows, under the minimum-size constraint.
constexpr int kShrinkToContent = 1;
/// A width, height or length of -1: not set.
constexpr int kNotSet = -1;
/// The alpha of the read-only texts of a property grid.
constexpr unsigned char kReadOnlyAlpha = 76;
/// A main toolbar's captions are cut at the width of this many wide characters.
constexpr int kCaptionCharacters = 6;
// A full-width character, measured by `captionWidthLimit`. Latin letters are mostly narrower, so
// more than six of them fit into the same limit.
const wchar_t* const kWideCharacter = L"字";
// A path in Qt's resource system, as the leading ":/" tells.
const wchar_t* const kTitleBarArrowFolder = L":/images/Arrow/TitleBar";

// The second argument of `fromCode` picks the disabled variant of a colour; this is the plain one,
// `disabledShade` the other.
Color shade(ColorCode code)
{
    return Color::fromCode(code, false);
}

Color disabledShade(ColorCode code)
{
    return Color::fromCode(code, true);
}

// Each call makes a new `Color` object. A colour field therefore points to another object after a
// restyle, although the sub-setting around it stays: read the colour through the setting again
// instead of keeping its address.
plix::OwnerPtr<Color> owned(const Color& color)
{
    return plix::makeOwner<Color>(color);
}

plix::OwnerPtr<Color> owned(ColorCode code)
{
    return owned(shade(code));
}

// The colour is taken by value, so the caller's own colour keeps its alpha.
Color withAlpha(Color color, unsigned char alpha)
{
    color.setAlpha(alpha);
    return color;
}

constexpr Region uniform(int edge)
{
    return {edge, edge, edge, edge};
}

/// The colours of one part of a button, background or border, by state. Pressed stands for
/// selected too; the disabled state takes the disabled variant of the normal colour.
struct Shades {
    // The three members are filled by position. `{PanelM, B03, B02}` means PanelM at rest, B03
    // under the pointer and B02 when pressed or selected.
    ColorCode normal;
    ColorCode hovered;
    ColorCode pressed;
};

// The text has one shade in the normal, hovered, pressed and selected states, and only the
// disabled state differs. It stands apart from `paint` for a button whose backgrounds must stay
// clear, as in the window title bar.
void paintText(ButtonAppearanceSetting& button, ColorCode text)
{
    button.setTextColor(shade(text));
    button.setHoveredTextColor(shade(text));
    button.setPressedTextColor(shade(text));
    button.setSelectedTextColor(shade(text));
    button.setDisabledTextColor(disabledShade(text));
}

// Writes all fifteen state colours, five each for background, border and text, so none is left
// over from an earlier style or palette. A style that wants one state to differ must set it after
// this call, or it is overwritten.
void paint(ButtonAppearanceSetting& button, const Shades& background, const Shades& border, ColorCode text)
{
    button.setBackgroundColor(shade(background.normal));
    button.setHoverColor(shade(background.hovered));
    button.setPressedColor(shade(background.pressed));
    button.setSelectedColor(shade(background.pressed));
    button.setDisabledColor(disabledShade(background.normal));
    button.setBorderColor(shade(border.normal));
    button.setHoveredBorderColor(shade(border.hovered));
    button.setPressedBorderColor(shade(border.pressed));
    button.setSelectedBorderColor(shade(border.pressed));
    button.setDisabledBorderColor(disabledShade(border.normal));
    paintText(button, text);
}

/// Pressed and selected background and border in one colour.
void pressWith(ButtonAppearanceSetting& button, ColorCode code)
{
    // Meant to follow `paint`, whose pressed and selected colours it replaces. The normal, hovered
    // and disabled colours and the text stay as they were.
    button.setPressedColor(shade(code));
    button.setSelectedColor(shade(code));
    button.setPressedBorderColor(shade(code));
    button.setSelectedBorderColor(shade(code));
}

/// Background and border invisible in every state, so that only the title bar shows.
void clearBackgroundsAndBorders(ButtonAppearanceSetting& button)
{
    // An alpha of 0 makes each of these fully transparent, whatever the other three numbers are.
    // The disabled state has to be cleared as well, or it would keep the colour it had.
    button.setBackgroundColor(255, 255, 255, 0);
    button.setHoverColor(255, 255, 255, 0);
    button.setPressedColor(255, 255, 255, 0);
    button.setSelectedColor(255, 255, 255, 0);
    button.setDisabledColor(255, 255, 255, 0);
    button.setBorderColor(255, 255, 255, 0);
    button.setHoveredBorderColor(255, 255, 255, 0);
    button.setPressedBorderColor(255, 255, 255, 0);
    button.setSelectedBorderColor(255, 255, 255, 0);
    button.setDisabledBorderColor(255, 255, 255, 0);
}

// Built by position in the calls to `frame`: `{EIconSize::Size16, 4, uniform(4), 0}` is a spacing
// of 4 and a radius of 0. Both are plain `int`, so swapping them still compiles.
struct ButtonFrame {
    EIconSize iconSize;
    int spacing;
    Region padding;
    int borderRadius;
};

// Width, height, arrow size and font size are not part of the frame. A style that leaves them out
// keeps what the setting had.
void frame(ButtonAppearanceSetting& button, const ButtonFrame& frame)
{
    button.setIconSize(frame.iconSize);
    button.setSpacing(frame.spacing);
    button.setPadding(frame.padding);
    button.setBorderRadius(frame.borderRadius);
}

void renewSeparator(ToolbarAppearanceSetting& toolbar, const Separator& separator)
{
    // Copying into an existing separator keeps its address, as `renew` does for the sub-settings.
    if (toolbar.separator)
        *toolbar.separator = separator;
    else
        toolbar.separator = plix::makeOwner<Separator>(separator);
}

// The board that most styles with a drop-down start from. It is returned so that a style can
// change single values, which must happen after this call because each call writes size, spacing,
// padding and colours again. The window title bar, for instance, sets its spacing of 4 on the
// result.
DropDownBoardAppearanceSetting& standardBoard(AppearanceSetting& setting)
{
    DropDownBoardAppearanceSetting& board = *setting.dropDownBoardAppearanceSetting();
    board.setWidth(kShrinkToContent);
    board.setHeight(kShrinkToContent);
    board.setSpacing(0);
    board.setPadding({1, 4, 1, 4});
    board.setBackgroundColor(shade(Key::Panel02));
    board.setBorderColor(shade(Key::Line01));
    return board;
}

// The menu item belongs to the board's setting, not to the toolbar's buttons, so the two are
// styled independently. The border has the background's colour in each state and so does not stand
// out. The font size is not written here; the styles that want 10 set it on the result.
ButtonAppearanceSetting& standardMenuItem(AppearanceSetting& setting)
{
    ButtonAppearanceSetting& item = *setting.dropDownBoardAppearanceSetting()->menuItemAppearanceSetting();
    frame(item, {EIconSize::Size16, 4, uniform(4), 0});
    item.setArrowSize(EIconSize::Size16);
    item.setTextAlignment(kLeftAlignedText);
    paint(item, {Key::Panel02, Key::Panel03, Key::Panel03}, {Key::Panel02, Key::Panel03, Key::Panel03}, Key::Text01);
    return item;
}

/// A menu item with 24-pixel icons and 16-pixel arrows.
ButtonAppearanceSetting& largeMenuItem(AppearanceSetting& setting)
{
    // The standard item comes first because it writes icon size, padding and colours; a caller's
    // own padding or pressed colour has to follow this function for the same reason.
    ButtonAppearanceSetting& item = standardMenuItem(setting);
    item.setIconSize(EIconSize::Size24);
    item.setArrowSize(EIconSize::Size16);
    return item;
}

// The common look of an editable text, written over whatever the setting holds. The minimum width
// of 1 leaves the width to the layout; `fillPanelNameValuePairs` raises it to 90 and replaces the
// read-only colours afterwards.
void inputText(TextAppearanceSetting& text)
{
    text.minimumHeight = 24;
    text.minimumWidth = 1;
    text.borderRadius = 2;
    text.textColor = owned(Key::Text01);
    text.borderColor = owned(Key::Line01);
    text.focusBorderColor = owned(Key::B01);
    text.backgroundColor = owned(Key::Input01);
    text.readOnlyBackgroundColor = owned(Key::PanelM);
    text.readOnlyTextColor = owned(Key::Text01);
}

// Colours only: the minimum sizes, the border width and the kind of view are the caller's, so they
// may be set before or after this call.
void inputList(ListAppearanceSetting& list)
{
    list.borderColor = owned(Key::Line01);
    list.accentColor = owned(Key::B01);
    list.backgroundColor = owned(Key::Input01);
    list.textColor = owned(Key::Text01);
}

// Colours only; width, height and icon sizes stay. A style that wants another background, such as
// `fillSearchBoxWithMenu`, must set it after this call.
void inputSearchBox(SearchBoxAppearanceSetting& searchBox)
{
    searchBox.setBorderColor(shade(Key::Line01));
    searchBox.setBackgroundColor(shade(Key::Input01));
    searchBox.setTextColor(shade(Key::Text01));
}

// Nodes and leaves get the same hover and selection colours, and the border has the background's
// colour, so it does not stand out. `fillFamilyTypes` replaces two of these values and therefore
// calls this first.
void standardTreeColors(TreeViewAppearanceSetting& tree)
{
    tree.setBackgroundColor(shade(Key::Input02));
    tree.setBorderColor(shade(Key::Input02));
    tree.setLeafHoverColor(shade(Key::Panel03));
    tree.setLeafSelectedColor(shade(Key::B03));
    tree.setTextColor(shade(Key::Text01));
    tree.setNodeColor(shade(Key::Input02));
    tree.setHoverColor(shade(Key::Panel03));
    tree.setSelectedColor(shade(Key::B03));
}

/// The node buttons of a tree: borderless in every state, the disabled one included.
ButtonAppearanceSetting& nodeButtons(TreeViewAppearanceSetting& tree)
{
    ButtonAppearanceSetting& buttons = *tree.buttonAppearanceSetting();
    frame(buttons, {EIconSize::Size32, 0, uniform(0), 0});
    buttons.setArrowSize(EIconSize::Size16);
    buttons.setWidth(kShrinkToContent);
    buttons.setHeight(kShrinkToContent);
    paint(buttons, {Key::Input01, Key::B02, Key::B02}, {Key::Transparent, Key::Transparent, Key::Transparent},
        Key::Text01);
    // Must follow `paint`, which has just given the disabled border the disabled variant of
    // Transparent; this puts the plain Transparent back.
    buttons.setDisabledBorderColor(shade(Key::Transparent));
    return buttons;
}

// Shared by the two tree styles with node buttons. Both helpers write the standard values first,
// and the paddings and the pressed colour then replace them, so the order matters.
void treeMenus(AppearanceSetting& setting)
{
    standardBoard(setting).setPadding(uniform(1));
    ButtonAppearanceSetting& item = largeMenuItem(setting);
    item.setPadding({8, 4, 8, 4});
    pressWith(item, Key::B03);
}

// The toolbar part that both title bars share; the margins are their only difference here, 0 all
// round for a window and one edge of 8 for the main one.
void titleBarToolbar(ToolbarAppearanceSetting& toolbar, const Region& margins)
{
    toolbar.backgroundColor = owned(Key::TopB1);
    toolbar.contentsMargins = margins;
    toolbar.auxInt2 = 16;
    toolbar.iconSize = EIconSize::Size16;
    toolbar.auxFlag1 = false;
    toolbar.auxInt4 = 22;
    toolbar.auxInt5 = 8;
    toolbar.auxInt6 = 12;
}

int captionWidthLimit(unsigned int fontPixelSize)
{
    // Text is measured with the application's fonts; without them no limit is set, and a later
    // restyle sets it.
    TOVI_CHECK(qobject_cast<QGuiApplication*>(QCoreApplication::instance()),
        "no QGuiApplication: the caption width is not limited", return kNotSet);
    // The size is set in pixels to match the button's font size. With a font whose wide character
    // is as wide as its pixel size, 12 gives a limit of 6 * 12 = 72 pixels. The result is a plain
    // number, so a later change of font family or size counts only after a restyle.
    QFont font(QString::fromStdWString(AppearanceSetting::s_fontFamily));
    font.setPixelSize(static_cast<int>(fontPixelSize));
    return kCaptionCharacters * QFontMetrics(font).horizontalAdvance(QString::fromWCharArray(kWideCharacter));
}

// The unnamed flag is there to fit the `Fill` signature; only the two main toolbar styles read it.
void fillMainTitleBar(AppearanceSetting& setting, bool)
{
    titleBarToolbar(setting.toolbarAppearanceSetting(), {0, 0, 8, 0});

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    buttons.setWidth(kShrinkToContent);
    buttons.setHeight(kShrinkToContent);
    frame(buttons, {EIconSize::Size16, 4, uniform(4), 0});
    buttons.setArrowSize(EIconSize::Size16);
    buttons.setCustomizeArrowInfo(Info(L"", L"", kTitleBarArrowFolder));
    paint(buttons, {Key::TopB1, Key::TopB2, Key::TopB2}, {Key::TopB1, Key::TopB2, Key::TopB2}, Key::TopT2);
    // The bar is dark in both themes: its icon-only buttons (help, the user) draw as on dark.
    buttons.setOnDarkSurface(true);

    standardBoard(setting);
    standardMenuItem(setting);

    WorkspaceTabBarApparanceSetting& tabs = AppearanceStyles::workspaceTabBar(setting);
    // The selected tab takes PanelM, the code that the main toolbar styles use for their
    // background, so the two match in either theme.
    tabs.backgroundColor = owned(Key::TopTag1);
    tabs.selectedBackgroundColor = owned(Key::PanelM);
    tabs.textColor = owned(Key::TopT1);
    tabs.hoveredTextColor = owned(Key::Button01);
    tabs.selectedTextColor = owned(Key::Text01);
    tabs.minimumTabWidth = 96;
    tabs.sideWidth = 24;
    tabs.tabHeight = 24;
    tabs.auxInt2 = 484;
    tabs.auxInt1 = 12;
    tabs.buttonOffset = 2;
    tabs.textMargin = 2;

    // A fixed colour instead of a palette one, so it is the same in both themes. The text setting
    // is renewed first, so its other fields are back at their defaults.
    AppearanceStyles::renewText(setting).readOnlyTextColor = owned(Color(189, 199, 213, 255));
}

void fillWindowTitleBar(AppearanceSetting& setting, bool)
{
    titleBarToolbar(setting.toolbarAppearanceSetting(), uniform(0));

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    frame(buttons, {EIconSize::Size16, 0, uniform(4), 0});
    buttons.setArrowSize(EIconSize::Size16);
    // A fixed width of 22 but no set height, unlike the main title bar, where both shrink to the
    // content.
    buttons.setWidth(22);
    buttons.setHeight(kNotSet);
    // Stands in place of `paint`, which would give the buttons colours of their own; only the text
    // colours are left to set.
    clearBackgroundsAndBorders(buttons);
    paintText(buttons, Key::TopT2);

    standardBoard(setting).setSpacing(4);
    // Both values replace standard ones just written: the board's spacing of 0 becomes 4, and the
    // items' padding of 4 becomes 0.
    standardMenuItem(setting).setPadding(uniform(0));

    // The text setting is not renewed here, so its other fields keep what an earlier style gave
    // them.
    setting.textAppearanceSetting()->readOnlyTextColor = owned(Key::TopT2);
}

/// What the two main toolbar styles share; they differ in the icon size and the details below.
void fillMainToolbarCommon(AppearanceSetting& setting, bool initial, EIconSize iconSize)
{
    // Runs before the details of either toolbar style, which overwrite some of these values.
    // Whatever is set here is thus the default for both, and a change here reaches both.
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.backgroundColor = owned(Key::PanelM);
    toolbar.contentsMargins = {0, 8, 0, 8};
    renewSeparator(toolbar, Separator(shade(Key::Line01), 1, false, kNotSet));
    toolbar.auxInt1 = 8;
    toolbar.iconSize = iconSize;
    toolbar.auxInt3 = 16;
    toolbar.auxFlag1 = false;

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    frame(buttons, {iconSize, 2, uniform(2), 2});
    // Reads the font size that the button setting holds at this moment, so the size has to be set
    // before the style is filled. Without a `QGuiApplication` the result is -1 and the captions
    // are not limited.
    buttons.setMaxTextWidth(captionWidthLimit(buttons.fontSize()));
    // At rest the border has the background's colour; under the pointer and when pressed, B01 sets
    // it off from the fill.
    paint(buttons, {Key::PanelM, Key::B03, Key::B02}, {Key::PanelM, Key::B01, Key::B01}, Key::Text01);

    standardBoard(setting);
    largeMenuItem(setting);

    // The scroll buttons have a setting of their own. Hovered and pressed look the same here,
    // unlike the toolbar's buttons above.
    ButtonAppearanceSetting& scrollButtons = *setting.scrollButtonAppearanceSetting();
    frame(scrollButtons, {EIconSize::Size16, 2, uniform(2), 2});
    scrollButtons.setArrowSize(EIconSize::Size4);
    scrollButtons.setWidth(kShrinkToContent);
    scrollButtons.setHeight(kShrinkToContent);
    paint(scrollButtons, {Key::PanelM, Key::TopB2, Key::TopB2}, {Key::PanelM, Key::TopB2, Key::TopB2}, Key::Text01);

    // Only a new setting gets captions turned on. If a user hides them and the theme then changes,
    // the restyle comes with false and they stay hidden.
    if (initial)
        setting.setShowCaption(true);
}

void fillMainToolbar(AppearanceSetting& setting, bool initial)
{
    // Has to run first: it sets the menu item's padding to 4 and its pressed colour to Panel03,
    // and the lines below replace both.
    fillMainToolbarCommon(setting, initial, EIconSize::Size32);
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.auxInt2 = 4;
    toolbar.auxInt7 = 30;
    setting.buttonAppearanceSetting()->setArrowSize(EIconSize::Size4);
    ButtonAppearanceSetting& item = *setting.dropDownBoardAppearanceSetting()->menuItemAppearanceSetting();
    item.setPadding({12, 4, 12, 4});
    pressWith(item, Key::B03);
    setting.textAppearanceSetting()->readOnlyTextColor = owned(Key::Text01);
}

void fillMainToolbarSmallIcons(AppearanceSetting& setting, bool initial)
{
    // Unlike the large style, this one keeps the menu item as the common part leaves it, with a
    // padding of 4 and Panel03 when pressed.
    fillMainToolbarCommon(setting, initial, EIconSize::Size24);
    setting.toolbarAppearanceSetting().auxInt2 = 16;
    // Replaces the height of 1 from the common part, so here the scroll buttons shrink to their
    // content in width only.
    setting.scrollButtonAppearanceSetting()->setHeight(kNotSet);
}

void fillViewTabBar(AppearanceSetting& setting, bool)
{
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.backgroundColor = owned(Key::Label02);
    toolbar.hasLeftBorder = true;
    toolbar.hasTopBorder = true;
    toolbar.hasRightBorder = true;
    toolbar.hasBottomBorder = true;
    toolbar.borderColor = owned(Key::Line01);
    // Only top and bottom are written; the left and right margins keep the values they had.
    toolbar.contentsMargins.top = 1;
    toolbar.contentsMargins.bottom = 1;
    toolbar.auxFlag1 = false;

    ViewTabbarAppearanceSetting& tabs = AppearanceStyles::viewTabbar(setting);
    tabs.tabColor = owned(Key::Label01);
    tabs.selectedTabColor = owned(Key::Button01);
    tabs.captionColor = owned(Key::Text03);
    tabs.selectedCaptionColor = owned(Key::Text01);
    // A fixed colour, the same in both themes, while the other captions follow the palette.
    tabs.unworkableCaptionColor = owned(Color(164, 171, 181, 255));
    tabs.auxColor1 = owned(Key::Label01);
    tabs.auxColor2 = owned(Key::Button01);
    tabs.tabBorderColor = owned(Key::Line01);
    tabs.iconSize = EIconSize::Size16;

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    frame(buttons, {EIconSize::Size16, 0, uniform(0), 0});
    // A fixed square without padding: a 16-pixel icon leaves 30 - 16 = 14 pixels over in each
    // direction.
    buttons.setWidth(30);
    buttons.setHeight(30);
    paint(buttons, {Key::Label01, Key::B03, Key::B03}, {Key::Label01, Key::B01, Key::B01}, Key::Text01);

    standardBoard(setting);
    // The smaller font is for the drop-down's items; the font size of the buttons above is not
    // written.
    standardMenuItem(setting).setFontSize(10);
}

void fillBottomToolbar(AppearanceSetting& setting, bool)
{
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.backgroundColor = owned(Key::PanelM);
    toolbar.contentsMargins = uniform(0);
    renewSeparator(toolbar, Separator(shade(Key::Line01), 1, false, kNotSet));
    toolbar.auxFlag1 = false;

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    frame(buttons, {EIconSize::Size16, 4, uniform(4), 0});
    buttons.setWidth(kShrinkToContent);
    buttons.setFontSize(10);
    // This switch belongs to the button setting and is separate from the `showCaption` of the
    // whole setting, which stays as it is.
    buttons.setCaptionVisible(false);
    paint(buttons, {Key::PanelM, Key::B03, Key::B03}, {Key::PanelM, Key::B01, Key::B01}, Key::Text01);

    // Replaces the standard height of 1, so this drop-down has a fixed height of 100 while its
    // width still follows the content.
    standardBoard(setting).setHeight(100);
    standardMenuItem(setting).setFontSize(10);

    setting.textAppearanceSetting()->readOnlyTextColor = owned(Key::Text01);

    ListAppearanceSetting& list = *setting.listAppearanceSetting();
    list.usesListView = true;
    list.minimumWidth = 75;
    // `inputList` writes nothing but colours, so the sizes set here survive the call below.
    list.minimumHeight = 20;
    inputList(list);

    ProgressBarAppearanceSetting& progressBar = *setting.progressBarAppearanceSetting();
    progressBar.barFixedHeight = 14;
    progressBar.labelMinimumWidth = 32;
}

void fillContextMenu(AppearanceSetting& setting, bool)
{
    // The board with its items and the drop-down menu setting below are two separate settings.
    // They get the same codes, Panel02 behind, Panel03 under the pointer and Text01 for the text,
    // so that both kinds of menu look alike; change them together.
    standardBoard(setting);
    standardMenuItem(setting);

    DropdownMenuAppearanceSetting& menu = *setting.dropdownMenuAppearanceSetting();
    menu.backgroundColor = owned(Key::Panel02);
    // The square behind a row's icon and the separators follow the theme like the rows.
    menu.iconBackgroundColor = owned(Key::Panel02);
    menu.separatorColor = owned(Key::Line01);
    menu.hoveredBackgroundColor = owned(Key::Panel03);
    menu.textColor = owned(Key::Text01);
}

void fillPanel(AppearanceSetting& setting, bool)
{
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.backgroundColor = owned(Key::PanelM);
    toolbar.contentsMargins = uniform(0);
    // The separator's colour is fixed here and does not change with the theme, while the main and
    // bottom toolbars take theirs from the palette.
    renewSeparator(toolbar, Separator(Color(217, 221, 228, 255), 1, true, kNotSet));
    toolbar.auxInt1 = 2;
    toolbar.auxInt2 = 16;
    toolbar.iconSize = EIconSize::Size24;
    toolbar.auxInt3 = 16;
    toolbar.auxFlag1 = true;
    toolbar.auxFlag2 = false;

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    // The numbers belong together: a 24-pixel icon with a padding of 6 on both sides gives 24 + 2
    // * 6 = 36, the width and height set below. Change one and the others have to follow.
    frame(buttons, {EIconSize::Size24, 0, uniform(6), 2});
    buttons.setWidth(36);
    buttons.setHeight(36);
    paint(buttons, {Key::PanelM, Key::B03, Key::B02}, {Key::PanelM, Key::B01, Key::B01}, Key::Text01);

    standardBoard(setting);
    standardMenuItem(setting);
}

void fillTreeWithNodeButtons(AppearanceSetting& setting, bool)
{
    // The same code that `standardTreeColors` gives the tree, so the area around the tree does not
    // differ from it.
    setting.toolbarAppearanceSetting().backgroundColor = owned(Key::Input02);

    // The tree is not renewed, so indentation, row heights and icon sizes keep the values they
    // had; only the top border, the colours and the node buttons are written.
    TreeViewAppearanceSetting& tree = *setting.treeViewAppearanceSetting();
    tree.setHasTopBorder(false);
    standardTreeColors(tree);
    nodeButtons(tree);

    treeMenus(setting);
}

void fillPanelNameValuePairs(AppearanceSetting& setting, bool)
{
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.backgroundColor = owned(Key::PanelM);
    toolbar.auxFlag1 = true;
    toolbar.auxFlag2 = false;
    toolbar.contentsMargins = {10, 4, 10, 10};

    NameValuePairsAppearanceSetting& pairs = setting.nameValuePairsAppearanceSetting();
    pairs.setBackgroundColor(shade(Key::PanelM));
    pairs.setTextColor(shade(Key::Text02));
    NameValuePairsAppearanceSetting& tagNames = setting.tagNameOfNameValuePairAppearanceSetting();
    tagNames.setBackgroundColor(shade(Key::Panel03));
    tagNames.setTextColor(shade(Key::Text03));

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    // Width and height are not set in this style; a 16-pixel icon and a padding of 5 on both sides
    // come to 16 + 2 * 5 = 26 pixels.
    frame(buttons, {EIconSize::Size16, 0, uniform(5), 2});
    buttons.setArrowSize(EIconSize::Size16);
    paint(buttons, {Key::Input01, Key::B02, Key::B02}, {Key::Line01, Key::B01, Key::B01}, Key::Text01);

    TextAppearanceSetting& text = *setting.textAppearanceSetting();
    inputText(text);
    // From here on values of `inputText` are replaced, so that call has to stay first.
    text.minimumWidth = 90;
    // An alpha of 76 out of 255 is about 30 percent, so read-only values look faded next to
    // editable ones, which keep full colours.
    text.readOnlyBackgroundColor = owned(withAlpha(shade(Key::PanelM), kReadOnlyAlpha));
    text.readOnlyTextColor = owned(withAlpha(shade(Key::Text01), kReadOnlyAlpha));

    inputList(*setting.listAppearanceSetting());

    DropDownBoardAppearanceSetting& board = standardBoard(setting);
    board.setSpacing(4);
    board.setPadding(uniform(4));
    board.setBackgroundColor(shade(Key::Input01));
    // `largeMenuItem` has just painted the items with Panel02, which would stand out on the
    // Input01 board above. Painting them again matches them to it; icon size and padding stay.
    paint(largeMenuItem(setting), {Key::Input01, Key::Panel03, Key::Panel03},
        {Key::Input01, Key::Panel03, Key::Panel03}, Key::Text01);
}

void fillFamilyTypes(AppearanceSetting& setting, bool)
{
    FamilyTypesAppearanceSetting& familyTypes = *setting.familyTypesAppearanceSetting();
    // The height is fixed at 320 and the width is left unset, the opposite of a board that shrinks
    // to its content.
    familyTypes.setBoardHeight(320);
    familyTypes.setBoardWidth(kNotSet);
    familyTypes.setSpacing(2);

    ButtonAppearanceSetting& typeButtons = *familyTypes.familyTypeButtonAppearanceSetting();
    // The colours are set one by one instead of with `paint`: the pressed and selected colours are
    // not written and keep what the setting holds. Hovering changes nothing in the background, as
    // both states take Input02.
    typeButtons.setBackgroundColor(shade(Key::Input02));
    typeButtons.setHoverColor(shade(Key::Input02));
    typeButtons.setBorderColor(shade(Key::Line01));
    typeButtons.setTextColor(shade(Key::Text01));
    typeButtons.setDisabledTextColor(disabledShade(Key::Text01));
    typeButtons.setHeight(50);
    typeButtons.setWidth(kNotSet);
    typeButtons.setIconSize(EIconSize::Size32);
    typeButtons.setPadding({4, 0, 0, 0});

    // The two small buttons for adding and editing get identical squares of 24 pixels. Their text
    // and pressed colours are not written.
    for (ButtonAppearanceSetting* buttons :
        {familyTypes.addFamilyTypeButtonAppearanceSetting(), familyTypes.editFamilyTypeButtonAppearanceSetting()}) {
        buttons->setHeight(24);
        buttons->setWidth(24);
        buttons->setBackgroundColor(shade(Key::Input02));
        buttons->setHoverColor(shade(Key::Input02));
        buttons->setBorderColor(shade(Key::Line01));
    }

    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.contentsMargins = {10, 2, 10, 4};
    toolbar.backgroundColor = owned(Key::PanelM);

    TreeViewAppearanceSetting& tree = *setting.treeViewAppearanceSetting();
    tree.setIndentation(16);
    // A node's icon of 32 fills its row exactly, while a leaf's icon of 24 leaves 28 - 24 = 4
    // pixels of its row.
    tree.setRowHeight(32);
    tree.setIconSize(EIconSize::Size32);
    tree.setLeafIconSize(EIconSize::Size24);
    tree.setLeafRowHeight(28);
    tree.setHasTopBorder(false);
    standardTreeColors(tree);
    // Follows the standard colours, which it changes. A selected node now looks like a hovered
    // one, Panel03, while a selected leaf keeps B03.
    tree.setSelectedColor(shade(Key::Panel03));
    tree.setBorderColor(shade(Key::Line01));

    inputSearchBox(AppearanceStyles::renewSearchBox(setting));
}

// Empty on purpose of the style: `setStyle` has already written the scroll-bar and colour-button
// colours before it calls this. The entry must exist all the same, because the table is indexed by
// style number.
void fillScrollbarOnly(AppearanceSetting&, bool) { }

void fillTreeWithSearchBox(AppearanceSetting& setting, bool)
{
    // Unlike the other tree styles this one starts from the defaults, so a top border switched off
    // or node buttons styled earlier do not carry over.
    TreeViewAppearanceSetting& tree = AppearanceStyles::renewTreeView(setting);
    tree.setIndentation(16);
    tree.setRowHeight(24);
    tree.setIconSize(EIconSize::Size16);
    tree.setLeafRowHeight(24);
    tree.setLeafIconSize(EIconSize::Size16);
    standardTreeColors(tree);

    SearchBoxAppearanceSetting& searchBox = AppearanceStyles::renewSearchBox(setting);
    inputSearchBox(searchBox);
    // Must come after the renewal, which would discard it.
    searchBox.setWidth(300);

    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.contentsMargins = {6, 0, 6, 6};
    toolbar.spacing = 6;
    toolbar.iconSize = EIconSize::Size16;
    toolbar.auxInt6 = 14;
}

void fillPreferenceSetting(AppearanceSetting& setting, bool)
{
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.backgroundColor = owned(Key::PanelM);
    toolbar.contentsMargins = {8, 8, 8, 0};
    toolbar.spacing = 10;

    // Only these five fields are written. The border and the background of an editable text keep
    // what the setting holds, since `inputText` is not used here.
    TextAppearanceSetting& text = *setting.textAppearanceSetting();
    text.minimumHeight = 14;
    text.minimumWidth = 1;
    text.readOnlyTextColor = owned(Key::Text01);
    text.textColor = owned(Key::Text01);
    text.readOnlyBackgroundColor = owned(Key::PanelM);
}

void fillInputPanel(AppearanceSetting& setting, bool)
{
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.contentsMargins = uniform(0);
    toolbar.borderColor = owned(Key::Line01);

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    frame(buttons, {EIconSize::Size16, 2, uniform(2), 2});
    paint(buttons, {Key::Input01, Key::B03, Key::B02}, {Key::Line01, Key::B01, Key::B01}, Key::Text01);

    // None of the three is renewed, and the helpers leave some fields alone. A search box width
    // from an earlier style, such as 300, therefore stays.
    inputText(*setting.textAppearanceSetting());
    inputList(*setting.listAppearanceSetting());
    inputSearchBox(*setting.searchBoxAppearanceSetting());
}

void fillSearchBoxWithMenu(AppearanceSetting& setting, bool)
{
    SearchBoxAppearanceSetting& searchBox = AppearanceStyles::renewSearchBox(setting);
    inputSearchBox(searchBox);
    // Replaces the Input01 that `inputSearchBox` has just written, so the box matches the Panel02
    // of the menu's board.
    searchBox.setBackgroundColor(shade(Key::Panel02));
    searchBox.setWidth(100);
    searchBox.setHeight(24);

    setting.toolbarAppearanceSetting().contentsMargins = uniform(0);

    standardBoard(setting).setPadding(uniform(2));
    ButtonAppearanceSetting& item = largeMenuItem(setting);
    // Padding and pressed colour go over the values from `largeMenuItem`, so they have to follow
    // it.
    item.setPadding({10, 0, 10, 0});
    pressWith(item, Key::B03);

    inputText(*setting.textAppearanceSetting());
}

void fillTable(AppearanceSetting& setting, bool)
{
    // Written out in full instead of through `inputText`, because a text in a table has no border
    // and takes the table's own background, PanelM, whether it can be edited or not.
    TextAppearanceSetting& text = *setting.textAppearanceSetting();
    text.minimumHeight = 24;
    text.minimumWidth = 116;
    text.expanding = true;
    text.hasBorder = false;
    text.textColor = owned(Key::Text01);
    text.backgroundColor = owned(Key::PanelM);
    text.readOnlyBackgroundColor = owned(Key::PanelM);
    text.readOnlyTextColor = owned(Key::Text01);

    ColorControlAppearanceSetting& colorControl = *setting.colorControlAppearanceSetting();
    colorControl.setBackgroundColor(shade(Key::PanelM));
    // The colour button's size is left unset; its background replaces the Input01 that `setStyle`
    // gives each setting before the fill runs.
    colorControl.width = kNotSet;
    colorControl.height = kNotSet;

    // The only call that makes the table setting, so `tableAppearanceSetting()` answers null until
    // this style has been used.
    TableAppearanceSetting& table = AppearanceStyles::renewTable(setting);
    table.borderColor = shade(Key::Line01);
    table.textColor = shade(Key::Text01);
    table.rowBackgroundColor = shade(Key::Panel02);
    table.backgroundColor = shade(Key::PanelM);
    table.headerBackgroundColor = shade(Key::Label01);
    table.subHeaderBackgroundColor = shade(Key::Label01);
    table.indentation = 8;

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    frame(buttons, {EIconSize::Size16, 4, uniform(4), 0});
    buttons.setBorderWidth(false);
    buttons.setTextAlignment(kLeftAlignedText);
    buttons.setSizeConstraint(ELayoutSizeConstraint::Default);
    paint(buttons, {Key::PanelM, Key::B02, Key::B02}, {Key::Line01, Key::B01, Key::B01}, Key::Text01);
    // Must follow `paint`, which derives the disabled background from PanelM; here it comes from
    // Input01 instead.
    buttons.setDisabledColor(disabledShade(Key::Input01));

    // Not built on `standardBoard`, as padding and background differ. The height of 1 asks for the
    // size of the content, and the minimum height keeps the board from going below 240.
    DropDownBoardAppearanceSetting& board = *setting.dropDownBoardAppearanceSetting();
    board.setSpacing(0);
    board.setPadding(uniform(1));
    board.setWidth(kShrinkToContent);
    board.setHeight(kShrinkToContent);
    board.setMinimumHeight(240);
    board.setBackgroundColor(shade(Key::Input01));
    board.setBorderColor(shade(Key::Line01));

    ButtonAppearanceSetting& item = *board.menuItemAppearanceSetting();
    // The custom size goes with the two numbers below, which make the icon wider than high, 40 by
    // 24. The fixed sizes used elsewhere take a single number.
    item.setIconSize(EIconSize::Custom);
    item.setCustomIconHeight(24);
    item.setCustomIconWidth(40);
    item.setArrowSize(EIconSize::Size16);
    item.setSpacing(4);
    item.setPadding({4, 0, 4, 0});
    item.setBorderRadius(0);
    item.setTextAlignment(kLeftAlignedText);
    paint(item, {Key::Input01, Key::Panel03, Key::Panel03}, {Key::Input01, Key::Panel03, Key::Panel03}, Key::Text01);

    ListAppearanceSetting& list = *setting.listAppearanceSetting();
    inputList(list);
    // `inputList` does not touch the border width, so its border colour is set but the line has no
    // width.
    list.borderWidth = 0;
}

void fillTreeWithSearchBoxAndNodeButtons(AppearanceSetting& setting, bool)
{
    ToolbarAppearanceSetting& toolbar = setting.toolbarAppearanceSetting();
    toolbar.contentsMargins = uniform(0);
    toolbar.borderColor = owned(Key::Line01);
    toolbar.backgroundColor = owned(Key::Input02);

    ButtonAppearanceSetting& buttons = *setting.buttonAppearanceSetting();
    buttons.setHeight(20);
    paint(buttons, {Key::Input01, Key::B03, Key::B02}, {Key::Line01, Key::B01, Key::B01}, Key::Text01);

    TextAppearanceSetting& text = *setting.textAppearanceSetting();
    text.minimumHeight = 24;
    text.minimumWidth = 1;
    text.hasBorder = false;
    // The disabled variant of an input background serves as the text colour here, not one of the
    // text codes.
    text.textColor = owned(disabledShade(Key::Input01));

    // Not renewed, so a width from an earlier style stays; this style sets only the height, the
    // colours and the two icon sizes.
    SearchBoxAppearanceSetting& searchBox = *setting.searchBoxAppearanceSetting();
    searchBox.setHeight(28);
    inputSearchBox(searchBox);
    searchBox.setIconSize(EIconSize::Size32);
    searchBox.setSearchHandleSize(EIconSize::Size16);

    TreeViewAppearanceSetting& tree = *setting.treeViewAppearanceSetting();
    tree.setHasTopBorder(false);
    standardTreeColors(tree);
    ButtonAppearanceSetting& nodes = nodeButtons(tree);
    // Replaces the shrinking size from `nodeButtons`. With a padding of 0 the 32-pixel icon fills
    // the square exactly.
    nodes.setWidth(32);
    nodes.setHeight(32);
    // Changes the normal state only: hovered, pressed and selected stay B02 from `nodeButtons`,
    // and the disabled background comes from Input01, not from Panel03.
    nodes.setBackgroundColor(shade(Key::Panel03));
    nodes.setDisabledColor(disabledShade(Key::Input01));

    treeMenus(setting);
}

using Fill = void (*)(AppearanceSetting&, bool initial);

// The style number serves the compile-time check below; at run time the entry is found by its
// position alone.
struct StyleEntry {
    Style style;
    Fill fill;
};

/// One entry for each style, in the order of their numbers.
constexpr StyleEntry kStyles[] = {
    {Style::MainTitleBar, fillMainTitleBar},
    {Style::WindowTitleBar, fillWindowTitleBar},
    {Style::MainToolbar, fillMainToolbar},
    {Style::MainToolbarSmallIcons, fillMainToolbarSmallIcons},
    {Style::ViewTabBar, fillViewTabBar},
    {Style::BottomToolbar, fillBottomToolbar},
    {Style::ContextMenu, fillContextMenu},
    {Style::Panel, fillPanel},
    {Style::TreeWithNodeButtons, fillTreeWithNodeButtons},
    {Style::PanelNameValuePairs, fillPanelNameValuePairs},
    {Style::FamilyTypes, fillFamilyTypes},
    {Style::ScrollbarOnly, fillScrollbarOnly},
    {Style::TreeWithSearchBox, fillTreeWithSearchBox},
    {Style::PreferenceSetting, fillPreferenceSetting},
    {Style::InputPanel, fillInputPanel},
    {Style::SearchBoxWithMenu, fillSearchBoxWithMenu},
    {Style::Table, fillTable},
    {Style::TreeWithSearchBoxAndNodeButtons, fillTreeWithSearchBoxAndNodeButtons},
};

// Swapping the entries of ContextMenu (6) and Panel (7) would put number 7 at index 6, and the
// program would no longer compile instead of filling the wrong style.
constexpr bool inNumberOrder()
{
    for (std::size_t index = 0; index < std::size(kStyles); ++index) {
        if (static_cast<std::size_t>(kStyles[index].style) != index)
            return false;
    }
    // The loop alone would accept a table that lacks its last entries; the comparison with the
    // style count catches that. A new style thus needs a number, an entry and a higher
    // `kStyleCount`.
    return std::size(kStyles) == AppearanceSetting::kStyleCount;
}
static_assert(inNumberOrder(), "one entry for each style, in the order of their numbers");

}  // namespace

// The shared colours are written before the style's own function runs, so that a style may replace
// them, as `fillTable` does with the colour button's background. Moving them after the call would
// undo that.
void AppearanceSetting::setStyle(EStyle style, bool initial)
{
    m_style = style;
    // Every style gives a colour button, wherever a host puts one, and the scroll bars the current
    // theme's colours.
    ColorControlAppearanceSetting& colorControl = *colorControlAppearanceSetting();
    colorControl.setBackgroundColor(shade(Key::Input01));
    colorControl.setHoverColor(shade(Key::B02));
    colorControl.setBorderColor(shade(Key::Line01));
    colorControl.setTextColor(shade(Key::Text01));
    ScrollbarAppearanceSetting& scrollbar = *scrollbarAppearanceSetting();
    scrollbar.backgroundColor = shade(Key::PanelM);
    scrollbar.handleColor = shade(Key::Line02);

    // The style's underlying type is unsigned, so the index cannot be negative and the upper bound
    // is the only one to test. A cast value such as 200 ends here instead of reading past the 18
    // entries.
    const auto index = static_cast<std::size_t>(style);
    if (index >= std::size(kStyles)) {
        TOVI_FAIL();
        return;
    }
    // Needs no search, since the static check guarantees that the entry at this index is the one
    // for this style.
    kStyles[index].fill(*this, initial);
}

}  // namespace tovi
