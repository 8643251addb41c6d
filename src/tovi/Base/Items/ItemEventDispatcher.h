#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/ItemEvent.h>

#include <plix/WeakPtr.h>

namespace tovi {

/// The dispatcher of one item tree, owned by its root and made by `RootItem::setEventHandler`.
/// Widgets reach it through `Item::eventDispatcher` and call the operation of what the user did.
/// Each operation ignores a null item (answering false where it answers), opens an `ItemEvent`
/// frame on the item for the time of the call, and forwards the event to the tree's handler.
///
/// An operation is dispatched here once the class of its item exists: the class's header brings
/// the conversion to `Item` that a frame needs. Until then it keeps the do-nothing default of
/// `IItemEventHandler`.
class TOVI_EXPORT ItemEventDispatcher : public IItemEventHandler, public plix::WeakReferenceable {
public:
    /// The handler is not owned; the root replaces the dispatcher when the handler changes.
    explicit ItemEventDispatcher(IItemEventHandler& handler) : m_handler(&handler) { }
    ItemEventDispatcher(const ItemEventDispatcher&) = delete;
    ItemEventDispatcher& operator=(const ItemEventDispatcher&) = delete;
    ~ItemEventDispatcher() override = default;

    /// From now on the tree's events reach nobody. For an owner that goes while one of its
    /// tree's events may still be running: the dispatcher itself must stay until the event ends.
    void forgetHandler();

    void onHovered(Item* item, bool hovered, void* context) override;
    /// Tells the handler `onPreClicked` first; a button then clicks the command it is bound to (a
    /// drop-down button also reacts itself), or reacts itself when it is bound to none; then,
    /// unless the event was accepted meanwhile, the handler hears `onClicked`.
    ///
    /// The operations that push a value into an input control first (the button's click and check,
    /// a board's pick and checks) stop as soon as their item or this dispatcher is gone: the
    /// command may rebuild the toolbar or replace the tree's handler.
    void onClicked(Item* item) override;
    void onCheckStatusChanged(CheckButton* button) override;
    void onCheckStatusChanged(DropDownBoard* board, const std::vector<bool>& checkStatus) override;
    /// The frame's sender is the chosen row; the pick is mirrored into the board's control.
    void onCurrentIndexChanged(DropDownBoard* board, int index, Item* item) override;
    bool onKeyDown(Item* item, int key, bool autoRepeat, bool alt, bool shift, bool control) override;
    /// No item: the frame has no sender, marks nothing and does not become `ItemEvent::current`.
    void onSearchFinished(const std::wstring& text) override;
    void onSearchFinished(SearchBox* searchBox, const std::list<std::wstring>& results) override;
    void onSelectChanged(Item* item, int index, bool selected) override;

    void onHeightChanged(Toolbar* toolbar, int height) override;
    void onQtMousePressed(Toolbar* toolbar, void* mouseEvent) override;
    void onQtMouseDoubleClicked(Toolbar* toolbar, void* mouseEvent) override;
    void onDraggingAndMoving(Toolbar* toolbar, int previousX, int previousY, int x, int y) override;
    void onWidgetAgentEvent(WidgetAgent* agent) override;
    /// A row-header button of a table; the frame's sender is the row.
    void onClicked(TableRow* row, int buttonIndex) override;
    /// The bound text control's validator decides; a text bound to none accepts everything. The
    /// handler is not asked.
    bool onValidateText(Text* item, const std::wstring& text, std::wstring* message) override;
    /// Tells the bound text control, which mirrors the text into its other items, then the handler.
    void onTextChanged(Text* item) override;

    /// Mirrored into the bound control of the item's kind first, with the item as source; then
    /// to the handler, unless the event was accepted or the item went meanwhile.
    void onCheckStatusChanged(Check* check, bool checked) override;
    void onCheckStatusChanged(CheckGroup* group, int index, bool checked) override;
    /// Tell the bound colour control, which mirrors the colour or flag into its other items, then
    /// the handler.
    void onColorChanged(ColorControl* item) override;
    void onSmartColorEnabled(ColorControl* item) override;
    void onCurrentIndexChanged(List* list, int index) override;
    /// The choice of a context menu; the frame's sender is the menu.
    void onCurrentIndexChanged(ContextMenu* menu) override;

    void onCurrentIndexChanged(TabBar* tabBar) override;
    void onCurrentIndexChanged(WorkspaceTabBar* tabBar) override;
    void onTabCloseButtonClicked(Tab* tab) override;
    /// False without a tab.
    bool onDragOff(Tab* tab) override;
    /// False without a bar.
    bool onDoesApproveOfSwitching(WorkspaceTabBar* tabBar, WorkspaceTab* current, WorkspaceTab* next) override;

    /// The frame's sender is the node; nothing happens without one.
    void onTreeItemClicked(TreeNode* node) override;
    void onTreeItemIconButtonClicked(TreeNode* node, int column) override;
    void onTreeItemHovered(TreeNode* node, int column) override;
    void onTreeItemDbClicked(TreeNode* node) override;
    void onTreeItemRButtonClicked(TreeNode* node, int x, int y) override;
    /// False without a node.
    bool onDragOff(TreeNode* node) override;
    /// The node was dropped on a content that accepted it; nothing happens without one.
    void onDrop(TreeNode* node) override;

    /// The frame's sender is the node; nothing happens without one, that is without a current type.
    void onAddFamilyType(TreeNode* node) override;
    void onEditFamilyType(TreeNode* node) override;
    /// The frame's sender is the picker.
    void onCurrentFamilyTypeChanged(FamilyTypes* picker, TreeNode* previous, TreeNode* current) override;

private:
    /// Opens a frame on `sender` named `whatsThis` and answers what `call` answers, given the frame.
    template<class Call> static auto framed(Item* sender, const char* whatsThis, Call&& call);

    IItemEventHandler* m_handler;  // never null
};

template<class Call> auto ItemEventDispatcher::framed(Item* sender, const char* whatsThis, Call&& call)
{
    ItemEvent frame(sender, whatsThis);
    return call(frame);
}

}  // namespace tovi
