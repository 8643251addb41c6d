/*
 * Drives a tree of nodes through its real widget and checks what reaches the event handler, the
 * nodes and the rows. The fixture builds two roots with children and waits for the window to
 * settle, since the tests turn row rectangles into screen points for xdotool. The tests then click
 * rows and the branch arrow, type into an attached search box and drag a row, waiting on the
 * handler's record or the state of the nodes. Clicks that follow each other on the tree are spaced
 * beyond the double click interval.
 */
#include "RealInput.h"
#include "support/Diagnostics.h"
#include "support/Wait.h"
#include "tovi/Base/Items/Tree/TreeFixture.h"

#include <tovi/Base/DragMove/DragMove.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/SearchBox.h>

#include <plix/WeakPtr.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTest>

namespace tovi::test {
namespace {

/// A window that takes the drops of drag-moves, as an arrangement area does.
class DropZone : public QWidget {
public:
    // Qt sends drag events only to widgets that accept drops.
    DropZone() { setAcceptDrops(true); }

protected:
    // The three handlers only pass their events on; DragMove decides what is accepted, and Qt
    // delivers a drop only where the drag was accepted before.
    void dragEnterEvent(QDragEnterEvent* event) override { DragMove::onQtDragEnterEvent(this, event); }
    void dragMoveEvent(QDragMoveEvent* event) override { DragMove::onQtDragMoveEvent(this, event); }
    void dropEvent(QDropEvent* event) override { DragMove::onQtDropEvent(this, event); }
};

/// A tree of walls and doors in a shown window, driven with the real pointer and keyboard.
class TreeInputTest : public TreeFixture {
protected:
    TreeInputTest() : TreeFixture(AppearanceSetting::EStyle::TreeWithSearchBox)
    {
        walls = root(L"Walls");
        child(walls, L"300*600");
        child(walls, L"200*400");
        doors = root(L"Doors");
        child(doors, L"single");
        window.move(200, 200);
        // Leaves the top 40 pixels of the window free; the search box, 32 high, goes there.
        view->move(0, 40);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The window manager places the frame after the window shows.
        QTest::qWait(200);
    }
    // Releases a button that a failed test left pressed, which would otherwise stay down for the
    // next one.
    ~TreeInputTest() override { xdo(QStringLiteral("mouseup 1")); }

    // The rectangle is in viewport coordinates, so callers map it through view->viewport(). The
    // row has to be laid out, hence the setExpanded(true) before a child is used.
    QRect rowRect(TreeNode* node, int column = 0) const
    {
        return view->visualRect(view->indexFromNode(node).siblingAtColumn(column));
    }
    // True means only that xdotool ran; the tree may handle the click later, so callers wait for
    // its effect.
    bool click(TreeNode* node, int column = 0)
    {
        return xdo(
            QStringLiteral("mousemove %1 click 1").arg(screenPoint(view->viewport(), rowRect(node, column).center())));
    }
    // isHidden() tells only of the row itself, so the parents are asked too: with Doors filtered
    // out, its child counts as not shown. A collapsed parent does not count as hidden.
    bool rowShown(TreeNode* node) const
    {
        for (QTreeWidgetItem* row = node->qtItem(); row; row = row->parent())
            if (row->isHidden())
                return false;
        return true;
    }

