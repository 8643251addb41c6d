/*
 * Maps an item to the Qt view that shows it, through one fixed table of rows. Each row pairs a
 * cast test with a function that makes the view, and viewRowFor() returns the first row whose test
 * passes. The caller then calls that row's `make` with the same item and a ViewPlace describing
 * the container. Finding a row does not promise a view: `make` itself may be null, and a maker may
 * return null. To support a new kind, add a row and, if its view needs more than the item, a maker
 * of its own.
 */
#include <tovi/Base/Items/Qt/ViewMaker.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/FamilyPanel/FamilyPanel.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/QtButton/QtCheckButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtDropDownButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtPushButton.h>
#include <tovi/Base/Items/Qt/QtCheck.h>
#include <tovi/Base/Items/Qt/QtCheckGroup.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtFamilyPanel/QtFamilyPanel.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypes.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/Qt/QtNameValuePair.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>
#include <tovi/Base/Items/Qt/QtProgressBar.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>

namespace tovi {

namespace {

// Instantiated once per row to give the table a plain function pointer. A cast also succeeds for
// kinds derived from `T`, which is why the order of the rows matters.
template<class T> bool accepts(Item* item)
{
    return itemCast<T>(item) != nullptr;
}

/// A view made from the item alone, without parent; the container's layout adopts it.
template<class T, class View> QtItem* alone(Item* item, const ViewPlace&)
{
    // The cast is repeated because rows pass a plain Item. It yields a usable pointer as long as
    // the caller passes the item that this row's `accepts` took. The new view has no parent, so it
    // belongs to the caller until a layout adopts it.
    return new View(itemCast<T>(item));
}

/// A button view, made in its container with the container's button look.
template<class T, class View> QtItem* button(Item* item, const ViewPlace& place)
{
    // Direction 1 alone means vertical; 0 and any other value give horizontal. The button setting
    // is handed on as it is, null included.
    return new View(itemCast<T>(item), place.parent, place.buttonSetting,
        place.buttonDirection == 1 ? QtButtonEx::Vertical : QtButtonEx::Horizontal);
}

QtItem* text(Item* item, const ViewPlace&)
{
    // Takes nothing from the place, so the container has to adopt this view too.
    return new QtText(itemCast<Text>(item), nullptr);
}

QtItem* color(Item* item, const ViewPlace& place)
{
    // Unlike the views from alone(), this one gets the container as its parent at construction.
    return new QtColorControl(itemCast<ColorControl>(item), place.parent);
}

/// A board that a container lays out is a panel of that container: without its popup window
/// type, which a layout keeps for a widget made with its parent already, it would never show.
QtItem* board(Item* item, const ViewPlace& place)
{
    // A place without appearance is allowed here; the board is then made with a null setting.
    auto* view = new QtDropDownBoard(itemCast<DropDownBoard>(item),
        place.appearance ? place.appearance->dropDownBoardAppearanceSetting() : nullptr, place.parent);
    // Done after construction, since it replaces the window type the constructor gave the board.
    // Changing window flags hides a widget, so the board has to be shown afterwards, by its layout
    // or by the caller. Without a parent the board keeps its own window type.
    if (place.parent)
        view->setWindowFlags(Qt::Widget);
    return view;
}

/// A plain button with an `Info`, in its container's button look; none without one.
QtItem* familyTypeButton(Item* item, const ViewPlace& place)
{
    // The row has matched by now, so the caller sees a non-null `make` that still returns null and
    // must test the result before adding it to a layout.
    if (!place.buttonSetting)
        return nullptr;
    return new QtFamilyTypeButton(itemCast<FamilyTypeButton>(item), place.parent, place.buttonSetting);
}

// Every button kind that has a view comes before the generic button row, which stands for the
// kinds that have none (a colour button, for instance).
const ViewRow kRows[] = {
    {EItemType::Block, &accepts<Block>, &alone<Block, QtBlock>},
    {EItemType::DropDownBoard, &accepts<DropDownBoard>, &board},
    {EItemType::PushButton, &accepts<PushButton>, &button<PushButton, QtPushButton>},
    {EItemType::DropDownButton, &accepts<DropDownButton>, &button<DropDownButton, QtDropDownButton>},
    {EItemType::ComboBoxButton, &accepts<ComboBoxButton>, &button<ComboBoxButton, QtComboBoxButton>},
    {EItemType::CheckButton, &accepts<CheckButton>, &button<CheckButton, QtCheckButton>},
    {EItemType::CheckListButton, &accepts<CheckListButton>, &button<CheckListButton, QtCheckListButton>},
    {EItemType::ButtonEx, &accepts<ButtonEx>, nullptr},
    {EItemType::List, &accepts<List>, &alone<List, QtList>},
    {EItemType::Check, &accepts<Check>, &alone<Check, QtCheck>},
    {EItemType::CheckGroup, &accepts<CheckGroup>, &alone<CheckGroup, QtCheckGroup>},
    {EItemType::NameValuePair, &accepts<NameValuePair>, &alone<NameValuePair, QtNameValuePair>},
    {EItemType::NameValuePairs, &accepts<NameValuePairs>, &alone<NameValuePairs, QtNameValuePairs>},
    {EItemType::TabBar, &accepts<TabBar>, &alone<TabBar, QtTabBar>},
    {EItemType::WorkspaceTabBar, &accepts<WorkspaceTabBar>, &alone<WorkspaceTabBar, QtWorkspaceTabBar>},
    {EItemType::Text, &accepts<Text>, &text},
    {EItemType::ColorControl, &accepts<ColorControl>, &color},
    {EItemType::ProgressBar, &accepts<ProgressBar>, &alone<ProgressBar, QtProgressBar>},
    {EItemType::WidgetAgent, &accepts<WidgetAgent>, &alone<WidgetAgent, QtWidgetAgent>},
    {EItemType::TreeBoard, &accepts<TreeBoard>, &alone<TreeBoard, QtTreeBoard>},
    {EItemType::SearchBox, &accepts<SearchBox>, &alone<SearchBox, QtSearchBox>},
    {EItemType::FamilyTypeButton, &accepts<FamilyTypeButton>, &familyTypeButton},
    {EItemType::FamilyTypes, &accepts<FamilyTypes>, &alone<FamilyTypes, QtFamilyTypes>},
    {EItemType::FamilyPanel, &accepts<FamilyPanel>, &alone<FamilyPanel, QtFamilyPanel>},
};

}  // namespace

// The result points into the static table: it stays valid for the whole run and must not be
// deleted. Callers have three cases to handle: no row, a row with a null `make`, and a row that
// can make a view.
const ViewRow* viewRowFor(Item* item)
{
    if (!item)
        return nullptr;
    // The first match wins, so a row for a derived kind must stand before the row of its base, or
    // the base's row would take the item. A colour button, for instance, fails the tests of the
    // specific button rows above ButtonEx, is accepted there, and comes back as a row whose `make`
    // is null.
    for (const ViewRow& row : kRows)
        if (row.accepts(item))
            return &row;
    // Reached when every cast has failed; the container has to leave such an item out.
    return nullptr;
}

}  // namespace tovi
