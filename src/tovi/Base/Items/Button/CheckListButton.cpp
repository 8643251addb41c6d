#include "CheckListButton.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>

#include <plix/Translator.h>
#include <plix/WeakPtr.h>

#include <algorithm>

namespace tovi {

const EItemType CheckListButton::Type = EItemType::CheckListButton;

const std::wstring& CheckListButton::selectAllCaption()
{
    static const std::wstring caption = plix::TranslatorManager::Get()->Translate("ZantheraFramework", L"全部");
    return caption;
}

CheckListButton::CheckListButton(Item* parent) : ToolButton(parent, Type, "tovi::CheckListButton::CheckListButton")
{
    dropDownBoard()->setCurrentIndex(0);
}

CheckListButton::~CheckListButton() = default;

void CheckListButton::addItem(const Info& info, bool checked)
{
    DropDownBoard* board = dropDownBoard();
    plix::OwnerPtr<ButtonEx> made = ButtonEx::make(CheckButton::Type, board);
    TOVI_CHECK(made, "button为空", return );
    made->assignInfo(info);
    auto* row = itemCast<CheckButton>(made.get());
    TOVI_CHECK(row, "create check button failed", return );
    // On the board first, so that the check is reported with the row's real index.
    board->addMenuItem(plix::OwnerPtr<Item>(std::move(made)));
    // The row's report may reach the host, which may set the row back or take this button away.
    plix::WeakPtr<Item> alive(this);
    plix::WeakPtr<Item> rowAlive(row);
    row->setCheck(checked);
    if (!alive)
        return;
    m_states.push_back(rowAlive ? row->isChecked() : checked);
    refreshSelectAllRow();
    refreshCaption();
}

void CheckListButton::enableSelectAll(bool enable, const std::wstring& text)
{
    m_selectAllText = text;
    // A face that shows the select-all text shows the new one at once, not after the next tick.
    refreshCaption();
    if (enable == m_selectAll)
        return;
    DropDownBoard* board = dropDownBoard();
    if (!enable) {
        m_selectAll = false;
        CheckButton* row = m_selectAllRow.get();
        m_selectAllRow = nullptr;
        if (row)
            board->removeMenuItem(row);
        return;
    }
    plix::OwnerPtr<ButtonEx> made = ButtonEx::make(CheckButton::Type, board);
    TOVI_CHECK(made, "button为空", return );
    m_selectAll = true;
    made->assignInfo(Info(selectAllCaption()));
    m_selectAllRow = itemCast<CheckButton>(made.get());
    const bool allChecked = std::all_of(m_states.begin(), m_states.end(), [](bool state) { return state; });
    board->insertMenuItem(0, plix::OwnerPtr<Item>(std::move(made)));
    if (m_selectAllRow && allChecked && !m_states.empty())
        m_selectAllRow->setCheck(true);
}

void CheckListButton::onChildItemClicked(Item* child)
{
    TOVI_CHECK(child, "item is nullptr", return );
    auto* row = itemCast<CheckButton>(child);
    TOVI_CHECK(row, "only support check button", return );
    const bool isSelectAll = row->info() && row->info()->caption() == selectAllCaption();
    if (!isSelectAll) {
        const int index = dropDownBoard()->menuItemIndex(row) - (m_selectAll ? 1 : 0);
        if (index >= 0 && index < static_cast<int>(m_states.size()))
            m_states[index] = row->isChecked();
        refreshSelectAllRow();
    } else {
        // Read once, and followed once every row has its tick: each row reports its own, which
        // may reach the host, so the host never hears the select-all row untick on the way.
        const bool checked = row->isChecked();
        plix::WeakPtr<Item> alive(this);
        for (int index = 0; index < static_cast<int>(m_states.size()); ++index) {
            applyItemStatus(index, checked);
            if (!alive)
                return;
        }
        refreshSelectAllRow();
    }
    refreshCaption();
}

void CheckListButton::setItemStatus(int index, bool checked, bool notify)
{
    plix::WeakPtr<Item> alive(this);
    if (!applyItemStatus(index, checked) || !alive)
        return;
    refreshSelectAllRow();
    if (notify)
        refreshCaption();
}

bool CheckListButton::applyItemStatus(int index, bool checked)
{
    TOVI_CHECK(index >= 0 && index < static_cast<int>(m_states.size()), "index is invalid", return false);
    Item* item = dropDownBoard()->menuItem(boardIndexOf(index));
    TOVI_CHECK(item, "item is nullptr", return false);
    auto* row = itemCast<CheckButton>(item);
    TOVI_CHECK(row, "create check button failed", return false);
    if (!row->enabled())
        return false;
    // The row's report may reach the host, which may take this button's rows or the button away.
    // The state is the row's as the host left it: an answer may set the row back.
    plix::WeakPtr<Item> alive(this);
    plix::WeakPtr<Item> rowAlive(row);
    row->setCheck(checked);
    if (!alive || index >= static_cast<int>(m_states.size()))
        return false;
    m_states[index] = rowAlive ? row->isChecked() : checked;
    return true;
}

void CheckListButton::showStatuses(const std::vector<bool>& statuses)
{
    // Each row reports its tick, and the report may reach the host: the states are copied, and
    // this button is looked up again after every row.
    const std::vector<bool> states = statuses;  // NOLINT(performance-unnecessary-copy-initialization)
    plix::WeakPtr<Item> alive(this);
    for (std::size_t index = 0; index < states.size() && index < m_states.size(); ++index) {
        auto* row = itemCast<CheckButton>(dropDownBoard()->menuItem(boardIndexOf(static_cast<int>(index))));
        TOVI_CHECK(row, "create check button failed", continue);
        plix::WeakPtr<Item> rowAlive(row);
        row->setCheck(states[index]);
        if (!alive)
            return;
        if (index < m_states.size())
            m_states[index] = rowAlive ? row->isChecked() : states[index];
    }
    refreshSelectAllRow();
    refreshCaption();
}

void CheckListButton::refreshSelectAllRow()
{
    CheckButton* selectAll = m_selectAllRow.get();
    if (!selectAll)
        return;
    // A row the user cannot change does not keep select-all from showing ticked, or its next
    // click could never untick the others.
    bool all = true;
    for (int index = 0; all && index < static_cast<int>(m_states.size()); ++index) {
        const Item* row = dropDownBoard()->menuItem(boardIndexOf(index));
        all = m_states[index] || (row && !row->enabled());
    }
    selectAll->setCheck(all);
}

void CheckListButton::setItemEnabled(int index, bool enabled)
{
    TOVI_CHECK(index >= 0 && index < static_cast<int>(m_states.size()), "index is invalid", return );
    Item* item = dropDownBoard()->menuItem(boardIndexOf(index));
    TOVI_CHECK(item, "item is nullptr", return );
    item->setEnabled(enabled);
}

void CheckListButton::onDropDownBoardClosed(DropDownBoard* board)
{
    TOVI_CHECK(board && board == dropDownBoard(), "invaild board pointer", return );
    if (ItemEventDispatcher* dispatcher = board->eventDispatcher())
        dispatcher->onCheckStatusChanged(board, m_states);
}

void CheckListButton::refreshCaption()
{
    if (std::all_of(m_states.begin(), m_states.end(), [](bool state) { return state; })) {
        assignInfo(Info(m_selectAllText));
        return;
    }
    std::wstring caption;
    for (auto& group : dropDownBoard()->rawContents()) {
        for (auto& item : group) {
            auto* row = itemCast<CheckButton>(item.get());
            if (!row || !row->isChecked() || row == m_selectAllRow.get())
                continue;
            const std::wstring& rowCaption = row->info() ? row->info()->caption() : std::wstring();
            if (rowCaption == selectAllCaption())
                continue;
            if (!caption.empty())
                caption += L',';
            caption += rowCaption;
        }
    }
    // With nothing checked the face is blank: it must not go on naming the last checked row.
    assignInfo(Info(caption, caption));
}

}  // namespace tovi
