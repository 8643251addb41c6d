/*
 * Links a list control with the current index: a new value selects the entry in the control, and a
 * pick there comes back to be stored and announced.
 */
#include <tovi/Base/ValueInput/ListValueInput.h>

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(tovi::ListValueInput, ValueInputBase)

ListValueInput::ListValueInput(
    std::uint16_t id, std::vector<plix::OwnerPtr<Info>>& itemInfos, int index, bool flag, plix::OwnerPtr<Info>& info)
    : ValueInput(id, index), m_control(plix::makeOwner<ListControl>(this, flag, itemInfos, info))
{
}

ListValueInput::~ListValueInput() = default;

void ListValueInput::onPostValueChanged()
{
    m_control->setCurrentIndex(value(), nullptr);
}

void ListValueInput::onPostAbilityChanged()
{
    m_control->setEnabled(isEnable());
}

void ListValueInput::onCurrentIndexChanged(int index)
{
    // The index is stored before the announcement, so listeners read the new choice.
    setValueNoiselessly(index);
    sendChangeEvent();
}

}  // namespace tovi
