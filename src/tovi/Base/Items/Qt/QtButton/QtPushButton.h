#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>

namespace tovi {

// Not exported, like every button kind's view: hosts reach a button's view through its item, and
// tests make one through `viewRowFor`, as every container does. The bases `QtButtonEx` and
// `QtToolButton` are exported for the interface that all kinds share.

/// The view of a plain push button, in toolbars, blocks, boards and property grids: the icon and
/// the caption side by side or one above the other by `layoutStyle`, in the look of `setting`. It
/// shows the item as soon as it is made; what it adds to `QtButtonEx` is only that.
class QtPushButton : public QtButtonEx {
public:
    QtPushButton(ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtPushButton() override;
};

}  // namespace tovi
