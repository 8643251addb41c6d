/*
 * Pins what each style writes into an AppearanceSetting, with no work bench running. A tagged
 * palette is installed whose colours spell out their own key, and the `name` overloads and the
 * helpers built on them turn sub-settings into text that names those keys. The table of probes
 * pairs a style with a reader and the expected text, and each probe reads a new setting. Later
 * tests move one setting through several styles to show what is renewed, what survives and which
 * addresses stay. Colours are copied when a style is applied, so a theme switch counts from the
 * next setStyle.
 */
#include "support/Appearance.h"
#include "support/Diagnostics.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include <functional>
#include <stdexcept>
#include <string>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;

// The blue of every palette colour. Blue alone does not prove that a colour came from the palette:
// the default grey (200, 200, 200) has it too, and `name` tells it apart by its green, which is no
// theme.
constexpr unsigned char kTag = 200;
// Differs from 76, the default disabled alpha of a button and the alpha of the read-only colours
// of PanelNameValuePairs. So a palette's own disabled variant and a colour that was faded
// otherwise print differently: "disabled PanelM" against "PanelM at 76".
constexpr unsigned char kDisabledAlpha = 77;

// A palette whose every colour tells which key and theme it comes from: red is the code, green the
// theme, blue a tag, and the disabled variants have their own alpha. It is installed through the
// appearance seam, with no work bench in the process.
class TaggedPalette {
public:
    // The old boards are taken out first, so the tagged boards are added to an empty list. The
    // appearance is handed a pointer to the palette, which is already built because it is declared
    // earlier.
    TaggedPalette() : m_savedBoards(ColorPalette::exchangeBoards({})), m_appearance(ETheme::Light, &m_palette)
    {
        for (const ETheme theme : {ETheme::Light, ETheme::Dark}) {
            ColorBoard* board = m_palette.addColorBoard(theme);
            for (std::uint32_t code = 0; code < kColorCodeCount; ++code) {
                const QColor color(int(code), int(theme), kTag);
                // The colour travels as text without its alpha: code 5 in the theme numbered 1
                // becomes "#0501c8", 200 being c8 in hexadecimal. The alpha handed over beside it
                // is for the disabled variant. Red holds the code, so the scheme needs every code
                // to fit in 0 to 255.
                board->addColor(BaseUtil::toColorKey(ColorCode(code)), color.name().toStdWString(), kDisabledAlpha);
            }
        }
        m_palette.setTheme(ETheme::Light);
    }
    // The boards belong to the whole process, so tagged ones left behind would colour the tests
    // that run afterwards. This body runs before the members are destroyed, while `m_savedBoards`
    // still holds the old list.
    ~TaggedPalette() { ColorPalette::exchangeBoards(std::move(m_savedBoards)); }

    // Appearance and palette are each told the theme, and both have to change. Settings already
    // styled keep their colours until setStyle runs on them again.
    void setTheme(ETheme theme)
    {
        m_appearance.setTheme(theme);
        m_palette.setTheme(theme);
    }

private:
    // The order of these members matters: the saved boards come first so that the list is emptied
    // before the palette exists, and the appearance comes last so that it is destroyed before the
    // palette it points to.
    ColorPalette::Boards m_savedBoards;
    ColorPalette m_palette;
    test::ScopedAppearance m_appearance;
};

// The palette key a colour was copied from ("PanelM", "disabled PanelM", "PanelM at 76"), or its
// rgba text when it is a fixed colour.
std::string name(const Color& color)
{
    // A colour counts as the palette's when all three channels fit the scheme. (200, 200, 200) has
    // the right blue but a green of 200, so it prints as rgba text; so does white, whose blue is
    // 255.
    if (color.blue() != kTag || color.red() >= kColorCodeCount || color.green() > 1)
        return color.rgba();
    // The theme is left out of the text, so light and dark print alike; tests that care for the
    // theme compare the green channel themselves.
    const std::string key = QString::fromStdWString(BaseUtil::toColorKey(ColorCode(color.red()))).toStdString();
    if (color.alpha() == 255)
        return key;
    if (color.alpha() == kDisabledAlpha)
        return "disabled " + key;
    return key + " at " + std::to_string(color.alpha());
}

// A null pointer is a colour that the style or the sub-setting left unset, and prints as "none".
// That differs from a transparent colour, which is there and prints its rgba text.
std::string name(const Color* color)
{
    return color ? name(*color) : "none";
}

std::string name(const plix::OwnerPtr<Color>& color)
{
    return name(color.get());
}

std::string name(int value)
{
    return std::to_string(value);
}

// Size4 prints as "4", as the arrow of the main toolbar's buttons does.
std::string name(EIconSize size)
{
    return std::to_string(int(size));
}

// The order is left, top, right, bottom, so "(0, 0, 8, 0)" is a margin of 8 on the right only.
std::string name(const Region& region)
{
    return "(" + std::to_string(region.left) + ", " + std::to_string(region.top) + ", " + std::to_string(region.right)
        + ", " + std::to_string(region.bottom) + ")";
}

std::string flag(bool value)
{
    return value ? "true" : "false";
}

// Tells whether a sub-setting exists without needing it to; an object pointer of whatever type
// converts to the void pointer. Probes use it where a style is expected not to make something,
// since `must` would throw there.
std::string made(const void* subSetting)
{
    return subSetting ? "made" : "not made";
}

// Throwing lets GoogleTest report a missing sub-setting as a failure, where dereferencing null
// could end the whole run. The exception leaves the test body, so the probes after the one that
// threw are not read in that run.
template<class T> const T& must(const T* subSetting)
{
    if (!subSetting)
        throw std::runtime_error("the style did not make this sub-setting");
    return *subSetting;
}

// The const parameter matters: it selects the getter that returns null for a sub-setting no style
// made. On a mutable setting the same name makes one with default values, and the probe would read
// those instead of failing. The readers below depend on the same rule.
const ButtonAppearanceSetting& buttons(const AppearanceSetting& s)
{
    return must(s.buttonAppearanceSetting());
}

const ButtonAppearanceSetting& scrollButtons(const AppearanceSetting& s)
{
    return must(s.scrollButtonAppearanceSetting());
}

const DropDownBoardAppearanceSetting& board(const AppearanceSetting& s)
{
    return must(s.dropDownBoardAppearanceSetting());
}

// Goes through two checks, the board and then its menu item, so the style must have made both.
const ButtonAppearanceSetting& menuItem(const AppearanceSetting& s)
{
    return must(board(s).menuItemAppearanceSetting());
}

const TextAppearanceSetting& text(const AppearanceSetting& s)
{
    return must(s.textAppearanceSetting());
}

const ListAppearanceSetting& list(const AppearanceSetting& s)
{
    return must(s.listAppearanceSetting());
}

const SearchBoxAppearanceSetting& searchBox(const AppearanceSetting& s)
{
    return must(s.searchBoxAppearanceSetting());
}

const TreeViewAppearanceSetting& tree(const AppearanceSetting& s)
{
    return must(s.treeViewAppearanceSetting());
}

const ButtonAppearanceSetting& nodeButtons(const AppearanceSetting& s)
{
    return must(tree(s).buttonAppearanceSetting());
}

const FamilyTypesAppearanceSetting& familyTypes(const AppearanceSetting& s)
{
    return must(s.familyTypesAppearanceSetting());
}

// The toolbar part comes as a reference, so there is no null to check. A style that writes no
// background to it, such as ContextMenu, leaves that colour at "none".
const ToolbarAppearanceSetting& toolbar(const AppearanceSetting& s)
{
    return s.toolbarAppearanceSetting();
}

// Has the signature of a probe's reader, so the table names it directly instead of wrapping it in
// a lambda.
std::string separator(const AppearanceSetting& s)
{
    // Without a separator the owner is empty. Width and length print as stored, so the main
    // toolbar gives "Line01 width 1 vertical length -1".
    const Separator* line = toolbar(s).separator.get();
    if (!line)
        return "none";
    return name(line->color) + " width " + name(line->width) + (line->horizontal ? " horizontal" : " vertical")
        + " length " + name(line->length);
}

// The fifteen colours of a button: backgrounds, borders and texts, each normal, hovered, pressed,
// selected and disabled.
std::string colours(const ButtonAppearanceSetting& b)
{
    // This order has to match the rows that `shades` and `ruled` build: five states of the
    // background, then of the border, then of the text. Swapping two entries would make right
    // values look wrong in the probes that print colours.
    const Color* all[]
        = {b.backgroundColor(), b.hoverColor(), b.pressedColor(), b.selectedColor(), b.disabledColor(), b.borderColor(),
            b.hoveredBorderColor(), b.pressedBorderColor(), b.selectedBorderColor(), b.disabledBorderColor(),
            b.textColor(), b.hoveredTextColor(), b.pressedTextColor(), b.selectedTextColor(), b.disabledTextColor()};
    std::string text;
    // The text gets no separator before index 0, " / " before 5 and 10, and a space before the
    // rest, which splits the fifteen names into three groups of five.
    for (std::size_t index = 0; index < std::size(all); ++index)
        text += (index == 0 ? "" : index % 5 == 0 ? " / " : " ") + name(all[index]);
    return text;
}

