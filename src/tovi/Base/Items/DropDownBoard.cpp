/*
 * Keeps a menu's rows in groups and repeats each edit in the Qt view when there is one. Edits come
 * from direct calls or from the menu control's callbacks, which create or look up a row by its
 * flat index and then go through the same methods. A clicked row arrives in `onCurrentItemClick`,
 * where the owning button reacts before the dispatcher is told. Rows taken off the board are first
 * cut from their widgets, and are then deleted at once or after their running event.
 */
#include "DropDownBoard.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Text.h>

#include <algorithm>
#include <utility>

namespace tovi {

const EItemType DropDownBoard::Type = EItemType::DropDownBoard;

DropDownBoard::DropDownBoard(Item* parent)
    : ItemWith<QtDropDownBoard, Item>("tovi::DropDownBoard::DropDownBoard", Type, parent)
{
}

DropDownBoard::DropDownBoard(const plix::UniqueString* key, Item* parent) : DropDownBoard(parent)
{
    setUniqueKey(key);
    const AppearanceSetting* tree = appearanceSetting().get();
    const DropDownBoardAppearanceSetting* setting = tree ? tree->dropDownBoardAppearanceSetting() : nullptr;
    // Without a board look in its tree, a context board looks like a context menu.
    if (!setting)
        setting = contextMenuAppearanceSetting().dropDownBoardAppearanceSetting();
    m_ownView = plix::makeOwner<QtDropDownBoard>(this, setting, nullptr);
}

DropDownBoard::~DropDownBoard()
{
    // The link is cut before the view goes. `release()` then takes the view out of its owner
    // pointer, so that `destroy()` alone decides when it is deleted. A board made without a key
    // has no view of its own and skips that step.
    disconnectFromQtItem();
    if (QtDropDownBoard* view = m_ownView.release())
        view->destroy();
    m_captionItem.reset();
    m_groups.clear();
}

AppearanceSetting& DropDownBoard::contextMenuAppearanceSetting()
{
    // One setting serves all boards that lack a look. Being static, it outlives them, so the
    // pointer handed to a view stays valid.
    static AppearanceSetting setting(AppearanceSetting::EStyle::ContextMenu);
    // The setting holds copies of the palette's colours: styled again, in place, for each board,
    // so that a board made after a change of theme wears the new one.
    setting.setStyle(AppearanceSetting::EStyle::ContextMenu);
    return setting;
}

void DropDownBoard::retire(plix::OwnerPtr<Item>& item)
{
    if (!item)
        return;
    // Cut loose in both cases: an item in the trash bin lives on until later and must not stay
    // tied to its row's widget meanwhile.
    item->disconnectFromQtItem();
    if (item->isOnEvent())
        Trash::deleteLater(item);
    else
        item.reset();
}

void DropDownBoard::addMenuItem(plix::OwnerPtr<Item>&& item)
{
    if (!item)
        return;
    if (m_groups.empty())
        m_groups.emplace_back();
    // Taken before the move empties `item`. The view is told only once the row is in its group, so
    // it can find the row on the board.
    Item* added = item.get();
    m_groups.back().push_back(std::move(item));
    if (QtDropDownBoard* view = qtItem())
        view->addMenuItem(added);
}

bool DropDownBoard::insertMenuItem(int index, plix::OwnerPtr<Item>&& item)
{
    if (!item || index < 0 || index > menuItemCount())
        return false;
    // The loop below finds only an index that a row already holds, so appending needs its own
    // branch. It fills the last group, even one just opened by `addSeparator()`.
    if (index == menuItemCount()) {
        addMenuItem(std::move(item));
        return true;
    }
    int first = 0;
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        Group& rows = m_groups[group];
        // With groups of 2 and 3 rows, index 2 fails here for the first group (2 < 2), `first`
        // becomes 2, and the row lands at the front of the second group. An index on a border thus
        // joins the later group, not the end of the earlier one.
        if (index < first + static_cast<int>(rows.size())) {
            Item* inserted = item.get();
            rows.insert(rows.begin() + (index - first), std::move(item));
            if (QtDropDownBoard* view = qtItem())
                view->insertMenuItem(inserted);
            return true;
        }
        first += static_cast<int>(rows.size());
    }
    return false;
}

void DropDownBoard::addSeparator()
{
    // The new group may stay empty for a while; walks by index pass over it, since its size adds
    // nothing.
    m_groups.emplace_back();
    if (QtDropDownBoard* view = qtItem())
        view->addSeparator();
}

