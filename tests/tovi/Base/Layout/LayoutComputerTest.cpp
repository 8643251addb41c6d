/*
 * Checks how a desktop area divides its height among children stacked in a row, and where the
 * draggable boundaries between them lie. The tests build a LayoutTree, give its leaves fixed or
 * expected heights or leave them free, and call submit() before reading heights, positions and
 * adjoinments. In the layout tests a changed setting is followed by another submit(), while a
 * dragged boundary is read both at once and after a later pass.
 */
#include "LayoutFixture.h"

#include <tovi/Base/Layout/Adjoinment.h>

#include <gtest/gtest.h>

namespace tovi::test {
namespace {

std::vector<int> heightsOf(const ArrangementArea& area)
{
    std::vector<int> heights;
    for (const auto& child : area.children())
        heights.push_back(child->height());
    return heights;
}

TEST(LayoutComputer, SharesARowAmongFixedExpectedAndFreeChildrenAndFollowsTheWindow)
{
    LayoutTree tree(400, 600);
    tree.leaf()->setFixedHeight(100);
    tree.leaf()->setExpectedHeight(200);
    ArrangementArea* free = tree.leaf();
    tree.leaf();
    tree.desktop->submit();

    // The fixed 100 and the expected 200 leave 300 of the 600, which the two free leaves halve.
    // The last one then starts at 100 + 200 + 150 = 450.
    EXPECT_EQ(heightsOf(*tree.desktop), (std::vector<int> {100, 200, 150, 150}));
    EXPECT_EQ(tree.desktop->childAt(3)->y(), 450);
    EXPECT_EQ(free->width(), 400);

    tree.desktop->setHeight(700);
    tree.desktop->submit();
    // The extra 100 goes to the free leaves alone: 700 - 300 = 400, or 200 each.
    EXPECT_EQ(heightsOf(*tree.desktop), (std::vector<int> {100, 200, 200, 200}));

    free->setExpectedVisibility(false);
    tree.desktop->submit();
    EXPECT_FALSE(free->visible());
    // The hidden leaf gives up its room, so the last one takes all 400 and moves up to 100 + 200 =
    // 300.
    EXPECT_EQ(tree.desktop->childAt(3)->height(), 400);
    EXPECT_EQ(tree.desktop->childAt(3)->y(), 300);
}

struct ShareCase {
    const char* name;
    int rowHeight;
    std::vector<int> fixed;  // a fixed child of each height, first
    std::vector<int> expected;  // then an expected child of each height
    int freeChildren;
    int spacers;
    std::vector<int> heights;  // all children, in that order
};

class FreeSpaceShares : public ::testing::TestWithParam<ShareCase> { };

TEST_P(FreeSpaceShares, GiveEachGroupItsShare)
{
    const ShareCase& share = GetParam();
    LayoutTree tree(100, share.rowHeight);
    for (int height : share.fixed)
        tree.leaf()->setFixedHeight(height);
    for (int height : share.expected)
        tree.leaf()->setExpectedHeight(height);
    for (int i = 0; i < share.freeChildren; ++i)
        tree.leaf();
    for (int i = 0; i < share.spacers; ++i)
        tree.leaf()->setAsStretch(true);
    tree.desktop->submit();
    EXPECT_EQ(heightsOf(*tree.desktop), share.heights);
}

// A free child and a spacer split the rest 4 to 1: 600 - 100 = 500 gives 400 and 100. These shares
// are cut to whole pixels, so 607 gives 485 and 121 and one pixel stays unused. Equal shares among
// free children do add up, as the last takes the remainder: 33, 33, 34. In the deficit case 200 is
// left for wishes of 270, and the last child bears the missing 70: 120 - 70 = 50.
INSTANTIATE_TEST_SUITE_P(Cases, FreeSpaceShares,
    ::testing::Values(ShareCase {"FreeAndSpacer", 600, {100}, {}, 1, 1, {100, 400, 100}},
        ShareCase {"TruncatedShares", 607, {}, {}, 1, 1, {485, 121}},
        ShareCase {"LastExpectedAbsorbsADeficit", 300, {100}, {150, 120}, 0, 0, {100, 150, 50}},
        ShareCase {"OnlyExpectedGrowsByTheShare", 400, {}, {100}, 0, 0, {400}},
        ShareCase {"TwoExpectedGetTheRestOnTopOfTheirWishes", 500, {}, {200, 299}, 0, 0, {200, 300}},
        ShareCase {"EqualSharesAddUp", 100, {}, {}, 3, 0, {33, 33, 34}}),
    [](const auto& info) { return info.param.name; });

// Plain pointer pairs let a test compare the whole list at once, so a surplus boundary or a
// changed order fails too.
std::vector<std::pair<const ArrangementArea*, const ArrangementArea*>> pairsOf(const DesktopArrangementArea& desktop)
{
    std::vector<std::pair<const ArrangementArea*, const ArrangementArea*>> pairs;
    for (const auto& adjoinment : desktop.adjoinments())
        pairs.emplace_back(adjoinment->first(), adjoinment->second());
    return pairs;
}

TEST(LayoutComputer, JoinsStretchableNeighboursAcrossFixedChildrenButNotAcrossDockingPlaces)
{
    LayoutTree tree(100, 600);
    ArrangementArea* a = tree.leaf();
    ArrangementArea* b = tree.leaf();
    ArrangementArea* f = tree.leaf();
    f->setFixedHeight(50);
    ArrangementArea* c = tree.leaf();
    tree.desktop->submit();
    using Pairs = std::vector<std::pair<const ArrangementArea*, const ArrangementArea*>>;
    // The fixed f keeps its 50, so the boundary past it resizes b and c, the nearest neighbours
    // that can stretch.
    EXPECT_EQ(pairsOf(*tree.desktop), (Pairs {{a, b}, {b, c}}));

    tree.desktop->addDockingArrangementAreaAt(2, 5, 5);
    tree.desktop->submit();
    EXPECT_EQ(pairsOf(*tree.desktop), (Pairs {{a, b}}));
}

TEST(LayoutComputer, ABoundaryOverAHiddenChildDoesNotOutliveItsReturn)
{
    LayoutTree tree(100, 600);
    ArrangementArea* group = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* a = tree.leaf(group);
    ArrangementArea* b = tree.leaf(group);
    ArrangementArea* c = tree.leaf(group);
    tree.desktop->submit();

    // Passes of the group alone, as a drag or a docking pallet makes them.
    b->setExpectedVisibility(false);
    // In this pass a and c are neighbours. A pair {a, c} kept from it would appear as an extra
    // entry once b is back.
    a->submit();
    b->setExpectedVisibility(true);
    a->submit();
    using Pairs = std::vector<std::pair<const ArrangementArea*, const ArrangementArea*>>;
    EXPECT_EQ(pairsOf(*tree.desktop), (Pairs {{a, b}, {b, c}}));
    EXPECT_EQ(tree.desktop->findAdjoinment(50, b->y() + b->height())->second(), c);
}

TEST(LayoutComputer, NoBoundaryInsideAHiddenAreaIsFoundOverTheAreaThatTookItsRoom)
{
    LayoutTree tree(100, 600);
    ArrangementArea* top = tree.leaf();
    ArrangementArea* panel = tree.leaf();
    ArrangementArea* upper = tree.leaf(panel);
    tree.leaf(panel);
    tree.desktop->submit();
    // The panel starts at 300 and its upper half is 150 high, so the boundary lies at 450.
    const int inner = panel->y() + upper->height();
    // Without this the later checks for nullptr could pass at a point that never had a boundary.
    ASSERT_NE(tree.desktop->findAdjoinment(50, inner), nullptr);

    // The whole desktop laid out, and the panel's own pass alone after it, as a drag makes it.
    panel->setExpectedVisibility(false);
    tree.desktop->submit();
    ASSERT_EQ(top->height(), 600);
    EXPECT_EQ(tree.desktop->findAdjoinment(50, inner), nullptr) << "over the shown area 'top'";
    // A pass started from inside the hidden panel must not bring its boundary back.
    upper->submit();
    EXPECT_EQ(tree.desktop->findAdjoinment(50, inner), nullptr);

    panel->setExpectedVisibility(true);
    tree.desktop->submit();
    EXPECT_NE(tree.desktop->findAdjoinment(50, inner), nullptr) << "back with its area";
}

TEST(Adjoinment, DraggingMovesTheBoundaryForGoodAndStopsAtTheMinimum)
{
    LayoutTree tree(100, 500);
    ArrangementArea* a = tree.leaf();
    ArrangementArea* b = tree.leaf();
    a->setExpectedHeight(200);
    b->setExpectedHeight(300);
    tree.desktop->submit();

    tree.desktop->findAdjoinment(0, 200)->adjustByOffset(50);
    EXPECT_EQ(a->height(), 250);
    EXPECT_EQ(b->y(), 250);
    EXPECT_EQ(b->height(), 250);
    // The drag also rewrote the expected heights, so a new pass keeps 250 and 250 instead of
    // returning to 200 and 300.
    tree.desktop->submit();
    EXPECT_EQ(a->height(), 250);
    EXPECT_EQ(b->expectedHeight(), 250);

    // Too far: the boundary stops where the area that would become too small reaches its
    // minimum, and stays there through the next pass.
    tree.desktop->findAdjoinment(0, 250)->adjustByOffset(240);
    // Unlimited, the drag would leave b 500 - 490 = 10.
    EXPECT_EQ(b->height(), 20);
    EXPECT_EQ(b->expectedHeight(), 20);
    EXPECT_EQ(a->height(), 480);
    EXPECT_EQ(b->y(), 480);
    tree.desktop->submit();
    EXPECT_EQ(a->height(), 480);

    // The offset is -475, which would leave a only 5 high.
    tree.desktop->findAdjoinment(0, a->height())->adjustByOffset(-a->height() + 5);
    EXPECT_EQ(a->height(), 20);
    EXPECT_EQ(a->expectedHeight(), 20);
    EXPECT_EQ(b->height(), 480);

    // A minimum of 0 sets no limit: a drag past the other edge is allowed, and the upper area
    // takes the whole row.
    b->setMinimumHeight(0);
    Adjoinment* boundary = tree.desktop->findAdjoinment(0, 20);
    EXPECT_TRUE(boundary->canAdjust(500));
    boundary->adjustByOffset(500);
    EXPECT_EQ(a->height(), 500);
}

TEST(Adjoinment, StickRectangleIsCentredOnTheBoundary)
{
    LayoutTree tree(400, 500);
    ArrangementArea* a = tree.leaf();
    a->setExpectedHeight(200);
    tree.leaf();
    tree.desktop->submit();
    Adjoinment* boundary = tree.desktop->adjoinments().front().get();
    // The boundary is at 200, so three pixels to either side still hit it and four below do not.
    EXPECT_TRUE(boundary->contains(0, 197));
    EXPECT_TRUE(boundary->contains(400, 203));
    EXPECT_FALSE(boundary->contains(0, 204));
}

}  // namespace
}  // namespace tovi::test
