#include <tovi/Base/Items/ItemInteriorEvent.h>

#include <tovi/Base/Items/Item.h>

namespace tovi {

ItemInteriorEvent::ItemInteriorEvent(Item* item, std::uint16_t kind, bool preOrder)
    : m_item(item), m_kind(kind), m_preOrder(preOrder)
{
}

void ItemInteriorEvent::send()
{
    if (m_item)
        m_item->sendInteriorEvent(this);
}

SearchItemAtPositionItemInteriorEvent::SearchItemAtPositionItemInteriorEvent(Item* item, int x, int y, bool visibleOnly)
    : ItemInteriorEvent(item, eSearchItemAtPosition, false), m_x(x), m_y(y), m_visibleOnly(visibleOnly)
{
}

ThemePreferenceChangedItemInteriorEvent::ThemePreferenceChangedItemInteriorEvent(Item* item, ETheme theme)
    : ItemInteriorEvent(item, eThemePreferenceChanged, true), m_theme(theme)
{
}

}  // namespace tovi
