#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/InputControls/CheckControl.h>
#include <tovi/Base/ValueInput/ValueInput.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class Info;

/// A flag, shown as a check box. Owns its check control and is its handler.
class TOVI_EXPORT BoolValueInput : public ValueInput<bool>, public ICheckControlHandler {
public:
    TOVI_CLASS_TYPE_DECLARE()

    /// The control takes `info`, the row's name.
    BoolValueInput(std::uint16_t id, bool value, plix::OwnerPtr<Info>& info);
    ~BoolValueInput() override;

    CheckControl* checkControl() const { return m_control.get(); }

protected:
    void onPostValueChanged() override;
    void onPostAbilityChanged() override;
    /// A tick from a bound item: stored, and announced even when equal.
    void onCheckStateChanged(bool checked) override;

private:
    plix::OwnerPtr<CheckControl> m_control;
};

}  // namespace tovi
