/*
 * These tests edit trees of arrangement areas and check ownership, geometry, events, display
 * units, masks, docking and floating windows. A LayoutTree supplies a desktop area and leaves with
 * recording contents; an edit is followed by submit() where a layout pass is wanted, and the
 * results are read from the areas. Many tests install hooks that remove areas, contents or the
 * whole desktop in the middle of the operation that calls them, and then check that the operation
 * copes. The last test applies random edits and checks the tree's invariants after each step.
 */
#include "LayoutFixture.h"
#include "support/Diagnostics.h"

#include <tovi/Base/Layout/Adjoinment.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DisplayUnit.h>
#include <tovi/Base/Layout/DockingArrangementArea.h>
#include <tovi/Base/Layout/FloatingArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <utility>

namespace tovi::test {
namespace {

/// Floating windows are top-level: the offscreen platform cannot raise them, and the grip's
/// picture is a compiled-in resource.
void tolerateFloatingWindows()
{
    // Called before the first setFloating() of a test, because the messages may come as soon as
    // the window of a floating area is made.
    tolerateDiagnostic("does not support raise()");
    tolerateDiagnostic("Pixmap is a null pixmap");
}

TEST(ArrangementAreaTree, InsertsAtTheIndexOrAppendsAndRefusesAreasThatHaveAParent)
{
    LayoutTree tree(100, 300);
    ArrangementArea* first = tree.leaf();
    tree.leaf();
    ArrangementArea::Owner moved;
    // With the second argument the caller receives the ownership of the area and can insert it
    // again. Calls without it, as in many tests below, end the area together with everything below
    // it.
    tree.desktop->removeArrangementArea(first, &moved);
    EXPECT_EQ(first->parent(), nullptr);
    // One child is left, so index 7 lies past the end and the area is appended at index 1. The
    // tree takes over the ownership, which leaves the caller's pointer empty.
    tree.desktop->insertArrangementArea(moved, 7);
    EXPECT_EQ(tree.desktop->childAt(1), first);
    EXPECT_FALSE(moved);

    ArrangementArea::Owner stray;
    tree.desktop->removeArrangementArea(first, &stray);
    tree.desktop->insertArrangementArea(stray, 0);
    EXPECT_EQ(first->index(), 0);

    // Inserting an empty owner is refused with a warning. The warning is announced before the call
    // that gives it, as it is throughout these tests.
    TOVI_EXPECT_WARNING("false");
    ArrangementArea::Owner none;
    tree.desktop->insertArrangementArea(none, 0);
}

/// Counts the layout passes of the area it watches.
class PassCounter : public IArrangementAreaObserver {
public:
    void onLayoutRefreshed(const ArrangementArea*) override { ++passes; }
    int passes = 0;
};

TEST(ArrangementAreaTree, EachEditRunsOnePassOfTheParentOrNone)
{
    LayoutTree tree(100, 300);
    ArrangementArea* first = tree.leaf();
    ArrangementArea* second = tree.leaf();
    PassCounter counter;
    tree.desktop->setObserver(&counter);
    // Sets the count back, runs the edit and returns the passes that this edit alone caused.
    // Passes from preparing steps, such as taking an area out first, are dropped by the reset.
    const auto passesOf = [&](const std::function<void()>& edit) {
        counter.passes = 0;
        edit();
        return counter.passes;
    };

    ArrangementArea* added = nullptr;
    EXPECT_EQ(passesOf([&] { added = tree.desktop->addArrangementArea(ELayoutPattern::Row); }), 0);
    // Adding an area runs no pass, so the new area has no width yet and answers -1. Callers have
    // to submit() before they read its geometry.
    EXPECT_EQ(added->width(), -1);
    // Index -1 and the number of children both append.
    for (const int index : {-1, 3}) {
        // With first taken out two children remain, second and added. Both indices therefore put
        // it at the end, at index 2, and the second round starts from the same three children as
        // the first.
        ArrangementArea::Owner moved;
        tree.desktop->removeArrangementArea(first, &moved);
        EXPECT_EQ(passesOf([&] { tree.desktop->insertArrangementArea(moved, index); }), 1);
        EXPECT_EQ(first->index(), 2);
    }
    LayoutTree other(100, 100);
    // The leaf belongs to another desktop. Asking this one to remove it must change nothing and
    // cost no pass.
    EXPECT_EQ(passesOf([&] { tree.desktop->removeArrangementArea(other.leaf()); }), 0);
    EXPECT_EQ(tree.desktop->children().size(), 3u);
    // Without a grandparent, asking for the higher pass lays out the parent.
    EXPECT_EQ(passesOf([&] { second->submit(true); }), 1);
    EXPECT_EQ(passesOf([&] { tree.desktop->removeArrangementArea(added); }), 1);
}

TEST(ArrangementAreaTree, RefusesToMoveOrInsertAnAreaBelowItself)
{
    LayoutTree tree(100, 300);
    ArrangementArea* outer = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* inner = tree.leaf(outer);
    // One diagnostic comes from the move and one from the insertion below. Either edit would make
    // outer a descendant of its own child, a ring that no walk from the desktop could reach or
    // finish.
    expectDiagnostic("false", 2);
    ArrangementArea::moveArrangementArea(outer, inner, 0);
    EXPECT_EQ(outer->parent(), tree.desktop.get());
    EXPECT_EQ(inner->parent(), outer);

    // Taken out, and put back by mistake under a part of itself: it stays with its owner.
    ArrangementArea::Owner taken;
    tree.desktop->removeArrangementArea(outer, &taken);
    // A refused insertion must leave the ownership with the caller. If taken were emptied here,
    // outer and inner would be lost or deleted although they never entered the tree.
    inner->insertArrangementArea(taken, 0);
    EXPECT_EQ(taken.get(), outer);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(inner->parent(), outer);
}

TEST(ArrangementAreaTree, AMoveWhoseTargetAHookEndsPutsTheAreaBackWhereItWas)
{
    LayoutTree tree(100, 300);
    ArrangementArea* group = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* moving = tree.leaf(group);
    tree.leaf(group);
    RecordingContent& sibling = *tree.contents.back();
    ArrangementArea* target = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    tree.leaf(target);
    // This pass settles the sizes before the hook is set, so that the hook's first call comes from
    // the move and not from building the tree.
    tree.desktop->submit();

    // The sibling hears of its geometry in the pass that taking the area out runs, and its host
    // closes the panel that was to receive the area.
    ArrangementArea* doomed = target;
    // The exchange empties doomed before the removal. Removing an area runs another pass, which
    // may call this hook again, and the second call must find nothing to remove.
    sibling.onGeometry = [&] {
        if (ArrangementArea* area = std::exchange(doomed, nullptr))
            tree.desktop->removeArrangementArea(area);
    };
    TOVI_EXPECT_WARNING("target of the move");
    // The move takes the area out of its group first and then looks for a target that is gone. It
    // has to notice that and restore the area to its old parent and index, since otherwise the
    // area would be in no tree at all.
    ArrangementArea::moveArrangementArea(moving, target, 0);
    ASSERT_EQ(doomed, nullptr) << "the hook ran";
    EXPECT_EQ(tree.desktop->children().size(), 1u);
    EXPECT_EQ(moving->parent(), group);
    EXPECT_EQ(moving->index(), 0);
}

TEST(ArrangementAreaTree, SearchesDownThroughPlainChildrenOnly)
{
    LayoutTree tree(100, 300);
    tree.leaf()->setKey(L"A");
    // The docking area stands between A and B in the list of children.
    tree.desktop->addDockingArrangementAreaAt(-1, 5, 5);
    ArrangementArea* b = tree.leaf();
    b->setKey(L"B");
    const auto named
        = [](const wchar_t* key) { return [key](const ArrangementArea* area) { return area->key() == key; }; };
    EXPECT_NE(tree.desktop->search(named(L"A"), true), nullptr);
    // A, in front of the docking area, is found; B, behind it, is not, although B is a plain leaf
    // itself. With false as the last argument the search goes upwards and reaches the desktop.
    EXPECT_EQ(tree.desktop->search(named(L"B"), true), nullptr);
    EXPECT_EQ(
        b->search([&](const ArrangementArea* area) { return area == tree.desktop.get(); }, false), tree.desktop.get());
}

TEST(ArrangementAreaTree, MapsPointsToTheScreenAndContainsItsEdges)
{
    LayoutTree tree(400, 300);
    tree.desktop->setGlobalPos(100, 50);
    ArrangementArea* child = tree.leaf();
    tree.desktop->submit();
    // The position is set after the pass, since a later pass would place the child anew and
    // overwrite it.
    child->setX(10);
    child->setY(20);
    // The point is given in the parent's coordinates, as pos() is. The desktop stands at 100, 50
    // and the child at 10, 20, which gives 110, 70 on the screen.
    const ArrangementArea::Point screen = child->mapToGlobal(child->pos());
    EXPECT_EQ(screen.x, 110);
    EXPECT_EQ(screen.y, 70);
    // The far edges count as inside: the point at x + width and y + height is contained, and the
    // one a pixel further to the right is not.
    EXPECT_TRUE(child->contains(110 + child->width(), 70 + child->height(), 0));
    EXPECT_FALSE(child->contains(111 + child->width(), 70, 0));
}

TEST(ArrangementAreaTree, AContentsWidgetStandsInsideItsPaddingWhereItsAreaIsBelowGroupingAreas)
{
    LayoutTree tree(400, 300);
    tree.leaf();
    // Two areas without content between the leaf and the desktop, each off its parent's corner.
    ArrangementArea* outer = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    tree.leaf(outer);
    ArrangementArea* inner = outer->addArrangementArea(ELayoutPattern::Row);
    tree.leaf(inner);
    ArrangementArea* area = inner->addArrangementArea(ELayoutPattern::Row);
    RecordingContent content(L"padded", true);
    area->setArrangementAreaContent(&content);
    tree.leaf(inner);
    tree.desktop->submit();
    // The order is left, top, right, bottom. The widget starts 3 to the right of and 4 below its
    // area's corner and loses 3 + 5 = 8 of the width and 4 + 6 = 10 of the height.
    area->setPadding(3, 4, 5, 6);
    // These make sure that the three offsets are real. If one were 0, a sum that leaves out that
    // level would pass unnoticed.
    ASSERT_GT(outer->y(), 0);
    ASSERT_GT(inner->x(), 0);
    ASSERT_GT(area->y(), 0);

    int x = -1;
    int y = -1;
    ASSERT_TRUE(Utility::posAtLatestQtWidget(area, x, y));
    EXPECT_EQ(x, outer->x() + inner->x() + area->x() + 3);
    EXPECT_EQ(y, outer->y() + inner->y() + area->y() + 4);
    Utility::refreshQtWidgetGeometry(&content);
    EXPECT_EQ(content.qtWidget()->geometry(), QRect(x, y, area->width() - 8, area->height() - 10));
    EXPECT_EQ(Utility::latestQtWidget(area), tree.desktopContent->qtWidget());

    // Without a practical ancestor there is no widget to stand in, and the point is left alone.
    DesktopArrangementArea bare;
    ArrangementArea* lone = bare.addArrangementArea(ELayoutPattern::Row);
    // The return value has to be checked by callers: on false, x and y keep the values from the
    // earlier call, as the next line shows.
    EXPECT_FALSE(Utility::posAtLatestQtWidget(lone, x, y));
    EXPECT_EQ(x, outer->x() + inner->x() + area->x() + 3);
    EXPECT_EQ(Utility::latestQtWidget(lone), nullptr);
}

TEST(ArrangementAreaTree, AFloatingTreeMapsToTheScreenFromItsOwnPlace)
{
    tolerateFloatingWindows();
    LayoutTree tree(800, 600);
    tree.desktop->setGlobalPos(100, 50);
    tree.leaf();
    ArrangementArea* puppet = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    tree.leaf(puppet);
    ArrangementArea* lower = tree.leaf(puppet);
    tree.desktop->submit();
    tree.desktop->setFloating(puppet);
    // Floating puts the area under a new floating area, so its parent is now that area and no
    // longer the desktop.
    ArrangementArea* floating = puppet->parent();
    floating->setX(1000);
    floating->setY(300);

    // The floating area stands at a screen position: the desktop's position is not added.
    const ArrangementArea::Point screen = lower->mapToGlobal(lower->pos());
    // The sum runs from the floating area down: its own 1000, then the puppet's offset, then the
    // leaf's. Adding the desktop's 100 as well would put the point 100 pixels too far to the
    // right.
    EXPECT_EQ(screen.x, 1000 + puppet->x() + lower->x());
    EXPECT_EQ(screen.y, 300 + puppet->y() + lower->y());
    EXPECT_TRUE(lower->contains(screen.x + 1, screen.y + 1, 0));
    EXPECT_FALSE(lower->contains(screen.x - 1, screen.y + 1, 0));
    EXPECT_FALSE(lower->contains(screen.x + lower->width() + 1, screen.y + 1, 0));
    // Nor does the floating window join boundaries in the desktop's list.
    for (const auto& adjoinment : tree.desktop->adjoinments())
        EXPECT_NE(adjoinment->first()->parent(), puppet);
}

TEST(ArrangementAreaTree, AnAreaMovedInOrOutMayBeTakenAwayByTheHooksItsMoveRuns)
{
    // Inserted, the area's own content hears of its geometry during the parent's pass and takes
    // the area out again, before it would hear of its new parent.
    {
        LayoutTree tree(100, 300);
        tree.leaf();
        ArrangementArea* moving = tree.leaf();
        RecordingContent& content = *tree.contents.back();
        ArrangementArea::Owner taken;
        tree.desktop->removeArrangementArea(moving, &taken);
        ArrangementArea* doomed = moving;
        // The hook runs inside the pass that the insertion starts. It takes out the area that is
        // just being inserted and keeps no owner, so the insertion must not touch that area
        // afterwards.
        content.onGeometry = [&] {
            if (ArrangementArea* area = std::exchange(doomed, nullptr))
                tree.desktop->removeArrangementArea(area);
        };
        tree.desktop->insertArrangementArea(taken, 0);
        EXPECT_EQ(tree.desktop->children().size(), 1u);
        // The content is told that its area has gone and must hold no pointer to it.
        EXPECT_EQ(content.arrangementArea(), nullptr);
    }
    // Taken out, the area's content hears of its new parent, and its host deletes the old parent.
    {
        LayoutTree tree(100, 300);
        ArrangementArea* group = tree.desktop->addArrangementArea(ELayoutPattern::Row);
        ArrangementArea* moving = tree.leaf(group);
        tree.leaf(group);
        RecordingContent& content = *tree.contents.front();
        ArrangementArea* doomed = group;
        // Here the parent goes while its own removeArrangementArea() is still running. The caller
        // must receive the area that was taken out all the same, while the group and its other
        // leaf go with the removal.
        content.onParentChanged = [&] {
            if (ArrangementArea* area = std::exchange(doomed, nullptr))
                tree.desktop->removeArrangementArea(area);
        };
        ArrangementArea::Owner taken;
        group->removeArrangementArea(moving, &taken);
        EXPECT_EQ(taken.get(), moving);
        EXPECT_EQ(tree.desktop->children().size(), 0u);
    }
}

/// Takes an area out of the tree once its layout pass ends, or at an event, as a host's hook may.
class Remover : public IArrangementAreaObserver {
public:
    void onLayoutRefreshed(const ArrangementArea*) override { removeVictim(); }
    void onArrangementAreaEvent(ArrangementAreaEvent*) override { removeVictim(); }
    void removeVictim()
    {
        // The victim is cleared before it is removed, because the removal runs a pass that can end
        // in onLayoutRefreshed() again. An observer without a victim does nothing, so it can be
        // installed before it is armed. The victim must have a parent.
        if (ArrangementArea* doomed = std::exchange(victim, nullptr))
            doomed->parent()->removeArrangementArea(doomed);
    }
    ArrangementArea* victim = nullptr;
};

TEST(ArrangementAreaTree, APassOrEventGoesOnPastAnAreaThatAHookRemoved)
{
    LayoutTree tree(100, 300);
    ArrangementArea* first = tree.leaf();
    tree.leaf(first);
    ArrangementArea* second = tree.leaf();
    RecordingContent& secondContent = *tree.contents.back();
    tree.desktop->submit();
    // Kept so that the check below counts the passes after the removal and not the one just run.
    const int secondPasses = secondContent.count("geometry");

    // The first area's pass ends by taking the first area itself out.
    Remover remover;
    first->setObserver(&remover);
    // The area vanishes at the end of its own pass, while the desktop is still going through its
    // children. The pass must go on to second, which now has the whole height to itself and so
    // hears of a new geometry.
    remover.victim = first;
    tree.desktop->submit();
    ASSERT_EQ(tree.desktop->children().size(), 1u);
    EXPECT_EQ(tree.desktop->childAt(0), second);
    EXPECT_GT(secondContent.count("geometry"), secondPasses);

    // An event's walk, too: the area that hears it first leaves the tree.
    ArrangementArea* third = tree.leaf();
    RecordingContent& thirdContent = *tree.contents.back();
    second->setObserver(&remover);
    // The event travels down from the desktop and reaches second before third. Although second
    // leaves the tree on hearing it, third must still hear it, and exactly once.
    remover.victim = second;
    DesktopStatusChangedArrangementAreaEvent status(tree.desktop.get(), true);
    status.send();
    ASSERT_EQ(tree.desktop->children().size(), 1u);
    EXPECT_EQ(tree.desktop->childAt(0), third);
    EXPECT_EQ(thirdContent.count("event"), 1);
}

/// Whether every visible row below `area` shares its whole height among its visible children.
void expectRowsFilled(const ArrangementArea* area)
{
    // Adds up the heights of the visible children and goes down into each of them. It expects a
    // visible child to be as wide as its parent, which holds for rows; the trees it is given here
    // are built from rows.
    int sum = 0;
    bool any = false;
    for (const ArrangementArea* child : area->rowChildren()) {
        if (!child->visible())
            continue;
        any = true;
        sum += child->height();
        EXPECT_EQ(child->width(), area->width());
        expectRowsFilled(child);
    }
    // Without a visible child the sum is 0 and says nothing about the height, so such an area, a
    // leaf for instance, is not compared.
    if (any && area->layoutPattern() == ELayoutPattern::Row)
        EXPECT_EQ(sum, area->height()) << "below a child of " << area->index();
}

TEST(ArrangementAreaTree, AContentHookMayTakeItsOwnASiblingsOrItsParentsAreaOutDuringAPass)
{
    enum class Hook { Geometry, Visibility };
    enum class Victim { Own, LaterSibling, Parent };
    const std::pair<Hook, Victim> cases[] = {
        {Hook::Geometry, Victim::Own},
        {Hook::Geometry, Victim::LaterSibling},
        {Hook::Geometry, Victim::Parent},
        {Hook::Visibility, Victim::Own},
        {Hook::Visibility, Victim::LaterSibling},
        {Hook::Visibility, Victim::Parent},
    };
    for (const auto& [hook, victim] : cases) {
        SCOPED_TRACE(testing::Message() << "hook " << int(hook) << ", victim " << int(victim));
        LayoutTree tree(100, 300);
        ArrangementArea* group = tree.desktop->addArrangementArea(ELayoutPattern::Row);
        ArrangementArea* a = tree.leaf(group);
        ArrangementArea* b = tree.leaf(group);
        tree.leaf(group);
        tree.leaf();
        tree.desktop->submit();

        // The group holds a, b and one more leaf, and a last leaf stands beside the group. The
        // hook belongs to the content of a, so b is a sibling whose turn in the pass is still to
        // come, and the group is the area being laid out.
        ArrangementArea* doomed = victim == Victim::Own ? a : victim == Victim::LaterSibling ? b : group;
        const std::function<void()> remove = [&doomed]() {
            if (ArrangementArea* area = std::exchange(doomed, nullptr))
                area->parent()->removeArrangementArea(area);
        };
        // The group was added without a content, so the first recorded content is that of a.
        RecordingContent& content = *tree.contents.front();
        if (hook == Hook::Geometry) {
            content.onGeometry = remove;
            // A new height of the desktop changes the geometry of a in the next pass. The other
            // branch hides a instead, so that its content hears of the visibility.
            tree.desktop->setHeight(400);
        } else {
            content.onVisibility = remove;
            a->setExpectedVisibility(false);
        }
        tree.desktop->submit();
        // Shows that the hook did run; without this, a hook that was never called would go
        // unnoticed.
        EXPECT_EQ(doomed, nullptr);
        // What the hook left is laid out as though it had been built that way.
        const std::size_t left = victim == Victim::Parent ? 1u : 2u;
        // If the group went, the last leaf is the only child of the desktop. Otherwise both
        // children are there and the group has lost one of its three leaves.
        EXPECT_EQ(tree.desktop->children().size(), left);
        if (victim != Victim::Parent)
            EXPECT_EQ(group->children().size(), 2u);
        expectRowsFilled(tree.desktop.get());
    }
}

/// Runs `action` when its area hears a desktop or window event.
class EventHook : public IArrangementAreaObserver {
public:
    void onArrangementAreaEvent(ArrangementAreaEvent*) override
    {
        // The action is taken out before it runs, so it runs once, however many events follow, and
        // may itself cause further events.
        if (action)
            std::exchange(action, nullptr)();
    }
    std::function<void()> action;
};

TEST(ArrangementAreaTree, AHostMayDeleteTheDesktopThatTellsItOfLeavingTheWindow)
{
    tolerateFloatingWindows();
    auto tree = std::make_unique<LayoutTree>(400, 300);
    tree->leaf();
    ArrangementArea* floated = tree->leaf();
    tree->desktop->submit();
    // The desktop has to be operative and to have a floating area. Leaving the operative state
    // docks floating areas, and this is the work that must not go on in a deleted desktop.
    tree->desktop->setOperative(true);
    tree->desktop->setFloating(floated);
    EventHook hook;
    hook.action = [&] { tree->desktop.reset(); };
    // The observer comes after setOperative(true), so the first status event it hears is the one
    // for leaving.
    tree->desktop->setObserver(&hook);
    // The hook deletes the desktop inside this very call. Once the event has returned, the call
    // must not use the desktop's members any more.
    tree->desktop->setOperative(false);
    EXPECT_EQ(tree->desktop, nullptr);
}

/// Counts the clicks on a masked area.
class MaskWatcher : public IArrangementAreaObserver {
public:
    void onClickedOnMaskOf(const ArrangementArea* area) override { clicked.push_back(area); }
    std::vector<const ArrangementArea*> clicked;
};

TEST(ArrangementAreaTree, AMaskCoversItsAreaReportsClicksAndGoesWithIt)
{
    LayoutTree tree(400, 300);
    QWidget* window = tree.desktopContent->qtWidget();
    window->resize(400, 300);
    window->show();
    ArrangementArea* area = tree.leaf();
    area->setExpectedHeight(100);
    tree.leaf();
    tree.desktop->submit();
    MaskWatcher watcher;
    area->setObserver(&watcher);
    // The area's content hears of each change, and the event answers with the state as it is.
    std::vector<bool> told;
    // The event is asked during the hook, so the list shows the state as it was at the moment of
    // telling. Two entries at the end mean that changes of the height did not send this event.
    tree.contents[0]->onAnyEvent = [&](ArrangementAreaEvent* event) {
        if (event->type() == ArrangementAreaEvent::EType::Masked)
            told.push_back(static_cast<MaskedArrangementAreaEvent*>(event)->isMasked());
    };

    // The mask is the window's only push button.
    area->setMasked(true);
    auto* mask = window->findChild<QPushButton*>();
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->isVisible());
    // The mask is a child of the desktop's widget, and the area lies directly in the desktop, so
    // both positions are in the same coordinates.
    EXPECT_EQ(mask->geometry(), QRect(area->x(), area->y(), area->width(), area->height()));
    mask->click();
    EXPECT_EQ(watcher.clicked, (std::vector<const ArrangementArea*> {area}));
    // A widget shown over the area after the mask does not keep covering it once the area changes.
    auto* later = new QWidget(window);
    // The later widget has the same geometry and, being the newer sibling, lies on top of the mask
    // in Qt's stacking order.
    later->setGeometry(mask->geometry());
    later->show();
    area->setExpectedHeight(120);
    tree.desktop->submit();
    EXPECT_EQ(mask->height(), 120);
    // childAt() returns the topmost child at the point. The pass that changed the height to 120
    // must therefore have raised the mask as well as resized it.
    EXPECT_EQ(window->childAt(mask->geometry().center()), mask);
    area->setMasked(false);
    EXPECT_FALSE(area->isMasked());
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(told, (std::vector<bool> {true, false}));

