#pragma once

#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <vector>

namespace tovi {

class ArrangementArea;
class DisplayUnitGroup;

/// Marks an area that shows views and can be the active one: the main canvas area and each
/// isolated view window. Owned by its area; registers with the process-wide group for its life.
/// Every change of activity is announced through the area's subtree; the contents that hear it
/// may delete this or another unit.
class TOVI_EXPORT DisplayUnit : public plix::WeakReferenceable {
public:
    /// Active exactly when it is the first unit of the process.
    explicit DisplayUnit(ArrangementArea* area);
    /// Leaves the group; hands no activity over.
    ~DisplayUnit() override;
    DisplayUnit(const DisplayUnit&) = delete;
    DisplayUnit& operator=(const DisplayUnit&) = delete;

    ArrangementArea* area() const { return m_area; }
    bool isActive() const { return m_active; }

    /// Makes this unit active and the top; with `deactivatePrevious` the active top gives up.
    void activate(bool deactivatePrevious);
    /// True activates; false hands the activity to the unit that should take over.
    void setActive(bool active);

private:
    friend class DisplayUnitGroup;

    void announce(bool active);

    ArrangementArea* m_area;
    DisplayUnitGroup* m_group = nullptr;
    bool m_active = false;
};

/// The units of the process in the order of their activation: the last one is the top, the most
/// recently active. At most one unit is active, and then it is the top.
class TOVI_EXPORT DisplayUnitGroup {
public:
    static DisplayUnitGroup* get();

    void add(DisplayUnit* unit);
    void remove(DisplayUnit* unit);
    DisplayUnit* top() const { return m_stack.empty() ? nullptr : m_stack.back(); }
    /// The top when it is active, else null.
    DisplayUnit* activeTop() const;
    void moveToTop(DisplayUnit* unit);
    /// The unit that should take the activity over: the inactive isolated window nearest the top,
    /// else the main unit.
    DisplayUnit* pickUpNextActive() const;

    bool empty() const { return m_stack.empty(); }

private:
    DisplayUnitGroup() = default;
    ~DisplayUnitGroup();

    std::vector<DisplayUnit*> m_stack;
};

}  // namespace tovi
