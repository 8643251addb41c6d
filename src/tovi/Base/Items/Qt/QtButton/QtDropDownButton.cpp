#include "QtDropDownButton.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Items/Button/ToolButton.h>

namespace tovi {

namespace {

ToolButton* toolButton(ButtonEx* item)
{
    return static_cast<ToolButton*>(item);
}

}  // namespace

QtDropDownButton::QtDropDownButton(
    ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtToolButton("tovi::QtDropDownButton::QtDropDownButton", toolButton(item), setting, layoutStyle, parent, nullptr)
{
    // A drop-down opens on hover unless its own setting asks for a click; a click then opens too.
    const ButtonAppearanceSetting* own = item ? item->customizeAppearanceSetting() : nullptr;
    setPopupOnClick(own && own->clickedPopup() ? 1 : 0);
    refreshAll();
}

QtDropDownButton::~QtDropDownButton() = default;

QtComboBoxButton::QtComboBoxButton(
    ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtToolButton("tovi::QtComboBoxButton::QtComboBoxButton", toolButton(item), setting, layoutStyle, parent, nullptr)
{
    setPopupOnClick(1);
    refreshAll();
}

QtComboBoxButton::~QtComboBoxButton() = default;

QtCheckListButton::QtCheckListButton(
    ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtToolButton(
        "tovi::QtCheckListButton::QtCheckListButton", toolButton(item), setting, layoutStyle, parent, nullptr)
{
    setPopupOnClick(1);
    refreshAll();
}

QtCheckListButton::~QtCheckListButton() = default;

}  // namespace tovi