    // Without any widget above it, a mask stays hidden instead of opening a window of its own.
    LayoutTree bare(100, 100);
    // Without the desktop's content there is no widget for the mask to lie in. A Qt widget without
    // a parent would be a window of its own once shown, which the loop below rules out.
    bare.desktopContent.reset();
    ArrangementArea* lonely = bare.leaf();
    lonely->setMasked(true);
    // The area still counts as masked; it is just the button that does not show.
    ASSERT_TRUE(lonely->isMasked());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QPushButton*>(top) && top->isVisible());

    // An area that dies takes its mask along; a mask that dies with its widget lets go of its area.
    ArrangementArea* other = tree.desktop->childAt(1);
    area->setMasked(true);
    tree.desktop->removeArrangementArea(area);
    // No event loop runs here, so deferred deletions have to be delivered by hand. The type is
    // named because Qt holds them back from a plain sendPostedEvents() in this place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<QPushButton*>(), nullptr);
    other->setMasked(true);
    ASSERT_NE(window->findChild<QPushButton*>(), nullptr);
    // The window goes with its content and deletes the button as its child. The area must notice
    // this and no longer count as masked, or it would keep a pointer to a deleted button.
    tree.desktopContent.reset();
    EXPECT_FALSE(other->isMasked());
}

/// Takes the area whose mask was clicked out of the tree, as a host's panel that closes on a
/// click may.
class MaskCloser : public IArrangementAreaObserver {
public:
    void onClickedOnMaskOf(const ArrangementArea* area) override
    {
        // The observer is given a const area, while removing needs the parent as non-const, hence
        // the cast. After this statement the area is gone; the counter below belongs to the
        // observer and not to the area.
        const_cast<ArrangementArea*>(area)->parent()->removeArrangementArea(area);
        ++closed;
    }
    int closed = 0;
};

