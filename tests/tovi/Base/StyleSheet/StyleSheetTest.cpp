#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/StyleSheet/StyleSheetComposer.h>
#include <tovi/Base/StyleSheet/StyleSheetKinds.h>

#include <gtest/gtest.h>

#include <QPixmap>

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
