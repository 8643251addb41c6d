#pragma once

#include <tovi/Export.h>

#include <list>
#include <string>
#include <vector>

namespace tovi {

class Check;
class CheckButton;
class CheckGroup;
class ColorControl;
class ContextMenu;
class DropDownBoard;
class FamilyTypes;
class Item;
class List;
class SearchBox;
class Tab;
class TabBar;
class TableRow;
class Text;
class Toolbar;
class TreeNode;
class WidgetAgent;
class WorkspaceTab;
class WorkspaceTabBar;

/// What the user does with the items of a tree, as the tree's handler hears it: a component, a
/// pallet or the host installs itself with `RootItem::setEventHandler` and overrides what it cares
/// about. Every operation does nothing by default and answers the result given with it. During
/// each call `ItemEvent::current` is the event's frame. Handlers are not owned; the interface has no
/// virtual destructor, so nothing deletes a handler through it.
class TOVI_EXPORT IItemEventHandler {
public:
    IItemEventHandler() = default;
    IItemEventHandler(const IItemEventHandler&) = default;
    IItemEventHandler(IItemEventHandler&&) = default;
    IItemEventHandler& operator=(const IItemEventHandler&) = default;
    IItemEventHandler& operator=(IItemEventHandler&&) = default;

    /// `context` is the item's widget.
    virtual void onHovered(Item* item, bool hovered, void* context);
    virtual void onClicked(TableRow* row, int buttonIndex);
    virtual void onClicked(Item* item);
    /// Before the click reaches the item's command.
    virtual void onPreClicked(Item* item);
    /// Answers whether the key was handled; false by default.
    virtual bool onKeyDown(Item* item, int key, bool autoRepeat, bool alt, bool shift, bool control);
    /// `checkStatus` holds the state of every row of the board.
    virtual void onCheckStatusChanged(DropDownBoard* board, const std::vector<bool>& checkStatus);
    virtual void onCheckStatusChanged(CheckGroup* group, int index, bool checked);
    virtual void onCheckStatusChanged(Check* check, bool checked);
    virtual void onCheckStatusChanged(CheckButton* button);
    /// `item` is the chosen menu item, at `index`.
    virtual void onCurrentIndexChanged(DropDownBoard* board, int index, Item* item);
    virtual void onCurrentIndexChanged(List* list, int index);
    virtual void onCurrentIndexChanged(TabBar* tabBar);
    virtual void onCurrentIndexChanged(WorkspaceTabBar* tabBar);
    virtual void onCurrentIndexChanged(ContextMenu* menu);
    virtual void onTabCloseButtonClicked(Tab* tab);
    /// Answer whether the node, or the tab, may be dragged off; false by default.
    virtual bool onDragOff(TreeNode* node);
    virtual bool onDragOff(Tab* tab);
    virtual void onDrop(TreeNode* node);
    virtual void onHeightChanged(Toolbar* toolbar, int height);
    /// `mouseEvent` is the Qt mouse event.
    virtual void onQtMousePressed(Toolbar* toolbar, void* mouseEvent);
    virtual void onQtMouseDoubleClicked(Toolbar* toolbar, void* mouseEvent);
    /// Global mouse positions, before and now, while the left button drags the toolbar.
    virtual void onDraggingAndMoving(Toolbar* toolbar, int previousX, int previousY, int x, int y);
    /// Answers whether `text` is valid, writing why not into `message`; true by default.
    virtual bool onValidateText(Text* item, const std::wstring& text, std::wstring* message);
    virtual void onTextChanged(Text* item);
    virtual void onTreeItemClicked(TreeNode* node);
    virtual void onTreeItemIconButtonClicked(TreeNode* node, int column);
    virtual void onTreeItemHovered(TreeNode* node, int column);
    virtual void onTreeItemDbClicked(TreeNode* node);
    /// At the global position of the right click.
    virtual void onTreeItemRButtonClicked(TreeNode* node, int x, int y);
    virtual void onAddFamilyType(TreeNode* node);
    virtual void onEditFamilyType(TreeNode* node);
    virtual void onCurrentFamilyTypeChanged(FamilyTypes* picker, TreeNode* previous, TreeNode* current);
    virtual void onWidgetAgentEvent(WidgetAgent* agent);
    /// Answers whether the bar may switch from `current` to `next`; true by default.
    virtual bool onDoesApproveOfSwitching(WorkspaceTabBar* tabBar, WorkspaceTab* current, WorkspaceTab* next);
    virtual void onColorChanged(ColorControl* item);
    virtual void onSmartColorEnabled(ColorControl* item);
    virtual void onSearchFinished(const std::wstring& text);
    virtual void onSearchFinished(SearchBox* searchBox, const std::list<std::wstring>& results);
    virtual void onSelectChanged(Item* item, int index, bool selected);
};

}  // namespace tovi
