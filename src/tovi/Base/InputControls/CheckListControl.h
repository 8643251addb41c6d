#pragma once

#include <tovi/Base/InputControls/DropdownMenuControl.h>

namespace tovi {

/// The options with which the items showing a check list are built.
class TOVI_EXPORT ICheckListControlAdaptationOption {
public:
    ICheckListControlAdaptationOption() = default;
    ICheckListControlAdaptationOption(const ICheckListControlAdaptationOption&) = default;
    ICheckListControlAdaptationOption& operator=(const ICheckListControlAdaptationOption&) = default;
    virtual ~ICheckListControlAdaptationOption();
};

/// The handler of a check list; the row checks reach it as a drop-down menu handler.
class TOVI_EXPORT ICheckListControlHandler : public IDropdownMenuControlHandler {
public:
    /// Null by default: the items are built with their own defaults.
    virtual const ICheckListControlAdaptationOption* onGetListControlAdaptationOption() const;

protected:
    ~ICheckListControlHandler() = default;
};

/// The input control of a check list: captioned rows with one check state each, shown by a
/// check-list button. The row checks travel through the drop-down control that it owns, to which
/// the buttons' boards are subscribed. It has the kind of a button control.
class TOVI_EXPORT CheckListControl : public InputControl {
public:
    static const EItemType Type;

    CheckListControl(ICheckListControlHandler* handler, std::vector<plix::OwnerPtr<Info>>&& list,
        plix::OwnerPtr<Info>&& info, const std::vector<bool>& statuses);
    ~CheckListControl() override;

    const std::vector<plix::OwnerPtr<Info>>& getList() const { return m_list; }
    const Info* info() const { return m_info.get(); }
    DropdownMenuControl* dropdownMenuControl() { return m_dropdownMenuControl.get(); }
    /// The current statuses: those given to the constructor until `setCurrentStatus` replaces them.
    const std::vector<bool>& getCheckStatus() const { return m_statuses; }
    /// Stores the statuses for items made later; tells nobody.
    void setCurrentStatus(std::vector<bool> statuses);

private:
    std::vector<plix::OwnerPtr<Info>> m_list;
    plix::OwnerPtr<Info> m_info;
    plix::OwnerPtr<DropdownMenuControl> m_dropdownMenuControl;
    std::vector<bool> m_statuses;
};

}  // namespace tovi
