#pragma once

#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <map>
#include <vector>

namespace tovi {

class CheckButton;
class Info;
class QtCheckGroup;

/// A group of choices shown in one place: entries (`Info`s), a checked state per entry and, for
/// an exclusive group, a selected index. The bound `CheckGroupControl` decides how the entries
/// look (check boxes, radio buttons or icon buttons). It is the value of a property-grid row and
/// is shown by a `QtCheckGroup`.
///
/// States and the selected index are kept by entry number: inserting or removing entries does
/// not move them.
class TOVI_EXPORT CheckGroup : public ItemWith<QtCheckGroup, Item>, public CheckGroupControlAdpatation {
public:
    static constexpr EItemType Type = EItemType::CheckGroup;

    explicit CheckGroup(Item* parent);
    ~CheckGroup() override;

    void AddItem(plix::OwnerPtr<Info>& info);
    void AddItem(plix::OwnerPtr<Info>&& info) { AddItem(info); }
    /// Inserts before `index` (0 to count); an empty owner or another index is ignored.
    void InsertItemAt(int index, plix::OwnerPtr<Info>& info);
    void InsertItemAt(int index, plix::OwnerPtr<Info>&& info) { InsertItemAt(index, info); }
    void DeleteItemAt(int index);
    void ClearItem();
    const std::vector<plix::OwnerPtr<Info>>& GetItemInfos() const { return m_infos; }

    /// Stores an entry's state; with `refresh` the view shows it. No handler is told.
    void SetCheckStatus(int index, bool checked, bool refresh);
    /// The stored state of an entry; false for an entry that has none.
    bool GetCheckStatus(int index) const;

    void SetSelectedIndex(int index, bool refresh);
    int GetSelectedIndex() const { return m_selectedIndex; }

    void SetExclusive(bool exclusive) { m_exclusive = exclusive; }
    bool IsExclusive() const { return m_exclusive; }

    /// The bound control's style; check boxes when unbound.
    ECheckGroupStyle GetCheckGroupStyle() const;
    /// Horizontal exactly for a button list.
    ECheckGroupDirection GetDirection() const;

    /// The buttons of the button-list style, made by the view, owned by the group.
    const std::vector<plix::OwnerPtr<CheckButton>>& GetButtonItems() const { return m_buttons; }
    void AddButtonItem(plix::OwnerPtr<CheckButton>& button);
    void AddButtonItem(plix::OwnerPtr<CheckButton>&& button) { AddButtonItem(button); }

protected:
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

    void onAbilityChanged(bool enabled) override;
    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override;
    void onCurrentIndexChanged(int index) override;
    void onCheckStatusChanged(int index, bool checked) override;

private:
    const CheckGroupControl* boundControl() const;

    std::vector<plix::OwnerPtr<Info>> m_infos;
    std::vector<plix::OwnerPtr<CheckButton>> m_buttons;
    int m_selectedIndex = -1;
    std::map<int, bool> m_states;
    bool m_exclusive = false;
};

}  // namespace tovi
