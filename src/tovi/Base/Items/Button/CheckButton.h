#pragma once

#include <tovi/Base/Items/Button/ButtonEx.h>

namespace tovi {

/// A button with a checked state: on its own in blocks and table rows, and as a row of boards.
class TOVI_EXPORT CheckButton : public ButtonEx {
public:
    /// 0: exclusive with the other such rows of its board; 1: an independent check box.
    enum CheckType { Exclusive = 0, Independent = 1 };

    static const EItemType Type;

    explicit CheckButton(Item* parent);
    ~CheckButton() override;

    /// Stores a changed state, shows it and reports it through the tree's dispatcher.
    void setCheck(bool checked);
    bool isChecked() const { return m_checked; }
    /// Shows a state without reporting it: the state of the command a button is bound to.
    void showChecked(bool checked) { showCheck(checked); }

    /// The stem of the check-mark pictures; a folder without final separator gets "/".
    void setCheckIconPath(const std::wstring& folder);
    std::wstring checkIconPath() const { return m_checkIconPath; }

    void setCheckType(CheckType type) { m_checkType = type; }
    CheckType checkType() const { return m_checkType; }

    /// Read by the view when it is built.
    void setHasIndicator(bool hasIndicator) { m_hasIndicator = hasIndicator; }
    bool hasIndicator() const { return m_hasIndicator; }

protected:
    void onChecked(bool checked) override { setCheck(checked); }

private:
    friend class DropDownBoard;

    /// Stores a changed state and shows it, telling nobody; answers whether it changed.
    bool showCheck(bool checked);

    CheckType m_checkType = Independent;
    std::wstring m_checkIconPath = L":/images/CheckBox/";
    bool m_checked = false;
    bool m_hasIndicator = true;
};

}  // namespace tovi
