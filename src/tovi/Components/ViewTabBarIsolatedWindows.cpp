// The view tab bar's share of the isolated view windows: tearing a tab off into a window of its
// own, moving a view's tab between bars, tiling the windows and bringing them back, and the area
// events of a window's tree.

#include <tovi/Components/ViewTabBar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/LayoutConfiguration.h>
#include <tovi/Base/DragMove/DragMove.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Items/Qt/QtTab.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Layout/IsolatedWindowShell.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/Display/ReportedClosed.h>
#include <tovi/Components/GraphicsCanvas.h>

#include <plix/Any.h>
#include <plix/Journal.h>
#include <plix/WeakPtr.h>

#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace tovi {
namespace {

const wchar_t* const kIsolatedLayout = L"IsolatedViewLayout.xml";
const wchar_t* const kTabIndex = L"TabIndex";
// Recorded with a drop that let the tab go over its own bar, where it stayed.
const wchar_t* const kKeptOnBar = L"KeptOnBar";
constexpr const char* kFailedToTransfer = "Failed to transfer!";
constexpr const char* kFailedToCreateWindow = "Failed to create an isolated arrangement area!";
constexpr const char* kUnreachableSoon = "The programme should not reach here. Fix it soon!";

}  // namespace

bool ViewTabBar::isHeldInIsolatedWindow(const std::string& id) const
{
    const DesktopArrangementArea* desktop = desktopArea();
    if (!desktop)
        return false;
    for (IsolatedArrangementArea* isolated : desktop->isolatedArrangementAreas()) {
        const GraphicsCanvas* canvas = isolated ? isolated->graphicsCanvas() : nullptr;
        if (canvas && canvas->assetDisplayById(id))
            return true;
    }
    return false;
}

bool ViewTabBar::onDragOff(Tab* tab)
{
    if (!m_main)
        return dragBackToMainBar(tab);
    plix::OwnerPtr<DragMove> drag = DragMove::make(tab, DragMove::Anywhere | DragMove::Content);
    TOVI_CHECK(drag, "dragMove为空", return false);
    drag->setDragCursor(L":/images/DragMove/DragCursor.png");
    if (GraphicsCanvas* canvas = relatedGraphicsCanvas()) {
        if (QWidget* window = canvas->windowId() ? QWidget::find(WId(canvas->windowId())) : nullptr)
            drag->appendRepretationWidget(window);
    }
    // The picture hangs where the tab was pressed, not where the cursor is once the drag has
    // gone beyond the start distance.
    TabBar* bar = itemCast<TabBar>(tab->parent());
    if (const QtTabBar* view = bar ? bar->qtItem() : nullptr)
        drag->setHotSpot(view->pressPosition(), true);
    // The drop only notes where it landed: the tab is taken off once the drag loop has ended.
    bool dropped = false;
    QPoint droppedAt;
    drag->setOnDrop([&dropped, &droppedAt](DragMove*) {
        dropped = true;
        droppedAt = QCursor::pos();
    });
    const int index = bar ? bar->indexOf(tab) : -1;
    plix::WeakPtr<ViewTabBar> self(this);
    // The desktop records the drop as it lands, where the cursor is then; its replay does what
    // the drop does.
    drag->setOnRecordJournal(
        [key = key(), index, self](std::wstring& recordedKey, std::map<std::wstring, std::wstring>& parameters) {
            recordedKey = key;
            parameters[kTabIndex] = std::to_wstring(index);
            if (self && self->isShownAt(QCursor::pos()))
                parameters[kKeptOnBar] = L"1";
        });
    plix::WeakPtr<Tab> dragged(tab);
    drag->run();
    drag.reset();
    if (!dropped || !self || !dragged || isShownAt(droppedAt))
        return true;
    handleDrop(dragged.get());
    return true;
}

bool ViewTabBar::dragBackToMainBar(Tab* tab)
{
    plix::OwnerPtr<DragMove> drag = DragMove::make(tab, DragMove::Anywhere | DragMove::Content);
    TOVI_CHECK(drag, "dragMove为空", return false);
    drag->setDragCursor(L":/images/DragMove/DragCursor.png");
    bool dropped = false;
    QPoint droppedAt;
    drag->setOnDrop([&dropped, &droppedAt](DragMove*) {
        dropped = true;
        droppedAt = QCursor::pos();
    });
    const plix::WeakPtr<ViewTabBar> self(this);
    const plix::WeakPtr<Tab> dragged(tab);
    drag->run();
    drag.reset();
    if (dropped && self && dragged)
        bringBackOver(droppedAt, dragged.get());
    return true;
}

