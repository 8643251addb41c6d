#pragma once

#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Export.h>

#include <cstdint>

namespace tovi {

class Item;

/// An event sent through a whole item subtree, to each item before its children (pre-order) or
/// after them, until it is accepted. Made on the sender's stack and destroyed as its own class.
class TOVI_EXPORT ItemInteriorEvent {
public:
    enum EKind : std::uint16_t {
        eSearchItemAtPosition = 0,
        eThemePreferenceChanged = 1,
    };

    /// `item` is the root of the subtree that `send` sends the event into.
    ItemInteriorEvent(Item* item, std::uint16_t kind, bool preOrder);

    Item* item() const { return m_item; }
    std::uint16_t kind() const { return m_kind; }
    bool isPreOrder() const { return m_preOrder; }

    /// The base kind is never accepted, so it visits the whole subtree.
    virtual bool accepted() const { return false; }

    /// Sends the event into the subtree of `item`.
    void send();

private:
    Item* m_item;
    std::uint16_t m_kind;
    bool m_preOrder;
};

/// Finds the deepest item, first in child order, whose widget contains a global screen point.
/// Only items that answer a widget binding (`Item::getQtItem`) can be found. Children first;
/// accepted once found.
class TOVI_EXPORT SearchItemAtPositionItemInteriorEvent : public ItemInteriorEvent {
public:
    /// With `visibleOnly`, items whose widget is hidden are passed over.
    SearchItemAtPositionItemInteriorEvent(Item* item, int x, int y, bool visibleOnly);

    int x() const { return m_x; }
    int y() const { return m_y; }
    bool visibleOnly() const { return m_visibleOnly; }

    /// The item found, or null.
    Item* result() const { return m_result; }
    void setResult(Item* result) { m_result = result; }

    bool accepted() const override { return m_result != nullptr; }

private:
    int m_x;
    int m_y;
    bool m_visibleOnly;
    Item* m_result = nullptr;
};

/// Tells every item of a subtree, parents first, that the theme changed: each item with a widget
/// binding refreshes its look. Never accepted.
class TOVI_EXPORT ThemePreferenceChangedItemInteriorEvent : public ItemInteriorEvent {
public:
    ThemePreferenceChangedItemInteriorEvent(Item* item, ETheme theme);

    ETheme theme() const { return m_theme; }

private:
    ETheme m_theme;
};

}  // namespace tovi
