#pragma once

#include <tovi/Base/Items/Button/ToolButton.h>

namespace tovi {

/// A button that opens its board as a menu. A nested one reports its own click to the board that
/// holds it.
class TOVI_EXPORT DropDownButton : public ToolButton {
public:
    static const EItemType Type;

    explicit DropDownButton(Item* parent);
    ~DropDownButton() override;

    void onClicked() override;
};

}  // namespace tovi
