/*
 * Runs a whole WorkBench on the real desktop and checks how views leave the main window for
 * isolated ones and return, and where the keyboard goes meanwhile. ViewHost plays the host
 * application: it sends display events into the notification centre's input channel, answers those
 * on the output channel and runs the tab bar's commands. The fixture takes the WorkBench through
 * its stages before a test and closes views, project and stage after it. Input mostly goes through
 * the X server and takes effect later, so the tests wait for a condition before they use its
 * result.
 */
#include "desktop/Base/Items/RealInput.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/FakeDisplays.h"
#include "support/RealInput.h"
#include "support/Screenshots.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/Window/QtIsolatedArrangementAreaContent.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/CommandManager.h>
#include <plix/Journal.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <vector>

using namespace tovi;
using namespace tovi::test;

namespace {

/// A host of views: it lets the desktop's keys through, runs the view tab bar's commands, and
/// keeps every view that the library asks to close.
class ViewHost : public INotificationCenterEventHandler, public plix::ICommandManager {
public:
    // Subscribes to what the library sends out and becomes the process-wide command manager, so
    // one ViewHost at a time can be in charge.
    ViewHost()
    {
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this);
        plix::ICommandManager::Set(this);
    }
    ~ViewHost() override
    {
        // Both registrations hold a raw pointer to this object, so they are taken back before it
        // goes.
        plix::ICommandManager::Set(nullptr);
        NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this);
    }

    void onEvent(INotificationCenterEventArgs* args) override
    {
        // QueryObject answers null for arguments of another class, so an event falls through to
        // the check that fits it, and null arguments pass both.
        if (auto* key
            = static_cast<ProcessKeyEventArgs*>(args ? args->QueryObject(ProcessKeyEventArgs::ClassType()) : nullptr))
            key->setKeyEventAccept(true);
        if (auto* hotkeys
            = static_cast<HotkeysEventArgs*>(args ? args->QueryObject(HotkeysEventArgs::ClassType()) : nullptr))
            hotkeys->enableKeyPressHotkey(typedHotkeys);
    }
    /// Whether the host turns typed hotkeys on.
    bool typedHotkeys = false;
    // Answers true for the two commands of the view tab bar and false for others, which tells the
    // caller that this host did not handle the id.
    bool RunCommand(const std::wstring& id) override
    {
        ViewTabBar* bar = ViewTabBar::get();
        if (id == L"quorTileWindowCmd")
            bar->tileIsolatedWindows();
        else if (id == L"toviRetrieveAllIsolatedWindow")
            bar->retrieveIsolatedWindows();
        else
            return false;
        return true;
    }

    // The caller names Args, while the other two types are deduced. The arguments live on this
    // stack frame, so they are valid for receivers only during the send.
    template<typename Args, typename Kind, typename Subject> void send(Kind kind, Subject* subject)
    {
        Args args(kind, subject);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    }
    // Opened adds the view and Activated then makes it current, so after several calls the view
    // opened last is the current one. The project keeps the view; callers get a pointer to it.
    FakeView* open(const std::string& id, const std::wstring& caption)
    {
        FakeView* view = project.addView(id, caption);
        view->widget->setStyleSheet(QStringLiteral("background: #dfe7f1;"));
        send<AssetDisplayEventArgs>(AssetDisplayEventArgs::EType::Opened, view);
        send<AssetDisplayEventArgs>(AssetDisplayEventArgs::EType::Activated, view);
        return view;
    }

    // Declared before the project, which is given its address, and so also destroyed after it.
    FakeManager manager;
    FakeProject project {L"Plan", &manager};
};

void saveScreen(const QString& name)
{
    // Pending paints are handled first, so that the picture shows the present state of the
    // windows.
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(screenshotFolder() + QLatin1Char('/') + name + ".png");
}

void chooseTheme(WorkBench& workBench, ETheme theme)
{
    auto* preferences = const_cast<Preferences*>(workBench.preferences());
    // The snapshots are taken before the entry changes, and save() then applies the new theme to
    // the running WorkBench.
    preferences->makeSnapshots();
    static_cast<ThemePreferenceEntry*>(preferences->rEntryBy(PreferenceEntry::Theme))->setTheme(theme);
    preferences->save();
}

QWidget* widgetOf(Item* item)
{
    // Null is passed through at both steps, so a test can wait on the result for an item that has
    // no view yet.
    QtItem* view = item ? item->getQtItem() : nullptr;
    return view ? view->castQWidget() : nullptr;
}

QWidget* widgetOf(FamilyTypeButton* button)
{
    return button ? button->qtItem() : nullptr;
}

/// The title-bar button bound to `key`.
QWidget* titleButton(WindowTitleBar* bar, const wchar_t* key)
{
    // The buttons sit one level down, inside blocks. A content that is no block contributes an
    // empty list, and an item without a string as its user data is skipped, so an unknown key ends
    // in null.
    for (Item* content : bar->rawToolbar()->rawContents()) {
        auto* block = itemCast<Block>(content);
        for (Item* item : block ? block->rawContents() : std::vector<Item*>()) {
            const std::wstring* bound = item->userData().tryCast<std::wstring>();
            if (bound && *bound == key)
                return widgetOf(item);
        }
    }
    return nullptr;
}

QColor qColorOf(const Color& color)
{
    return QColor(color.red(), color.green(), color.blue());
}

// Reads what is really on the screen, other windows included, and not a fresh rendering of a
// widget. Pending events are handled first so that due repaints are in.
QColor screenPixel(int x, int y)
{
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage().pixelColor(0, 0);
}

/// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Answering false lets the paint go on to the widget; the counter just watches.
        return false;
    }
    int paints = 0;
};

