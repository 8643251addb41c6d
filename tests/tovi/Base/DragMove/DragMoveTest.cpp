/*
 * Drives a drag-move directly, through moveTo, drop and the Qt move hook, without running Qt's own
 * drag loop. Only one drag-move can exist at a time, so each test must let go of its own before
 * another can be made. A move finds the content under the cursor and a drop goes to that content
 * or, if there is none, to the callback. Sources, contents and callbacks may all disappear or
 * change during the drag, and the tests check that nothing stale is used. The last two look at the
 * picture shown while dragging.
 */
#include "../Layout/LayoutFixture.h"
#include "support/Diagnostics.h"
#include "support/TestItems.h"

#include <tovi/Base/DragMove/DragMove.h>

#include <gtest/gtest.h>

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace tovi::test {
namespace {

TEST(DragMove, OnlyOneAtATimeAndItOutlivesTheWidgetItStartedFrom)
{
    TestRoot root;
    // Allocated by hand because the test deletes it while the drag-move that started from it is
    // still alive.
    auto* view = new TestView<TestRoot>(&root);
    plix::OwnerPtr<DragMove> drag = DragMove::make(&root, DragMove::Content);
    ASSERT_TRUE(drag);
    EXPECT_EQ(DragMove::current(), drag.get());
    {
        TOVI_EXPECT_WARNING("Failed to create a drag-move object instance!");
        // Refused although the source is fine, because the first drag-move still exists. The null
        // source further down is refused even when no other drag-move is alive.
        EXPECT_FALSE(DragMove::make(&root, DragMove::Anywhere));
    }

    // Qt deletes the drag with the widget that it started from; the drag-move must not again.
    delete view;
    drag.reset();
    EXPECT_EQ(DragMove::current(), nullptr);

    {
        TOVI_EXPECT_WARNING("Failed to create a drag-move object instance!");
        EXPECT_FALSE(DragMove::make(nullptr, DragMove::Anywhere));
    }
    // The root's view is deleted by now, yet a new drag-move can start once the old one is gone.
    plix::OwnerPtr<DragMove> again = DragMove::make(&root, DragMove::Anywhere);
    EXPECT_TRUE(again);
}

/// A content that accepts drops when told to and counts the questions and drops.
class DropContent : public RecordingContent {
public:
    DropContent(const std::wstring& key, bool accepts) : RecordingContent(key), m_accepts(accepts) { }
    // The content counts as pending only while it is being asked; after the move, pendingContent
    // is null again.
    bool onDoesAcceptDrop(DragMove* drag) const override
    {
        ++asked;
        EXPECT_EQ(drag->pendingContent(), this);
        return m_accepts;
    }
    void onDrop(DragMove*) override { ++drops; }

    mutable int asked = 0;
    int drops = 0;

private:
    bool m_accepts;
};

TEST(DragMove, FindsTheSmallestAcceptingContentUnderTheCursorAndDropsThere)
{
    // A column of two halves; the left half holds a small accepting area at its top.
    LayoutTree tree(400, 300);
    // An origin away from zero makes global and local coordinates differ, so mixing them up would
    // miss the areas.
    tree.desktop->setGlobalPos(1000, 500);
    ArrangementArea* column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    ArrangementArea* left = column->addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* small = left->addArrangementArea(ELayoutPattern::Row);
    small->setFixedHeight(50);
    left->addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* right = column->addArrangementArea(ELayoutPattern::Row);
    DropContent wide(L"drop-wide", true);
    DropContent tiny(L"drop-tiny", true);
    DropContent refusing(L"drop-refusing", false);
    left->setArrangementAreaContent(&wide);
    small->setArrangementAreaContent(&tiny);
    right->setArrangementAreaContent(&refusing);
    tree.desktop->submit();

    TestRoot root;
    plix::OwnerPtr<DragMove> drag = DragMove::make(&root, DragMove::Anywhere | DragMove::Content);
    int callbackDrops = 0;
    drag->setOnDrop([&](DragMove*) { ++callbackDrops; });

    // The point (10, 10) lies in the left half and also in the 50 high area at its top. Both
    // contents would accept, and the smaller area wins.
    drag->moveTo(1000 + 10, 500 + 10);
    EXPECT_EQ(drag->drappableContent(), &tiny);
    EXPECT_EQ(drag->pendingContent(), nullptr);
    const int asked = tiny.asked;
    drag->moveTo(1000 + 20, 500 + 20);  // still inside: not asked again
    EXPECT_EQ(tiny.asked, asked);
    drag->drop();
    EXPECT_EQ(tiny.drops, 1);
    // A content that takes the drop has it alone; the callback is only for drops with no content
    // to take them.
    EXPECT_EQ(callbackDrops, 0);

    // 200 down is below the small area's 50 but still in the left half, so the wide content takes
    // over.
    drag->moveTo(1000 + 10, 500 + 200);
    EXPECT_EQ(drag->drappableContent(), &wide);
    // 300 across is past the middle of 400, over the content that refuses. No content is left, and
    // as Anywhere is allowed the drop goes to the callback.
    drag->moveTo(1000 + 300, 500 + 100);
    EXPECT_EQ(drag->drappableContent(), nullptr);
    drag->drop();
    EXPECT_EQ(callbackDrops, 1);
    EXPECT_EQ(wide.drops + refusing.drops, 0);
}

TEST(DragMove, LetsGoOfAContentOrASourceThatGoesDuringTheDrag)
{
    LayoutTree tree(400, 300);
    tree.desktop->setGlobalPos(1000, 500);
    ArrangementArea* row = tree.desktop->addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* first = row->addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* second = row->addArrangementArea(ELayoutPattern::Row);
    // Contents and source are allocated by hand so that they can be deleted at a chosen moment, in
    // the middle of the drag.
    auto* target = new DropContent(L"drop-going", true);
    auto* other = new DropContent(L"drop-other", true);
    first->setArrangementAreaContent(target);
    second->setArrangementAreaContent(other);
    tree.desktop->submit();

    auto* source = new TestRoot;
    plix::OwnerPtr<DragMove> drag = DragMove::make(source, DragMove::Anywhere | DragMove::Content);
    int callbackDrops = 0;
    drag->setOnDrop([&](DragMove* move) {
        ++callbackDrops;
        EXPECT_EQ(move->dragSource(), nullptr);
    });

    drag->moveTo(1000 + 10, 500 + 10);
    ASSERT_EQ(drag->drappableContent(), target);
    // The host closes the view under the cursor and the dragged thing while Qt's loop runs.
    delete target;
    delete source;
    EXPECT_EQ(drag->drappableContent(), nullptr);
    EXPECT_EQ(drag->dragSource(), nullptr);
    drag->drop();
    EXPECT_EQ(callbackDrops, 1);
    // Moving over the same place again finds an area whose content is gone; the drop must not be
    // offered to the neighbour instead.
    drag->moveTo(1000 + 10, 500 + 10);
    EXPECT_EQ(drag->drappableContent(), nullptr);
    EXPECT_EQ(other->drops, 0);
    delete other;
}

TEST(DragMove, ADropCallbackMayClearOrReplaceItselfAsItRuns)
{
    TestRoot root;
    plix::OwnerPtr<DragMove> drag = DragMove::make(&root, DragMove::Anywhere);
    // The note lives in the callback's own captures, read after the callback let go of itself.
    const std::string note(64, 'n');
    std::vector<std::string> heard;
    drag->setOnDrop([note, &heard](DragMove* move) {
        move->setOnDrop([&heard](DragMove*) { heard.push_back("second"); });
        heard.push_back(note);
    });
    drag->drop();
    drag->drop();
    drag->setOnDrop([note, &heard](DragMove* move) {
        move->setOnDrop(nullptr);
        heard.push_back(note);
    });
    drag->drop();
    drag->drop();
    // The first drop replaces the callback and then logs the note, the second logs "second", the
    // third clears the callback and logs the note, and the fourth finds no callback and adds
    // nothing.
    EXPECT_EQ(heard, (std::vector<std::string> {note, "second", note}));
}

TEST(DragMove, TheMoveHookAcceptsEmptySpaceOnlyWhereADropMayLandAnywhere)
{
    QWidget receiver;
    receiver.setAcceptDrops(true);
    QMimeData data;
    const auto move = [&](QWidget* widget) {
        QDragMoveEvent event(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts out as not accepted, so an accepted event afterwards can only come from the hook.
        // The pair returned is handled, then accepted.
        event.setAccepted(false);
        const bool handled = DragMove::onQtDragMoveEvent(widget, &event);
        return std::make_pair(handled, event.isAccepted());
    };
    EXPECT_EQ(move(&receiver), std::make_pair(false, false)) << "no drag-move";

    struct Case {
        unsigned char dropTarget;
        bool accepted;
    };
    const Case cases[]
        = {{DragMove::Content, false}, {DragMove::Anywhere, true}, {DragMove::Anywhere | DragMove::Content, true}};
    TestRoot root;
    for (const Case& test : cases) {
        // Made inside the loop so that it is destroyed before the next round; a second one
        // alongside it would be refused.
        plix::OwnerPtr<DragMove> drag = DragMove::make(&root, test.dropTarget);
        EXPECT_EQ(move(&receiver), std::make_pair(true, test.accepted)) << int(test.dropTarget);
    }

    plix::OwnerPtr<DragMove> drag = DragMove::make(&root, DragMove::Anywhere);
    // A QWidget takes no drops until setAcceptDrops is called, so this one is left unhandled even
    // during a drag-move that may land anywhere.
    QWidget refusing;
    EXPECT_EQ(move(&refusing), std::make_pair(false, false)) << "a widget that takes no drops";
    EXPECT_EQ(move(nullptr), std::make_pair(false, false));
}

TEST(DragMove, APictureOfAPlainChildWidgetLeavesItWithoutAWindowOfItsOwn)
{
    QWidget window;
    window.resize(200, 100);
    auto* panel = new QWidget(&window);
    panel->setGeometry(10, 10, 80, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    TestRoot root;
    plix::OwnerPtr<DragMove> drag = DragMove::make(&root, DragMove::Anywhere);
    drag->appendRepretationWidget(panel);
    EXPECT_FALSE(panel->testAttribute(Qt::WA_NativeWindow));
    // internalWinId only reports an existing native window, whereas winId would create one and
    // spoil the check.
    EXPECT_EQ(panel->internalWinId(), WId(0));
}

TEST(DragMove, StacksAWholeWindowGrabBelowTheItemsPictureInOneFrame)
{
    TestRoot root;
    TestView<TestRoot> tab(&root);
    tab.resize(80, 24);
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    window.setPalette(palette);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    plix::OwnerPtr<DragMove> drag = DragMove::make(&root, DragMove::Anywhere);
    // The QDrag is a child of the view that the drag started from, so it can be found there to
    // read its picture.
    auto* qtDrag = tab.findChild<QDrag*>();
    ASSERT_TRUE(qtDrag);
    ASSERT_EQ(qtDrag->pixmap().size(), QSize(80, 24));
    drag->appendRepretationWidget(&window);
    const QImage picture = qtDrag->pixmap().toImage();
    // The width is the larger of 80 and 400, and the height is 24 for the item plus 300 for the
    // window, 324 together.
    ASSERT_EQ(picture.size(), QSize(400, 324)) << "the grab keeps its size";
    const QColor frame(QStringLiteral("#D9DDE4"));
    // Row 323 and column 399 are the last ones of the picture, so these points lie on its outer
    // edge. The darkCyan point below is 150 into the grab, well away from the frame.
    EXPECT_EQ(picture.pixelColor(0, 323), frame);
    EXPECT_EQ(picture.pixelColor(399, 200), frame);
    EXPECT_EQ(picture.pixelColor(200, 323), frame);
    EXPECT_EQ(picture.pixelColor(200, 24 + 150), QColor(Qt::darkCyan)) << "the grab lies below the item's picture";
}

}  // namespace
}  // namespace tovi::test
