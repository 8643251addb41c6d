/*
 * Links a text control with a stored string: a new value is shown in the control, while an edit
 * reported by the control is stored and then announced.
 */
#include <tovi/Base/ValueInput/TextValueInput.h>

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(tovi::TextValueInput, ValueInputBase)

TextValueInput::TextValueInput(
    std::uint16_t id, const std::wstring& value, bool readonly, plix::OwnerPtr<Info>& info, const std::wstring& suffix)
    : ValueInput(id, value), m_control(plix::makeOwner<TextControl>(this, readonly, info)), m_suffix(suffix)
{
}

TextValueInput::~TextValueInput() = default;

void TextValueInput::onPostValueChanged()
{
    // The control may end with this input; the text is copied out first.
    const std::wstring text = value();
    m_control->setText(text, nullptr);
}

void TextValueInput::onPostAbilityChanged()
{
    m_control->setEnabled(isEnable());
}

void TextValueInput::onTextChanged(const std::wstring& text)
{
    // Stored before listeners are told; the announcement comes last, so no member is touched after
    // they have run.
    setValueNoiselessly(text);
    sendChangeEvent();
}

}  // namespace tovi
