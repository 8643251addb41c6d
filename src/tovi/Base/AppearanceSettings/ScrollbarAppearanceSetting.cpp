/*
 * Looks up both bar colours by palette code once, when the object is made.
 */
#include "ScrollbarAppearanceSetting.h"

namespace tovi {

ScrollbarAppearanceSetting::ScrollbarAppearanceSetting()
    : backgroundColor(Color::fromCode(ColorCode::PanelM, false)), handleColor(Color::fromCode(ColorCode::Line02, false))
{
}

}  // namespace tovi
