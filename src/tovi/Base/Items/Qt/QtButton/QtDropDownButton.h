#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtToolButton.h>
#include <tovi/Export.h>

namespace tovi {

/// The view of a drop-down button: the board opens on hover, or on click when the button's own
/// setting asks for it.
class TOVI_EXPORT QtDropDownButton : public QtToolButton {
public:
    QtDropDownButton(ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtDropDownButton() override;
};

/// The view of a combo-box button: a click opens the board.
class TOVI_EXPORT QtComboBoxButton : public QtToolButton {
public:
    QtComboBoxButton(ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtComboBoxButton() override;
};

/// The view of a check-list button: a click opens the board of check rows.
class TOVI_EXPORT QtCheckListButton : public QtToolButton {
public:
    QtCheckListButton(
        ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtCheckListButton() override;
};

}  // namespace tovi