bool ViewTabBar::bringBackOver(const QPoint& globalPoint, const Tab* tab)
{
    ViewTabBar* mainBar = get();
    if (m_main || !mainBar || !mainBar->isShownAt(globalPoint))
        return false;
    TabBar* bar = rawToolbar() ? tabBar() : nullptr;
    if (bar && !tab)
        tab = bar->currentTab();
    IAssetDisplay* view = bar && tab ? viewOf(tab) : nullptr;
    GraphicsCanvas* canvas = relatedGraphicsCanvas();
    GraphicsCanvas* mainCanvas = mainBar->relatedGraphicsCanvas();
    if (!view || !canvas || !mainCanvas)
        return false;
    const std::string id = view->id();
    const int index = mainBar->dropIndexAt(globalPoint);
    const plix::WeakPtr<ViewTabBar> main(mainBar);
    if (bar->rawTabs().size() == 1) {
        // Closed by force, the window gives its last view back to the main bar, and this bar goes
        // with it.
        closeIsolatedWindow(true);
    } else {
        transfer(mainBar, view, nullptr);
        canvas->transfer(mainCanvas, view, nullptr, true);
    }
    if (main)
        main->placeTabAt(id, index);
    return true;
}

int ViewTabBar::dropIndexAt(const QPoint& globalPoint) const
{
    TabBar* bar = rawToolbar() ? tabBar() : nullptr;
    if (!bar)
        return 0;
    // Before the first shown tab whose middle lies right of the point; after the last otherwise.
    const std::vector<Tab*> tabs = bar->rawTabs();
    int index = int(tabs.size());
    int nearest = std::numeric_limits<int>::max();
    for (int i = 0; i < int(tabs.size()); ++i) {
        const QWidget* shown = tabs[i] && tabs[i]->qtItem() ? tabs[i]->qtItem() : nullptr;
        if (!shown || !shown->isVisible())
            continue;
        const int middle = shown->mapToGlobal(shown->rect().center()).x();
        if (middle > globalPoint.x() && middle < nearest) {
            nearest = middle;
            index = i;
        }
    }
    return index;
}

void ViewTabBar::placeTabAt(const std::string& id, int index)
{
    TabBar* bar = rawToolbar() ? tabBar() : nullptr;
    const Tab* tab = bar ? tabOf(bar, id) : nullptr;
    if (!tab)
        return;
    const int last = int(bar->rawTabs().size()) - 1;
    int at = bar->indexOf(tab);
    // The tab itself left its old place: a place after it is one less.
    const int target = std::clamp(at < index ? index - 1 : index, 0, last);
    for (; at > target; --at)
        bar->swapTab(at - 1, at);
    for (; at < target; ++at)
        bar->swapTab(at, at + 1);
    // Swaps move tabs under the current index: the row marks the tab now there, and the host
    // activates its view, as a click on the tab does.
    if (bar->currentIndex() != target) {
        bar->setCurrentIndex(target, true);
        return;
    }
    if (QtTabBar* row = bar->qtItem())
        row->setCurrentIndex(target);
    onCurrentIndexChanged(bar);
}

bool ViewTabBar::isShownAt(const QPoint& globalPoint) const
{
    const QWidget* widget = qtWidget();
    return widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(globalPoint));
}

bool ViewTabBar::onReplayJournal(const std::map<std::wstring, std::wstring>& parameters)
{
    auto found = parameters.find(kTabIndex);
    TOVI_CHECK(found != parameters.end(), "Failed to get the tab index!", return false);
    TabBar* bar = rawToolbar() ? tabBar() : nullptr;
    if (!bar)
        return false;
    bool ok = false;
    const int index = QString::fromStdWString(found->second).toInt(&ok, 10);
    const std::vector<Tab*> tabs = bar->rawTabs();
    if (!ok || index < 0 || index >= int(tabs.size()) || !tabs[index])
        return false;
    auto kept = parameters.find(kKeptOnBar);
    if (kept == parameters.end() || kept->second != L"1")
        handleDrop(tabs[index]);
    return true;
}

