#pragma once

#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>
#include <tovi/Export.h>

#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTreeWidget>

#include <string>

namespace tovi {

class QtTreeItem;
class QtTreeItemDelegate;
class TreeViewAppearanceSetting;

/// Judges the rows of a tree view against a search text without showing anything itself: a leaf
/// is accepted when its column-0 text matches the pattern, or holds the text literally; a row with
/// children when one of its descendants is accepted. Each verdict is announced by `filterIndex`.
class TOVI_EXPORT QtSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit QtSortFilterProxyModel(QObject* parent);

    /// Sets the text to judge by and judges every row at once.
    void setFilterText(const QString& text);
    const QString& filterText() const { return m_text; }

signals:
    void filterIndex(const QModelIndex& sourceIndex, bool accepted);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_text;
    bool m_patternValid = true;
};

/// The view of a `TreeBoard`: a tree widget whose rows are the `QtTreeItem`s of its nodes. Built for
/// a board that has nodes already (a view built again), it gives each node a row and shows its
/// cells and the current node; what lived only in the old rows (expanded, selected) starts anew. It
/// filters its rows by a search text, styles itself from the tree-view setting of the board's root
/// and reports clicks, double clicks, hovering, right clicks, keys and drags of rows through the
/// root's dispatcher. The caller gives it a parent and a place.
class TOVI_EXPORT QtTreeBoard : public QtItemWith<QTreeWidget, TreeBoard> {
    Q_OBJECT
public:
    explicit QtTreeBoard(TreeBoard* item);
    ~QtTreeBoard() override;

    void refresh(QtItem::EWhatDirty whatDirty) override;
    /// Lets go of the board, and the rows of this view let go of their nodes: a view built next
    /// gives the nodes rows of its own, and nothing reaches the rows that go with this one.
    void disconnectFromItem() override;

    void addTree(TreeNode* root);
    void insertTreeBefore(TreeNode* before, TreeNode* root);
    /// Takes the root's row out of the view; the board decides when it dies.
    void deleteTree(TreeNode* root);
    /// Takes every row out of the view and deletes them at the next pass of the event loop.
    void takeAllTrees();
    /// Shows the rows that match `text` with their ancestors, expanded; an empty text shows all.
    void filter(const std::wstring& text);
    /// With link lines the view draws in a style that has them.
    void applyLinkLine(bool hasLinkLine);

    QModelIndex indexFromNode(TreeNode* node) const;
    /// Null for an invalid index or a row that is not a node's.
    TreeNode* nodeFromIndex(const QModelIndex& index) const;
    QtTreeItemDelegate* delegate() const { return m_delegate; }
    const TreeViewAppearanceSetting* appearanceSetting() const;
    /// The row under the mouse press under way, or null; a removed row is forgotten.
    QtTreeItem* pressedItem() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private slots:
    void onItemClicked(QTreeWidgetItem* item, int column);
    void onItemDoubleClicked(QTreeWidgetItem* item, int column);
    void onFilterIndex(const QModelIndex& index, bool accepted);
    void onItemPressed(QTreeWidgetItem* item, int column);
    void onItemEntered(QTreeWidgetItem* item, int column);

private:
    /// Gives `node` and the nodes below it rows of this view, under `parentRow` or at the top level.
    void showRowsOf(TreeNode& node, QtTreeItem* parentRow);
    void applyStyle();
    QString styleSheetFor(const TreeViewAppearanceSetting& setting) const;

    QtTreeItemDelegate* m_delegate;
    QtSortFilterProxyModel* m_proxy;
    QPersistentModelIndex m_pressedIndex;
    QPoint m_pressPosition;
    bool m_filtering = false;
    QPointer<QStyle> m_linkLineStyle;
};

}  // namespace tovi
