/*
 * Checks that a button's appearance settings survive cloning, that a custom icon size counts only
 * in custom mode, and that setting a colour replaces just that one. The clone test fills a source
 * through makeUnusual, clones it and reads the copy back getter by getter, while colorsOf turns
 * the colours into a list that can be compared in one step. The getters hand out colours as
 * pointers, so comparing their results directly would compare addresses, not colours.
 */
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>

#include <gtest/gtest.h>

namespace tovi {
namespace {

using Colors = std::vector<Color>;

// Entries follow a fixed order, so the same position in two lists means the same colour role. A
// colour whose getter is missing from the array would go unchecked by the clone tests.
Colors colorsOf(const ButtonAppearanceSetting& button)
{
    const Color* colors[] = {button.backgroundColor(), button.hoverColor(), button.pressedColor(),
        button.selectedColor(), button.disabledColor(), button.borderColor(), button.hoveredBorderColor(),
        button.pressedBorderColor(), button.selectedBorderColor(), button.disabledBorderColor(), button.textColor(),
        button.hoveredTextColor(), button.pressedTextColor(), button.selectedTextColor(), button.disabledTextColor()};
    Colors values;
    for (const Color* color : colors) {
        // This check is not fatal: a null colour fails the test, but the loop goes on and a
        // default Color takes its place, so later entries keep their positions.
        EXPECT_NE(color, nullptr);
        values.push_back(color ? *color : Color());
    }
    return values;
}

// A button whose every value differs from the defaults.
void makeUnusual(ButtonAppearanceSetting& button)
{
    // Without this mode iconWidthPixel() and iconHeightPixel() would ignore the 40 and 20 set
    // below, and the clone test could not see whether they were copied.
    button.setIconSize(EIconSize::Custom);
    button.setCustomIconWidth(40);
    button.setCustomIconHeight(20);
    button.setArrowSize(EIconSize::Size24);
    button.setCheckBoxSize(EIconSize::Size32);
    button.setFontSize(10);
    button.setCustomizeArrowInfo(Info(L"caption", L"tooltip", L":/images/Arrow/TitleBar"));
    // Width and height differ, as do the minimum and maximum pairs below, so a clone that swaps
    // two fields is caught.
    button.setWidth(30);
    button.setHeight(31);
    button.setMinWidth(5);
    button.setMinHeight(6);
    button.setMaxWidth(300);
    button.setMaxHeight(301);
    button.setSpacing(3);
    button.setPadding({1, 2, 3, 4});
    button.setBorderRadius(7);
    // Takes a flag, not a number of pixels: false reads back as a borderWidth() of 0.
    button.setBorderWidth(false);
    button.setSizeConstraint(ELayoutSizeConstraint::FixedSize);
    button.setSizePolicy(ESizePolicy::Expanding, ESizePolicy::Fixed);
    button.setTextAlignment(kLeftAlignedText);
    button.setMaxTextWidth(72);
    button.setDisabledAlphaValue(100);
    button.setCaptionVisible(false);
    button.setArrowVisible(false);
    button.setClickedPopup(true);
    button.setPopupAlignRight(true);
    button.setBackgroundColor(1, 2, 3, 4);
    button.setHoverColor(Color(5, 6, 7, 8));
    button.setDisabledBorderColor(9, 10, 11, 12);
    button.setDisabledTextColor(Color(13, 14, 15, 16));
}

TEST(ButtonAppearanceSetting, CloneIsAFullCopyWithColoursOfItsOwn)
{
    ButtonAppearanceSetting source;
    makeUnusual(source);
    const Colors sourceColors = colorsOf(source);

    const plix::OwnerPtr<ButtonAppearanceSetting> copy = source.clone();
    ASSERT_TRUE(copy);

    EXPECT_EQ(copy->iconWidthPixel(), 40);
    EXPECT_EQ(copy->iconHeightPixel(), 20);
    EXPECT_EQ(copy->arrowSize(), EIconSize::Size24);
    EXPECT_EQ(copy->checkBoxSize(), EIconSize::Size32);
    EXPECT_EQ(copy->fontSize(), 10u);
    // Fatal, because the next line dereferences the arrow info, which is null for a standard
    // arrow.
    ASSERT_TRUE(copy->hasCustomizeArrow());
    EXPECT_EQ(*copy->customizeArrowInfo(), Info(L"caption", L"tooltip", L":/images/Arrow/TitleBar"));
    // Equal content at a different address: the copy must hold an Info of its own, not point at
    // the source's.
    EXPECT_NE(copy->customizeArrowInfo(), source.customizeArrowInfo());
    EXPECT_EQ(copy->width(), 30);
    EXPECT_EQ(copy->height(), 31);
    EXPECT_EQ(copy->minWidth(), 5);
    EXPECT_EQ(copy->minHeight(), 6);
    EXPECT_EQ(copy->maxWidth(), 300);
    EXPECT_EQ(copy->maxHeight(), 301);
    EXPECT_EQ(copy->spacing(), 3);
    // The outer parentheses are needed: the preprocessor would otherwise split the braces at their
    // commas into extra macro arguments.
    EXPECT_EQ(copy->padding(), (Region {1, 2, 3, 4}));
    EXPECT_EQ(copy->borderRadius(), 7);
    EXPECT_EQ(copy->borderWidth(), 0);
    EXPECT_EQ(copy->sizeConstraint(), ELayoutSizeConstraint::FixedSize);
    EXPECT_EQ(copy->horizontalSizePolicy(), ESizePolicy::Expanding);
    EXPECT_EQ(copy->verticalSizePolicy(), ESizePolicy::Fixed);
    EXPECT_EQ(copy->textAliginment(), kLeftAlignedText);
    EXPECT_EQ(copy->maxTextWidth(), 72);
    EXPECT_EQ(copy->disabledAlphaValue(), 100);
    EXPECT_FALSE(copy->captionVisible());
    EXPECT_FALSE(copy->arrowVisible());
    EXPECT_TRUE(copy->clickedPopup());
    EXPECT_TRUE(copy->popupAlignRight());
    EXPECT_EQ(colorsOf(*copy), sourceColors);

    // Changing the source after cloning shows whether the two share a colour; the copy must still
    // read 1, 2, 3, 4.
    source.setBackgroundColor(200, 200, 200, 200);
    EXPECT_EQ(*copy->backgroundColor(), Color(1, 2, 3, 4));
}

TEST(ButtonAppearanceSetting, CloneOfAStandardArrowKeepsTheStandardArrow)
{
    const ButtonAppearanceSetting source;
    const plix::OwnerPtr<ButtonAppearanceSetting> copy = source.clone();

    EXPECT_FALSE(copy->hasCustomizeArrow());
    // The source has no arrow info here, so clone() has to carry the null over instead of copying
    // through it.
    EXPECT_EQ(copy->customizeArrowInfo(), nullptr);
    EXPECT_TRUE(copy->captionVisible());
    EXPECT_EQ(colorsOf(*copy), colorsOf(source));
}

TEST(ButtonAppearanceSetting, CustomIconSizeIsNotSquare)
{
    ButtonAppearanceSetting button;
    EXPECT_EQ(button.iconWidthPixel(), 16);
    EXPECT_EQ(button.iconHeightPixel(), 16);

    button.setCustomIconWidth(40);
    button.setCustomIconHeight(20);
    EXPECT_EQ(button.iconWidthPixel(), 16) << "the custom size counts only when asked for";

    button.setIconSize(EIconSize::Custom);
    EXPECT_EQ(button.iconWidthPixel(), 40);
    EXPECT_EQ(button.iconHeightPixel(), 20);
}

TEST(ButtonAppearanceSetting, ReplacingAColourKeepsOnlyTheLastOne)
{
    ButtonAppearanceSetting button;
    // The two calls use the two setter forms, four channels and a Color, so the second must
    // replace what the first stored.
    button.setPressedBorderColor(1, 1, 1, 1);
    button.setPressedBorderColor(Color(2, 2, 2, 2));

    EXPECT_EQ(*button.pressedBorderColor(), Color(2, 2, 2, 2));
    EXPECT_EQ(*button.selectedBorderColor(), Color(200, 200, 200, 255)) << "its neighbour is untouched";
}

}  // namespace
}  // namespace tovi
