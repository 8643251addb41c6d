/*
 * Pulls view tabs off the tab bar with real pointer input, or tiles the views, and checks where
 * each view ends up and what the bar then shows. A tab is a library item, not a widget: widgetOf
 * gives the widget to press or measure, captionsOf reads the order the bar keeps, and rowOf the
 * order on screen. Injected input and window changes take effect only as events are handled, so
 * the tests wait for the expected state before they read positions for the next press. Torn-off
 * and tiled views are found again through the desktop's isolated arrangement areas.
 */
#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/Window/QtIsolatedArrangementAreaContent.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QTimer>

#include <algorithm>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

// Gives null both for a null item and for an item without a Qt view, so a caller can put the
// result straight into a wait. rowOf uses it unchecked, and so needs tabs that already have their
// widgets.
QWidget* widgetOf(tovi::Item* item)
{
    tovi::QtItem* view = item ? item->getQtItem() : nullptr;
    return view ? view->castQWidget() : nullptr;
}

/// Whether exactly the bar's current tab shows selected.
bool oneCurrentTabShows(tovi::TabBar* tabs)
{
    const tovi::Tab* current = tabs->currentTab();
    int selected = 0;
    for (const tovi::Tab* tab : tabs->rawTabs())
        selected += tab->selected();
    // The count catches a second selected tab: with A current and both A and B selected, the sum
    // is 2 and the answer false. With only B selected the sum is 1, but the current tab A fails
    // its own test. A bar without a current tab answers false too.
    return current && current->selected() && selected == 1;
}

/// Drags the tab off the bar and lets it go below, as a user tears a view off.
void tearOff(const QWidget* tab)
{
    // One burst of paced input: the drag runs a loop of its own, in which the test waits.
    const QPoint from = tab->mapToGlobal(tab->rect().center());
    // Steps count from the tab's centre in screen coordinates, which is what xdotool takes: with
    // the centre at 400, 50, the step {0, 150} becomes "400 200".
    const auto at
        = [&](const QPoint& step) { return QStringLiteral("%1 %2").arg(from.x() + step.x()).arg(from.y() + step.y()); };
    // execute blocks this thread until the shell ends, so the drag is handled only when the caller
    // next waits. A failed assertion here leaves this helper alone, not the test that called it.
    ASSERT_EQ(QProcess::execute(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                      QStringLiteral("xdotool mousemove %1 mousedown 1 sleep 0.15 mousemove %2 sleep 0.2 mousemove %3 "
                                     "sleep 0.2 mousemove %4 sleep 0.2 mouseup 1")
                          .arg(at({0, 0}), at({0, 150}), at({100, 300}), at({200, 350}))}),
        0);
}

// The captions in the order the bar keeps, which can be ahead of what the row has laid out;
// comparing with rowOf tells whether the row has caught up.
std::vector<std::wstring> captionsOf(tovi::TabBar* tabs)
{
    std::vector<std::wstring> captions;
    for (const tovi::Tab* tab : tabs->rawTabs())
        captions.push_back(tab->caption());
    return captions;
}

/// The captions of the tabs as the row shows them, left to right.
std::vector<std::wstring> rowOf(tovi::TabBar* tabs)
{
    // Pairs sort by x first, so tabs at 120 and 0 come out as 0, 120; the caption decides only
    // between equal positions. x counts from the parent widget, so the order is meaningful for
    // tabs that share one.
    std::vector<std::pair<int, std::wstring>> row;
    for (tovi::Tab* one : tabs->rawTabs())
        row.emplace_back(widgetOf(one)->x(), one->caption());
    std::sort(row.begin(), row.end());
    std::vector<std::wstring> captions;
    for (const auto& [x, caption] : row)
        captions.push_back(caption);
    return captions;
}

