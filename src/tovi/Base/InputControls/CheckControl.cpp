/*
 * Passes a check box's new value to its handler and to the items that show it, without storing the
 * value.
 */
#include "CheckControl.h"

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

const EItemType CheckControl::Type = EItemType::Check;

CheckControlAdpatation::CheckControlAdpatation() : InputControlAdaptation(CheckControl::Type) { }

CheckControl::CheckControl(ICheckControlHandler* handler, plix::OwnerPtr<Info>& info)
    : InputControl(Type, handler), m_info(std::move(info))
{
}

CheckControl::CheckControl(ICheckControlHandler* handler, plix::OwnerPtr<Info>&& info) : CheckControl(handler, info) { }

CheckControl::~CheckControl() = default;

// Unlike a control that remembers its state, this has nothing to compare with, so `check` itself
// does not filter out a repeated value.
void CheckControl::check(bool checked, const CheckControlAdpatation* source)
{
    notifyChange<CheckControlAdpatation>(
        kValueChannel, source,
        [&] { static_cast<ICheckControlHandler*>(inputControlHandler())->onCheckStateChanged(checked); },
        [checked](CheckControlAdpatation& item) { item.onCheckStateChanged(checked); });
}

}  // namespace tovi
