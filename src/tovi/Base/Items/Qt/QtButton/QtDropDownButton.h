#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtToolButton.h>

namespace tovi {

class CheckListButton;
class ComboBoxButton;
class DropDownButton;

// Not exported, like every button kind's view: hosts reach a button's view through its item, and
// tests make one through `viewRowFor`, as every container does. The bases `QtButtonEx` and
// `QtToolButton` are exported for the interface that all kinds share.

/// The view of a drop-down button: the board opens on hover, or on click when the button's own
/// setting asks for it.
class QtDropDownButton : public QtToolButton {
public:
    QtDropDownButton(
        DropDownButton* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtDropDownButton() override;

protected:
    int popupOnClickFor(const ButtonAppearanceSetting* own) const override;
};

/// The view of a combo-box button: a click opens the board.
class QtComboBoxButton : public QtToolButton {
public:
    QtComboBoxButton(
        ComboBoxButton* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtComboBoxButton() override;
};

/// The view of a check-list button: a click opens the board of check rows.
class QtCheckListButton : public QtToolButton {
public:
    QtCheckListButton(
        CheckListButton* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtCheckListButton() override;
};

}  // namespace tovi