TEST_F(DrafterRun, ATornOffViewLeavesTheMainBarACurrentTabAndItsSmallestWindowItsButtons)
{
    openPlan();
    run(L"DrafterNewView");
    run(L"DrafterNewView");
    tovi::TabBar* tabs = tovi::ViewTabBar::get()->tabBar();
    // The opened plan brings one view and each run adds another. The one torn off below is the
    // middle one, with a neighbour on either side.
    ASSERT_EQ(tabs->rawTabs().size(), 3u);
    QWidget* tab = widgetOf(tabs->rawTabs()[1]);
    TOVI_WAIT_OR_STOP(tab && tab->isVisible() && oneCurrentTabShows(tabs));
    tearOff(tab);
    TOVI_WAIT_OR_STOP(tabs->rawTabs().size() == 2u);
    // Lets events still pending from the tear-off be handled, so that the check reads the settled
    // bar and not the moment the tab left it.
    QTest::qWait(300);
    TOVI_WAIT_FOR(oneCurrentTabShows(tabs));

    // Its window, shrunk as far as the window manager lets it, still shows each of its title
    // bar's buttons whole.
    QWidget* torn = nullptr;
    // The torn-off window is recognised as a visible top-level widget, other than the main window,
    // that has a button somewhere inside.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != window && top->findChild<tovi::QtButtonEx*>())
            torn = top;
    ASSERT_TRUE(torn);
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("windowsize"), QString::number(torn->winId()), QStringLiteral("60"), QStringLiteral("30")}),
        0);
    // The end of xdotool means only that the resize was asked for; the new width arrives later as
    // an event. The bound leaves room for whatever least width the window manager keeps to instead
    // of 60.
    TOVI_WAIT_FOR(torn->width() < 300);
    QTest::qWait(200);
    int buttons = 0;
    for (tovi::QtButtonEx* button : torn->findChildren<tovi::QtButtonEx*>()) {
        // The search goes through the whole window, so height picks out the title bar's buttons:
        // those above 40 pixels are not counted.
        if (!button->isVisible() || button->height() > 40)
            continue;
        ++buttons;
        // A button's own position is relative to its parent, so it is mapped to the window first.
        // In a window 100 wide, a button 28 wide at x 80 would reach past the edge and fail.
        const QRect inWindow(button->mapTo(torn, QPoint(0, 0)), button->size());
        EXPECT_TRUE(torn->rect().contains(inWindow))
            << button->objectName().toStdString() << " in a window " << torn->width() << " wide";
    }
    // Guards the loop above, which would pass without checking anything if the narrow window had
    // hidden its buttons.
    EXPECT_GE(buttons, 4);
    tovi::ViewTabBar::get()->retrieveIsolatedWindows();
}

TEST_F(DrafterRun, ATornOffViewGoesWithTheDrafterThatTheUserCloses)
{
    openPlan();
    tovi::TabBar* tabs = tovi::ViewTabBar::get()->tabBar();
    ASSERT_EQ(tabs->rawTabs().size(), 1u);
    // A weak pointer does not keep the view alive, so it can tell at the end whether the view was
    // deleted. It is taken while the plan's lists still lead to the view.
    const plix::WeakPtr<tovi::IAssetDisplay> view(
        drafter->plans().projectDisplayList().front()->assetDisplayList().front());
    QWidget* tab = widgetOf(tabs->rawTabs()[0]);
    TOVI_WAIT_OR_STOP(tab && tab->isVisible());
    tearOff(tab);
    TOVI_WAIT_OR_STOP(tabs->rawTabs().empty());
    // The user closes the main window and agrees to lose the plan, and the application quits.
    QTimer poll;
    poll.setInterval(50);
    // close() below does not return until the board is answered, so the answer has to come from a
    // timer that fires inside the board's own loop. A tick that finds no board, or one that is not
    // yet the active window, leaves the work to the next tick.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* board = QApplication::activeModalWidget();
        QWidget* close = board ? showing(board, QCoreApplication::translate("Drafter", "关闭")) : nullptr;
        if (!close || QApplication::activeWindow() != board)
            return;
        // Stopped before the click, so that no later tick presses the button again.
        poll.stop();
        clickOn(close);
    });
    poll.start();
    tovi::test::ModalPatience patience;
    ASSERT_TRUE(window->close());
    // As the application's quit does once its last window has closed.
    QApplication::closeAllWindows();
    // Ended here and not in the fixture's tear-down, so that the weak pointer can be read
    // afterwards.
    drafter.reset();
    EXPECT_FALSE(view) << "the torn-off view was closed as the drafter ended, and never deleted";
}

