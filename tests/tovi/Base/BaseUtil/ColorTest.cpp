/*
 * Checks how Color reads HTML colour text, writes it back and compares values. Text with eight hex
 * digits puts alpha first, in both directions: #80FF0000 is red 255 with alpha 0x80 = 128.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Color.h>

#include <gtest/gtest.h>

using tovi::Color;

TEST(Color, ParsesEveryFormQtAccepts)
{
    struct Case {
        const char* html;
        Color expected;
    };
    const Case cases[] = {
        {"#E6E5E3", Color(230, 229, 227, 255)},
        {"#f00", Color(255, 0, 0, 255)},
        {"#80FF0000", Color(255, 0, 0, 128)},
        {"white", Color(255, 255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Color(c.html), c.expected) << c.html;
}

TEST(Color, TextThatIsNoColourWarnsAndGivesOpaqueBlack)
{
    TOVI_EXPECT_WARNING("Failed to parse this html!");
    // The result equals a default Color, so only the warning tells a failed parse from real black.
    EXPECT_EQ(Color("not a colour"), Color(0, 0, 0, 255));
    EXPECT_EQ(Color(), Color(0, 0, 0, 255));
}

TEST(Color, WritesTheTextFormsOfStyleSheets)
{
    const Color dark(25, 26, 28, 255);
    EXPECT_EQ(dark.hex(false), "#191A1C");
    EXPECT_EQ(dark.hex(true), "#FF191A1C");
    EXPECT_EQ(dark.rgb(), "rgb(25, 26, 28)");
    EXPECT_EQ(Color(0, 0, 0, 0).rgba(), "rgba(0, 0, 0, 0)");
    EXPECT_EQ(Color(255, 0, 0, 128).hex(true), "#80FF0000");
}

TEST(Color, SettersChainAndEqualityComparesAllFourBytes)
{
    Color color;
    // Each setter has to return the object itself; with a returned copy only the red value would
    // reach color.
    color.setRed(1).setGreen(2).setBlue(3).setAlpha(4);
    EXPECT_EQ(color, Color(1, 2, 3, 4));
    EXPECT_NE(color, Color(1, 2, 3, 5));
}
