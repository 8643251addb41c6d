/*
 * Keeps a flag and its check control in step: a value set on the input is pushed to the control,
 * and a tick is stored and then announced.
 */
#include <tovi/Base/ValueInput/BoolValueInput.h>

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(tovi::BoolValueInput, ValueInputBase)

BoolValueInput::BoolValueInput(std::uint16_t id, bool value, plix::OwnerPtr<Info>& info)
    : ValueInput(id, value), m_control(plix::makeOwner<CheckControl>(this, info))
{
}

BoolValueInput::~BoolValueInput() = default;

void BoolValueInput::onPostValueChanged()
{
    m_control->check(value(), nullptr);
}

void BoolValueInput::onPostAbilityChanged()
{
    m_control->setEnabled(isEnable());
}

void BoolValueInput::onCheckStateChanged(bool checked)
{
    // Stored first, so listeners already read the new state.
    setValueNoiselessly(checked);
    sendChangeEvent();
}

}  // namespace tovi