TEST(ArrangementAreaTree, AClickOnAMaskMayTakeItsAreaAway)
{
    LayoutTree tree(400, 300);
    QWidget* window = tree.desktopContent->qtWidget();
    window->resize(400, 300);
    window->show();
    ArrangementArea* area = tree.leaf();
    tree.leaf();
    tree.desktop->submit();
    MaskCloser closer;
    area->setObserver(&closer);
    area->setMasked(true);
    auto* mask = window->findChild<QPushButton*>();
    ASSERT_TRUE(mask);
    const QPointer<QPushButton> watched(mask);
    // The click is still being handled by the button when the observer removes the area. The
    // button must survive until its handler has returned, so it cannot be deleted on the spot.
    QTest::mouseClick(mask, Qt::LeftButton);
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(tree.desktop->children().size(), 1u);
    // Runs the deferred deletion. The guarded pointer then turns null, which shows that the mask
    // really went and is not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched);
}

TEST(ArrangementAreaTree, IgnoresOpacitiesOutOfRangeAndTinyChanges)
{
    LayoutTree tree(100, 100);
    ArrangementArea* area = tree.leaf();
    // 1.0005 lies above the range and is ignored. 0.9995 is within it but differs from the current
    // 1.0 by just 0.0005, which is too little to count as a change.
    area->setOpacity(1.0005f, false);
    area->setOpacity(0.9995f, false);
    EXPECT_FLOAT_EQ(area->opacity(), 1.0f);
    // With true the value is passed on to the children. The content hears of an opacity once in
    // all, so the two ignored calls did not notify it.
    tree.desktop->setOpacity(0.7f, true);
    EXPECT_FLOAT_EQ(area->opacity(), 0.7f);
    EXPECT_EQ(tree.contents.front()->count("opacity"), 1);
}