// What the button colour rule makes of three keys: normal, hovered, and pressed and selected, with
// the disabled variant of the normal key.
std::string shades(const std::string& normal, const std::string& hovered, const std::string& pressed)
{
    // With "TopB1", "TopB2" and "TopB2" this gives "TopB1 TopB2 TopB2 TopB2 disabled TopB1": the
    // pressed key stands for the selected state too, and the disabled one follows the normal key.
    return normal + " " + hovered + " " + pressed + " " + pressed + " disabled " + normal;
}

// Background and border come as finished rows of five, from `shades` or written out where a style
// breaks the rule, while `text` is one key that stays the same in four states. With "Text01" the
// last group is "Text01 Text01 Text01 Text01 disabled Text01".
std::string ruled(const std::string& background, const std::string& border, const std::string& text)
{
    return background + " / " + border + " / " + text + " " + text + " " + text + " " + text + " disabled " + text;
}

// Sizes print as stored, so "-1x50" is a width of -1 and a height of 50. A full line reads "icon
// 32 arrow 8, -1x50, spacing 0, padding (4, 0, 0, 0), radius 2".
std::string frameOf(const ButtonAppearanceSetting& b)
{
    return "icon " + name(b.iconSize()) + " arrow " + name(b.arrowSize()) + ", " + name(b.width()) + "x"
        + name(b.height()) + ", spacing " + name(b.spacing()) + ", padding " + name(b.padding()) + ", radius "
        + name(b.borderRadius());
}

// The two colours read as background on border: "Panel02 on Line01".
std::string boardOf(const DropDownBoardAppearanceSetting& d)
{
    return name(d.width()) + "x" + name(d.height()) + ", spacing " + name(d.spacing()) + ", padding "
        + name(d.padding()) + ", " + name(d.backgroundColor()) + " on " + name(d.borderColor());
}

// A text's least size, radius and flags, then its colours: text, border, focus border, background,
// read-only background and read-only text.
std::string textOf(const TextAppearanceSetting& t)
{
    // The frame is named either way, "bordered" or "frameless", but "expanding" appears only when
    // it is set, so a missing word means false. The table style gives "116x24 radius 0 frameless
    // expanding: " and then the six colours.
    return name(t.minimumWidth) + "x" + name(t.minimumHeight) + " radius " + name(t.borderRadius)
        + (t.hasBorder ? " bordered" : " frameless") + (t.expanding ? " expanding" : "") + ": " + name(t.textColor)
        + ", " + name(t.borderColor) + ", " + name(t.focusBorderColor) + ", " + name(t.backgroundColor) + ", "
        + name(t.readOnlyBackgroundColor) + ", " + name(t.readOnlyTextColor);
}

// Prints border, accent, background and text in that order. The expectations are compared as whole
// strings, so the order is part of them.
std::string listColours(const ListAppearanceSetting& l)
{
    return name(l.borderColor) + " " + name(l.accentColor) + " " + name(l.backgroundColor) + " " + name(l.textColor);
}

// "300x20, Line01 Input01 Text01" is size, border, background, text. Icon and font sizes are not
// in it and are read separately by the test of default values.
std::string searchBoxOf(const SearchBoxAppearanceSetting& b)
{
    return name(b.width()) + "x" + name(b.height()) + ", " + name(b.borderColor()) + " " + name(b.backgroundColor())
        + " " + name(b.textColor());
}

// The tree's backgrounds and texts: background, border, node, text, hover, selection, leaf hover
// and leaf selection.
std::string treeColours(const TreeViewAppearanceSetting& t)
{
    // Eight colours only: the outline, actived and leaf colours are left out and read directly by
    // the test of default values.
    return name(t.backgroundColor()) + " " + name(t.borderColor()) + " " + name(t.nodeColor()) + " "
        + name(t.textColor()) + " " + name(t.hoverColor()) + " " + name(t.selectedColor()) + " "
        + name(t.leafHoverColor()) + " " + name(t.leafSelectedColor());
}

// Shared by the three styles whose trees look alike. FamilyTypes differs in the border (Line01)
// and the node selection (Panel03) and so spells out its own row.
const std::string kStandardTree = "Input02 Input02 Input02 Text01 Panel03 B03 Panel03 B03";
// These strings hold what several styles have in common, for instance MainTitleBar and
// ContextMenu, which share the board, the item colours and the item frame. An edit to one of them
// changes what each style that uses it must give.
const std::string kStandardBoard = "1x1, spacing 0, padding (1, 4, 1, 4), Panel02 on Line01";
const std::string kStandardItemColours
    = ruled(shades("Panel02", "Panel03", "Panel03"), shades("Panel02", "Panel03", "Panel03"), "Text01");
const std::string kStandardItemFrame = "icon 16 arrow 16, -1x-1, spacing 4, padding (4, 4, 4, 4), radius 0";
const std::string kInputText = "1x24 radius 2 bordered: Text01, Line01, B01, Input01, PanelM, Text01";
// A fixed white with alpha 0, printed as rgba because its blue is not the tag. It is not the
// palette key Transparent, which the tagged palette makes opaque like its other colours and which
// prints by its name.
const std::string kTransparent = "rgba(255, 255, 255, 0)";
// Five equal entries, written out because the disabled state is the same clear colour here,
// whereas `shades` would put "disabled" before it.
const std::string kClear
    = kTransparent + " " + kTransparent + " " + kTransparent + " " + kTransparent + " " + kTransparent;

// One expectation: a style, a label for the failure message, a reader and the text it has to
// return. A style needs at least one entry in the table, or the test that runs them reports it as
// having no probe.
struct Probe {
    Style style;
    const char* field;
    // Runs later, inside a test, when the tagged palette is installed; the table itself is built
    // at program start, from plain strings. The reader receives a const setting and so cannot make
    // what the style left out.
    std::function<std::string(const AppearanceSetting&)> read;
    std::string expected;
};