// Brings up a complete WorkBench with one open and active project, and takes it down in the
// reverse order. Tests add their views through the host and reach the torn-off windows through
// windows() and windowOf().
class IsolatedWindowsOnTheDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These messages come up in a WorkBench without a real host application, and tolerating
        // them keeps them from failing a test.
        tolerateDiagnostic("Failed to get the arrangement area content!");
        tolerateDiagnostic("Failed to get the button definition of");
        tolerateDiagnostic("Hotkey duplicated!");
        tolerateDiagnostic("Failed to add the hotkey!");
        tolerateDiagnostic("pApp为空!");  // no splash screen of a host
        QtWindow::Hosting hosting;
        // The main window is looked up when it is asked for, so the hosting can be installed
        // before the WorkBench exists.
        hosting.mainWindow = []() -> QWidget* { return WorkBench::get()->qtWorkBenchWindow(); };
        hosting.makeTitleBar = &WindowTitleBar::make;
        // The previous hosting is kept because it is a process-wide setting that TearDown has to
        // put back.
        m_previousHosting = QtWindow::setHosting(std::move(hosting));
        workBench = plix::makeOwner<WorkBench>();
        workBench->initialize();
        // The stages are passed one after another, as in a real start; the desktop, with its areas
        // and bars, is there after the last.
        workBench->setWorkStage(EWorkStage::Initialized);
        workBench->setWorkStage(EWorkStage::WelcomePanel);
        workBench->setWorkStage(EWorkStage::Desktop);
        window = workBench->qtWorkBenchWindow();
        // Waits until the window fills the available screen, because the tests turn widget
        // positions into screen coordinates and a later resize would make the pointer miss.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->availableGeometry(); }));
        host.send<ProjectDisplayEventArgs>(ProjectDisplayEventArgs::EType::Opened, &host.project);
        // The project must count as active before the event that announces it, so that a receiver
        // asking the project gets the matching answer.
        host.project.active = true;
        host.send<ProjectDisplayEventArgs>(ProjectDisplayEventArgs::EType::Activated, &host.project);
    }
    void TearDown() override
    {
        // Closed from the inside out: the views, then their project, then the stage that displayed
        // them.
        for (auto& view : host.project.views)
            host.send<AssetDisplayEventArgs>(AssetDisplayEventArgs::EType::Closed, view.get());
        host.send<ProjectDisplayEventArgs>(ProjectDisplayEventArgs::EType::Closed, &host.project);
        if (workBench)
            workBench->setWorkStage(EWorkStage::Closed);
        // Objects that were marked for deletion go now, while the WorkBench they belonged to still
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        workBench = nullptr;
        // Put back once the WorkBench is gone, so that its windows have the test's hosting for as
        // long as they live.
        QtWindow::setHosting(std::move(m_previousHosting));
        recoverFromQuit();
    }

    std::vector<IsolatedArrangementArea*> windows() const
    {
        // Copied into a vector so that tests can index the windows. It is a snapshot, and a caller
        // asks again after each change.
        const std::list<IsolatedArrangementArea*> areas
            = workBench->desktop()->rootArrangementArea()->isolatedArrangementAreas();
        return {areas.begin(), areas.end()};
    }
    /// Drags `tab` down out of its bar and lets it go over the canvas.
    static bool dragDownOntoTheCanvas(QWidget* tab)
    {
        // Three points relative to the tab: its centre, then 400 pixels down, then 300 further
        // right and 100 lower. The pauses let the application see the press and the moves as
        // separate steps, so that a drag starts before the button is released.
        const QString start = screenPoint(tab, tab->rect().center());
        const QString below = screenPoint(tab, QPoint(tab->width() / 2, 400));
        const QString further = screenPoint(tab, QPoint(tab->width() / 2 + 300, 500));
        return xdo(QStringLiteral("mousemove %1 mousedown 1 sleep 0.15 mousemove %2 sleep 0.2 mousemove %3 sleep 0.2 "
                                  "mouseup 1")
                       .arg(start, below, further));
    }
    static QtWindow* windowOf(IsolatedArrangementArea* area)
    {
        // Answers null while the area has no shell yet, so a caller has to wait for the area and
        // its window before it uses the result.
        auto* shell
            = static_cast<QtIsolatedArrangementAreaContent*>(area->isolatedArrangementAreaContent()->windowShell());
        return shell ? shell->window() : nullptr;
    }

    // Declared before the WorkBench, so the host is destroyed after it and can still answer events
    // that are sent while it closes.
    ViewHost host;
    plix::OwnerPtr<WorkBench> workBench;
    QtWorkBenchWindow* window = nullptr;
    QtWindow::Hosting m_previousHosting;
};

