#include "QtDropDownButton.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>

#include <QBoxLayout>
#include <QLabel>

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
    // With no row ticked the face has no caption: its arrow stays at the end, where it stands
    // beside a caption, and is not left alone in the middle of the face.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()); box && arrowLabel())
        box->setAlignment(arrowLabel(), Qt::AlignRight | Qt::AlignVCenter);
    refreshAll();
}

QtCheckListButton::~QtCheckListButton() = default;

}  // namespace tovi
