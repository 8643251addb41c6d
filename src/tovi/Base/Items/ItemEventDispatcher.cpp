/*
 * Takes reports about items and passes each on inside an `ItemEvent` frame, first to the input
 * control bound to the item, where the method knows a matching control class, and then to
 * `m_handler`. Controls and handlers may run any code, so a method that goes on after calling one
 * first tests a weak pointer to this dispatcher and the frame's sender. Methods with a control
 * step, apart from the text validation, skip the last call when the frame was accepted meanwhile.
 * A null subject returns before a frame opens, and the methods that answer a bool then say false.
 */
#include <tovi/Base/Items/ContextMenu.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Table/Table.h>

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/InputControls/CheckControl.h>
#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/InputControls/ColorInputControl.h>
#include <tovi/Base/InputControls/DropdownMenuControl.h>
#include <tovi/Base/InputControls/ListControl.h>
#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/Item.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/Tree/TreeNode.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>

namespace tovi {

// Points `m_handler` at a plain `IItemEventHandler` instead of null, because the event methods
// call through it without a null test.
void ItemEventDispatcher::forgetHandler()
{
    // Built on the first call and shared by all dispatchers without a handler, so nothing about
    // one tree may be kept in it.
    static IItemEventHandler nobody;
    m_handler = &nobody;
}

// The frame is new when the handler is called and no control runs before it, so there is nothing
// to test for acceptance. `context` is handed on unread.
void ItemEventDispatcher::onHovered(Item* item, bool hovered, void* context)
{
    if (!item)
        return;
    framed(item, "tovi::ItemEventDispatcher::onHovered",
        [&](ItemEvent&) { m_handler->onHovered(item, hovered, context); });
}

namespace {

/// The control `adaptation` is bound to, when it is of class `Control`; a check-list control shares
/// the kind of a button control, so the class is tested, not only the kind.
template<class Control> Control* boundControl(const InputControlAdaptation* adaptation)
{
    // A null `adaptation` and an unbound one both give null, so callers can pass the item directly
    // and test only the result.
    InputControl* control = adaptation ? adaptation->inputControl() : nullptr;
    // The kind is compared first and the cast then settles the class. Null therefore means "no
    // control of this class", not "no control": `onClicked` has to ask `inputControl()` to tell
    // the two apart.
    return control && control->type() == Control::Type ? dynamic_cast<Control*>(control) : nullptr;
}

}  // namespace

// Runs in three steps: the handler's `onPreClicked`, the button's own reaction, the handler's
// `onClicked`. For an unbound button that is `onPreClicked`, `button->onClicked()`, `onClicked`.
// If code run by the button calls `setAccepted` on this frame, the third step is left out, though
// `onPreClicked` has already been told.
void ItemEventDispatcher::onClicked(Item* item)
{
    if (!item)
        return;
    // The frame holds back the trash bin for the item but does nothing for the dispatcher, so the
    // dispatcher needs its own weak pointer. It is declared outside the lambda and captured by
    // reference.
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(item, "tovi::ItemEventDispatcher::onClicked", [&](ItemEvent& frame) {
        // `self` goes null with the dispatcher and `sender()` with the item. After either,
        // `m_handler`, `item` and `button` must not be touched, so each call that can run foreign
        // code is followed by this test.
        const auto gone = [&] { return !self || !frame.sender(); };
        m_handler->onPreClicked(item);
        if (gone())
            return;
        // An item that is not a button skips this block and goes straight to the handler.
        if (auto* button = itemCast<ButtonEx>(item)) {
            if (auto* control = boundControl<ButtonControl>(button)) {
                control->click(button);
                if (gone())
                    return;
                // A drop-down button bound to a control still gets its own `onClicked` after the
                // control's click. Other bound buttons leave the click to the control.
                if (auto* dropDown = itemCast<DropDownButton>(item))
                    dropDown->onClicked();
            } else if (!button->inputControl()) {
                // Reached only without any control. A button bound to a control of another class,
                // such as a check-list control, takes neither branch, and its click goes on to the
                // handler alone.
                button->onClicked();
            }
            if (gone())
                return;
        }
        if (!frame.accepted())
            m_handler->onClicked(item);
    });
}

// A check button can matter to two controls: the one it is bound to and the one of the drop-down
// board it sits in. Both are told, its own first, and the handler hears of the change once.
void ItemEventDispatcher::onCheckStatusChanged(CheckButton* button)
{
    if (!button)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(button, "tovi::ItemEventDispatcher::onCheckStatusChanged", [&](ItemEvent& frame) {
        const auto gone = [&] { return !self || !frame.sender(); };
        if (auto* control = boundControl<ButtonControl>(button)) {
            control->setChecked(button->isChecked(), button);
            if (gone())
                return;
        }
        // A button without a parent gives null here and skips the menu step.
        if (auto* board = itemCast<DropDownBoard>(button->parent())) {
            if (auto* menu = boundControl<DropdownMenuControl>(board)) {
                // The state is read from the button again rather than kept from the first step, so
                // the menu gets what the button shows after its own control has run. The control
                // knows entries by index, hence `menuItemIndex`.
                menu->setCheckStatus(board->menuItemIndex(button), button->isChecked(), board);
                if (gone())
                    return;
            }
        }
        if (!frame.accepted())
            m_handler->onCheckStatusChanged(button);
    });
}

// Reports the states of a whole board in one event, where the `CheckButton` overload reports one
// entry. The frame is about the board, so its sender also tells whether the board survived the
// control.
void ItemEventDispatcher::onCheckStatusChanged(DropDownBoard* board, const std::vector<bool>& checkStatus)
{
    if (!board)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(board, "tovi::ItemEventDispatcher::onCheckStatusChanged", [&](ItemEvent& frame) {
        if (auto* menu = boundControl<DropdownMenuControl>(board)) {
            menu->setCheckStatus(checkStatus, board);
            // Needed only after the control ran; without one, nothing has had a chance to destroy
            // the board or the dispatcher.
            if (!self || !frame.sender())
                return;
        }
        if (!frame.accepted())
            m_handler->onCheckStatusChanged(board, checkStatus);
    });
}

// `item` may be null, while the board may not. With a null item the frame has no sender: no item
// is put on event by it, and `ItemEvent::current` does not return it.
void ItemEventDispatcher::onCurrentIndexChanged(DropDownBoard* board, int index, Item* item)
{
    if (!board)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    // The frame watches `item`, not the board, so the board needs a weak pointer of its own.
    plix::WeakPtr<Item> boardAlive(board);
    framed(item, "tovi::ItemEventDispatcher::onCurrentIndexChanged", [&](ItemEvent& frame) {
        if (auto* menu = boundControl<DropdownMenuControl>(board)) {
            menu->setCurrentIndex(index, board);
            // A null sender means a destroyed item only if there was an item at the start. With
            // `item` null, `sender()` is null from the beginning, and without the `item &&` the
            // handler would miss that change whenever a menu control is bound.
            if (!self || !boardAlive || (item && !frame.sender()))
                return;
        }
        if (!frame.accepted())
            m_handler->onCurrentIndexChanged(board, index, item);
    });
}

// The result is the handler's answer, passed back through `framed`.
bool ItemEventDispatcher::onKeyDown(Item* item, int key, bool autoRepeat, bool alt, bool shift, bool control)
{
    if (!item)
        return false;
    return framed(item, "tovi::ItemEventDispatcher::onKeyDown",
        [&](ItemEvent&) { return m_handler->onKeyDown(item, key, autoRepeat, alt, shift, control); });
}

// This search belongs to no item, so the frame opens with a null sender and stays off the frame
// stack. Code in the handler that asks for the current frame gets the enclosing event's, or null.
void ItemEventDispatcher::onSearchFinished(const std::wstring& text)
{
    framed(
        nullptr, "tovi::ItemEventDispatcher::onSearchFinished", [&](ItemEvent&) { m_handler->onSearchFinished(text); });
}

void ItemEventDispatcher::onSearchFinished(SearchBox* searchBox, const std::list<std::wstring>& results)
{
    if (!searchBox)
        return;
    framed(searchBox, "tovi::ItemEventDispatcher::onSearchFinished",
        [&](ItemEvent&) { m_handler->onSearchFinished(searchBox, results); });
}

void ItemEventDispatcher::onSelectChanged(Item* item, int index, bool selected)
{
    if (!item)
        return;
    framed(item, "tovi::ItemEventDispatcher::onSelectChanged",
        [&](ItemEvent&) { m_handler->onSelectChanged(item, index, selected); });
}

void ItemEventDispatcher::onHeightChanged(Toolbar* toolbar, int height)
{
    if (!toolbar)
        return;
    framed(toolbar, "tovi::ItemEventDispatcher::onHeightChanged",
        [&](ItemEvent&) { m_handler->onHeightChanged(toolbar, height); });
}

// `mouseEvent` is an untyped pointer passed on unread, which keeps this code free of Qt types.
void ItemEventDispatcher::onQtMousePressed(Toolbar* toolbar, void* mouseEvent)
{
    if (!toolbar)
        return;
    framed(toolbar, "tovi::ItemEventDispatcher::onQtMousePressed",
        [&](ItemEvent&) { m_handler->onQtMousePressed(toolbar, mouseEvent); });
}

void ItemEventDispatcher::onQtMouseDoubleClicked(Toolbar* toolbar, void* mouseEvent)
{
    if (!toolbar)
        return;
    framed(toolbar, "tovi::ItemEventDispatcher::onQtMouseDoubleClicked",
        [&](ItemEvent&) { m_handler->onQtMouseDoubleClicked(toolbar, mouseEvent); });
}

void ItemEventDispatcher::onDraggingAndMoving(Toolbar* toolbar, int previousX, int previousY, int x, int y)
{
    if (!toolbar)
        return;
    framed(toolbar, "tovi::ItemEventDispatcher::onDraggingAndMoving",
        [&](ItemEvent&) { m_handler->onDraggingAndMoving(toolbar, previousX, previousY, x, y); });
}

void ItemEventDispatcher::onWidgetAgentEvent(WidgetAgent* agent)
{
    if (!agent)
        return;
    framed(agent, "tovi::ItemEventDispatcher::onWidgetAgentEvent",
        [&](ItemEvent&) { m_handler->onWidgetAgentEvent(agent); });
}

void ItemEventDispatcher::onCurrentIndexChanged(ContextMenu* menu)
{
    if (!menu)
        return;
    framed(menu, "tovi::ItemEventDispatcher::onCurrentIndexChanged",
        [&](ItemEvent&) { m_handler->onCurrentIndexChanged(menu); });
}

// The frame carries the same name as the one for item clicks; `whatsThis` does not tell overloads
// apart, the sender does.
void ItemEventDispatcher::onClicked(TableRow* row, int buttonIndex)
{
    if (!row)
        return;
    framed(row, "tovi::ItemEventDispatcher::onClicked", [&](ItemEvent&) { m_handler->onClicked(row, buttonIndex); });
}

// Asks the bound text control and never the handler. A text without such a control accepts any
// input, and `message` is then left as it was.
bool ItemEventDispatcher::onValidateText(Text* item, const std::wstring& text, std::wstring* message)
{
    if (!item)
        return false;
    return framed(item, "tovi::ItemEventDispatcher::onValidateText", [&](ItemEvent&) {
        const TextControl* control = boundControl<TextControl>(item);
        return control ? control->validateText(text, message) : true;
    });
}

void ItemEventDispatcher::onTextChanged(Text* item)
{
    if (!item)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(item, "tovi::ItemEventDispatcher::onTextChanged", [&](ItemEvent& frame) {
        // Unbound texts skip the copy and go directly to the handler.
        if (TextControl* control = boundControl<TextControl>(item)) {
            // The control's handler and the items it mirrors into may rebuild the tree or give it
            // another handler: the text is copied, and the handler is told only while the item and
            // this dispatcher are still there.
            const std::wstring text = item->text();
            control->setText(text, item);
            if (!self || !frame.sender())
                return;
        }
        if (!frame.accepted())
            m_handler->onTextChanged(item);
    });
}

// Same order as for texts, with the tests gathered in the final condition. `self` must come first,
// because reading `m_handler` goes through this dispatcher. With no control bound, neither pointer
// can have expired and the handler is told.
void ItemEventDispatcher::onCheckStatusChanged(Check* check, bool checked)
{
    if (!check)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(check, "tovi::ItemEventDispatcher::onCheckStatusChanged", [&](ItemEvent& frame) {
        if (auto* control = boundControl<CheckControl>(check))
            control->check(checked, check);
        if (self && frame.sender() && !frame.accepted())
            m_handler->onCheckStatusChanged(check, checked);
    });
}

// `index` and `checked` are copies, so the handler is told the change as it was reported, even if
// the control altered the group in between.
void ItemEventDispatcher::onCheckStatusChanged(CheckGroup* group, int index, bool checked)
{
    if (!group)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(group, "tovi::ItemEventDispatcher::onCheckStatusChanged", [&](ItemEvent& frame) {
        if (auto* control = boundControl<CheckGroupControl>(group))
            control->setCheckStatus(index, checked, group);
        if (self && frame.sender() && !frame.accepted())
            m_handler->onCheckStatusChanged(group, index, checked);
    });
}

void ItemEventDispatcher::onCurrentIndexChanged(List* list, int index)
{
    if (!list)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(list, "tovi::ItemEventDispatcher::onCurrentIndexChanged", [&](ItemEvent& frame) {
        if (auto* control = boundControl<ListControl>(list))
            control->setCurrentIndex(index, list);
        if (self && frame.sender() && !frame.accepted())
            m_handler->onCurrentIndexChanged(list, index);
    });
}

void ItemEventDispatcher::onColorChanged(ColorControl* item)
{
    if (!item)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(item, "tovi::ItemEventDispatcher::onColorChanged", [&](ItemEvent& frame) {
        if (auto* control = boundControl<ColorInputControl>(item)) {
            // Copied before the call, so the value handed to the control stays the same while
            // `setColor` runs, whatever that does to the item.
            const Color color = *item->color();
            control->setColor(color, item);
        }
        if (self && frame.sender() && !frame.accepted())
            m_handler->onColorChanged(item);
    });
}

// The new state is not a parameter: the control gets it read from the item, and the handler has to
// ask the item itself. The item must therefore hold the new state before this is called.
void ItemEventDispatcher::onSmartColorEnabled(ColorControl* item)
{
    if (!item)
        return;
    plix::WeakPtr<ItemEventDispatcher> self(this);
    framed(item, "tovi::ItemEventDispatcher::onSmartColorEnabled", [&](ItemEvent& frame) {
        if (auto* control = boundControl<ColorInputControl>(item))
            control->setSmartColorEnabled(item->isSmartColorEnabled(), item);
        if (self && frame.sender() && !frame.accepted())
            m_handler->onSmartColorEnabled(item);
    });
}

// Tab bars have no control step here. The handler call is the last use of the bar and the
// dispatcher in the lambda, so no weak pointer is tested.
void ItemEventDispatcher::onCurrentIndexChanged(TabBar* tabBar)
{
    if (!tabBar)
        return;
    framed(tabBar, "tovi::ItemEventDispatcher::onCurrentIndexChanged",
        [&](ItemEvent&) { m_handler->onCurrentIndexChanged(tabBar); });
}

void ItemEventDispatcher::onCurrentIndexChanged(WorkspaceTabBar* tabBar)
{
    if (!tabBar)
        return;
    framed(tabBar, "tovi::ItemEventDispatcher::onCurrentIndexChanged",
        [&](ItemEvent&) { m_handler->onCurrentIndexChanged(tabBar); });
}

void ItemEventDispatcher::onTabCloseButtonClicked(Tab* tab)
{
    if (!tab)
        return;
    framed(tab, "tovi::ItemEventDispatcher::onTabCloseButtonClicked",
        [&](ItemEvent&) { m_handler->onTabCloseButtonClicked(tab); });
}

bool ItemEventDispatcher::onDragOff(Tab* tab)
{
    if (!tab)
        return false;
    return framed(tab, "tovi::ItemEventDispatcher::onDragOff", [&](ItemEvent&) { return m_handler->onDragOff(tab); });
}

// The handler decides whether the switch may happen. Only the bar is tested for null; `current`
// and `next` reach the handler as given.
bool ItemEventDispatcher::onDoesApproveOfSwitching(WorkspaceTabBar* tabBar, WorkspaceTab* current, WorkspaceTab* next)
{
    if (!tabBar)
        return false;
    return framed(tabBar, "tovi::ItemEventDispatcher::onDoesApproveOfSwitching",
        [&](ItemEvent&) { return m_handler->onDoesApproveOfSwitching(tabBar, current, next); });
}

void ItemEventDispatcher::onTreeItemClicked(TreeNode* node)
{
    if (!node)
        return;
    framed(
        node, "tovi::ItemEventDispatcher::onTreeItemClicked", [&](ItemEvent&) { m_handler->onTreeItemClicked(node); });
}

void ItemEventDispatcher::onTreeItemIconButtonClicked(TreeNode* node, int column)
{
    if (!node)
        return;
    framed(node, "tovi::ItemEventDispatcher::onTreeItemIconButtonClicked",
        [&](ItemEvent&) { m_handler->onTreeItemIconButtonClicked(node, column); });
}

void ItemEventDispatcher::onAddFamilyType(TreeNode* node)
{
    if (!node)
        return;
    framed(node, "tovi::ItemEventDispatcher::onAddFamilyType", [&](ItemEvent&) { m_handler->onAddFamilyType(node); });
}

void ItemEventDispatcher::onEditFamilyType(TreeNode* node)
{
    if (!node)
        return;
    framed(node, "tovi::ItemEventDispatcher::onEditFamilyType", [&](ItemEvent&) { m_handler->onEditFamilyType(node); });
}

// The picker is the sender, so the frame does not keep `previous` or `current` on event by itself,
// and either may reach the handler as null.
void ItemEventDispatcher::onCurrentFamilyTypeChanged(FamilyTypes* picker, TreeNode* previous, TreeNode* current)
{
    if (!picker)
        return;
    framed(picker, "tovi::ItemEventDispatcher::onCurrentFamilyTypeChanged",
        [&](ItemEvent&) { m_handler->onCurrentFamilyTypeChanged(picker, previous, current); });
}

void ItemEventDispatcher::onTreeItemHovered(TreeNode* node, int column)
{
    if (!node)
        return;
    framed(node, "tovi::ItemEventDispatcher::onTreeItemHovered",
        [&](ItemEvent&) { m_handler->onTreeItemHovered(node, column); });
}

void ItemEventDispatcher::onTreeItemDbClicked(TreeNode* node)
{
    if (!node)
        return;
    framed(node, "tovi::ItemEventDispatcher::onTreeItemDbClicked",
        [&](ItemEvent&) { m_handler->onTreeItemDbClicked(node); });
}

void ItemEventDispatcher::onTreeItemRButtonClicked(TreeNode* node, int x, int y)
{
    if (!node)
        return;
    framed(node, "tovi::ItemEventDispatcher::onTreeItemRButtonClicked",
        [&](ItemEvent&) { m_handler->onTreeItemRButtonClicked(node, x, y); });
}

// The frame keeps the node and its ancestors on event until the handler has answered, so a node
// handed to `Trash::deleteLater` meanwhile outlasts the call unless it allows deletion during
// events.
bool ItemEventDispatcher::onDragOff(TreeNode* node)
{
    if (!node)
        return false;
    return framed(node, "tovi::ItemEventDispatcher::onDragOff", [&](ItemEvent&) { return m_handler->onDragOff(node); });
}

void ItemEventDispatcher::onDrop(TreeNode* node)
{
    if (!node)
        return;
    framed(node, "tovi::ItemEventDispatcher::onDrop", [&](ItemEvent&) { m_handler->onDrop(node); });
}

}  // namespace tovi