TEST(ArrangementAreaContent, KeysAreUniqueAndARefusedDuplicateLeavesTheOriginalRegistered)
{
    auto* registry = ArrangementAreaContentManager::get();
    RecordingContent original(L"unique-key");
    {
        TOVI_EXPECT_WARNING("false");
        // The duplicate is built but not entered in the registry. When it dies at the end of the
        // block it must not take out the entry under its key, since that entry belongs to the
        // original.
        RecordingContent duplicate(L"unique-key");
        EXPECT_EQ(registry->contentBy(L"unique-key"), &original);
    }
    EXPECT_EQ(registry->contentBy(L"unique-key"), &original);
    EXPECT_EQ(registry->contentBy(L"no such key"), nullptr);
    // A generated key starts with the content's own key and differs from it, so it can be used for
    // a copy without being refused as a duplicate.
    const std::wstring cloneKey = original.generateKey();
    EXPECT_EQ(cloneKey.rfind(L"unique-key", 0), 0u);
    EXPECT_NE(cloneKey, L"unique-key");
}

TEST(ArrangementAreaContent, ConnectionFollowsTheLifeOfEitherSide)
{
    LayoutTree tree(100, 100);
    auto content = std::make_unique<RecordingContent>(L"lifetime");
    ArrangementArea* area = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    area->setArrangementAreaContent(content.get());
    EXPECT_EQ(content->arrangementArea(), area);

    // An area keeps its first content, and a content shown elsewhere is not taken.
    RecordingContent other(L"lifetime-other");
    // Two refusals follow. The area already has a content and does not exchange it for another,
    // and the second area may not take a content that is still shown in the first.
    TOVI_EXPECT_WARNING("has connected with an arrangement area content");
    area->setArrangementAreaContent(&other);
    ArrangementArea* second = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    TOVI_EXPECT_WARNING("false");
    second->setArrangementAreaContent(content.get());
    EXPECT_EQ(second->arrangementAreaContent(), nullptr);

    // The content dies first. The area must drop its pointer, which also leaves it free to take
    // another content further down.
    content.reset();
    EXPECT_EQ(area->arrangementAreaContent(), nullptr);

    // A content that does not disconnect in its own destructor is only unlinked as it dies: its
    // hooks are gone by then.
    struct Bare : ArrangementAreaContent {
        // The hooks do nothing, but they must be there as the class could not be created
        // otherwise. While the base destructor runs, overrides of a derived class can no longer be
        // called, so the base may just cut the link.
        Bare() : ArrangementAreaContent(L"lifetime-bare") { }
        QWidget* qtWidget() const override { return nullptr; }
        void onPostGeometryChanged() override { }
        void onPostVisibilityChanged() override { }
        void onPostConnectedWithArrangementArea() override { }
        void onPreDisconnectedFromArrangementArea() override { }
    };
    auto bare = std::make_unique<Bare>();
    area->setArrangementAreaContent(bare.get());
    bare.reset();
    EXPECT_EQ(area->arrangementAreaContent(), nullptr);
    EXPECT_EQ(ArrangementAreaContentManager::get()->contentBy(L"lifetime-bare"), nullptr);

    RecordingContent survivor(L"lifetime-survivor");
    second->setArrangementAreaContent(&survivor);
    // Now the area goes first. The content hears of it once, loses its area and stays registered,
    // because it lives on and may be shown elsewhere.
    tree.desktop->removeArrangementArea(second);
    EXPECT_EQ(survivor.arrangementArea(), nullptr);
    EXPECT_EQ(survivor.count("disconnected"), 1);
    EXPECT_EQ(ArrangementAreaContentManager::get()->contentBy(L"lifetime-survivor"), &survivor);
}

TEST(ArrangementAreaContent, ADisconnectionHookMayDeleteItsContentOrTakeItsAreaAway)
{
    // What goes from inside the hook, and what started the disconnection.
    enum class Gone { Content, Area };
    enum class Start { AreaLetsGo, AreaGoes, ContentGoes };
    // Two pairs are absent: a content that goes and is deleted by its own hook, and an area that
    // goes and is removed by the hook. There the hook would end what is already ending.
    const std::pair<Gone, Start> cases[] = {
        {Gone::Content, Start::AreaLetsGo},
        {Gone::Content, Start::AreaGoes},
        {Gone::Area, Start::AreaLetsGo},
        {Gone::Area, Start::ContentGoes},
    };
    for (const auto& [gone, start] : cases) {
        SCOPED_TRACE(testing::Message() << "gone " << static_cast<int>(gone) << ", start " << static_cast<int>(start));
        LayoutTree tree(100, 100);
        ArrangementArea* area = tree.leaf();
        ArrangementArea* other = tree.leaf();
        tree.desktop->submit();
        // The content is moved out of the tree's list into a local owner, so that the hook and the
        // test decide when it dies.
        std::unique_ptr<RecordingContent> content = std::move(tree.contents[0]);
        // Copied now, since the content may be gone by the time the registry is asked.
        const std::wstring key = content->key();
        int hooksHeard = 0;
        // unique_ptr::reset() clears the pointer before it deletes the object. When the content
        // goes first, content is therefore already null inside the hook, and the count has to be
        // read through this plain pointer.
        RecordingContent* told = content.get();
        content->onDisconnected = [&] {
            // Read before anything is ended, because in the first branch told no longer points to
            // a live object after the reset.
            hooksHeard = told->count("disconnected");
            if (gone == Gone::Content)
                content.reset();
            else
                tree.desktop->removeArrangementArea(area);
        };
        if (start == Start::AreaLetsGo)
            area->disconnectFromArrangementAreaContent();
        else if (start == Start::AreaGoes)
            tree.desktop->removeArrangementArea(area);
        else
            content.reset();
        EXPECT_EQ(hooksHeard, 1);
        if (content) {
            EXPECT_EQ(content->count("disconnected"), 1) << "the hook ran once";
            EXPECT_EQ(content->arrangementArea(), nullptr);
        } else {
            EXPECT_EQ(ArrangementAreaContentManager::get()->contentBy(key), nullptr);
        }
        // The area is gone in these cases and its pointer must not be used, so the test looks at
        // the desktop's children instead. Where the area survives, it has to be without a content.
        if (gone == Gone::Area || start == Start::AreaGoes) {
            EXPECT_EQ(tree.desktop->rowChildren(), std::vector<ArrangementArea*> {other});
        } else {
            EXPECT_EQ(area->arrangementAreaContent(), nullptr);
        }
    }
}

/// Records the order in which areas see an event.
class OrderContent : public RecordingContent {
public:
    // The list is held by reference and shared by the contents of one test, so that their entries
    // fall into one common order. It has to outlive them.
    OrderContent(const std::wstring& key, std::vector<std::wstring>& order, bool acceptHere)
        : RecordingContent(key), m_order(order), m_acceptHere(acceptHere)
    {
    }
    void onEvent(ArrangementAreaEvent* event) override
    {
        // The entry is made before the answer, so the content that stops the event still appears
        // in the list. Setting closable to false is what makes the event accepted.
        m_order.push_back(key());
        if (m_acceptHere && event->type() == ArrangementAreaEvent::EType::CloseIsolated)
            static_cast<CloseIsolatedArrangementAreaEvent*>(event)->closable = false;
    }

private:
    std::vector<std::wstring>& m_order;
    bool m_acceptHere;
};

TEST(ArrangementAreaEvent, TopDownTravelsInPreOrderAndStopsOnceAccepted)
{
    LayoutTree tree(100, 100);
    std::vector<std::wstring> order;
    OrderContent root(L"order-root", order, false);
    OrderContent a(L"order-a", order, false);
    OrderContent a1(L"order-a1", order, true);
    OrderContent b(L"order-b", order, false);
    ArrangementArea* areaA = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    areaA->setArrangementAreaContent(&a);
    areaA->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(&a1);
    tree.desktop->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(&b);
    // An area keeps its first content, so the one the fixture gave the desktop must go before root
    // can be connected.
    tree.desktopContent.reset();
    tree.desktop->setArrangementAreaContent(&root);

    CloseIsolatedArrangementAreaEvent close(tree.desktop.get(), false);
    close.send();
    // The order is parent, first child, that child's child. a1 accepts the event, so b, which
    // would be next, does not hear it.
    EXPECT_EQ(order, (std::vector<std::wstring> {L"order-root", L"order-a", L"order-a1"}));
    EXPECT_TRUE(close.accepted());
}

