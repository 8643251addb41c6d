#pragma once

#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <QPointer>
#include <QWidget>

class QGridLayout;
class QKeyEvent;
class QModelIndex;
class QTreeWidgetItem;

namespace tovi {

class QtFamilyTypeButton;
class QtSearchBox;
class QtTreeBoard;

/// The view of a `FamilyTypes`: a tall picker button on the left, the add and edit buttons stacked
/// on its right, and a board that opens 2 pixels under the picker, as wide as the three together,
/// with the search box over the family tree. The board is a tool-tip window that takes the
/// keyboard when it opens; a pick, a second click on the picker, a press or wheel outside it,
/// Escape, a key typed elsewhere or the application losing activation close it. During a journal
/// replay it stays open. Clicking a family row expands or collapses it; picking a type shows it on
/// the picker, makes it the tree's current node and then reports `onCurrentFamilyTypeChanged`;
/// a pick of the mouse is reported once the tree has handled the mouse event, since the host may
/// delete the view in its answer. The tree's current row moving off a row that is removed is no
/// pick: it only becomes the highlight.
///
/// The keyboard works from the search box and from the tree alike: Up and Down move the highlight
/// through the rows shown without picking, Return or Enter picks the highlighted type (or, when
/// the search hid it, the first type shown) and opens or closes a highlighted family, and Escape
/// closes the board. A search box without auto search keeps Return for its search. Closing
/// without a pick puts the highlight back on the current type.
///
/// Speed: the application-wide event filter is held only while the board is open.
class TOVI_EXPORT QtFamilyTypes : public QtItemWith<QWidget, FamilyTypes> {
    Q_OBJECT

public:
    /// Adopts the tree view that `FamilyTypes::addFamily` made before. Without an appearance setting
    /// at the root it builds no buttons.
    explicit QtFamilyTypes(FamilyTypes* item);
    ~QtFamilyTypes() override;

    /// 2 (ability) and 4 (look) follow the item.
    void refresh(EWhatDirty whatDirty) override;

    QtFamilyTypeButton* familyTypeButton() const { return m_familyTypeButton; }
    QtFamilyTypeButton* addButton() const { return m_addButton; }
    QtFamilyTypeButton* editButton() const { return m_editButton; }
    QWidget* board() const { return m_board; }
    QtTreeBoard* treeView() const { return m_treeView; }
    QtSearchBox* searchView() const { return m_searchView; }

    /// Puts a tree view made for the picker's tree into the board.
    void adoptTreeView(QtTreeBoard* view);

    /// Opens the board when it is closed and closes it when it is open.
    void toggleBoard();
    /// Hides the board; during a journal replay it shows it instead.
    void closeBoard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onBtnAddClicked(bool checked);
    void onBtnEditClicked(bool checked);
    void onBtnFamilyTypeClicked(bool checked);
    void onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onItemClicked(QTreeWidgetItem* item, int column);

private:
    void buildButtons();
    void buildBoard();
    void connectAll();
    void setStyle();
    void openBoard();
    void showBoard();
    void hideBoard();
    bool isInsidePickerOrBoard(const QPoint& globalPosition) const;
    void reportToHost(bool edit);
    /// Shows `node` on the picker, makes it current, reports it with the type `previous` and closes;
    /// while the tree handles a mouse event, the report and the closing wait until it is over.
    void pick(TreeNode* node, TreeNode* previous);
    void reportPick(TreeNode* node, TreeNode* previous);
    /// Holds back the picks of a mouse event on the tree's rows until it has been delivered.
    void holdPicksDuringMouseEvent();
    void reportHeldPick();
    void openOrCloseFamily(TreeNode* family, TreeNode* type);
    /// Makes `type` current again without a pick.
    void setBackTo(TreeNode* type);
    /// Handles a key typed into the search box or the tree; true when it is used up.
    bool onBoardKey(QObject* receiver, QKeyEvent& event);
    bool isShown(const QModelIndex& index) const;
    QModelIndex firstShownRow() const;
    void moveHighlight(bool down);
    void activateHighlight();

    QtFamilyTypeButton* m_addButton = nullptr;
    QtFamilyTypeButton* m_editButton = nullptr;
    QtFamilyTypeButton* m_familyTypeButton = nullptr;
    // Owned here until the picker button, its Qt parent, exists.
    QPointer<QWidget> m_board;
    QtTreeBoard* m_treeView = nullptr;
    QtSearchBox* m_searchView = nullptr;
    QGridLayout* m_gridLayout = nullptr;
    // The tree's current row moves for the keyboard or is set back to the current type: no pick.
    bool m_quietMove = false;
    // The tree's current row is a highlight of the keyboard, not the type picked.
    bool m_highlightMoved = false;
    // A mouse event is on its way to the tree's rows: its pick waits in `m_heldPick`.
    bool m_holdingPicks = false;
    struct HeldPick {
        plix::WeakPtr<TreeNode> node;
        plix::WeakPtr<TreeNode> previous;
    };
    HeldPick m_heldPick;
};

/// Where the picker's board opens, in global coordinates: `boardHeight` high and as wide as the
/// picker, the spacing and the add button together, its top 2 pixels under the picker's bottom
/// left corner.
TOVI_EXPORT QRect familyTypesBoardGeometry(
    const QPoint& pickerBottomLeft, int pickerWidth, int spacing, int addButtonWidth, int boardHeight);

}  // namespace tovi