// A few telling fields of each style, read from a new setting of that style.
const Probe kProbes[] = {
    {Style::MainTitleBar, "toolbar background", [](auto& s) { return name(toolbar(s).backgroundColor); }, "TopB1"},
    {Style::MainTitleBar, "toolbar margins", [](auto& s) { return name(toolbar(s).contentsMargins); }, "(0, 0, 8, 0)"},
    {Style::MainTitleBar, "button hover", [](auto& s) { return name(buttons(s).hoverColor()); }, "TopB2"},
    {Style::MainTitleBar, "button disabled text", [](auto& s) { return name(buttons(s).disabledTextColor()); },
        "disabled TopT2"},
    {Style::MainTitleBar, "button arrow folder",
        [](auto& s) { return QString::fromStdWString(must(buttons(s).customizeArrowInfo()).iconDir()).toStdString(); },
        ":/images/Arrow/TitleBar/"},
    {Style::MainTitleBar, "workspace tab selected background",
        [](auto& s) { return name(s.workSpacetabBarAppearanceSetting().selectedBackgroundColor); }, "PanelM"},
    {Style::MainTitleBar, "workspace tab minimum width",
        [](auto& s) { return name(s.workSpacetabBarAppearanceSetting().minimumTabWidth); }, "96"},
    {Style::MainTitleBar, "read-only text", [](auto& s) { return name(text(s).readOnlyTextColor); },
        "rgba(189, 199, 213, 255)"},

    {Style::WindowTitleBar, "toolbar margins", [](auto& s) { return name(toolbar(s).contentsMargins); },
        "(0, 0, 0, 0)"},
    {Style::WindowTitleBar, "button disabled background", [](auto& s) { return name(buttons(s).disabledColor()); },
        "rgba(255, 255, 255, 0)"},
    {Style::WindowTitleBar, "button hovered border", [](auto& s) { return name(buttons(s).hoveredBorderColor()); },
        "rgba(255, 255, 255, 0)"},
    {Style::WindowTitleBar, "button width and height",
        [](auto& s) { return name(buttons(s).width()) + " " + name(buttons(s).height()); }, "22 -1"},
    {Style::WindowTitleBar, "board spacing", [](auto& s) { return name(board(s).spacing()); }, "4"},

    {Style::MainToolbar, "separator", separator, "Line01 width 1 vertical length -1"},
    {Style::MainToolbar, "toolbar aux 7", [](auto& s) { return name(toolbar(s).auxInt7); }, "30"},
    {Style::MainToolbar, "button icon and arrow",
        [](auto& s) { return name(buttons(s).iconSize()) + " " + name(buttons(s).arrowSize()); }, "32 4"},
    {Style::MainToolbar, "button selected", [](auto& s) { return name(buttons(s).selectedColor()); }, "B02"},
    {Style::MainToolbar, "menu item pressed border", [](auto& s) { return name(menuItem(s).pressedBorderColor()); },
        "B03"},
    {Style::MainToolbar, "scroll button hover", [](auto& s) { return name(scrollButtons(s).hoverColor()); }, "TopB2"},
    {Style::MainToolbar, "captions", [](auto& s) { return flag(s.showCaption()); }, "true"},

    {Style::MainToolbarSmallIcons, "toolbar icon", [](auto& s) { return name(toolbar(s).iconSize); }, "24"},
    {Style::MainToolbarSmallIcons, "button icon and arrow",
        [](auto& s) { return name(buttons(s).iconSize()) + " " + name(buttons(s).arrowSize()); }, "24 8"},
    {Style::MainToolbarSmallIcons, "scroll button height", [](auto& s) { return name(scrollButtons(s).height()); },
        "-1"},
    {Style::MainToolbarSmallIcons, "menu item pressed", [](auto& s) { return name(menuItem(s).pressedColor()); },
        "Panel03"},
    {Style::MainToolbarSmallIcons, "text", [](auto& s) { return made(s.textAppearanceSetting()); }, "not made"},

    {Style::ViewTabBar, "toolbar borders",
        [](auto& s) {
            // The four flags are joined with and, so "true" stands for all four borders, and one
            // missing side would turn it to "false" without telling which.
            const ToolbarAppearanceSetting& t = toolbar(s);
            return flag(t.hasLeftBorder && t.hasTopBorder && t.hasRightBorder && t.hasBottomBorder) + " "
                + name(t.borderColor);
        },
        "true Line01"},
    {Style::ViewTabBar, "selected tab", [](auto& s) { return name(s.viewtabbarAppearanceSetting().selectedTabColor); },
        "Button01"},
    {Style::ViewTabBar, "caption of an unworkable bar",
        [](auto& s) { return name(s.viewtabbarAppearanceSetting().unworkableCaptionColor); },
        "rgba(164, 171, 181, 255)"},
    {Style::ViewTabBar, "button size",
        [](auto& s) { return name(buttons(s).width()) + "x" + name(buttons(s).height()); }, "30x30"},
    {Style::ViewTabBar, "menu item font", [](auto& s) { return name(int(menuItem(s).fontSize())); }, "10"},

    {Style::BottomToolbar, "button caption and font",
        [](auto& s) { return flag(buttons(s).captionVisible()) + " " + name(int(buttons(s).fontSize())); }, "false 10"},
    {Style::BottomToolbar, "list",
        [](auto& s) { return flag(list(s).usesListView) + " " + name(list(s).backgroundColor); }, "true Input01"},
    {Style::BottomToolbar, "progress bar height",
        [](auto& s) { return name(must(s.progressBarAppearanceSetting()).barFixedHeight); }, "14"},
    {Style::BottomToolbar, "board height", [](auto& s) { return name(board(s).height()); }, "100"},

    {Style::ContextMenu, "menu background",
        [](auto& s) { return name(must(s.dropdownMenuAppearanceSetting()).backgroundColor); }, "Panel02"},
    {Style::ContextMenu, "menu hovered row",
        [](auto& s) { return name(must(s.dropdownMenuAppearanceSetting()).hoveredBackgroundColor); }, "Panel03"},
    // A white square behind each row's icon, or a light separator, would stand out of a dark menu.
    {Style::ContextMenu, "icon background",
        [](auto& s) { return name(must(s.dropdownMenuAppearanceSetting()).iconBackgroundColor); }, "Panel02"},
    {Style::ContextMenu, "separator",
        [](auto& s) { return name(must(s.dropdownMenuAppearanceSetting()).separatorColor); }, "Line01"},
    {Style::ContextMenu, "buttons and toolbar",
        [](auto& s) { return made(s.buttonAppearanceSetting()) + " " + name(toolbar(s).backgroundColor); },
        "not made none"},

    {Style::Panel, "separator", separator, "rgba(217, 221, 228, 255) width 1 horizontal length -1"},
    {Style::Panel, "button", [](auto& s) { return name(buttons(s).width()) + " " + name(buttons(s).padding()); },
        "36 (6, 6, 6, 6)"},
    {Style::Panel, "button pressed", [](auto& s) { return name(buttons(s).pressedColor()); }, "B02"},

    {Style::TreeWithNodeButtons, "tree top border and selection",
        [](auto& s) { return flag(tree(s).hasTopBorder()) + " " + name(tree(s).selectedColor()); }, "false B03"},
    {Style::TreeWithNodeButtons, "node button disabled border",
        [](auto& s) { return name(nodeButtons(s).disabledBorderColor()); }, "Transparent"},
    {Style::TreeWithNodeButtons, "node button icon", [](auto& s) { return name(nodeButtons(s).iconSize()); }, "32"},
    {Style::TreeWithNodeButtons, "menu item padding", [](auto& s) { return name(menuItem(s).padding()); },
        "(8, 4, 8, 4)"},

    {Style::PanelNameValuePairs, "pair text",
        [](auto& s) { return name(s.nameValuePairsAppearanceSetting().textColor()); }, "Text02"},
    {Style::PanelNameValuePairs, "tag background",
        [](auto& s) { return name(s.tagNameOfNameValuePairAppearanceSetting().backgroundColor()); }, "Panel03"},
    {Style::PanelNameValuePairs, "read-only text",
        [](auto& s) { return name(text(s).readOnlyBackgroundColor) + ", " + name(text(s).readOnlyTextColor); },
        "PanelM at 76, Text01 at 76"},
    {Style::PanelNameValuePairs, "menu item",
        [](auto& s) { return name(menuItem(s).backgroundColor()) + ", " + name(menuItem(s).hoverColor()); },
        "Input01, Panel03"},
    {Style::PanelNameValuePairs, "colour control hover",
        [](auto& s) { return name(must(s.colorControlAppearanceSetting()).hoverColor()); }, "B02"},

    {Style::FamilyTypes, "board height", [](auto& s) { return name(familyTypes(s).boardHeight()); }, "320"},
    {Style::FamilyTypes, "type button disabled text and pressed",
        [](auto& s) {
            // Two values of different origin: the disabled text is written by the style, while the
            // pressed white is what a button starts with.
            const ButtonAppearanceSetting& b = must(familyTypes(s).familyTypeButtonAppearanceSetting());
            return name(b.disabledTextColor()) + ", " + name(b.pressedColor());
        },
        "disabled Text01, rgba(255, 255, 255, 255)"},
    {Style::FamilyTypes, "edit button",
        [](auto& s) {
            const ButtonAppearanceSetting& b = must(familyTypes(s).editFamilyTypeButtonAppearanceSetting());
            return name(b.width()) + " " + name(b.borderColor());
        },
        "24 Line01"},
    {Style::FamilyTypes, "tree selection and border",
        [](auto& s) { return name(tree(s).selectedColor()) + ", " + name(tree(s).borderColor()); }, "Panel03, Line01"},

    {Style::ScrollbarOnly, "scroll bar",
        [](auto& s) {
            // Both colours equal those of a newly made scroll bar sub-setting, which takes them
            // from the palette itself.
            const ScrollbarAppearanceSetting& bar = must(s.scrollbarAppearanceSetting());
            return name(bar.backgroundColor) + ", " + name(bar.handleColor);
        },
        "PanelM, Line02"},
    {Style::ScrollbarOnly, "colour control and buttons",
        [](auto& s) { return made(s.colorControlAppearanceSetting()) + ", " + made(s.buttonAppearanceSetting()); },
        "made, not made"},

    {Style::TreeWithSearchBox, "tree row height", [](auto& s) { return name(tree(s).rowHeight()); }, "24"},
    {Style::TreeWithSearchBox, "search box width", [](auto& s) { return name(searchBox(s).width()); }, "300"},
    {Style::TreeWithSearchBox, "toolbar aux 6", [](auto& s) { return name(toolbar(s).auxInt6); }, "14"},

    {Style::PreferenceSetting, "toolbar spacing", [](auto& s) { return name(toolbar(s).spacing); }, "10"},
    {Style::PreferenceSetting, "text",
        [](auto& s) { return name(text(s).minimumHeight) + " " + name(text(s).readOnlyBackgroundColor); }, "14 PanelM"},

    {Style::InputPanel, "search box background", [](auto& s) { return name(searchBox(s).backgroundColor()); },
        "Input01"},
    {Style::InputPanel, "text focus border", [](auto& s) { return name(text(s).focusBorderColor); }, "B01"},
    {Style::InputPanel, "button hover", [](auto& s) { return name(buttons(s).hoverColor()); }, "B03"},

    {Style::SearchBoxWithMenu, "search box",
        [](auto& s) { return name(searchBox(s).backgroundColor()) + " " + name(searchBox(s).width()); }, "Panel02 100"},
    {Style::SearchBoxWithMenu, "menu item padding", [](auto& s) { return name(menuItem(s).padding()); },
        "(10, 0, 10, 0)"},

    {Style::Table, "table rows",
        [](auto& s) {
            const TableAppearanceSetting& table = must(s.tableAppearanceSetting());
            return name(table.rowBackgroundColor) + " " + name(table.indentation);
        },
        "Panel02 8"},
    {Style::Table, "button disabled background", [](auto& s) { return name(buttons(s).disabledColor()); },
        "disabled Input01"},
    {Style::Table, "button constraint and border",
        [](auto& s) { return name(int(buttons(s).sizeConstraint())) + " " + name(buttons(s).borderWidth()); }, "0 0"},
    {Style::Table, "menu item icon",
        [](auto& s) { return name(menuItem(s).iconWidthPixel()) + "x" + name(menuItem(s).iconHeightPixel()); },
        "40x24"},
    {Style::Table, "board minimum height", [](auto& s) { return name(board(s).minimumHeight()); }, "240"},

    {Style::TreeWithSearchBoxAndNodeButtons, "text colour", [](auto& s) { return name(text(s).textColor); },
        "disabled Input01"},
    {Style::TreeWithSearchBoxAndNodeButtons, "search box height", [](auto& s) { return name(searchBox(s).height()); },
        "28"},
    {Style::TreeWithSearchBoxAndNodeButtons, "node buttons",
        [](auto& s) {
            // The background breaks the button rule: normal is Panel03 but disabled is a variant
            // of Input01. The probe of the whole row further down therefore writes the five names
            // out instead of calling `shades`.
            const ButtonAppearanceSetting& b = nodeButtons(s);
            return name(b.width()) + " " + name(b.backgroundColor()) + ", " + name(b.disabledColor()) + ", "
                + name(b.disabledBorderColor());
        },
        "32 Panel03, disabled Input01, Transparent"},

    // Every button, board and menu item whole, against the values of each style.
    {Style::MainTitleBar, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(shades("TopB1", "TopB2", "TopB2"), shades("TopB1", "TopB2", "TopB2"), "TopT2")
            + "; icon 16 arrow 16, 1x1, spacing 4, padding (4, 4, 4, 4), radius 0"},
    {Style::MainTitleBar, "board and menu item",
        [](auto& s) { return boardOf(board(s)) + "; " + colours(menuItem(s)) + "; " + frameOf(menuItem(s)); },
        kStandardBoard + "; " + kStandardItemColours + "; " + kStandardItemFrame},
    {Style::MainTitleBar, "workspace tabs",
        [](auto& s) {
            // The selected background and the least tab width have earlier probes of their own, so
            // this one reads other fields of the tab bar.
            const WorkspaceTabBarApparanceSetting& t = s.workSpacetabBarAppearanceSetting();
            return name(t.backgroundColor) + " " + name(t.textColor) + " " + name(t.hoveredTextColor) + " "
                + name(t.selectedTextColor) + ", height " + name(t.tabHeight) + ", side " + name(t.sideWidth)
                + ", margin " + name(t.textMargin) + ", offset " + name(t.buttonOffset);
        },
        "TopTag1 TopT1 Button01 Text01, height 24, side 24, margin 2, offset 2"},
    {Style::WindowTitleBar, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(kClear, kClear, "TopT2") + "; icon 16 arrow 16, 22x-1, spacing 0, padding (4, 4, 4, 4), radius 0"},
    {Style::WindowTitleBar, "menu item and text",
        [](auto& s) {
            // The colours are the standard ones but the padding is 0 instead of 4, so the frame is
            // spelled out and not taken from kStandardItemFrame.
            return colours(menuItem(s)) + "; " + frameOf(menuItem(s)) + "; " + name(text(s).readOnlyTextColor);
        },
        kStandardItemColours + "; icon 16 arrow 16, -1x-1, spacing 4, padding (0, 0, 0, 0), radius 0; TopT2"},
    {Style::MainToolbar, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(shades("PanelM", "B03", "B02"), shades("PanelM", "B01", "B01"), "Text01")
            + "; icon 32 arrow 4, -1x-1, spacing 2, padding (2, 2, 2, 2), radius 2"},
    {Style::MainToolbar, "board and menu item",
        [](auto& s) { return boardOf(board(s)) + "; " + colours(menuItem(s)) + "; " + frameOf(menuItem(s)); },
        kStandardBoard + "; "
            + ruled(shades("Panel02", "Panel03", "B03"), shades("Panel02", "Panel03", "B03"), "Text01")
            + "; icon 24 arrow 16, -1x-1, spacing 4, padding (12, 4, 12, 4), radius 0"},
    {Style::MainToolbar, "scroll buttons",
        [](auto& s) { return colours(scrollButtons(s)) + "; " + frameOf(scrollButtons(s)); },
        ruled(shades("PanelM", "TopB2", "TopB2"), shades("PanelM", "TopB2", "TopB2"), "Text01")
            + "; icon 16 arrow 4, 1x1, spacing 2, padding (2, 2, 2, 2), radius 2"},
    {Style::MainToolbar, "toolbar",
        [](auto& s) {
            // The numbered fields are pinned by value alone: 8, 4 and 16 here. The seventh, 30,
            // has a probe of its own, and a restyling test relies on it surviving a change to
            // small icons.
            const ToolbarAppearanceSetting& t = toolbar(s);
            return name(t.backgroundColor) + " " + name(t.contentsMargins) + " aux " + name(t.auxInt1) + " "
                + name(t.auxInt2) + " " + name(t.auxInt3) + ", icon " + name(t.iconSize);
        },
        "PanelM (0, 8, 0, 8) aux 8 4 16, icon 32"},
    {Style::MainToolbarSmallIcons, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(shades("PanelM", "B03", "B02"), shades("PanelM", "B01", "B01"), "Text01")
            + "; icon 24 arrow 8, -1x-1, spacing 2, padding (2, 2, 2, 2), radius 2"},
    {Style::MainToolbarSmallIcons, "menu item",
        [](auto& s) { return colours(menuItem(s)) + "; " + frameOf(menuItem(s)); },
        kStandardItemColours + "; icon 24 arrow 16, -1x-1, spacing 4, padding (4, 4, 4, 4), radius 0"},
    {Style::ViewTabBar, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(shades("Label01", "B03", "B03"), shades("Label01", "B01", "B01"), "Text01")
            + "; icon 16 arrow 8, 30x30, spacing 0, padding (0, 0, 0, 0), radius 0"},
    {Style::ViewTabBar, "toolbar and tabs",
        [](auto& s) {
            const ViewTabbarAppearanceSetting& t = s.viewtabbarAppearanceSetting();
            return name(toolbar(s).backgroundColor) + " " + name(toolbar(s).contentsMargins) + "; " + name(t.tabColor)
                + " " + name(t.captionColor) + " " + name(t.selectedCaptionColor) + " " + name(t.auxColor1) + " "
                + name(t.auxColor2) + " " + name(t.tabBorderColor);
        },
        "Label02 (0, 1, 0, 1); Label01 Text03 Text01 Label01 Button01 Line01"},
    {Style::BottomToolbar, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(shades("PanelM", "B03", "B03"), shades("PanelM", "B01", "B01"), "Text01")
            + "; icon 16 arrow 8, 1x-1, spacing 4, padding (4, 4, 4, 4), radius 0"},
    {Style::BottomToolbar, "list and progress label",
        [](auto& s) {
            // The number behind the comma, 32, belongs to the progress bar's label; the size and
            // the four colours before it are the list's.
            return name(list(s).minimumWidth) + "x" + name(list(s).minimumHeight) + " " + listColours(list(s)) + ", "
                + name(must(s.progressBarAppearanceSetting()).labelMinimumWidth);
        },
        "75x20 Line01 B01 Input01 Text01, 32"},
    {Style::ContextMenu, "board and menu item",
        [](auto& s) { return boardOf(board(s)) + "; " + colours(menuItem(s)) + "; " + frameOf(menuItem(s)); },
        kStandardBoard + "; " + kStandardItemColours + "; " + kStandardItemFrame},
    {Style::Panel, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(shades("PanelM", "B03", "B02"), shades("PanelM", "B01", "B01"), "Text01")
            + "; icon 24 arrow 8, 36x36, spacing 0, padding (6, 6, 6, 6), radius 2"},
    {Style::TreeWithNodeButtons, "tree and node buttons",
        [](auto& s) { return treeColours(tree(s)) + "; " + colours(nodeButtons(s)) + "; " + frameOf(nodeButtons(s)); },
        kStandardTree + "; "
            + ruled(shades("Input01", "B02", "B02"), "Transparent Transparent Transparent Transparent Transparent",
                "Text01")
            + "; icon 32 arrow 16, 1x1, spacing 0, padding (0, 0, 0, 0), radius 0"},
    {Style::TreeWithNodeButtons, "board", [](auto& s) { return boardOf(board(s)); },
        "1x1, spacing 0, padding (1, 1, 1, 1), Panel02 on Line01"},
    {Style::PanelNameValuePairs, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(shades("Input01", "B02", "B02"), shades("Line01", "B01", "B01"), "Text01")
            + "; icon 16 arrow 16, -1x-1, spacing 0, padding (5, 5, 5, 5), radius 2"},
    {Style::PanelNameValuePairs, "text and list", [](auto& s) { return textOf(text(s)) + "; " + listColours(list(s)); },
        "90x24 radius 2 bordered: Text01, Line01, B01, Input01, PanelM at 76, Text01 at 76; Line01 B01 Input01 Text01"},
    {Style::PanelNameValuePairs, "board and menu item",
        [](auto& s) { return boardOf(board(s)) + "; " + colours(menuItem(s)); },
        "1x1, spacing 4, padding (4, 4, 4, 4), Input01 on Line01; "
            + ruled(shades("Input01", "Panel03", "Panel03"), shades("Input01", "Panel03", "Panel03"), "Text01")},
    {Style::PanelNameValuePairs, "toolbar and tag text",
        [](auto& s) {
            // Margins are 10 on every side but the top, which is 4.
            return name(toolbar(s).contentsMargins) + " "
                + name(s.tagNameOfNameValuePairAppearanceSetting().textColor());
        },
        "(10, 4, 10, 10) Text03"},
    // The colours the style leaves alone keep the button's defaults.
    {Style::FamilyTypes, "type buttons",
        [](auto& s) {
            // Background, hover, border, text and disabled text are the style's. The pressed
            // white, the selected (89, 99, 112) and the disabled (55, 63, 72) backgrounds, the
            // four grey borders and the three black texts match a newly made button.
            const ButtonAppearanceSetting& b = must(familyTypes(s).familyTypeButtonAppearanceSetting());
            return colours(b) + "; " + frameOf(b);
        },
        "Input02 Input02 rgba(255, 255, 255, 255) rgba(89, 99, 112, 255) rgba(55, 63, 72, 255) / Line01 "
        "rgba(200, 200, 200, 255) rgba(200, 200, 200, 255) rgba(200, 200, 200, 255) rgba(200, 200, 200, 255) / "
        "Text01 rgba(0, 0, 0, 255) rgba(0, 0, 0, 255) rgba(0, 0, 0, 255) disabled Text01; "
        "icon 32 arrow 8, -1x50, spacing 0, padding (4, 0, 0, 0), radius 2"},
    {Style::FamilyTypes, "tree",
        [](auto& s) {
            // Inner and leaf rows are sized apart: "32/28" is a node row of 32 and a leaf row of
            // 28. Selection differs too, Panel03 for a node and B03 for a leaf.
            const TreeViewAppearanceSetting& t = tree(s);
            return treeColours(t) + "; rows " + name(t.rowHeight()) + "/" + name(t.leafRowHeight()) + ", icons "
                + name(t.iconSize()) + "/" + name(t.leafIconSize()) + "; search " + searchBoxOf(searchBox(s));
        },
        "Input02 Line01 Input02 Text01 Panel03 Panel03 Panel03 B03; rows 32/28, icons 32/24; search -1x20, Line01 "
        "Input01 Text01"},
    {Style::TreeWithSearchBox, "tree and search box",
        [](auto& s) {
            // Rows and icons have the same size at both levels in this style. The search box is
            // 300 wide here, against the -1 of FamilyTypes, which equals the default.
            const TreeViewAppearanceSetting& t = tree(s);
            return treeColours(t) + "; rows " + name(t.rowHeight()) + "/" + name(t.leafRowHeight()) + ", icons "
                + name(t.iconSize()) + "/" + name(t.leafIconSize()) + "; search " + searchBoxOf(searchBox(s))
                + "; toolbar " + name(toolbar(s).contentsMargins) + " spacing " + name(toolbar(s).spacing);
        },
        kStandardTree
            + "; rows 24/24, icons 16/16; search 300x20, Line01 Input01 Text01; toolbar (6, 0, 6, 6) spacing 6"},
    {Style::PreferenceSetting, "text and toolbar",
        [](auto& s) { return textOf(text(s)) + "; " + name(toolbar(s).contentsMargins); },
        "1x14 radius 0 bordered: Text01, none, none, none, PanelM, Text01; (8, 8, 8, 0)"},
    {Style::InputPanel, "buttons", [](auto& s) { return colours(buttons(s)) + "; " + frameOf(buttons(s)); },
        ruled(shades("Input01", "B03", "B02"), shades("Line01", "B01", "B01"), "Text01")
            + "; icon 16 arrow 8, -1x-1, spacing 2, padding (2, 2, 2, 2), radius 2"},
    {Style::InputPanel, "text, list and search box",
        [](auto& s) { return textOf(text(s)) + "; " + listColours(list(s)) + "; " + searchBoxOf(searchBox(s)); },
        kInputText + "; Line01 B01 Input01 Text01; -1x20, Line01 Input01 Text01"},
    {Style::SearchBoxWithMenu, "search box, board and text",
        [](auto& s) { return searchBoxOf(searchBox(s)) + "; " + boardOf(board(s)) + "; " + textOf(text(s)); },
        "100x24, Line01 Panel02 Text01; 1x1, spacing 0, padding (2, 2, 2, 2), Panel02 on Line01; " + kInputText},
    {Style::SearchBoxWithMenu, "menu item", [](auto& s) { return colours(menuItem(s)) + "; " + frameOf(menuItem(s)); },
        ruled(shades("Panel02", "Panel03", "B03"), shades("Panel02", "Panel03", "B03"), "Text01")
            + "; icon 24 arrow 16, -1x-1, spacing 4, padding (10, 0, 10, 0), radius 0"},
    {Style::Table, "buttons",
        [](auto& s) {
            // The disabled background is a variant of Input01 though the normal one is PanelM, so
            // that row is written out by hand; the border still follows `shades`.
            return colours(buttons(s)) + "; " + frameOf(buttons(s)) + ", align " + name(buttons(s).textAliginment());
        },
        ruled("PanelM B02 B02 B02 disabled Input01", shades("Line01", "B01", "B01"), "Text01")
            + "; icon 16 arrow 8, -1x-1, spacing 4, padding (4, 4, 4, 4), radius 0, align 129"},
    {Style::Table, "text, list and colour control",
        [](auto& s) {
            // A new colour control is 24 high, and this style replaces that with -1. PanelM as the
            // background is also the one exception that the test of colour buttons below makes for
            // Table.
            const ColorControlAppearanceSetting& c = must(s.colorControlAppearanceSetting());
            return textOf(text(s)) + "; " + listColours(list(s)) + " width " + name(list(s).borderWidth) + "; "
                + name(c.backgroundColor()) + " " + name(c.hoverColor()) + " " + name(c.borderColor()) + " "
                + name(c.textColor()) + " " + name(c.width) + "x" + name(c.height);
        },
        "116x24 radius 0 frameless expanding: Text01, none, none, PanelM, PanelM, Text01; Line01 B01 Input01 Text01 "
        "width 0; PanelM B02 Line01 Text01 -1x-1"},
    {Style::Table, "table",
        [](auto& s) {
            const TableAppearanceSetting& t = must(s.tableAppearanceSetting());
            return name(t.borderColor) + " " + name(t.textColor) + " " + name(t.rowBackgroundColor) + " "
                + name(t.backgroundColor) + " " + name(t.headerBackgroundColor) + " "
                + name(t.subHeaderBackgroundColor);
        },
        "Line01 Text01 Panel02 PanelM Label01 Label01"},
    {Style::Table, "board and menu item",
        [](auto& s) { return boardOf(board(s)) + "; " + colours(menuItem(s)) + "; " + frameOf(menuItem(s)); },
        "1x1, spacing 0, padding (1, 1, 1, 1), Input01 on Line01; "
            + ruled(shades("Input01", "Panel03", "Panel03"), shades("Input01", "Panel03", "Panel03"), "Text01")
            + "; icon 65535 arrow 16, -1x-1, spacing 4, padding (4, 0, 4, 0), radius 0"},
    {Style::TreeWithSearchBoxAndNodeButtons, "buttons and node buttons",
        [](auto& s) {
            // The lone number between the two parts, 20, is the height of the plain buttons, whose
            // frame is otherwise not read; the node buttons give their whole frame.
            return colours(buttons(s)) + " " + name(buttons(s).height()) + "; " + colours(nodeButtons(s)) + "; "
                + frameOf(nodeButtons(s));
        },
        ruled(shades("Input01", "B03", "B02"), shades("Line01", "B01", "B01"), "Text01") + " 20; "
            + ruled("Panel03 B02 B02 B02 disabled Input01",
                "Transparent Transparent Transparent Transparent Transparent", "Text01")
            + "; icon 32 arrow 16, 32x32, spacing 0, padding (0, 0, 0, 0), radius 0"},
    {Style::TreeWithSearchBoxAndNodeButtons, "tree, search box and board",
        [](auto& s) {
            return treeColours(tree(s)) + "; " + searchBoxOf(searchBox(s)) + "; " + boardOf(board(s)) + "; "
                + frameOf(menuItem(s));
        },
        kStandardTree
            + "; -1x28, Line01 Input01 Text01; 1x1, spacing 0, padding (1, 1, 1, 1), Panel02 on Line01; icon 24 arrow "
              "16, -1x-1, spacing 4, padding (8, 4, 8, 4), radius 0"},
};

