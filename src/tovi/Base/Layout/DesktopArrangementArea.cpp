#include <tovi/Base/Layout/DesktopArrangementArea.h>

#include <tovi/Base/BaseUtil/WeakSnapshot.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/Adjoinment.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DockingArrangementArea.h>
#include <tovi/Base/Layout/FloatingArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Layout/IsolatedWindowShell.h>
#include <tovi/Base/Layout/IsolatedWindowTiling.h>
#include <tovi/Base/Layout/TileLayout.h>

#include <QWidget>

#include <algorithm>
#include <vector>

namespace tovi {

namespace {
bool s_isTileWindowMode = false;

/// Destroys the entries in list order, each taken out first: its end reaches contents, which may
/// still ask the desktop about the others.
template<class List> void destroyOneByOne(List& list)
{
    while (!list.empty()) {
        typename List::value_type going = std::move(list.front());
        list.pop_front();
        going.reset();
    }
}
}  // namespace

DesktopArrangementArea::DesktopArrangementArea() : StandaloneArrangementArea(Desktop, nullptr, ELayoutPattern::Row) { }

DesktopArrangementArea::~DesktopArrangementArea()
{
    destroyOneByOne(m_isolatedAreas);
    destroyOneByOne(m_floatingAreas);
    m_adjoinments.clear();
    // The tree goes while this object is still whole, so that no child asks a half-destroyed
    // desktop to forget its boundaries.
    m_tearingDown = true;
    erase();
}

void DesktopArrangementArea::addAdjoinment(ArrangementArea* first, ArrangementArea* second, bool vertical)
{
    if (!first || !second || !first->parent() || first->parent() != second->parent())
        TOVI_FAIL(return );
    const Adjoinment candidate(first, second, vertical);
    for (const plix::OwnerPtr<Adjoinment>& existing : m_adjoinments) {
        if (existing && *existing == candidate)
            return;
    }
    m_adjoinments.emplace_back(new Adjoinment(first, second, vertical));
}

Adjoinment* DesktopArrangementArea::findAdjoinment(int x, int y) const
{
    for (const plix::OwnerPtr<Adjoinment>& adjoinment : m_adjoinments) {
        TOVI_CHECK(adjoinment, "one为空", continue);
        if (adjoinment->contains(x, y))
            return adjoinment.get();
    }
    return nullptr;
}

void DesktopArrangementArea::removeAdjoinmentsRelatedTo(const ArrangementArea* area)
{
    if (m_tearingDown)
        return;
    m_adjoinments.remove_if([area](const plix::OwnerPtr<Adjoinment>& adjoinment) {
        return adjoinment && (adjoinment->first() == area || adjoinment->second() == area);
    });
}

void DesktopArrangementArea::retainAdjoinmentsOf(
    const ArrangementArea* parent, const std::vector<std::pair<const ArrangementArea*, const ArrangementArea*>>& kept)
{
    m_adjoinments.remove_if([&](const plix::OwnerPtr<Adjoinment>& adjoinment) {
        if (!adjoinment || adjoinment->first()->parent() != parent)
            return false;
        const std::pair<const ArrangementArea*, const ArrangementArea*> pair(adjoinment->first(), adjoinment->second());
        return std::find(kept.begin(), kept.end(), pair) == kept.end();
    });
}

void DesktopArrangementArea::onPreLayoutRefreshed()
{
    m_adjoinments.clear();
}

void DesktopArrangementArea::onPostLayoutRefreshed()
{
    for (const plix::OwnerPtr<Adjoinment>& adjoinment : m_adjoinments) {
        TOVI_CHECK(adjoinment, "one为空", continue);
        adjoinment->stickRect();
    }
    // Tiles follow the canvas wherever the desktop lays it out.
    if (isTileWindowMode() && !m_isolatedAreas.empty())
        rearrangeWindows();
}

bool DesktopArrangementArea::isFloating(const ArrangementArea* area) const
{
    return std::any_of(m_floatingAreas.begin(), m_floatingAreas.end(),
        [area](const plix::OwnerPtr<FloatingArrangementArea>& floating) {
            return floating && floating->puppet() == area;
        });
}

void DesktopArrangementArea::setFloating(ArrangementArea* area)
{
    if (!area || isFloating(area))
        TOVI_FAIL(return );
    m_floatingAreas.emplace_back(new FloatingArrangementArea(this, area));
}

void DesktopArrangementArea::dock(ArrangementArea* area, const DockingArrangementArea* target)
{
    if (!area)
        TOVI_FAIL(return );
    auto found = std::find_if(m_floatingAreas.begin(), m_floatingAreas.end(),
        [area](const plix::OwnerPtr<FloatingArrangementArea>& floating) {
            return floating && floating->puppet() == area;
        });
    if (found == m_floatingAreas.end())
        TOVI_FAIL(return );
    auto* floating = static_cast<FloatingArrangementArea*>(area->parent());
    TOVI_CHECK(floating, "floatingArea为空", return );
    if (target) {
        // The area comes back as large as it floats, which is as large as it left: the
        // neighbours that stretch give way, on either side of the place, down to their least
        // size. Beside neighbours that cannot give way it takes the room left, and never less
        // than its own least size.
        int width = target->roomWidth();
        int height = target->roomHeight();
        if (width < 0 || area->width() < width)
            width = area->width();
        if (height < 0 || area->height() < height)
            height = area->height();
        width = std::max(width, area->minimumWidth());
        height = std::max(height, area->minimumHeight());
        floating->setDockTarget(target->parent(), target->index(), width, height);
    } else {
        floating->resetDockTarget();
    }
    m_floatingAreas.erase(found);
}

void DesktopArrangementArea::dockAllArrangementAreas()
{
    if (m_floatingAreas.empty())
        return;
    for (const plix::OwnerPtr<FloatingArrangementArea>& floating : m_floatingAreas) {
        TOVI_CHECK(floating, "area为空", continue);
        floating->resetDockTarget();
    }
    // Take the list out first: each floating area docks its puppet into the tree as it dies.
    std::list<plix::OwnerPtr<FloatingArrangementArea>> docking = std::move(m_floatingAreas);
    m_floatingAreas.clear();
    while (!docking.empty())
        docking.pop_front();
}

void DesktopArrangementArea::setOperative(bool operative)
{
    if (operative == m_operative)
        return;
    m_operative = operative;
    const plix::WeakPtr<ArrangementArea> self(this);
    DesktopStatusChangedArrangementAreaEvent event(this, operative);
    event.send();
    // A host that hears of the change may close the stage and its desktop with it.
    if (!operative && self)
        dockAllArrangementAreas();
}

void DesktopArrangementArea::travelAllSubStandaloneArrangementAreas(
    const std::function<bool(StandaloneArrangementArea*)>& visit)
{
    if (!visit)
        return;
    // A visit reaches hosts' contents, which may dock a floating area or close an isolated window.
    const plix::WeakPtr<ArrangementArea> self(this);
    bool stopped = false;
    forEachAlive<FloatingArrangementArea>(m_floatingAreas, [&](FloatingArrangementArea* floating) {
        stopped = visit(floating);
        return !stopped;
    });
    if (stopped || !self)
        return;
    forEachAlive<IsolatedArrangementArea>(
        m_isolatedAreas, [&](IsolatedArrangementArea* isolated) { return !visit(isolated); });
}

IsolatedArrangementArea* DesktopArrangementArea::addIsolatedArrangementArea()
{
    m_isolatedAreas.emplace_back(new IsolatedArrangementArea(this));
    return m_isolatedAreas.back().get();
}

void DesktopArrangementArea::removeIsolatedArrangementArea(const IsolatedArrangementArea* area)
{
    auto found = std::find_if(m_isolatedAreas.begin(), m_isolatedAreas.end(),
        [area](const plix::OwnerPtr<IsolatedArrangementArea>& isolated) { return isolated.get() == area; });
    if (found == m_isolatedAreas.end())
        return;
    m_isolatedAreas.erase(found);
    // Tiling ends with the last isolated window; until then the tiles left close up over the
    // room of the one that went.
    if (m_isolatedAreas.empty())
        setIsTileWindowMode(false);
    else if (isTileWindowMode())
        rearrangeWindows();
}

void DesktopArrangementArea::traverseIsolatedArrangementAreas(
    const std::function<void(IsolatedArrangementArea*)>& visit)
{
    if (!visit || m_isolatedAreas.empty())
        return;
    std::vector<plix::WeakPtr<IsolatedArrangementArea>> snapshot;
    snapshot.reserve(m_isolatedAreas.size());
    for (auto it = m_isolatedAreas.rbegin(); it != m_isolatedAreas.rend(); ++it)
        snapshot.emplace_back(it->get());
    for (const plix::WeakPtr<IsolatedArrangementArea>& isolated : snapshot) {
        if (IsolatedArrangementArea* area = isolated.get())
            visit(area);
    }
}

void DesktopArrangementArea::closeAllIsolatedArrangementAreas(bool force)
{
    setIsTileWindowMode(false);
    traverseIsolatedArrangementAreas([force](IsolatedArrangementArea* area) {
        TOVI_CHECK(area, "area为空", return );
        if (!area->isDirectDisplayUnitActive())
            return;
        if (IsolatedArrangementAreaContent* content = area->isolatedArrangementAreaContent())
            content->close(force);
    });
    traverseIsolatedArrangementAreas([force](IsolatedArrangementArea* area) {
        TOVI_CHECK(area, "area为空", return );
        if (IsolatedArrangementAreaContent* content = area->isolatedArrangementAreaContent())
            content->close(force);
    });
}

void DesktopArrangementArea::setIsolatedArrangementAreasVisibility(bool visible)
{
    // A window shown comes forward and activates its unit, whose contents ask the host to
    // activate a view; the host may close windows in its answer.
    forEachAlive<IsolatedArrangementArea>(m_isolatedAreas, [visible](IsolatedArrangementArea* isolated) {
        IsolatedArrangementAreaContent* content = isolated->isolatedArrangementAreaContent();
        IIsolatedWindowShell* shell = content ? content->windowShell() : nullptr;
        if (shell && shell->hasWindow())
            shell->setWindowVisible(visible);
    });
}

namespace {

/// The least size that every one of `windows` can be shown in.
QSize leastTileSize(const std::vector<plix::WeakPtr<IsolatedArrangementArea>>& windows)
{
    QSize least(0, 0);
    for (const plix::WeakPtr<IsolatedArrangementArea>& window : windows) {
        IsolatedArrangementAreaContent* content = window ? window->isolatedArrangementAreaContent() : nullptr;
        if (IIsolatedWindowShell* shell = content ? content->windowShell() : nullptr)
            least = least.expandedTo(shell->leastWindowSize());
    }
    return least;
}

}  // namespace

void DesktopArrangementArea::rearrangeWindows()
{
    if (m_tiling) {
        m_tileAgain = true;
        return;
    }
    // Each pass again is for a window that closed meanwhile, so there are never more passes than
    // windows; the bound keeps a host that asks at every pass from holding the tiling forever.
    std::size_t passesLeft = m_isolatedAreas.size() + 1;
    m_tiling = true;
    do {
        m_tileAgain = false;
        if (!tileOnce())
            return;
    } while (m_tileAgain && --passesLeft > 0);
    m_tiling = false;
}

bool DesktopArrangementArea::tileOnce()
{
    IIsolatedWindowTiling* tiling = IIsolatedWindowTiling::get();
    // Activating a unit tells the contents, which may close a window: the tiles are laid out for
    // the windows still open afterwards.
    const plix::WeakPtr<ArrangementArea> self(this);
    std::vector<plix::WeakPtr<IsolatedArrangementArea>> order;
    forEachAlive<IsolatedArrangementArea>(m_isolatedAreas, [&](IsolatedArrangementArea* isolated) {
        if (tiling && tiling->isActiveIsolatedWindow(isolated)) {
            order.insert(order.begin(), plix::WeakPtr<IsolatedArrangementArea>(isolated));
            isolated->setDirectDisplayUnitActive(true);
        } else {
            order.emplace_back(isolated);
        }
    });
    if (!self)
        return false;
    order.erase(std::remove_if(order.begin(), order.end(),
                    [](const plix::WeakPtr<IsolatedArrangementArea>& isolated) { return !isolated; }),
        order.end());
    if (order.empty())
        return true;
    TOVI_CHECK(tiling, "pGraphicsCanvas为空!", return true);
    const ArrangementArea* canvasArea = tiling->mainCanvasArea();
    if (!canvasArea)
        return true;

    const Point origin = canvasArea->mapToGlobal(canvasArea->pos());
    const TileLayout layout = layOutTiles(int(order.size()), QPoint(origin.x, origin.y),
        QSize(canvasArea->width(), canvasArea->height()), leastTileSize(order));
    // A window restored or shown in its tile activates its unit, which reaches the host: the host
    // may close windows, or end this desktop, in its answer. Those closed leave their tiles empty.
    // Windows beyond the tiles that fit hide until there is room for them, or until one of them
    // becomes the active one and comes first.
    for (std::size_t i = 0; i < order.size() && self; ++i) {
        IsolatedArrangementArea* window = order[i].get();
        IsolatedArrangementAreaContent* content = window ? window->isolatedArrangementAreaContent() : nullptr;
        IIsolatedWindowShell* shell = content ? content->windowShell() : nullptr;
        if (!shell || !shell->hasWindow())
            continue;
        if (i < layout.cells.size())
            shell->placeWindowInTile(layout.bounds, layout.cells[i]);
        else
            shell->setWindowVisible(false);
    }
    // The tiles cover the canvas, over which floating pallets may stand: those stay above them.
    if (self)
        raiseFloatingWindows();
    return bool(self);
}

void DesktopArrangementArea::raiseFloatingWindows()
{
    forEachAlive<FloatingArrangementArea>(m_floatingAreas, [](FloatingArrangementArea* floating) {
        ArrangementAreaContent* content = floating->arrangementAreaContent();
        if (QWidget* window = content ? content->qtWidget() : nullptr; window && window->isVisible())
            window->raise();
    });
}

std::list<IsolatedArrangementArea*> DesktopArrangementArea::isolatedArrangementAreas() const
{
    std::list<IsolatedArrangementArea*> areas;
    for (const plix::OwnerPtr<IsolatedArrangementArea>& isolated : m_isolatedAreas)
        areas.push_back(isolated.get());
    return areas;
}

void DesktopArrangementArea::setLayoutConfigration(const std::string& version, const std::string& encoding)
{
    m_layoutVersion = version;
    m_layoutEncoding = encoding;
}

bool DesktopArrangementArea::isTileWindowMode()
{
    return s_isTileWindowMode;
}

void DesktopArrangementArea::setIsTileWindowMode(bool tiled)
{
    s_isTileWindowMode = tiled;
}

}  // namespace tovi