TEST_F(DrafterRun, AViewBroughtBackTakesItsPlaceAndTheBarStillSendsTheTabsThatDoNotFitToItsList)
{
    openPlan();
    run(L"DrafterNewView");
    run(L"DrafterNewView");
    tovi::ViewTabBar* bar = tovi::ViewTabBar::get();
    tovi::TabBar* tabs = bar->tabBar();
    const std::vector<std::wstring> order = captionsOf(tabs);
    ASSERT_EQ(order.size(), 3u);
    QWidget* tab = widgetOf(tabs->rawTabs()[1]);
    TOVI_WAIT_OR_STOP(tab && tab->isVisible());
    tearOff(tab);
    const auto* back = static_cast<tovi::FamilyTypeButton*>(bar->returnButton());
    // The button can be pressed only once it has a Qt widget and is enabled, so both are waited
    // for along with the tab's departure.
    TOVI_WAIT_OR_STOP(tabs->rawTabs().size() == 2u && back->qtItem() && back->enabled());
    clickOn(back->qtItem());
    TOVI_WAIT_OR_STOP(tabs->rawTabs().size() == 3u);
    // The view must return to its old index and not to the end: A, B, C becomes A, C and then A,
    // B, C again.
    EXPECT_EQ(captionsOf(tabs), order);
    TOVI_WAIT_FOR(rowOf(tabs) == order) << "the row shows the tabs in another order than the bar";

    // More views than the row holds: the row keeps those that fit, the list has the rest.
    for (int views = 3; views < 30; ++views)
        run(L"DrafterNewView");
    tovi::ButtonEx* more = bar->showMoreButton();
    TOVI_WAIT_FOR(more && more->visible() && widgetOf(more)->isVisible());
    int hidden = 0;
    // Tabs that do not fit stay in rawTabs with their widgets hidden, so the overflow is counted
    // by visibility.
    for (tovi::Tab* one : tabs->rawTabs())
        hidden += !widgetOf(one)->isVisible();
    EXPECT_GT(hidden, 0) << "every tab squeezed into the row";
}

/// The windows of the isolated views, in the order the desktop made them.
std::vector<QWidget*> viewWindows(tovi::DesktopArrangementArea& desktop)
{
    std::vector<QWidget*> windows;
    for (tovi::IsolatedArrangementArea* isolated : desktop.isolatedArrangementAreas()) {
        tovi::IsolatedArrangementAreaContent* content = isolated->isolatedArrangementAreaContent();
        auto* shell = content ? dynamic_cast<tovi::QtIsolatedArrangementAreaContent*>(content->windowShell()) : nullptr;
        // Areas without content or without a Qt window are skipped, so the result can be shorter
        // than the desktop's list.
        if (shell && shell->window())
            windows.push_back(shell->window());
    }
    return windows;
}

// The widget's rectangle in screen coordinates, so that widgets of different parents and windows
// can be compared. For a top-level window it leaves out the frame.
QRect onScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

