/*
 * Shares one text field between items: setText passes a value on to the handler and the other
 * items without storing it, and validateText, which setText does not call, asks the optional
 * validator.
 */
#include "TextControl.h"

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

const EItemType TextControl::Type = EItemType::Text;

ITextControlObserver::~ITextControlObserver() = default;

// The default accepts any text and leaves message untouched.
bool ITextControlObserver::onValidateText(const std::wstring&, std::wstring*) const
{
    return true;
}

TextControlAdpatation::TextControlAdpatation() : InputControlAdaptation(TextControl::Type) { }

TextControl::TextControl(ITextControlHandler* handler, bool readonly, plix::OwnerPtr<Info>& info)
    : InputControl(Type, handler), m_readonly(readonly), m_info(std::move(info))
{
}

// A named rvalue reference is an lvalue, so this picks the constructor above, which does the move.
TextControl::TextControl(ITextControlHandler* handler, bool readonly, plix::OwnerPtr<Info>&& info)
    : TextControl(handler, readonly, info)
{
}

TextControl::~TextControl() = default;

bool TextControl::validateText(const std::wstring& text, std::wstring* message) const
{
    // One read of the weak pointer serves both the test and the call.
    const ITextControlObserver* validator = m_observer.get();
    return !validator || validator->onValidateText(text, message);
}

void TextControl::setText(const std::wstring& text, const TextControlAdpatation* source)
{
    // The items may edit the caller's string while they are told; each gets the value as it came.
    const std::wstring value = text;
    notifyChange<TextControlAdpatation>(
        kValueChannel, source, [&] { static_cast<ITextControlHandler*>(inputControlHandler())->onTextChanged(value); },
        [&](TextControlAdpatation& item) { item.onTextChanged(value); });
}

}  // namespace tovi
