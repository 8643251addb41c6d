/*
 * Maintains the tree that items form and the state each item carries. An item enters its parent's
 * list on construction and leaves it when it is discarded or destroyed. Setters store a changed
 * value and then call a hook, through which subclasses refresh their views. Events and
 * notifications travel down through the children, on the understanding that a handler may delete
 * items during the walk. The registry of unique keys and the total of open events are shared by
 * all items of the process.
 */
#include <tovi/Base/Items/Item.h>

#include <tovi/Base/BaseUtil/WeakSnapshot.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemInteriorEvent.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/UniqueString.h>

#include <QWidget>

#include <set>

namespace tovi {

namespace {

// Never destroyed: items that static objects hold go while the process ends, also after this
// registry would have gone, and a process that ends through std::exit keeps its application object
// and whatever it shows (Qt ends that way when the X connection breaks).
std::set<const plix::UniqueString*>& uniqueKeys()
{
    static auto* keys = new std::set<const plix::UniqueString*>;
    return *keys;
}

/// The sum of the on-event counts of all items, so that `isOnEvent` answers at once while no
/// event is open anywhere.
int& onEventTotal()
{
    static int total = 0;
    return total;
}

}  // namespace

Item::Item(const char* constructorName, EItemType type, Item* parent)
    : m_className(Utility::extractClassNameFrom(constructorName)), m_type(type), m_parent(parent)
{
    // The derived part of this item does not exist yet, so `addChild` may link it but must not
    // rely on its overrides.
    if (m_parent)
        m_parent->addChild(this);
}

Item::~Item()
{
    if (m_onEventCount != 0 && !m_canBeDeletedIfOnEvent)
        TOVI_WARN("This item is on event! Deleting it might cause a crash!");
    // Takes this item's open events out of the shared total; otherwise the total would never
    // return to zero and `isOnEvent` would lose its shortcut.
    onEventTotal() -= m_onEventCount;
    // A discarded item already gave up its key and its parent in `onDiscarded`.
    if (!isDiscarded()) {
        eraseUniqueKey();
        eraseParent();
    }
    // Children left behind must not point at an item that is gone.
    TOVI_ASSERT(m_children.empty(), forgetChildren());
}

Item* Item::root() const
{
    // An item without a parent is its own root.
    const Item* item = this;
    while (item->m_parent)
        item = item->m_parent;
    return const_cast<Item*>(item);
}

Item* Item::grandparent() const
{
    return m_parent ? m_parent->m_parent : nullptr;
}

Item* Item::greatgrandparent() const
{
    Item* grand = grandparent();
    return grand ? grand->m_parent : nullptr;
}

bool Item::parentIsA(EItemType type) const
{
    return m_parent && m_parent->m_type == type;
}

bool Item::grandparentIsA(EItemType type) const
{
    const Item* grand = grandparent();
    return grand && grand->m_type == type;
}

bool Item::greatgrandparentIsA(EItemType type) const
{
    const Item* greatgrand = greatgrandparent();
    return greatgrand && greatgrand->m_type == type;
}

const ItemPath& Item::path() const
{
    // Worked out on first use and then kept; an empty string marks a path not yet computed.
    if (m_path.str().empty())
        m_path.set(this);
    return m_path;
}

void Item::setInfo(const Info* info)
{
    // Compares addresses, not contents: editing the same `Info` in place raises no hook.
    // `FamilyTypeButton::assignInfo` therefore passes a new copy while the old one is still alive.
    if (m_info == info)
        return;
    m_info = info;
    onPostInfoChanged();
}

void Item::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    // Stored before the hook runs, so that a view refreshed from the hook reads the new value.
    m_visible = visible;
    onPostVisibilityChanged();
}

void Item::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    onPostAbilityChanged();
}

void Item::setBadgeVisible(bool visible)
{
    if (m_badgeVisible == visible)
        return;
    m_badgeVisible = visible;
    onPostBadgeVisibilityChanged();
}

void Item::setUniqueKey(const plix::UniqueString* uniqueKey)
{
    // A key can be set once and is not replaced while it is held. The registry compares pointers,
    // not text, and keeps the pointer, so the string must outlive its registration.
    const bool valid = !m_uniqueKey && uniqueKey && !uniqueKey->str().empty() && !uniqueKeys().count(uniqueKey);
    TOVI_CHECK(valid, "An invalid unique key!", return );
    m_uniqueKey = uniqueKey;
    uniqueKeys().insert(uniqueKey);
}

void Item::setOnEvent(bool onEvent)
{
    if (onEvent) {
        // Events nest: after two calls with true and one with false the count is 1, and the item
        // is still on event.
        ++m_onEventCount;
        ++onEventTotal();
        return;
    }
    TOVI_CHECK(m_onEventCount > 0, "This item is not on any event!", return );
    --m_onEventCount;
    --onEventTotal();
}

bool Item::isOnEvent() const
{
    if (onEventTotal() == 0)
        return false;
    if (m_onEventCount > 0)
        return true;
    // An item counts as on event while any descendant is, which protects a parent whose child is
    // still handling something.
    for (const Item* child : m_children) {
        if (child && child->isOnEvent())
            return true;
    }
    return false;
}