TEST_F(DrafterRun, TiledViewsThatCannotAllFitKeepInsideTheCanvasAndTheListBringsTheOthersIn)
{
    openPlan();
    // Thirty runs on top of the plan's first view make the 31 expected below.
    for (int views = 1; views < 31; ++views)
        run(L"DrafterNewView");
    // A pallet floating over the canvas, where the tiles go.
    QWidget* floating = nullptr;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        auto* pallet = dynamic_cast<tovi::QtPalletWithArrangementArea*>(widget);
        const tovi::Pallet* shown = pallet && pallet->isVisible() ? pallet->pallet() : nullptr;
        const auto& tabs = shown ? shown->header().tabs() : decltype(shown->header().tabs()) {};
        // The loop runs over a list taken before the drag, so the test of floating keeps a second
        // match from being dragged as well.
        if (!floating && !tabs.empty()
            && tabs.front()->caption() == QCoreApplication::translate("Drafter", "概况").toStdWString()) {
            const QWidget* header = pallet->headerWidget();
            const QPoint from = header->mapToGlobal(QPoint(header->width() - 4, header->height() / 2));
            input::drag(from, from + QPoint(-300, 150));
            TOVI_WAIT_OR_STOP(pallet->pallet()->area()->isFloating());
            // Read after the drag, because a docked pallet's window() is the main window and only
            // a floating one has its own.
            floating = pallet->window();
        }
    }
    ASSERT_TRUE(floating);
    tovi::ViewTabBar* bar = tovi::ViewTabBar::get();
    const auto* tile = static_cast<tovi::FamilyTypeButton*>(bar->tileButton());
    TOVI_WAIT_OR_STOP(tile->qtItem() && tile->qtItem()->isVisible());
    clickOn(tile->qtItem());
    auto& desktop = static_cast<tovi::DesktopArrangementArea&>(*drafter->workBench().desktop()->arrangementArea());
    // viewWindows includes hidden windows, so 31 is reached even though some views get no tile.
    TOVI_WAIT_OR_STOP(tovi::DesktopArrangementArea::isTileWindowMode() && viewWindows(desktop).size() == 31u);
    QTest::qWait(500);
    input::screenshot("tiled-31");

    const QRect canvas = onScreen(bar->relatedGraphicsCanvas()->qtWidget());
    std::vector<QRect> pallets;
    // Only docked pallets are collected. The floating one belongs to another window and may lie
    // over tiles; it is checked by what is on top at its centre.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (dynamic_cast<tovi::QtPalletWithArrangementArea*>(widget) && widget->isVisible()
            && widget->window() == window)
            pallets.push_back(onScreen(widget));
    ASSERT_FALSE(pallets.empty());
    std::vector<QRect> tiles;
    std::vector<QWidget*> hidden;
    for (QWidget* view : viewWindows(desktop)) {
        if (!view->isVisible()) {
            hidden.push_back(view);
            continue;
        }
        const QRect frame = view->frameGeometry();
        // Two pixels of slack on each side: with the canvas starting at x 100, a frame at 98
        // passes and one at 97 fails.
        EXPECT_TRUE(canvas.adjusted(-2, -2, 2, 2).contains(frame))
            << frame.x() << ", " << frame.y() << " " << frame.width() << " x " << frame.height();
        for (const QRect& pallet : pallets)
            EXPECT_FALSE(frame.intersects(pallet))
                << "a tile at " << frame.x() << ", " << frame.y() << " lies over a pallet at " << pallet.x() << ", "
                << pallet.y() << " " << pallet.width() << " x " << pallet.height();
        // Each tile is compared with those before it and added afterwards, so every pair is tested
        // once and no tile against itself.
        for (const QRect& other : tiles)
            EXPECT_FALSE(frame.intersects(other)) << "two tiles overlap";
        tiles.push_back(frame);
    }
    EXPECT_GT(tiles.size(), 1u);
    // The rest of the test needs a view that was left out.
    ASSERT_FALSE(hidden.empty()) << "31 tiles fit the canvas at their least size";
    const QWidget* onTop = QApplication::widgetAt(floating->geometry().center());
    EXPECT_TRUE(onTop && onTop->window() == floating) << "the tiles cover the floating pallet";

    // The list of views reaches those left out, and picking one brings it into the tiles.
    tovi::ButtonEx* more = bar->showMoreButton();
    TOVI_WAIT_OR_STOP(more && more->visible() && widgetOf(more)->isVisible());
    clickOn(widgetOf(more));
    tovi::QtDropDownBoard* board = nullptr;
    // The board appears some time after the click, so the search is repeated as part of the
    // condition, and the assignment keeps what it found. The cast on the last return gives both
    // returns of the lambda the same type.
    TOVI_WAIT_OR_STOP((board = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<tovi::QtDropDownBoard*>(top); open && open->isVisible())
                return open;
        return static_cast<tovi::QtDropDownBoard*>(nullptr);
    }()));
    std::vector<tovi::QtButtonEx*> entries;
    for (tovi::QtButtonEx* one : board->findChildren<tovi::QtButtonEx*>())
        if (one->isVisible())
            entries.push_back(one);
    ASSERT_EQ(entries.size(), 31u);
    // findChildren follows the object tree, not the layout, so the entries are put in order from
    // top to bottom before one is chosen by index.
    std::sort(entries.begin(), entries.end(),
        [](const QWidget* a, const QWidget* b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
    // The list names the windows in the order they were made.
    const std::vector<QWidget*> made = viewWindows(desktop);
    // The list has an entry for each view, hidden or not, so an index among the windows is also an
    // index among the entries: the window made last, index 30, is the lowest entry.
    const auto last = std::find(made.begin(), made.end(), hidden.back()) - made.begin();
    clickOn(entries[std::size_t(last)]);
    TOVI_WAIT_FOR(hidden.back()->isVisible() && canvas.adjusted(-2, -2, 2, 2).contains(hidden.back()->frameGeometry()));
    bar->retrieveIsolatedWindows();
    TOVI_WAIT_FOR(bar->tabBar()->rawTabs().size() == 31u);
}

/// Presses at `from`, moves in paced steps to `to` and lets go there, in one burst: a drag runs a
/// loop of its own, in which the test waits.
void dragInOneBurst(const QPoint& from, const QPoint& to)
{
    const auto at = [](const QPoint& point) { return QStringLiteral("%1 %2").arg(point.x()).arg(point.y()); };
    // From 100, 100 to 300, 20 the pointer goes through 100, 140 and then 200, 60. As in tearOff,
    // the shell blocks this thread, and the drag is handled at the caller's next wait.
    const QPoint middle = (from + to) / 2;
    ASSERT_EQ(QProcess::execute(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                      QStringLiteral("xdotool mousemove %1 mousedown 1 sleep 0.15 mousemove %2 sleep 0.2 mousemove %3 "
                                     "sleep 0.2 mousemove %4 sleep 0.3 mouseup 1")
                          .arg(at(from), at(from + QPoint(0, 40)), at(middle), at(to))}),
        0);
}

