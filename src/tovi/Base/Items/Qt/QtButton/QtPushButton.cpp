/*
 * Refreshes in the constructor body, once the base part is built, so the view starts out matching
 * its item.
 */
#include "QtPushButton.h"

namespace tovi {

QtPushButton::QtPushButton(
    ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtButtonEx("tovi::QtPushButton::QtPushButton", item, setting, layoutStyle, parent)
{
    refreshAll();
}

QtPushButton::~QtPushButton() = default;

}  // namespace tovi