// Each test gets a new fixture, so the palette is installed before the body runs, starts in the
// light theme, and is gone afterwards whatever theme the body switched to.
class AppearanceStyle : public ::testing::Test {
protected:
    TaggedPalette m_palette;
};

// Each probe gets a setting of its own, because a setting that changes style keeps values the new
// style does not write, and the result would then depend on the order of the table. Expectations
// go on after a failure, so one run lists all the probes that differ, unless a reader throws.
TEST_F(AppearanceStyle, EveryStyleFillsItsSettingFromThePalette)
{
    // Indexed by the style's number, so it relies on the styles running from 0 to kStyleCount - 1.
    bool seen[AppearanceSetting::kStyleCount] = {};
    for (const Probe& probe : kProbes) {
        seen[int(probe.style)] = true;
        const AppearanceSetting setting(probe.style);
        EXPECT_EQ(probe.read(setting), probe.expected) << "style " << int(probe.style) << ", " << probe.field;
    }
    // Raising kStyleCount for a new style without adding a probe fails here, with the style's
    // number in the message.
    for (int style = 0; style < AppearanceSetting::kStyleCount; ++style)
        EXPECT_TRUE(seen[style]) << "style " << style << " has no probe";
}

// A host may put a colour row under a root of any style; its button wears the theme in every one.
TEST_F(AppearanceStyle, EveryStyleGivesAColourButtonTheThemesColours)
{
    // Walks the styles by number, so a new one is covered without an edit here.
    for (int style = 0; style < AppearanceSetting::kStyleCount; ++style) {
        const AppearanceSetting setting {Style(style)};
        const ColorControlAppearanceSetting& c = must(setting.colorControlAppearanceSetting());
        // Table is the exception, with PanelM behind the button where the rest have Input01.
        const char* background = Style(style) == Style::Table ? "PanelM" : "Input01";
        EXPECT_EQ(name(c.backgroundColor()) + " " + name(c.hoverColor()) + " " + name(c.borderColor()) + " "
                + name(c.textColor()),
            std::string(background) + " B02 Line01 Text01")
            << "style " << style;
    }
}