TEST_F(IsolatedWindowsOnTheDesktop, ATabDraggedOffOpensAWindowAboveTheMainOneThatAsksItsViewBeforeItCloses)
{
    FakeView* first = host.open("1-1", L"Ground floor");
    host.open("1-2", L"First floor");
    host.open("1-3", L"Roof");
    ViewTabBar* bar = ViewTabBar::get();
    TabBar* tabs = bar->tabBar();
    ASSERT_EQ(tabs->rawTabs().size(), 3u);
    // The widget is taken before the drag; once the tab is torn off, position 0 belongs to the
    // next view.
    QWidget* tab = widgetOf(tabs->rawTabs()[0]);
    TOVI_WAIT_OR_STOP(tab && tab->isVisible());

    ASSERT_TRUE(dragDownOntoTheCanvas(tab));
    TOVI_WAIT_OR_STOP(windows().size() == 1u && windowOf(windows()[0])->isVisible());
    QtWindow* isolated = windowOf(windows()[0]);
    // The window can be visible before the view has moved in, so this waits until the view's own
    // top-level window is the isolated one.
    TOVI_WAIT_FOR(first->widget->isVisible() && first->widget->window() == isolated);
    EXPECT_EQ(tabs->rawTabs().size(), 2u);
    EXPECT_EQ(isolated->windowType(), Qt::Dialog) << "a parented window stays above the main one";
    EXPECT_EQ(isolated->parentWidget(), window);
    // The title carries the view's full caption, not the short one on the tab.
    EXPECT_EQ(isolated->windowTitleBar()->windowTitle(), first->fullCaption());
    EXPECT_TRUE(bar->returnButton()->enabled());
    saveScreen(QStringLiteral("isolated-window-light"));

    // Escape and the close button ask the view; this host keeps it, so the window stays.
    QWidget* canvas = windows()[0]->graphicsCanvas()->qtWidget();
    // A click on the canvas gives the isolated window the keyboard; without it Escape would go to
    // the window that had it before.
    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1 click 1").arg(centreOf(canvas))));
    TOVI_WAIT_FOR(QGuiApplication::focusWindow() == isolated->windowHandle());
    ASSERT_TRUE(xdo(QStringLiteral("key Escape")));
    TOVI_WAIT_FOR(first->closeCalls == 1);
    QWidget* close = titleButton(isolated->windowTitleBar(), L"toviCloseWindow");
    ASSERT_TRUE(close);
    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1 click 1").arg(centreOf(close))));
    // The second request comes from the close button: one call from Escape and one from here.
    TOVI_WAIT_FOR(first->closeCalls == 2);
    // A short pause gives a wrong close the time to happen. Checked at once, the window would
    // still be there either way.
    QTest::qWait(100);
    EXPECT_EQ(windows().size(), 1u);
    EXPECT_TRUE(isolated->isVisible());

    // The title bar's return button brings the view back, and its balloon goes with the window.
    QWidget* back = titleButton(isolated->windowTitleBar(), L"toviReturnToMainWindow");
    ASSERT_TRUE(back);
    // The pointer rests on the button first, so that its balloon is up when the click removes the
    // window beneath it.
    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1").arg(centreOf(back))));
    TOVI_WAIT_FOR(Balloon::get()->visible());
    ASSERT_TRUE(xdo(QStringLiteral("click 1")));
    TOVI_WAIT_FOR(windows().empty());
    EXPECT_EQ(tabs->rawTabs().size(), 3u);
    EXPECT_FALSE(bar->returnButton()->enabled());
    // Leaves time for a balloon that opens late, after its button has already gone.
    QTest::qWait(200);
    EXPECT_FALSE(Balloon::get()->visible()) << "no balloon points at a button that has gone";
}

TEST_F(IsolatedWindowsOnTheDesktop, ATornOffTabHangsFromThePointWhereItWasPressed)
{
    host.open("1-1", L"Ground floor");
    host.open("1-2", L"First floor");
    host.open("1-3", L"Roof");
    TabBar* tabs = ViewTabBar::get()->tabBar();

    // The first tab is grabbed near its left edge and pulled down, further than the start-drag
    // distance: once straight down, once after sliding it a little along the row, which it
    // follows at the point where it was grabbed. The hot spot is read while the drag runs.
    for (const int slide : {0, 24}) {
        // Looked up anew in each pass, because the first tear-off removes tab 0. The second pass
        // therefore drags First floor.
        QWidget* tab = widgetOf(tabs->rawTabs()[0]);
        TOVI_WAIT_OR_STOP(tab && tab->isVisible());
        // Well off the centre, so a hot spot taken from the middle of the tab would not match by
        // chance.
        const QPoint grabbed(6, tab->height() / 3);
        const std::size_t before = windows().size();
        // A value that no grab can produce, so the comparison fails if the poll never finds a
        // drag.
        QPoint hotSpot(-1, -1);
        QTimer poll;
        // The drag runs an event loop of its own, in which this timer keeps firing. The QDrag is
        // found as a child of the tab it started from, and is gone again after the drop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* drag = tab->findChild<QDrag*>())
                hotSpot = drag->hotSpot();
        });
        poll.start(10);
        // With a slide of 24 the pointer moves from x 6 to x 30 before it goes down. The tab
        // slides along with it, so the expected hot spot stays at x 6.
        const QPoint along = grabbed + QPoint(slide, 0);
        ASSERT_TRUE(
            xdo(QStringLiteral("mousemove %1 mousedown 1 sleep 0.15 mousemove %2 sleep 0.2 mousemove %3 sleep "
                               "0.2 mousemove %4 sleep 0.2 mousemove %5 sleep 0.2 mouseup 1")
                    .arg(screenPoint(tab, grabbed), screenPoint(tab, along), screenPoint(tab, along + QPoint(0, 60)),
                        screenPoint(tab, along + QPoint(0, 300)), screenPoint(tab, along + QPoint(200, 400)))));
        TOVI_WAIT_OR_STOP(windows().size() == before + 1);
        EXPECT_EQ(hotSpot, grabbed) << "slid by " << slide
                                    << ": the picture hangs from the grab, not from where the drag began";
    }
}

