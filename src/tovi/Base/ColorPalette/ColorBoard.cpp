/*
 * Keeps two maps in step, normal and disabled colours, filled together under one code and read
 * through one shared look-up.
 */
#include "ColorBoard.h"

#include <tovi/Base/Check.h>

#include <QColor>

namespace tovi {

ColorBoard::ColorBoard(ETheme theme) : m_theme(theme) { }

void ColorBoard::addColor(const std::wstring& key, const std::wstring& value, unsigned char disabledAlpha)
{
    const ColorCode code = BaseUtil::toColorCode(key);
    TOVI_CHECK(code != ColorCode::Unknown, L"invalid color key " + key, return );

    // Text that Qt cannot parse leaves an invalid QColor, whose parts read 0, 0, 0 and 255.
    QColor parsed;
    parsed.setNamedColor(QString::fromStdWString(value));
    const Color color(parsed.red(), parsed.green(), parsed.blue(), parsed.alpha());
    m_colors[code] = color;
    // Works on a copy, so "#ff0000" with alpha 128 keeps 255 in the normal map.
    m_disabledColors[code] = Color(color).setAlpha(disabledAlpha);
}

const Color& ColorBoard::getColor(ColorCode code) const
{
    return lookUp(m_colors, code);
}

const Color& ColorBoard::getDisabledColor(ColorCode code) const
{
    return lookUp(m_disabledColors, code);
}

const Color& ColorBoard::lookUp(const Colors& colors, ColorCode code)
{
    TOVI_CHECK(!colors.empty(), "The color board holds no color!", return missingColor());
    const auto found = colors.find(code);
    // The map is sorted by code, so its first entry has the smallest; the check above ensures
    // there is one.
    return found != colors.end() ? found->second : colors.begin()->second;
}

const Color& ColorBoard::missingColor()
{
    static const Color red(255, 0, 0, 255);
    return red;
}

}  // namespace tovi
