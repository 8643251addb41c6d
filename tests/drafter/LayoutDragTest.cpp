/*
 * Uses the real pointer to drag the boundary on each side of the views' area across the window,
 * and checks that the area keeps at least the minimum width it reported at the start. One test
 * runs both sides in turn on one open plan, so the layout is submitted again after each drag
 * before the next boundary is looked up.
 */
#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Base/Layout/Adjoinment.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/ViewTabBar.h>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

TEST_F(DrafterRun, DraggingEitherBoundaryOfTheViewsKeepsThemTheirMinimum)
{
    openPlan();
    tovi::ArrangementArea* views = tovi::ViewTabBar::get()->arrangementArea()->parent();
    ASSERT_TRUE(views);
    tovi::Desktop* desktop = drafter->workBench().desktop();
    auto* layout = static_cast<tovi::DesktopArrangementArea*>(desktop->arrangementArea());
    QWidget* surface = desktop->qtWidget();
    TOVI_WAIT_OR_STOP(views->width() > 400);
    const int minimum = views->minimumWidth();
    EXPECT_GE(minimum, 280) << "the views need room for their tabs and a plan";

    // The boundary on the views' left is dragged to the window's right edge, the one on their
    // right to its left edge.
    for (const bool left : {true, false}) {
        tovi::Adjoinment* boundary = nullptr;
        // An adjoinment joins a first and a second area. The boundary on the views' left has them
        // as its second, the one on their right as its first.
        for (const auto& one : layout->adjoinments())
            if ((left ? one->second() : one->first()) == views)
                boundary = one.get();
        ASSERT_TRUE(boundary) << "left " << left;
        const tovi::ArrangementArea::Rect stick = boundary->stickRect();
        const QPoint on = surface->mapToGlobal(QPoint(stick.x + stick.width / 2, stick.y + stick.height / 2));
        input::moveTo(on + QPoint(0, -20));
        input::moveTo(on);
        QTest::qWait(100);
        // Both targets squeeze the views: in a surface 1200 wide, the left boundary goes to x =
        // 1195 and the right one to x = 5.
        const QPoint far = surface->mapToGlobal(QPoint(left ? surface->width() - 5 : 5, on.y()));
        input::drag(on, QPoint(far.x(), on.y()));
        QTest::qWait(200);
        layout->submit();
        TOVI_WAIT_FOR(views->width() >= minimum) << "left " << left << ", width " << views->width();
        // The check of the minimum against 280 does not stop the test, so this fixed floor still
        // catches crushed views when the reported minimum is itself too low.
        EXPECT_GT(views->width(), 100) << "left " << left;
        // Back to the middle, so that the other boundary has room to move.
        drafter->workBench().desktop()->arrangementArea()->submit();
        input::moveTo(surface->mapToGlobal(surface->rect().center()));
    }
}

}  // namespace
}  // namespace drafter::test
