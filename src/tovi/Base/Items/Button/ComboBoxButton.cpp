#include "ComboBoxButton.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/DropDownBoard.h>

namespace tovi {

const EItemType ComboBoxButton::Type = EItemType::ComboBoxButton;
const EItemType CommonLineStyleButton::Type = EItemType::CommonLineStyleButton;

ComboBoxButton::ComboBoxButton(Item* parent) : ToolButton(parent, Type, "tovi::ComboBoxButton::ComboBoxButton")
{
    dropDownBoard()->enableScrollBar(true);
    dropDownBoard()->setCurrentIndex(0);
}

ComboBoxButton::~ComboBoxButton() = default;

void ComboBoxButton::onChildItemClicked(Item* child)
{
    if (!child)
        return;
    if (const Info* face = child->info())
        assignInfo(*face);
    onPostInfoChanged();
    if (auto* button = itemCast<ButtonEx>(child))
        selectItem(button);
    ButtonControlAdpatation& adaptation = *this;
    adaptation.onSelectionChanged(false);
}

void ComboBoxButton::selectItem(ButtonEx* chosen)
{
    DropDownBoard* board = dropDownBoard();
    if (!board)
        return;
    for (auto& group : board->rawContents()) {
        for (auto& row : group) {
            auto* button = itemCast<ButtonEx>(row.get());
            if (button && button != chosen && button->isSelected())
                button->onSelectionChanged(false);
        }
    }
    chosen->onSelectionChanged(true);
}

void ComboBoxButton::setCurrentItem(Item* item)
{
    if (DropDownBoard* board = dropDownBoard())
        board->setCurrentItem(item);
}

CommonLineStyleButtonModel::~CommonLineStyleButtonModel() = default;

CommonLineStyleButton::CommonLineStyleButton(Item* parent) : ComboBoxButton(parent) { }

CommonLineStyleButton::~CommonLineStyleButton() = default;

void CommonLineStyleButton::setModel(CommonLineStyleButtonModel* model)
{
    DropDownBoard* board = dropDownBoard();
    TOVI_CHECK(board, "the drop down board is nullptr", return );
    if (!model || model == m_model.get() || !model->isValid())
        return;
    m_model = model;
    board->removeAllMenuItem();
    if (CommonLineStyleButtonModel* alive = m_model.get())
        alive->fillDropDownBoard(board);
}

}  // namespace tovi
