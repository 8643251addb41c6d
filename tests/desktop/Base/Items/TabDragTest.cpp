/*
 * Drags the tabs of a row with the real pointer and compares the order the bar keeps with the tabs
 * the row shows. The fixture fills a TabBar, puts a QtTabBar over it in a window and makes
 * DragEvents the toolbar's handler. A test sends the press and the moves through xdotool, waits
 * until the event loop has brought the bar to the expected order, and releases the button
 * afterwards or leaves that to the fixture. Some tests narrow the room first, so that part of the
 * tabs is left out of the row.
 */
#include "RealInput.h"
#include "support/Palette.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtTab.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Toolbar.h>

#include <gtest/gtest.h>

#include <QDrag>
#include <QMimeData>

namespace tovi {
namespace {

struct DragEvents : IItemEventHandler {
    int dragOffs = 0;
    /// Tears the tab off as a view tab bar does: a drag of its own, whose loop takes the release,
    /// and the tab out of the bar once it is let go.
    bool tearOff = false;
    bool onDragOff(Tab* tab) override
    {
        ++dragOffs;
        if (tearOff) {
            // QDrag refuses to start without mime data, so an empty one is set; the drag takes
            // ownership of it.
            auto* drag = new QDrag(tab->qtItem());
            drag->setMimeData(new QMimeData);
            // exec() returns only when the drag has ended, so the tab, which is the drag's source,
            // stays in the bar until then.
            drag->exec(Qt::MoveAction);
            static_cast<TabBar*>(tab->parent())->removeTab(tab);
        }
        return true;
    }
};

class TabDragTest : public ::testing::Test {
protected:
    TabDragTest()
    {
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::ViewTabBar);
        toolbar.setAppearanceSetting(appearance);
        toolbar.setEventHandler(&events);
        bar = toolbar.addTabBar();
        // `tabs` keeps this order for good: Plan, Section A-A, Elevation. Later checks compare the
        // bar's changed order with it.
        for (const wchar_t* caption : {L"Plan", L"Section A-A", L"Elevation"})
            tabs.push_back(bar->addTab(caption, {&icon, &close}, plix::Any(), caption));
        view = new QtTabBar(bar);
        view->setParent(&window);
        view->move(20, 20);
        view->resize(600, 32);
        window.resize(700, 120);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The button state belongs to the display, not to this process: a test that ends in the middle
    // of a drag would leave the button down for the next one. The toolbar lets go of its widgets
    // here, because the window is declared after it and so destroys the view first.
    ~TabDragTest() override
    {
        test::xdo(QStringLiteral("mouseup 1"));
        toolbar.disconnectFromQtItem();
    }

