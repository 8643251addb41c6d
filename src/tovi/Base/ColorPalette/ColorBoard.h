#pragma once

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Export.h>

#include <map>
#include <string>

namespace tovi {

/// The colours of one theme: each colour code's colour, and its disabled variant (the same colour
/// with the alpha given for it). Filled from the palette file; owned by the process-wide list of
/// boards (see `ColorPalette`).
class TOVI_EXPORT ColorBoard {
public:
    explicit ColorBoard(ETheme theme);

    /// Stores the colour `value` (any text Qt takes as a colour name; other text reads as opaque
    /// black) under the code of `key`, and its disabled variant with `disabledAlpha`. A later colour
    /// of the same key replaces the earlier. A key that is no colour key is reported and ignored.
    void addColor(const std::wstring& key, const std::wstring& value, unsigned char disabledAlpha);

    /// The colour of `code`; for a code the board lacks, the colour of its smallest code. A board
    /// without any colour reports it and answers `missingColor`.
    const Color& getColor(ColorCode code) const;
    const Color& getDisabledColor(ColorCode code) const;

    ETheme theme() const { return m_theme; }

    /// The alpha of the disabled variants of colours that name none of their own; 255 by default.
    int disabledAlpha() const { return m_disabledAlpha; }
    void setDisabledAlpha(int alpha) { m_disabledAlpha = alpha; }

    /// What a lookup answers when there is no colour to give: opaque red, so that it shows.
    static const Color& missingColor();

private:
    using Colors = std::map<ColorCode, Color>;
    static const Color& lookUp(const Colors& colors, ColorCode code);

    Colors m_colors;
    Colors m_disabledColors;
    int m_disabledAlpha = 255;
    ETheme m_theme;
};

}  // namespace tovi
