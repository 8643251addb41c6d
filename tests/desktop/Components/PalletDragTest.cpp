/*
 * Drags a pallet with real mouse input and checks where its area ends up: floating in a window of
 * its own, docked at a new edge, or back home. The fixture shows a desktop window with a working
 * area and the pallet's area side by side, then tells the layout where that window lies on the
 * screen. A drag is a press, several small moves and a release, and the tests wait for the
 * layout's state after it, because input arrives through the event loop. The tab tests first swap
 * the fixture's pallet for one with two tabs.
 */
#include "support/AreaContents.h"
#include "support/Palette.h"
#include "support/RealInput.h"
#include "support/Wait.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/Layout/DockingArrangementArea.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

#include <initializer_list>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <optional>
#include <vector>

namespace tovi::test {
namespace {

// Starts with the working area at index 0 of the column and the pallet's area, 220 wide, at index
// 1. The tests read docking results from these places: 1 is the pallet's home, 0 is left of the
// working area.
class PalletDragTest : public ::testing::Test {
protected:
    PalletDragTest() : tree(800, 500)
    {
        QWidget* window = tree.desktopContent->qtWidget();
        window->resize(800, 500);
        window->move(100, 100);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(200);
        column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        working = tree.leaf(column);
        // Opens the left edge of the working area to docking, which is where the first test drops
        // the pallet.
        working->setDockingAccepted(ArrangementArea::Left, true);
        area = column->addArrangementArea(ELayoutPattern::Row);
        area->setExpectedWidth(220);
        area->setArrangementAreaContent(&content);
        pallet.emplace(area, false);
        pallet->rHeader().caption = L"Layers";
        content.pallet = &*pallet;
        pallet->show();
        // The origin is read from the exposed window, not taken from the move() above, because a
        // window manager may place the window elsewhere and add a frame. Screen points worked out
        // from the areas, as in workingLeftEdge(), depend on it.
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        tree.desktop->setGlobalPos(origin.x(), origin.y());
        tree.desktop->submit();
        QCoreApplication::processEvents();
    }
    ~PalletDragTest() override
    {
        // A failed assertion can leave a test in mid-drag, so the button is released first. The
        // content's pointer is cleared before the pallet it points to goes, and deferred deletions
        // run while the tree and its areas still exist.
        input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
        content.pallet = nullptr;
        pallet.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Puts a pallet with these tabs, the first current, in the place of the fixture's own.
    void showPalletWithTabs(std::initializer_list<const wchar_t*> captions)
    {
        // The new pallet is built on the same area and in the same storage, so the old one has to
        // be gone first, its deferred deletions included. The content must not point to it
        // meanwhile.
        content.pallet = nullptr;
        pallet.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pallet.emplace(area, false);
        for (const wchar_t* caption : captions) {
            plix::OwnerPtr<Info> tab = plix::makeOwner<Info>(caption);
            pallet->rHeader().addTab(tab);
        }
        pallet->rHeader().currentTabIndex = 0;
        content.pallet = &*pallet;
        pallet->show();
        tree.desktop->submit();
    }

    // Worked out from the header widget on each call, so it also holds after the pallet has moved
    // into a floating window.
    QPoint headerPoint() const
    {
        QWidget* header = pallet->qtPallet()->headerWidget();
        return header->mapToGlobal(QPoint(header->width() / 2, header->height() / 2));
    }
    // A point just inside the edge, at half height: with p at (100, 130) and a height of 400 it is
    // (104, 330).
    QPoint workingLeftEdge() const
    {
        const ArrangementArea::Point p = working->mapToGlobal(working->pos());
        return QPoint(p.x + 4, p.y + working->height() / 2);
    }

    ScopedPalette palette {ETheme::Light};
    LayoutTree tree;
    ArrangementArea* column = nullptr;
    ArrangementArea* working = nullptr;
    ArrangementArea* area = nullptr;
    PalletContent content {L"pallet-drag-test"};
    // Optional, so that showPalletWithTabs() can replace the pallet and the destructor can end it
    // before the tree and the content.
    std::optional<Pallet> pallet;
};

TEST_F(PalletDragTest, ADraggedPalletFloatsShowsADockingStripNearAnEdgeAndDocksOnRelease)
{
    // Home is index 1, so the 0 expected after the release shows a new docking place and not a
    // return.
    ASSERT_EQ(area->index(), 1);
    const QPoint start = headerPoint();
    const QPoint target = workingLeftEdge();
    input::moveTo(start);
    input::pointer({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Small moves let the drag follow the cursor as it would a hand. Multiplying before dividing
    // makes the sixth step land exactly on the target: over -600 pixels the steps are -100, -200
    // and so on to -600.
    for (int step = 1; step <= 6; ++step)
        input::moveTo(start + (target - start) * step / 6);
    // The strip is an area of type Docking at the front of the column. The child is checked for
    // null before it is asked for its type.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return bool(
                area->isFloating() && column->childAt(0) && column->childAt(0)->type() == ArrangementArea::Docking);
        },
        3000));
    // The opacity belongs to the floating parent, not to the pallet's area. It is 0.7 while a
    // docking place is on offer, and 1.0 in the next test, where the pallet is dropped without
    // one.
    EXPECT_FLOAT_EQ(area->parent()->opacity(), 0.7f);
    input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!area->isFloating()); }, 3000));
    EXPECT_EQ(area->parent(), column);
    EXPECT_EQ(area->index(), 0);
    EXPECT_FLOAT_EQ(area->opacity(), 1.0f);
    input::screenshot("pallet-docked-left");
}

