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
}

void RootItem::setAppearanceSetting(plix::OwnerPtr<AppearanceSetting>& setting)
{
    m_appearanceSetting = std::move(setting);
}

void RootItem::changeAppearanceSetting(const std::function<void(AppearanceSetting*)>& change)
{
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
