#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/InputControls/CheckListControl.h>
#include <tovi/Base/ValueInput/ValueInput.h>

#include <plix/OwnerPtr.h>

#include <string>
#include <vector>

namespace tovi {

class Info;

/// The options with which a panel makes the check-list button of a `CheckListValueInput`.
class TOVI_EXPORT CheckListValueInputOption : public ICheckListControlAdaptationOption {
public:
    CheckListValueInputOption() = default;
    CheckListValueInputOption(const CheckListValueInputOption&) = default;
    CheckListValueInputOption& operator=(const CheckListValueInputOption&) = default;
    ~CheckListValueInputOption() override;

    /// Whether the button offers a select-all row, and its caption.
    bool selectAllEnabled = true;
    std::wstring selectAllCaption;
    /// Per row: whether the user may change it. A row without an entry may be changed.
    std::vector<bool> itemsEnabled;
    /// The button's board closes after a row click only when this is false.
    bool keepOpenOnClick = true;

    /// `itemsEnabled` at `row`, true where it has no entry.
    bool isItemEnabled(std::size_t row) const { return row >= itemsEnabled.size() || itemsEnabled[row]; }
};

/// A set of captioned rows with one check state each, shown by a check-list button; the value holds
/// one state per row. The user's ticks are reported when the button's board closes, as one change
/// of the whole vector. Owns its check-list control and its option, and is the control's handler.
class TOVI_EXPORT CheckListValueInput : public ValueInput<std::vector<bool>>, public ICheckListControlHandler {
public:
    TOVI_CLASS_TYPE_DECLARE()

    /// The control takes the `Info`s and keeps the statuses; the option is moved in.
    CheckListValueInput(std::uint16_t id, plix::OwnerPtr<Info>&& info, std::vector<plix::OwnerPtr<Info>>&& itemInfos,
        std::vector<bool> statuses, plix::OwnerPtr<CheckListValueInputOption>& option);
    ~CheckListValueInput() override;

    CheckListControl* listControl() { return m_control.get(); }

protected:
    /// Shows the new states on the bound buttons without announcing them: a check list's
    /// `setValue` sends no change event.
    void onPostValueChanged() override;
    /// Enables or disables the control and, through its drop-down control, the bound buttons'
    /// boards, which take their buttons along.
    void onPostAbilityChanged() override;

    /// The whole state vector when a board closes: stored, and announced even when equal.
    void onCheckStatusChanged(const std::vector<bool>& statuses) override;
    using ICheckListControlHandler::onCheckStatusChanged;
    const ICheckListControlAdaptationOption* onGetListControlAdaptationOption() const override;

private:
    plix::OwnerPtr<CheckListControl> m_control;
    plix::OwnerPtr<CheckListValueInputOption> m_option;
    bool m_showingValue = false;
};

}  // namespace tovi
