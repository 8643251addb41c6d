#pragma once

#include <tovi/Base/InputControls/ListControl.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <string>
#include <vector>

namespace tovi {

class Info;
class QtList;

/// A drop-down list of texts: entries (the captions of owned `Info`s), a current index and an
/// optional display text shown in place of the current entry. It can be bound to a `ListControl`,
/// so that several lists show one index and a handler hears of each change. Its view is a
/// `QtList`, which the factory that places the list makes.
///
/// The current index is a plain number: removing entries does not move it, and it may point past
/// the last entry.
class TOVI_EXPORT List : public ItemWith<QtList, Item>, public ListControlAdpatation {
public:
    static constexpr EItemType Type = EItemType::List;

    explicit List(Item* parent);
    ~List() override;

    /// Appends the entry; the caller's owner is left empty. An empty owner is ignored.
    void AddItem(plix::OwnerPtr<Info>& info);
    void AddItem(plix::OwnerPtr<Info>&& info) { AddItem(info); }
    /// Inserts before `index` (0 to count); an empty owner or another index is ignored.
    void InsertItemAt(int index, plix::OwnerPtr<Info>& info);
    void InsertItemAt(int index, plix::OwnerPtr<Info>&& info) { InsertItemAt(index, info); }
    /// Removes one entry (0 to count - 1); the current index stays.
    void DeleteItemAt(int index);
    void ClearItem();
    const std::vector<plix::OwnerPtr<Info>>& items() const { return m_items; }

    int GetSelectedIndex() const { return m_currentIndex; }
    /// Stores a new index; with `refresh` the view shows it. No handler is told.
    void SetSelectedIndex(int index, bool refresh);
    /// Selects the first entry whose caption is `text`; nothing when none is or it is current.
    void SetText(const std::wstring& text);
    /// What the view shows at the moment; empty without view.
    std::wstring Text() const;

    const std::wstring& displayText() const { return m_displayText; }
    void setDisplayText(const std::wstring& text);

protected:
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

    void onAbilityChanged(bool enabled) override;
    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override;
    /// A change from the bound control: shown at once, sent nowhere.
    void onCurrentIndexChanged(int index) override;

private:
    int GetDefaultSelectedIndex() const;

    std::vector<plix::OwnerPtr<Info>> m_items;
    int m_currentIndex = 0;
    std::wstring m_displayText;
};

}  // namespace tovi