TEST_F(IsolatedWindowsOnTheDesktop, TheTileButtonTilesEveryViewOverTheCanvasAndTheReturnButtonBringsThemBack)
{
    // Kept in the order of opening, so that the paint counters below can name the view that stayed
    // unpainted.
    std::vector<FakeView*> views {
        host.open("1-1", L"Ground floor"), host.open("1-2", L"First floor"), host.open("1-3", L"Roof")};
    ViewTabBar* bar = ViewTabBar::get();
    QWidget* tile = widgetOf(itemCast<FamilyTypeButton>(bar->tileButton()));
    TOVI_WAIT_OR_STOP(tile && tile->isVisible());

    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1 click 1").arg(centreOf(tile))));
    TOVI_WAIT_OR_STOP(windows().size() == 3u);
    EXPECT_TRUE(DesktopArrangementArea::isTileWindowMode());
    QWidget* canvas = GraphicsCanvas::get()->qtWidget();
    const QRect over(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
    for (IsolatedArrangementArea* area : windows()) {
        QtWindow* tiled = windowOf(area);
        // Four pixels of tolerance on each side allow for window frames that reach slightly over
        // the canvas.
        TOVI_WAIT_FOR(tiled->isVisible() && over.adjusted(-4, -4, 4, 4).contains(tiled->frameGeometry()));
    }
    saveScreen(QStringLiteral("isolated-tiles-light"));
    QCoreApplication::processEvents();
    std::vector<QPoint> titlePoints;
    std::vector<QColor> titleColours;
    for (IsolatedArrangementArea* area : windows()) {
        const QRect frame = windowOf(area)->frameGeometry();
        // A point in the title bar: a quarter across, clear of the caption buttons at the end, and
        // four pixels below the top edge. Its colour in the light theme is kept for comparison.
        titlePoints.emplace_back(frame.left() + frame.width() / 4, frame.top() + 4);
        titleColours.push_back(screenPixel(titlePoints.back().x(), titlePoints.back().y()));
    }
    // Held by pointer because a QObject cannot be copied, and because the views keep the address
    // of their filter while the vector grows.
    std::vector<std::unique_ptr<PaintCounter>> counters;
    for (FakeView* view : views)
        counters.push_back(std::make_unique<PaintCounter>(view->widget.get()));
    // The counters are in place before the switch, so a paint they count can come from the new
    // theme.
    chooseTheme(*workBench, ETheme::Dark);
    for (std::size_t i = 0; i < views.size(); ++i)
        TOVI_WAIT_FOR(counters[i]->paints > 0) << "the view in window " << i << " shows the new theme";
    // On the screen, not in a fresh rendering: the windows repaint their edges, the gaps their
    // contents leave and their title bars in the new theme.
    const QColor line = qColorOf(Color::fromCode(ColorCode::Line01));
    const Color* background = BaseUtil::backgroundColorOf(ETheme::Dark);
    ASSERT_TRUE(background);
    for (std::size_t i = 0; i < windows().size(); ++i) {
        QtWindow* tiled = windowOf(windows()[i]);
        const QRect frame = tiled->frameGeometry();
        TOVI_WAIT_FOR(screenPixel(frame.left(), frame.center().y()) == line) << "the edge of window " << i;
        // right() is the last column inside the frame: a frame from 100 with a width of 300 ends
        // at 399, so this reads column 397, just inside the edge line.
        TOVI_WAIT_FOR(screenPixel(frame.right() - 2, frame.center().y()) == qColorOf(*background))
            << "the canvas's right margin in window " << i;
        // Compares with the colour noted before the switch at the same point, so a title bar that
        // was not repainted is found out.
        TOVI_WAIT_FOR(screenPixel(titlePoints[i].x(), titlePoints[i].y()) != titleColours[i])
            << "the title bar of window " << i;
    }
    saveScreen(QStringLiteral("isolated-tiles-dark"));
    const Color* border = bar->showMoreButton()->customizeAppearanceSetting()->borderColor();
    ASSERT_TRUE(border);
    EXPECT_EQ(*border, Color::fromCode(ColorCode::Line01)) << "the show-more button takes the new theme too";

    QWidget* back = widgetOf(itemCast<FamilyTypeButton>(bar->returnButton()));
    ASSERT_TRUE(back && bar->returnButton()->enabled());
    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1 click 1").arg(centreOf(back))));
    TOVI_WAIT_FOR(windows().empty());
    EXPECT_EQ(bar->tabBar()->rawTabs().size(), 3u);
    EXPECT_FALSE(DesktopArrangementArea::isTileWindowMode());
    // The theme was saved in the preferences, so the test itself returns to Light for the tests
    // that follow.
    chooseTheme(*workBench, ETheme::Light);
}

/// The captions of a tab bar's tabs, in order.
std::vector<std::wstring> captionsOf(TabBar* tabs)
{
    std::vector<std::wstring> captions;
    for (const Tab* tab : tabs->rawTabs())
        captions.push_back(tab->caption());
    return captions;
}

/// Whether exactly the bar's current tab shows selected.
bool oneCurrentTabShows(TabBar* tabs)
{
    const Tab* current = tabs->currentTab();
    int selected = 0;
    // Each selected tab adds one. The sum shows a second selected tab, which a look at the current
    // one alone would miss.
    for (const Tab* tab : tabs->rawTabs())
        selected += tab->selected();
    return current && current->selected() && selected == 1;
}

TEST_F(IsolatedWindowsOnTheDesktop, TheMainBarKeepsACurrentTabThroughTearOffsAndTilingKeepsTheOrderOfTheTabs)
{
    host.open("1-1", L"Ground floor");
    host.open("1-2", L"First floor");
    host.open("1-3", L"Roof");
    host.open("1-4", L"Cellar");
    ViewTabBar* bar = ViewTabBar::get();
    TabBar* tabs = bar->tabBar();
    ASSERT_EQ(tabs->rawTabs().size(), 4u);
    TOVI_WAIT_OR_STOP(oneCurrentTabShows(tabs));

    // A tab beside the current one, then the current one itself.
    for (const std::size_t torn : {std::size_t(1), tabs->rawTabs().size() - 2}) {
        // Both positions are worked out before the first tear-off: with four tabs the list is 1
        // and 2. Once First floor has gone, position 2 is Cellar, which was opened last and is
        // current.
        QWidget* tab = widgetOf(tabs->rawTabs()[torn]);
        TOVI_WAIT_OR_STOP(tab && tab->isVisible());
        const std::size_t before = windows().size();
        ASSERT_TRUE(dragDownOntoTheCanvas(tab));
        TOVI_WAIT_OR_STOP(windows().size() == before + 1);
        // After the current tab has left, the bar must have chosen another one by itself and must
        // show it as selected.
        TOVI_WAIT_FOR(oneCurrentTabShows(tabs)) << "after tearing off tab " << torn;
    }
    bar->retrieveIsolatedWindows();
    TOVI_WAIT_OR_STOP(windows().empty());
    TOVI_WAIT_FOR(oneCurrentTabShows(tabs));

    // The order is taken after the return from the tear-offs, so the comparison below is about
    // tiling and retrieving alone.
    const std::vector<std::wstring> order = captionsOf(tabs);
    ASSERT_EQ(order.size(), 4u);
    bar->tileIsolatedWindows();
    TOVI_WAIT_OR_STOP(windows().size() == 4u);
    bar->retrieveIsolatedWindows();
    TOVI_WAIT_OR_STOP(windows().empty());
    EXPECT_EQ(captionsOf(tabs), order);
    TOVI_WAIT_FOR(oneCurrentTabShows(tabs));
}

/// Records every drop on the desktop widget through the desktop's journal recorder, as the
/// platform's journal does while it records.
class DropRecorder : public QObject {
public:
    explicit DropRecorder(QWidget* desktop) : m_desktop(desktop)
    {
        // The journal registers its creators by class name. One creator gives both halves, the
        // recorder for the drop and the replayer that later repeats it.
        auto* creator = plix::JournalUtils::FindCreator(L"tovi::QtDesktop");
        EXPECT_TRUE(creator);
        if (creator) {
            recorder = creator->MakeRecorder();
            replayer = creator->MakeReplayer();
        }
        desktop->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An event filter runs before the widget handles the event, so the recorder sees the drop
        // while the tab is still in its bar and can note its index.
        if (watched == m_desktop && event->type() == QEvent::Drop && recorder) {
            std::wstring recordedName;
            plix::JournalParameters recordedParameters;
            // The members change only when the recorder accepts the event, so a refused drop
            // leaves the last good record in place.
            if (recorder->Record(plix::Any(watched), plix::Any(event), recordedName, recordedParameters)) {
                name = recordedName;
                parameters = recordedParameters;
            }
        }
        // The drop goes on to the desktop, which carries it out as it would without a recorder.
        return false;
    }
    bool replay()
    {
        // Repeats the last recorded drop. It answers false when there is no replayer or when the
        // replayer refuses the record.
        return replayer && replayer->Replay(plix::Any(static_cast<QObject*>(m_desktop)), name, parameters);
    }

    plix::OwnerPtr<plix::IJournalUiRecorder> recorder;
    plix::OwnerPtr<plix::IJournalUiReplayer> replayer;
    std::wstring name;
    plix::JournalParameters parameters;

private:
    QWidget* m_desktop;
};

TEST_F(IsolatedWindowsOnTheDesktop, ARecordedTabDropReplaysAsTheSameTearOff)
{
    host.open("1-1", L"Ground floor");
    host.open("1-2", L"First floor");
    TabBar* tabs = ViewTabBar::get()->tabBar();
    QWidget* tab = widgetOf(tabs->rawTabs()[1]);
    TOVI_WAIT_OR_STOP(tab && tab->isVisible());
    DropRecorder journal(workBench->desktop()->qtWidget());

    ASSERT_TRUE(dragDownOntoTheCanvas(tab));
    TOVI_WAIT_OR_STOP(windows().size() == 1u);
    EXPECT_EQ(journal.name, L"QEvent::Drop");
    // The record holds the bar's name and the tab's index as text, so it fits a later state of the
    // bar as long as the positions agree.
    EXPECT_EQ(journal.parameters,
        (plix::JournalParameters {{L"ArrangementAreaContent", L"ViewTabBar"}, {L"TabIndex", L"1"}}));

    // Back in the bar, the recorded drop tears the same tab off again.
    workBench->desktop()->rootArrangementArea()->closeAllIsolatedArrangementAreas(true);
    // Checked without a wait: the forced close has returned the view to the bar by the time the
    // call is back.
    ASSERT_TRUE(windows().empty());
    ASSERT_EQ(tabs->rawTabs().size(), 2u);
    // Tab 1 is the one torn off, so the tab at 0 must remain. Its user data is noted now to prove
    // that the replay took the other one.
    const std::string staying = tabs->rawTabs()[0]->userData().cast<std::string>();
    ASSERT_TRUE(journal.replay());
    ASSERT_EQ(windows().size(), 1u);
    ASSERT_EQ(tabs->rawTabs().size(), 1u);
    EXPECT_EQ(tabs->rawTabs()[0]->userData().cast<std::string>(), staying);
}

TEST_F(IsolatedWindowsOnTheDesktop, ATabLetGoOverItsOwnBarStaysThereAndSoDoesItsReplay)
{
    host.open("1-1", L"Ground floor");
    host.open("1-2", L"First floor");
    TabBar* tabs = ViewTabBar::get()->tabBar();
    QWidget* tab = widgetOf(tabs->rawTabs()[0]);
    TOVI_WAIT_OR_STOP(tab && tab->isVisible());
    DropRecorder journal(workBench->desktop()->qtWidget());

    // Pulled down over the canvas, then back and let go over the bar.
    const QString start = screenPoint(tab, tab->rect().center());
    const QString below = screenPoint(tab, QPoint(tab->width() / 2, 400));
    // Ends 20 pixels to the right of where the drag began, at the height of the bar, so the tab is
    // let go over its own row.
    const QString back = screenPoint(tab, QPoint(tab->width() / 2 + 20, tab->height() / 2));
    ASSERT_TRUE(xdo(QStringLiteral("mousemove %1 mousedown 1 sleep 0.15 mousemove %2 sleep 0.2 mousemove %3 sleep 0.2 "
                                   "mouseup 1")
                        .arg(start, below, back)));
    // This drop leaves no new window to wait for, so the recorded name serves as the sign that it
    // arrived.
    TOVI_WAIT_OR_STOP(journal.name == L"QEvent::Drop");
    // The name is set before the desktop handles the drop, so the events are worked off before the
    // test looks for a window.
    QCoreApplication::processEvents();
    EXPECT_TRUE(windows().empty());
    ASSERT_EQ(tabs->rawTabs().size(), 2u);

    // Replayed, the drop leaves the tab where it is, as it did.
    ASSERT_TRUE(journal.replay());
    EXPECT_TRUE(windows().empty());
    EXPECT_EQ(tabs->rawTabs().size(), 2u);
}

TEST_F(IsolatedWindowsOnTheDesktop, ClosingTheStagesTakesTheWindowsBackFirst)
{
    FakeView* first = host.open("1-1", L"Ground floor");
    // Replaying a journal entry for tab 0 tears the view off directly. It needs no pointer, and
    // the window is there when the call returns.
    ASSERT_TRUE(ViewTabBar::get()->onReplayJournal({{L"TabIndex", L"0"}}));
    ASSERT_EQ(windows().size(), 1u);
    // The window may be deleted together with the stage. The QPointer turns null then, so the
    // check below can accept a deleted window as well as a hidden one.
    QPointer<QtWindow> isolated = windowOf(windows()[0]);

    workBench->setWorkStage(EWorkStage::Closed);
    expectDiagnostic("Failed to handleEvent!", 2);  // the bar has gone with the stage when the view closes

    EXPECT_FALSE(isolated && isolated->isVisible());
    EXPECT_EQ(first->closeCalls, 0) << "by force, without asking the view";
    // The canvas must still know the view under its id: closing the isolated window gave the view
    // back and did not close it.
    EXPECT_EQ(GraphicsCanvas::get()->assetDisplayById(first->id()), first);
}

TEST_F(IsolatedWindowsOnTheDesktop, AWidgetThatGoesWithTheKeyboardHandsItToTheViewAndNotToTheNextField)
{
    FakeView* view = host.open("1-1", L"Ground floor");
    QWidget* shown = view->widget.get();
    TOVI_WAIT_OR_STOP(shown->isVisible());
    window->activateWindow();
    TOVI_WAIT_OR_STOP(window->isActiveWindow());
    // A button of a pallet with the keyboard, and the field that comes after it.
    QPushButton button(QStringLiteral("Tab"), window);
    QLineEdit field(QStringLiteral("A long name"), window);
    button.move(20, 300);
    field.move(20, 340);
    button.show();
    field.show();
    // A line edit that gets the focus through the tab order selects its text. The selection would
    // thus betray that the keyboard passed through the field, even if the view has it in the end.
    const auto keyboardWithTheView = [&] { return QApplication::focusWidget() == shown && !field.hasSelectedText(); };

    // The button hides, as a pallet that floats or docks.
    button.setFocus(Qt::MouseFocusReason);
    TOVI_WAIT_OR_STOP(button.hasFocus());
    button.hide();
    TOVI_WAIT_FOR(keyboardWithTheView()) << "the keyboard went to " << QApplication::focusWidget();

    // The window comes back to the front after its widget went, as from a floating pallet.
    button.show();
    button.setFocus(Qt::MouseFocusReason);
    TOVI_WAIT_OR_STOP(button.hasFocus());
    // Without a parent this is a top-level window, so activating it takes the keyboard away from
    // the main window.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    TOVI_WAIT_OR_STOP(other.isActiveWindow());
    // The button hides while its window is inactive, so the main window has lost the widget it
    // would give the keyboard back to.
    button.hide();
    other.hide();
    window->activateWindow();
    TOVI_WAIT_OR_STOP(window->isActiveWindow());
    TOVI_WAIT_FOR(keyboardWithTheView()) << "the keyboard went to " << QApplication::focusWidget();
}

TEST_F(IsolatedWindowsOnTheDesktop, AWindowACommandOpensKeepsTheKeyboardAlsoWhenTheRefreshRunsACommand)
{
    FakeView* view = host.open("1-1", L"Ground floor");
    TOVI_WAIT_OR_STOP(view->widget->isVisible());
    // A host command whose status refresh, at the finish of every command, runs a small one.
    struct RefreshRunsACommand : ButtonToolDefinition {
        // Being a tool definition is enough to receive the status refresh; a click on it does
        // nothing.
        RefreshRunsACommand() : ButtonToolDefinition(L"isolatedWindowsTestRefresh", true, plix::OwnerPtr<Info>()) { }
        void onClicked() override { }
        void onRefreshStatus() override
        {
            // A complete command, begun and ended inside the refresh that follows the outer
            // command. Code that remembers the state of one running command has to survive this.
            Utility::setExecutingCommand(L"fromTheRefresh", true, nullptr);
            Utility::setExecutingCommand(L"fromTheRefresh", false, nullptr);
        }
    };
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "the refresh runs a command" : "the refresh runs none");
        // Filled in the nested pass alone and destroyed at the end of that pass, so the first pass
        // runs without the extra command.
        std::optional<RefreshRunsACommand> refresher;
        if (nested)
            refresher.emplace();
        window->activateWindow();
        TOVI_WAIT_OR_STOP(window->isActiveWindow());
        // The command opens a pallet of its own, which takes the keyboard, and ends.
        Utility::setExecutingCommand(L"opensAPallet", true, nullptr);
        QWidget pallet;
        pallet.resize(200, 150);
        pallet.show();
        pallet.activateWindow();
        TOVI_WAIT_OR_STOP(pallet.isActiveWindow());
        Utility::setExecutingCommand(L"opensAPallet", false, nullptr);
        // The keyboard could be pulled back some time after the command has ended, so the test
        // waits before it looks.
        QTest::qWait(300);
        EXPECT_TRUE(pallet.isActiveWindow()) << "the keyboard went back to " << QApplication::activeWindow();
    }
}

