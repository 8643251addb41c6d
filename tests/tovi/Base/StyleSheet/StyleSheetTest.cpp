#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/ColorPalette/ColorBoard.h>
#include <tovi/Base/StyleSheet/StyleSheetComposer.h>
#include <tovi/Base/StyleSheet/StyleSheetKinds.h>

#include <gtest/gtest.h>

#include <plix/StringUtil.h>

#include <QPixmap>
#include <QString>

#include <regex>

using tovi::ETheme;
using tovi::StyleSheet;
using tovi::StyleSheetComposer;

namespace {

std::string textOf(StyleSheet::EType type, const char* objectName)
{
    StyleSheetComposer composer;
    return composer.addStyleSheet(type, objectName)->toString();
}

int count(const std::string& text, const std::string& part)
{
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

std::string erased(std::string text, const std::string& part)
{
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

TEST(StyleSheet, ANameNarrowsOnlyTheSelectorsThatCarryIt)
{
    tovi::test::ScopedPalette palette(ETheme::Light);
    for (const auto& [type, selectors] : kNamedSelectors) {
        const std::string named = textOf(type, "probe");
        EXPECT_EQ(count(named, "#probe"), selectors) << type;
        if (type != StyleSheet::eQLabel) {
            EXPECT_EQ(erased(named, "#probe"), textOf(type, nullptr)) << type;
        }
        EXPECT_EQ(textOf(type, ""), textOf(type, nullptr)) << type;
    }
    EXPECT_EQ(textOf(StyleSheet::eQLabel, "probe"),
        "QWidget #probe> QLabel{color: #FF1F2329;background-color: transparent;}"
        "QLabel#quortitle_text{margin-left:8px;}");
    EXPECT_EQ(textOf(StyleSheet::eQLabel, nullptr),
        "QLabel{ color: #FF1F2329;background-color:transparent}QLabel#quortitle_text{margin-left:8px;}");
}

TEST(StyleSheet, WritesEveryColourAlphaFirstFromTheCurrentTheme)
{
    tovi::test::ScopedPalette palette(ETheme::Light);
    const std::string light = StyleSheetComposer::makeDefaultOne()->toString();
    EXPECT_EQ(light.find("${"), std::string::npos);
    EXPECT_EQ(count(light, "\n"), 1);
    EXPECT_NE(light.find("QTreeWidget::branch{\ncolor: "), std::string::npos);

    // Every "#" opens an eight-digit colour, but in the one fixed object name.
    const std::string withoutName = erased(light, "#quortitle_text");
    const std::regex colour("#[0-9A-F]{8}(?![0-9A-Fa-f])");
    const auto colours = std::distance(std::sregex_iterator(withoutName.begin(), withoutName.end(), colour), {});
    EXPECT_EQ(colours, count(withoutName, "#"));

    // The one disabled colour: Text01 at the palette's disabled alpha (0.3 of 255 is 76, 4C).
    EXPECT_NE(light.find("QTreeWidget::item:disabled {color: #4C1F2329;}"), std::string::npos);
    EXPECT_NE(light.find("QPushButton:disabled{border: 1px solid#FFB8BEC8;"), std::string::npos);

    palette.setTheme(ETheme::Dark);
    const std::string dark = StyleSheetComposer::makeDefaultOne()->toString();
    EXPECT_NE(dark, light);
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

constexpr int kProbeAlpha = 0xC0;
constexpr int kProbeDisabledAlpha = 0x4C;

/// The keys whose colours `text` holds, in order, read back from a palette that gives each key a
/// colour of its own: its blue is the key's number and its alpha differs from every other byte.
std::string keysIn(const std::string& text)
{
    const std::regex colour("#([0-9A-F]{2})([0-9A-F]{6})(?![0-9A-Za-z_])");
    std::string keys;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), colour); match != std::sregex_iterator();
         ++match) {
        const int alpha = std::stoi((*match)[1], nullptr, 16);
        const int key = std::stoi((*match)[2], nullptr, 16) - 0x102000;
        keys += keys.empty() ? "" : " ";
        if (key < 0 || key >= int(std::size(kKeys)) || (alpha != kProbeAlpha && alpha != kProbeDisabledAlpha)) {
            keys += "?" + (*match).str();
            continue;
        }
        keys += kKeys[key];
        if (alpha == kProbeDisabledAlpha)
            keys += "|disabled";
    }
    return keys;
}

TEST(StyleSheet, EachKindTakesEachColourFromItsOwnKeyAlphaFirst)
{
    tovi::test::ScopedColorBoards boards;
    tovi::ColorPalette palette;
    tovi::ColorBoard* board = palette.addColorBoard(ETheme::Light);
    for (int key = 0; key < int(std::size(kKeys)); ++key)
        board->addColor(plix::StringUtil::ToWString(kKeys[key]),
            QStringLiteral("#C0102%1").arg(key, 3, 16, QLatin1Char('0')).toStdWString(), kProbeDisabledAlpha);
    tovi::test::ScopedAppearance appearance(ETheme::Light, &palette);
    palette.setTheme(ETheme::Light);
    for (const auto& [type, keys] : kColourKeys) {
        EXPECT_EQ(keysIn(textOf(type, nullptr)), keys) << type;
        EXPECT_EQ(keysIn(textOf(type, "probe")), keys) << type << " named";
    }
}

TEST(StyleSheet, WithoutAPaletteEveryColourIsRed)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    ::tovi::test::expectDiagnostic("Failed to get the color by the code!", 7);
    const std::string text = textOf(StyleSheet::eQLineEdit, nullptr);
    EXPECT_EQ(count(text, "#FFFF0000"), 7);
    EXPECT_EQ(count(text, "#"), 7);
}

}  // namespace

TEST(StyleSheet, EveryPictureOfTheDefaultSheetsLoadsInBothThemes)
{
    tovi::test::ScopedPalette palette(ETheme::Light);
    for (ETheme theme : {ETheme::Light, ETheme::Dark}) {
        palette.setTheme(theme);
        const std::string text = StyleSheetComposer::makeDefaultOne()->toString();
        const std::regex url("url\\(([^)]*)\\)");
        int pictures = 0;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), url); match != std::sregex_iterator();
             ++match, ++pictures) {
            const QString path = QString::fromStdString((*match)[1]);
            EXPECT_FALSE(QPixmap(path).isNull()) << "missing picture \"" << path.toStdString() << "\"";
        }
        EXPECT_EQ(pictures, 6 + 1 + 6 + 6 + 5);  // check box, combo box, spin box, radio button, tree view
    }
}