TEST(ArrangementAreaEvent, DockingSearchFindsTheDeepestZoneWithinTolerance)
{
    LayoutTree tree(400, 300);
    ArrangementArea* column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    ArrangementArea* left = tree.leaf(column);
    ArrangementArea* right = tree.leaf(column);
    right->setDockingAccepted(ArrangementArea::Left, true);
    tree.desktop->setGlobalPos(1000, 0);
    tree.desktop->submit();
    // Two equal columns share 400 pixels, so the right one starts at 200, or at 1200 on the
    // screen.
    ASSERT_EQ(right->x(), 200);

    // The point is 1190, exactly 10 to the left of the edge at 1200, and is still accepted with a
    // tolerance of 10. The next search, at 1189, is 11 away and finds nothing. The left edge means
    // docking in front of the area.
    SearchPotentialDockingArrangementAreaEvent near(tree.desktop.get(), 1000 + 200 - 10, 100, 10);
    near.send();
    EXPECT_EQ(near.result, right);
    EXPECT_TRUE(near.insertBefore);

    SearchPotentialDockingArrangementAreaEvent far(tree.desktop.get(), 1000 + 200 - 11, 100, 10);
    far.send();
    EXPECT_EQ(far.result, nullptr);
    (void)left;

    // Once the column is hidden, nothing inside it takes a dock.
    RecordingContent columnContent(L"docking-search-column");
    column->setArrangementAreaContent(&columnContent);
    column->setExpectedVisibility(false);
    tree.desktop->submit();
    // The leaf itself still counts as visible although its column is hidden. The search must
    // therefore look at the ancestors too and not just at the area that accepts the dock.
    ASSERT_TRUE(right->visible());
    SearchPotentialDockingArrangementAreaEvent hidden(tree.desktop.get(), 1000 + 200 - 10, 100, 10);
    hidden.send();
    EXPECT_EQ(hidden.result, nullptr);
}

TEST(ArrangementAreaEvent, DockingSearchProbesARowsChildrenUpAndDownOnlyAndNeverFindsADockingPlace)
{
    LayoutTree tree(400, 300);
    ArrangementArea* upper = tree.leaf();
    ArrangementArea* lower = tree.leaf();
    upper->setDockingAccepted(ArrangementArea::Left, true);
    lower->setDockingAccepted(ArrangementArea::Top, true);
    tree.desktop->submit();
    ASSERT_EQ(lower->y(), 150);
    // Sends a new search with a tolerance of 10 for each point, in the coordinates of the screen,
    // and returns the area it found or null.
    const auto probe = [&](int x, int y) {
        SearchPotentialDockingArrangementAreaEvent search(tree.desktop.get(), x, y, 10);
        search.send();
        return search.result;
    };
    // A row's child is probed up and down only: its left edge never takes a dock.
    EXPECT_EQ(probe(5, 50), nullptr);
    // The lower area starts at 150, so the point is 5 above its top edge and within the tolerance.
    EXPECT_EQ(probe(200, 145), lower);
    // A docking place put where the probe points is never the answer; the area beside it is.
    DockingArrangementArea* place = tree.desktop->addDockingArrangementAreaAt(1, 5, 5);
    place->setDockingAccepted(ArrangementArea::Top, true);
    place->setDockingAccepted(ArrangementArea::Bottom, true);
    // The point lies on the top edge of the docking place, which accepts a dock there as far as
    // its flags go. The search must pass over it and name the area below, also for the place's
    // bottom edge.
    EXPECT_EQ(probe(200, place->y()), lower);
    EXPECT_EQ(probe(200, place->y() + place->height()), lower);
}

TEST(DisplayUnit, HandsTheActivityToTheMostRecentIsolatedWindowThenToTheMain)
{
    LayoutTree tree(100, 100);
    ArrangementArea* main = tree.leaf();
    main->setAsDisplayUnit(true);
    ArrangementArea* other = tree.leaf();
    other->setAsDisplayUnit(true);
    // The first unit becomes active by itself; one that is added later does not take the activity
    // away from it.
    EXPECT_TRUE(main->isDirectDisplayUnitActive());
    EXPECT_FALSE(other->isDirectDisplayUnitActive());

    other->setDirectDisplayUnitActive(true);
    EXPECT_TRUE(other->isDirectDisplayUnitActive());
    EXPECT_FALSE(main->isDirectDisplayUnitActive());
    other->setDirectDisplayUnitActive(false);
    EXPECT_TRUE(main->isDirectDisplayUnitActive());
    EXPECT_EQ(DisplayUnitGroup::get()->top()->area(), main);
    // One activity event each way reached each area's content.
    EXPECT_EQ(tree.contents[0]->count("event"), 2);
    EXPECT_EQ(tree.contents[1]->count("event"), 2);
    // The group is reached through a static get() and is not part of this tree, so a unit that is
    // done with is withdrawn explicitly.
    other->setAsDisplayUnit(false);

    // Isolated windows start inactive below the main unit. An isolated window that gives up the
    // activity hands it to the isolated window that had it last, even one that lies below the
    // main unit, and to the main unit only when no isolated window is left.
    // Without windows they go with the desktop, unclosed.
    expectDiagnostic("Should be closing!", 2);
    ArrangementArea* first = tree.desktop->addIsolatedArrangementArea();
    first->setAsDisplayUnit(true);
    ArrangementArea* second = tree.desktop->addIsolatedArrangementArea();
    second->setAsDisplayUnit(true);
    EXPECT_FALSE(first->isDirectDisplayUnitActive());
    EXPECT_FALSE(second->isDirectDisplayUnitActive());
    // First takes the activity from main and gives it up again. It goes to second, the other
    // isolated window, and back to first when second gives it up. Once second is no unit any more
    // and first gives up, no isolated window is left to take over and main becomes active.
    first->setDirectDisplayUnitActive(true);
    first->setDirectDisplayUnitActive(false);
    EXPECT_TRUE(second->isDirectDisplayUnitActive()) << "not the main unit, which lay above it";
    EXPECT_FALSE(main->isDirectDisplayUnitActive());
    second->setDirectDisplayUnitActive(false);
    EXPECT_TRUE(first->isDirectDisplayUnitActive());
    second->setAsDisplayUnit(false);
    first->setDirectDisplayUnitActive(false);
    EXPECT_TRUE(main->isDirectDisplayUnitActive());
    first->setAsDisplayUnit(false);
}

TEST(DisplayUnit, AContentThatHearsOfTheActivityMayTakeEitherUnitsAreaAway)
{
    // The unit that takes over hears first; the one that gives up, second.
    enum class Doomed { GivingUp, TakingOver };
    for (const bool activating : {true, false}) {
        SCOPED_TRACE(activating ? "activating the second unit" : "deactivating it");
        for (const Doomed doomed : {Doomed::GivingUp, Doomed::TakingOver}) {
            SCOPED_TRACE(doomed == Doomed::GivingUp ? "the unit that gives up goes" : "the unit that takes over goes");
            LayoutTree tree(100, 100);
            ArrangementArea* main = tree.leaf();
            main->setAsDisplayUnit(true);
            ArrangementArea* other = tree.leaf();
            other->setAsDisplayUnit(true);
            // For the deactivating case the second unit must hold the activity beforehand. This
            // happens before the hook is set, so the hook does not answer to it.
            if (!activating)
                other->setDirectDisplayUnitActive(true);
            ArrangementArea* givingUp = activating ? main : other;
            ArrangementArea* takingOver = activating ? other : main;
            // The content of the unit that takes over: the second leaf when activating, the first
            // when deactivating. It hears first, so when the hook removes the giving-up unit, that
            // unit has not heard yet.
            RecordingContent& first = *tree.contents[activating ? 1 : 0];
            ArrangementArea* victim = doomed == Doomed::GivingUp ? givingUp : takingOver;
            first.onAnyEvent = [&](ArrangementAreaEvent*) {
                if (ArrangementArea* area = std::exchange(victim, nullptr))
                    tree.desktop->removeArrangementArea(area);
            };
            other->setDirectDisplayUnitActive(activating);
            EXPECT_EQ(victim, nullptr);
            ASSERT_EQ(tree.desktop->children().size(), 1u);
            ArrangementArea* left = tree.desktop->childAt(0);
            // If the unit that takes over is the one left, it must be active. If it is gone, the
            // one left has given up and must not be active. The pointers are just compared here,
            // since either may refer to a removed area.
            EXPECT_EQ(left->isDirectDisplayUnitActive(), left == takingOver);
        }
    }
}

TEST(DisplayUnit, AUnitActivatedFromInsideAnotherUnitsActivationLeavesOneUnitActive)
{
    LayoutTree tree(100, 100);
    ArrangementArea* main = tree.leaf();
    main->setAsDisplayUnit(true);
    ArrangementArea* first = tree.leaf();
    first->setAsDisplayUnit(true);
    ArrangementArea* second = tree.leaf();
    second->setAsDisplayUnit(true);
    // The host answers the first unit's activation by activating the second.
    bool answered = false;
    tree.contents[1]->onAnyEvent = [&](ArrangementAreaEvent* event) {
        // The exchange stands last in the condition, so answered is set by an activation and not
        // by some other event. It also keeps a second activation from being answered again.
        if (event->type() == ArrangementAreaEvent::EType::SetDisplayUnitActivity
            && static_cast<SetDisplayUnitActivityArrangementAreaEvent*>(event)->active
            && !std::exchange(answered, true))
            second->setDirectDisplayUnitActive(true);
    };
    first->setDirectDisplayUnitActive(true);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(main->isDirectDisplayUnitActive());
    EXPECT_FALSE(first->isDirectDisplayUnitActive());
    // The inner request finishes before the outer one goes on. The outer one must not then make
    // first active again, or two units would be active at once.
    EXPECT_TRUE(second->isDirectDisplayUnitActive()) << "the later request wins";
    ASSERT_NE(DisplayUnitGroup::get()->activeTop(), nullptr) << "the active unit is the top";
    EXPECT_EQ(DisplayUnitGroup::get()->activeTop()->area(), second);
}

