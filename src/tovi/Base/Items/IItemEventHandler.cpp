/*
 * Gives each operation of the handler interface a default body, so that a handler overrides just
 * the events it needs. Notifications are ignored, while the operations that answer a question
 * return a fixed value: key presses and drags need an override to be accepted, whereas text and
 * tab switches pass unless an override objects. The bodies keep no state.
 */
#include <tovi/Base/Items/IItemEventHandler.h>

namespace tovi {

void IItemEventHandler::onHovered(Item*, bool, void*) { }
// An override of one overload hides the others of that name for calls through the derived class;
// calls through this interface still find them all.
void IItemEventHandler::onClicked(TableRow*, int) { }
void IItemEventHandler::onClicked(Item*) { }
void IItemEventHandler::onPreClicked(Item*) { }
// False means that the key was not handled.
bool IItemEventHandler::onKeyDown(Item*, int, bool, bool, bool, bool)
{
    return false;
}
void IItemEventHandler::onCheckStatusChanged(DropDownBoard*, const std::vector<bool>&) { }
void IItemEventHandler::onCheckStatusChanged(CheckGroup*, int, bool) { }
void IItemEventHandler::onCheckStatusChanged(Check*, bool) { }
void IItemEventHandler::onCheckStatusChanged(CheckButton*) { }
void IItemEventHandler::onCurrentIndexChanged(DropDownBoard*, int, Item*) { }
void IItemEventHandler::onCurrentIndexChanged(List*, int) { }
void IItemEventHandler::onCurrentIndexChanged(TabBar*) { }
void IItemEventHandler::onCurrentIndexChanged(WorkspaceTabBar*) { }
void IItemEventHandler::onCurrentIndexChanged(ContextMenu*) { }
void IItemEventHandler::onTabCloseButtonClicked(Tab*) { }
// Dragging is opt-in: a node stays in place unless a handler says otherwise.
bool IItemEventHandler::onDragOff(TreeNode*)
{
    return false;
}
bool IItemEventHandler::onDragOff(Tab*)
{
    return false;
}
void IItemEventHandler::onDrop(TreeNode*) { }
void IItemEventHandler::onHeightChanged(Toolbar*, int) { }
void IItemEventHandler::onQtMousePressed(Toolbar*, void*) { }
void IItemEventHandler::onQtMouseDoubleClicked(Toolbar*, void*) { }
void IItemEventHandler::onDraggingAndMoving(Toolbar*, int, int, int, int) { }
// `message` is left untouched, as there is no refusal to explain.
bool IItemEventHandler::onValidateText(Text*, const std::wstring&, std::wstring*)
{
    return true;
}
void IItemEventHandler::onTextChanged(Text*) { }
void IItemEventHandler::onTreeItemClicked(TreeNode*) { }
void IItemEventHandler::onTreeItemIconButtonClicked(TreeNode*, int) { }
void IItemEventHandler::onTreeItemHovered(TreeNode*, int) { }
void IItemEventHandler::onTreeItemDbClicked(TreeNode*) { }
void IItemEventHandler::onTreeItemRButtonClicked(TreeNode*, int, int) { }
void IItemEventHandler::onAddFamilyType(TreeNode*) { }
void IItemEventHandler::onEditFamilyType(TreeNode*) { }
void IItemEventHandler::onCurrentFamilyTypeChanged(FamilyTypes*, TreeNode*, TreeNode*) { }
void IItemEventHandler::onWidgetAgentEvent(WidgetAgent*) { }
// An override that returns false vetoes the switch.
bool IItemEventHandler::onDoesApproveOfSwitching(WorkspaceTabBar*, WorkspaceTab*, WorkspaceTab*)
{
    return true;
}
void IItemEventHandler::onColorChanged(ColorControl*) { }
void IItemEventHandler::onSmartColorEnabled(ColorControl*) { }
// `FamilyPanel::search` reports through the overload that takes a plain string.
void IItemEventHandler::onSearchFinished(const std::wstring&) { }
void IItemEventHandler::onSearchFinished(SearchBox*, const std::list<std::wstring>&) { }
void IItemEventHandler::onSelectChanged(Item*, int, bool) { }

}  // namespace tovi
