#include "ColorButton.h"

namespace tovi {

const EItemType ColorButton::Type = EItemType::ColorButton;

ColorButton::ColorButton(Item* parent) : ButtonEx(parent, Type, "tovi::ColorButton::ColorButton") { }

ColorButton::~ColorButton() = default;

}  // namespace tovi