// Builds each sub-setting by itself, with no style applied. These values matter beyond this test:
// a style that renews a sub-setting goes back to them and then writes its own fields, so a changed
// default shows in the styles that leave that field alone.
TEST_F(AppearanceStyle, SubSettingsStartWithTheirOwnValues)
{
    // Fixed colours, which print as rgba text whatever palette is installed.
    const std::string white = "rgba(255, 255, 255, 255)";
    const std::string grey = "rgba(200, 200, 200, 255)";
    const std::string black = "rgba(0, 0, 0, 255)";
    const std::string mist = "rgba(217, 221, 228, 255)";
    const ButtonAppearanceSetting button;
    // Read in fives: the backgrounds are dark, white, white, slate and dark again, the borders are
    // all grey and the texts all black. None of them comes from the palette until a style writes
    // it.
    EXPECT_EQ(colours(button) + "; " + frameOf(button),
        "rgba(55, 63, 72, 255) " + white + " " + white + " rgba(89, 99, 112, 255) rgba(55, 63, 72, 255) / " + grey + " "
            + grey + " " + grey + " " + grey + " " + grey + " / " + black + " " + black + " " + black + " " + black
            + " " + black + "; icon 16 arrow 8, -1x-1, spacing 0, padding (0, 0, 0, 0), radius 2");
    EXPECT_EQ(name(int(button.fontSize())) + " " + name(button.minWidth()) + "x" + name(button.minHeight()) + " "
            + name(button.maxWidth()) + "x" + name(button.maxHeight()) + " border " + name(button.borderWidth())
            + " constraint " + name(int(button.sizeConstraint())) + " policies "
            + name(int(button.horizontalSizePolicy())) + "/" + name(int(button.verticalSizePolicy())) + " align "
            + name(button.textAliginment()) + " alpha " + name(button.disabledAlphaValue()),
        "12 1x1 -1x-1 border 1 constraint 2 policies 1/1 align 132 alpha 76");

    // The board starts with colours that exist but are transparent black, hence rgba(0, 0, 0, 0)
    // and not "none".
    const DropDownBoardAppearanceSetting board;
    EXPECT_EQ(boardOf(board) + ", max " + name(board.maxWidth()) + "x" + name(board.maxHeight()) + ", least "
            + name(board.minimumHeight()),
        "-1x-1, spacing 0, padding (0, 0, 0, 0), rgba(0, 0, 0, 0) on rgba(0, 0, 0, 0), max -1x-1, least -1");

    // Of the five colours read here the text colour alone starts unset; the hovered row and the
    // separator share one pale grey.
    const DropdownMenuAppearanceSetting menu;
    EXPECT_EQ(name(menu.backgroundColor) + " " + name(menu.hoveredBackgroundColor) + " "
            + name(menu.iconBackgroundColor) + " " + name(menu.textColor) + " " + name(menu.separatorColor),
        white + " " + mist + " " + white + " none " + mist);
    // The menu keeps four separate margins. They are packed into a Region just to print them in
    // the usual order, which shows 0 on the right and 4 elsewhere.
    EXPECT_EQ(name(Region {menu.leftMargin, menu.topMargin, menu.rightMargin, menu.bottomMargin}) + " spacing "
            + name(menu.spacing) + " icon " + name(menu.iconSize) + " at " + name(menu.iconOffset) + ", "
            + name(menu.minimumWidth) + "x" + name(menu.itemHeight) + ", separator " + name(menu.separatorHeight),
        "(4, 4, 0, 4) spacing 4 icon 16 at 2, 116x24, separator 1");

    const ViewTabbarAppearanceSetting tabs;
    EXPECT_EQ(name(tabs.contentsMargins) + " spacing " + name(tabs.spacing) + " between " + name(tabs.tabSpacing)
            + " icon " + name(tabs.iconSize) + " close padding " + name(tabs.closeButtonPadding) + " "
            + name(tabs.tabColor),
        "(4, 6, 4, 6) spacing 8 between 0 icon 16 close padding 2 none");

    // Leaves start with the same hover and selection colours as inner nodes. The outline, actived
    // and leaf colours, which `treeColours` omits, follow after the semicolon.
    const TreeViewAppearanceSetting tree;
    EXPECT_EQ(treeColours(tree) + "; " + name(tree.outlineColor()) + " " + name(tree.activedColor()) + " "
            + name(tree.leafColor()),
        white + " " + grey + " " + white + " " + black + " rgba(231, 242, 255, 255) rgba(192, 218, 249, 255) "
            + "rgba(231, 242, 255, 255) rgba(192, 218, 249, 255); rgba(89, 99, 112, 255) " + mist + " " + white);
    // The least view width of 160 is the value that the renewal test expects back after setting
    // 999.
    EXPECT_EQ(name(tree.iconSize()) + "/" + name(tree.leafIconSize()) + " indent " + name(tree.indentation())
            + " least " + name(tree.minimumViewWidth()) + "x" + name(tree.minimumViewHeigth()) + " font "
            + name(tree.fontSize()) + " rows " + name(tree.rowHeight()) + "/" + name(tree.leafRowHeight()),
        "16/16 indent 16 least 160x240 font 12 rows 32/32");

    // Slashes join related sizes in a fixed order: "6/8/2" is spacing, group spacing and title
    // spacing, and "12/12" the font and the title font.
    const NameValuePairsAppearanceSetting pairs;
    EXPECT_EQ(name(pairs.iconSize()) + " label " + name(pairs.minimumLabelWidth()) + " font " + name(pairs.fontSize())
            + "/" + name(pairs.titleFontSize()) + " row " + name(pairs.rowMinimumHeight()) + " spacing "
            + name(pairs.spacing()) + "/" + name(pairs.groupSpacing()) + "/" + name(pairs.titleSpacing()) + " margin "
            + name(pairs.titleMargin()) + " " + name(pairs.backgroundColor()) + " " + name(pairs.textColor()) + " "
            + name(pairs.arrowIconHoverColor()) + " block " + name(pairs.spacingBetweenControlsInBlock()) + " "
            + name(pairs.fixedSizeOfButtonInBlock().width) + "x" + name(pairs.fixedSizeOfButtonInBlock().height)
            + " value " + name(pairs.valueColumnMinimumWidth()) + " align " + name(int(pairs.alignmentFlag())),
        "16 label 90 font 12/12 row 24 spacing 6/8/2 margin 6 rgba(250, 250, 250, 255) " + black
            + " rgba(248, 196, 171, 255) block 4 16x16 value 10 align 32");

    // A new family types part is 355 high; the FamilyTypes style lowers that to 320.
    const FamilyTypesAppearanceSetting familyTypes;
    EXPECT_EQ(
        name(familyTypes.boardWidth()) + "x" + name(familyTypes.boardHeight()) + " " + name(familyTypes.spacing()),
        "-1x355 2");
    // The size of -1x20 is also what InputPanel and FamilyTypes end up with.
    const SearchBoxAppearanceSetting search;
    EXPECT_EQ(searchBoxOf(search) + " icon " + name(search.iconSize()) + " font " + name(int(search.fontSize())),
        "-1x20, " + grey + " none none icon 16 font 10");
    // BottomToolbar changes this least size of 50x24 to 75x20.
    const ListAppearanceSetting listStart;
    EXPECT_EQ(name(listStart.minimumWidth) + "x" + name(listStart.minimumHeight) + " radius "
            + name(listStart.borderRadius) + " border " + name(listStart.borderWidth) + " "
            + flag(listStart.usesListView) + " " + listColours(listStart),
        "50x24 radius 2 border 1 false none none none none");
    // A text is bordered from the start; among the styles whose text is probed whole, Table is the
    // one that takes the border away.
    EXPECT_EQ(textOf(TextAppearanceSetting()), "0x0 radius 0 bordered: none, none, none, none, none, none");
    // These fixed colours do not survive a style: the test of colour buttons above shows the
    // theme's colours in their place for every style.
    const ColorControlAppearanceSetting colorControl;
    EXPECT_EQ(name(colorControl.iconSize) + " font " + name(colorControl.fontSize) + " " + name(colorControl.width)
            + "x" + name(colorControl.height) + " radius " + name(colorControl.borderRadius) + " "
            + name(colorControl.backgroundColor()) + " " + name(colorControl.hoverColor()) + " "
            + name(colorControl.borderColor()) + " " + name(colorControl.textColor()),
        "16 font 12 -1x24 radius 2 " + white + " " + white + " " + mist + " " + black);
    // Unlike the sub-settings above, this one reads the palette as it is made, so its defaults are
    // keys and the test needs the fixture's palette.
    const ScrollbarAppearanceSetting scrollbar;
    EXPECT_EQ(name(scrollbar.backgroundColor) + " " + name(scrollbar.handleColor) + " " + name(scrollbar.barWidth) + " "
            + name(scrollbar.handleMinHeight) + " " + name(scrollbar.barHeight) + " " + name(scrollbar.handleMinWidth),
        "PanelM Line02 8 20 8 20");
}

