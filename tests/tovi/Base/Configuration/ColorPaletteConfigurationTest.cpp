/*
 * Reads palette files through ColorPaletteConfiguration and checks the boards and colors that
 * result. The fixture writes an XML text to a temporary folder, reads it into its own palette and
 * looks the colors up by theme and code, while ScopedColorBoards keeps the shared boards of one
 * test apart from the next. Expected warnings are registered before the read that raises them. The
 * last test loads the shipped palette instead and checks that it is complete.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/Configuration/ColorPaletteConfiguration.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using tovi::Color;
using tovi::ColorBoard;
using tovi::ColorCode;
using tovi::ColorPalette;
using tovi::ETheme;

namespace {

class PaletteFile : public ::testing::Test {
protected:
    /// Reads `content` as a palette file into the palette; answers the reader's result.
    bool read(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("ColorPalette.xml"));
        QFile out(path);
        // A test may read more than once through this one path, and truncating keeps a shorter
        // text from ending in the remains of a longer one.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        // Closing flushes the buffered text, which must be on disk before the reader opens the
        // file by its path.
        out.close();
        // The path is complete, hence false; with true a name is looked up in the configuration
        // folder.
        return tovi::ColorPaletteConfiguration(m_palette).read(path.toStdWString(), false);
    }
    unsigned disabledAlphaOf(ETheme theme, ColorCode code)
    {
        // The theme must have a board already, since getColorBoard answers null for one without.
        return m_palette.getColorBoard(theme)->getDisabledColor(code).alpha();
    }

    QTemporaryDir m_dir;
    // Declared before the palette, so the boards are set aside before it is made and restored
    // after it is gone.
    tovi::test::ScopedColorBoards m_boards;
    ColorPalette m_palette;
};

TEST_F(PaletteFile, GivesDisabledVariantsTheTruncatedAlphaOfTheColourOrItsTheme)
{
    ::tovi::test::expectDiagnostic("The disabled alpha 1.5 is outside 0 to 1: read as 1!", 1);
    ::tovi::test::expectDiagnostic("The disabled alpha -0.2 is outside 0 to 1: read as 0!", 1);
    // An alpha is the fraction times 255, cut down to a whole number: Panel01 takes 0.4 from its
    // theme and gets 102, and Panel02 has its own 0.5, which makes 127.5 and gives 127. The
    // unreadable x of Line01 counts as 0 and does not fall back to the theme's 0.4.
    EXPECT_TRUE(read(R"(<ColorPalette>
        <Theme Name="Dark" DisabledAlpha="0.4">
          <Color Key="Panel01" Value="#3A3F47"/>
          <Color Key="Panel02" Value="#32363D" DisabledAlpha="0.5"/>
          <Color Key="Panel03" Value="#414751" DisabledAlpha="1.5"/>
          <Color Key="Line01" Value="#4A505A" DisabledAlpha="x"/>
          <Color Key="Line02"/>
          <Color Key="Line03" Value="#4A505A" DisabledAlpha="-0.2"/>
        </Theme>
        <Theme Name="Light"><Color Key="Panel01" Value="#FFFFFF"/></Theme>
        </ColorPalette>)"));

    const ColorBoard* dark = m_palette.getColorBoard(ETheme::Dark);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getColor(ColorCode::Panel01), Color(0x3A, 0x3F, 0x47));
    EXPECT_EQ(dark->getDisabledColor(ColorCode::Panel01), Color(0x3A, 0x3F, 0x47, 102));
    EXPECT_EQ(disabledAlphaOf(ETheme::Dark, ColorCode::Panel02), 127u);
    EXPECT_EQ(disabledAlphaOf(ETheme::Dark, ColorCode::Panel03), 255u);  // not 382 kept to eight bits
    EXPECT_EQ(disabledAlphaOf(ETheme::Dark, ColorCode::Line03), 0u);  // not -51 kept to eight bits
    EXPECT_EQ(disabledAlphaOf(ETheme::Dark, ColorCode::Line01), 0u);
    // A missing code is answered with the board's smallest one, here Panel01, so equal colors show
    // that Line02 is absent.
    EXPECT_EQ(dark->getColor(ColorCode::Line02), dark->getColor(ColorCode::Panel01));  // not stored
    // The Light theme gives no alpha, and its disabled colors then stay opaque.
    EXPECT_EQ(disabledAlphaOf(ETheme::Light, ColorCode::Panel01), 255u);
}

TEST_F(PaletteFile, ReportsAnAlphaSoLargeThatItIsNoIntegerAndReadsItAsZero)
{
    ::tovi::test::expectDiagnostic("is out of range: read as 0!", 3);
    ::tovi::test::expectDiagnostic("The disabled alpha 1000 is outside 0 to 1: read as 1!", 1);
    // The theme's 1e308, the -9999999999 and the nan cannot be held in an int and are the three
    // reports of a value read as 0. The 1000 still fits, even scaled to 255000, so it is brought
    // down to 1 like the 1.5 in the test before and gives 255.
    EXPECT_TRUE(read(R"(<ColorPalette>
        <Theme Name="Dark" DisabledAlpha="1e308">
          <Color Key="Panel01" Value="#3A3F47" DisabledAlpha="-9999999999"/>
          <Color Key="Panel02" Value="#32363D" DisabledAlpha="nan"/>
          <Color Key="Panel03" Value="#414751" DisabledAlpha="1000"/>
        </Theme>
        </ColorPalette>)"));
    EXPECT_EQ(disabledAlphaOf(ETheme::Dark, ColorCode::Panel01), 0u);
    EXPECT_EQ(disabledAlphaOf(ETheme::Dark, ColorCode::Panel02), 0u);
    EXPECT_EQ(disabledAlphaOf(ETheme::Dark, ColorCode::Panel03), 255u);
}

TEST_F(PaletteFile, SkipsASecondThemeOfAThemeAndColoursOutsideAnyTheme)
{
    TOVI_EXPECT_WARNING("this theme color board is already existed");
    ::tovi::test::expectDiagnostic("Failed to parse the color palette!", 3);
    // The three failures are the color outside a theme and the two inside the second Light, which
    // gets no board. None of them reaches the first Light board, so Text01 keeps the value
    // #000002.
    EXPECT_TRUE(read(R"(<ColorPalette>
        <Color Key="Text01" Value="#000001"/>
        <Theme Name="Light"><Color Key="Text01" Value="#000002"/></Theme>
        <Theme Name="Light"><Color Key="Text01" Value="#000003"/><Color Key="Text02" Value="#000004"/></Theme>
        </ColorPalette>)"));
    EXPECT_EQ(m_palette.getColorBoard(ETheme::Light)->getColor(ColorCode::Text01), Color(0, 0, 2));
}

TEST_F(PaletteFile, AThemeInsideAThemeEndsItselfAndNotTheThemeAroundIt)
{
    // A nameless Theme gives its alpha to the board around it, a second Theme of a theme makes
    // nothing; after either, the colours of the Theme around it still go to its board.
    TOVI_EXPECT_WARNING("this theme color board is already existed");
    EXPECT_TRUE(read(R"(<ColorPalette>
        <Theme Name="Light">
          <Theme DisabledAlpha="0.4"/>
          <Color Key="Text01" Value="#000001"/>
          <Theme Name="Light"/>
          <Color Key="Text02" Value="#000002"/>
        </Theme>
        </ColorPalette>)"));
    const ColorBoard* light = m_palette.getColorBoard(ETheme::Light);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getColor(ColorCode::Text01), Color(0, 0, 1));
    // This color follows the refused second Light and would be lost if the end of that element
    // also ended the Theme around it.
    EXPECT_EQ(light->getColor(ColorCode::Text02), Color(0, 0, 2));
    // 0.4 times 255 is 102: the alpha set by the nameless Theme still holds after the second Light
    // was refused.
    EXPECT_EQ(disabledAlphaOf(ETheme::Light, ColorCode::Text02), 102u);
}

TEST_F(PaletteFile, ReportsAMissingEmptyOrCutOffFileAndKeepsWhatCameBeforeTheBreak)
{
    TOVI_EXPECT_WARNING("Missing.xml does not exist!");
    EXPECT_FALSE(tovi::ColorPaletteConfiguration(m_palette).read(
        m_dir.filePath(QStringLiteral("Missing.xml")).toStdWString(), false));

    TOVI_EXPECT_WARNING("Failed to read the xml file!");
    EXPECT_FALSE(read(""));
    EXPECT_EQ(m_palette.getColorBoard(ETheme::Light), nullptr);

    TOVI_EXPECT_WARNING("Failed to parse");
    // The text breaks off inside a tag. Colors read before that point are not rolled back, so a
    // false result does not mean that the palette is unchanged.
    EXPECT_FALSE(read(R"(<ColorPalette><Theme Name="Light"><Color Key="Text01" Value="#000002"/><Col)"));
    EXPECT_EQ(m_palette.getColorBoard(ETheme::Light)->getColor(ColorCode::Text01), Color(0, 0, 2));
}

TEST(ShippedPalette, GivesEveryKeyInBothThemesWithTheDisabledAlphaOfItsTheme)
{
    tovi::test::ScopedColorBoards boards;
    ColorPalette palette;
    // load reads the file only while no boards exist, so the scope above has to come first.
    palette.load();
    for (ETheme theme : {ETheme::Light, ETheme::Dark}) {
        const ColorBoard* board = palette.getColorBoard(theme);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->disabledAlpha(), 76);
        std::set<unsigned> colours;
        for (std::uint32_t code = 0; code < tovi::kColorCodeCount; ++code) {
            const auto key = static_cast<ColorCode>(code);
            const Color& colour = board->getColor(key);
            // Packs the three components into one number, eight bits each, so that the set counts
            // the different colors; alpha is left out.
            colours.insert(colour.red() << 16 | colour.green() << 8 | colour.blue());
            // Transparent keeps alpha 0 in its disabled variant too, so it is passed over here and
            // checked after the loop.
            if (key != ColorCode::Transparent) {
                EXPECT_EQ(board->getDisabledColor(key).alpha(), 76u);
            }
        }
        EXPECT_GE(colours.size(), 28u);  // no key fell back to another's colour
        EXPECT_EQ(board->getColor(ColorCode::Transparent), Color(0, 0, 0, 0));
        EXPECT_EQ(board->getDisabledColor(ColorCode::Transparent).alpha(), 0u);

        // Fixed colours are drawn on these: light text on TopB1, dark text on TopT2 and Button02.
        const auto lightness
            = [board](ColorCode key) { return QColor(board->getColor(key).hex(false).c_str()).lightness(); };
        // QColor gives lightness from 0 to 255, so these bounds ask for one clearly dark color and
        // two clearly light ones.
        EXPECT_LT(lightness(ColorCode::TopB1), 80);
        EXPECT_GT(lightness(ColorCode::TopT2), 200);
        EXPECT_GT(lightness(ColorCode::Button02), 200);
    }
}

}  // namespace
