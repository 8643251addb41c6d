#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>

namespace tovi {

// Not exported, like every button kind's view: hosts reach a button's view through its item, and
// tests make one through `viewRowFor`, as every container does. The bases `QtButtonEx` and
// `QtToolButton` are exported for the interface that all kinds share.

/// The view of a check button: an optional indicator before the icon, and the Qt check state
/// linked to the item's in both directions.
class QtCheckButton : public QtButtonEx {
public:
    QtCheckButton(ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtCheckButton() override;

    QLabel* checkLabel() const { return m_checkLabel; }

protected:
    void initialize() override;
    void refreshIcon(const Info* info) override;
    void updateIcon() override;
    void setSelection(bool selected) override;

private:
    QIcon m_checkIcon;
    QLabel* m_checkLabel = nullptr;
};

}  // namespace tovi