// Each channel gets a number of its own, so a setter that wrote to the wrong colour or mixed up
// two channels would show as a wrong number. None of the blues is 200, so the colours print as
// rgba text.
TEST_F(AppearanceStyle, EachColourSetterByBytesSetsItsOwnColourOnly)
{
    DropDownBoardAppearanceSetting board;
    board.setBorderColor(1, 2, 3, 4);
    board.setBackgroundColor(5, 6, 7, 8);
    EXPECT_EQ(name(board.borderColor()) + " " + name(board.backgroundColor()), "rgba(1, 2, 3, 4) rgba(5, 6, 7, 8)");

    SearchBoxAppearanceSetting searchBox;
    searchBox.setBorderColor(1, 2, 3, 4);
    searchBox.setBackgroundColor(5, 6, 7, 8);
    searchBox.setTextColor(9, 10, 11, 12);
    EXPECT_EQ(
        name(searchBox.borderColor()) + " " + name(searchBox.backgroundColor()) + " " + name(searchBox.textColor()),
        "rgba(1, 2, 3, 4) rgba(5, 6, 7, 8) rgba(9, 10, 11, 12)");
}

// A style is applied again over the same objects: the colours change and the addresses do not, so
// a pointer taken before the change stays good and sees the new theme.
TEST_F(AppearanceStyle, RestylingTakesTheNewThemeIntoTheSameSubSettings)
{
    AppearanceSetting setting(Style::MainToolbar);
    const ButtonAppearanceSetting* buttons = setting.buttonAppearanceSetting();
    // The green channel carries the theme; `name` would print the same key in either theme.
    EXPECT_EQ(setting.toolbarAppearanceSetting().backgroundColor->green(), int(ETheme::Light));

    m_palette.setTheme(ETheme::Dark);
    // Applying the same style again is not skipped: this call is what fetches the colours of the
    // dark theme.
    setting.setStyle(Style::MainToolbar);

    EXPECT_EQ(setting.toolbarAppearanceSetting().backgroundColor->green(), int(ETheme::Dark));
    EXPECT_EQ(buttons->hoverColor()->green(), int(ETheme::Dark));
    EXPECT_EQ(setting.buttonAppearanceSetting(), buttons);
    EXPECT_EQ(setting.style(), Style::MainToolbar);
    EXPECT_EQ(setting.theme(), ETheme::Light) << "the stored theme is only kept";
}

