#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of a drop-down menu and of the row of each of its entries. A row is at least
/// `itemHeight` high, and at least as wide as the larger of `minimumWidth` and its margins, twice
/// the spacing and icon column, and its text. The fields called aux have no reader in the library.
class DropdownMenuAppearanceSetting {
public:
    plix::OwnerPtr<Color> auxColor1 = plix::makeOwner<Color>(217, 221, 228, 255);
    /// Background of the menu and of a row; icon background of checkable entries.
    plix::OwnerPtr<Color> backgroundColor = plix::makeOwner<Color>(255, 255, 255, 255);
    /// Background of the row under the pointer.
    plix::OwnerPtr<Color> hoveredBackgroundColor = plix::makeOwner<Color>(217, 221, 228, 255);
    plix::OwnerPtr<Color> auxColor2 = plix::makeOwner<Color>(217, 221, 228, 255);
    plix::OwnerPtr<Color> auxColor3 = plix::makeOwner<Color>(217, 221, 228, 255);
    plix::OwnerPtr<Color> auxColor4 = plix::makeOwner<Color>(191, 218, 249, 255);
    /// Background behind the icon of an entry that is not checkable.
    plix::OwnerPtr<Color> iconBackgroundColor = plix::makeOwner<Color>(255, 255, 255, 255);
    /// Text of an entry; while empty the text keeps its default colour.
    plix::OwnerPtr<Color> textColor;
    plix::OwnerPtr<Color> separatorColor = plix::makeOwner<Color>(217, 221, 228, 255);
    /// Margins and spacing of a row's layout.
    int topMargin = 4;
    int bottomMargin = 4;
    int leftMargin = 4;
    int rightMargin = 0;
    int spacing = 4;
    /// Width kept for each of the two icon columns of a row.
    int iconSize = 16;
    int minimumWidth = 116;
    /// Position, both x and y, of an entry's icon inside its icon background.
    int iconOffset = 2;
    int itemHeight = 24;
    int separatorHeight = 1;
    /// Non-zero: the rows use 24-pixel check and sub-menu pictures; zero: 16-pixel ones.
    int largeIcons = 0;
};

}  // namespace tovi
