#pragma once

#include <tovi/Base/Items/EItemType.h>
#include <tovi/Export.h>

#include <cstdint>

class QWidget;

namespace tovi {

class AppearanceSetting;
class ButtonAppearanceSetting;
class Item;
class QtItem;

/// What a container view hands to the view it makes for one of its items.
struct ViewPlace {
    /// The container's widget. Views that are made without parent get theirs from the layout.
    QWidget* parent = nullptr;
    /// The tree's appearance; buttons are only made with one.
    AppearanceSetting* appearance = nullptr;
    /// The look of buttons in this container.
    const ButtonAppearanceSetting* buttonSetting = nullptr;
    /// 0 lays a button's icon and caption side by side, 1 puts the caption below the icon.
    std::uint8_t buttonDirection = 0;
};

/// The choice of a view by item kind, shared by every container view. Rows are tested in a fixed
/// order with the item cast, so every button kind is tried before the generic button row.
struct ViewRow {
    /// The kind of the row; `EItemType::ButtonEx` for buttons of a kind that has no view.
    EItemType kind;
    bool (*accepts)(Item* item);
    /// Makes the view, bound to the item; null for kinds that are shown by no view.
    QtItem* (*make)(Item* item, const ViewPlace& place);
};

/// The first row that accepts `item`, or null when no container can show it.
TOVI_EXPORT const ViewRow* viewRowFor(Item* item);

}  // namespace tovi
