/*
 * Ties a group of boxes to one (index, state) pair. New values go to the control by the call that
 * fits the group's kind, and the control's reports come back through one common path that stores
 * and then announces them.
 */
#include <tovi/Base/ValueInput/BoolValueInputGroup.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(tovi::BoolValueInputGroup, ValueInputBase)

BoolValueInputGroup::BoolValueInputGroup(std::uint16_t id, std::vector<plix::OwnerPtr<Info>>& itemInfos,
    const std::vector<bool>& statuses, ECheckGroupStyle style, plix::OwnerPtr<Info>& info)
    : ValueInput(id, {0, !statuses.empty() && statuses.front()}),
      m_control(plix::makeOwner<CheckGroupControl>(this, style, info, itemInfos, statuses)),
      m_exclusive(false)
{
}

BoolValueInputGroup::BoolValueInputGroup(std::uint16_t id, int index, std::vector<plix::OwnerPtr<Info>>& itemInfos,
    ECheckGroupStyle style, plix::OwnerPtr<Info>& info)
    : ValueInput(id, {index, true}), m_exclusive(true)
{
    // One state per box with only the chosen one set: index 1 of three boxes gives false, true,
    // false.
    std::vector<bool> statuses(itemInfos.size(), false);
    // Returning here leaves the control null, which is why the hooks below test it. The infos then
    // stay with the caller.
    TOVI_CHECK(index >= 0 && static_cast<std::size_t>(index) < statuses.size(), "status[value]不存在", return );
    statuses[static_cast<std::size_t>(index)] = true;
    m_control = plix::makeOwner<CheckGroupControl>(this, style, info, itemInfos, statuses);
}

BoolValueInputGroup::~BoolValueInputGroup() = default;

void BoolValueInputGroup::onPostValueChanged()
{
    if (!m_control)
        return;
    // An exclusive group uses only the index: the value (2, false) still chooses box 2.
    if (m_exclusive)
        m_control->setCurrentIndex(value().first, nullptr);
    else
        m_control->setCheckStatus(value().first, value().second, nullptr);
}

void BoolValueInputGroup::onPostAbilityChanged()
{
    if (m_control)
        m_control->setEnabled(isEnable());
}

void BoolValueInputGroup::onCurrentIndexChanged(int index)
{
    takeOver({index, true});
}

void BoolValueInputGroup::onCheckStatusChanged(int index, bool checked)
{
    takeOver({index, checked});
}

void BoolValueInputGroup::takeOver(const std::pair<int, bool>& candidate)
{
    setValueNoiselessly(candidate);
    sendChangeEvent();
}

}  // namespace tovi
