/*
 * Keeps a vector of row states in step with a check-list control and the drop-down control inside
 * it. A flag marks the time in which this input itself is showing a value, so that reports
 * arriving then are not taken for the user's ticks.
 */
#include <tovi/Base/ValueInput/CheckListValueInput.h>

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(tovi::CheckListValueInput, ValueInputBase)

CheckListValueInputOption::~CheckListValueInputOption() = default;

// The statuses are copied to both the base and the control, so they are not moved.
CheckListValueInput::CheckListValueInput(std::uint16_t id, plix::OwnerPtr<Info>&& info,
    std::vector<plix::OwnerPtr<Info>>&& itemInfos, std::vector<bool> statuses,
    plix::OwnerPtr<CheckListValueInputOption>& option)
    : ValueInput(id, statuses),
      m_control(plix::makeOwner<CheckListControl>(this, std::move(itemInfos), std::move(info), statuses)),
      m_option(std::move(option))
{
}

CheckListValueInput::~CheckListValueInput() = default;

void CheckListValueInput::onPostValueChanged()
{
    // The boards are reached through the inner drop-down control, which reports back to this
    // input first; that echo is not the user's and is kept quiet.
    const std::vector<bool> statuses = value();
    m_control->setCurrentStatus(statuses);
    // The former flag is restored rather than cleared, so a nested value change does not end the
    // outer one's quiet period.
    const bool wasShowing = m_showingValue;
    m_showingValue = true;
    plix::WeakPtr<ValueInputBase> self(this);
    m_control->dropdownMenuControl()->setCheckStatus(statuses, nullptr);
    // Showing the states may end this input; the flag is written only if it still exists.
    if (!self.expired())
        m_showingValue = wasShowing;
}

void CheckListValueInput::onPostAbilityChanged()
{
    m_control->setEnabled(isEnable());
    m_control->dropdownMenuControl()->setDropDownBoardEnable(isEnable(), nullptr);
}

void CheckListValueInput::onCheckStatusChanged(const std::vector<bool>& statuses)
{
    if (m_showingValue)
        return;
    m_control->setCurrentStatus(statuses);
    setValueNoiselessly(statuses);
    sendChangeEvent();
}

const ICheckListControlAdaptationOption* CheckListValueInput::onGetListControlAdaptationOption() const
{
    return m_option.get();
}

}  // namespace tovi
