#include <tovi/Base/Items/ItemEventDispatcher.h>

#include <tovi/Base/Items/Item.h>

namespace tovi {

void ItemEventDispatcher::onHovered(Item* item, bool hovered, void* context)
{
    if (!item)
        return;
    framed(
        item, "tovi::ItemEventDispatcher::onHovered", [&](ItemEvent&) { m_handler.onHovered(item, hovered, context); });
}

void ItemEventDispatcher::onClicked(Item* item)
{
    if (!item)
        return;
    framed(item, "tovi::ItemEventDispatcher::onClicked", [&](ItemEvent& frame) {
        m_handler.onPreClicked(item);
        if (!frame.accepted())
            m_handler.onClicked(item);
    });
}

bool ItemEventDispatcher::onKeyDown(Item* item, int key, bool autoRepeat, bool alt, bool shift, bool control)
{
    if (!item)
        return false;
    return framed(item, "tovi::ItemEventDispatcher::onKeyDown",
        [&](ItemEvent&) { return m_handler.onKeyDown(item, key, autoRepeat, alt, shift, control); });
}

void ItemEventDispatcher::onSearchFinished(const std::wstring& text)
{
    framed(
        nullptr, "tovi::ItemEventDispatcher::onSearchFinished", [&](ItemEvent&) { m_handler.onSearchFinished(text); });
}

void ItemEventDispatcher::onSelectChanged(Item* item, int index, bool selected)
{
    if (!item)
        return;
    framed(item, "tovi::ItemEventDispatcher::onSelectChanged",
        [&](ItemEvent&) { m_handler.onSelectChanged(item, index, selected); });
}

}  // namespace tovi
