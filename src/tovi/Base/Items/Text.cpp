#include <tovi/Base/Items/Text.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/ViewVisibility.h>

#include <plix/WeakPtr.h>

namespace tovi {

Text::Text(Item* parent) : ItemWith("tovi::Text::Text", Type, parent) { }

Text::~Text()
{
    disconnectFromQtItem();
}

void Text::setText(const std::wstring& text, bool notify)
{
    // Toolbar files are read before their handler is installed: their texts are shown all the
    // same, and only the report needs the dispatcher. A text the bound control refuses is never
    // kept, with a handler or without.
    ItemEventDispatcher* dispatcher = eventDispatcher();
    const auto* control = dynamic_cast<const TextControl*>(inputControl());
    if (dispatcher || control) {
        const plix::WeakPtr<Text> self(this);
        std::wstring message;
        const bool accepted
            = dispatcher ? dispatcher->onValidateText(this, text, &message) : control->validateText(text, &message);
        // The validator is the host's: it may have given the tree another handler, or none, or
        // taken this text away. What is reported goes to the handler installed now.
        if (!self)
            return;
        if (!accepted) {
            if (qtItem()) {
                qtItem()->showBalloonTip(&message);
                qtItem()->setText(m_text);
            }
            return;
        }
        dispatcher = eventDispatcher();
    }
    const bool changed = notify && text != m_text;
    m_text = text;
    if (qtItem())
        qtItem()->setText(m_text);
    if (changed && dispatcher)
        dispatcher->onTextChanged(this);
}

void Text::setReadonly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    if (qtItem())
        qtItem()->refresh(QtItem::eReadonly);
}

void Text::setStyle(const ToviTextStyle& style)
{
    if (style == m_style)
        return;
    m_style = style;
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

QtItem* Text::getQtItem() const
{
    return qtItem();
}

void Text::onPostVisibilityChanged()
{
    if (qtItem())
        followItemVisibility(*qtItem(), visible());
}

void Text::onPostAbilityChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAbility);
}

void Text::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void Text::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

void Text::onAbilityChanged(bool enabled)
{
    setEnabled(enabled);
}

void Text::onCollectLocation(std::set<const plix::UniqueString*>& locations) const
{
    if (const Item* top = root())
        if (top->uniqueKey())
            locations.insert(top->uniqueKey());
}

void Text::onTextChanged(const std::wstring& text)
{
    setText(text, false);
}

}  // namespace tovi
