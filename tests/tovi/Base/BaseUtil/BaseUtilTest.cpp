/*
 * Covers the conversions between colour codes, themes and their names, and the theme and
 * background colours that BaseUtil looks up. The current theme comes from an environment that
 * ScopedAppearance installs for the length of a block, while the background colours are static
 * state that outlives a test.
 */
#include "support/Appearance.h"
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>

#include <gtest/gtest.h>

using tovi::BaseUtil;
using tovi::Color;
using tovi::ColorCode;
using tovi::ETheme;

TEST(BaseUtil, EveryColourKeyRoundTripsAndCaseMatters)
{
    // Converting each code to its key and back also proves that no two codes share a key.
    for (std::uint32_t code = 0; code < tovi::kColorCodeCount; ++code) {
        const std::wstring key = BaseUtil::toColorKey(static_cast<ColorCode>(code));
        ASSERT_FALSE(key.empty()) << code;
        EXPECT_EQ(static_cast<std::uint32_t>(BaseUtil::toColorCode(key)), code);
    }
    EXPECT_EQ(BaseUtil::toColorCode(L"Transparent"), ColorCode::Transparent);
    EXPECT_EQ(BaseUtil::toColorCode(L"text01"), ColorCode::Unknown);
    EXPECT_EQ(BaseUtil::toColorKey(ColorCode::Unknown), L"");
}

TEST(BaseUtil, ThemeNamesConvertBothWaysAndStrangersWarn)
{
    EXPECT_EQ(BaseUtil::toTheme(L"Dark"), ETheme::Dark);
    EXPECT_EQ(BaseUtil::toThemeName(ETheme::Light), L"Light");

    TOVI_EXPECT_WARNING("Don't know this theme name!");
    EXPECT_EQ(BaseUtil::toTheme(L"dark"), ETheme::Unknown);
    TOVI_EXPECT_WARNING("Don't know this theme!");
    EXPECT_EQ(BaseUtil::toThemeName(ETheme::Unknown), L"Unknown");
}

TEST(BaseUtil, CurrentThemeComesFromTheInstalledEnvironment)
{
    {
        // The inner block ends the appearance's lifetime, so the second lookup runs without an
        // environment and falls back to Dark with a warning.
        tovi::test::ScopedAppearance appearance(ETheme::Light);
        EXPECT_EQ(BaseUtil::currentTheme(), ETheme::Light);
    }
    TOVI_EXPECT_WARNING("workBench is nullptr");
    EXPECT_EQ(BaseUtil::currentTheme(), ETheme::Dark);
}

TEST(BaseUtil, SettingOneBackgroundFirstKeepsTheOtherThemesBuiltInColour)
{
    BaseUtil::setBackgroundColor(ETheme::Dark, Color(1, 2, 3));

    EXPECT_EQ(*BaseUtil::backgroundColorOf(ETheme::Dark), Color(1, 2, 3));
    ASSERT_NE(BaseUtil::backgroundColorOf(ETheme::Light), nullptr);
    EXPECT_EQ(*BaseUtil::backgroundColorOf(ETheme::Light), Color(230, 229, 227, 255));
    EXPECT_EQ(BaseUtil::backgroundColorOf(ETheme::Unknown), nullptr);

    // Replaces the test colour, which would otherwise stay in place for later tests in the same
    // process.
    BaseUtil::setBackgroundColor(ETheme::Dark, Color("#191A1C"));
}