TEST_F(DrafterRun, ATornOffViewDraggedBackOntoTheBarByItsTabOrItsWindowComesBackWhereItWasDropped)
{
    openPlan();
    run(L"DrafterNewView");
    run(L"DrafterNewView");
    tovi::ViewTabBar* bar = tovi::ViewTabBar::get();
    tovi::TabBar* tabs = bar->tabBar();
    const std::vector<std::wstring> order = captionsOf(tabs);
    ASSERT_EQ(order.size(), 3u);
    auto& desktop = static_cast<tovi::DesktopArrangementArea&>(*drafter->workBench().desktop()->arrangementArea());
    // The left half of the first tab: a tab let go there goes first.
    const auto beforeFirst = [&] {
        // Looked up at each call, since another tab is first after each round.
        const QWidget* first = widgetOf(tabs->rawTabs().front());
        return first->mapToGlobal(QPoint(first->width() / 4, first->height() / 2));
    };

    for (const bool byWindow : {false, true}) {
        SCOPED_TRACE(byWindow ? "by its window" : "by its tab");
        // Named by caption, because positions shift: A, B, C becomes B, A, C after the first
        // round, and C, B, A after the second.
        const std::wstring torn = order[byWindow ? 2 : 1];
        // The row places a tab brought back on the next pass of the event loop: pressed before,
        // the spot of a tab is where another one shows.
        TOVI_WAIT_OR_STOP(rowOf(tabs) == captionsOf(tabs));
        QWidget* tab = nullptr;
        for (tovi::Tab* one : tabs->rawTabs())
            if (one->caption() == torn)
                tab = widgetOf(one);
        TOVI_WAIT_OR_STOP(tab && tab->isVisible());
        tearOff(tab);
        // The tab leaving the bar and the desktop gaining an area are both needed before front()
        // is used below.
        TOVI_WAIT_OR_STOP(tabs->rawTabs().size() == 2u && desktop.isolatedArrangementAreas().size() == 1u);
        tovi::IsolatedArrangementArea* isolated = desktop.isolatedArrangementAreas().front();
        QWidget* shown = viewWindows(desktop).front();
        TOVI_WAIT_OR_STOP(shown->isVisible());
        QTest::qWait(300);
        QPoint from;
        if (byWindow) {
            // The caption of its title bar, clear of the title bar's buttons.
            const QWidget* caption = nullptr;
            for (const tovi::Tab* one : isolated->viewTabBar()->tabBar()->rawTabs())
                caption = showing(shown,
                    QString::fromStdWString(drafter->plans().activeProject()->caption() + L" - " + one->caption()));
            ASSERT_TRUE(caption);
            // Twenty pixels in from the left, or the middle of a caption narrower than 40: a width
            // of 30 gives 15.
            from = caption->mapToGlobal(QPoint(std::min(20, caption->width() / 2), caption->height() / 2));
        } else {
            QWidget* own = widgetOf(isolated->viewTabBar()->tabBar()->rawTabs().front());
            ASSERT_TRUE(own && own->isVisible());
            from = centreOf(own);
        }
        // Hovered first, as a hand comes to rest before it presses: the window learns where it is.
        input::moveTo(from + QPoint(3, 0));
        input::moveTo(from);
        // The injected move must have arrived, and its events be handled, before the burst blocks
        // this thread; otherwise the press would come before the hover.
        TOVI_WAIT_OR_STOP(QCursor::pos() == from);
        QCoreApplication::processEvents();
        dragInOneBurst(from, beforeFirst());
        TOVI_WAIT_FOR(desktop.isolatedArrangementAreas().empty()) << "the window stayed";
        TOVI_WAIT_OR_STOP(tabs->rawTabs().size() == 3u);
        // Checks the place of the drop and not just the return: the old order would have put
        // another view first.
        EXPECT_EQ(captionsOf(tabs).front(), torn) << [&] {
            std::string row;
            for (const std::wstring& one : captionsOf(tabs))
                row += QString::fromStdWString(one).toStdString() + " | ";
            return row + (drafter->plans().isShowingAllProjects() ? "all files" : "one plan");
        }();
        ASSERT_TRUE(tabs->currentTab());
        EXPECT_EQ(tabs->currentTab()->caption(), torn);
        TOVI_WAIT_FOR(oneCurrentTabShows(tabs)) << [&] {
            std::string shownSelected;
            for (const tovi::Tab* one : tabs->rawTabs())
                shownSelected += QString::fromStdWString(one->caption()).toStdString() + (one->selected() ? "* " : " ");
            return shownSelected + " current " + std::to_string(tabs->currentIndex());
        }();
        // The main window's title must name the view brought back, so its end is compared with
        // that view's caption.
        const QString title = QString::fromStdWString(drafter->workBench().windowTitleBar()->windowTitle());
        EXPECT_TRUE(title.endsWith(QString::fromStdWString(torn))) << title.toStdString();
        input::screenshot(byWindow ? "back-by-window" : "back-by-tab");
    }
}

}  // namespace
}  // namespace drafter::test
