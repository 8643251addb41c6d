#pragma once

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Export.h>

#include <vector>

class QXmlStreamAttributes;

namespace tovi {

class ColorBoard;
class ColorPalette;

/// Reads "ColorPalette.xml" into a palette: one board per `Theme` element, one colour per `Color`
/// element inside it.
///
///     <ColorPalette>
///       <Theme Name="Dark" DisabledAlpha="0.3">
///         <Color Key="Text01" Value="#F0F2F5"/>
///         <Color Key="Transparent" Value="#00000000" DisabledAlpha="0"/>
///       </Theme>
///     </ColorPalette>
///
/// `DisabledAlpha` is a fraction of full opacity; times 255 and truncated, it is the alpha of the
/// disabled variants (0.5 gives 127). A colour without one takes its theme's, which is 255 unless the
/// `Theme` element names one. A second `Theme` of a theme, and colours outside a theme, are reported
/// and skipped.
class TOVI_EXPORT ColorPaletteConfiguration : public Configuration {
public:
    /// Fills `palette`, which must outlive the reader.
    explicit ColorPaletteConfiguration(ColorPalette& palette);

    /// Reads "ColorPalette.xml" from the configuration folder.
    bool read();
    using Configuration::read;

protected:
    void parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader) override;

private:
    void addColorBoard(const QXmlStreamAttributes& attributes);
    void parseColor(const QXmlStreamAttributes& attributes);
    /// The board that takes colours: the last board of an open Theme, null when there is none.
    ColorBoard* currentBoard() const;

    ColorPalette& m_palette;
    std::vector<ColorBoard*> m_boards;  // one entry per open Theme, null for one that made no board
};

}  // namespace tovi