void ViewTabBar::handleDrop(Tab* tab)
{
    TOVI_CHECK(tab, "Failed to drop a non-tab item!", return );
    // The view is found before any window is made, so that a failed look-up leaves none behind.
    IAssetDisplay* view = viewOf(tab);
    TOVI_CHECK(view, "", return );
    TabBar* bar = itemCast<TabBar>(tab->parent());
    const IAssetDisplay* next = nullptr;
    if (bar) {
        const std::vector<Tab*> tabs = bar->rawTabs();
        const int index = bar->indexOf(tab);
        const int neighbour = index > 0 ? index - 1 : index + 1;
        if (index >= 0 && neighbour < int(tabs.size()))
            next = viewOf(tabs[neighbour]);
    }
    IsolatedArrangementArea* isolated = takeOff(view, next, true);
    if (!isolated)
        return;
    isolated->isolatedArrangementAreaContent()->setWindowTitle(view->fullCaption());
    // The window's bar asks the host to activate the view, and the host may close the window in
    // its answer: only a window still there is shown. It was made all the same.
    const plix::WeakPtr<IsolatedArrangementArea> window(isolated);
    isolated->setDirectDisplayUnitActive(true);
    if (window)
        window->isolatedArrangementAreaContent()->show();
    plix::JournalUtils::AddCheckData(L"Isolated_Window_Created", L"Successfully");
}

void ViewTabBar::takeTabOffViewTabBar(const Tab* tab)
{
    TOVI_CHECK(tab, "tab为空!", return );
    TOVI_CHECK(relatedGraphicsCanvas(), "gfxCanvas为空!", return );
    IAssetDisplay* view = viewOf(tab);
    TOVI_CHECK(view, "display为空!", return );
    IsolatedArrangementArea* isolated = takeOff(view, nullptr, false);
    if (!isolated)
        return;
    // Tiled windows show no tab bar.
    if (ViewTabBar* minor = isolated->viewTabBar())
        minor->setVisible(false);
    isolated->isolatedArrangementAreaContent()->setWindowTitle(view->fullCaption());
}

IsolatedArrangementArea* ViewTabBar::takeOff(IAssetDisplay* view, const IAssetDisplay* next, bool showNext)
{
    GraphicsCanvas* canvas = relatedGraphicsCanvas();
    DesktopArrangementArea* desktop = desktopArea();
    IsolatedArrangementArea* isolated = nullptr;
    if (canvas && desktop) {
        IsolatedLayoutConfiguration reader(desktop);
        isolated = reader.read(kIsolatedLayout);
    }
    GraphicsCanvas* window = isolated ? isolated->graphicsCanvas() : nullptr;
    if (!window || !isolated->isolatedArrangementAreaContent()) {
        // A window without a canvas would stay empty and hidden, yet count and be tiled.
        if (isolated)
            desktop->removeIsolatedArrangementArea(isolated);
        TOVI_WARN(kFailedToCreateWindow);
        return nullptr;
    }
    if (ViewTabBar* minor = isolated->viewTabBar())
        transfer(minor, view, next);
    canvas->transfer(window, view, next, showNext);
    return isolated;
}

void ViewTabBar::transfer(ViewTabBar* target, IAssetDisplay* view, const IAssetDisplay* next)
{
    TOVI_CHECK(target && view, kFailedToTransfer, return );
    TabBar* from = rawToolbar() ? tabBar() : nullptr;
    TabBar* to = target->rawToolbar() ? target->tabBar() : nullptr;
    TOVI_CHECK(from && to, kFailedToTransfer, return );
    const Tab* tab = tabOf(from, view->id());
    TOVI_CHECK(tab && !tabOf(to, view->id()), kFailedToTransfer, return );

    const std::wstring caption = tab->caption();
    const std::wstring toolTip = tab->toolTip();
    const plix::Any id = tab->userData();
    from->removeTab(tab);
    if (next) {
        if (const Tab* nextTab = tabOf(from, next->id()))
            from->setCurrentIndex(from->indexOf(nextTab), false);
    }
    // The target's own icon records: this bar, and its records, may go first.
    const Tab* added = to->addTab(caption, {target->m_tabIcon.get(), target->m_tabClose.get()}, id, toolTip);
    if (!to->currentTab() || to->currentIndex() < 0)
        to->setCurrentIndex(int(to->rawTabs().size()) - 1, false);
    if (target->m_main && added)
        target->placeInViewOrder(to, added, *view);
}