TEST_F(IsolatedWindowsOnTheDesktop, ShowingEveryProjectWhileTiledBringsTheViewsBackWithTheCurrentOneShown)
{
    // Views that a host shows when the library asks, as a host does.
    for (FakeView* view : {host.open("1-1", L"Ground floor"), host.open("1-2", L"First floor")})
        view->onActivate
            = [this, view] { host.send<AssetDisplayEventArgs>(AssetDisplayEventArgs::EType::Activated, view); };
    // Another project, not shown until every project is.
    FakeProject other(L"Garden", &host.manager);
    // The view is added without an Opened event of its own, so it should get a tab only when the
    // manager shows the views of all projects.
    other.addView("2-1", L"Shed");
    host.send<ProjectDisplayEventArgs>(ProjectDisplayEventArgs::EType::Opened, &other);
    ViewTabBar* bar = ViewTabBar::get();
    bar->tileIsolatedWindows();
    TOVI_WAIT_OR_STOP(windows().size() == 2u && DesktopArrangementArea::isTileWindowMode());

    for (const bool all : {true, false}) {
        // The flag is set before the event, because a receiver is handed the manager and reads the
        // new state from it.
        host.manager.showingAll = all;
        DisplayManagerEventArgs args(DisplayManagerEventArgs::EType::ShowAllChanged, &host.manager);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
        SCOPED_TRACE(all ? "all shown" : "one shown");
        // The first pass starts with two tiled windows, and the change has to bring them back
        // before send() returns, so there is no wait here.
        EXPECT_TRUE(windows().empty());
        EXPECT_FALSE(DesktopArrangementArea::isTileWindowMode());
        const Tab* current = bar->tabBar()->currentTab();
        ASSERT_TRUE(current) << "no tab is current";
        // Two views of the first project and one of the second make three tabs; with one project
        // shown again, two remain.
        EXPECT_EQ(bar->tabBar()->rawTabs().size(), all ? 3u : 2u);
        // A current tab is not enough: the canvas must hold a view widget, and it must be visible.
        TOVI_WAIT_FOR(GraphicsCanvas::get()->qtGraphicsCanvas()->viewWidget()
            && GraphicsCanvas::get()->qtGraphicsCanvas()->viewWidget()->isVisible());
    }
    // TearDown closes the host's own project only, and this one ends with the test, so it is
    // closed here.
    host.send<ProjectDisplayEventArgs>(ProjectDisplayEventArgs::EType::Closed, &other);
}

