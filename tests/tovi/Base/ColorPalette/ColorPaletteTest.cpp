/*
 * Checks how palettes share color boards, how a board stores and answers colors, and how
 * Color::fromCode reaches them. A board added through one palette is found through another, so
 * tests that add boards this way hold a ScopedColorBoards. The current board of a palette follows
 * setTheme, and a lookup with nothing to answer from gives red and a warning.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/ColorPalette/ColorPalette.h>

#include <gtest/gtest.h>

using tovi::Color;
using tovi::ColorBoard;
using tovi::ColorCode;
using tovi::ColorPalette;
using tovi::ETheme;

namespace {

const Color kRed(255, 0, 0, 255);

TEST(ColorPalette, KeepsOneBoardPerThemeForEveryPalette)
{
    tovi::test::ScopedColorBoards boards;
    ColorPalette first;
    ColorBoard* light = first.addColorBoard(ETheme::Light);
    ASSERT_NE(light, nullptr);
    // A second board for a theme is refused with null, and the first one stays in place.
    EXPECT_EQ(first.addColorBoard(ETheme::Light), nullptr);
    EXPECT_EQ(ColorPalette().getColorBoard(ETheme::Light), light);
    EXPECT_EQ(first.getColorBoard(ETheme::Dark), nullptr);
}

TEST(ColorPalette, LoadsNoFileWhileBoardsExist)
{
    tovi::test::ScopedColorBoards boards;
    ColorPalette palette;
    // One board, even for Unknown, is enough to keep load from reading a file; the shipped palette
    // would have brought a Light board.
    palette.addColorBoard(ETheme::Unknown);
    palette.load();
    EXPECT_EQ(palette.getColorBoard(ETheme::Light), nullptr);
}

TEST(ColorPalette, FollowsTheThemeAndLosesItsBoardForAThemeWithout)
{
    tovi::test::ScopedColorBoards boards;
    ColorPalette palette;
    palette.addColorBoard(ETheme::Light)->addColor(L"Text01", L"#102030", 255);
    palette.addColorBoard(ETheme::Dark)->addColor(L"Text01", L"#F0E0D0", 255);

    palette.setTheme(ETheme::Dark);
    EXPECT_EQ(palette.getColor(ColorCode::Text01, false), Color(0xF0, 0xE0, 0xD0));
    palette.setTheme(ETheme::Light);
    EXPECT_EQ(palette.currentBoard()->theme(), ETheme::Light);

    TOVI_EXPECT_WARNING("m_currBoard != nullptr");
    // No board exists for this theme, so the palette is left without a current one instead of
    // staying on Light.
    palette.setTheme(ETheme::Unknown);
    EXPECT_EQ(palette.currentBoard(), nullptr);
    TOVI_EXPECT_WARNING("The color palette has no current board!");
    EXPECT_EQ(palette.getColor(ColorCode::Text01, false), kRed);
}

TEST(ColorPalette, PassesOverAnEntryThatHoldsNoBoard)
{
    tovi::test::ScopedColorBoards boards;
    ColorPalette::Boards list;
    // The entry without a board comes first, so the search for Dark has to get past it.
    list.emplace_back();
    list.push_back(plix::makeOwner<ColorBoard>(ETheme::Dark));
    ColorPalette::exchangeBoards(std::move(list));
    ColorPalette palette;
    TOVI_EXPECT_WARNING("board为空");
    ColorBoard* dark = palette.getColorBoard(ETheme::Dark);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->theme(), ETheme::Dark);
}

TEST(ColorBoard, StoresEachKeyWithItsDisabledVariant)
{
    ColorBoard board(ETheme::Light);
    board.addColor(L"Panel01", L"#112233", 127);
    // The later value replaces the earlier one. The alpha argument goes to the disabled variant
    // only: the plain color keeps 255 while the disabled one gets 76.
    board.addColor(L"Panel01", L"#445566", 76);
    board.addColor(L"Transparent", L"#00000000", 0);
    // Text that cannot be read as a color is stored as black instead of being dropped, and still
    // gets its disabled alpha.
    board.addColor(L"Line01", L"no colour", 76);
    TOVI_EXPECT_WARNING("invalid color key");
    // Keys are case-sensitive, so this one is refused and Panel01 keeps its color.
    board.addColor(L"panel01", L"#FFFFFF", 255);

    EXPECT_EQ(board.getColor(ColorCode::Panel01), Color(0x44, 0x55, 0x66, 255));
    EXPECT_EQ(board.getDisabledColor(ColorCode::Panel01), Color(0x44, 0x55, 0x66, 76));
    EXPECT_EQ(board.getColor(ColorCode::Transparent), Color(0, 0, 0, 0));
    EXPECT_EQ(board.getColor(ColorCode::Line01), Color(0, 0, 0, 255));
    EXPECT_EQ(board.getDisabledColor(ColorCode::Line01), Color(0, 0, 0, 76));
}

TEST(ColorBoard, AnswersTheSmallestCodeForAMissingOneAndRedWhenEmpty)
{
    ColorBoard board(ETheme::Dark);
    TOVI_EXPECT_WARNING("The color board holds no color!");
    EXPECT_EQ(board.getColor(ColorCode::Text01), kRed);

    board.addColor(L"Panel01", L"#FFFFFF", 255);
    // Panel01 is added first, yet Text02 answers for the missing Line01: the fallback goes by the
    // order of the codes, not of adding.
    board.addColor(L"Text02", L"#010203", 255);
    EXPECT_EQ(board.getColor(ColorCode::Line01), Color(1, 2, 3));
    EXPECT_EQ(board.getDisabledColor(ColorCode::Line01), Color(1, 2, 3));
}

TEST(ColorFromCode, TakesThePaletteInUseOrAnswersRed)
{
    // Asked before ScopedAppearance puts a palette in use, so the code cannot be resolved.
    TOVI_EXPECT_WARNING("Failed to get the color by the code!");
    EXPECT_EQ(Color::fromCode(ColorCode::Text01, false), kRed);

    tovi::test::ScopedColorBoards boards;
    ColorPalette palette;
    palette.addColorBoard(ETheme::Light)->addColor(L"B01", L"#1F6BD0", 76);
    palette.setTheme(ETheme::Light);
    // Declared after the palette whose address it is given, so it is destroyed first.
    tovi::test::ScopedAppearance appearance(ETheme::Light, &palette);
    EXPECT_EQ(Color::fromCode(ColorCode::B01, false), Color(0x1F, 0x6B, 0xD0, 255));
    EXPECT_EQ(Color::fromCode(ColorCode::B01, true), Color(0x1F, 0x6B, 0xD0, 76));
}

}  // namespace
