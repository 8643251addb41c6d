/*
 * Wires a button command together: the base registers the key, then the control is made with this
 * object as its handler.
 */
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

namespace tovi {

ButtonToolDefinition::ButtonToolDefinition(
    const wchar_t* key, bool interactive, plix::OwnerPtr<Info>& info, plix::OwnerPtr<Info> info2)
    : ToolDefinition(ButtonControl::Type, key),
      m_interactive(interactive),
      m_buttonControl(plix::makeOwner<ButtonControl>(this, info, info2))
{
}

ButtonToolDefinition::~ButtonToolDefinition()
{
    // The control was given this object as its handler, so it goes before any base of the object
    // does.
    m_buttonControl.reset();
}

}  // namespace tovi
