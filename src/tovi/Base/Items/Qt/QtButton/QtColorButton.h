#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>

namespace tovi {

// Not exported, like every button kind's view: hosts reach a button's view through its item, and
// tests make one through `viewRowFor`, as every container does. The bases `QtButtonEx` and
// `QtToolButton` are exported for the interface that all kinds share.

/// The view of a colour button; it never checks. No factory makes it.
class QtColorButton : public QtButtonEx {
public:
    QtColorButton(ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtColorButton() override;
};

}  // namespace tovi
