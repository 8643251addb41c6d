#pragma once

#include <tovi/Base/Items/Button/ButtonEx.h>

namespace tovi {

class DropDownBoard;

/// A button that owns a drop-down board and may carry an arrow picture of its own. The board lives
/// exactly as long as the button; its view is made by the button's view.
class TOVI_EXPORT ToolButton : public ButtonEx {
public:
    ~ToolButton() override;

    /// Always present; its parent item is this button.
    DropDownBoard* dropDownBoard() { return m_dropDownBoard.get(); }
    const DropDownBoard* dropDownBoard() const { return m_dropDownBoard.get(); }

    /// The arrow drawn beside the caption; null while the standard one is used.
    const Info* customizeArrowInfo() const { return m_customizeArrowInfo.get(); }
    bool hasCustomizeArrow() const { return m_customizeArrowInfo != nullptr; }
    /// Keeps a copy; an equal `Info` changes nothing.
    void assignCustomizeArrowInfo(const Info& info) override;

protected:
    ToolButton(Item* parent, EItemType kind, const char* constructorName);

private:
    plix::OwnerPtr<DropDownBoard> m_dropDownBoard;
    plix::OwnerPtr<Info> m_customizeArrowInfo;
};

}  // namespace tovi
