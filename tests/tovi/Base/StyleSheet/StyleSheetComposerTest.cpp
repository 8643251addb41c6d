/*
 * Checks how a composer keeps style sheets by type and name and joins their texts into one. The
 * default composer starts with one unnamed sheet for each type; a sheet added later takes the
 * place of the one of its type and moves to the end of the text. A pointer from addStyleSheet()
 * should not be used once its type has been added again. Each test sets a palette before it makes
 * a composer.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/StyleSheet/StyleSheetComposer.h>
#include <tovi/Base/StyleSheet/StyleSheetKinds.h>

#include <gtest/gtest.h>

using tovi::StyleSheet;
using tovi::StyleSheetComposer;

namespace {

bool endsWith(const std::string& text, const std::string& end)
{
    // The length is compared first because the subtraction is unsigned: with a longer end it would
    // wrap round and compare() would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(StyleSheetComposer, DefaultOneHoldsOneUnnamedSheetOfEveryKindInTypeOrder)
{
    tovi::test::ScopedPalette palette(tovi::ETheme::Light);
    const auto composer = StyleSheetComposer::makeDefaultOne();
    std::string joined;
    for (int type = 0; type <= StyleSheet::eQTreeView; ++type) {
        const StyleSheet* sheet = composer->styleSheetBy(static_cast<StyleSheet::EType>(type), nullptr);
        ASSERT_NE(sheet, nullptr) << type;
        EXPECT_EQ(sheet->type(), type);
        EXPECT_EQ(sheet->objectName(), "");
        joined += sheet->toString();
    }
    EXPECT_EQ(composer->toString(), joined);
    EXPECT_EQ(composer->styleSheetBy(StyleSheet::eQLabel, ""), composer->styleSheetBy(StyleSheet::eQLabel, nullptr));
}

TEST(StyleSheetComposer, ANewSheetOfAKindReplacesTheOldOneAndComesLast)
{
    tovi::test::ScopedPalette palette(tovi::ETheme::Light);
    auto composer = StyleSheetComposer::makeDefaultOne();
    const StyleSheet* named = composer->addStyleSheet(StyleSheet::eQLabel, "panel");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->objectName(), "panel");
    // A null name matches the sheet of the type whatever it is called, while an empty name matches
    // only an unnamed one.
    EXPECT_EQ(composer->styleSheetBy(StyleSheet::eQLabel, nullptr), named);
    EXPECT_EQ(composer->styleSheetBy(StyleSheet::eQLabel, "panel"), named);
    EXPECT_EQ(composer->styleSheetBy(StyleSheet::eQLabel, ""), nullptr);
    EXPECT_TRUE(endsWith(composer->toString(), named->toString()));

    const StyleSheet* second = composer->addStyleSheet(StyleSheet::eQLabel, "other");
    EXPECT_EQ(composer->styleSheetBy(StyleSheet::eQLabel, "panel"), nullptr);
    EXPECT_EQ(composer->styleSheetBy(StyleSheet::eQLabel, nullptr), second);
}

TEST(StyleSheetComposer, ASheetReplacedUnderItsOwnNameKeepsTheName)
{
    tovi::test::ScopedPalette palette(tovi::ETheme::Light);
    auto composer = StyleSheetComposer::makeDefaultOne();
    const StyleSheet* old = composer->addStyleSheet(StyleSheet::eQLabel, "a name long enough to live on the heap");
    ASSERT_NE(old, nullptr);
    // The argument points into the sheet that this call replaces, so the name has to be copied
    // before that sheet is let go.
    const StyleSheet* renewed = composer->addStyleSheet(StyleSheet::eQLabel, old->objectName().c_str());
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(renewed->objectName(), "a name long enough to live on the heap");
    EXPECT_EQ(composer->styleSheetBy(StyleSheet::eQLabel, "a name long enough to live on the heap"), renewed);
}

TEST(StyleSheetComposer, RefusesATypeOutsideTheKinds)
{
    tovi::test::ScopedPalette palette(tovi::ETheme::Light);
    auto composer = StyleSheetComposer::makeDefaultOne();
    const std::string before = composer->toString();
    for (int type : {20, -1}) {
        TOVI_EXPECT_WARNING("Don't support this type of style sheet!");
        EXPECT_EQ(composer->addStyleSheet(static_cast<StyleSheet::EType>(type), nullptr), nullptr);
    }
    // A refused type must leave the sheets already held as they were.
    EXPECT_EQ(composer->toString(), before);

    StyleSheetComposer dialogOnly;
    EXPECT_EQ(dialogOnly.toString(), "");
    dialogOnly.addStyleSheet(StyleSheet::eQDialog, "dialog");
    // A dialog sheet adds no text here, so the text cannot tell whether one is held.
    EXPECT_EQ(dialogOnly.toString(), "");
}

}  // namespace
