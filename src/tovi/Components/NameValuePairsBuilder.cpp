/*
 * Dispatches each value input by its type to a function that adds the matching row. Those
 * functions share one sequence: take the input's control, add a row named after the control's
 * `Info`, copy the current state into the new item, name it for the journal and subscribe last.
 * The item is thus filled before it is tied to the control. A group of inputs becomes a block,
 * which `build` fills by calling itself.
 */
#include <tovi/Components/NameValuePairsBuilder.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemPath.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/BoolValueInputGroup.h>
#include <tovi/Base/ValueInput/CheckListValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>

namespace tovi {

namespace {

// Gives the input as a `T`, or null when it is not one; the chain of tests in `build` rests on
// that null. The input itself must not be null.
template<class T> T* as(ValueInputBase* input)
{
    return static_cast<T*>(input->QueryObject(T::ClassType()));
}

/// The name of a row: a copy of what the host gave the input's control.
plix::OwnerPtr<Info> rowName(const Info* info)
{
    // A missing `Info` gives an empty one, so the row or entry still exists, only without a name.
    return info ? plix::makeOwner<Info>(info) : plix::makeOwner<Info>();
}

/// Names the value item's widget after its row, for the UI journal.
void nameForJournal(Item* value)
{
    // The item must already stand in its row, so this is called after the row was added; an item
    // without a parent stays unnamed. A row with path `Grid/Row` and caption `Width` gives
    // `Grid/Row/Width`.
    Item* row = value->parent();
    if (!row)
        return;
    std::wstring name = row->path().wstr();
    name += L"/";
    if (row->info())
        name += row->info()->caption();
    value->setQtObjectName(name);
}

void addBool(NameValuePairGroup& group, BoolValueInput& input)
{
    CheckControl* control = input.checkControl();
    // An input without a control gets no row: the test comes before anything is added to the
    // group.
    TOVI_CHECK(control, "pControl is nullptr", return );
    Check* check = group.addCheck(rowName(control->info()));
    TOVI_CHECK(check, "check为空", return );
    check->setCheckState(input.value() ? eChecked : eUnchecked, false);
    check->setEnabled(control->isEnabled());
    nameForJournal(check);
    control->subscribe(check);
}

void addText(NameValuePairGroup& group, TextValueInput& input)
{
    TextControl* control = input.textControl();
    TOVI_CHECK(control, "pControl is nullptr", return );
    Text* text = group.addText(rowName(control->info()));
    TOVI_CHECK(text, "text为空", return );
    // Value, suffix and read-only state are copied once here; later changes come through the
    // subscription at the end.
    text->setText(input.value(), false);
    text->setSuffix(input.textSuffix());
    text->setReadonly(control->readonly());
    text->setEnabled(control->isEnabled());
    nameForJournal(text);
    control->subscribe(text);
}

void addList(NameValuePairGroup& group, ListValueInput& input)
{
    ListControl* control = input.listControl();
    TOVI_CHECK(control, "pControl is nullptr", return );
    List* list = group.addList(rowName(control->info()));
    TOVI_CHECK(list, "list为空", return );
    // A null entry still adds a blank line. Skipping it would shift the entries behind it, and the
    // selected index would then name the wrong one.
    for (const plix::OwnerPtr<Info>& entry : control->GetList())
        list->AddItem(rowName(entry.get()));
    // Set after the entries are in, since the index refers to them.
    list->SetSelectedIndex(input.value(), false);
    list->setEnabled(control->isEnabled());
    nameForJournal(list);
    control->subscribe(list);
}

void addCheckList(NameValuePairGroup& group, CheckListValueInput& input)
{
    CheckListControl* control = input.listControl();
    TOVI_CHECK(control, "pControl is nullptr", return );
    CheckListButton* button = group.addCheckList(rowName(control->info()));
    TOVI_CHECK(button, "button为空", return );
    for (const plix::OwnerPtr<Info>& entry : control->getList())
        button->addItem(entry ? *entry : Info(), false);
    // Statuses are matched to entries by position alone, which is why a null entry above still
    // takes a place in the button.
    const std::vector<bool>& statuses = control->getCheckStatus();
    for (std::size_t i = 0; i < statuses.size(); ++i)
        button->setItemStatus(static_cast<int>(i), statuses[i], true);

    const ICheckListControlAdaptationOption* option
        = static_cast<const ICheckListControlHandler&>(input).onGetListControlAdaptationOption();
    // A null option, or one of another kind, gives null here and leaves the button's own settings
    // for select-all, item enabling and closing untouched.
    if (const auto* own = dynamic_cast<const CheckListValueInputOption*>(option)) {
        button->enableSelectAll(own->selectAllEnabled, own->selectAllCaption);
        for (std::size_t i = 0; i < statuses.size(); ++i)
            button->setItemEnabled(static_cast<int>(i), own->isItemEnabled(i));
        if (DropDownBoard* board = button->dropDownBoard())
            board->setCloseOnClick(!own->keepOpenOnClick);
    }
    button->setEnabled(control->isEnabled());
    nameForJournal(button);
    // What is subscribed is the drop-down board, to the control's menu control, and not the
    // button. Without a board there is nothing to subscribe.
    if (DropDownBoard* board = button->dropDownBoard())
        control->dropdownMenuControl()->subscribe(board);
}

void addCheckGroup(NameValuePairGroup& group, BoolValueInputGroup& input)
{
    CheckGroupControl* control = input.checkGroupControl();
    TOVI_CHECK(control, "pControl is nullptr", return );
    CheckGroup* checks = group.addCheckGroup(rowName(control->info()));
    TOVI_CHECK(checks, "checkGroup为空", return );
    std::vector<const Info*> entries;
    // Fills the vector with pointers to the control's own entries; `rowName` copies each, so the
    // row does not depend on them afterwards.
    control->GetList(entries);
    for (const Info* entry : entries)
        checks->AddItem(rowName(entry));
    const std::vector<bool>& statuses = control->GetCheckStatus();
    for (std::size_t i = 0; i < statuses.size(); ++i)
        checks->SetCheckStatus(static_cast<int>(i), statuses[i], false);
    // For an exclusive group the index in `value().first` is applied last, after the individual
    // statuses, so it has the final say on the selected entry.
    if (input.IsExclusive()) {
        checks->SetExclusive(true);
        checks->SetSelectedIndex(input.value().first, false);
    }
    checks->setEnabled(control->isEnabled());
    nameForJournal(checks);
    control->subscribe(checks);
}

void addWidgetAgent(NameValuePairGroup& group, WidgetAgentValueInput& input)
{
    WidgetAgentControl* control = input.widgetAgentControl();
    TOVI_CHECK(control, "The control is nullptr", return );
    // Tested before the row is added, so that a control without a widget leaves no empty row
    // behind.
    TOVI_CHECK(control->qtWidget(), "No Qt widget in the WidgetAgentControl", return );
    WidgetAgent* agent = group.addWidgetAgent(rowName(control->info()));
    TOVI_CHECK(agent, "widgetAgent为空", return );
    // The row borrows the widget for this showing and hands it back when it goes, so that every
    // showing of the set shows it; the control disposes of a widget that was given to it.
    agent->setQtWidget(control->qtWidget());
    agent->setTransferOwnership(false);
    nameForJournal(agent);
    control->subscribe(agent);
}

}  // namespace

void NameValuePairsBuilder::build(const std::vector<ValueInputBase*>& inputs, NameValuePairBlock* block)
{
    TOVI_CHECK(m_grid, "nameValuePairs为空", return );
    // Without a block the grid itself is the group, so the functions above need not know which of
    // the two they fill.
    NameValuePairGroup& group = block ? static_cast<NameValuePairGroup&>(*block) : *m_grid;
    for (ValueInputBase* input : inputs) {
        if (!input) {
            TOVI_FAIL(continue);
        }
        // The first type that matches wins. A bool followed by a group of a text and a list gives
        // one check row in the grid, then a block holding two rows.
        if (auto* flag = as<BoolValueInput>(input))
            addBool(group, *flag);
        else if (auto* text = as<TextValueInput>(input))
            addText(group, *text);
        else if (auto* list = as<ListValueInput>(input))
            addList(group, *list);
        else if (auto* checkList = as<CheckListValueInput>(input))
            addCheckList(group, *checkList);
        else if (auto* checks = as<BoolValueInputGroup>(input))
            addCheckGroup(group, *checks);
        else if (auto* agent = as<WidgetAgentValueInput>(input))
            addWidgetAgent(group, *agent);
        else if (auto* inputs = as<ValueInputGroup>(input)) {
            // A non-null block means this call is already filling a group, so a group met here
            // would be a second level.
            if (block) {
                TOVI_FAIL(continue);
            }
            const Info* title = inputs->info();
            NameValuePairBlock* inner = m_grid->addNameValuePairBlock(rowName(title), true);
            TOVI_CHECK(inner, "block为空", continue);
            // `inputs` is the group found above and hides the parameter of the same name. Passing
            // `inner` is what limits the recursion to one step.
            build(inputs->rawContents(), inner);
        } else {
            TOVI_FAIL(continue);
        }
    }
}

}  // namespace tovi
