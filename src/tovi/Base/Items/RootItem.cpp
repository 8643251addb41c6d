/*
 * Keeps what an item tree shares, its appearance setting and its event dispatcher, and spreads a
 * setting change through the tree without relying on the root outliving the callback.
 */
#include <tovi/Base/Items/RootItem.h>

#include <tovi/Base/Items/ItemEventDispatcher.h>

#include <plix/WeakPtr.h>

namespace tovi {

RootItem::RootItem(const char* constructorName, EItemType type, Item* /*parent*/) : Item(constructorName, type, nullptr)
{
}

RootItem::~RootItem()
{
    m_eventDispatcher = nullptr;
    m_appearanceSetting = nullptr;
    m_replacedSettings.clear();
}

void RootItem::setAppearanceSetting(plix::OwnerPtr<AppearanceSetting>& setting)
{
    if (m_appearanceSetting && m_appearanceSetting.get() != setting.get())
        m_replacedSettings.push_back(std::move(m_appearanceSetting));
    m_appearanceSetting = std::move(setting);
}

void RootItem::changeAppearanceSetting(const std::function<void(AppearanceSetting*)>& change)
{
    // `change` may delete this root, so the weak pointer is tested before the notification touches
    // any member again.
    const plix::WeakPtr<Item> alive(this);
    change(m_appearanceSetting.get());
    if (alive)
        notifyAppearanceSettingChanged();
}

void RootItem::setEventHandler(IItemEventHandler* handler)
{
    m_eventDispatcher = nullptr;
    if (handler)
        m_eventDispatcher = plix::makeOwner<ItemEventDispatcher>(*handler);
}

}  // namespace tovi