void DropDownBoard::addMenuGroup()
{
    addSeparator();
}

bool DropDownBoard::removeMenuItem(Item* item)
{
    if (!item)
        return false;
    for (auto group = m_groups.begin(); group != m_groups.end(); ++group) {
        auto found = std::find_if(
            group->begin(), group->end(), [item](const plix::OwnerPtr<Item>& row) { return row.get() == item; });
        if (found == group->end())
            continue;
        // The last row of a group takes the group with it, and in the view the separator too. The
        // view is told while the row is still in `m_groups`, where its position can still be
        // looked up.
        const bool groupEnds = group->size() == 1;
        if (QtDropDownBoard* view = qtItem()) {
            if (groupEnds)
                view->removeMenuItemWithSeparator(item);
            else
                view->removeMenuItem(item);
        }
        // Moved out so that `erase` destroys only an empty pointer, and the item itself goes in
        // `retire()` when the board no longer lists it. The iterators are invalid after the
        // erasing, which is why the loop is left at once.
        plix::OwnerPtr<Item> removed = std::move(*found);
        group->erase(found);
        if (groupEnds)
            m_groups.erase(group);
        retire(removed);
        return true;
    }
    return false;
}

void DropDownBoard::removeAllMenuItem()
{
    if (QtDropDownBoard* view = qtItem())
        view->removeAllRows();
    // The rows are moved to a local first, so code that runs while they are destroyed finds an
    // empty board. `clear()` is needed because a moved-from vector has no guaranteed content.
    std::vector<Group> groups = std::move(m_groups);
    m_groups.clear();
    for (Group& group : groups) {
        for (plix::OwnerPtr<Item>& row : group)
            retire(row);
    }
}

Item* DropDownBoard::menuItem(int index)
{
    return const_cast<Item*>(static_cast<const DropDownBoard*>(this)->menuItem(index));
}

const Item* DropDownBoard::menuItem(int index) const
{
    if (index < 0)
        return nullptr;
    for (const Group& group : m_groups) {
        // `index` shrinks by the size of each group passed: with groups of 2 and 3 rows, index 3
        // becomes 1 and gives the second row of the second group. An index past the last row runs
        // out of groups and gives null.
        if (index < static_cast<int>(group.size()))
            return group[index].get();
        index -= static_cast<int>(group.size());
    }
    return nullptr;
}

int DropDownBoard::menuItemCount() const
{
    int count = 0;
    for (const Group& group : m_groups)
        count += static_cast<int>(group.size());
    return count;
}

int DropDownBoard::menuItemIndex(const Item* item) const
{
    int index = 0;
    for (const Group& group : m_groups) {
        for (const plix::OwnerPtr<Item>& row : group) {
            if (row.get() == item)
                return index;
            ++index;
        }
    }
    return -1;
}

bool DropDownBoard::isLastItemInGroup(Item* item) const
{
    for (const Group& group : m_groups) {
        if (group.size() == 1 && group.front().get() == item)
            return true;
    }
    return false;
}

void DropDownBoard::setCaption(const std::wstring& caption)
{
    if (caption.empty())
        return;
    if (!m_captionItem) {
        // Created with the first caption and reused for later ones, so it is made read-only just
        // once.
        m_captionItem = plix::makeOwner<Text>(this);
        m_captionItem->setReadonly(true);
    }
    m_captionItem->setText(caption, false);
    onPostInfoChanged();
}

std::wstring DropDownBoard::caption() const
{
    return m_captionItem ? m_captionItem->text() : std::wstring();
}

void DropDownBoard::setCurrentItem(Item* item)
{
    const int index = menuItemIndex(item);
    TOVI_CHECK(index >= 0, "index out of range", return );
    DropdownMenuControlAdpatation& adaptation = *this;
    // Goes by way of `selectMenuItem`, so a row that is no button is passed over, and a select
    // made while a pick is being told is only shown.
    adaptation.selectMenuItem(index);
}

