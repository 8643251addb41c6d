#pragma once

#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Items/Tree/TreeNode.h>
#include <tovi/Export.h>

#include <QEvent>
#include <QString>
#include <QTreeWidgetItem>

namespace tovi {

class Info;
class TreeViewAppearanceSetting;

/// The row of one `TreeNode` in a `QtTreeBoard`: shows the node's cells (text with tooltip and
/// icon, a check picture, a push button) and carries its drag, selectable, enabled and active
/// state. Bound to its node from the node's creation, or from the building of the view that
/// gives a rowless node a row, until either goes or the view lets go of its board.
///
/// A row that the model removes goes through `deleteLater`: it leaves the view at once and is
/// deleted once the event under way has been delivered, so a handler may remove the row that is
/// reporting to it.
class TOVI_EXPORT QtTreeItem : public QTreeWidgetItem, public QtItem {
public:
    /// A root row; it becomes a top-level row of `tree` at once when `tree` is not null.
    QtTreeItem(TreeNode* node, QTreeWidget* tree);
    /// A sub row; it becomes the last child of `parent` at once when `parent` is not null.
    QtTreeItem(TreeNode* node, QTreeWidgetItem* parent);
    ~QtTreeItem() override;

    TreeNode* node() const { return m_node; }

    /// Unbinds, then deletes the row at once.
    void destroy() override;
    void disconnectFromItem() override;
    QWidget* castQWidget() override { return nullptr; }
    void refresh(EWhatDirty whatDirty) override;

    void addSubItem(QtTreeItem* child);
    void insertSubItemAfter(QtTreeItem* sibling, QtTreeItem* child);
    void insertSubItemBefore(QtTreeItem* sibling, QtTreeItem* child);
    /// Unbinds the row and takes it out of the row or view that holds it, then deletes it at the
    /// next pass of the event loop: until then the posted event is its one owner.
    void deleteLater();

    void setNodeInfo(int column, const TreeNode::NodeCell* cell);
    /// Re-applies the icon of a text cell.
    void setNodeIcon(int column, const TreeNode::NodeCell* cell);
    /// Drops the widget of a column, if it has one.
    void removeCellWidget(int column);

    void enabledDrag(bool enabled);
    bool isDragEnabled() const;
    void setSelectable(bool selectable);

    bool active = false;
    /// The column of the mouse press under way on this row, -1 when none.
    int pressedColumn = -1;

    /// The picture of `info` at this row's icon size; empty, with a warning, when there is none.
    QString iconPath(const Info* info, EIconStatus status) const;
    const TreeViewAppearanceSetting* appearanceSetting() const;
    /// Gives `child` the board's delegate; it must stand in a `QtTreeBoard`.
    void setRowDelegate(QtTreeItem* child);

    bool operator<(const QTreeWidgetItem& other) const override;

private:
    void bind(TreeNode* node);
    void setStyle();
    void setTextNode(int column, const TreeNode::NodeCell* cell);
    void setCheckNode(int column, const TreeNode::NodeCell* cell);
    void setButtonNode(int column, const TreeNode::NodeCell* cell);

    TreeNode* m_node = nullptr;
};

/// Carries a row to its deletion: the row dies with the event.
class QTreeNodeDeleteEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1000);

    explicit QTreeNodeDeleteEvent(QtTreeItem* item);
    ~QTreeNodeDeleteEvent() override;

private:
    plix::OwnerPtr<QtTreeItem> m_item;
};

}  // namespace tovi
