/*
 * Keeps the check pictures and push buttons of a tree row in step with hover, press and enabled
 * state while Qt paints. The paint of each cell finds the node and its row through the board, goes
 * over the row's columns from 1 on, and then leaves the drawing of the cell to Qt. The widgets
 * must already stand in their cells, since none is created here.
 */
#include <tovi/Base/Items/Qt/QtTree/QtTreeItemDelegate.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItem.h>

#include <QPixmap>

namespace tovi {

QtTreeCheckLabel::QtTreeCheckLabel(QWidget* parent) : QLabel(parent) { }

void QtTreeCheckLabel::showPicture(const QString& path, const QSize& size)
{
    // Loading and smooth scaling are costly, and a row can be repainted on every mouse move.
    if (path == m_path && size == m_size)
        return;
    m_path = path;
    m_size = size;
    setPixmap(QPixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

namespace {

/// Changes a widget's visibility only when it differs: showing or hiding repaints the row.
void showOnly(QWidget* widget, bool visible)
{
    // `isHidden` reads the widget's own flag, whereas `isVisible` is also false while a parent is
    // hidden.
    if (widget->isHidden() == visible)
        widget->setVisible(visible);
}

}  // namespace

QtTreeItemDelegate::QtTreeItemDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

void QtTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (auto* tree = qobject_cast<QtTreeBoard*>(parent()))
        setItemBehavior(tree, option, index);
    QStyledItemDelegate::paint(painter, option, index);
}

void QtTreeItemDelegate::setItemBehavior(
    QtTreeBoard* tree, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    TOVI_CHECK(tree, "tree为空!", return );
    TreeNode* node = tree->nodeFromIndex(index);
    QtTreeItem* row = node ? node->qtItem() : nullptr;
    if (!row)
        return;
    TreeBoard* board = tree->item();
    TOVI_CHECK(board, "treeBoard为空!", return );
    const int columns = row->columnCount();
    if (columns < 2)
        return;
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    for (int column = 1; column < columns; ++column) {
        const bool dimmed = !board->colEnabled(column) || !node->colEnabled(column);
        switch (node->nodeType(column)) {
        case TreeNode::NodeType::Check: {
            auto* label = qobject_cast<QtTreeCheckLabel*>(tree->itemWidget(row, column));
            if (!label)
                break;
            EIconStatus status = row->pressedColumn == column ? EIconStatus::Selected : EIconStatus::Normal;
            // A column disabled by the board or by the node wins over a press.
            if (dimmed)
                status = EIconStatus::Disabled;
            label->showPicture(row->iconPath(node->nodeInfo(column), status), row->sizeHint(column));
            // A checked, enabled cell shows its picture only under the mouse; an unchecked or
            // dimmed one keeps it in view.
            showOnly(label, hovered || node->checkStatus(column) != eChecked || dimmed);
            break;
        }
        case TreeNode::NodeType::Button: {
            auto* button = qobject_cast<QtButtonEx*>(tree->itemWidget(row, column));
            if (!button) {
                TOVI_WARN("");
                break;
            }
            showOnly(button, dimmed || hovered);
            break;
        }
        default:
            break;
        }
    }
}

}  // namespace tovi
