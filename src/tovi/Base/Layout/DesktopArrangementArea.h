#pragma once

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Export.h>

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace tovi {

class Adjoinment;
class FloatingArrangementArea;
class IsolatedArrangementArea;

/// The root of one desktop's layout tree. Besides the tree it keeps the draggable boundaries
/// (rebuilt around every layout pass), the floating areas undocked from the tree and the
/// desktop's operative state. Floating areas are not children: they hang in the desktop's own
/// list, with the desktop as their parent.
class TOVI_EXPORT DesktopArrangementArea : public StandaloneArrangementArea {
public:
    DesktopArrangementArea();
    ~DesktopArrangementArea() override;

    /// Adds the boundary between two siblings unless it is there already; (A, B) and (B, A) differ.
    void addAdjoinment(ArrangementArea* first, ArrangementArea* second, bool vertical);
    /// The first boundary whose grab rectangle holds the desktop point, or null.
    Adjoinment* findAdjoinment(int x, int y) const;
    void removeAdjoinmentsRelatedTo(const ArrangementArea* area);
    /// Drops the boundaries between children of `parent` that are not among `kept`.
    void retainAdjoinmentsOf(const ArrangementArea* parent,
        const std::vector<std::pair<const ArrangementArea*, const ArrangementArea*>>& kept);
    const std::list<plix::OwnerPtr<Adjoinment>>& adjoinments() const { return m_adjoinments; }

    /// Whether the area is the puppet of one of the floating areas.
    bool isFloating(const ArrangementArea* area) const;
    /// Undocks the area into a floating tool window near its old place.
    void setFloating(ArrangementArea* area);
    /// Docks a floating area's puppet at `target`'s place, or back at its origin without target.
    /// At a place it takes the room that its neighbours can give (`DockingArrangementArea`),
    /// but no more than its own size and no less than its minimum size.
    void dock(ArrangementArea* area, const class DockingArrangementArea* target);
    void dockAllArrangementAreas();
    const std::list<plix::OwnerPtr<FloatingArrangementArea>>& floatingArrangementAreas() const
    {
        return m_floatingAreas;
    }

    /// A new isolated area of this desktop, last in the list; its window is made hidden.
    IsolatedArrangementArea* addIsolatedArrangementArea();
    /// Deletes the area when it is in the list; another area is ignored. While tiled, the windows
    /// left are tiled again, which reaches the host: nothing is assumed alive afterwards.
    void removeIsolatedArrangementArea(const IsolatedArrangementArea* area);
    /// Leaves tile-window mode and closes the isolated windows: the active ones first, then every
    /// one still open, so a window that refused is asked twice.
    void closeAllIsolatedArrangementAreas(bool force);
    void setIsolatedArrangementAreasVisibility(bool visible);
    /// A copy of the list, in creation order.
    std::list<IsolatedArrangementArea*> isolatedArrangementAreas() const;
    bool hasIsolatedArrangementArea() const { return !m_isolatedAreas.empty(); }
    /// Tiles the isolated windows over the main graphics canvas, the active window first; the
    /// floating areas' windows stay in front of them. Asked again while it tiles, as when the host
    /// closes a window in its answer, it tiles once more when done.
    void rearrangeWindows();

    /// Whether this desktop's stage is the one shown. Turning inoperative docks every floating area.
    void setOperative(bool operative);
    bool isOperative() const { return m_operative; }

    /// Visits the floating areas, then the isolated areas, until `visit` answers true.
    void travelAllSubStandaloneArrangementAreas(const std::function<bool(StandaloneArrangementArea*)>& visit);

    void setLayoutConfigration(const std::string& version, const std::string& encoding);
    const std::string& layoutConfigrationVersion() const { return m_layoutVersion; }
    const std::string& layoutConfigrationEncoding() const { return m_layoutEncoding; }

    /// One flag for all desktops: the isolated windows are tiled over the main canvas.
    static bool isTileWindowMode();
    static void setIsTileWindowMode(bool tiled);

protected:
    void onPreLayoutRefreshed() override;
    void onPostLayoutRefreshed() override;

private:
    /// Calls `visit` on the isolated areas, the last created first, over a weak copy of the
    /// list: `visit` may close any of them, and those that died meanwhile are skipped.
    void traverseIsolatedArrangementAreas(const std::function<void(IsolatedArrangementArea*)>& visit);
    /// Brings the shown windows of the floating areas to the front.
    void raiseFloatingWindows();
    /// One pass of `rearrangeWindows`; false when the desktop went in the host's answers.
    bool tileOnce();

    bool m_operative = false;
    std::string m_layoutVersion;
    std::string m_layoutEncoding;
    std::list<plix::OwnerPtr<Adjoinment>> m_adjoinments;
    std::list<plix::OwnerPtr<FloatingArrangementArea>> m_floatingAreas;
    std::list<plix::OwnerPtr<IsolatedArrangementArea>> m_isolatedAreas;
    /// Set while the desktop takes its tree down: the boundaries are gone by then.
    bool m_tearingDown = false;
    bool m_tiling = false;
    bool m_tileAgain = false;
};

}  // namespace tovi
