/*
 * Turns text into four colour bytes through `QColor`, and the bytes back into text for style
 * sheets. What `hex` writes can be parsed again by the constructor. The setters return the object,
 * so calls can be chained.
 */
#include "Color.h"

#include <tovi/Base/Check.h>

#include <QColor>

namespace tovi {

Color::Color(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
    : m_red(red), m_green(green), m_blue(blue), m_alpha(alpha)
{
}

Color::Color(const char* html)
{
    const QColor parsed(QString::fromUtf8(html ? html : ""));
    // Leaves before any byte is written, so the members keep their initial 0, 0, 0 and 255.
    TOVI_CHECK(parsed.isValid(), "Failed to parse this html!", return );
    m_red = static_cast<unsigned char>(parsed.red());
    m_green = static_cast<unsigned char>(parsed.green());
    m_blue = static_cast<unsigned char>(parsed.blue());
    m_alpha = static_cast<unsigned char>(parsed.alpha());
}

Color& Color::setRed(unsigned char red)
{
    m_red = red;
    return *this;
}

Color& Color::setGreen(unsigned char green)
{
    m_green = green;
    return *this;
}

Color& Color::setBlue(unsigned char blue)
{
    m_blue = blue;
    return *this;
}

Color& Color::setAlpha(unsigned char alpha)
{
    m_alpha = alpha;
    return *this;
}

bool Color::operator==(const Color& other) const
{
    return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue && m_alpha == other.m_alpha;
}

std::string Color::hex(bool withAlpha) const
{
    // Style sheets write their colours this way, many times over: no formatting machinery.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(1, '#');
    // Room for the longest form: the '#' and four pairs of digits.
    text.reserve(9);
    const auto append = [&text](unsigned char byte) {
        // The high half goes first: 0x1A gives "1" then "A", and 5 gives "05", so each byte takes
        // two digits.
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    };
    // Alpha leads because `QColor` reads eight digits as #AARRGGBB.
    if (withAlpha)
        append(m_alpha);
    append(m_red);
    append(m_green);
    append(m_blue);
    return text;
}

std::string Color::rgb() const
{
    // `to_string` takes the byte as an integer, so 25 is written "25", not as a character.
    return "rgb(" + std::to_string(m_red) + ", " + std::to_string(m_green) + ", " + std::to_string(m_blue) + ")";
}

std::string Color::rgba() const
{
    return "rgba(" + std::to_string(m_red) + ", " + std::to_string(m_green) + ", " + std::to_string(m_blue) + ", "
        + std::to_string(m_alpha) + ")";
}

}  // namespace tovi
