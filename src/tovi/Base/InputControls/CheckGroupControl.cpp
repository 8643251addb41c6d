/*
 * Holds the ticks of a group of check boxes and reports changes to the handler and to the items
 * showing the group. `setCheckStatus` changes a single box, whereas `setCurrentIndex` leaves
 * exactly one ticked; both update the stored ticks before anyone is told.
 */
#include "CheckGroupControl.h"

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

const EItemType CheckGroupControl::Type = EItemType::CheckGroup;

CheckGroupControlAdpatation::CheckGroupControlAdpatation() : InputControlAdaptation(CheckGroupControl::Type) { }

CheckGroupControl::CheckGroupControl(ICheckGroupControlHandler* handler, ECheckGroupStyle style,
    plix::OwnerPtr<Info>& info, std::vector<plix::OwnerPtr<Info>>& itemInfos, const std::vector<bool>& statuses,
    ECheckGroupDirection direction)
    : InputControl(Type, handler), m_style(style), m_direction(direction), m_info(std::move(info)), m_statuses(statuses)
{
    m_itemInfos.reserve(itemInfos.size());
    // The caller's vector keeps its length but is left with empty owners.
    for (plix::OwnerPtr<Info>& itemInfo : itemInfos)
        m_itemInfos.push_back(std::move(itemInfo));
}

CheckGroupControl::~CheckGroupControl() = default;

ICheckGroupControlHandler* CheckGroupControl::handler() const
{
    return static_cast<ICheckGroupControlHandler*>(inputControlHandler());
}

void CheckGroupControl::GetList(std::vector<const Info*>& infos) const
{
    // Appends without clearing `infos` first; the control keeps ownership of what the pointers
    // refer to.
    for (const plix::OwnerPtr<Info>& itemInfo : m_itemInfos)
        infos.push_back(itemInfo.get());
}

void CheckGroupControl::setCheckStatus(int index, bool checked, const CheckGroupControlAdpatation* source)
{
    // The sign is tested first, since the cast would turn a negative index into a huge one. An
    // index outside the list stores nothing but is still reported.
    if (index >= 0 && static_cast<std::size_t>(index) < m_statuses.size())
        m_statuses[static_cast<std::size_t>(index)] = checked;
    // Boxes are told apart, so that a handler that ticks another box in its answer does not cut
    // this walk short.
    notifyPartChange<CheckGroupControlAdpatation>(
        index, source, [&] { handler()->onCheckStatusChanged(index, checked); },
        [=](CheckGroupControlAdpatation& group) { group.onCheckStatusChanged(index, checked); });
}

void CheckGroupControl::setCurrentIndex(int index, const CheckGroupControlAdpatation* source)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_statuses.size()) {
        // With ticks {true, false, true}, index 1 gives {false, true, false}. An index such as -1
        // leaves the ticks as they are.
        m_statuses.assign(m_statuses.size(), false);
        m_statuses[static_cast<std::size_t>(index)] = true;
    }
    // A choice sets every box: a box change still being told is older than it.
    supersedeParts();
    notifyChange<CheckGroupControlAdpatation>(
        kValueChannel, source, [&] { handler()->onCurrentIndexChanged(index); },
        [index](CheckGroupControlAdpatation& group) { group.onCurrentIndexChanged(index); });
}

}  // namespace tovi
