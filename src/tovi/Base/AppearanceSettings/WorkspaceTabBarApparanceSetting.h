#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of the workspace tabs of the main title bar. Everything starts empty or zero; the style
/// of the main title bar fills it. The fields called aux have no reader in the library.
///
/// A tab is as wide as its caption plus twice the sum of `textMargin` and `sideWidth`, but never
/// narrower than `minimumTabWidth`; neighbouring tabs overlap by their height.
class TOVI_EXPORT WorkspaceTabBarApparanceSetting {
public:
    /// Background of a tab that is not the current one.
    plix::OwnerPtr<Color> backgroundColor;
    /// Caption of a tab neither hovered nor current; a disabled tab uses it at alpha 0.3.
    plix::OwnerPtr<Color> textColor;
    plix::OwnerPtr<Color> hoveredTextColor;
    plix::OwnerPtr<Color> selectedTextColor;
    plix::OwnerPtr<Color> selectedBackgroundColor;
    int minimumTabWidth = 0;
    /// Fixed height of the tabs and of the bar.
    int tabHeight = 0;
    int auxInt1 = 0;
    int auxInt2 = 0;
    /// Horizontal gap between the last tab and the bar's trailing widget.
    int buttonOffset = 0;
    int textMargin = 0;
    int sideWidth = 0;
};

}  // namespace tovi
