/*
 * These tests check how tree nodes are added, sorted, filled and removed, and that the Qt rows and
 * cell widgets follow. Most run on the fixture's board with its shown view and compare the whole
 * tree through preOrder(). Cells are set through setInfo(), and setting a column again replaces
 * what it held, including a button item and its widget. The one test outside the fixture needs a
 * toolbar that gets its appearance setting late.
 */
#include "TreeFixture.h"

#include "support/Diagnostics.h"

#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItemDelegate.h>

#include <plix/WeakPtr.h>

namespace tovi::test {
namespace {

using TreeNodeTest = TreeFixture;

TEST_F(TreeNodeTest, GrowsInTheOrderAskedAndShowsThatOrder)
{
    TreeNode* b = root(L"B");
    TreeNode* a = named(board->insertTreeBefore(b), L"A");
    TreeNode* y = child(a, L"Y");
    named(y->addPreSiblingNode(), L"X");
    named(y->addNextSiblingNode(), L"Z");
    child(y, L"deep");
    // X and Z were added after Y but stand on either side of it, and A stands before the older B.
    // In post-order a parent follows its sub nodes, so deep comes before Y and A comes last in its
    // tree.
    EXPECT_EQ(L"A/X/Y/deep/Z/#B/#", preOrder());

    std::wstring post;
    board->toString(false, post);
    EXPECT_EQ(L"X/deep/Y/Z/A/#B/#", post);
    EXPECT_EQ(2, view->topLevelItemCount());
    EXPECT_EQ(3, a->qtItem()->childCount());

    // The sibling queries look the other way from the sibling factories.
    EXPECT_EQ(L"X", y->nextSiblingNode()->nodeInfo(0)->caption());
    EXPECT_EQ(L"Z", y->preSiblingNodes()->nodeInfo(0)->caption());
    // X is the first sub node and Z the last, so neither query finds a neighbour there.
    EXPECT_EQ(nullptr, a->rawSubNodes().front()->nextSiblingNode());
    EXPECT_EQ(nullptr, a->rawSubNodes().back()->preSiblingNodes());
    EXPECT_EQ(nullptr, a->addNextSiblingNode()) << "a root has no siblings";

    EXPECT_EQ(y, a->findSubItem(0, L"Y"));
    EXPECT_EQ(nullptr, a->findSubItem(0, L"deep")) << "only direct sub nodes are searched";
    EXPECT_EQ(nullptr, a->findSubItem(0, L"y"));

    // y is a sub node and not a root, so there is no place before it in the list of trees; C goes
    // to the end instead.
    named(board->insertTreeBefore(y), L"C");
    EXPECT_EQ(L"C", board->rawTrees().back()->nodeInfo(0)->caption()) << "a node that is no root appends";
}

TEST_F(TreeNodeTest, SortingReordersTheShownChildrenByTheHostsComparison)
{
    TreeNode* top = root(L"top");
    for (const wchar_t* caption : {L"b", L"c", L"a"})
        child(top, caption);
    top->sort(true);
    EXPECT_EQ(L"top/a/b/c/#", preOrder()) << "by caption without a sorter";

    struct Reverse : TreeNodeSorter {
        // True puts a before b. With "greater than" as the comparison, even sort(true) gives c, b,
        // a.
        bool compareImpl(const TreeNode* a, const TreeNode* b) const override
        {
            return a->nodeInfo(0)->caption() > b->nodeInfo(0)->caption();
        }
    } reverse;
    top->setSorter(&reverse);
    top->sort(true);
    EXPECT_EQ(L"top/c/b/a/#", preOrder());
    // Sorting changes what preOrder() and the view show, not the stored list: b was added first
    // and stays in front there.
    EXPECT_EQ(L"b", top->rawSubNodes().front()->nodeInfo(0)->caption())
        << "the nodes keep the order they were added in";
    // The sorter lives on this test's stack, while the node lives on in the fixture's toolbar, so
    // the pointer is taken back.
    top->setSorter(nullptr);
}

TEST_F(TreeNodeTest, ABoardWithoutViewCannotGrow)
{
    TreeBoard* bare = toolbar.addTreeBoard();
    // The fixture's view belongs to its own board; this second board has none. The message says
    // that the tree's qtItem should not be empty.
    TOVI_EXPECT_WARNING("tree的qtItem不应该为空");
    EXPECT_EQ(nullptr, bare->addTree());
    EXPECT_TRUE(bare->trees().empty());
}

TEST_F(TreeNodeTest, CellsAnswerDefaultsAndCheckCellsFollowTheirStatus)
{
    TreeNode* node = root(L"n");
    // Column 5 was never filled, so these are defaults. Asking must not create the column:
    // column() is still 2 further down, for columns 0 and 1.
    EXPECT_EQ(eChecked, node->checkStatus(5));
    EXPECT_EQ(TreeNode::NodeType::Text, node->nodeType(5));
    EXPECT_TRUE(node->colEnabled(5));

    // A check cell treats the given folder as a base and appends a subfolder for its status.
    // Changing the status swaps that subfolder and does not append a second one.
    node->setInfo(1, Info(L"c", L"", L":/images/Tree/"), TreeNode::NodeType::Check, L"");
    EXPECT_EQ(L":/images/Tree/CheckStatus/Checked/", node->nodeInfo(1)->iconDir());
    node->setCheckStatus(1, eUnchecked);
    EXPECT_EQ(L":/images/Tree/CheckStatus/UnChecked/", node->nodeInfo(1)->iconDir());
    EXPECT_EQ(eUnchecked, node->checkStatus(1));
    EXPECT_EQ(2, node->column());

    node->setInfo(2, Info(L"t", L"", L":/images/Tree/"), L"");
    node->setCheckStatus(2, eUnchecked);
    EXPECT_EQ(L":/images/Tree/", node->nodeInfo(2)->iconDir()) << "a text cell has no check status";

    node->setInfo(3, Info(L"p", L"", L":/images/Tree/"),
        L"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==");
    EXPECT_EQ(L"", node->nodeInfo(3)->iconDir()) << "a picture of its own replaces the icon folder";
    // The stored folder is empty, yet the Qt row has an icon, so the picture did reach the view.
    EXPECT_FALSE(node->qtItem()->icon(3).isNull());
}

TEST_F(TreeNodeTest, ASecondButtonCellReplacesTheFirstButtonAndItsWidget)
{
    TreeNode* node = root(L"n");
    node->setInfo(1, Info(L"first"), TreeNode::NodeType::Button, L"");
    // A weak pointer shows that the first button dies when the cell is set again, and not merely
    // that the cell now answers with another one.
    plix::WeakPtr<Item> first = node->nodeItem(1);
    ASSERT_TRUE(first);
    ASSERT_NE(nullptr, view->itemWidget(node->qtItem(), 1));

    node->setInfo(1, Info(L"second"), TreeNode::NodeType::Button, L"");
    EXPECT_FALSE(first);
    // The widget has to be exchanged along with the button; one left over from the first would
    // refer to an item that is gone.
    auto* widget = dynamic_cast<QtButtonEx*>(view->itemWidget(node->qtItem(), 1));
    ASSERT_NE(nullptr, widget);
    EXPECT_EQ(node->nodeItem(1), widget->item()) << "the cell shows the live button";
    EXPECT_EQ(1, node->nodeItem(1)->userData().cast<int>());
}

TEST_F(TreeNodeTest, ACellSetAgainFromItsOwnInfoMakesItsButtonFromIt)
{
    TreeNode* node = root(L"n");
    node->setInfo(1, Info(L"Edit", L"Edits", L":/images/Tree/"), L"");
    // The argument is a reference into the cell that is being overwritten. The caption, tip and
    // folder have to be read before the old content is dropped, or the button would be made from
    // emptied data.
    node->setInfo(1, *node->nodeInfo(1), TreeNode::NodeType::Button, L"");
    ASSERT_NE(nullptr, node->nodeItem(1));
    EXPECT_EQ(*node->nodeItem(1)->info(), Info(L"Edit", L"Edits", L":/images/Tree/"));
}

TEST_F(TreeNodeTest, ACellThatChangesKindShowsOnlyWhatItsNewKindShows)
{
    using Kind = TreeNode::NodeType;
    const struct {
        Kind from;
        Kind to;
    } changes[] = {
        {Kind::Check, Kind::Button},
        {Kind::Button, Kind::Text},
        {Kind::Button, Kind::Check},
        {Kind::Check, Kind::Text},
        {Kind::Button, Kind::Blank},
    };
    for (const auto& change : changes) {
        TreeNode* node = root(L"n");
        node->setInfo(1, Info(L"before", L"", L":/images/Tree/"), change.from, L"");
        plix::WeakPtr<Item> before = node->nodeItem(1);
        node->setInfo(1, Info(L"after", L"", L":/images/Tree/"), change.to, L"");
        QWidget* widget = view->itemWidget(node->qtItem(), 1);
        const std::string what = std::to_string(int(change.from)) + " to " + std::to_string(int(change.to));
        // Where the earlier kind is a check cell there is no button to begin with, so this
        // expectation tells something for the cells that start as Button.
        EXPECT_FALSE(before) << what << ": an earlier button goes with its kind";
        if (change.to == Kind::Button) {
            auto* button = dynamic_cast<QtButtonEx*>(widget);
            EXPECT_TRUE(button && button->item() && button->item() == node->nodeItem(1)) << what;
        } else {
            EXPECT_EQ(node->nodeItem(1), nullptr) << what;
        }
        // The comparison works both ways: a check cell must have the label, and the other kinds
        // must not keep one from before.
        EXPECT_EQ(change.to == Kind::Check, dynamic_cast<QtTreeCheckLabel*>(widget) != nullptr) << what;
        if (change.to == Kind::Text || change.to == Kind::Blank)
            EXPECT_EQ(widget, nullptr) << what;
    }
}

TEST(TreeNodeCells, CheckAndButtonCellsFilledBeforeTheAppearanceSettingGetTheirWidgetsWhenItComes)
{
    ScopedPalette palette(ETheme::Light);
    // The fixture is of no use here, since it gives its toolbar a setting before the board is
    // made.
    Toolbar bare(plix::UniqueString::Find("TreeNodeCellsBeforeTheLook"));
    TreeBoard* board = bare.addTreeBoard();
    QWidget window;
    // Until the setting comes the view, the row and the button cell each find none.
    expectDiagnostic("AppearanceSetting 为空");
    expectDiagnostic("appearanceSetting is nullptr", 3);
    expectDiagnostic("btnSetting为空");
    auto* view = new QtTreeBoard(board);
    view->setParent(&window);
    window.show();
    TreeNode* node = board->addTree();
    node->setInfo(0, Info(L"Walls"), L"");
    node->setInfo(1, Info(L"", L"", L":/images/Tree/"), TreeNode::NodeType::Check, eUnchecked, L"");
    node->setInfo(2, Info(L"go", L"", L":/images/Search/"), TreeNode::NodeType::Button, L"");
    ASSERT_EQ(nullptr, view->itemWidget(node->qtItem(), 1));

    auto look = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::TreeWithNodeButtons);
    bare.setAppearanceSetting(look);
    // The empty change leaves the setting as it is; the call is made for the refresh that follows
    // a change. Both widgets are expected after it.
    bare.changeAppearanceSetting([](AppearanceSetting*) {});
    EXPECT_NE(nullptr, qobject_cast<QtTreeCheckLabel*>(view->itemWidget(node->qtItem(), 1)));
    auto* button = dynamic_cast<QtButtonEx*>(view->itemWidget(node->qtItem(), 2));
    EXPECT_TRUE(button && button->item() == node->nodeItem(2));
    // The window dies before the toolbar and deletes the view, so the items are detached first.
    bare.disconnectFromQtItem();
}

TEST_F(TreeNodeTest, RemovingNodesForgetsTheCurrentOneAndSparesForeignRows)
{
    TreeNode* a = root(L"A");
    TreeNode* b = root(L"B");
    TreeNode* leaf = child(child(a, L"mid"), L"leaf");
    TreeNode* other = child(b, L"other");

    EXPECT_FALSE(a->deleteNode(other)) << "not a sub node of a";
    EXPECT_EQ(b->qtItem(), other->qtItem()->parent()) << "its row stays where it was";

    board->setCurrentNode(leaf, false);
    // The current node is leaf, two levels below a. Clearing a must forget it although it is no
    // direct sub node, or the board would keep a pointer to a node that is gone.
    a->clear();
    EXPECT_EQ(nullptr, board->currentNode());
    EXPECT_EQ(L"A/#B/other/#", preOrder());

    board->setCurrentNode(other, false);
    // The sub node other goes along with b, and it is the current node, so the board must forget
    // it here too.
    b->deleteSelf();
    EXPECT_EQ(nullptr, board->currentNode());
    EXPECT_EQ(1, view->topLevelItemCount());

    board->setCurrentNode(a, false);
    board->clear();
    EXPECT_EQ(nullptr, board->currentNode());
    EXPECT_EQ(0, view->topLevelItemCount());
    settle();
    EXPECT_EQ(L"", preOrder());
}

}  // namespace
}  // namespace tovi::test
