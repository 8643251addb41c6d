#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of a list (a combo box) and of its pop-up. Colours start empty; the view leaves a
/// property alone while its colour is missing. `accentColor` has no reader in the library. Moves,
/// never copies: a moved-from list is left without colours.
struct TOVI_EXPORT ListAppearanceSetting {
    ListAppearanceSetting();
    ~ListAppearanceSetting();
    ListAppearanceSetting(ListAppearanceSetting&&) noexcept;
    ListAppearanceSetting& operator=(ListAppearanceSetting&&) noexcept;

    /// Least height of the widget; with `usesListView` also of a pop-up item, less 4.
    int minimumHeight = 24;
    /// Least width of the widget; a name-value row sizes its list from it.
    int minimumWidth = 50;
    int borderRadius = 2;
    int borderWidth = 1;
    /// The pop-up is a plain list view whose items get the least height above.
    bool usesListView = false;
    /// Border, background and text of the widget and of its pop-up.
    plix::OwnerPtr<Color> borderColor;
    plix::OwnerPtr<Color> accentColor;
    plix::OwnerPtr<Color> backgroundColor;
    plix::OwnerPtr<Color> textColor;
};

}  // namespace tovi