void ViewTabBar::placeInViewOrder(TabBar* bar, const Tab* tab, IAssetDisplay& view) const
{
    IProjectDisplay* project = view.projectDisplay();
    if (!project)
        return;
    const std::vector<std::string> order = project->assetDisplayOrder();
    const auto rank
        = [&order](const std::string& id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    const std::string* id = viewIdOf(tab);
    if (!id)
        return;
    // The tab goes before the first tab of its project that comes after it in the project's
    // order; another project's tabs, shown with every project's, keep their places.
    const std::vector<Tab*> tabs = bar->rawTabs();
    int target = -1;
    for (int index = 0; index < int(tabs.size()) && target < 0; ++index) {
        const std::string* other = viewIdOf(tabs[index]);
        IAssetDisplay* shown = other && tabs[index] != tab ? project->assetDisplayById(*other) : nullptr;
        if (shown && rank(*other) > rank(*id))
            target = index;
    }
    if (target < 0)
        return;
    const Tab* current = bar->currentTab();
    for (int index = bar->indexOf(tab); index > target; --index)
        bar->swapTab(index - 1, index);
    if (current && bar->indexOf(current) != bar->currentIndex())
        bar->setCurrentIndex(bar->indexOf(current), false);
    if (QtTabBar* row = bar->qtItem())
        row->fitTabs();
}

void ViewTabBar::tileIsolatedWindows()
{
    TabBar* bar = rawToolbar() ? tabBar() : nullptr;
    TOVI_CHECK(bar, "bar为空!", return );
    const std::vector<Tab*> tabs = bar->rawTabs();
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it)
        takeTabOffViewTabBar(*it);
    TOVI_CHECK(arrangementArea(), "area为空!", return );
    DesktopArrangementArea* desktop = desktopArea();
    TOVI_CHECK(desktop, "desktopArea为空!", return );
    DesktopArrangementArea::setIsTileWindowMode(true);
    const plix::WeakPtr<ViewTabBar> self(this);
    desktop->rearrangeWindows();
    // The show-more list reaches the windows that found no tile.
    if (self && rawToolbar())
        handleVisible(tabBar());
}

void ViewTabBar::retrieveIsolatedWindows()
{
    TabBar* bar = rawToolbar() ? tabBar() : nullptr;
    ArrangementArea* area = arrangementArea();
    TOVI_CHECK(bar && area, "Failed to restore those isolated window(s)!", return );
    DesktopArrangementArea* desktop = area->desktop();
    TOVI_CHECK(desktop, "Failed to restore those isolated window(s)!", return );
    const Tab* current = area->isDirectDisplayUnitActive() ? bar->currentTab() : nullptr;
    const std::string currentId = current && viewIdOf(current) ? *viewIdOf(current) : std::string();
    desktop->closeAllIsolatedArrangementAreas(true);
    if (!area->isDirectDisplayUnitActive()) {
        area->setDirectDisplayUnitActive(true);
        return;
    }
    if (!currentId.empty()) {
        const Tab* again = tabOf(bar, currentId);
        if (again && again != bar->currentTab())
            bar->setCurrentIndex(bar->indexOf(again), false);
    }
    handleVisible(bar);
    handleActivity(true, bar);
}

void ViewTabBar::bringForwardIsolatedView(int position)
{
    DesktopArrangementArea* desktop = desktopArea();
    if (!desktop)
        return;
    // The list names the views of the isolated windows in this order after the tabs.
    IsolatedArrangementArea* chosen = nullptr;
    std::string chosenId;
    for (IsolatedArrangementArea* isolated : desktop->isolatedArrangementAreas()) {
        GraphicsCanvas* canvas = isolated ? isolated->graphicsCanvas() : nullptr;
        for (IAssetDisplay* view : canvas ? canvas->assetDisplayList() : std::list<IAssetDisplay*>()) {
            if (view && position-- == 0) {
                chosen = isolated;
                chosenId = view->id();
            }
        }
    }
    if (!chosen)
        return;
    if (ViewTabBar* minor = chosen->viewTabBar()) {
        TabBar* bar = minor->rawToolbar() ? minor->tabBar() : nullptr;
        const Tab* tab = bar ? tabOf(bar, chosenId) : nullptr;
        if (tab && tab != bar->currentTab())
            bar->setCurrentIndex(bar->indexOf(tab), false);
    }
    // The window's bar asks the host to activate the view, and the host may close the window or
    // end this bar in its answer.
    const plix::WeakPtr<ViewTabBar> self(this);
    const plix::WeakPtr<IsolatedArrangementArea> window(chosen);
    chosen->setDirectDisplayUnitActive(true);
    if (!self || !window)
        return;
    if (DesktopArrangementArea::isTileWindowMode()) {
        if (DesktopArrangementArea* still = desktopArea())
            still->rearrangeWindows();
        return;
    }
    IsolatedArrangementAreaContent* content = window->isolatedArrangementAreaContent();
    if (IIsolatedWindowShell* shell = content ? content->windowShell() : nullptr)
        shell->setWindowVisible(true);
}