void press(const char* keys)
{
    // Keys are separated by single spaces and pressed in turn: "F10 Down" becomes the arguments
    // key, F10 and Down. A combination such as ctrl+Tab stays one argument.
    input::pointer(QString::fromLatin1(keys).prepend(QStringLiteral("key ")).split(QLatin1Char(' ')));
}

/// Whether the ring that marks the keyboard on the ribbon is up, holds the keyboard and lies
/// around `place`.
bool ringedOnTheRibbon(const QWidget* window, const QWidget* place)
{
    const QWidget* ring = window->findChild<QWidget*>(QStringLiteral("toviRibbonKeys"));
    // The ring is found by its object name and may not exist before its first use, so a missing
    // ring counts as not shown.
    if (!ring || !place || !ring->isVisible() || !ring->hasFocus())
        return false;
    const QRect around(ring->mapToGlobal(QPoint()), ring->size());
    const QRect marked(place->mapToGlobal(QPoint()), place->size());
    // The ring must enclose the place and be less than twelve pixels wider. Around a tab 80 pixels
    // wide it may measure up to 91, so a ring around the whole row fails.
    return around.contains(marked) && around.width() < marked.width() + 12;
}

TEST_F(IsolatedWindowsOnTheDesktop, F10OrAltAloneTakesTheKeyboardToTheRibbonAndEscapeOrAPressGivesItBack)
{
    FakeView* view = host.open("1-1", L"Ground floor");
    QWidget* shown = view->widget.get();
    TOVI_WAIT_OR_STOP(shown->isVisible());
    window->activateWindow();
    TOVI_WAIT_OR_STOP(window->isActiveWindow());
    shown->setFocus(Qt::MouseFocusReason);
    TOVI_WAIT_OR_STOP(shown->hasFocus());
    WorkspaceTabBar* tabs = WorkspaceTabBar::get();
    // The Right key needs a second workspace to go to, and the expected positions start from the
    // first.
    ASSERT_TRUE(tabs && tabs->count() >= 2 && tabs->currentIndex() == 0);
    // Asks the bar at each use, so the answer is the tab's present widget.
    const auto tabWidget = [&](int index) -> QWidget* { return tabs->workspaceTabAt(index)->qtItem(); };

    // F10 and Alt alone are two ways to the same state. The first pass ends with the first
    // workspace current and the keyboard in the view, which is where the second has to start.
    for (const char* road : {"F10", "alt"}) {
        SCOPED_TRACE(road);
        press(road);
        TOVI_WAIT_OR_STOP(ringedOnTheRibbon(window, tabWidget(0)));
        // Right makes the next workspace current, as a click on its tab does; Left goes back.
        press("Right");
        TOVI_WAIT_FOR(tabs->currentIndex() == 1 && ringedOnTheRibbon(window, tabWidget(1)));
        press("Left");
        TOVI_WAIT_FOR(tabs->currentIndex() == 0 && ringedOnTheRibbon(window, tabWidget(0)));
        press("Escape");
        // Escape returns the keyboard to the widget that had it before, here the view, and takes
        // the ring down.
        TOVI_WAIT_FOR(shown->hasFocus()) << "the keyboard went to " << QApplication::focusWidget();
        EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("toviRibbonKeys"))->isVisible());
    }

    // Down goes into the enabled buttons of the tab, from the left, and Up back to the tab; Return
    // presses the ringed one, after giving the keyboard back.
    std::vector<QtButtonEx*> buttons;
    for (QtButtonEx* button : MainToolbar::get()->qtWidget()->findChildren<QtButtonEx*>())
        if (button->isVisible() && button->isEnabled() && button->state() != QtButtonEx::Disabled)
            buttons.push_back(button);
    ASSERT_FALSE(buttons.empty());
    // findChildren answers in the order of the object tree, so the buttons are sorted by their
    // place on the screen to find the leftmost, where Down is expected to go.
    std::sort(buttons.begin(), buttons.end(), [](const QWidget* one, const QWidget* other) {
        return one->mapToGlobal(QPoint()).x() < other->mapToGlobal(QPoint()).x();
    });
    press("F10 Down");
    TOVI_WAIT_OR_STOP(ringedOnTheRibbon(window, buttons[0]));
    saveScreen(QStringLiteral("ribbon-keyboard-on-a-button-light"));
    press("Up");
    TOVI_WAIT_OR_STOP(ringedOnTheRibbon(window, tabWidget(0)));
    press("Down");
    TOVI_WAIT_OR_STOP(ringedOnTheRibbon(window, buttons[0]));
    int pressed = 0;
    // Counts the clicks, so that a Return that pressed the button twice would not pass unnoticed.
    QObject::connect(buttons[0], &QAbstractButton::clicked, [&] { ++pressed; });
    press("Return");
    TOVI_WAIT_FOR(pressed == 1);
    // Checked without a wait, since the keyboard goes back before the button is pressed.
    EXPECT_TRUE(shown->hasFocus()) << "the keyboard went to " << QApplication::focusWidget();
}

