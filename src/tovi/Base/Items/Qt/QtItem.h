#pragma once

#include <tovi/Export.h>

#include <cstdint>

class QObject;
class QWidget;

namespace plix {
class UniqueString;
}

namespace tovi {

class Item;

/// What generic code and items know of an item's widget: its class name and how to retire,
/// detach, reach and refresh it. Every widget of an item derives from it, through `QtItemWith`.
///
/// Widgets are named after their item's path (see `assignQtObjectName`); the UI journal and the
/// style sheets find them by these names.
class TOVI_EXPORT QtItem {
public:
    /// Which aspect of its item a widget is to bring up to date. A widget ignores what it does not
    /// show.
    enum EWhatDirty : std::uint16_t {
        eInfo = 0,  // caption, tooltip, icon, or the options of a list
        eVisibility = 1,
        eAbility = 2,  // enabled or not
        eSelection = 3,  // checked state, current index, selected tab
        eAppearanceSetting = 4,  // the root's appearance setting or the theme
        eUnused = 5,  // sent by nothing
        eReadonly = 6,
        eBadgeVisibility = 7,
    };

    /// `constructorName` is the qualified name of the most derived widget's constructor, as a
    /// literal; its last component is the class name.
    explicit QtItem(const char* constructorName);
    QtItem(const QtItem&) = delete;
    QtItem& operator=(const QtItem&) = delete;
    virtual ~QtItem();

    /// Retires the widget: detached, nameless, hidden, without parent and deleted later, with the
    /// item widgets under it detached at once (`detachViewsUnder`); a widget that is no `QWidget`
    /// is deleted at once.
    virtual void destroy() = 0;
    /// Breaks the binding from the widget's side; nothing happens when it has none.
    virtual void disconnectFromItem() = 0;
    /// The widget as a `QWidget`, or null when it is none.
    virtual QWidget* castQWidget() = 0;
    virtual void refresh(EWhatDirty whatDirty) = 0;

    const plix::UniqueString* className() const { return m_className; }

protected:
    /// Names `object` after `item`: the item's own object name when it has one, else its path, '/',
    /// this class name, '#' and the number of widgets of that key named before, from 0.
    void assignQtObjectName(const Item* item, QObject* object) const;
    /// Forgets the numbering of every key under `item`'s path, so that a rebuilt subtree is named
    /// as the first build was; the key of this widget itself too when `includingMine`.
    void releaseQtObjectNames(const Item* item, bool includingMine) const;
    /// Retires a widget that is no `QWidget`: detaches it and deletes it at once.
    void destroyAsQtItem();
    /// Lets go of what lies under a retiring `widget` at once, as its deletion would later: widgets
    /// that agents carry go back to their items, and every item widget below detaches from its
    /// item. So a view built next, before Qt deletes `widget`, is bound all the way down; the
    /// widgets below stay until then, and have no item.
    static void detachViewsUnder(QWidget& widget);

private:
    const plix::UniqueString* m_className;
};

}  // namespace tovi
