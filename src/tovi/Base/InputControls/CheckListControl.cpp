/*
 * Builds a check list around a drop-down control of its own, and keeps the statuses that later
 * items start from.
 */
#include "CheckListControl.h"

#include <tovi/Base/BaseUtil/Info.h>

#include <utility>

namespace tovi {

const EItemType CheckListControl::Type = EItemType::ButtonControl;

ICheckListControlAdaptationOption::~ICheckListControlAdaptationOption() = default;

const ICheckListControlAdaptationOption* ICheckListControlHandler::onGetListControlAdaptationOption() const
{
    return nullptr;
}

// The same handler goes to the inner drop-down control, so it hears row checks directly; they do
// not update m_statuses, which changes only through setCurrentStatus.
CheckListControl::CheckListControl(ICheckListControlHandler* handler, std::vector<plix::OwnerPtr<Info>>&& list,
    plix::OwnerPtr<Info>&& info, const std::vector<bool>& statuses)
    : InputControl(Type, handler),
      m_list(std::move(list)),
      m_info(std::move(info)),
      m_dropdownMenuControl(plix::makeOwner<DropdownMenuControl>(handler, plix::makeOwner<Info>())),
      m_statuses(statuses)
{
}

CheckListControl::~CheckListControl() = default;

void CheckListControl::setCurrentStatus(std::vector<bool> statuses)
{
    m_statuses = std::move(statuses);
}

}  // namespace tovi