void DropDownBoard::onCurrentItemClick(Item* item)
{
    TOVI_CHECK(menuItemIndex(item) >= 0, "index out of range", return );
    // A check list's rows report their ticks from the owner's handling, and the host may change
    // the board meanwhile: the row is looked up again before its pick is reported.
    plix::WeakPtr<Item> self(this);
    // The owner's handler may delete the row or this whole board, so both are watched and no
    // member is touched until both are known to be alive.
    plix::WeakPtr<Item> row(item);
    if (auto* owner = itemCast<ButtonEx>(parent()))
        owner->onChildItemClicked(item);
    if (!self || !row)
        return;
    // The index may have moved: if a row above was removed, 4 is now 3, and that is what gets
    // reported. A row that left the board but still lives in the trash bin gives -1 and is not
    // reported.
    const int index = menuItemIndex(item);
    if (index < 0 || m_showingPick)
        return;
    if (ItemEventDispatcher* dispatcher = eventDispatcher())
        dispatcher->onCurrentIndexChanged(this, index, item);
}

void DropDownBoard::popup(int x, int y)
{
    if (QtDropDownBoard* view = qtItem())
        view->popup(x, y);
}

void DropDownBoard::onClosed()
{
    if (parentIsA(EItemType::CheckListButton))
        static_cast<CheckListButton*>(parent())->onDropDownBoardClosed(this);
}

void DropDownBoard::onChildrenAbilityChanged()
{
    Item* owner = parent();
    if (!owner)
        return;
    // A nested board has no button to switch, so the question moves outwards. The outer board then
    // looks at its own rows, where this board counts as one row with its own enabled flag.
    if (auto* board = itemCast<DropDownBoard>(owner)) {
        board->onChildrenAbilityChanged();
        return;
    }
    if (!itemCast<ButtonEx>(owner))
        return;
    // One enabled row is enough to keep the owner on. A board without rows leaves this false and
    // so switches its owner off.
    bool anyEnabled = false;
    for (const Group& group : m_groups) {
        anyEnabled = anyEnabled
            || std::any_of(group.begin(), group.end(), [](const plix::OwnerPtr<Item>& row) { return row->enabled(); });
    }
    // A board switched off keeps its owner off whatever its rows say.
    owner->setEnabled(anyEnabled && enabled());
}

void DropDownBoard::onPostInfoChanged()
{
    refreshView(QtItem::eInfo);
}

void DropDownBoard::onPostVisibilityChanged()
{
    refreshView(QtItem::eVisibility);
}

void DropDownBoard::onPostAbilityChanged()
{
    refreshView(QtItem::eAbility);
}

void DropDownBoard::onPostAppearanceSettingChanged()
{
    refreshView(QtItem::eAppearanceSetting);
}

