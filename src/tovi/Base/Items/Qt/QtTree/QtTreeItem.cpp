/*
 * Ties one tree widget row to one node and turns the node's cells into text, icons, check labels
 * or buttons in the row's columns. Binding sets the link in both directions, and
 * disconnectFromItem undoes it; whichever way a row ends, it lets go of its node first. Cells
 * arrive through setNodeInfo, which widens the tree if needed and then picks the setter for the
 * cell's type. Text and cell widgets need the row to stand in a tree already, so rows are placed
 * before they are filled.
 */
#include <tovi/Base/Items/Qt/QtTree/QtTreeItem.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtButton/QtPushButton.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItemDelegate.h>
#include <tovi/Util/Utility/Utility.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>

namespace tovi {

QTreeNodeDeleteEvent::QTreeNodeDeleteEvent(QtTreeItem* item) : QEvent(kType), m_item(item)
{
    setAccepted(true);
}

QTreeNodeDeleteEvent::~QTreeNodeDeleteEvent() = default;

QtTreeItem::QtTreeItem(TreeNode* node, QTreeWidget* tree)
    : QTreeWidgetItem(tree, 0), QtItem("tovi::QtTreeItem::QtTreeItem")
{
    bind(node);
}

QtTreeItem::QtTreeItem(TreeNode* node, QTreeWidgetItem* parent)
    : QTreeWidgetItem(0), QtItem("tovi::QtTreeItem::QtTreeItem")
{
    // Bound before it joins its parent, so that what binding sets is told to no model and views.
    bind(node);
    if (parent)
        parent->addChild(this);
}

QtTreeItem::~QtTreeItem()
{
    QtTreeItem::disconnectFromItem();
}

void QtTreeItem::bind(TreeNode* node)
{
    // The node is stored first because setStyle reads the appearance and the row height through
    // it.
    m_node = node;
    if (node) {
        node->setQtItem(this);
        enabledDrag(node->isDragEnabled());
    }
    setStyle();
}

void QtTreeItem::destroy()
{
    // The destructor lets go as well; by then m_node is null and that second call does nothing.
    disconnectFromItem();
    delete this;
}

void QtTreeItem::disconnectFromItem()
{
    if (!m_node)
        return;
    // The row passes itself so the node can tell which view is leaving. Clearing the pointer
    // afterwards makes repeated calls harmless.
    m_node->detachQtItem(this);
    m_node = nullptr;
}

void QtTreeItem::refresh(EWhatDirty whatDirty)
{
    switch (whatDirty) {
    // Only the look is refreshed here; changed cell contents come in through setNodeInfo.
    case eAppearanceSetting:
        setStyle();
        return;
    case eInfo:
    case eVisibility:
    case eAbility:
    case eSelection:
        return;
    default:
        TOVI_FAIL(return );
    }
}

void QtTreeItem::setStyle()
{
    TOVI_CHECK(m_node, "treeNode is nullptr", return );
    const TreeViewAppearanceSetting* setting = appearanceSetting();
    if (!setting)
        return;
    // The depth decides, not the children: any node with a parent gets the leaf height, even if it
    // has nodes below it, and only root nodes get rowHeight.
    const int side = m_node->parentNode() ? setting->leafRowHeight() : setting->rowHeight();
    setSizeHint(0, QSize(side, side));
}

const TreeViewAppearanceSetting* QtTreeItem::appearanceSetting() const
{
    TOVI_CHECK(m_node, "treeNode is nullptr", return nullptr);
    const AppearanceSetting* appearance = m_node->appearanceSetting().get();
    TOVI_CHECK(appearance, "appearanceSetting is nullptr", return nullptr);
    return appearance->treeViewAppearanceSetting();
}

QString QtTreeItem::iconPath(const Info* info, EIconStatus status) const
{
    TOVI_CHECK(info, "info is nullptr", return {});
    TOVI_CHECK(m_node, "node is nullptr", return {});
    const TreeViewAppearanceSetting* setting = appearanceSetting();
    TOVI_CHECK(setting, "appearanceSetting is nullptr", return {});
    // Chosen by the same test as the row height in setStyle, so icon and row sizes change together
    // between root nodes and the rest.
    const EIconSize size = m_node->parentNode() ? setting->leafIconSize() : setting->iconSize();
    return QString::fromStdWString(info->icon().get(size, status, true));
}

void QtTreeItem::addSubItem(QtTreeItem* child)
{
    if (child->parent() != this)
        addChild(child);
    setRowDelegate(child);
}

// Among children A, B and C, inserting after B (index 1) puts the new row at index 2. After C, or
// after a row that is not a child here, it is appended. Qt ignores a row that still has a parent,
// so the caller must have taken it out before.
void QtTreeItem::insertSubItemAfter(QtTreeItem* sibling, QtTreeItem* child)
{
    const int index = indexOfChild(sibling);
    if (index >= 0 && index < childCount() - 1)
        insertChild(index + 1, child);
    else
        addChild(child);
    setRowDelegate(child);
}

void QtTreeItem::insertSubItemBefore(QtTreeItem* sibling, QtTreeItem* child)
{
    // A sibling that is not a child of this row gives -1, which is raised to 0, so the new row
    // becomes the first child.
    insertChild(std::max(indexOfChild(sibling), 0), child);
    setRowDelegate(child);
}

void QtTreeItem::setRowDelegate(QtTreeItem*)
{
    // The board gives every row the one delegate it holds; a row outside a board has none to get.
    TOVI_ASSERT(dynamic_cast<QtTreeBoard*>(treeWidget()));
}

void QtTreeItem::deleteLater()
{
    TOVI_CHECK(QCoreApplication::instance(), "qApp为空!", return );
    // The row is bound no more: a node that outlives it in the trash bin must not reach it.
    disconnectFromItem();
    // The row leaves its parent or tree right away. If it stayed, a tree destroyed before the
    // event is delivered would delete it too, and the row would be deleted twice.
    if (QTreeWidgetItem* holder = parent())
        holder->removeChild(this);
    else if (QTreeWidget* tree = treeWidget())
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(this));
    // Posted to the application, which always takes it; the row dies with the event.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QTreeNodeDeleteEvent(this));
}

