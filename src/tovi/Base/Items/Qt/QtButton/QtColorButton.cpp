/*
 * Turns checking off before the first full refresh, so that refresh already runs on a button that
 * cannot toggle.
 */
#include "QtColorButton.h"

namespace tovi {

QtColorButton::QtColorButton(
    ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtButtonEx("tovi::QtColorButton::QtColorButton", item, setting, layoutStyle, parent)
{
    setCheckable(false);
    refreshAll();
}

QtColorButton::~QtColorButton() = default;

}  // namespace tovi