TEST(DisplayUnit, AUnitThatGivesUpWhileTakingOverHandsTheActivityBackAndTheLastWordAgrees)
{
    LayoutTree tree(100, 100);
    ArrangementArea* main = tree.leaf();
    main->setAsDisplayUnit(true);
    ArrangementArea* other = tree.leaf();
    other->setAsDisplayUnit(true);
    other->setDirectDisplayUnitActive(true);
    // The last activity each area's content heard of.
    std::map<const ArrangementArea*, bool> heard;
    for (ArrangementArea* area : {main, other}) {
        auto* content = static_cast<RecordingContent*>(area->arrangementAreaContent());
        // Later events overwrite earlier ones, so the map ends up with the last word that reached
        // each content.
        content->onAnyEvent = [&heard, area](ArrangementAreaEvent* event) {
            if (event->type() == ArrangementAreaEvent::EType::SetDisplayUnitActivity)
                heard[area] = static_cast<SetDisplayUnitActivityArrangementAreaEvent*>(event)->active;
        };
    }
    // The main unit refuses the activity it is handed and gives it back.
    auto* mainContent = static_cast<RecordingContent*>(main->arrangementAreaContent());
    // The recorder is copied into the capture before the member is overwritten, so the new hook
    // can still call it. It records before it refuses: the refusal sends further events, and their
    // entries must come later than the one for the event at hand.
    mainContent->onAnyEvent = [&, record = mainContent->onAnyEvent](ArrangementAreaEvent* event) {
        record(event);
        if (event->type() == ArrangementAreaEvent::EType::SetDisplayUnitActivity
            && static_cast<SetDisplayUnitActivityArrangementAreaEvent*>(event)->active)
            main->setDirectDisplayUnitActive(false);
    };
    other->setDirectDisplayUnitActive(false);
    EXPECT_FALSE(main->isDirectDisplayUnitActive());
    EXPECT_TRUE(other->isDirectDisplayUnitActive());
    // Between the hand-over and the refusal both contents may hear more than one event. What
    // counts is that the last one matches the state, so a host that follows the events is not left
    // with a wrong picture.
    EXPECT_EQ(heard[main], main->isDirectDisplayUnitActive());
    EXPECT_EQ(heard[other], other->isDirectDisplayUnitActive()) << "the last word agrees with the state";
}

TEST(ArrangementAreaEvent, AHostMayDeleteTheDesktopThatTellsItOfChangedPreferences)
{
    auto tree = std::make_unique<LayoutTree>(100, 100);
    tree->leaf();
    // The content's hook deletes the desktop that sent it the event. The event itself lives on the
    // test's stack, so send() can still return through it but must not go on into the tree.
    tree->desktopContent->onAnyEvent = [&](ArrangementAreaEvent*) { tree->desktop.reset(); };
    PreferencesChangedAreaEvent event(tree->desktop.get(), nullptr);
    event.send();
    EXPECT_EQ(tree->desktop, nullptr);
}

TEST(DesktopArrangementArea, KeepsEachBoundaryOnceInItsOrderAndOnlyBetweenSiblings)
{
    LayoutTree tree(100, 300);
    ArrangementArea* a = tree.leaf();
    ArrangementArea* b = tree.leaf();
    ArrangementArea* inner = tree.leaf(b);
    DesktopArrangementArea& desktop = *tree.desktop;
    // The same pair in the same order is stored once, while b before a is a boundary of its own. A
    // pair with different parents, like a and inner, is refused with a warning.
    desktop.addAdjoinment(a, b, true);
    desktop.addAdjoinment(a, b, true);
    ASSERT_EQ(desktop.adjoinments().size(), 1u);
    desktop.addAdjoinment(b, a, true);
    EXPECT_EQ(desktop.adjoinments().size(), 2u);
    TOVI_EXPECT_WARNING("false");
    desktop.addAdjoinment(a, inner, true);
    EXPECT_EQ(desktop.adjoinments().size(), 2u);
    // Where two sticks overlap, the boundary added first is found.
    a->setX(0);
    a->setY(0);
    a->setWidth(100);
    a->setHeight(100);
    b->setX(0);
    b->setY(0);
    b->setWidth(100);
    b->setHeight(100);
    // Both areas have the same rectangle, so the two stored boundaries lie on top of each other at
    // this point. The result with a as its first area is the one that was added earlier.
    EXPECT_EQ(desktop.findAdjoinment(50, 100)->first(), a);
}

/// Counts the desktop's status events and what they said.
class StatusWatcher : public IArrangementAreaObserver {
public:
    void onArrangementAreaEvent(ArrangementAreaEvent* event) override
    {
        if (event->type() == ArrangementAreaEvent::EType::DesktopStatusChanged)
            said.push_back(static_cast<DesktopStatusChangedArrangementAreaEvent*>(event)->isOperative());
    }
    std::vector<bool> said;
};

TEST(DesktopArrangementArea, TellsEachChangeOfItsStateOnceAndDocksItsFloatingAreasWhenItStops)
{
    tolerateFloatingWindows();
    LayoutTree tree(400, 300);
    tree.leaf();
    ArrangementArea* floated = tree.leaf();
    tree.desktop->submit();
    StatusWatcher watcher;
    tree.desktop->setObserver(&watcher);
    // The desktop starts out not operative, so this call changes nothing and sends no event. The
    // second setOperative(true) below is silent for the same reason.
    tree.desktop->setOperative(false);
    EXPECT_TRUE(watcher.said.empty());
    tree.desktop->setOperative(true);
    tree.desktop->setOperative(true);
    tree.desktop->setFloating(floated);
    ASSERT_TRUE(floated->isFloating());
    tree.desktop->setOperative(false);
    EXPECT_EQ(watcher.said, (std::vector<bool> {true, false}));
    // The floated area was the second child and has to return to index 1 of the desktop, with no
    // floating area left behind.
    EXPECT_EQ(floated->parent(), tree.desktop.get());
    EXPECT_EQ(floated->index(), 1);
    EXPECT_TRUE(tree.desktop->floatingArrangementAreas().empty());
}

TEST(DesktopArrangementArea, AContentThatAsksTheGoingDesktopAboutItsOtherWindowsFindsOnlyLiveOnes)
{
    // A content that goes with its window asks whether its area floats, or lists the view
    // windows, as a pallet or a canvas does on leaving. The view windows were never closed.
    tolerateFloatingWindows();
    expectDiagnostic("Should be closing!", 3);
    LayoutTree tree(400, 300);
    // The hooks use this plain pointer, since they run while the owner in tree is being reset and
    // can no longer be relied on to give the desktop.
    DesktopArrangementArea* desktop = tree.desktop.get();
    int floating = 0;
    int listed = 0;
    for (int i = 0; i < 3; ++i) {
        ArrangementArea* pallet = tree.leaf();
        tree.contents.back()->onDisconnected
            = [desktop, pallet, &floating] { floating += desktop->isFloating(pallet); };
        tree.leaf(desktop->addIsolatedArrangementArea());
        tree.contents.back()->onDisconnected = [desktop, &listed] {
            // Null entries are skipped, and a live one is asked for its type, which would go wrong
            // if the list still named a window that has been deleted.
            for (IsolatedArrangementArea* window : desktop->isolatedArrangementAreas())
                listed += window && window->type() == ArrangementArea::Isolated;
        };
    }
    desktop->submit();
    for (ArrangementArea* child : desktop->rowChildren())
        desktop->setFloating(child);
    tree.desktop.reset();
    // The three windows leave the list one after another. The content of the first to go finds two
    // others, the next finds one and the last none, which adds up to 3.
    EXPECT_EQ(listed, 2 + 1 + 0);
    EXPECT_EQ(floating, 0) << "a floating area out of the list no longer counts";
}