void QtTreeItem::setNodeInfo(int column, const TreeNode::NodeCell* cell)
{
    TOVI_CHECK(cell, "nodeInfo is nullptr", return );
    QTreeWidget* tree = treeWidget();
    // The column count only grows, since other rows may need more: a node with 3 columns widens a
    // tree of 1 to 3, and a later node with 2 leaves it at 3. It comes before the cell setters
    // because they ask the header about this column.
    if (tree && m_node && tree->columnCount() < m_node->column())
        tree->setColumnCount(m_node->column());
    switch (cell->type) {
    case TreeNode::NodeType::Text:
        setTextNode(column, cell);
        return;
    case TreeNode::NodeType::Check:
        setCheckNode(column, cell);
        return;
    case TreeNode::NodeType::Button:
        setButtonNode(column, cell);
        return;
    case TreeNode::NodeType::Blank:
    case TreeNode::NodeType::Reserved:
        removeCellWidget(column);
        return;
    }
    // Reached only for a type the switch does not know; such a cell is shown as text.
    TOVI_WARN("not support tree node type");
    setTextNode(column, cell);
}

void QtTreeItem::setTextNode(int column, const TreeNode::NodeCell* cell)
{
    TOVI_CHECK(cell, "nodeInfo is nullptr", return );
    QTreeWidget* tree = treeWidget();
    TOVI_CHECK(tree, "tree is nullptr", return );
    TOVI_CHECK(cell->info, "pInfo is nullptr", return );
    // A cell that showed a check picture or a button before shows its text alone now.
    removeCellWidget(column);
    setText(column, QString::fromStdWString(cell->info->caption()));
    const QString tip = QString::fromStdWString(cell->info->tooltip());
    // An unchanged tip is not set again, which spares the model a change notice.
    if (tip != toolTip(column))
        setToolTip(column, tip);
    setNodeIcon(column, cell);
    // The resize mode belongs to the whole column, so the cell set last decides it for all rows.
    if (tree->header()->sectionResizeMode(column) != QHeaderView::Stretch)
        tree->header()->setSectionResizeMode(column, QHeaderView::Stretch);
}

