/*
 * Drives a tree board through its Qt view with synthetic mouse events and checks what the event
 * handler hears and what nodes and rows look like afterwards. Tests build nodes with root and
 * child, act on the view or on the board, then compare recorded event names, visible captions or
 * widget state. Some deletions finish only in the event loop, so a node or view may still exist
 * right after it was removed, and tests pump events before checking that it is gone.
 */
#include "../Tree/TreeFixture.h"

#include "support/Diagnostics.h"

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItemDelegate.h>

#include <plix/WeakPtr.h>

#include <QCursor>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace tovi::test {
namespace {

class QtTreeBoardTest : public TreeFixture {
protected:
    // Sends the click to the viewport, since an item view takes its mouse input there and
    // visualRect answers in viewport coordinates. The row must be visible, as a hidden one has no
    // rectangle to hit.
    void click(TreeNode* node, int column = 0)
    {
        const QRect rect = view->visualRect(view->indexFromNode(node).siblingAtColumn(column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Lists captions from top to bottom, parents before children. Collapsed branches count as
    // shown; only the hidden flag leaves a row out.
    std::vector<std::wstring> shown() const
    {
        std::vector<std::wstring> captions;
        QTreeWidgetItemIterator it(view);
        for (; *it; ++it) {
            bool hidden = false;
            // isHidden knows only the row's own flag, so the ancestors are asked too: a child of a
            // hidden row is not marked hidden itself.
            for (QTreeWidgetItem* row = *it; row; row = row->parent())
                hidden = hidden || row->isHidden();
            if (!hidden)
                captions.push_back((*it)->text(0).toStdWString());
        }
        return captions;
    }

    // Searches through the model directly, so no search field is needed.
    void filter(const wchar_t* text) { static_cast<SearchDataModel*>(board)->search(text); }
};

TEST_F(QtTreeBoardTest, AHandlerMayDeleteTheNodeItIsToldOf)
{
    TreeNode* a = root(L"A");
    root(L"B");
    // With column 0 enabled the click would also report "icon 0" before "clicked".
    board->setColEnabled(0, false);
    plix::WeakPtr<TreeNode> doomed(a);
    events.clicked = [&](TreeNode* node) { node->deleteSelf(); };
    click(a);
    EXPECT_EQ((std::vector<std::string> {"clicked"}), events.heard);
    EXPECT_TRUE(doomed) << "kept by the trash bin while its event runs";
    EXPECT_EQ(nullptr, board->currentNode());
    // The row goes at once, although the node itself is still alive: only B is left.
    EXPECT_EQ(1, view->topLevelItemCount());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !doomed; }, 5000)) << "and deleted once it is over";