void Item::sendInteriorEvent(ItemInteriorEvent* event)
{
    TOVI_CHECK(event && !event->accepted(), "Failed to send an interior event!", return );
    // A handler, this item's own or a child's, may take this item, or the whole tree, away.
    const plix::WeakPtr<Item> alive(this);
    // A pre-order event reaches this item before its children; any other reaches it after them,
    // and only if no child accepted it.
    if (event->isPreOrder())
        onInteriorEvent(event);
    if (!alive)
        return;
    // Returning false ends the walk, so once the event is accepted the remaining siblings are
    // skipped. This test also covers acceptance by this item's own pre-order handler.
    forEachAlive<Item>(m_children, [event](Item* child) {
        if (event->accepted())
            return false;
        child->sendInteriorEvent(event);
        return true;
    });
    if (alive && !event->accepted() && !event->isPreOrder())
        onInteriorEvent(event);
}

QtItem* Item::getQtItem() const
{
    return nullptr;
}

void Item::disconnectFromQtItem()
{
    // Children are unbound first, then this item, so the subtree comes apart from the leaves
    // upwards.
    forEachAlive<Item>(m_children, [](Item* child) { child->disconnectFromQtItem(); });
    onDisconnectFromMyQtItem();
}

const plix::OwnerPtr<AppearanceSetting>& Item::appearanceSetting() const
{
    // A root that is no RootItem has no setting; asking it again would never end.
    static const plix::OwnerPtr<AppearanceSetting> none;
    return m_parent ? root()->appearanceSetting() : none;
}

ItemEventDispatcher* Item::eventDispatcher()
{
    // A root that does not override this answers null, which also stops the call from repeating on
    // itself.
    return m_parent ? root()->eventDispatcher() : nullptr;
}

void Item::onChildHeightChanged(Item* /*child*/, int /*height*/) { }

// Detaches the item at once although the object still exists: its key becomes free for another
// item, and the parent no longer lists it.
void Item::onDiscarded()
{
    eraseUniqueKey();
    eraseParent();
}

void Item::onInteriorEvent(ItemInteriorEvent* event)
{
    switch (event->kind()) {
    case ItemInteriorEvent::eSearchItemAtPosition:
        onSearchAtPosition(event);
        break;
    case ItemInteriorEvent::eThemePreferenceChanged:
        onThemePreferenceChanged();
        break;
    default:
        break;
    }
}

void Item::notifyChildren(void (Item::*notify)())
{
    // Reaches direct children only; a pointer to a virtual member still calls the child's
    // override.
    forEachAlive<Item>(m_children, [notify](Item* child) { (child->*notify)(); });
}

void Item::notifyAppearanceSettingChanged()
{
    // A child's hook may take this item, or the whole tree, away.
    const plix::WeakPtr<Item> alive(this);
    forEachAlive<Item>(m_children, [](Item* child) { child->notifyAppearanceSettingChanged(); });
    if (alive)
        onPostAppearanceSettingChanged();
}

void Item::addChild(Item* child)
{
    if (child->m_parent != this || child->m_listed)
        TOVI_FAIL(return );
    // The child remembers its own place, so `removeChild` erases it without a search. The
    // container must keep that iterator valid while other children come and go.
    child->m_placeInParent = m_children.insert(m_children.end(), child);
    child->m_listed = true;
}

void Item::removeChild(Item* child)
{
    if (child->m_parent != this || !child->m_listed)
        TOVI_FAIL(return );
    m_children.erase(child->m_placeInParent);
    child->m_listed = false;
}

void Item::forgetChildren()
{
    for (Item* child : m_children) {
        // With its parent link cleared, a child that dies later finds nothing to leave in
        // `eraseParent`.
        child->m_parent = nullptr;
        child->m_listed = false;
    }
    m_children.clear();
}

void Item::eraseParent()
{
    if (!m_parent)
        return;
    // `removeChild` checks that the child still names this parent, so the link is cleared only
    // afterwards.
    m_parent->removeChild(this);
    m_parent = nullptr;
}

void Item::eraseUniqueKey()
{
    if (!m_uniqueKey)
        return;
    // The erase inside the condition is the real work, not just a test, so the condition has to be
    // evaluated in every build.
    TOVI_CHECK(uniqueKeys().erase(m_uniqueKey) == 1, "", return );
    m_uniqueKey = nullptr;
}

void Item::onSearchAtPosition(ItemInteriorEvent* event)
{
    auto* search = dynamic_cast<SearchItemAtPositionItemInteriorEvent*>(event);
    QtItem* binding = search ? getQtItem() : nullptr;
    QWidget* widget = binding ? binding->castQWidget() : nullptr;
    if (!widget || (search->visibleOnly() && !widget->isVisible()))
        return;
    // For an 80 by 20 widget at global (100, 50), the point (130, 60) maps to (30, 10) and hits,
    // while (180, 60) maps to x = 80, one past the last column, and misses.
    const QPoint local = widget->mapFromGlobal(QPoint(search->x(), search->y()));
    if (widget->rect().contains(local))
        search->setResult(this);
}

void Item::onThemePreferenceChanged()
{
    // Refreshes this item's view alone; the event's own walk through the tree brings the change to
    // the children.
    if (QtItem* binding = getQtItem())
        binding->refresh(QtItem::eAppearanceSetting);
}

}  // namespace tovi
