#pragma once

#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Export.h>

#include <string>

namespace tovi {

/// A colour as four bytes, red, green, blue and alpha, with the text forms that style sheets use.
/// A default colour is opaque black.
class TOVI_EXPORT Color {
public:
    Color() = default;
    Color(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha = 255);
    /// Parses any colour name that Qt accepts ("#RGB", "#RRGGBB", "#AARRGGBB", SVG names). A text
    /// that is no colour warns and gives opaque black.
    explicit Color(const char* html);

    unsigned char red() const { return m_red; }
    unsigned char green() const { return m_green; }
    unsigned char blue() const { return m_blue; }
    unsigned char alpha() const { return m_alpha; }

    Color& setRed(unsigned char red);
    Color& setGreen(unsigned char green);
    Color& setBlue(unsigned char blue);
    Color& setAlpha(unsigned char alpha);

    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const { return !(*this == other); }

    /// "#RRGGBB", or "#AARRGGBB" with alpha; upper-case digits.
    std::string hex(bool withAlpha) const;
    /// "rgb(25, 26, 28)".
    std::string rgb() const;
    /// "rgba(25, 26, 28, 255)": the alpha as a byte, not a fraction.
    std::string rgba() const;

    /// The current theme's colour of a palette key, or its disabled variant. Without a palette in
    /// use it warns and answers opaque red. The reference holds while the palette keeps the key;
    /// copy the colour to keep it.
    static const Color& fromCode(ColorCode code, bool disabled = false);

private:
    unsigned char m_red = 0;
    unsigned char m_green = 0;
    unsigned char m_blue = 0;
    unsigned char m_alpha = 255;
};

}  // namespace tovi