    TreeNode* walls = nullptr;
    TreeNode* doors = nullptr;
};

TEST_F(TreeInputTest, AClickReportsItsRowAndItsIconColumnAndAHandlerMayDeleteTheRow)
{
    ASSERT_TRUE(click(doors));
    TOVI_WAIT_FOR((events.heard) == (std::vector<std::string> {"icon 0", "clicked"}));
    EXPECT_EQ(doors, board->currentNode());
    EXPECT_TRUE(doors->qtItem()->data(0, Qt::UserRole).toBool()) << "the icon column flipped";

    // A second click at once would be a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    events.heard.clear();
    // With its icon column disabled, the same click reports only "clicked", without "icon 0".
    board->setColEnabled(0, false);
    plix::WeakPtr<TreeNode> doomed(doors);
    // Deletes the node from inside the report of its own click; the weak pointer turns null once
    // it is gone.
    events.clicked = [](TreeNode* node) { node->deleteSelf(); };
    ASSERT_TRUE(click(doors));
    TOVI_WAIT_FOR(!doomed);
    EXPECT_EQ((std::vector<std::string> {"clicked"}), events.heard);
    EXPECT_EQ(1, view->topLevelItemCount());
    EXPECT_EQ(nullptr, board->currentNode());

    // The row that moved up into its place still answers.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // Without this reset the next click would delete Walls as well.
    events.clicked = nullptr;
    events.heard.clear();
    ASSERT_TRUE(click(walls));
    TOVI_WAIT_FOR((events.heard) == (std::vector<std::string> {"clicked"}));
    EXPECT_EQ(walls, board->currentNode());
}

TEST_F(TreeInputTest, TheBranchArrowOpensAndClosesARow)
{
    walls->setExpanded(false);
    ASSERT_FALSE(walls->isExpanded());
    // The row's rectangle begins right of its branch arrow, so the arrow's middle is half an
    // indentation to the left: with a left edge of 20 and an indentation of 20, x is 10.
    const QRect rect = rowRect(walls);
    const QString arrow
        = screenPoint(view->viewport(), QPoint(rect.left() - view->indentation() / 2, rect.center().y()));
    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1 click 1").arg(arrow)));
    TOVI_WAIT_FOR(walls->isExpanded());
    EXPECT_TRUE(rowShown(walls->rawSubNodes().front()));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1 click 1").arg(arrow)));
    TOVI_WAIT_FOR(!walls->isExpanded());
    EXPECT_TRUE(events.heard.empty()) << "the arrow is not the row";
}

TEST_F(TreeInputTest, TypingInAnAttachedSearchBoxFiltersTheTree)
{
    auto* box = toolbar.addContent<SearchBox>();
    box->attachModelData(board);
    TOVI_EXPECT_WARNING("searchAction为空");  // a fresh box has no leading icon
    auto* search = new QtSearchBox(box);
    search->setParent(&window);
    search->setGeometry(0, 0, 300, 32);
    search->show();
    TOVI_WAIT_FOR(search->isVisible());

    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1 click 1 sleep 0.1 type --delay 40 300*").arg(centreOf(search))));
    // Neither Doors nor its child matches the text, so the whole branch goes.
    TOVI_WAIT_FOR(!rowShown(doors));
    TreeNode* big = walls->rawSubNodes().front();
    TreeNode* small = walls->rawSubNodes().back();
    EXPECT_TRUE(rowShown(big)) << "a name with a star is found as it is";
    EXPECT_FALSE(rowShown(small));
    EXPECT_EQ("found 0", events.heard.back());

    // One BackSpace for each character of "300*"; the emptied box brings all rows back.
    ASSERT_TRUE(xdo(QStringLiteral("key --delay 40 BackSpace BackSpace BackSpace BackSpace")));
    TOVI_WAIT_FOR(rowShown(doors));
    EXPECT_TRUE(rowShown(small));
}

TEST_F(TreeInputTest, DraggingARowOffIsReportedOnlyWhenItMayBeDragged)
{
    TreeNode* single = doors->rawSubNodes().front();
    doors->setExpanded(true);
    const QString start = screenPoint(view->viewport(), rowRect(single).center());
    const QString away = screenPoint(view->viewport(), rowRect(single).center() + QPoint(60, 40));
    const QString drag = QStringLiteral("mousemove %1 mousedown 1 sleep 0.05 mousemove %2 sleep 0.05 mouseup 1");
    ASSERT_TRUE(xdo(drag.arg(start, away)));
    // There is no event to wait for when nothing should happen, so a late report gets a fixed time
    // to arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(0, events.dragOffs) << "a row that may not be dragged stays where it is";

    single->enabledDrag(true);
    ASSERT_TRUE(xdo(drag.arg(start, away)));
    TOVI_WAIT_FOR(events.dragOffs >= 1);
}

TEST_F(TreeInputTest, ARowDraggedOffCarriesItsNodeToWhereItIsDropped)
{
    DropZone zone;
    zone.resize(200, 200);
    // Beside the window with a gap of 60 pixels, so that the drag has to leave the tree's window
    // to reach it.
    zone.move(window.geometry().topRight() + QPoint(60, 0));
    zone.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zone));
    TreeNode* single = doors->rawSubNodes().front();
    doors->setExpanded(true);
    single->enabledDrag(true);
    TreeNode* carried = nullptr;
    // Makes and runs the drag from inside the report, while the button is still down. The drop
    // callback stores the node the drag carries.
    events.draggedOff = [&](TreeNode* node) {
        plix::OwnerPtr<DragMove> drag = DragMove::make(node, DragMove::Anywhere);
        ASSERT_TRUE(drag);
        drag->setOnDrop([&](DragMove* move) { carried = itemCast<TreeNode>(move->dragSource()); });
        drag->run();
    };

    QStringList steps {QStringLiteral("mousemove ") + screenPoint(view->viewport(), rowRect(single).center()),
        QStringLiteral("mousedown 1")};
    const QPoint target = zone.geometry().center();
    const QPoint from = view->viewport()->mapToGlobal(rowRect(single).center());
    for (int step = 1; step <= 8; ++step) {
        // Multiplying before dividing makes the last step land exactly on the target: over a
        // distance of (400, 80) step 1 is at (50, 10) and step 8 at (400, 80).
        const QPoint at = from + (target - from) * step / 8;
        steps << QStringLiteral("sleep 0.05 mousemove %1 %2").arg(at.x()).arg(at.y());
    }
    steps << QStringLiteral("sleep 0.1 mouseup 1");
    ASSERT_TRUE(xdo(steps.join(' ')));
    TOVI_WAIT_FOR(carried == single);
}

}  // namespace
}  // namespace tovi::test