TEST_F(IsolatedWindowsOnTheDesktop, CtrlTabAndCtrlShiftTabMakeTheNextAndThePreviousViewCurrent)
{
    std::vector<FakeView*> views;
    for (const char* id : {"1-1", "1-2", "1-3"}) {
        views.push_back(host.open(id, QString::fromLatin1(id).toStdWString()));
        FakeView* view = views.back();
        // Set after the view was opened. From here on, a request to come up is answered with an
        // Activated event, as a host would do, and the lambda keeps its own copy of the view
        // pointer.
        view->onActivate
            = [this, view] { host.send<AssetDisplayEventArgs>(AssetDisplayEventArgs::EType::Activated, view); };
    }
    TabBar* tabs = ViewTabBar::get()->tabBar();
    // The view opened last is current, so the walk starts at index 2, the end of the row.
    TOVI_WAIT_OR_STOP(views.back()->widget->isVisible() && tabs->currentIndex() == 2);
    window->activateWindow();
    TOVI_WAIT_OR_STOP(window->isActiveWindow());
    views.back()->widget->setFocus(Qt::MouseFocusReason);
    // Round at the end, and back round at the start; each view asked to come up as a click asks it.
    press("ctrl+Tab");
    // From 2 the next view wraps round to 0; the two steps back below then go from 0 to 2 and from
    // 2 to 1.
    TOVI_WAIT_FOR(tabs->currentIndex() == 0 && views[0]->widget->isVisible());
    // One key press asks the view once.
    EXPECT_EQ(views[0]->activateCalls, 1);
    press("ctrl+shift+Tab");
    TOVI_WAIT_FOR(tabs->currentIndex() == 2 && views[2]->widget->isVisible());
    press("ctrl+shift+Tab");
    TOVI_WAIT_FOR(tabs->currentIndex() == 1 && views[1]->widget->isVisible());
}