    // A node deleted on its icon click is not reported clicked afterwards; nor is a whole board
    // emptied under its event.
    events.heard.clear();
    // Enabled again, so that clicking B reports its icon first and the handler can empty the board
    // before "clicked" would follow.
    board->setColEnabled(0, true);
    TreeNode* b = board->rawTrees().front();
    events.iconClicked = [&](TreeNode*, int) { board->clear(); };
    click(b);
    EXPECT_EQ((std::vector<std::string> {"icon 0"}), events.heard);
    EXPECT_EQ(0, view->topLevelItemCount());
    settle();
}

TEST_F(QtTreeBoardTest, AHoverReportsTheColumnUnderTheEventNotUnderTheCursor)
{
    struct Hovers : TreeEvents {
        std::vector<int> columns;
        void onTreeItemHovered(TreeNode*, int column) override { columns.push_back(column); }
    } hovers;
    toolbar.setEventHandler(&hovers);
    TreeBoard* hovered = toolbar.addTreeBoard();
    hovered->setEnableHovered(true);
    auto* tree = new QtTreeBoard(hovered);
    tree->setParent(&window);
    tree->setGeometry(0, 0, 400, 300);
    tree->show();
    TreeNode* node = named(hovered->addTree(), L"Wall");
    // Info for column 1 is what gives the tree its second column.
    node->setInfo(1, Info(L"12"), L"");
    ASSERT_EQ(tree->columnCount(), 2);

    // What a replayed journal or a host sends: the pointer itself is somewhere else.
    QCursor::setPos(window.mapToGlobal(QPoint(-500, -500)));
    const QRect second = tree->visualRect(tree->indexFromNode(node).siblingAtColumn(1));
    ASSERT_TRUE(second.isValid());
    // Both positions in the event come from the centre of column 1's cell. Code that asked QCursor
    // instead would look outside the window and miss the column.
    QMouseEvent move(QEvent::MouseMove, QPointF(second.center()), tree->viewport()->mapToGlobal(second.center()),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    EXPECT_EQ(hovers.columns, std::vector<int> {1});
    toolbar.setEventHandler(&events);
}

// The two clicks on the enabled column each give "icon 0" and "clicked" and turn the value from
// unset to true, then to false. The third, after the column is disabled, gives "clicked" alone,
// which makes five entries.
TEST_F(QtTreeBoardTest, AnEnabledColumnFlipsItsValueOnEveryClick)
{
    TreeNode* a = root(L"A");
    click(a);
    EXPECT_TRUE(a->qtItem()->data(0, Qt::UserRole).toBool());
    click(a);
    EXPECT_FALSE(a->qtItem()->data(0, Qt::UserRole).toBool());
    // Disabled on this node only, not on the whole board.
    a->setColEnabled(0, false);
    click(a);
    EXPECT_EQ((std::vector<std::string> {"icon 0", "clicked", "icon 0", "clicked", "clicked"}), events.heard);
    EXPECT_EQ(a, board->currentNode());
}

TEST_F(QtTreeBoardTest, FilteringShowsMatchingLeavesWithTheirAncestors)
{
    TreeNode* walls = root(L"Walls");
    child(walls, L"300*600");
    child(walls, L"200*400");
    TreeNode* doors = root(L"Doors (old)");
    child(doors, L"single");
    root(L"Walls only");  // matches itself but has a child that does not
    // The tree added last is "Walls only", so x becomes its child.
    child(board->rawTrees().back(), L"x");

    // Only leaves are matched, and a match brings its ancestors along. "(" occurs in "Doors
    // (old)", but that is a parent, so nothing shows. "0*4" finds "200*400" and not "300*600",
    // which has no 4.
    const struct {
        const wchar_t* text;
        std::vector<std::wstring> shown;
    } cases[] = {
        {L"300*600", {L"Walls", L"300*600"}},  // a name that is also a pattern
        {L"0*4", {L"Walls", L"200*400"}},  // a pattern
        {L"(", {}},  // no pattern, and in no leaf
        {L"sing", {L"Doors (old)", L"single"}},
        {L"Walls", {}},  // parents match only through their children
        {L"", {L"Walls", L"300*600", L"200*400", L"Doors (old)", L"single", L"Walls only", L"x"}},
    };
    // The searches run one after another on the same board, so each must also undo what the one
    // before it hid. The empty text at the end brings back all seven rows.
    for (const auto& c : cases) {
        filter(c.text);
        EXPECT_EQ(c.shown, shown()) << QString::fromWCharArray(c.text).toStdString();
    }
    EXPECT_TRUE(walls->isExpanded()) << "a search opens what it found";
    // Closed by hand, so that a search which opened every row it shows would be noticed.
    doors->setExpanded(false);
    filter(L"");
    EXPECT_FALSE(doors->isExpanded()) << "an empty search opens nothing";
}

// New info and a new child both touch the hidden row, and neither may bring it back. The child is
// missing from the list because its parent is hidden.
TEST_F(QtTreeBoardTest, AHiddenRowStaysHiddenWhenItChanges)
{
    TreeNode* a = root(L"A");
    root(L"B");
    a->setVisible(false);
    a->setInfo(0, Info(L"A2"), L"");
    child(a, L"new");
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ((std::vector<std::wstring> {L"B"}), shown());
}

TEST_F(QtTreeBoardTest, CheckCellsSetTheirPictureOnceAndShowWhatTheirStatusAsks)
{
    TreeNode* a = root(L"A");
    a->setInfo(1, Info(L"", L"", L":/images/Tree/"), TreeNode::NodeType::Check, eChecked, L"");
    TreeNode* b = root(L"B");
    b->setInfo(1, Info(L"", L"", L":/images/Tree/"), TreeNode::NodeType::Check, eUnchecked, L"");
    auto* checkedLabel = qobject_cast<QtTreeCheckLabel*>(view->itemWidget(a->qtItem(), 1));
    auto* uncheckedLabel = qobject_cast<QtTreeCheckLabel*>(view->itemWidget(b->qtItem(), 1));
    ASSERT_NE(nullptr, checkedLabel);
    ASSERT_NE(nullptr, uncheckedLabel);

    QCoreApplication::processEvents();
    view->viewport()->repaint();
    EXPECT_TRUE(checkedLabel->isHidden()) << "a checked cell shows only under the mouse";
    EXPECT_FALSE(uncheckedLabel->isHidden());
    // The cache key names the pixmap's content. It stays the same while the label keeps its pixmap
    // and changes when another picture is set.
    const qint64 picture = uncheckedLabel->pixmap(Qt::ReturnByValue).cacheKey();
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(picture, uncheckedLabel->pixmap(Qt::ReturnByValue).cacheKey()) << "an unchanged picture is not set again";

    // Disabling the column changes both cells: the checked one appears without the mouse, and the
    // unchecked one gets a different picture.
    board->setColEnabled(1, false);
    view->viewport()->repaint();
    EXPECT_FALSE(checkedLabel->isHidden()) << "a disabled column always shows";
    EXPECT_NE(picture, uncheckedLabel->pixmap(Qt::ReturnByValue).cacheKey());
}

TEST_F(QtTreeBoardTest, ADragEnabledRowReportsItsDragOffUnlessTheBoardHovers)
{
    TreeNode* a = root(L"A");
    a->enabledDrag(true);
    const QPoint start = view->visualRect(view->indexFromNode(a)).center();
    // Press, move and release on the row. The move is built by hand so that it names the left
    // button as held, and 30 pixels is well past Qt's default drag distance of 10.
    const auto drag = [&] {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
        const QPoint end = start + QPoint(30, 0);
        QMouseEvent move(QEvent::MouseMove, end, view->viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, start + QPoint(30, 0));
    };
    drag();
    EXPECT_GE(events.dragOffs, 1);
    // Reset so that the second drag is counted alone.
    events.dragOffs = 0;
    board->setEnableHovered(true);
    drag();
    EXPECT_EQ(0, events.dragOffs);
}

TEST_F(QtTreeBoardTest, AViewBuiltRightAfterTheRetiredOneTakesOverEveryNode)
{
    TreeNode* walls = root(L"Walls");
    TreeNode* tall = child(walls, L"300*600");
    tall->setInfo(1, Info(L"go", L"", L":/images/Search/"), TreeNode::NodeType::Button, L"");
    TreeNode* doors = root(L"Doors");
    board->setCurrentNode(doors, false);

    // Retired and built again in one answer, as a toolbar rebuild does.
    QPointer<QtTreeBoard> old = view;
    // The old view is only scheduled for deletion here and lives until the deferred deletes are
    // sent below, so for a while both views exist. The nodes must already be free of its rows, or
    // the new view could not give them its own.
    view->destroy();
    EXPECT_EQ(nullptr, walls->qtItem()) << "the nodes let go of the retired view's rows at once";
    view = new QtTreeBoard(board);
    view->setParent(&window);
    view->show();
    EXPECT_EQ(2, view->topLevelItemCount());
    for (TreeNode* node : {walls, tall, doors})
        EXPECT_TRUE(node->qtItem() && node->qtItem()->treeWidget() == view) << "each node has a row of the new view";
    // Each root's tree ends with # in this string: Walls with its child, then Doors.
    EXPECT_EQ(L"Walls/300*600/#Doors/#", preOrder());
    auto* button = dynamic_cast<QtButtonEx*>(view->itemWidget(tall->qtItem(), 1));
    EXPECT_TRUE(button && button->item() == tall->nodeItem(1)) << "a button cell shows its button again";
    // The current node was set before the old view went, and the new view must pick it up from the
    // board.
    EXPECT_EQ(doors->qtItem(), view->currentItem());

    // What the nodes are told now reaches the new view, and removing a root frees its row once.
    ASSERT_NE(nullptr, walls->qtItem());
    TreeNode* wide = child(walls, L"200*400");
    EXPECT_EQ(walls->qtItem(), wide->qtItem()->parent());
    walls->setExpanded(true);
    EXPECT_TRUE(walls->qtItem()->isExpanded());
    board->deleteTree(walls);
    EXPECT_EQ(1, view->topLevelItemCount());
    // The retired view goes first, then the rows posted for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
    settle();
    EXPECT_EQ(L"Doors/#", preOrder());
}

TEST_F(QtTreeBoardTest, ABranchArrowMayLieInAFolderWithBlanksBracketsAndQuotes)
{
    QTemporaryDir temporary;
    // Quotes, brackets, semicolons and braces all have a meaning in a style sheet, so an unescaped
    // path would break the rule that names the picture.
    const QString folder = temporary.filePath(QStringLiteral("my \"arrows\") (old; {x}"));
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Both states get the same solid red picture, so the arrow can be recognised by colour alone.
    for (const char* state : {"On", "Off"}) {
        ASSERT_TRUE(QDir().mkpath(folder + '/' + state));
        ASSERT_TRUE(picture.save(folder + '/' + state + QStringLiteral("/16x16.png")));
    }
    toolbar.appearanceSetting()->treeViewAppearanceSetting()->setArrowIconPath(folder.toStdWString());
    TreeNode* a = root(L"A");
    child(a, L"a");
    // A sheet that does not parse leaves the branch bare.
    view->refresh(QtItem::eAppearanceSetting);
    // The item's rectangle starts right of its indentation, so the pixels from 0 to row.left() are
    // the branch area where the arrow is drawn.
    const QRect row = view->visualRect(view->indexFromNode(a));
    const QImage shot = view->viewport()->grab().toImage();
    int red = 0;
    // Scans one line of pixels through the middle of the row and counts those that are exactly
    // red.
    for (int x = 0; x < row.left(); ++x)
        red += shot.pixelColor(x, row.center().y()) == QColor(Qt::red) ? 1 : 0;
    EXPECT_GT(red, 0) << "the closed branch shows the folder's picture";
}

}  // namespace
}  // namespace tovi::test
