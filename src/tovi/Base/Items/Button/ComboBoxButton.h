#pragma once

#include <tovi/Base/Items/Button/ToolButton.h>

#include <plix/WeakPtr.h>

namespace tovi {

/// A button whose face becomes the row the user picks on its board.
class TOVI_EXPORT ComboBoxButton : public ToolButton {
public:
    static const EItemType Type;

    explicit ComboBoxButton(Item* parent);
    ~ComboBoxButton() override;

    /// Takes the row's `Info` as the face and marks the row as the only selected one.
    void onChildItemClicked(Item* child) override;
    /// Clicks `item` on the board, with the whole click road.
    void setCurrentItem(Item* item);

private:
    void selectItem(ButtonEx* chosen);
};

/// The rows of a line-style button, supplied by the host.
class TOVI_EXPORT CommonLineStyleButtonModel : public plix::WeakReferenceable {
public:
    CommonLineStyleButtonModel() = default;
    CommonLineStyleButtonModel(const CommonLineStyleButtonModel&) = default;
    CommonLineStyleButtonModel(CommonLineStyleButtonModel&&) = default;
    CommonLineStyleButtonModel& operator=(const CommonLineStyleButtonModel&) = default;
    CommonLineStyleButtonModel& operator=(CommonLineStyleButtonModel&&) = default;
    ~CommonLineStyleButtonModel() override;

    /// Fills the given, emptied board with the model's rows.
    virtual void fillDropDownBoard(DropDownBoard* board) = 0;

protected:
    friend class CommonLineStyleButton;
    virtual bool isValid() { return true; }
};

/// A combo-box button whose rows come from a host's model, referred to weakly. It never shows
/// itself selected.
class TOVI_EXPORT CommonLineStyleButton : public ComboBoxButton {
public:
    static const EItemType Type;

    explicit CommonLineStyleButton(Item* parent);
    ~CommonLineStyleButton() override;

    /// A new valid model empties the board and fills it; null, the same model or an invalid one
    /// change nothing.
    void setModel(CommonLineStyleButtonModel* model);

protected:
    void onSelectionChanged(bool) override { }

private:
    plix::WeakPtr<CommonLineStyleButtonModel> m_model;
};

}  // namespace tovi