TEST_F(IsolatedWindowsOnTheDesktop, TypedHotkeysReachTheHotkeysFromASliderOfAPalletAndFromATornOffWindowOnce)
{
    // The host turns typed hotkeys on in its answer to the library's HotkeysEventArgs, so the flag
    // is set before a key is pressed.
    host.typedHotkeys = true;
    HotkeyManager* hotkeys = HotkeyManager::get();
    // Looks for the letters in the prompt that the hotkey manager shows, without regard to case,
    // because the prompt may show them in another case than they were typed.
    const auto typed = [&](const char* letters) {
        return QString::fromStdWString(hotkeys->GetHotKeyPromptMessage())
            .contains(QLatin1String(letters), Qt::CaseInsensitive);
    };
    FakeView* view = host.open("1-1", L"Ground floor");
    QWidget* shown = view->widget.get();
    TOVI_WAIT_OR_STOP(shown->isVisible());
    window->activateWindow();
    TOVI_WAIT_OR_STOP(window->isActiveWindow());

    // A slider in a docked pallet takes no letters.
    QWidget* pallet = nullptr;
    for (QWidget* one : window->findChildren<QWidget*>())
        if (!pallet && dynamic_cast<QtPalletWithArrangementArea*>(one) && one->isVisible())
            pallet = one;
    ASSERT_TRUE(pallet) << "no pallet is docked";
    // A child of the docked pallet but owned by the test's stack, so it leaves the pallet before
    // the window is closed.
    QSlider slider(Qt::Horizontal, pallet);
    slider.setGeometry(8, 8, 120, 24);
    slider.show();
    slider.setFocus(Qt::TabFocusReason);
    TOVI_WAIT_OR_STOP(slider.hasFocus());
    press("h e");
    TOVI_WAIT_FOR(typed("he"));
    press("Escape");
    // Typing must be over before the next part, or its letters would be added to these.
    TOVI_WAIT_FOR(!hotkeys->isTyping());
    EXPECT_TRUE(slider.hasFocus()) << "the Escape that cancels the typing took the keyboard away";

    // A view torn off into a window of its own has the keyboard there, and each letter is typed once.
    FakeView* other = host.open("1-2", L"First floor");
    TOVI_WAIT_OR_STOP(other->widget->isVisible());
    // The view opened last has the last tab, so this tears off First floor, whose widget is
    // checked for the keyboard below.
    Tab* tab = ViewTabBar::get()->tabBar()->rawTabs().back();
    ASSERT_TRUE(dragDownOntoTheCanvas(widgetOf(tab)));
    TOVI_WAIT_OR_STOP(windows().size() == 1u && windowOf(windows().front()));
    QtWindow* torn = windowOf(windows().front());
    TOVI_WAIT_OR_STOP(torn->isVisible() && torn->isActiveWindow());
    TOVI_WAIT_FOR(QApplication::focusWidget() == other->widget.get())
        << "the keyboard is at " << QApplication::focusWidget();
    press("h e");
    TOVI_WAIT_FOR(typed("he"));
    // The search for "he" would also succeed in "hhee", which is what letters typed twice would
    // give, so a double h is ruled out separately.
    EXPECT_FALSE(typed("hh")) << "a letter was typed twice";
    press("Escape");
    TOVI_WAIT_FOR(!hotkeys->isTyping());
}

}  // namespace