TEST(DockingArrangementArea, ItsHighlightIsALightBlueFaceInABlueFrame)
{
    LayoutTree tree(800, 600);
    ArrangementArea* holder = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    RecordingContent holderContent(L"highlight-look", true);
    holder->setArrangementAreaContent(&holderContent);
    tree.leaf(holder);
    tree.desktop->submit();
    DockingArrangementArea* place = holder->addDockingArrangementAreaAt(0, 200, 100);
    tree.desktop->submit();
    QWidget* highlight = place->arrangementAreaContent()->qtWidget();
    ASSERT_TRUE(highlight);
    // The place has to be big enough for the pixel in the middle to lie well inside the frame;
    // otherwise the check of the face would read the frame's colour.
    ASSERT_GT(highlight->width(), 20);
    ASSERT_GT(highlight->height(), 20);
    const QImage shown = highlight->grab().toImage();
    // The frame is read one pixel in from the left and from the top, and the face at the centre.
    EXPECT_EQ(shown.pixelColor(1, shown.height() / 2), QColor(82, 145, 221)) << "the frame";
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, 1), QColor(82, 145, 221)) << "the frame";
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(191, 218, 249)) << "the face";
    holder->removeArrangementArea(place);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DockingArrangementArea, AHighlightThatWentWithTheHostsWidgetLeavesThePlaceSound)
{
    // The highlight lies in the widget of the content above it, which the host may make anew
    // while a pallet is dragged over it.
    LayoutTree tree(800, 600);
    ArrangementArea* holder = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    RecordingContent holderContent(L"highlight-holder", true);
    holder->setArrangementAreaContent(&holderContent);
    tree.leaf(holder);
    tree.desktop->submit();
    DockingArrangementArea* place = holder->addDockingArrangementAreaAt(0, 5, 5);
    QPointer<QWidget> highlight = place->arrangementAreaContent()->qtWidget();
    ASSERT_TRUE(highlight);
    ASSERT_EQ(highlight->parentWidget(), holderContent.qtWidget());
    // The old widget is destroyed and the highlight with it, because Qt deletes children along
    // with their parent. The docking place itself stays in the tree.
    holderContent.renewWidget();
    ASSERT_FALSE(highlight);
    // The pass and the removal both deal with the place after its widget has gone. Neither may use
    // the old pointer.
    tree.desktop->submit();
    holder->removeArrangementArea(place);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FloatingArrangementArea, UndocksCentredAndClampedAndDocksBackAtItsOrigin)
{
    tolerateFloatingWindows();
    LayoutTree tree(1500, 1000);
    tree.leaf();
    ArrangementArea* puppet = tree.leaf();
    puppet->setExpectedHeight(800);
    tree.desktop->submit();
    const ArrangementArea::Point before = puppet->mapToGlobal(puppet->pos());

    tree.desktop->setFloating(puppet);
    auto* floating = static_cast<FloatingArrangementArea*>(puppet->parent());
    EXPECT_TRUE(puppet->isFloating());
    // The puppet was 1500 by 800 and comes out as 1300 by 600; the window adds a frame of one
    // pixel on each side, which gives 1302 by 602. Centred over the old place it moves by (1500 -
    // 1302) / 2 = 99 to the right.
    EXPECT_EQ(floating->width(), 1302);
    EXPECT_EQ(floating->height(), 602);
    EXPECT_EQ(floating->x(), before.x + 99);
    EXPECT_EQ(puppet->width(), 1300);
    EXPECT_EQ(tree.desktop->children().size(), 1u);

    tree.desktop->dock(puppet, nullptr);
    EXPECT_EQ(puppet->parent(), tree.desktop.get());
    EXPECT_EQ(puppet->index(), 1);
    // The sizes from before undocking come back, and not the 1300 by 600 that the puppet had in
    // its window.
    EXPECT_EQ(puppet->expectedWidth(), 1500);
    EXPECT_EQ(puppet->expectedHeight(), 800);
    EXPECT_TRUE(tree.desktop->floatingArrangementAreas().empty());
}

TEST(FloatingArrangementArea, ItsWindowFramesThePuppetInAGreyLine)
{
    tolerateFloatingWindows();
    LayoutTree tree(600, 400);
    tree.leaf();
    ArrangementArea* puppet = tree.leaf();
    tree.desktop->submit();
    tree.desktop->setFloating(puppet);
    ArrangementAreaContent* content = puppet->parent()->arrangementAreaContent();
    ASSERT_TRUE(content);
    QWidget* window = content->qtWidget();
    ASSERT_TRUE(window);
    const QImage shown = window->grab().toImage();
    const QColor frame(189, 199, 213);
    // The four points lie on the outermost pixels. The last column of an image is width - 1 and
    // the last row height - 1.
    EXPECT_EQ(shown.pixelColor(0, shown.height() / 2), frame);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, 0), frame);
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() / 2), frame);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() - 1), frame);
    tree.desktop->dock(puppet, nullptr);
}

TEST(FloatingArrangementArea, AWidgetThatAPuppetsContentKeepsOutlivesAWindowThatGoesWithoutADockTarget)
{
    tolerateFloatingWindows();
    LayoutTree tree(600, 400);
    ArrangementArea* group = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* panel = group->addArrangementArea(ELayoutPattern::Row);
    tree.leaf();
    // A content that keeps its widget and hangs it as contents do by default.
    RecordingContent content(L"floating-kept-widget", true);
    // The qualified call runs the base class's own handling and bypasses the override in
    // RecordingContent, which would otherwise be called again from its own hook.
    content.onParentChanged = [&] { content.ArrangementAreaContent::onPostParentChanged(); };
    panel->setArrangementAreaContent(&content);
    tree.desktop->submit();
    QPointer<QWidget> kept = content.qtWidget();

    tree.desktop->setFloating(panel);
    ASSERT_EQ(tree.desktop->floatingArrangementAreas().size(), 1u);
    ASSERT_EQ(
        kept->parentWidget(), tree.desktop->floatingArrangementAreas().front()->arrangementAreaContent()->qtWidget());
    // Its origin goes, so docking deletes the puppet with its floating area.
    tree.desktop->removeArrangementArea(group);
    // The puppet has no place to return to and is deleted with its window. The kept widget is a
    // child of that window at this point, so it must be detached first or Qt would delete it as
    // well.
    tree.desktop->dockAllArrangementAreas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(kept);
    // The widget ends without a parent. It must also be hidden, since a visible one would now
    // stand on the screen as a window of its own.
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(content.arrangementArea(), nullptr);
}

TEST(FloatingArrangementArea, ResizingIgnoresChangesBelowTheMinimumAsAWhole)
{
    tolerateFloatingWindows();
    LayoutTree tree(400, 400);
    ArrangementArea* column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    column->setFixedHeight(40);
    ArrangementArea* puppet = tree.leaf(column);
    puppet->setFixedWidth(100);
    tree.leaf();
    tree.desktop->submit();
    tree.desktop->setFloating(puppet);
    auto* floating = static_cast<FloatingArrangementArea*>(puppet->parent());
    ASSERT_EQ(floating->width(), 102);
    ASSERT_EQ(floating->height(), 42);
    // The puppet has a fixed width, so the 10 pixels to the side are not taken, and the height
    // does not change without a vertical step.
    floating->resizeIncrementally(10, 0);
    EXPECT_EQ(floating->height(), 42);
    // The vertical step of 8 takes the height from 42 to 50. The sideways part is dropped on its
    // own and does not hold the height back.
    floating->resizeIncrementally(10, 8);
    EXPECT_EQ(floating->height(), 50);
    EXPECT_EQ(floating->width(), 102);  // the puppet does not stretch sideways
}

TEST(FloatingArrangementArea, ResizingStopsAtThePuppetsOwnMinimum)
{
    tolerateFloatingWindows();
    LayoutTree tree(800, 600);
    ArrangementArea* column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    tree.leaf(column);
    ArrangementArea* puppet = tree.leaf(column);
    puppet->setExpectedWidth(280);
    puppet->setMinimumWidth(240);
    puppet->setMinimumHeight(120);
    tree.desktop->submit();
    tree.desktop->setFloating(puppet);
    auto* floating = static_cast<FloatingArrangementArea*>(puppet->parent());
    ASSERT_EQ(floating->width(), 282);
    // The window's minimum is that of the puppet plus the frame: 240 + 2 and 120 + 2.
    EXPECT_EQ(floating->minimumWidth(), 242);
    EXPECT_EQ(floating->minimumHeight(), 122);
    // A step past the minimum stops at it, on each axis by itself.
    floating->resizeIncrementally(-100, 30);
    // 282 - 100 would be 182, below the minimum, so the width stops at 242 and the puppet keeps
    // its 240. The step is cut short and not refused as a whole.
    EXPECT_EQ(floating->width(), 242);
    EXPECT_EQ(puppet->width(), 240);
    const int height = floating->height();
    // The vertical step is chosen to end at exactly 122 and is taken in full, although the
    // sideways step in the same call has no room left.
    floating->resizeIncrementally(-40, -(height - 122));
    EXPECT_EQ(floating->width(), 242);
    EXPECT_EQ(floating->height(), 122);
    floating->resizeIncrementally(0, -1);
    EXPECT_EQ(floating->height(), 122);
}

