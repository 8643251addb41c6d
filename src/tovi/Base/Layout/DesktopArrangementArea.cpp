#include <tovi/Base/Layout/DesktopArrangementArea.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/Adjoinment.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DockingArrangementArea.h>
#include <tovi/Base/Layout/FloatingArrangementArea.h>

#include <algorithm>

namespace tovi {

namespace {
bool s_isTileWindowMode = false;
}

DesktopArrangementArea::DesktopArrangementArea() : StandaloneArrangementArea(Desktop, nullptr, ELayoutPattern::Row) { }

DesktopArrangementArea::~DesktopArrangementArea()
{
    m_floatingAreas.clear();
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
        int width = target->dockedWidth();
        int height = target->dockedHeight();
        if (width < 0 || area->width() < width)
            width = area->width();
        if (height < 0 || area->height() < height)
            height = area->height();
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
    DesktopStatusChangedArrangementAreaEvent event(this, operative);
    event.send();
    if (!operative)
        dockAllArrangementAreas();
}

void DesktopArrangementArea::travelAllSubStandaloneArrangementAreas(
    const std::function<bool(StandaloneArrangementArea*)>& visit)
{
    if (!visit)
        return;
    for (const plix::OwnerPtr<FloatingArrangementArea>& floating : m_floatingAreas) {
        if (floating && visit(floating.get()))
            return;
    }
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