void DropDownBoard::onDisconnectFromMyQtItem()
{
    if (QtDropDownBoard* view = qtItem())
        view->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

void DropDownBoard::refreshView(QtItem::EWhatDirty whatDirty) const
{
    if (QtDropDownBoard* view = qtItem())
        view->refresh(whatDirty);
}

void DropDownBoard::onCollectLocation(std::set<const plix::UniqueString*>& locations) const
{
    if (const Item* top = root())
        locations.insert(top->uniqueKey());
}

plix::OwnerPtr<Item> DropDownBoard::createMenuItem(const Info& info, MenuItemType type)
{
    // An unsupported type gives an empty pointer, which the callers report as "create menu item
    // failed" before they touch the board.
    switch (static_cast<int>(type)) {
    case PushButtonItem: {
        plix::OwnerPtr<ButtonEx> button = ButtonEx::make(EItemType::PushButton, this);
        if (button)
            button->assignInfo(info);
        return plix::OwnerPtr<Item>(std::move(button));
    }
    case CheckButtonItem:
    case ExclusiveCheckButtonItem: {
        plix::OwnerPtr<ButtonEx> button = ButtonEx::make(EItemType::CheckButton, this);
        // `check` is only a typed look at the object that `button` owns; if the cast fails, the
        // object is deleted with `button` on return.
        auto* check = itemCast<CheckButton>(button.get());
        TOVI_CHECK(check, "create check button failed", return {});
        check->assignInfo(info);
        check->setCheckType(type == ExclusiveCheckButtonItem ? CheckButton::Exclusive : CheckButton::Independent);
        return plix::OwnerPtr<Item>(std::move(button));
    }
    case 3:
    case 4:
        TOVI_WARN("暂不支持");
        return {};
    default:
        return {};
    }
}

void DropDownBoard::addMenuItem(const Info& info, MenuItemType type)
{
    plix::OwnerPtr<Item> item = createMenuItem(info, type);
    TOVI_CHECK(item, "create menu item failed", return );
    addMenuItem(std::move(item));
}

void DropDownBoard::insertMenuItem(int index, const Info& info, MenuItemType type)
{
    plix::OwnerPtr<Item> item = createMenuItem(info, type);
    TOVI_CHECK(item, "create menu item failed", return );
    // When the index is refused, the new item is still in the local pointer and is deleted on
    // return.
    insertMenuItem(index, std::move(item));
}

void DropDownBoard::removeMenuItem(int index)
{
    Item* item = menuItem(index);
    TOVI_CHECK(item, "index out of range", return );
    removeMenuItem(item);
}

void DropDownBoard::renameMenuItemInfo(int index, const Info& info)
{
    Item* item = menuItem(index);
    TOVI_CHECK(item, "index out of range", return );
    if (auto* button = itemCast<ButtonEx>(item))
        button->assignInfo(info);
}

void DropDownBoard::renameMenuItem(int index, const std::wstring& caption)
{
    Item* item = menuItem(index);
    TOVI_CHECK(item, "index out of range", return );
    auto* button = itemCast<ButtonEx>(item);
    if (!button)
        return;
    // The new `Info` replaces the old one as a whole, so the icon folder is carried over; without
    // it a rename would lose the icon. It is copied, as the old info may not outlast the
    // assignment.
    const std::wstring folder = button->info() ? button->info()->iconDir() : std::wstring();
    button->assignInfo(Info(caption, caption, folder));
}

void DropDownBoard::selectMenuItem(int index)
{
    auto* button = itemCast<ButtonEx>(menuItem(index));
    if (!button)
        return;
    const auto* menu = static_cast<const DropdownMenuControl*>(inputControl());
    if (!menu || !menu->isTellingPick()) {
        button->click();
        return;
    }
    // A select from the answer to a pick shows that pick here; reported, as a click of the row or
    // as a pick, it would be a new one. So the row takes the click without its view's click road.
    plix::WeakPtr<Item> self(this);
    // The former value is kept because selects can nest: an inner one saves true and puts true
    // back, so the outer one stays silent to its end and then restores false. The click may also
    // delete the board, hence the check of `self` before the member is written.
    const bool showing = std::exchange(m_showingPick, true);
    button->onClicked();
    if (self)
        m_showingPick = showing;
}

void DropDownBoard::setCustomizeArrowPathforIndexOfButton(int index, const Info& info)
{
    Item* item = menuItem(index);
    TOVI_CHECK(item, "index out of range", return );
    if (item->type() == EItemType::CheckButton)
        static_cast<CheckButton*>(item)->setCheckIconPath(info.iconDir());
}

void DropDownBoard::setBoardEnable(bool enabled)
{
    setEnabled(enabled);
    // A check list's rows keep their own flags: its button alone is switched.
    if (auto* checkList = itemCast<CheckListButton>(parent()); checkList && checkList->dropDownBoard() == this) {
        checkList->setEnabled(enabled);
        onPostAbilityChanged();
        return;
    }
    for (const Group& group : m_groups) {
        for (const plix::OwnerPtr<Item>& row : group) {
            // Rows of other kinds, such as a nested board, keep their own flag.
            if (itemCast<ButtonEx>(row.get()))
                row->setEnabled(enabled);
        }
    }
    onPostAbilityChanged();
}

void DropDownBoard::onCurrentIndexChanged(int index)
{
    Item* row = menuItem(index);
    // A board can have a combo box as parent without being its drop-down, so the link is checked
    // from both ends. The row goes straight to the combo box instead of through
    // `onCurrentItemClick`, which would report the pick to the dispatcher again.
    if (auto* combo = itemCast<ComboBoxButton>(parent()); combo && row && combo->dropDownBoard() == this)
        combo->onChildItemClicked(row);
}

void DropDownBoard::onCheckStatusChanged(int index, bool checked)
{
    if (auto* checkList = itemCast<CheckListButton>(parent()); checkList && checkList->dropDownBoard() == this)
        return;
    if (auto* row = itemCast<CheckButton>(menuItem(index)))
        row->showCheck(checked);
}

void DropDownBoard::onCheckStatusChanged(const std::vector<bool>& statuses)
{
    auto* checkList = itemCast<CheckListButton>(parent());
    // The opposite of the test in the overload for a single row, so a board acts on just one of
    // the two kinds of report.
    if (!checkList || checkList->dropDownBoard() != this)
        return;
    checkList->showStatuses(statuses);
}

}  // namespace tovi
