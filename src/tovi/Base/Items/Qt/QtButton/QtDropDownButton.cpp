#include "QtDropDownButton.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>

namespace tovi {

QtDropDownButton::QtDropDownButton(
    DropDownButton* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtToolButton("tovi::QtDropDownButton::QtDropDownButton", item, setting, layoutStyle, parent, nullptr)
{
    followOwnLook();
    refreshAll();
}

int QtDropDownButton::popupOnClickFor(const ButtonAppearanceSetting* own) const
{
    // A drop-down opens on hover unless its own setting asks for a click.
    return own && own->clickedPopup() ? 1 : 0;
}

QtDropDownButton::~QtDropDownButton() = default;

QtComboBoxButton::QtComboBoxButton(
    ComboBoxButton* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtToolButton("tovi::QtComboBoxButton::QtComboBoxButton", item, setting, layoutStyle, parent, nullptr)
{
    refreshAll();
}

QtComboBoxButton::~QtComboBoxButton() = default;

QtCheckListButton::QtCheckListButton(
    CheckListButton* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtToolButton("tovi::QtCheckListButton::QtCheckListButton", item, setting, layoutStyle, parent, nullptr)
{
    refreshAll();
}

QtCheckListButton::~QtCheckListButton() = default;

}  // namespace tovi
