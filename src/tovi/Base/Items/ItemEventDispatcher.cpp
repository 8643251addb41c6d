#include <tovi/Base/Items/ItemEventDispatcher.h>

#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/Items/Item.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/WidgetAgent.h>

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

void ItemEventDispatcher::onWidgetAgentEvent(WidgetAgent* agent)
{
    if (!agent)
        return;
    framed(agent, "tovi::ItemEventDispatcher::onWidgetAgentEvent",
        [&](ItemEvent&) { m_handler.onWidgetAgentEvent(agent); });
}

namespace {

TextControl* boundTextControl(const Text* text)
{
    InputControl* control = text->inputControl();
    return control && control->type() == TextControl::Type ? static_cast<TextControl*>(control) : nullptr;
}

}  // namespace

bool ItemEventDispatcher::onValidateText(Text* item, const std::wstring& text, std::wstring* message)
{
    if (!item)
        return false;
    return framed(item, "tovi::ItemEventDispatcher::onValidateText", [&](ItemEvent&) {
        const TextControl* control = boundTextControl(item);
        return control ? control->validateText(text, message) : true;
    });
}

void ItemEventDispatcher::onTextChanged(Text* item)
{
    if (!item)
        return;
    framed(item, "tovi::ItemEventDispatcher::onTextChanged", [&](ItemEvent& frame) {
        if (TextControl* control = boundTextControl(item)) {
            // The control's handler and the items it mirrors into may rebuild the tree: the text
            // is copied, and the handler is told only while the item is still there.
            const std::wstring text = item->text();
            control->setText(text, item);
            if (!frame.sender())
                return;
        }
        if (!frame.accepted())
            m_handler.onTextChanged(item);
    });
}

}  // namespace tovi
