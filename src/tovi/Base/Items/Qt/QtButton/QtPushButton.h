#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Export.h>

namespace tovi {

/// The view of a plain push button, in toolbars, blocks, boards and property grids: the icon and
/// the caption side by side or one above the other by `layoutStyle`, in the look of `setting`. It
/// shows the item as soon as it is made; what it adds to `QtButtonEx` is only that.
class TOVI_EXPORT QtPushButton : public QtButtonEx {
public:
    QtPushButton(ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtPushButton() override;
};

}  // namespace tovi