// Fills sub-settings with odd values, then applies styles that renew them. What a style writes has
// the style's value, what it does not write is back at the default, and the objects are the same
// ones as before.
TEST_F(AppearanceStyle, RenewedSubSettingsReturnToTheirDefaultsInPlace)
{
    // This style makes none of the parts changed below, so the mutable getters make them here,
    // with default values.
    AppearanceSetting setting(Style::ScrollbarOnly);
    TextAppearanceSetting* text = setting.textAppearanceSetting();
    text->minimumWidth = 50;
    SearchBoxAppearanceSetting* searchBox = setting.searchBoxAppearanceSetting();
    searchBox->setWidth(500);
    searchBox->setFontSize(20);
    TreeViewAppearanceSetting* tree = setting.treeViewAppearanceSetting();
    tree->setMinimumViewWidth(999);
    // The node buttons hang below the tree, which lets the test see that renewing the tree also
    // renews the part inside it.
    ButtonAppearanceSetting* nodeButtons = tree->buttonAppearanceSetting();
    nodeButtons->setWidth(77);

    setting.setStyle(Style::MainTitleBar);
    EXPECT_EQ(setting.textAppearanceSetting(), text);
    // The 50 set above is gone, and 0 is the default of a new text; the read-only colour checked
    // next is the style's own.
    EXPECT_EQ(text->minimumWidth, 0);
    EXPECT_EQ(name(text->readOnlyTextColor), "rgba(189, 199, 213, 255)");

    setting.setStyle(Style::SearchBoxWithMenu);
    EXPECT_EQ(setting.searchBoxAppearanceSetting(), searchBox);
    // 100 is written by the style, while the font size of 10 is the default, replacing the 20 set
    // above.
    EXPECT_EQ(searchBox->width(), 100);
    EXPECT_EQ(searchBox->fontSize(), 10u);

    setting.setStyle(Style::TreeWithSearchBox);
    EXPECT_EQ(setting.treeViewAppearanceSetting(), tree);
    EXPECT_EQ(tree->minimumViewWidth(), 160);
    // The cast picks the const getter. The equal address shows that the old node buttons were
    // kept, and the width of -1 that their 77 was reset.
    EXPECT_EQ(static_cast<const TreeViewAppearanceSetting*>(tree)->buttonAppearanceSetting(), nodeButtons);
    EXPECT_EQ(nodeButtons->width(), -1);

    setting.setStyle(Style::Table);
    // The table part is there after the first of these two calls and has to be the same object
    // after the second.
    const TableAppearanceSetting* table = setting.tableAppearanceSetting();
    setting.setStyle(Style::Table);
    EXPECT_EQ(setting.tableAppearanceSetting(), table);
}

