#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of a text: a line edit, or a label when it cannot be edited. Colours start empty; the
/// view leaves a property alone while its colour is missing. Moves, never copies: a moved-from text
/// is left without colours.
class TOVI_EXPORT TextAppearanceSetting {
public:
    TextAppearanceSetting();
    ~TextAppearanceSetting();
    TextAppearanceSetting(TextAppearanceSetting&&) noexcept;
    TextAppearanceSetting& operator=(TextAppearanceSetting&&) noexcept;

    /// Least width of a text shown as a label, applied when at least 1.
    int minimumWidth = 0;
    /// Least height of the text widget, applied when greater than 0.
    int minimumHeight = 0;
    int borderRadius = 0;
    /// The widget expands in both directions.
    bool expanding = false;
    /// False: the line edit has no border. True: a 1-pixel border in `borderColor` with corners of
    /// `borderRadius`, provided the radius is at least 1 and the colour is set; else the default frame.
    bool hasBorder = true;
    /// The line edit's border; also the pen of the line a name-value row paints.
    plix::OwnerPtr<Color> borderColor;
    /// The border while the line edit has the focus.
    plix::OwnerPtr<Color> focusBorderColor;
    /// Background of an editable text.
    plix::OwnerPtr<Color> backgroundColor;
    /// Background of a read-only text and of a frameless one.
    plix::OwnerPtr<Color> readOnlyBackgroundColor;
    plix::OwnerPtr<Color> readOnlyTextColor;
    /// Colour of an editable text and of a frameless one.
    plix::OwnerPtr<Color> textColor;
};

}  // namespace tovi