TEST_F(PalletDragTest, ADoubleClickOnTheHeaderOfAFloatingPalletSendsItHome)
{
    const QPoint start = headerPoint();
    input::drag(start, start + QPoint(-150, 120));
    // The area already floats during the drag, so the wait also asks for the drag to be over; a
    // double click before that would meet an unfinished drag.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(area->isFloating() && !pallet->isDraggingAndMoving()); }, 3000));
    EXPECT_FLOAT_EQ(area->parent()->opacity(), 1.0f);
    QCoreApplication::processEvents();
    input::doubleClickAt(headerPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!area->isFloating()); }, 3000));
    EXPECT_EQ(area->parent(), column);
    EXPECT_EQ(area->index(), 1);
}

TEST_F(PalletDragTest, AFloatingPalletStaysWholeOnTheScreenUnderTheCursor)
{
    const QPoint start = headerPoint();
    input::moveTo(start);
    input::pointer({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Takes the cursor to x = 1, at the left border of the screen: from 901 it goes to 751, 601
    // and on to 1. The pallet is held by the middle of its header, so if it merely followed the
    // cursor, about half of it would lie off the screen.
    for (int step = 1; step <= 6; ++step)
        input::moveTo(QPoint(start.x() - (start.x() - 1) * step / 6, start.y() + 40 * step));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(area->isFloating()); }, 3000));
    QCoreApplication::processEvents();
    // The floating window itself, whose area stands at a screen position of its own.
    const QWidget* window = area->parent()->arrangementAreaContent()->qtWidget();
    ASSERT_TRUE(window);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(window->geometry().left(), room.left());
    EXPECT_LE(window->geometry().right(), room.right());
    // The layout has to hold the corrected position too, or the area and its window would disagree
    // about where the pallet is.
    EXPECT_EQ(window->geometry().left(), area->parent()->x());
    input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!pallet->isDraggingAndMoving()); }, 3000));
}