TEST(DockingArrangementArea, LeavesTheShareThatItsNeighboursCanGiveUp)
{
    // Before the docking place a neighbour keeps its size; after it a stretchable one may shrink
    // to its minimum, a fixed one keeps its size. Across the parent's pattern the whole side is
    // free.
    const struct {
        // docked is the length along the parent's pattern and across the full side. For the
        // columns 600 - 100 - 150 - 70 - 40 leaves 240, for the rows 500 less the same 360 leaves
        // 140.
        ELayoutPattern pattern;
        int docked;
        int across;
    } cases[] = {
        {ELayoutPattern::Column, 600 - 100 - 150 - 70 - 40, 500},
        {ELayoutPattern::Row, 500 - 100 - 150 - 70 - 40, 600},
    };
    for (const auto& [pattern, docked, across] : cases) {
        SCOPED_TRACE(int(pattern));
        const bool vertical = pattern == ELayoutPattern::Row;
        LayoutTree tree(600, 500);
        ArrangementArea* parent = tree.desktop->addArrangementArea(pattern);
        parent->setWidth(600);
        parent->setHeight(500);
        // Adds a leaf of the given length along the pattern. A fixed one is set through the fixed
        // size, a stretchable one just gets a current size, and both get a minimum.
        const auto sized = [&](int length, bool stretches, int minimum) {
            ArrangementArea* area = tree.leaf(parent);
            if (vertical) {
                stretches ? area->setHeight(length) : area->setFixedHeight(length);
                area->setMinimumHeight(minimum);
            } else {
                stretches ? area->setWidth(length) : area->setFixedWidth(length);
                area->setMinimumWidth(minimum);
            }
        };
        sized(100, false, 20);  // fixed, before
        sized(150, true, 30);  // stretchable, before: keeps its size
        DockingArrangementArea* place = parent->addDockingArrangementAreaAt(-1, 5, 5);
        sized(120, true, 70);  // stretchable, after: down to its minimum
        sized(40, false, 20);  // fixed, after
        // Sizes as they were before the docking place took room.
        for (int i = 0; i < 5; ++i) {
            ArrangementArea* child = parent->childAt(i);
            if (child == place)
                continue;
            // The entries follow the order of the children, and the 0 stands for the docking place
            // at index 2, which the loop skips. No pass runs after this, so the sizes stay as they
            // are set.
            const int wanted[] = {100, 150, 0, 120, 40};
            vertical ? child->setHeight(wanted[i]) : child->setWidth(wanted[i]);
        }
        // The place's own size must not enter the result; 55 would show up in the difference if it
        // did.
        place->setWidth(55);
        place->setHeight(55);
        // The stretchable area after the place counts with its minimum of 70 and not with its 120,
        // while the one before it counts with its full 150.
        EXPECT_EQ(vertical ? place->dockedHeight() : place->dockedWidth(), docked);
        EXPECT_EQ(vertical ? place->dockedWidth() : place->dockedHeight(), across);

        // A hidden neighbour, before or after the place, leaves its room to the docked area.
        parent->childAt(0)->setVisible(false);
        parent->childAt(4)->setVisible(false);
        // The first area gives back its 100 and the last its 40, so the columns now leave 380 and
        // the rows 280.
        EXPECT_EQ(vertical ? place->dockedHeight() : place->dockedWidth(), docked + 100 + 40);
    }
}

TEST(DockingArrangementArea, APalletDockedBesideAWideNeighbourComesBackAsWideAsItLeft)
{
    // A place on the working area's right: the room the working area leaves is narrower than
    // the pallet may be, and the working area gives way. Rows mirror columns.
    for (const ELayoutPattern pattern : {ELayoutPattern::Column, ELayoutPattern::Row}) {
        SCOPED_TRACE(int(pattern));
        const bool vertical = pattern == ELayoutPattern::Row;
        const auto length
            = [vertical](const ArrangementArea* area) { return vertical ? area->height() : area->width(); };
        const auto setMinimum = [vertical](ArrangementArea* area, int minimum) {
            vertical ? area->setMinimumHeight(minimum) : area->setMinimumWidth(minimum);
        };
        const auto setExpected = [vertical](ArrangementArea* area, int expected) {
            vertical ? area->setExpectedHeight(expected) : area->setExpectedWidth(expected);
        };
        tolerateFloatingWindows();
        LayoutTree tree(1200, 1200);
        ArrangementArea* strip = tree.desktop->addArrangementArea(pattern);
        ArrangementArea* left = tree.leaf(strip);
        setExpected(left, 200);
        ArrangementArea* working = tree.leaf(strip);
        // The working area has a minimum but no expected length, so it takes what the others
        // leave: 1200 - 200 - 280 - 300 = 420 while the pallet is docked.
        setMinimum(working, 280);
        ArrangementArea* pallet = tree.leaf(strip);
        setExpected(pallet, 280);
        setMinimum(pallet, 240);
        ArrangementArea* right = tree.leaf(strip);
        setExpected(right, 300);
        setMinimum(right, 240);
        tree.desktop->submit();
        ASSERT_EQ(length(pallet), 280);

        tree.desktop->setFloating(pallet);
        ASSERT_TRUE(pallet->isFloating());
        DockingArrangementArea* place = strip->addDockingArrangementAreaAt(working->index() + 1, 5, 5);
        tree.desktop->submit();
        // With the pallet away the working area has grown, and standing before the place it keeps
        // its size in this reckoning. The share that is left is smaller than the pallet's minimum,
        // which is the case this test is about.
        ASSERT_LT(vertical ? place->dockedHeight() : place->dockedWidth(), 240);
        // The place is passed as the target and has to be alive during the call; it is removed
        // afterwards, and the pass then shares out the room without it.
        tree.desktop->dock(pallet, place);
        strip->removeArrangementArea(place);
        tree.desktop->submit();
        ASSERT_EQ(pallet->parent(), strip);
        EXPECT_EQ(pallet->index(), working->index() + 1);
        // The pallet gets its 280 and not the narrow share of the place. The working area shrinks
        // to make room but not below its minimum.
        EXPECT_EQ(length(pallet), 280) << "not as wide as it left";
        EXPECT_GE(length(working), 280);
    }
}

/// The invariants that every operation must keep.
void expectSoundTree(const DesktopArrangementArea& desktop)
{
    std::set<const ArrangementArea*> inTree;
    std::function<void(const ArrangementArea&)> walk = [&](const ArrangementArea& area) {
        // A failed insertion means that the area was reached twice, through two parents or twice
        // in one list.
        EXPECT_TRUE(inTree.insert(&area).second) << "an area is listed twice";
        for (const auto& child : area.children()) {
            // Inside the lambda a failed assertion returns from this one call of walk, so the rest
            // of the tree is still examined.
            ASSERT_TRUE(child);
            EXPECT_EQ(child->parent(), &area);
            walk(*child);
        }
    };
    walk(desktop);
    // Boundaries belong to the desktop's own tree; floating windows have none.
    const std::set<const ArrangementArea*> ownTree = inTree;
    // The floating areas name the desktop as their parent but are kept in a list of their own.
    // Walking them adds to inTree, which is why the desktop's own tree was copied beforehand. An
    // area that is in both would fail as listed twice.
    for (const auto& floating : desktop.floatingArrangementAreas()) {
        EXPECT_EQ(floating->parent(), &desktop);
        walk(*floating);
    }
    for (const auto& adjoinment : desktop.adjoinments()) {
        // A boundary left behind by a removed or floated area would show up here. The pointers are
        // looked up in the set before they are used.
        EXPECT_TRUE(ownTree.count(adjoinment->first()) && ownTree.count(adjoinment->second()))
            << "a boundary names an area outside the desktop's own tree";
        EXPECT_EQ(adjoinment->first()->parent(), adjoinment->second()->parent());
    }
}

TEST(ArrangementAreaTree, KeepsItsInvariantsUnderRandomEdits)
{
    // The seeds are fixed and the generator's sequence is laid down by the C++ standard, so a
    // failure under a given seed can be repeated. The trace names the seed.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        tolerateFloatingWindows();
        std::mt19937 random(seed);
        LayoutTree tree(800, 600);
        // Gives a number from 0 to n - 1; n must not be 0. The areas always include the desktop
        // itself, so their number will do.
        const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const auto areas = [&] {
            std::vector<ArrangementArea*> all;
            std::function<void(ArrangementArea*)> walk = [&](ArrangementArea* area) {
                all.push_back(area);
                for (const auto& child : area->children())
                    walk(child.get());
            };
            walk(tree.desktop.get());
            return all;
        };
        for (int step = 0; step < 120; ++step) {
            // Collected anew in each step, because the step before may have deleted areas and left
            // old pointers dangling.
            std::vector<ArrangementArea*> all = areas();
            ArrangementArea* area = all[pick(static_cast<int>(all.size()))];
            switch (pick(6)) {
            case 0:
                tree.leaf(area, pick(2) ? ELayoutPattern::Row : ELayoutPattern::Column);
                area->submit();
                break;
            case 1: {
                ArrangementArea* target = all[pick(static_cast<int>(all.size()))];
                if (area->parent() && area->type() == ArrangementArea::Plain) {
                    bool below = false;
                    // Climbs from the target to the root and starts with the target itself, so
                    // moving an area into itself counts as well. These are the moves that are
                    // refused with a warning, which has to be announced.
                    for (const ArrangementArea* up = target; up; up = up->parent())
                        below = below || up == area;
                    if (below)
                        TOVI_EXPECT_WARNING("false");
                    // The index runs from -1 to 2. It may lie past the end of the target's
                    // children, and in that case the area is appended.
                    ArrangementArea::moveArrangementArea(area, target, pick(4) - 1);
                }
                break;
            }
            case 2:
                area->setExpectedVisibility(!area->expectedVisibility());
                tree.desktop->submit();
                break;
            case 3:
                if (area->parent() && area->parent()->type() != ArrangementArea::Floating
                    && !tree.desktop->isFloating(area) && area->type() == ArrangementArea::Plain)
                    tree.desktop->setFloating(area);
                break;
            case 4:
                if (!tree.desktop->floatingArrangementAreas().empty()) {
                    // The first floating area is docked without a target, so it goes back to where
                    // it came from, or is deleted if that place has been removed in the meantime.
                    ArrangementArea* puppet = tree.desktop->floatingArrangementAreas().front()->puppet();
                    if (puppet)
                        tree.desktop->dock(puppet, nullptr);
                }
                break;
            case 5:
                // The desktop has no parent and is spared. No owner is taken, so the area goes
                // with everything below it.
                if (area->parent() && area->parent()->type() != ArrangementArea::Floating)
                    area->parent()->removeArrangementArea(area);
                break;
            }
            // Checked after every single step, so that a broken invariant is reported at the edit
            // that broke it and not many steps later.
            expectSoundTree(*tree.desktop);
        }
    }
}

}  // namespace
}  // namespace tovi::test
