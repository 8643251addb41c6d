#pragma once

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <plix/WeakPtr.h>

#include <QObject>
#include <QString>
#include <QWidget>

#include <type_traits>

namespace tovi {

/// The widget side of the binding: the base of every item widget, over its Qt base class
/// `TQtBase`, its item class `TItem` and the argument types of the Qt base's constructor.
///
/// The constructor names the Qt object after the item (see `QtItem::assignQtObjectName`) but does
/// not attach: the concrete widget builds its children, then calls `setQtItem(this)` on its item
/// and refreshes itself once for each aspect it shows. The destructor detaches, so a widget that
/// Qt deletes with its parent leaves no dangling pointer in its item. The item pointer is weak: a
/// widget whose item has gone answers null for `item`, and its handlers must tolerate that.
template<class TQtBase, class TItem, class... TArguments> class QtItemWith : public TQtBase, public QtItem {
public:
    QWidget* castQWidget() override;
    /// Detached, nameless, hidden, without parent and deleted at the next pass of the event loop,
    /// so a widget may retire itself from one of its own handlers. The item widgets under it detach
    /// at once too, so its items may have new views before then.
    void destroy() override;
    /// Lets go of the item, and detaches it when the item is bound to this widget; an item that
    /// refused this widget keeps the one it has.
    void disconnectFromItem() override { detach(); }

    /// The item, or null once detached or gone, or when the item refused this widget.
    TItem* item() const { return m_item.get(); }

    /// Forgets the numbering of every widget name under this item, this widget's key included.
    /// Without an item it warns "Cannot call this method in this time!".
    void clearQtObjectNames();
    /// Names a plain child widget after this one: this name, "->", the child's class and, for an
    /// index of 0 or more, '#' and the index.
    void setChildQtObjectName(QWidget* child, int index) const;

protected:
    /// `constructorName` is the most derived widget's, as a literal: "tovi::QtBlock::QtBlock".
    /// An item that has a widget already warns "The Item should not have connected with any Qt
    /// item!"; this widget is named all the same, attaching it will fail, and it keeps no item:
    /// `item` answers null, so the refused widget drives nothing and builds nothing from it.
    QtItemWith(const char* constructorName, TItem* item, TArguments... arguments);
    ~QtItemWith() override { detach(); }

    /// The first half of `destroy`, for widgets; false when this is no widget.
    bool destroyAsQtWidget();
    /// As `clearQtObjectNames`, but this widget's own key keeps its numbering.
    void clearQtObjectNamesUnderMe();

private:
    void detach();

    plix::WeakPtr<TItem> m_item;
};

template<class TQtBase, class TItem, class... TArguments>
QtItemWith<TQtBase, TItem, TArguments...>::QtItemWith(const char* constructorName, TItem* item, TArguments... arguments)
    : TQtBase(arguments...), QtItem(constructorName), m_item(item && !item->hasQtItem() ? item : nullptr)
{
    if (item && item->hasQtItem())
        TOVI_WARN("The Item should not have connected with any Qt item!");
    if constexpr (std::is_base_of_v<QObject, TQtBase>) {
        if (item)
            assignQtObjectName(item, this);
    } else {
        TOVI_WARN("A QtItemWith should inherit from QObject, at least!");
    }
}

template<class TQtBase, class TItem, class... TArguments>
QWidget* QtItemWith<TQtBase, TItem, TArguments...>::castQWidget()
{
    if constexpr (std::is_base_of_v<QWidget, TQtBase>)
        return this;
    else
        return nullptr;
}

template<class TQtBase, class TItem, class... TArguments> void QtItemWith<TQtBase, TItem, TArguments...>::destroy()
{
    if (!destroyAsQtWidget())
        destroyAsQtItem();
}

template<class TQtBase, class TItem, class... TArguments>
bool QtItemWith<TQtBase, TItem, TArguments...>::destroyAsQtWidget()
{
    QWidget* widget = castQWidget();
    if (!widget)
        return false;
    disconnectFromItem();
    detachViewsUnder(*widget);
    widget->setObjectName(QString());
    widget->setVisible(false);
    widget->setParent(nullptr);
    deleteQtObjectLater(widget);
    return true;
}

template<class TQtBase, class TItem, class... TArguments>
void QtItemWith<TQtBase, TItem, TArguments...>::clearQtObjectNames()
{
    TOVI_CHECK(item(), "Cannot call this method in this time!", return );
    releaseQtObjectNames(item(), true);
}

template<class TQtBase, class TItem, class... TArguments>
void QtItemWith<TQtBase, TItem, TArguments...>::clearQtObjectNamesUnderMe()
{
    TOVI_CHECK(item(), "Cannot call this method in this time!", return );
    releaseQtObjectNames(item(), false);
}

template<class TQtBase, class TItem, class... TArguments>
void QtItemWith<TQtBase, TItem, TArguments...>::setChildQtObjectName(QWidget* child, int index) const
{
    if constexpr (std::is_base_of_v<QObject, TQtBase>) {
        const QString suffix = index >= 0 ? QStringLiteral("#%1").arg(index) : QString();
        child->setObjectName(
            this->objectName() + QStringLiteral("->") + QString::fromLatin1(child->metaObject()->className()) + suffix);
    } else {
        TOVI_WARN("Failed to set the object name of the child widget!");
    }
}

template<class TQtBase, class TItem, class... TArguments> void QtItemWith<TQtBase, TItem, TArguments...>::detach()
{
    TItem* item = m_item.get();
    if (!item)
        return;
    item->detachQtItem(this);
    m_item = nullptr;
}

}  // namespace tovi