// The counterpart of the renewal test: fields that a style does not write and parts that it does
// not renew keep what earlier styles left there. A setting's values can therefore depend on its
// history, and a restyled setting need not equal a new one of the same style.
TEST_F(AppearanceStyle, RestylingKeepsWhatTheNewStyleDoesNotWrite)
{
    AppearanceSetting setting(Style::BottomToolbar);
    EXPECT_FALSE(setting.showCaption());
    setting.setStyle(Style::MainToolbar);
    EXPECT_FALSE(setting.showCaption()) << "only a new setting of the main toolbar shows captions";

    setting.setStyle(Style::MainToolbarSmallIcons);
    // The 30 was written for the main toolbar and stays.
    EXPECT_EQ(setting.toolbarAppearanceSetting().auxInt7, 30);
    // A new small-icon setting has an arrow size of 8; the 4 here is left from the main toolbar.
    EXPECT_EQ(setting.buttonAppearanceSetting()->arrowSize(), EIconSize::Size4);
    // 75 goes back two styles, to the bottom toolbar, whose list width neither later style
    // changed.
    EXPECT_EQ(setting.listAppearanceSetting()->minimumWidth, 75);
}

// The limit is measured, not fixed: six times the advance of one wide character in the library's
// font family at 12 pixels. With an advance of 12 it would be 72. Measuring here with the same
// family and size keeps the expected value right whichever fonts the machine has.
TEST_F(AppearanceStyle, MainToolbarCaptionsAreCutAtSixWideCharacters)
{
    const AppearanceSetting setting(Style::MainToolbar);
    QFont font(QString::fromStdWString(AppearanceSetting::s_fontFamily));
    // A new button's font size is 12 as well; another size here would change the advance and with
    // it the product.
    font.setPixelSize(12);
    EXPECT_EQ(setting.buttonAppearanceSetting()->maxTextWidth(),
        6 * QFontMetrics(font).horizontalAdvance(QStringLiteral("字")));
}

// kStyleCount is the first number past the last style. The call does the steps common to all
// styles, then meets a number that belongs to none and asserts; the checks show how far it got.
TEST_F(AppearanceStyle, AStyleOutOfRangeAssertsAfterTheCommonSteps)
{
    AppearanceSetting setting(Style::ContextMenu);
    // Switched before the call with the bad number so that green tells two kinds of fields apart:
    // the dark scroll bar handle was written by that call, the light board background is left from
    // ContextMenu.
    m_palette.setTheme(ETheme::Dark);

    // The expectation is set up before the call that raises the message.
    TOVI_EXPECT_WARNING("false");
    setting.setStyle(Style(AppearanceSetting::kStyleCount));

    // The number is stored even though no style belongs to it.
    EXPECT_EQ(int(setting.style()), AppearanceSetting::kStyleCount);
    EXPECT_EQ(setting.scrollbarAppearanceSetting()->handleColor.green(), int(ETheme::Dark));
    EXPECT_EQ(setting.dropDownBoardAppearanceSetting()->backgroundColor()->green(), int(ETheme::Light));
}

// Follows one sub-setting from null to made. The two member pointers carry the same name at the
// call, and their types choose the overload: `make` is the mutable getter, `look` the const one.
// Both deduce T, so a pair with different result types would not compile.
template<class T>
void expectMadeOnFirstUse(AppearanceSetting& setting, T* (AppearanceSetting::*make)(),
    const T* (AppearanceSetting::*look)() const, const char* what)
{
    const AppearanceSetting& reader = setting;
    // This has to come before `make`, which ends the state it checks.
    EXPECT_EQ((reader.*look)(), nullptr) << what;
    T* made = (setting.*make)();
    EXPECT_NE(made, nullptr) << what;
    // A second call must return the same object, or pointers from the first would no longer refer
    // to the part in use.
    EXPECT_EQ((setting.*make)(), made) << what;
    EXPECT_EQ((reader.*look)(), made) << what;
}

// ScrollbarOnly leaves all the parts checked below unmade, which the helper needs. The sequence
// also shows that making one part does not bring a later one into being, as each has to start at
// null.
TEST_F(AppearanceStyle, SubSettingsAreMadeOnFirstUse)
{
    AppearanceSetting setting(Style::ScrollbarOnly);
    expectMadeOnFirstUse(setting, &AppearanceSetting::dropdownMenuAppearanceSetting,
        &AppearanceSetting::dropdownMenuAppearanceSetting, "drop-down menu");
    expectMadeOnFirstUse(setting, &AppearanceSetting::searchBoxAppearanceSetting,
        &AppearanceSetting::searchBoxAppearanceSetting, "search box");
    expectMadeOnFirstUse(setting, &AppearanceSetting::treeViewAppearanceSetting,
        &AppearanceSetting::treeViewAppearanceSetting, "tree view");
    expectMadeOnFirstUse(setting, &AppearanceSetting::familyTypesAppearanceSetting,
        &AppearanceSetting::familyTypesAppearanceSetting, "family types");
    expectMadeOnFirstUse(
        setting, &AppearanceSetting::textAppearanceSetting, &AppearanceSetting::textAppearanceSetting, "text");
    expectMadeOnFirstUse(
        setting, &AppearanceSetting::listAppearanceSetting, &AppearanceSetting::listAppearanceSetting, "list");
    expectMadeOnFirstUse(
        setting, &AppearanceSetting::buttonAppearanceSetting, &AppearanceSetting::buttonAppearanceSetting, "buttons");
    expectMadeOnFirstUse(setting, &AppearanceSetting::scrollButtonAppearanceSetting,
        &AppearanceSetting::scrollButtonAppearanceSetting, "scroll buttons");
    expectMadeOnFirstUse(setting, &AppearanceSetting::dropDownBoardAppearanceSetting,
        &AppearanceSetting::dropDownBoardAppearanceSetting, "drop-down board");
    expectMadeOnFirstUse(setting, &AppearanceSetting::progressBarAppearanceSetting,
        &AppearanceSetting::progressBarAppearanceSetting, "progress bar");
    // Buttons and scroll buttons have the same type, so their addresses are compared to show that
    // they are two objects.
    EXPECT_NE(setting.buttonAppearanceSetting(), setting.scrollButtonAppearanceSetting());
    // The table differs: its getter makes nothing even on a mutable setting, so it is still null
    // here, whereas the Table style does make one.
    EXPECT_EQ(setting.tableAppearanceSetting(), nullptr);
    EXPECT_EQ(setting.fontSize(), 12);
    EXPECT_EQ(setting.theme(), ETheme::Light);
}

// The path is built from the folder, the state and a last folder named after the icon size. A new
// tree has icon size 16, so On gives a path ending in "On/16x16".
TEST_F(AppearanceStyle, ArrowPicturesComeFromTheStateFolder)
{
    TreeViewAppearanceSetting tree;
    EXPECT_EQ(tree.arrowIconPath(TreeViewAppearanceSetting::ArrowState::On), L":images/Tree/Arrow/On/16x16");
    // The folder ends in a slash here, and the path still has a single one before Off.
    tree.setArrowIconPath(L":images/Tree/Arrow/");
    EXPECT_EQ(tree.arrowIconPath(TreeViewAppearanceSetting::ArrowState::Off), L":images/Tree/Arrow/Off/16x16");
    tree.setArrowIconPath(L"");
    EXPECT_EQ(tree.arrowIconPath(TreeViewAppearanceSetting::ArrowState::On), L"");

    NameValuePairsAppearanceSetting pairs;
    // The last folder follows the size set here: 32 gives "32x32".
    pairs.setIconSize(EIconSize::Size32);
    EXPECT_EQ(pairs.arrowIconPath(NameValuePairsAppearanceSetting::ArrowState::On), L":images/Tree/Arrow/On/32x32");
}

// A size without pictures makes both getters warn but still answer: the size falls back to 16, and
// the path stops at the state folder, with no size behind it.
TEST_F(AppearanceStyle, NameValuePairsWithoutPicturesOfTheirSizeAssert)
{
    NameValuePairsAppearanceSetting pairs;
    // 20 goes in through a cast, and the messages are expected later, when the two getters read
    // it.
    pairs.setIconSize(EIconSize(20));

    // One expectation is set up per call, as each of the two getters raises a message of its own.
    TOVI_EXPECT_WARNING("false");
    EXPECT_EQ(pairs.iconSize(), 16);
    TOVI_EXPECT_WARNING("false");
    EXPECT_EQ(pairs.arrowIconPath(NameValuePairsAppearanceSetting::ArrowState::On), L":images/Tree/Arrow/On");
}

}  // namespace
}  // namespace tovi
