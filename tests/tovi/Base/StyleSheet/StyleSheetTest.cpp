/*
 * Checks the style-sheet text that StyleSheetComposer writes for the widget kinds, under the light
 * and the dark theme. Small string helpers fetch, count and strip pieces of that text, and tables
 * hold what is expected: selectors per kind, palette keys in text order, and whole rules with
 * placeholders. The larger tables work in opposite directions: keysIn turns written colours back
 * into key names, while filledIn turns placeholders into colours and picture paths. Colours depend
 * on shared theme state, so each test sets up a scoped palette or appearance before it asks for
 * text.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Base/ColorPalette/ColorBoard.h>
#include <tovi/Base/StyleSheet/StyleSheetComposer.h>
#include <tovi/Base/StyleSheet/StyleSheetKinds.h>

#include <gtest/gtest.h>

#include <plix/StringUtil.h>

#include <QPixmap>
#include <QString>

#include <map>
#include <regex>

using tovi::ETheme;
using tovi::StyleSheet;
using tovi::StyleSheetComposer;

namespace {

// Builds the text of a single kind. A null objectName asks for the unnamed sheet.
std::string textOf(StyleSheet::EType type, const char* objectName)
{
    // A new composer for each call keeps sheets added by earlier calls out of the result. The text
    // is returned as a string of its own, so it outlives the composer.
    StyleSheetComposer composer;
    return composer.addStyleSheet(type, objectName)->toString();
}

// Counts occurrences that do not overlap. The part must not be empty: an empty one is found again
// at the same place, and the loop would not end.
int count(const std::string& text, const std::string& part)
{
    int found = 0;
    // The search resumes behind the whole match, so count("aaaa", "aa") finds matches at 0 and 2
    // and gives 2, not 3.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

// Takes the text by value, so the caller's string stays as it was. As in count, the part must not
// be empty, or the loop would not end.
std::string erased(std::string text, const std::string& part)
{
    // After an erase the following text has moved up to the same position, so the search goes on
    // from there without a step. What the cut joins together in front of that position is not
    // looked at again: erased("aabb", "ab") leaves "ab".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// How many selectors of each kind a named sheet narrows to its widget.
const std::pair<StyleSheet::EType, int> kNamedSelectors[] = {
    {StyleSheet::eQWidget, 1},
    {StyleSheet::eQPushButton, 5},
    {StyleSheet::eQCheckBox, 2},
    {StyleSheet::eQLabel, 1},
    {StyleSheet::eQLineEdit, 3},
    {StyleSheet::eQGroupBox, 2},
    {StyleSheet::eQTable, 5},
    {StyleSheet::eQDialog, 0},
    {StyleSheet::eQTabBar, 2},
    {StyleSheet::eQComboBox, 4},
    {StyleSheet::eQScrollBar, 4},
    {StyleSheet::eQTableView, 1},
    {StyleSheet::eQSpinBox, 8},
    {StyleSheet::eQDoubleSpinBox, 2},
    {StyleSheet::eQListWidget, 1},
    {StyleSheet::eQTreeWidget, 3},
    {StyleSheet::eQListView, 3},
    {StyleSheet::eQTabWidget, 0},
    {StyleSheet::eQRadioButton, 2},
    {StyleSheet::eQTreeView, 3},
};

// Ties the named and the unnamed text of a kind together: the count shows how often the name was
// inserted, and the erasing shows that nothing else changed with it.
TEST(StyleSheet, ANameNarrowsOnlyTheSelectorsThatCarryIt)
{
    tovi::test::ScopedPalette palette(ETheme::Light);
    for (const auto& [type, selectors] : kNamedSelectors) {
        const std::string named = textOf(type, "probe");
        EXPECT_EQ(count(named, "#probe"), selectors) << type;
        // The label is left out because its named sheet is a different rule, not the unnamed one
        // with a name inserted. Erasing "#probe" would leave "QWidget > QLabel{", where the
        // unnamed text starts with "QLabel{".
        if (type != StyleSheet::eQLabel) {
            EXPECT_EQ(erased(named, "#probe"), textOf(type, nullptr)) << type;
        }
        // An empty name has to act like no name; otherwise a bare "#" could end up in the
        // selectors.
        EXPECT_EQ(textOf(type, ""), textOf(type, nullptr)) << type;
    }
    // Both label forms are spelled out, since the comparison above skips them. They also differ in
    // spacing and in the last semicolon, and the match is exact.
    EXPECT_EQ(textOf(StyleSheet::eQLabel, "probe"),
        "QWidget #probe> QLabel{color: #FF1F2329;background-color: transparent;}"
        "QLabel#quortitle_text{margin-left:8px;}");
    EXPECT_EQ(textOf(StyleSheet::eQLabel, nullptr),
        "QLabel{ color: #FF1F2329;background-color:transparent}QLabel#quortitle_text{margin-left:8px;}");
}

// Looks at the joined default sheets as one text: first that each placeholder was filled and each
// colour is well formed, then that the theme changes nothing but colours and picture paths.
TEST(StyleSheet, WritesEveryColourAlphaFirstFromTheCurrentTheme)
{
    tovi::test::ScopedPalette palette(ETheme::Light);
    const std::string light = StyleSheetComposer::makeDefaultOne()->toString();
    // A "${" left in the text would be a placeholder that was not replaced.
    EXPECT_EQ(light.find("${"), std::string::npos);
    // The single line break belongs to the QTreeWidget::branch rule, which the next check finds. A
    // further one anywhere in the default sheets breaks this count.
    EXPECT_EQ(count(light, "\n"), 1);
    EXPECT_NE(light.find("QTreeWidget::branch{\ncolor: "), std::string::npos);

    // Every "#" opens an eight-digit colour, but in the one fixed object name.
    const std::string withoutName = erased(light, "#quortitle_text");
    // The lookahead refuses a longer run of hex digits, so a nine-digit value does not pass as an
    // eight-digit one. Lower-case digits do not match either.
    const std::regex colour("#[0-9A-F]{8}(?![0-9A-Fa-f])");
    // The empty braces become a default-constructed sregex_iterator, which is the end marker, so
    // the distance is the number of matches.
    const auto colours = std::distance(std::sregex_iterator(withoutName.begin(), withoutName.end(), colour), {});
    // Comparing with the plain number of "#" catches malformed colours: a six-digit or lower-case
    // one adds to the right side but not to the left.
    EXPECT_EQ(colours, count(withoutName, "#"));

    // The one disabled colour: Text01 at the palette's disabled alpha (0.3 of 255 is 76, 4C).
    EXPECT_NE(light.find("QTreeWidget::item:disabled {color: #4C1F2329;}"), std::string::npos);
    // The missing space between "solid" and the colour is part of the expected text; the kTexts
    // entry for the push button has it too.
    EXPECT_NE(light.find("QPushButton:disabled{border: 1px solid#FFB8BEC8;"), std::string::npos);

    // The sheet is composed again after the switch, because the string in light is a finished copy
    // that does not follow the theme.
    palette.setTheme(ETheme::Dark);
    const std::string dark = StyleSheetComposer::makeDefaultOne()->toString();
    EXPECT_NE(dark, light);
    // Reduces a text to what both themes must share. Picture sizes such as "16x16" become "size",
    // a colour such as #FF1F2329 becomes "#colour", and the "Dark/" folder is dropped from paths.
    // Each replacement keeps its place, so a rule that is added, lost or moved in one theme still
    // shows up as a difference.
    const auto shape = [&colour](const std::string& text) {
        const std::string sized = std::regex_replace(text, std::regex("[0-9]+x[0-9]+"), "size");
        return erased(std::regex_replace(sized, colour, "#colour"), "Dark/");
    };
    EXPECT_EQ(shape(dark), shape(light));
}

// The palette keys in code order, and the keys each kind colours its text with, in the order of
// its text; "|disabled" marks a key's disabled form.
const char* const kKeys[] = {"Text01", "Text02", "Text03", "Button01", "Button02", "Label01", "Label02", "Panel01",
    "Panel02", "Panel03", "PanelM", "Input01", "Input02", "Line01", "Line02", "Line03", "TopT2", "TopT1", "TopB2",
    "TopB1", "TopTag1", "B01", "B02", "B03", "B04", "M101", "M102", "M201", "M202", "M301", "M302", "Transparent"};

// A key is repeated as often as its colour occurs. The lists are compared as whole strings, so one
// colour more, one fewer or two swapped ones fail the kind. A change to a rule's colours needs the
// same change here and in kTexts.
const std::pair<StyleSheet::EType, const char*> kColourKeys[] = {
    {StyleSheet::eQWidget, "Panel02 Label02"},
    {StyleSheet::eQPushButton,
        "Text01 Button01 Line03 B01 B03 Text01 B01 B04 Text02 Button02 B02 B01 Line03 Label02 Text03 Label02"},
    {StyleSheet::eQCheckBox, "Text01 Text03"},
    {StyleSheet::eQLabel, "Text01"},
    {StyleSheet::eQLineEdit, "Input01 Line01 Text01 B01 Text03 Line03 Label02"},
    {StyleSheet::eQGroupBox, "Text02 Panel02 Line01 Text02 Panel02 Line01 Text02"},
    {StyleSheet::eQTable,
        "Text01 Line01 Line01 Input02 Input01 Text01 B03 B01 Panel03 B03 Text01 Text01 PanelM Label02 Text01 Line01"},
    {StyleSheet::eQDialog, ""},
    {StyleSheet::eQTabBar, "Text01 Panel02 Text03 Panel02"},
    {StyleSheet::eQComboBox, "Text01 Line01 Input01 Text01 Input01 Panel03"},
    {StyleSheet::eQScrollBar, "PanelM Line02 PanelM Line02"},
    {StyleSheet::eQTableView, "Text01 Input02"},
    {StyleSheet::eQSpinBox, "Text01 Input01 Line01 Text03 Input01"},
    {StyleSheet::eQDoubleSpinBox, "Text01 Input01 Text03 Input01"},
    {StyleSheet::eQListWidget, "Text01 Line01 Input02"},
    {StyleSheet::eQTreeWidget, "Text01 Line01 Input02 Text01|disabled Text01 Input02"},
    {StyleSheet::eQListView, "Text01 Line01 Input02 Text01 Input02 Input01 Text01 B03 Panel03 B03 Text01"},
    {StyleSheet::eQTabWidget, "Text01 Input02 Text01 Input02"},
    {StyleSheet::eQRadioButton, "Text01 Panel02 Text03 Label02"},
    {StyleSheet::eQTreeView,
        "Text01 Line01 Input02 Text01 Input02 Input02 Text01 Panel03 B03 Text01 Input02 Panel03 B03"},
};

// Has to agree with the "C0" at the front of the colours that the probe palette is filled with
// below.
constexpr int kProbeAlpha = 0xC0;
// Handed to addColor as the disabled alpha and recognised again in keysIn. It must differ from
// kProbeAlpha, or a disabled colour could not be told from a normal one.
constexpr int kProbeDisabledAlpha = 0x4C;

/// The keys whose colours `text` holds, in order, read back from a palette that gives each key a
/// colour of its own: its blue is the key's number and its alpha differs from every other byte.
std::string keysIn(const std::string& text)
{
    // Splits a colour into two alpha digits and six digits for red, green and blue. The lookahead
    // keeps the start of a longer word, such as an object name, from being read as a colour. The
    // regex is a named object because the iterators keep a pointer to it.
    const std::regex colour("#([0-9A-F]{2})([0-9A-F]{6})(?![0-9A-Za-z_])");
    std::string keys;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), colour); match != std::sregex_iterator();
         ++match) {
        const int alpha = std::stoi((*match)[1], nullptr, 16);
        // Removes the fixed red 10 and green 20, which leaves the key's index in kKeys. For
        // #C0102015 this is 0x102015 - 0x102000 = 0x15 = 21, which is B01.
        const int key = std::stoi((*match)[2], nullptr, 16) - 0x102000;
        keys += keys.empty() ? "" : " ";
        // A colour that the probe palette did not supply is kept with a "?" rather than skipped,
        // so it fails the comparison and can be read in the message. Red, #FFFF0000, would appear
        // as "?#FFFF0000". With the alpha written last, #C0102015 would become #102015C0; its
        // first byte 10 is neither probe alpha, so it is marked as well.
        if (key < 0 || key >= int(std::size(kKeys)) || (alpha != kProbeAlpha && alpha != kProbeDisabledAlpha)) {
            keys += "?" + (*match).str();
            continue;
        }
        keys += kKeys[key];
        // The index is the same for both forms of a key; the alpha alone tells them apart.
        if (alpha == kProbeDisabledAlpha)
            keys += "|disabled";
    }
    return keys;
}

// Real palettes may give several keys the same colour, which would hide a mix-up between them.
// Here each key has a colour of its own, so the text shows exactly which key was used at each
// place.
TEST(StyleSheet, EachKindTakesEachColourFromItsOwnKeyAlphaFirst)
{
    tovi::test::ScopedColorBoards boards;
    // Declared before the appearance that receives its address, so that it is destroyed after it.
    tovi::ColorPalette palette;
    tovi::ColorBoard* board = palette.addColorBoard(ETheme::Light);
    // The index is written as three hex digits behind "#C0102", which makes eight digits in all.
    // Key 0 gives #C0102000 and the last one, 31, gives #C010201F. Up to 256 keys fit before the
    // index would spill over into the green byte.
    for (int key = 0; key < int(std::size(kKeys)); ++key)
        board->addColor(plix::StringUtil::ToWString(kKeys[key]),
            QStringLiteral("#C0102%1").arg(key, 3, 16, QLatin1Char('0')).toStdWString(), kProbeDisabledAlpha);
    tovi::test::ScopedAppearance appearance(ETheme::Light, &palette);
    palette.setTheme(ETheme::Light);
    for (const auto& [type, keys] : kColourKeys) {
        EXPECT_EQ(keysIn(textOf(type, nullptr)), keys) << type;
        // A name may change selectors but not colours, so the same list holds for both. This
        // includes the label, whose named rule is otherwise different.
        EXPECT_EQ(keysIn(textOf(type, "probe")), keys) << type << " named";
    }
}

// Tells for which calls a text in kTexts holds: with and without a name, only without, or only
// with one.
enum Names { kAnyName, kUnnamed, kNamed };

// The whole text of each kind, rule by rule. "<#>" stands for the object-name suffix, "<Text01>"
// for a colour ("<Text01 disabled>" its disabled form), "<folder state>" for the 16-pixel picture
// of an icon folder in that state.
const struct {
    // A kind may have more than one entry, as eQLabel does; the other kinds have one that serves
    // both with and without a name.
    StyleSheet::EType type;
    Names names;
    // Compared character by character after filling in, so uneven spacing and missing semicolons
    // are part of the expectation.
    const char* text;
} kTexts[] = {
    {StyleSheet::eQWidget, kAnyName,
        "QWidget<#> {"
        "background-color: <Panel02>;}"
        "QWidget[is_quor_title = true]{background-color: <Label02>;max-height:31px;}"},
    {StyleSheet::eQPushButton, kAnyName,
        "QPushButton<#> {"
        "color:<Text01>;"
        "background-color:<Button01>;"
        "border-radius:2px;"
        "border:1px solid <Line03>;}"
        "QPushButton<#>:hover{"
        "border:1px solid <B01>;"
        "background-color: <B03>;"
        "color:<Text01>;}"
        "QPushButton<#>:pressed{"
        "border: 1px solid <B01>;"
        "background-color:<B04>;"
        "color:<Text02>;}"
        "QPushButton[is_default = true]<#>:default{"
        "color:<Button02>;"
        "border:1px solid <B02>;"
        "background-color:<B01>;}"
        "QPushButton<#>:disabled{"
        "border: 1px solid<Line03>;"
        "background-color:<Label02>;"
        "color:<Text03>;}"
        "QPushButton{padding-left: 8px; padding-right:8px; padding-top: 4px; padding-bottom:4px;}"
        "QPushButton[is_quor_title_close=true]{height:26px; width:28px; padding: 0px; background-color: <Label02>; "
        "border:0px;}"},
    {StyleSheet::eQCheckBox, kAnyName,
        "QCheckBox<#> {"
        "background-color: transparent;"
        "color: <Text01>;}"
        "QCheckBox<#>:disabled{"
        "color: <Text03>;"
        "background-color: transparent;}"
        "QCheckBox::indicator{ width: 16px; height: 16px; }"
        "QCheckBox::indicator:enabled:unchecked{"
        "image: url(<:/images/CheckBox/CheckStatus/UnChecked normal>)}"
        "QCheckBox::indicator:enabled:unchecked:hover{"
        "image: url(<:/images/CheckBox/CheckStatus/UnChecked hovered>)}"
        "QCheckBox::indicator:unchecked:disabled{"
        "image: url(<:/images/CheckBox/CheckStatus/UnChecked disabled>)}"
        "QCheckBox::indicator:enabled:checked{"
        "image: url(<:/images/CheckBox/CheckStatus/Checked normal>)}"
        "QCheckBox::indicator:enabled:checked:hover{"
        "image: url(<:/images/CheckBox/CheckStatus/Checked hovered>)}"
        "QCheckBox::indicator:checked:disabled{"
        "image: url(<:/images/CheckBox/CheckStatus/Checked disabled>)}"},
    {StyleSheet::eQLabel, kUnnamed,
        "QLabel{ color: <Text01>;background-color:transparent}"
        "QLabel#quortitle_text{margin-left:8px;}"},
    {StyleSheet::eQLabel, kNamed,
        "QWidget <#>> QLabel{"
        "color: <Text01>;"
        "background-color: transparent;}"
        "QLabel#quortitle_text{margin-left:8px;}"},
    {StyleSheet::eQLineEdit, kAnyName,
        "QLineEdit<#> {"
        "background-color: <Input01>;"
        "border-radius:2px;"
        "border: 1px solid <Line01>;"
        "color: <Text01>;}"
        "QLineEdit<#>:focus{"
        "border: 1px solid <B01>;}"
        "QLineEdit<#>:disabled{"
        "color: <Text03>;"
        "border: 1px solid <Line03>;"
        "background-color: <Label02>;}"},
    {StyleSheet::eQGroupBox, kAnyName,
        "QGroupBox<#>[no_title = false]{"
        "color: <Text02>;"
        "background-color: <Panel02>;"
        "border-color: <Line01>;"
        "border-width: 1px; border-style: solid; border-radius: 2px;"
        "margin-left: 1px; margin-top: 8px; margin-right: 1px; margin-bottom: 4px;}"
        "QGroupBox[no_title = true]{"
        "color: <Text02>;"
        "background-color: <Panel02>;"
        "border-color: <Line01>;"
        "border-width: 1px; border-style: solid; border-radius: 2px;}"
        "QGroupBox<#>::title{"
        "color: <Text02>;"
        "subcontrol-origin: margin;"
        "subcontrol-position: top left;"
        "left: 10px; margin-left: 4px; margin-right: 4px;}"},
    {StyleSheet::eQTable, kAnyName,
        "QTableView<#> {"
        "color: <Text01>;"
        "border: 1px solid <Line01>;"
        "gridline-color:<Line01>;"
        "background-color: <Input02>;}"
        "QTableView<#> {"
        "background-color: <Input01>;"
        "selection-color:<Text01>;"
        "selection-background-color: <B03>;}"
        "QTableView<#>::item:disabled{"
        "selection-color: <B01>;}"
        "QTableView::item:hover, QTableView::branch:hover{"
        "background-color:<Panel03>;}"
        "QTableView::item:selected, QTableView::branch:selected {background-color:<B03>;"
        "color: <Text01>;}"
        "QHeaderView<#> {"
        "color: <Text01>;"
        "background-color: <PanelM>;}"
        "QHeaderView<#>"
        "::section{background-color: <Label02>;"
        "color: <Text01>;"
        "border: 1px solid <Line01>;"
        "min-height:24px;}"},
    {StyleSheet::eQDialog, kAnyName, ""},
    {StyleSheet::eQTabBar, kAnyName,
        "QTabBar<#>::tab:selected{"
        "color: <Text01>;"
        "background-color: <Panel02>;}"
        "QTabBar<#>::tab:!selected{"
        "color: <Text03>;"
        "background-color: <Panel02>;}"},
    {StyleSheet::eQComboBox, kAnyName,
        "QComboBox<#>{"
        "color: <Text01>;"
        "border-radius:2px;"
        "border: 1px solid <Line01>;"
        "background-color: <Input01>;}"
        "QComboBox<#>::drop-down{"
        "border:none;}"
        "QComboBox<#>::down-arrow{"
        "border-image:url(<:/images/Arrow/Down/ normal>);}"
        "QComboBox QAbstractItemView<#>{"
        "color: <Text01>;"
        "background-color: <Input01>;"
        "selection-background-color: <Panel03>;}"},
    {StyleSheet::eQScrollBar, kAnyName,
        "QScrollBar<#>:horizontal{"
        "background:<PanelM>;"
        "padding-top:1px;"
        "padding-bottom:1px;"
        "height:8px;}"
        "QScrollBar<#>::handle:horizontal{"
        "height:20px;"
        "background:<Line02>;"
        "border-radius:2px;"
        "min-width:20px;}"
        "QScrollBar<#>:vertical{"
        "background:<PanelM>;"
        "padding-left:1px;"
        "padding-right:1px;"
        "width:8px;}"
        "QScrollBar<#>::handle:vertical{"
        "width:8px;"
        "background:<Line02>;"
        "border-radius:2px;"
        "min-height:20px;}"
        "QScrollBar::add-line:horizontal, QScrollBar::add-line:vertical{"
        "border: none; background: none; width:0px; height:0px;}"
        "QScrollBar::sub-line:horizontal, QScrollBar::sub-line:vertical{"
        "border: none; background: none; width:0px; height:0px;}"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{"
        "border: none; background: none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{"
        "border: none; background: none;}"},
    {StyleSheet::eQTableView, kAnyName,
        "QTableView<#> {"
        "color: <Text01>;"
        "background-color: <Input02>;}"},
    {StyleSheet::eQSpinBox, kAnyName,
        "QSpinBox<#> {"
        "color: <Text01>;"
        "background-color: <Input01>;"
        "border-radius:2px;"
        "border: 1px solid <Line01>;}"
        "QSpinBox<#>:disabled {"
        "color: <Text03>;"
        "background-color: <Input01>;}"
        "QSpinBox<#>::up-button{"
        "subcontrol-origin: border; subcontrol-position: top right; width: 16px;"
        "border-image: url(:/images/SpinBox/chevron-up.png); margin-top:2px;}"
        "QSpinBox<#>::up-button:hover{"
        "border-image: url(:/images/SpinBox/chevron-up-hover.png);}"
        "QSpinBox<#>::up-button:pressed{"
        "border-image: url(:/images/SpinBox/chevron-up.png);}"
        "QSpinBox<#>::down-button{"
        "subcontrol-origin: border; subcontrol-position: bottom right; width: 16px;"
        "border-image: url(:/images/SpinBox/chevron-down.png); margin-bottom:2px;}"
        "QSpinBox<#>::down-button:hover{"
        "border-image: url(:/images/SpinBox/chevron-down-hover.png);}"
        "QSpinBox<#>::down-button:pressed{"
        "border-image: url(:/images/SpinBox/chevron-down.png);}"},
    {StyleSheet::eQDoubleSpinBox, kAnyName,
        "QDoubleSpinBox<#> {"
        "color: <Text01>;"
        "background-color: <Input01>;}"
        "QDoubleSpinBox<#>:disabled {"
        "color: <Text03>;"
        "background-color: <Input01>;}"},
    {StyleSheet::eQListWidget, kAnyName,
        "QListWidget<#> {"
        "color: <Text01>;"
        "border: 1px solid <Line01>;"
        "background-color: <Input02>;}"},
    {StyleSheet::eQTreeWidget, kAnyName,
        "QTreeWidget<#> {"
        "color: <Text01>;"
        "border: 1px solid <Line01>;"
        "background-color: <Input02>;}"
        "QTreeWidget<#>::item:disabled {"
        "color: <Text01 disabled>;}"
        "QTreeWidget<#>::branch{\n"
        "color: <Text01>;"
        "background-color: <Input02>;}"},
    {StyleSheet::eQListView, kAnyName,
        "QListView<#> {"
        "color: <Text01>;"
        "border: 1px solid <Line01>;"
        "background-color: <Input02>;}"
        "QListView<#>::item{"
        "color: <Text01>;"
        "background-color: <Input02>;}"
        "QListView<#>{"
        "background-color: <Input01>;"
        "selection-color:<Text01>;"
        "selection-background-color: <B03>;}"
        "QListView::item:hover{background-color:<Panel03>;}"
        "QListView::item:selected{background-color:<B03>;"
        "color: <Text01>;}"},
    {StyleSheet::eQTabWidget, kAnyName,
        "QTabWidget{"
        "color: <Text01>;"
        "background-color: <Input02>;}"
        "QTabWidget::pane{"
        "color: <Text01>;"
        "background-color: <Input02>;}"},
    {StyleSheet::eQRadioButton, kAnyName,
        "QRadioButton<#> {"
        "color: <Text01>;"
        "background-color: <Panel02>;}"
        "QRadioButton<#>:disabled{"
        "color: <Text03>;"
        "background-color: <Label02>;}"
        "QRadioButton::indicator{ width: 16px; height: 16px; }"
        "QRadioButton::indicator:unchecked{"
        "image: url(<:/images/Radio/CheckStatus/UnChecked normal>)}"
        "QRadioButton::indicator:unchecked:hover{"
        "image: url(<:/images/Radio/CheckStatus/UnChecked hovered>)}"
        "QRadioButton::indicator:disabled{"
        "image: url(<:/images/Radio/CheckStatus/UnChecked disabled>)}"
        "QRadioButton::indicator:checked{"
        "image: url(<:/images/Radio/CheckStatus/Checked normal>)}"
        "QRadioButton::indicator:checked:hover{"
        "image: url(<:/images/Radio/CheckStatus/Checked hovered>)}"
        "QRadioButton::indicator:checked:disabled{"
        "image: url(<:/images/Radio/CheckStatus/Checked disabled>)}"},
    {StyleSheet::eQTreeView, kAnyName,
        "QTreeView<#> {"
        "color: <Text01>;"
        "border: 1px solid <Line01>;"
        "background-color: <Input02>;}"
        "QTreeView<#>::item{"
        "color: <Text01>;"
        "background-color: <Input02>;}"
        "QTreeView<#> {"
        "show-decoration-selected: 1; background-color:<Input02>;"
        "color: <Text01>;outline: none;}"
        "QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:has-siblings {"
        "border-image:url(<:/images/Tree/Off/ normal>);}"
        "QTreeView::branch:has-children:!has-siblings:closed,QTreeView::branch:closed:has-children:has-siblings {"
        "border-image:url(<:/images/Tree/On/ normal>);}"
        "QTreeView::indicator:unchecked{"
        "border-image:url(<:/images/CheckBox/CheckStatus/UnChecked/ normal>);}"
        "QTreeView::indicator:checked {"
        "border-image:url(<:/images/CheckBox/CheckStatus/Checked/ normal>);}"
        "QTreeView::indicator:indeterminate{"
        "border-image:url(<:/images/CheckBox/CheckStatus/Partial/ normal>);}"
        "QTreeView::item:hover, QTreeView::branch:hover {background-color:<Panel03>;}"
        "QTreeView::item:selected, QTreeView::branch:selected {background-color:<B03>;"
        "color: <Text01>;}"
        "QTreeView::item:has-children, QTreeView::branch:has-children {background-color:<Input02>;}"
        "QTreeView::item:has-children:hover, QTreeView::branch:has-children:hover {background-color:<Panel03>;}"
        "QTreeView::item:has-children:selected, QTreeView::branch:has-children:selected {background-color:<B03>;}"},
};

// Turns a pattern from kTexts into the expected text for the current theme. It walks the
// placeholders from left to right, copies the plain text between them and puts a name, a picture
// path or a colour in place of each.
std::string filledIn(const std::string& pattern, const std::string& objectName)
{
    // The state words that picture placeholders may use. They are looked up with at(), so a
    // misspelled one throws and fails the test instead of choosing some picture.
    static const std::map<std::string, tovi::EIconStatus> states {{"normal", tovi::EIconStatus::Normal},
        {"hovered", tovi::EIconStatus::Hovered}, {"disabled", tovi::EIconStatus::Disabled}};
    std::string text;
    // A name without spaces, then perhaps one space and a lower-case state. The name stops at the
    // first ">", so in "QWidget <#>> QLabel" the second ">" stays as the child selector and the
    // result is "QWidget #probe> QLabel".
    const std::regex placeholder("<([^<> ]*)( [a-z]+)?>");
    auto rest = pattern.cbegin();
    for (auto match = std::sregex_iterator(pattern.begin(), pattern.end(), placeholder);
         match != std::sregex_iterator(); ++match) {
        // Copies what lies between the previous placeholder and this one; rest then moves behind
        // this one, so no character is copied twice or lost.
        text.append(rest, (*match)[0].first);
        rest = (*match)[0].second;
        const std::string name = (*match)[1];
        // The group holds the space as well, which substr(1) removes: " hovered" becomes
        // "hovered". Without a state the string stays empty.
        const std::string state = (*match)[2].matched ? std::string((*match)[2]).substr(1) : "";
        // The "#" belongs to the name and goes with it, so the unnamed pattern "QLineEdit<#> {"
        // becomes "QLineEdit {".
        if (name == "#") {
            text += objectName.empty() ? "" : "#" + objectName;
        } else if (name.front() == ':') {
            // The path is asked from Icon rather than spelled out, so this comparison covers the
            // folder, the state and the 16-pixel size that a rule uses. Whether the picture exists
            // is checked by the last test.
            text += plix::StringUtil::ToString(
                tovi::Icon(plix::StringUtil::ToWString(name)).get(tovi::EIconSize::Size16, states.at(state), true));
        } else {
            // A key name that toColorCode does not know is reported by name here. The loop goes
            // on, so the comparison of the whole text still runs.
            const tovi::ColorCode code = tovi::BaseUtil::toColorCode(plix::StringUtil::ToWString(name));
            EXPECT_NE(code, tovi::ColorCode::Unknown) << name;
            text += tovi::Color::fromCode(code, state == "disabled").hex(true);
        }
    }
    // Adds the text behind the last placeholder, or the whole pattern if it has none, since rest
    // then still points to its start.
    text.append(rest, pattern.cend());
    return text;
}

// Compares whole texts, and so also covers sizes, borders and the order of rules, which the tests
// by count and by key do not see.
TEST(StyleSheet, EachKindWritesTheTextOfItsRulesInBothThemes)
{
    tovi::test::ScopedPalette palette(ETheme::Light);
    for (ETheme theme : {ETheme::Light, ETheme::Dark}) {
        // Comes before both sides are built, because textOf and filledIn each take their colours
        // from the theme that is current when they run.
        palette.setTheme(theme);
        for (const auto& kind : kTexts) {
            // The cast gives both list elements the type const char*; a bare nullptr beside a
            // string literal leaves the loop without a common element type.
            for (const char* name : {static_cast<const char*>(nullptr), "probe"}) {
                // Skips the label entry that does not fit the name, so each of its two texts is
                // compared once per theme and the other kinds' texts twice.
                if ((kind.names == kUnnamed && name) || (kind.names == kNamed && !name))
                    continue;
                // textOf gets the null pointer itself, while filledIn takes a std::string, which
                // must not be built from null, and so gets an empty one.
                EXPECT_EQ(textOf(kind.type, name), filledIn(kind.text, name ? name : ""))
                    << "kind " << kind.type << (name ? " named" : "") << ", theme " << int(theme);
            }
        }
    }
}

// Covers the fallback: a colour that cannot be looked up is still written as a valid colour, and
// each failed lookup is reported.
TEST(StyleSheet, WithoutAPaletteEveryColourIsRed)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    ::tovi::test::expectDiagnostic("Failed to get the color by the code!", 7);
    // The line edit uses seven colours, as its list in kColourKeys shows, hence seven messages and
    // seven reds.
    const std::string text = textOf(StyleSheet::eQLineEdit, nullptr);
    EXPECT_EQ(count(text, "#FFFF0000"), 7);
    // Together with the line above this shows that there is no colour besides the red ones.
    EXPECT_EQ(count(text, "#"), 7);
}

}  // namespace

// The other tests compare paths as text; this one loads each picture, so a path that is well
// formed but leads nowhere is found here.
TEST(StyleSheet, EveryPictureOfTheDefaultSheetsLoadsInBothThemes)
{
    tovi::test::ScopedPalette palette(ETheme::Light);
    for (ETheme theme : {ETheme::Light, ETheme::Dark}) {
        palette.setTheme(theme);
        const std::string text = StyleSheetComposer::makeDefaultOne()->toString();
        // Captures what stands between the brackets of url(...), which covers both "image" and
        // "border-image" rules.
        const std::regex url("url\\(([^)]*)\\)");
        int pictures = 0;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), url); match != std::sregex_iterator();
             ++match, ++pictures) {
            const QString path = QString::fromStdString((*match)[1]);
            // An EXPECT rather than an ASSERT, so one run lists all missing pictures of both
            // themes.
            EXPECT_FALSE(QPixmap(path).isNull()) << "missing picture \"" << path.toStdString() << "\"";
        }
        // Adds up to 24 and guards against a loop that passes because it found few pictures or
        // none. A rule that gains or loses a picture needs its number changed here.
        EXPECT_EQ(pictures, 6 + 1 + 6 + 6 + 5);  // check box, combo box, spin box, radio button, tree view
    }
}
