#pragma once

#include <tovi/Base/Items/EItemType.h>
#include <tovi/Base/Items/ItemPath.h>
#include <tovi/Base/TrashBin/Trash.h>
#include <tovi/Export.h>

#include <plix/Any.h>
#include <plix/OwnerPtr.h>

#include <list>
#include <string>

namespace plix {
class UniqueString;
}

namespace tovi {

class AppearanceSetting;
class Info;
class ItemEventDispatcher;
class ItemInteriorEvent;
class QtItem;

/// The toolkit-neutral model of one piece of the user interface: a toolbar, a block, a button, a
/// tab, a tree node, a menu entry. Items form trees whose root is a `RootItem`, which holds what
/// its whole tree shares: the appearance setting and the event dispatcher.
///
/// Ownership: the children list does not own the children. Each concrete parent class owns its
/// content items through `plix::OwnerPtr`s and destroys them before its `Item` part goes; a child
/// takes itself out of its parent's list when it is destroyed or discarded. An item is never moved
/// to another parent.
///
/// Lifetime: while an event is handled on an item or below it (`isOnEvent`), the item must not be
/// deleted. An owner that removes such an item hands it to `Trash::deleteLater`; the trash bin
/// deletes it once the event is over.
class TOVI_EXPORT Item : public Trash {
public:
    using Children = std::list<Item*>;

    /// An item is its place in a tree: a copy would share the original's parent, children and
    /// unique key and, when it went, take them from the original.
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    ~Item() override;

    /// The interned class name: the last component of the name given to the constructor.
    const plix::UniqueString* className() const { return m_className; }
    EItemType type() const { return m_type; }

    const std::wstring& key() const { return m_key; }
    void setKey(const std::wstring& key) { m_key = key; }

    Item* parent() const { return m_parent; }
    /// In order of construction.
    const Children& children() const { return m_children; }

    /// Follows the parents to the top; an item without parent answers itself.
    Item* root() const;
    bool isRoot() const { return !m_parent; }
    Item* grandparent() const;
    Item* greatgrandparent() const;
    /// Whether that ancestor exists and its own kind is `type` (its `onIsA` is not asked).
    bool parentIsA(EItemType type) const;
    bool grandparentIsA(EItemType type) const;
    bool greatgrandparentIsA(EItemType type) const;

    /// Computed on first use and fixed from then on: give unique keys before anything asks.
    const ItemPath& path() const;

    const plix::Any& userData() const { return m_userData; }
    void setUserData(const plix::Any& userData) { m_userData = userData; }

    /// Not owned. Setting another pointer calls `onPostInfoChanged`.
    const Info* info() const { return m_info; }
    void setInfo(const Info* info);

    /// Each setter stores a changed value and then calls its onPost hook; an equal value does nothing.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isBadgeVisible() const { return m_badgeVisible; }
    void setBadgeVisible(bool visible);

    /// A key no other item of the process carries while this one lives undiscarded. Set once:
    /// null, an empty text, a key in use or a second key warns "An invalid unique key!".
    const plix::UniqueString* uniqueKey() const { return m_uniqueKey; }
    void setUniqueKey(const plix::UniqueString* uniqueKey);

    /// When not empty, the widget of this item is named exactly so instead of after its path.
    const std::wstring& qtObjectName() const { return m_qtObjectName; }
    void setQtObjectName(const std::wstring& name) { m_qtObjectName = name; }

    /// Counts the event frames open on this item; only `ItemEvent` calls it.
    void setOnEvent(bool onEvent);
    /// Whether an event frame is open on this item or on any item below it.
    bool isOnEvent() const;

    /// Sends `event` into this item and everything below it until the event is accepted: before
    /// the children when it is pre-order, after them otherwise. Null or an accepted event warns
    /// "Failed to send an interior event!". A handler may destroy any item of the subtree, this one
    /// included: what is gone is neither handled nor walked, and the walk goes on with the rest.
    void sendInteriorEvent(ItemInteriorEvent* event);

