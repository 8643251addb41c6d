#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/InputControls/ListControl.h>
#include <tovi/Base/ValueInput/ValueInput.h>

#include <plix/OwnerPtr.h>

#include <vector>

namespace tovi {

class Info;

/// A choice from a list; the value is the current index. Owns its list control and is its handler.
class TOVI_EXPORT ListValueInput : public ValueInput<int>, public IListControlHandler {
public:
    TOVI_CLASS_TYPE_DECLARE()

    /// The control takes the entries' `Info`s and the row's `info`; `flag` is only stored there.
    ListValueInput(std::uint16_t id, std::vector<plix::OwnerPtr<Info>>& itemInfos, int index, bool flag,
        plix::OwnerPtr<Info>& info);
    ~ListValueInput() override;

    ListControl* listControl() { return m_control.get(); }

protected:
    void onPostValueChanged() override;
    void onPostAbilityChanged() override;

    int onGetCurrentIndex() const override { return value(); }
    /// A pick from a bound item: stored, and announced even when equal.
    void onCurrentIndexChanged(int index) override;

private:
    plix::OwnerPtr<ListControl> m_control;
};

}  // namespace tovi
