/*
 * Ties a host's widget to a control that is created with the input, receives it as its first
 * argument and is destroyed with it.
 */
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(tovi::WidgetAgentValueInput, ValueInputBase)

WidgetAgentValueInput::WidgetAgentValueInput(
    std::uint16_t id, QWidget* widget, plix::OwnerPtr<Info>& info, bool transferOwnership)
    : ValueInputBase(id), m_control(plix::makeOwner<WidgetAgentControl>(this, widget, info, transferOwnership))
{
}

WidgetAgentValueInput::~WidgetAgentValueInput() = default;

}  // namespace tovi
