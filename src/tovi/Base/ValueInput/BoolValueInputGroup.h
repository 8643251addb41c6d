#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/ValueInput/ValueInput.h>

#include <plix/OwnerPtr.h>

#include <utility>
#include <vector>

namespace tovi {

class Info;

/// A group of check boxes or radio buttons. The value is the box that changed last with its
/// state: (index, state). An exclusive group is one of radio buttons, where the value names the
/// chosen box. Owns its check-group control and is its handler.
class TOVI_EXPORT BoolValueInputGroup : public ValueInput<std::pair<int, bool>>, public ICheckGroupControlHandler {
public:
    TOVI_CLASS_TYPE_DECLARE()

    /// A non-exclusive group; the value is (0, the first status), or (0, false) without boxes. The
    /// control takes the `Info`s and keeps the statuses.
    BoolValueInputGroup(std::uint16_t id, std::vector<plix::OwnerPtr<Info>>& itemInfos,
        const std::vector<bool>& statuses, ECheckGroupStyle style, plix::OwnerPtr<Info>& info);
    /// An exclusive group with the box at `index` chosen; the value is (index, true). An index
    /// that names no box warns "status[value]不存在" and makes no control: the panel shows no row,
    /// and values and the enabled flag are only stored.
    BoolValueInputGroup(std::uint16_t id, int index, std::vector<plix::OwnerPtr<Info>>& itemInfos,
        ECheckGroupStyle style, plix::OwnerPtr<Info>& info);
    ~BoolValueInputGroup() override;

    /// Null for an exclusive group made with a bad index.
    CheckGroupControl* checkGroupControl() const { return m_control.get(); }
    bool IsExclusive() const { return m_exclusive; }

protected:
    void onPostValueChanged() override;
    void onPostAbilityChanged() override;

    std::pair<int, bool> onGetCheckState() override { return value(); }
    /// A change from a bound item: stored, and announced even when equal.
    void onCurrentIndexChanged(int index) override;
    void onCheckStatusChanged(int index, bool checked) override;

private:
    void takeOver(const std::pair<int, bool>& candidate);

    plix::OwnerPtr<CheckGroupControl> m_control;
    bool m_exclusive;
};

}  // namespace tovi