TEST_F(PalletDragTest, ATabDraggedOutOfThePalletFloatsItAndAClickOnATabOnlySwitchesTabs)
{
    showPalletWithTabs({L"Layers", L"Views"});
    QWidget* shell = pallet->qtWidget();
    TOVI_WAIT_OR_STOP(shell && shell->isVisible());
    QTest::qWait(200);
    // The shell may hold other buttons, so isTab() picks the tabs. The test relies on finding them
    // in header order, with tabs[0] as "Layers" and tabs[1] as "Views".
    std::vector<const QtPalletButton*> tabs;
    for (const QtPalletButton* tab : shell->findChildren<QtPalletButton*>())
        if (tab->isTab())
            tabs.push_back(tab);
    ASSERT_EQ(tabs.size(), 2u);
    const auto centreOf = [](const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); };

    // A click, and a drag that stays on the row, switch tabs and leave the pallet docked.
    input::moveTo(centreOf(tabs[1]));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    TOVI_WAIT_FOR(pallet->header().currentTabIndex == 1);
    input::drag(centreOf(tabs[0]), centreOf(tabs[0]) + QPoint(6, 0));
    TOVI_WAIT_FOR(pallet->header().currentTabIndex == 0);
    EXPECT_FALSE(area->isFloating());

    // Dragged up out of the pallet and away, the first tab takes the pallet along; its release
    // switches no tab.
    input::moveTo(centreOf(tabs[1]));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    TOVI_WAIT_FOR(pallet->header().currentTabIndex == 1);
    const QPoint start = centreOf(tabs[0]);
    input::moveTo(start);
    input::pointer({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Along the row first, off the tab but still on the pallet, then up and away.
    for (int step = 1; step <= 3; ++step)
        input::moveTo(start + QPoint(20 * step, 0));
    EXPECT_FALSE(area->isFloating());
    // Goes on from 60 pixels along the row: the points run from (90, -20) to (180, -80) off the
    // start, out over the top of the pallet.
    for (int step = 1; step <= 4; ++step)
        input::moveTo(start + QPoint(60 + 30 * step, -20 * step));
    TOVI_WAIT_OR_STOP(area->isFloating());
    input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
    TOVI_WAIT_OR_STOP(!pallet->isDraggingAndMoving());
    EXPECT_TRUE(area->isFloating());
    // Tab 1 was current before tab 0 was dragged. A 0 here would mean that the release had counted
    // as a click on the dragged tab.
    EXPECT_EQ(pallet->header().currentTabIndex, 1);
    input::screenshot("pallet-floated-by-a-tab");
    tree.desktop->dockAllArrangementAreas();
}

TEST_F(PalletDragTest, AFloatingPalletShowsTheWholeCaptionOfAClippedTabInATooltip)
{
    // A pallet whose tabs are too long for its width.
    showPalletWithTabs({L"Measurements and areas", L"Annotations of the sheet"});
    // QTipLabel is private to Qt, so it can be found only by its class name; it derives from
    // QLabel, which gives access to its text. A hidden tooltip counts as none.
    const auto tooltip = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                return qobject_cast<QLabel*>(top);
        return static_cast<QLabel*>(nullptr);
    };
    // The docked round comes first, because the second floats the same pallet. Shell and tabs are
    // looked up again in each round, so nothing is carried over from before the move.
    for (const bool floats : {false, true}) {
        SCOPED_TRACE(floats ? "floating" : "docked");
        if (floats)
            tree.desktop->setFloating(area);
        QWidget* shell = pallet->qtWidget();
        TOVI_WAIT_OR_STOP(shell && shell->isVisible() && shell->window()->isVisible());
        QTest::qWait(200);
        // A tab counts as clipped when the text it displays differs from its full caption. If both
        // are clipped, the last one found is used.
        const QtPalletButton* clipped = nullptr;
        for (const QtPalletButton* tab : shell->findChildren<QtPalletButton*>())
            if (tab->isTab() && tab->isVisible() && tab->text().toStdWString() != tab->info().caption())
                clipped = tab;
        ASSERT_TRUE(clipped) << "no caption is clipped at " << shell->width();
        const QPoint centre = clipped->mapToGlobal(clipped->rect().center());
        // Two moves, so that the cursor is sure to travel over the tab: a tooltip starts from
        // mouse movement, and the cursor may already rest on the centre.
        input::moveTo(centre + QPoint(2, 0));
        input::moveTo(centre);
        TOVI_WAIT_FOR(tooltip() && tooltip()->text().toStdWString() == clipped->info().caption());
        input::screenshot(floats ? "floating-clipped-tab-tooltip" : "docked-clipped-tab-tooltip");
        input::moveTo(centre + QPoint(0, 200));
        // The tooltip has to be gone before the next round, or the one from the docked pallet
        // could pass for the floating pallet's.
        TOVI_WAIT_FOR(!tooltip());
    }
    tree.desktop->dockAllArrangementAreas();
}

}  // namespace
}  // namespace tovi::test
