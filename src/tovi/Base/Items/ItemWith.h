#pragma once

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Item.h>

namespace tovi {

class QtItem;

/// The item side of the binding between an item and its widget: adds the back pointer to the
/// widget, `TQtItem`, to the item class `TItem` (`Item` or `RootItem`). Neither side owns the
/// other. The widget attaches and detaches itself through `setQtItem`; the item must be detached
/// when it is destroyed. Item headers name their widget class by forward declaration only.
template<class TQtItem, class TItem> class ItemWith : public TItem {
public:
    /// Attaches a widget to an item that has none, or detaches (null) the one it has. Anything
    /// else is a broken invariant and changes nothing.
    void setQtItem(TQtItem* qtItem);
    /// Detaches `qtItem` if it is the widget bound to this item. A widget that this item refused
    /// leaves the widget it has bound; every widget detaches itself this way.
    void detachQtItem(const QtItem* qtItem);
    bool hasQtItem() const { return m_qtItem != nullptr; }
    TQtItem* qtItem() const { return m_qtItem; }

protected:
    ItemWith(const char* constructorName, EItemType type, Item* parent) : TItem(constructorName, type, parent) { }
    /// A widget still attached is reported; it lets go of the item by itself when the item is gone.
    ~ItemWith() override { TOVI_ASSERT(nullptr == m_qtItem); }

    TQtItem* m_qtItem = nullptr;
};

template<class TQtItem, class TItem> void ItemWith<TQtItem, TItem>::setQtItem(TQtItem* qtItem)
{
    if (!m_qtItem == !qtItem)
        TOVI_FAIL(return );
    m_qtItem = qtItem;
}

template<class TQtItem, class TItem> void ItemWith<TQtItem, TItem>::detachQtItem(const QtItem* qtItem)
{
    // Compared as `QtItem`: the bound widget's class is only complete where a widget calls this.
    if (qtItem && static_cast<const QtItem*>(m_qtItem) == qtItem)
        m_qtItem = nullptr;
}

}  // namespace tovi
