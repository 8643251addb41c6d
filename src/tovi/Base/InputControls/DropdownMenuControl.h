#pragma once

#include <tovi/Base/InputControls/InputControl.h>

#include <plix/OwnerPtr.h>

#include <string>
#include <vector>

namespace tovi {

class Info;
class Item;

/// The handler of a drop-down menu: what the user picks or checks on any board that shows it.
class TOVI_EXPORT IDropdownMenuControlHandler : public IInputControlHandler {
public:
    virtual void onCurrentIndexChanged(int index, Item* item);
    virtual void onCheckStatusChanged(const std::vector<bool>& statuses);
    virtual void onCheckStatusChanged(int index, bool checked);

protected:
    ~IDropdownMenuControlHandler() = default;
};

/// The mix-in of a drop-down board. Row indexes count the rows of all groups in order.
class TOVI_EXPORT DropdownMenuControlAdpatation : public InputControlAdaptation {
public:
    /// The kind of a new row: a push button, or a check button of either check type.
    enum MenuItemType { PushButtonItem = 0, CheckButtonItem = 1, ExclusiveCheckButtonItem = 2 };

    void onVisibilityChanged(bool) override { }
    void onAbilityChanged(bool) override { }
    void onSelectionChanged(bool) override { }

    virtual void onItemsVisibilityAndAbilityChanged(const std::vector<bool>& visible, const std::vector<bool>& enabled);
    virtual void onCurrentIndexChanged(int index);
    virtual void onCheckStatusChanged(const std::vector<bool>& statuses);
    virtual void onCheckStatusChanged(int index, bool checked);
    virtual void setCaption(const std::wstring& caption);
    virtual void insertMenuItem(int index, const Info& info, MenuItemType type);
    virtual void addMenuItem(const Info& info, MenuItemType type);
    virtual void addMenuGroup();
    virtual void removeMenuItem(int index);
    virtual void renameMenuItemInfo(int index, const Info& info);
    virtual void renameMenuItem(int index, const std::wstring& caption);
    virtual void selectMenuItem(int index);
    virtual void setCustomizeArrowPathforIndexOfButton(int index, const Info& info);
    virtual void setBoardEnable(bool enabled);

protected:
    DropdownMenuControlAdpatation();
    ~DropdownMenuControlAdpatation() override = default;
};

/// The input control of one drop-down menu that several boards show. Every edit is relayed to all
/// boards but its source; the boards hold the rows. A user's pick or check reaches the handler once.
class TOVI_EXPORT DropdownMenuControl : public InputControl {
public:
    using MenuItemType = DropdownMenuControlAdpatation::MenuItemType;
    using Source = const DropdownMenuControlAdpatation*;
    static const EItemType Type;

    DropdownMenuControl(IDropdownMenuControlHandler* handler, plix::OwnerPtr<Info>& info);
    DropdownMenuControl(IDropdownMenuControlHandler* handler, plix::OwnerPtr<Info>&& info);
    ~DropdownMenuControl() override;

    /// May be null: a drop-down command gives its `Info` to its button.
    const Info* info() const { return m_info.get(); }

    void addMenuGroup(Source source);
    void addMenuItem(const Info& info, MenuItemType type, Source source);
    void insertMenuItem(int index, const Info& info, MenuItemType type, Source source);
    void removeMenuItem(int index, Source source);
    void renameMenuItem(int index, const std::wstring& caption, Source source);
    void renameMenuItemInfo(int index, const Info& info, Source source);
    /// A board clicks the row it is told to select. A select made while a pick is being told (the
    /// handler showing the pick on every board) is shown there without being reported as a click or a pick.
    void selectMenuItem(int index, Source source);
    void setCaption(const std::wstring& caption, Source source);
    void setCustomizeArrowPathforIndexOfButton(int index, const Info& info, Source source);
    void setDropDownBoardEnable(bool enabled, Source source);
    /// Reaches every board.
    void setItemsVisibleAndEnabled(const std::vector<bool>& visible, const std::vector<bool>& enabled);

    void setCurrentIndex(int index, Source source);
    /// True while `setCurrentIndex` is telling a pick.
    bool isTellingPick() const { return m_tellingPicks > 0; }
    void setCheckStatus(const std::vector<bool>& statuses, Source source);
    /// A handler or board that sets the same row again while it is being told has told every board
    /// the newer state: the older change stops there, so no board is left on it.
    void setCheckStatus(int index, bool checked, Source source);

private:
    IDropdownMenuControlHandler* handler() const;

    plix::OwnerPtr<Info> m_info;
    int m_tellingPicks = 0;
    // The check states that whole-menu changes are telling, innermost last: a row changed meanwhile
    // is changed in them too, so the boards told after it do not get the row back as it was.
    std::vector<std::vector<bool>*> m_checksBeingTold;
};

}  // namespace tovi