void ViewTabBar::changeIsolatedWindowsVisible(bool visible)
{
    const ArrangementArea* area = arrangementArea();
    TOVI_CHECK(area, "pViewArea为空!", return );
    DesktopArrangementArea* desktop = area->desktop();
    TOVI_CHECK(desktop, "pDesktopArea为空!", return );
    desktop->setIsolatedArrangementAreasVisibility(visible);
}

void ViewTabBar::takeBackIsolatedArrangementAreas()
{
    if (DesktopArrangementArea* desktop = desktopArea())
        desktop->closeAllIsolatedArrangementAreas(true);
}

void ViewTabBar::onEvent(ArrangementAreaEvent* event)
{
    TabBar* bar = event && rawToolbar() ? itemCast<TabBar>(searchItem(EItemType::TabBar, {})) : nullptr;
    if (!bar)
        return;
    switch (event->type()) {
    case ArrangementAreaEvent::EType::SetDisplayUnitActivity: {
        const ViewTabBar* mainBar = get();
        if (mainBar && mainBar->m_projectInHand)
            return;
        handleActivity(static_cast<SetDisplayUnitActivityArrangementAreaEvent*>(event)->active, bar);
        return;
    }
    case ArrangementAreaEvent::EType::CloseIsolated:
        handleClose(static_cast<CloseIsolatedArrangementAreaEvent*>(event), bar);
        return;
    case ArrangementAreaEvent::EType::PreferencesChanged: {
        Component::onEvent(event);
        // The show-more button's own look holds colours of the palette it was made with.
        const Preferences* preferences = static_cast<PreferencesChangedAreaEvent*>(event)->preferences();
        if (m_showMore && preferences && preferences->changedEntryBy(PreferenceEntry::Theme)) {
            if (plix::OwnerPtr<ButtonAppearanceSetting> look = createCustomizeBtnAppearanceSetting(rawToolbar()))
                m_showMore->assignCustomizeAppearanceSetting(std::move(look));
        }
        return;
    }
    default:
        return;
    }
}

void ViewTabBar::handleClose(CloseIsolatedArrangementAreaEvent* event, TabBar* bar)
{
    if (bar->rawTabs().size() == 1) {
        const Tab* tab = bar->rawTabs().front();
        TOVI_CHECK(tab, "tab为空", return );
        if (event->force) {
            ViewTabBar* mainBar = get();
            TOVI_CHECK(mainBar, "originalViewTabBar为空", return );
            GraphicsCanvas* canvas = relatedGraphicsCanvas();
            TOVI_CHECK(canvas, "graphicsCanvas为空", return );
            GraphicsCanvas* mainCanvas = mainBar == this ? nullptr : mainBar->relatedGraphicsCanvas();
            if (mainCanvas && canvas != mainCanvas) {
                IAssetDisplay* view = viewOf(tab);
                // A view the host has reported closed, before this window has heard it, stays
                // closed: its tab goes, and the window without it.
                if (view && isReportedClosed(view)) {
                    bar->removeTab(tab);
                } else if (view) {
                    transfer(mainBar, view, nullptr);
                    canvas->transfer(mainCanvas, view, nullptr, true);
                }
            }
        } else {
            // The unit that takes over asks the host to activate its view, and the host may end
            // this bar with its window, or this view, before the view is asked to close; then at
            // once in its answer to the close.
            const plix::WeakPtr<ViewTabBar> self(this);
            const plix::WeakPtr<TabBar> weakBar(bar);
            const plix::WeakPtr<const Tab> weakTab(tab);
            setDisplayUnitActive(false);
            if (self && weakBar && weakTab)
                notifyToCloseTab(tab);
            if (!self || !weakBar) {
                event->closable = false;
                return;
            }
        }
    }
    event->closable = bar->rawTabs().empty();
}

void ViewTabBar::handleActivity(bool active, TabBar* bar)
{
    if (!bar)
        return;
    bar->setWorkable(active);
    if (active && !bar->rawTabs().empty() && bar->currentTab())
        notifyToActivateCurrentTab(bar);
}

void ViewTabBar::onMinorOneChanged(bool added)
{
    TOVI_CHECK(m_main, kUnreachableSoon, return );
    if (added)
        ++m_minorCount;
    else if (m_minorCount > 0)
        --m_minorCount;
    else
        TOVI_WARN(kUnreachableSoon);
    if (m_return)
        m_return->setEnabled(m_minorCount > 0);
}

}  // namespace tovi
