#pragma once

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/RootItem.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <list>
#include <string>
#include <vector>

namespace plix {
class UniqueString;
}

namespace tovi {

class ContextMenu;
class QtContextMenu;
class QtDropdownMenuActionWidget;

/// One row of a context menu: a caption row, a separator or a check row. Its setters only store;
/// the menu's view reads them when it pops up.
class TOVI_EXPORT DropdownMenuEntry : public ItemWith<QtDropdownMenuActionWidget, Item> {
public:
    static constexpr EItemType Type = EItemType::DropdownMenuEntry;

    explicit DropdownMenuEntry(ContextMenu* menu);
    ~DropdownMenuEntry() override;

    const std::wstring& caption() const { return m_caption; }
    void setCaption(const std::wstring& caption) { m_caption = caption; }
    bool asSeparator() const { return m_asSeparator; }
    void setAsSeparator(bool separator) { m_asSeparator = separator; }
    bool asCheckBox() const { return m_asCheckBox; }
    void setAsCheckBox(bool checkBox) { m_asCheckBox = checkBox; }
    /// The tick of a check-box row in a menu that marks several choices. A click on the row turns
    /// it over before the menu's handler hears of the choice.
    bool getMenuEntryCheckState() const { return m_checked; }
    void setMenuEntryCheckState(bool checked) { m_checked = checked; }
    /// Its place in its menu, separators counted; -1 outside a menu.
    int index() const;
    bool wantToMarkTheSelected() const;

protected:
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    std::wstring m_caption;
    bool m_asSeparator = false;
    bool m_checked = false;
    bool m_asCheckBox = false;
};

/// The entries of a menu and the one the user picked last.
class TOVI_EXPORT DropdownMenuEntryList {
public:
    DropdownMenuEntryList();
    ~DropdownMenuEntryList();

    /// A new entry at the end; null, with an assertion, when the host is no context menu.
    DropdownMenuEntry* addEntry();
    void addSeparator();
    /// The entry at `index`, or null.
    const DropdownMenuEntry* at(int index) const;
    const DropdownMenuEntry* currentEntry() const { return at(m_currentIndex); }
    int currentIndex() const { return m_currentIndex; }
    /// Picks an entry; with `notify` the host's handler hears of it, even when nothing changed.
    /// An index out of range is ignored.
    void setCurrentIndex(int index, bool notify);
    int indexOf(const DropdownMenuEntry* entry) const;
    const std::list<plix::OwnerPtr<Item>>& contents() const { return m_entries; }
    std::vector<Item*> rawContents();
    const plix::OwnerPtr<Info>& markInfo() const { return m_markInfo; }
    bool wantToMarkTheSelected() const { return m_markSelected; }
    void setWantToMarkTheSelected(bool mark) { m_markSelected = mark; }
    bool supportMultiSelection() const { return m_multiSelection; }
    void setSupportMultiSelection(bool multiple) { m_multiSelection = multiple; }

    /// The item that hosts the entries.
    virtual Item* hostItem() const = 0;

private:
    std::list<plix::OwnerPtr<Item>> m_entries;
    int m_currentIndex = -1;
    plix::OwnerPtr<Info> m_markInfo;
    bool m_markSelected = false;
    bool m_multiSelection = false;
};

/// A menu that the host builds, pops up at a screen position, and whose choice reaches its item
/// event handler as `onCurrentIndexChanged`. It makes its view at once, and starts with the look of
/// a board's context menu.
class TOVI_EXPORT ContextMenu : public ItemWith<QtContextMenu, RootItem>, public DropdownMenuEntryList {
public:
    static constexpr EItemType Type = EItemType::ContextMenu;

    explicit ContextMenu(const plix::UniqueString* key);
    ~ContextMenu() override;

    /// Shows the entries at the global position (x, y).
    void popup(int x, int y);

    Item* hostItem() const override { return const_cast<ContextMenu*>(this); }

protected:
    void onDisconnectFromMyQtItem() override;
};

}  // namespace tovi