    test::ScopedPalette palette {ETheme::Light};
    Info icon {L"", L"", L":/images/File"};
    Info close {L"", L"", L":/images/Close"};
    DragEvents events;
    Toolbar toolbar {plix::UniqueString::Find("TabDragTest")};
    TabBar* bar = nullptr;
    std::vector<Tab*> tabs;
    QWidget window;
    QtTabBar* view = nullptr;
};

TEST_F(TabDragTest, DraggingATabPastHalfItsNeighbourSwapsThem)
{
    QtTab* first = tabs[0]->qtItem();
    QtTab* second = tabs[1]->qtItem();
    const int y = first->height() / 2;
    const QPoint start(first->width() / 3, y);
    QStringList steps {QStringLiteral("mousemove ") + test::screenPoint(first, start), QStringLiteral("mousedown 1")};
    // All points are worked out before the press, so the path does not shift when the tab moves.
    // With widths of 90 and 120, side by side, the start is x = 30 and the moves run 45, 60 and so
    // on to 165, past the neighbour's middle at 150.
    for (int x = start.x() + 15; x < first->width() + second->width() * 3 / 4; x += 15)
        steps << QStringLiteral("sleep 0.02 mousemove ") + test::screenPoint(first, QPoint(x, y));
    ASSERT_TRUE(test::xdo(steps.join(QLatin1Char(' '))));
    // The button is still down here: the swap happens during the drag, not on release.
    TOVI_WAIT_FOR((bar->rawTabs()) == (std::vector<Tab*>({tabs[1], tabs[0], tabs[2]})));
    ASSERT_TRUE(test::xdo(QStringLiteral("mouseup 1")));
    TOVI_WAIT_FOR((bar->currentIndex()) == (1));
    // QRect::right() is the last pixel inside, hence the + 1: a neighbour at 0 with a width of 120
    // has right() 119, and the dragged tab belongs at 120, give or take one pixel.
    TOVI_WAIT_FOR(std::abs(first->x() - (second->geometry().right() + 1)) <= 1);
    EXPECT_EQ(0, events.dragOffs);
}

TEST_F(TabDragTest, DraggingATabOffTheRowAsksTheHandler)
{
    QtTab* middle = tabs[1]->qtItem();
    const QString start = test::centreOf(middle);
    // Three tab heights from the tab's top is two heights below its bottom edge, clear of the row.
    const QString below = test::screenPoint(middle, QPoint(middle->width() / 2, middle->height() * 3));
    ASSERT_TRUE(
        test::xdo(QStringLiteral("mousemove %1 mousedown 1 sleep 0.05 mousemove %2 sleep 0.05").arg(start, below)));
    // Nothing is torn off here, so the handler may be asked more than once in one drag. The button
    // stays down until the fixture's destructor.
    TOVI_WAIT_FOR(events.dragOffs >= 1);
    EXPECT_EQ(bar->rawTabs(), tabs);
}

TEST_F(TabDragTest, ARowWhoseTabWasTornOffFitsItsTabsAgain)
{
    events.tearOff = true;
    QtTab* middle = tabs[1]->qtItem();
    const QString start = test::centreOf(middle);
    const QString below = test::screenPoint(middle, QPoint(middle->width() / 2, middle->height() * 3));
    const QString further = test::screenPoint(middle, QPoint(middle->width(), middle->height() * 6));
    // The pauses let the handler start its own drag before the pointer moves on; the last move and
    // the release then fall into that drag's loop.
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 mousedown 1 sleep 0.1 mousemove %2 sleep 0.2 mousemove %3 "
                                         "sleep 0.2 mouseup 1")
                              .arg(start, below, further)));
    // From here on tabs[1] is no longer in the bar, so only tabs[0] and tabs[2] are used.
    TOVI_WAIT_OR_STOP(events.dragOffs == 1 && bar->rawTabs().size() == 2u);

    // The drag took the release; the row is no longer held and keeps to its room.
    const int room = tabs[0]->qtItem()->width() + tabs[2]->qtItem()->width() + 10;
    // The room is a function the row can ask; this one answers a fixed width, that of Plan and
    // Elevation plus 10. With two more tabs added, two of the four fit.
    bar->setRoom({[room] { return room; }, nullptr});
    for (const wchar_t* caption : {L"Detail", L"Roof"})
        bar->addTab(caption, {&icon, &close}, plix::Any(), caption);
    EXPECT_EQ(2, view->shownTabs().size());
    EXPECT_EQ(2, view->hiddenTabs().size());
    // Only the bar's order changes here; fitTabs() has to carry it into the row, which shows that
    // the row is not still held by the drag.
    bar->swapTab(0, 1);
    view->fitTabs();
    ASSERT_EQ(2, view->shownTabs().size());
    EXPECT_EQ(view->shownTabs()[0].data(), bar->rawTabs()[0]->qtItem()) << "the row kept its old order";
}

