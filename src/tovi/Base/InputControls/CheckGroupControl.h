#pragma once

#include <tovi/Base/InputControls/InputControl.h>

#include <plix/OwnerPtr.h>

#include <utility>
#include <vector>

namespace tovi {

class Info;

enum class ECheckGroupStyle : unsigned char { CheckBoxes = 0, RadioButtons = 1, ButtonList = 2 };
enum class ECheckGroupDirection : unsigned char { Vertical = 0, Horizontal = 1 };

/// The handler of a check group: it holds the group's value, which the control does not. A change
/// made on any item reaches it once. The control never deletes it.
class TOVI_EXPORT ICheckGroupControlHandler : public IInputControlHandler {
public:
    virtual std::pair<int, bool> onGetCheckState() = 0;
    virtual void onCurrentIndexChanged(int index) = 0;
    virtual void onCheckStatusChanged(int index, bool checked) = 0;

protected:
    ~ICheckGroupControlHandler() = default;
};

/// The mix-in of a check-group item: the control tells it of changes made on the other items that
/// show the group, never of its own.
class TOVI_EXPORT CheckGroupControlAdpatation : public InputControlAdaptation {
public:
    void onVisibilityChanged(bool) override { }
    void onSelectionChanged(bool) override { }
    virtual void onCurrentIndexChanged(int) { }
    virtual void onCheckStatusChanged(int, bool) { }

protected:
    CheckGroupControlAdpatation();
    ~CheckGroupControlAdpatation() override = default;
};

/// A group of check boxes or radio buttons shared by the items that show it. It keeps the boxes'
/// `Info`s and the current status of each box, so that items made later start up to date.
class TOVI_EXPORT CheckGroupControl : public InputControl {
public:
    static const EItemType Type;

    /// Moves each box `Info` out of `itemInfos`, which keeps its length.
    CheckGroupControl(ICheckGroupControlHandler* handler, ECheckGroupStyle style, plix::OwnerPtr<Info>& info,
        std::vector<plix::OwnerPtr<Info>>& itemInfos, const std::vector<bool>& statuses,
        ECheckGroupDirection direction = ECheckGroupDirection::Vertical);
    ~CheckGroupControl() override;

    ECheckGroupStyle style() const { return m_style; }
    ECheckGroupDirection direction() const { return m_direction; }
    const Info* info() const { return m_info.get(); }
    /// Appends one pointer per box to `infos`, which is not cleared first.
    void GetList(std::vector<const Info*>& infos) const;
    const std::vector<bool>& GetCheckStatus() const { return m_statuses; }

    /// A handler or item that changes the same box again while it is being told, or chooses a box,
    /// has told every item the newer state: the older change stops there, so no item is left on it.
    void setCheckStatus(int index, bool checked, const CheckGroupControlAdpatation* source);
    void setCurrentIndex(int index, const CheckGroupControlAdpatation* source);

private:
    ICheckGroupControlHandler* handler() const;

    ECheckGroupStyle m_style;
    ECheckGroupDirection m_direction;
    plix::OwnerPtr<Info> m_info;
    std::vector<plix::OwnerPtr<Info>> m_itemInfos;
    std::vector<bool> m_statuses;
};

}  // namespace tovi
