#include "PushButton.h"

namespace tovi {

const EItemType PushButton::Type = EItemType::PushButton;

PushButton::PushButton(Item* parent) : ButtonEx(parent, Type, "tovi::PushButton::PushButton") { }

PushButton::~PushButton() = default;

}  // namespace tovi
