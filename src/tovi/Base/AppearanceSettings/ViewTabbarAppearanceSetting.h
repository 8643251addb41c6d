#pragma once

#include <tovi/Base/AppearanceSettings/Region.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of the tabs of the open views. Colours start empty; the view leaves a property alone
/// while its colour is missing. The fields called aux have no reader in the library.
class TOVI_EXPORT ViewTabbarAppearanceSetting {
public:
    /// Edge of a tab's icon. The close button is a square of this plus twice `closeButtonPadding`.
    EIconSize iconSize = EIconSize::Size16;
    /// Background of a tab in its first sheet; also a colour of the close button.
    plix::OwnerPtr<Color> tabColor;
    /// Background of a tab in its second sheet, border of the tab tooltip, a colour of the close button.
    plix::OwnerPtr<Color> selectedTabColor;
    /// Caption of a tab that is neither current nor hovered, while the bar is workable.
    plix::OwnerPtr<Color> captionColor;
    /// Caption of the current or hovered tab, while the bar is workable.
    plix::OwnerPtr<Color> selectedCaptionColor;
    /// Caption of every tab while the bar is not workable.
    plix::OwnerPtr<Color> unworkableCaptionColor;
    plix::OwnerPtr<Color> auxColor1;
    plix::OwnerPtr<Color> auxColor2;
    /// The 1-pixel left border of each tab; background of the tab tooltip.
    plix::OwnerPtr<Color> tabBorderColor;
    /// Margins and spacing of a tab's layout.
    Region contentsMargins {4, 6, 4, 6};
    int spacing = 8;
    int auxInt1 = 24;
    /// Spacing between the tabs of the bar.
    int tabSpacing = 0;
    int closeButtonPadding = 2;
};

}  // namespace tovi