    /// The widget of this item as its binding, or null. Items that hand their widget to generic
    /// code (buttons, tabs, texts, toolbars, tree boards) answer it.
    virtual QtItem* getQtItem() const;
    /// Lets go of the widgets of the whole subtree, the deepest items first.
    virtual void disconnectFromQtItem();
    /// The setting and the dispatcher of the tree's root; empty and null when the root is not a
    /// `RootItem` or has none.
    virtual const plix::OwnerPtr<AppearanceSetting>& appearanceSetting() const;
    virtual ItemEventDispatcher* eventDispatcher();
    /// Told by a child whose height changed; containers that lay out by height answer it.
    virtual void onChildHeightChanged(Item* child, int height);

protected:
    /// `constructorName` is the qualified name of the most derived constructor, written as a
    /// literal, for example "tovi::PushButton::PushButton". A non-null `parent` lists the new item
    /// last among its children.
    Item(const char* constructorName, EItemType type, Item* parent);

    /// Leaves the tree: the unique key is released at once and the parent forgets this item. The
    /// item keeps its own children.
    void onDiscarded() override;
    bool onAllowToDelete() const override { return !isOnEvent(); }

    virtual void onPostInfoChanged() { }
    virtual void onPostVisibilityChanged() { }
    virtual void onPostAbilityChanged() { }
    virtual void onPostAppearanceSettingChanged() { }
    /// Every concrete item detaches its own widget here.
    virtual void onDisconnectFromMyQtItem() = 0;
    /// Whether this item stands for `type`; items that stand for several kinds widen it.
    virtual bool onIsA(EItemType type) const { return type == m_type; }
    virtual void onPostBadgeVisibilityChanged() { }
    /// Finds the item under a point, or refreshes the look after a theme change, through the
    /// item's widget.
    virtual void onInteriorEvent(ItemInteriorEvent* event);

    /// Allows deleting this item while an event is open on it, for good, without the warning.
    void setCanBeDeletedIfOnEvent() { m_canBeDeletedIfOnEvent = true; }
    /// Calls `notify` on every child in order, one level deep.
    void notifyChildren(void (Item::*notify)());
    /// Tells the subtree below, each item after its own children, then this item.
    void notifyAppearanceSettingChanged();

private:
    template<class T> friend T* itemCast(Item* item);
    template<class T> friend const T* itemCast(const Item* item);

    void addChild(Item* child);
    void removeChild(Item* child);
    void forgetChildren();
    void eraseParent();
    void eraseUniqueKey();
    void onSearchAtPosition(ItemInteriorEvent* event);
    void onThemePreferenceChanged();

    const plix::UniqueString* m_className = nullptr;
    EItemType m_type;
    std::wstring m_key;
    Item* m_parent = nullptr;
    Children m_children;
    Children::iterator m_placeInParent;  // valid while m_listed
    bool m_listed = false;
    mutable ItemPath m_path;
    plix::Any m_userData;
    const Info* m_info = nullptr;
    bool m_visible = true;
    bool m_enabled = true;
    const plix::UniqueString* m_uniqueKey = nullptr;
    std::wstring m_qtObjectName;
    int m_onEventCount = 0;
    bool m_canBeDeletedIfOnEvent = false;
    bool m_badgeVisible = false;
};

/// `item` seen as a T when its kind is `T::Type` or it stands for that kind (`onIsA`), else null.
/// A cast to `ButtonEx` accepts every button; a cast to a concrete button only that exact kind.
template<class T> T* itemCast(Item* item)
{
    return item && (item->type() == T::Type || item->onIsA(T::Type)) ? static_cast<T*>(item) : nullptr;
}

template<class T> const T* itemCast(const Item* item)
{
    return item && (item->type() == T::Type || item->onIsA(T::Type)) ? static_cast<const T*>(item) : nullptr;
}

}  // namespace tovi
