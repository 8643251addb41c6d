#include "DropDownButton.h"

namespace tovi {

const EItemType DropDownButton::Type = EItemType::DropDownButton;

DropDownButton::DropDownButton(Item* parent) : ToolButton(parent, Type, "tovi::DropDownButton::DropDownButton") { }

DropDownButton::~DropDownButton() = default;

void DropDownButton::onClicked()
{
    ButtonEx::onClicked();
}

}  // namespace tovi
