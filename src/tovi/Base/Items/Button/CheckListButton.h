#pragma once

#include <tovi/Base/Items/Button/ToolButton.h>

#include <plix/WeakPtr.h>

#include <vector>

namespace tovi {

class CheckButton;

/// A tool button whose board holds one check-button row per choice, optionally topped by a
/// select-all row. It keeps the states of its rows and writes the checked rows' captions on its
/// face. Row i of the choices is board item i, or i + 1 while select-all is on.
class TOVI_EXPORT CheckListButton : public ToolButton {
public:
    static const EItemType Type;

    explicit CheckListButton(Item* parent);
    ~CheckListButton() override;

    /// Appends a choice row.
    void addItem(const Info& info, bool checked);
    /// Sets the face caption shown when every row is checked and refreshes the face; switching it
    /// on puts a select-all row at the top of the board, switching it off takes that row away.
    void enableSelectAll(bool enable, const std::wstring& text);
    /// Stored only.
    void enableMultiSelect(bool enable) { m_multiSelect = enable; }
    const std::vector<bool> getCurrentStatus() const { return m_states; }
    void setItemEnabled(int index, bool enabled);
    /// Checks a choice row; a disabled row is left as it is. The select-all row follows.
    void setItemStatus(int index, bool checked, bool notify);
    /// Shows the statuses of a value set from outside on the rows, those the user cannot change
    /// too, and on the face. Entries beyond the rows are ignored.
    void showStatuses(const std::vector<bool>& statuses);

    /// Reports every state through the dispatcher when `board` is this button's own board.
    virtual void onDropDownBoardClosed(DropDownBoard* board);

    /// The caption of every select-all row; a row captioned so acts as one.
    static const std::wstring& selectAllCaption();

protected:
    void onChildItemClicked(Item* child) override;

private:
    int boardIndexOf(int index) const { return m_selectAll ? index + 1 : index; }
    void refreshCaption();
    /// Ticks the select-all row exactly while every row that can be changed is ticked.
    void refreshSelectAllRow();
    /// `setItemStatus` without the select-all row and the face: the row's tick and its state.
    /// False when there is no such row or it is disabled.
    bool applyItemStatus(int index, bool checked);

    bool m_selectAll = false;
    bool m_multiSelect = true;
    std::vector<bool> m_states;
    /// The board owns the row, and whoever empties the board takes it.
    plix::WeakPtr<CheckButton> m_selectAllRow;
    std::wstring m_selectAllText;
};

}  // namespace tovi