TEST_F(TabDragTest, WithTabsLeftOutTheLastShownTabStaysAndTheOthersSwap)
{
    for (const wchar_t* caption : {L"Detail", L"Roof", L"Site"})
        tabs.push_back(bar->addTab(caption, {&icon, &close}, plix::Any(), caption));
    const int room = tabs[0]->qtItem()->width() + tabs[1]->qtItem()->width() + tabs[2]->qtItem()->width() + 10;
    // Room for the first three tabs of six, with 10 pixels to spare, which is too little for a
    // fourth.
    bar->setRoom({[room] { return room; }, nullptr});
    ASSERT_EQ(3, view->shownTabs().size());
    QtTab* last = tabs[2]->qtItem();
    TOVI_WAIT_FOR(last->isVisible());

    // Rightwards from the last shown tab lie only tabs left out: it does not move.
    const int y = last->height() / 2;
    QStringList steps {QStringLiteral("mousemove ") + test::screenPoint(last, QPoint(last->width() / 2, y)),
        QStringLiteral("mousedown 1")};
    for (int x = last->width() / 2 + 15; x < last->width() * 2; x += 15)
        steps << QStringLiteral("sleep 0.02 mousemove ") + test::screenPoint(last, QPoint(x, y));
    ASSERT_TRUE(test::xdo(steps.join(QLatin1Char(' '))));
    ASSERT_TRUE(test::xdo(QStringLiteral("sleep 0.1 mouseup 1")));
    // The press made the tab current, which tells that the drag reached it; only then does an
    // unchanged order mean anything.
    TOVI_WAIT_FOR((bar->currentIndex()) == (2));
    EXPECT_EQ(bar->rawTabs(), tabs);
    EXPECT_EQ(3, view->shownTabs().size());

    // Leftwards it swaps with its neighbour, and the row keeps the tabs left out out of it.
    QtTab* middle = tabs[1]->qtItem();
    steps = QStringList {QStringLiteral("mousemove ") + test::screenPoint(last, QPoint(last->width() / 2, y)),
        QStringLiteral("mousedown 1")};
    // The coordinates are the dragged tab's own, so the neighbour lies at negative x. With widths
    // of 80 and 120 the moves run 25, 10, -5 and so on to -80, past the neighbour's middle at -60
    // and short of the bound of -90.
    for (int x = last->width() / 2 - 15; x > -middle->width() * 3 / 4; x -= 15)
        steps << QStringLiteral("sleep 0.02 mousemove ") + test::screenPoint(last, QPoint(x, y));
    ASSERT_TRUE(test::xdo(steps.join(QLatin1Char(' '))));
    TOVI_WAIT_FOR((bar->rawTabs()) == (std::vector<Tab*>({tabs[0], tabs[2], tabs[1], tabs[3], tabs[4], tabs[5]})));
    ASSERT_TRUE(test::xdo(QStringLiteral("mouseup 1")));
    TOVI_WAIT_FOR((bar->currentIndex()) == (1));
    EXPECT_EQ(3, view->shownTabs().size());
    // `tabs` still has the order of creation, so 3, 4 and 5 are Detail, Roof and Site.
    for (int position : {3, 4, 5})
        EXPECT_FALSE(tabs[position]->qtItem()->isVisible());
}

TEST_F(TabDragTest, ATabShownInTheRowOutOfItsOrderIsDraggedAsTheRowShowsIt)
{
    for (const wchar_t* caption : {L"Detail", L"Roof", L"Site"})
        tabs.push_back(bar->addTab(caption, {&icon, &close}, plix::Any(), caption));
    const int room = tabs[0]->qtItem()->width() + tabs[1]->qtItem()->width() + tabs[2]->qtItem()->width() + 10;
    bar->setRoom({[room] { return room; }, nullptr});
    // Site becomes current and takes the third place in the row, though it stays last in the bar:
    // the row reads Plan, Section, Site while the bar still has Elevation, Detail and Roof before
    // Site.
    bar->setCurrentIndex(5, false);
    ASSERT_EQ(bar->rawTabs(), tabs);
    ASSERT_EQ(5, bar->currentIndex());
    ASSERT_EQ(3, view->shownTabs().size());
    QtTab* site = tabs[5]->qtItem();
    ASSERT_EQ(site, view->shownTabs().back());
    TOVI_WAIT_FOR(site->isVisible());

    // Leftwards past its neighbour in the row: the row and the bar both read Plan, Site, Section.
    QtTab* middle = tabs[1]->qtItem();
    const int y = site->height() / 2;
    QStringList steps {QStringLiteral("mousemove ") + test::screenPoint(site, QPoint(site->width() / 2, y)),
        QStringLiteral("mousedown 1")};
    for (int x = site->width() / 2 - 15; x > -middle->width() * 3 / 4; x -= 15)
        steps << QStringLiteral("sleep 0.02 mousemove ") + test::screenPoint(site, QPoint(x, y));
    ASSERT_TRUE(test::xdo(steps.join(QLatin1Char(' '))));
    // One place in the row is four in the bar: Site goes from index 5 to 1, right after Plan, and
    // the tabs it passed keep their order.
    const std::vector<Tab*> reordered {tabs[0], tabs[5], tabs[1], tabs[2], tabs[3], tabs[4]};
    TOVI_WAIT_FOR((bar->rawTabs()) == (reordered));
    ASSERT_TRUE(test::xdo(QStringLiteral("mouseup 1")));
    TOVI_WAIT_FOR((bar->currentIndex()) == (1));
    TOVI_WAIT_FOR((view->shownTabs()) == (QList<QPointer<QtTab>>({tabs[0]->qtItem(), site, middle})));
    EXPECT_EQ(bar->rawTabs(), reordered);
    EXPECT_TRUE(tabs[5]->selected());
}

}  // namespace
}  // namespace tovi
