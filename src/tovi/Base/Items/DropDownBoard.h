#pragma once

#include <tovi/Base/InputControls/DropdownMenuControl.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/Qt/QtItem.h>

#include <plix/OwnerPtr.h>

#include <string>
#include <vector>

namespace tovi {

class AppearanceSetting;
class QtDropDownBoard;
class Text;

/// The menu of a drop-down, combo-box or check-list button, or of a context board: groups of owned
/// rows (push, check and drop-down buttons, nested boards, tree boards, widget agents) with a
/// separator line between groups in the view, an optional caption above the rows, a current index
/// and flags for its view. It is the partner of a `DropdownMenuControl`, through which a command
/// edits the menus of all its boards at once; the user's choice goes out through the dispatcher.
///
/// Rows are numbered by their flat index: all groups in order, groups themselves take no number.
/// A row removed while its own event runs is handed to the trash bin, not destroyed at once.
class TOVI_EXPORT DropDownBoard : public ItemWith<QtDropDownBoard, Item>, public DropdownMenuControlAdpatation {
public:
    using Group = std::vector<plix::OwnerPtr<Item>>;
    static const EItemType Type;

    explicit DropDownBoard(Item* parent);
    /// A board with a unique key (a context board) builds its view at once, without parent.
    DropDownBoard(const plix::UniqueString* key, Item* parent);
    ~DropDownBoard() override;

    /// Appends `item` to the last group, making the first group when there is none.
    void addMenuItem(plix::OwnerPtr<Item>&& item);
    /// Places `item` in front of the row at `index`, or last when `index` is the count; any other
    /// index answers false and leaves the item with the caller.
    bool insertMenuItem(int index, plix::OwnerPtr<Item>&& item);
    /// Starts a new group.
    void addSeparator();
    /// Removes `item` with its row, and its group when that ends empty; false when absent.
    bool removeMenuItem(Item* item);
    /// Removes every row, separator and group.
    void removeAllMenuItem();
    Item* menuItem(int index);
    const Item* menuItem(int index) const;
    int menuItemCount() const;
    /// -1 when absent.
    int menuItemIndex(const Item* item) const;
    /// Whether `item` is alone in its group.
    bool isLastItemInGroup(Item* item) const;
    std::vector<Group>& rawContents() { return m_groups; }
    const std::vector<Group>& rawContents() const { return m_groups; }

    /// An empty caption changes nothing: a caption cannot be removed.
    void setCaption(const std::wstring& caption) override;
    std::wstring caption() const;
    Text* captionItem() { return m_captionItem.get(); }
    bool hasCaption() const { return m_captionItem != nullptr; }

    /// Stored only; a scrolling view selects this row again when its first row arrives.
    int getCurrentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    /// Clicks `item`; "index out of range" when it is not on the board.
    void setCurrentItem(Item* item);
    /// A row was clicked: the owning button reacts, then the choice goes to the dispatcher, unless
    /// the row was selected to show a pick that the menu's control is telling.
    void onCurrentItemClick(Item* item);

    bool closeOnClick() const { return m_closeOnClick; }
    void setCloseOnClick(bool close) { m_closeOnClick = close; }
    bool hasCheckStates() const { return m_hasCheckStates; }
    void setHasCheckStates(bool has) { m_hasCheckStates = has; }
    /// A board shown inside another board: no border and no margins.
    bool isInline() const { return m_inline; }
    void setIsInline(bool isInline) { m_inline = isInline; }
    /// Read once, when the view is built.
    bool hasScrollBar() const { return m_scrollBar; }
    void enableScrollBar(bool enable) { m_scrollBar = enable; }

    /// Pops the view up at a global position; nothing without a view.
    void popup(int x, int y);
    /// The board's view was closed; a check-list button reports its states.
    void onClosed();
    /// A button owner is enabled while any row is and the board itself is; a board owner looks
    /// at its own rows again.
    void onChildrenAbilityChanged();

protected:
    void onPostInfoChanged() override;
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override;
    void insertMenuItem(int index, const Info& info, MenuItemType type) override;
    void addMenuItem(const Info& info, MenuItemType type) override;
    void addMenuGroup() override;
    void removeMenuItem(int index) override;
    void renameMenuItemInfo(int index, const Info& info) override;
    void renameMenuItem(int index, const std::wstring& caption) override;
    void selectMenuItem(int index) override;
    void setCustomizeArrowPathforIndexOfButton(int index, const Info& info) override;
    /// Switches the board and its button rows; the board of a check list switches its button
    /// instead and leaves each row's own flag alone.
    void setBoardEnable(bool enabled) override;
    /// The states of a check list set elsewhere: a check-list button owner shows them on its rows
    /// and its face.
    void onCheckStatusChanged(const std::vector<bool>& statuses) override;
    /// A check row ticked on another board of the same menu: the row here at that flat index shows
    /// the same, without reporting it again. A check list takes its states whole instead.
    void onCheckStatusChanged(int index, bool checked) override;
    /// A row picked on another board of the same menu: a combo box owning this board shows the
    /// row at that flat index on its face too, without reporting it again.
    void onCurrentIndexChanged(int index) override;

private:
    plix::OwnerPtr<Item> createMenuItem(const Info& info, MenuItemType type);
    /// Destroys `item` now, or once its own event is over.
    static void retire(plix::OwnerPtr<Item>& item);
    void refreshView(QtItem::EWhatDirty whatDirty) const;
    static AppearanceSetting& contextMenuAppearanceSetting();

    std::vector<Group> m_groups;
    plix::OwnerPtr<Text> m_captionItem;
    // The view of a keyed board, which has no parent widget to own it.
    plix::OwnerPtr<QtDropDownBoard> m_ownView;
    bool m_hasCheckStates = false;
    bool m_inline = false;
    bool m_scrollBar = false;
    int m_currentIndex = -1;
    bool m_closeOnClick = true;
    bool m_showingPick = false;
};

}  // namespace tovi