void QtTreeItem::setNodeIcon(int column, const TreeNode::NodeCell* cell)
{
    TOVI_CHECK(cell, "nodeInfo is nullptr", return );
    if (cell->type != TreeNode::NodeType::Text)
        return;
    TOVI_CHECK(cell->info, "pInfo is nullptr", return );
    // An icon directory takes precedence: image data is used only when the directory is empty,
    // even if the directory yields no path.
    if (!cell->info->iconDir().empty()) {
        const QString path = iconPath(cell->info.get(), EIconStatus::Normal);
        if (!path.isEmpty())
            setIcon(column, QIcon(path));
    } else if (!cell->imageData.empty()) {
        setIcon(column, QIcon(Utility::convertWStringToPixmap(cell->imageData)));
    }
}

void QtTreeItem::setCheckNode(int column, const TreeNode::NodeCell*)
{
    const TreeViewAppearanceSetting* setting = appearanceSetting();
    if (!setting)
        return;
    const int side = setting->iconPixelSize();
    // The size hint is stored on the row itself and is set even without a tree; the label and the
    // column mode need one.
    setSizeHint(column, QSize(side, side));
    QTreeWidget* tree = treeWidget();
    if (!tree)
        return;
    // A check label already in the cell is kept, so setting the cell again does not build a new
    // widget. Anything else is removed first.
    if (!qobject_cast<QtTreeCheckLabel*>(tree->itemWidget(this, column))) {
        removeCellWidget(column);
        tree->setItemWidget(this, column, new QtTreeCheckLabel(nullptr));
    }
    if (tree->header()->sectionResizeMode(column) != QHeaderView::ResizeToContents)
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void QtTreeItem::setButtonNode(int column, const TreeNode::NodeCell*)
{
    const TreeViewAppearanceSetting* setting = appearanceSetting();
    const ButtonAppearanceSetting* buttonSetting = setting ? setting->buttonAppearanceSetting() : nullptr;
    TOVI_CHECK(buttonSetting, "btnSetting为空", return );
    setSizeHint(column, QSize(buttonSetting->iconWidthPixel(), buttonSetting->iconHeightPixel()));
    QTreeWidget* tree = treeWidget();
    if (!tree || !m_node)
        return;
    auto* button = itemCast<ButtonEx>(m_node->nodeItem(column));
    // Whatever the cell showed before, a check picture for one, is not this button's view.
    auto* shown = dynamic_cast<QtButtonEx*>(tree->itemWidget(this, column));
    // The old widget stays only if it is the view of this very button. Otherwise it is removed,
    // which leaves the cell free for the next step.
    if (!shown || !button || shown->item() != button)
        removeCellWidget(column);
    // Only push buttons get a view; a node item of another type leaves the cell without a widget.
    // The tree takes ownership of the widget it is given.
    if (!tree->itemWidget(this, column) && button && button->type() == EItemType::PushButton)
        tree->setItemWidget(this, column, new QtPushButton(button, tree, buttonSetting, QtButtonEx::Horizontal));
    if (tree->header()->sectionResizeMode(column) != QHeaderView::ResizeToContents)
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void QtTreeItem::removeCellWidget(int column)
{
    if (QTreeWidget* tree = treeWidget())
        if (tree->itemWidget(this, column))
            tree->removeItemWidget(this, column);
}

void QtTreeItem::enabledDrag(bool enabled)
{
    // Only the drag bit changes and the other flags are kept. QtTreeBoard reads this bit through
    // isDragEnabled() before it reports a drag.
    setFlags(enabled ? flags() | Qt::ItemIsDragEnabled : flags() & ~Qt::ItemIsDragEnabled);
}

bool QtTreeItem::isDragEnabled() const
{
    return flags().testFlag(Qt::ItemIsDragEnabled);
}

void QtTreeItem::setSelectable(bool selectable)
{
    setFlags(selectable ? flags() | Qt::ItemIsSelectable : flags() & ~Qt::ItemIsSelectable);
}

// Used by Qt when it sorts rows. The sorter comes from the parent's node, so each parent can order
// its children in its own way. Top-level rows have no parent row and are compared by the text of
// column 0, character by character: "10" comes before "9".
bool QtTreeItem::operator<(const QTreeWidgetItem& other) const
{
    auto* parentRow = dynamic_cast<const QtTreeItem*>(parent());
    auto* otherRow = dynamic_cast<const QtTreeItem*>(&other);
    if (parentRow && parentRow->node() && parentRow->node()->getSorter() && otherRow)
        return parentRow->node()->getSorter()->compare(m_node, otherRow->node());
    return text(0) < other.text(0);
}

}  // namespace tovi
