#include <tovi/Base/Layout/DisplayUnit.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>

#include <algorithm>

namespace tovi {

DisplayUnit::DisplayUnit(ArrangementArea* area) : m_area(area)
{
    DisplayUnitGroup* group = DisplayUnitGroup::get();
    m_active = group->empty();
    group->add(this);
    TOVI_CHECK(m_group, "");
}

DisplayUnit::~DisplayUnit()
{
    DisplayUnitGroup::get()->remove(this);
    TOVI_CHECK(!m_group, "");
}

void DisplayUnit::announce(bool active)
{
    SetDisplayUnitActivityArrangementAreaEvent event(m_area, active);
    event.send();
}

void DisplayUnit::activate(bool deactivatePrevious)
{
    if (m_active)
        return;
    DisplayUnitGroup* group = DisplayUnitGroup::get();
    const plix::WeakPtr<DisplayUnit> previous(deactivatePrevious ? group->activeTop() : nullptr);
    m_active = true;
    // On top before anybody hears of it: a unit that a handler activates in answer then finds
    // this one as the active top and switches it off, so the later request wins.
    group->moveToTop(this);
    announce(true);
    if (previous && previous->m_active) {
        previous->m_active = false;
        previous->announce(false);
    }
}

void DisplayUnit::setActive(bool active)
{
    if (active) {
        activate(true);
        return;
    }
    if (!m_active)
        return;
    DisplayUnit* next = DisplayUnitGroup::get()->pickUpNextActive();
    m_active = false;
    const plix::WeakPtr<DisplayUnit> self(this);
    if (next)
        next->activate(false);
    // The unit that took over may have handed the activity straight back, and this unit has
    // told so already: it does not take it back with a late "inactive".
    if (self && !m_active)
        announce(false);
}

DisplayUnitGroup* DisplayUnitGroup::get()
{
    static DisplayUnitGroup group;
    return &group;
}

DisplayUnitGroup::~DisplayUnitGroup()
{
    TOVI_ASSERT(m_stack.empty());
    for (DisplayUnit* unit : m_stack)
        unit->m_group = nullptr;
}

void DisplayUnitGroup::add(DisplayUnit* unit)
{
    TOVI_CHECK(unit && !unit->m_group, "", return );
    unit->m_group = this;
    m_stack.insert(m_stack.begin(), unit);
}

void DisplayUnitGroup::remove(DisplayUnit* unit)
{
    TOVI_CHECK(unit && unit->m_group, "", return );
    unit->m_group = nullptr;
    m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), unit), m_stack.end());
}

DisplayUnit* DisplayUnitGroup::activeTop() const
{
    DisplayUnit* unit = top();
    return unit && unit->isActive() ? unit : nullptr;
}

void DisplayUnitGroup::moveToTop(DisplayUnit* unit)
{
    if (activeTop() == unit)
        return;
    auto found = std::find(m_stack.begin(), m_stack.end(), unit);
    if (found == m_stack.end())
        return;
    m_stack.erase(found);
    m_stack.push_back(unit);
}

DisplayUnit* DisplayUnitGroup::pickUpNextActive() const
{
    DisplayUnit* candidate = nullptr;
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
        DisplayUnit* unit = *it;
        TOVI_CHECK(unit, "one为空", continue);
        if (unit->isActive())
            continue;
        if (unit->area() && unit->area()->type() == ArrangementArea::Isolated)
            return unit;
        if (candidate) {
            TOVI_WARN("The programme should not reach here! Fix it soon!");
            continue;
        }
        candidate = unit;
    }
    return candidate;
}

}  // namespace tovi
