#include "ColorPaletteConfiguration.h"

#include <tovi/Base/Check.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>

#include <algorithm>
#include <cmath>

namespace tovi {

namespace {

const QString kRoot = QStringLiteral("ColorPalette");
const QString kTheme = QStringLiteral("Theme");
const QString kColor = QStringLiteral("Color");
const QString kName = QStringLiteral("Name");
const QString kDisabledAlpha = QStringLiteral("DisabledAlpha");
const QString kKey = QStringLiteral("Key");
const QString kValue = QStringLiteral("Value");
// Far beyond the 0 to 1 of an alpha, and far from where 255 times it is no integer.
constexpr double kLargestAlpha = 1000000.0;

int alphaOf(const QXmlStreamAttributes& attributes)
{
    // Truncated, not rounded: 0.5 is 127. Text that is no number reads as 0; so does, reported, a
    // number so large that the alpha it makes is no integer at all.
    const QStringRef text = attributes.value(kDisabledAlpha);
    const double alpha = text.toDouble();
    TOVI_CHECK(std::abs(alpha) <= kLargestAlpha,
        QStringLiteral("The disabled alpha %1 is out of range: read as 0!").arg(text.toString().left(40)), return 0);
    // Beyond the fraction an alpha is no opacity: kept to eight bits, 1.5 would read as 126.
    const double fraction = std::clamp(alpha, 0.0, 1.0);
    if (fraction != alpha)
        TOVI_WARN(QStringLiteral("The disabled alpha %1 is outside 0 to 1: read as %2!")
                      .arg(text.toString().left(40))
                      .arg(fraction));
    return static_cast<int>(fraction * 255.0);
}

}  // namespace

ColorPaletteConfiguration::ColorPaletteConfiguration(ColorPalette& palette) : m_palette(palette) { }

bool ColorPaletteConfiguration::read()
{
    return read(L"ColorPalette.xml", true);
}

void ColorPaletteConfiguration::parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader)
{
    switch (token) {
    case QXmlStreamReader::StartElement:
        if (reader.name() == kRoot)
            m_boards.clear();
        else if (reader.name() == kTheme)
            addColorBoard(reader.attributes());
        else if (reader.name() == kColor)
            parseColor(reader.attributes());
        break;
    case QXmlStreamReader::EndElement:
        if (reader.name() == kTheme && !m_boards.empty())
            m_boards.pop_back();
        break;
    case QXmlStreamReader::EndDocument:
        TOVI_CHECK(m_boards.empty(), "Failed to parse this configuration file!");
        m_boards.clear();
        break;
    default:
        break;
    }
}

ColorBoard* ColorPaletteConfiguration::currentBoard() const
{
    for (auto board = m_boards.rbegin(); board != m_boards.rend(); ++board) {
        if (*board)
            return *board;
    }
    return nullptr;
}

void ColorPaletteConfiguration::addColorBoard(const QXmlStreamAttributes& attributes)
{
    // Every Theme takes one entry, an empty one when it makes no board of its own, so that its end
    // closes itself and not the Theme around it.
    ColorBoard* board = nullptr;
    if (attributes.hasAttribute(kName)) {
        board = m_palette.addColorBoard(BaseUtil::toTheme(attributes.value(kName).toString().toStdWString()));
        if (!board) {
            TOVI_WARN(QStringLiteral("this theme color board is already existed: Name=\"%1\"; its colours are left out")
                          .arg(attributes.value(kName)));
            m_boards.push_back(nullptr);
            return;
        }
    }
    m_boards.push_back(board);
    if (attributes.hasAttribute(kDisabledAlpha) && currentBoard())
        currentBoard()->setDisabledAlpha(alphaOf(attributes));
}

void ColorPaletteConfiguration::parseColor(const QXmlStreamAttributes& attributes)
{
    TOVI_CHECK(currentBoard(),
        m_boards.empty() ? QStringLiteral("Failed to parse the color palette! The Color stands outside any Theme.")
                         : QStringLiteral("Failed to parse the color palette! The Theme around it made no board."),
        return );
    if (!attributes.hasAttribute(kKey) || !attributes.hasAttribute(kValue))
        return;
    ColorBoard& board = *currentBoard();
    const int alpha = attributes.hasAttribute(kDisabledAlpha) ? alphaOf(attributes) : board.disabledAlpha();
    board.addColor(attributes.value(kKey).toString().toStdWString(), attributes.value(kValue).toString().toStdWString(),
        static_cast<unsigned char>(alpha));
}

}  // namespace tovi
