#pragma once

#include <tovi/Base/AppearanceSettings/Region.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The lines a toolbar draws between adjacent blocks: horizontal lines below blocks stacked one
/// above the other, or vertical lines beside blocks placed side by side. A line lies inside the
/// block's edge by its width when that is 1 or less, else by half of it. With a length greater than
/// 0 each line is that long and centred on the edge; otherwise it runs the full extent.
class TOVI_EXPORT Separator {
public:
    Separator(const Color& color, int width, bool horizontal, int length)
        : color(color), width(width), length(length), horizontal(horizontal)
    {
    }

    Color color;
    int width;
    int length;
    bool horizontal;
};

/// The look of a toolbar widget itself: its layout margins and spacing, its background, the
/// separator between its blocks and the border lines along its edges. The styles write the fields
/// and the toolbar view reads them; the fields called aux have no reader in the library and are
/// kept for the host.
///
/// A border line is painted along each edge whose flag is set, with a pen of `borderColor`; the view
/// warns and paints none when that colour is missing.
class TOVI_EXPORT ToolbarAppearanceSetting {
public:
    /// Margins of the toolbar's layout. A child's height reaches the toolbar's handler with the top
    /// and bottom margins added.
    Region contentsMargins;
    int spacing = 0;
    /// None while empty.
    plix::OwnerPtr<Separator> separator;
    int auxInt1 = 0;
    int auxInt2 = 0;
    EIconSize iconSize = EIconSize::Size16;
    /// Background of the toolbar and of the widgets its view builds around the content.
    plix::OwnerPtr<Color> backgroundColor;
    int auxInt3 = 0;
    bool auxFlag1 = false;
    int auxInt4 = 0;
    int auxInt5 = 0;
    bool auxFlag2 = false;
    int auxInt6 = 0;
    int auxInt7 = 0;
    bool hasLeftBorder = false;
    bool hasTopBorder = false;
    bool hasRightBorder = false;
    bool hasBottomBorder = false;
    plix::OwnerPtr<Color> borderColor;
};

}  // namespace tovi
