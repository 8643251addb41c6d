/*
 * Keeps a tree of rectangles in which a parent owns its children, and carries layout passes,
 * events and coordinate conversions through it. The geometry setters store a value and move the
 * mask; a later submit picks the area from which refreshLayout computes placement and then
 * descends into the children. Inserting and removing children drops the desktop's adjoinments
 * around the change and ends in a layout pass. Passes and events run content and observer hooks
 * that may delete or move areas, so the walks hold weak references and test them before going on.
 */
#include <tovi/Base/Layout/ArrangementArea.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/DisplayUnit.h>
#include <tovi/Base/Layout/DockingArrangementArea.h>
#include <tovi/Base/Layout/LayoutComputer.h>
#include <tovi/Base/Layout/Qt/QtMask.h>

#include <plix/OwnedRange.h>

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tovi {

namespace {
constexpr float kOpacityTolerance = 0.001f;

ArrangementArea::Point plus(ArrangementArea::Point a, ArrangementArea::Point b)
{
    return {a.x + b.x, a.y + b.y};
}
}  // namespace

ArrangementArea::ArrangementArea(EType type, ArrangementArea* parent, ELayoutPattern pattern)
    : m_type(type), m_parent(parent), m_layoutPattern(pattern)
{
}

ArrangementArea::~ArrangementArea()
{
    // A desktop is no longer one here; only the areas below it have boundaries to drop.
    if (DesktopArrangementArea* owner = m_type == Desktop ? nullptr : desktop())
        owner->removeAdjoinmentsRelatedTo(this);
    m_displayUnit.reset();
    // In this base destructor the derived part of a root is already gone. A root whose children
    // still need it while they die calls erase in its own destructor, and this call then finds an
    // empty list.
    erase();
    disconnectFromArrangementAreaContent();
    // The mask tells its handler, this area, as it dies; `onDestructed` then lets go of it.
    if (m_mask)
        delete m_mask.get();
}

void ArrangementArea::erase()
{
    // Children die in list order; each one's destructor may still look at its siblings.
    while (!m_children.empty()) {
        // The entry leaves the list before its area is destroyed, so a destructor that walks the
        // siblings does not meet the dying child there.
        Owner child = std::move(m_children.front());
        m_children.pop_front();
        child.reset();
    }
}

ArrangementArea* ArrangementArea::childAt(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_children.size()))
        return nullptr;
    return std::next(m_children.begin(), i)->get();
}

std::vector<ArrangementArea*> ArrangementArea::rowChildren() const
{
    return plix::pointersOf(m_children);
}

// A hook may erase list entries and so invalidate a list iterator; a weak reference just turns
// null. It does not tell whether the child still belongs here, so callers also compare its parent.
// Children added during a walk are not in the snapshot.
std::vector<plix::WeakPtr<ArrangementArea>> ArrangementArea::childSnapshot() const
{
    std::vector<plix::WeakPtr<ArrangementArea>> result;
    result.reserve(m_children.size());
    for (const Owner& child : m_children)
        result.emplace_back(child.get());
    return result;
}

DesktopArrangementArea* ArrangementArea::desktop() const
{
    for (const ArrangementArea* area = this; area; area = area->m_parent) {
        // The static cast rests on the type tag alone, so only a DesktopArrangementArea may be
        // constructed with the tag Desktop.
        if (area->m_type == Desktop)
            return static_cast<DesktopArrangementArea*>(const_cast<ArrangementArea*>(area));
    }
    return nullptr;
}

ArrangementArea* ArrangementArea::isolatedArrangementArea() const
{
    for (const ArrangementArea* area = this; area; area = area->m_parent) {
        if (area->m_type == Isolated)
            return const_cast<ArrangementArea*>(area);
    }
    return nullptr;
}

bool ArrangementArea::isFloating() const
{
    return m_type == Plain && m_parent && m_parent->m_type == Floating;
}

int ArrangementArea::index() const
{
    if (!m_parent)
        TOVI_FAIL(return -1);
    int position = 0;
    for (const Owner& sibling : m_parent->m_children) {
        if (sibling.get() == this)
            return position;
        ++position;
    }
    return -1;
}

bool ArrangementArea::isPractical() const
{
    return m_content && !m_content->onIsBlank();
}

bool ArrangementArea::isDirectDisplayUnitActive() const
{
    const DisplayUnit* unit = displayUnit();
    return unit && unit->isActive();
}

bool ArrangementArea::hasVisibleChild(bool expected) const
{
    for (const Owner& child : m_children) {
        TOVI_CHECK(child, "one为空", continue);
        if (expected ? child->m_expectedVisibility : child->m_visible)
            return true;
    }
    return false;
}

// Empty entries are counted too, so the result stays a valid index into the child list. If only
// the third child has the flag, the result is 2; a result of 0 means either the first child or
// none.
int ArrangementArea::positionForDynamicPanels() const
{
    int position = 0;
    for (const Owner& child : m_children) {
        TOVI_CHECK(child, "*iter为空", {
            ++position;
            continue;
        });
        if (child->m_wantsDynamicPanelsBehind)
            return position;
        ++position;
    }
    return 0;
}

bool ArrangementArea::contains(int x, int y, int margin) const
{
    // The conversion takes a point in the parent's coordinates, which is what pos() is. With the
    // corner at x 100, width 50 and margin 5, the accepted x values run from 95 to 155, both
    // included.
    const Point corner = mapToGlobal(pos());
    return corner.x - margin <= x && x <= corner.x - margin + width() + 2 * margin && corner.y - margin <= y
        && y <= corner.y - margin + height() + 2 * margin;
}

ArrangementArea::Point ArrangementArea::mapToParent(Point p) const
{
    // The point is relative to this area's own corner and comes out relative to the parent's
    // corner: in an area at (10, 20), the point (3, 4) becomes (13, 24).
    return {p.x + m_geometry.x, p.y + m_geometry.y};
}

ArrangementArea::Point ArrangementArea::mapUpNotUntil(Point p, const ArrangementArea* until) const
{
    // The walk starts at the parent because the point is already in the parent's coordinates. The
    // position of the stop area is not added, so the result is relative to its corner. With null
    // as the stop, the positions of all ancestors are added, the root's included.
    for (const ArrangementArea* area = m_parent; area != until; area = area->m_parent) {
        TOVI_CHECK(area, "ptr为空", return p);
        p = area->mapToParent(p);
    }
    return p;
}

ArrangementArea::Point ArrangementArea::mapToDesktop(Point p) const
{
    // Without a desktop above, the stop is null and the walk goes on to the root, adding the
    // root's position as well.
    return mapUpNotUntil(p, m_type == Desktop ? this : (m_parent ? m_parent->desktop() : nullptr));
}

ArrangementArea::Point ArrangementArea::mapToGlobal(Point p) const
{
    // Floating and isolated trees stand on the screen by themselves, so the walk stops at their
    // root instead of adding the desktop's position: a floating root is placed in screen
    // coordinates, an isolated one where its window shows its content.
    const ArrangementArea* root = this;
    // A floating or isolated area can have a desktop as its parent, so the type tests are what
    // keeps the walk from climbing into it.
    while (root->m_parent && root->m_type != Floating && root->m_type != Isolated)
        root = root->m_parent;
    // The position of the floating root is itself a screen position, so its own point comes back
    // unchanged. Below a floating root at (300, 200), the point (10, 5) of a direct child becomes
    // (310, 205).
    if (root->m_type == Floating)
        return root == this ? p : plus(mapUpNotUntil(p, root), root->pos());
    if (root->m_type == Isolated) {
        const auto* standalone = static_cast<const StandaloneArrangementArea*>(root);
        Point origin {standalone->globalPosX(), standalone->globalPosY()};
        // The widget's actual place on the screen wins over the stored global position, which
        // serves only while there is no content widget to ask.
        if (root->m_content && root->m_content->qtWidget()) {
            const QPoint screen = root->m_content->qtWidget()->mapToGlobal(QPoint(0, 0));
            origin = {screen.x(), screen.y()};
        }
        return root == this ? origin : plus(mapUpNotUntil(p, root), origin);
    }
    p = mapUpNotUntil(p, nullptr);
    if (const DesktopArrangementArea* owner = desktop())
        p = plus(p, {owner->globalPosX(), owner->globalPosY()});
    return p;
}

// Runs after the new value is stored, because the mask is handed the area itself and not a
// rectangle. Changing x, y, width and height one by one therefore places the mask four times.
void ArrangementArea::followWithMask()
{
    if (m_mask)
        m_mask->appearOn(this);
}

void ArrangementArea::setX(int x)
{
    if (x == m_geometry.x)
        return;
    m_geometry.x = x;
    followWithMask();
}

void ArrangementArea::setY(int y)
{
    if (y == m_geometry.y)
        return;
    m_geometry.y = y;
    followWithMask();
}

void ArrangementArea::setWidth(int width)
{
    if (width == m_geometry.width)
        return;
    m_geometry.width = width;
    followWithMask();
}

void ArrangementArea::setHeight(int height)
{
    if (height == m_geometry.height)
        return;
    m_geometry.height = height;
    followWithMask();
}

void ArrangementArea::setFixedWidth(int width)
{
    setWidth(width);
    // Cleared even when the width was already right, since the early return in setWidth leaves
    // only that function.
    m_stretchable.horizontal = false;
}

void ArrangementArea::setFixedHeight(int height)
{
    setHeight(height);
    m_stretchable.vertical = false;
}

void ArrangementArea::setAsDisplayUnit(bool asUnit)
{
    // Asking for the present state changes nothing, so an existing unit is not replaced by a fresh
    // one.
    if (asUnit == asDisplayUnit())
        return;
    if (asUnit)
        m_displayUnit.reset(new DisplayUnit(this));
    else
        m_displayUnit.reset();
}

DisplayUnit* ArrangementArea::displayUnit() const
{
    const Predicate ownsUnit = [](const ArrangementArea* area) {
        TOVI_CHECK(area, "area为空", return false);
        return area->asDisplayUnit();
    };
    // The nearest unit at or above this area wins. Only when there is none does the search turn
    // downward, where it passes through plain children only.
    const ArrangementArea* found = search(ownsUnit, false);
    if (!found)
        found = search(ownsUnit, true);
    return found ? found->m_displayUnit.get() : nullptr;
}

void ArrangementArea::setDirectDisplayUnitActive(bool active)
{
    if (DisplayUnit* unit = displayUnit())
        unit->setActive(active);
}

void ArrangementArea::setObserver(IArrangementAreaObserver* observer)
{
    // Held weakly, so the observer may end before the area does; the places that notify it fetch
    // the pointer anew and test it.
    m_observer = observer;
}

IArrangementAreaObserver* ArrangementArea::observer() const
{
    return m_observer.get();
}

void ArrangementArea::setArrangementAreaContent(ArrangementAreaContent* content)
{
    TOVI_CHECK(!m_content, "This arrangement area has connected with an arrangement area content!", return );
    TOVI_CHECK(content, "Failed to connect with the arrangement area content!", return );
    // A content shown by another area stays there; this area must not drive it.
    if (content->arrangementArea())
        TOVI_FAIL(return );
    // Set before connectWith, which stores the other side and then runs the content's hook. The
    // hook thus finds both links in place.
    m_content = content;
    content->connectWith(this);
}

void ArrangementArea::disconnectFromArrangementAreaContent()
{
    // The content's hook may delete the content, whose destructor asks again, or take this area
    // out of its tree, whose destructor does.
    if (!m_content || m_disconnecting)
        return;
    const plix::WeakPtr<ArrangementArea> self(this);
    m_disconnecting = true;
    m_content->disconnectFrom(this);
    // If the hook deleted this area, its members are gone, and neither the flag nor the content
    // pointer may be written.
    if (!self)
        return;
    m_disconnecting = false;
    m_content = nullptr;
}

void ArrangementArea::setOpacity(float value, bool propagate)
{
    // The comparison uses this area's own value. At 0.5 a request for 0.5005 is dropped, while one
    // for 0.502 goes through.
    if (value < 0.0f || value > 1.0f || std::fabs(value - m_opacity) < kOpacityTolerance)
        return;
    // The areas that get the event answer it in onEvent with propagate false, so they store the
    // value and do not send it again.
    if (propagate) {
        SetOpacityArrangementAreaEvent event(this, value);
        event.send();
        return;
    }
    m_opacity = value;
    if (isPractical())
        m_content->onPostOpacityChanged();
}

void ArrangementArea::setMasked(bool masked)
{
    if (masked == isMasked())
        return;
    if (masked) {
        m_mask.reset(new QtMask(this));
        m_mask->appearOn(this);
    } else {
        // Ownership is given up before the mask is discarded, so isMasked already answers false
        // during whatever discard runs.
        m_mask.release()->discard();
    }
    // Sent after the switch, so receivers that ask isMasked see the new state.
    MaskedArrangementAreaEvent event(this);
    event.send();
}

void ArrangementArea::onDestructed(const QtMask* mask)
{
    TOVI_CHECK(mask && mask == m_mask.get(), "", return );
    // The mask is already being destroyed, so the pointer is released and not reset, which would
    // delete the mask a second time.
    m_mask.release();
}

void ArrangementArea::onClickedOn(const QtMask* mask)
{
    TOVI_CHECK(mask && mask == m_mask.get(), "", return );
    if (IArrangementAreaObserver* watcher = m_observer.get())
        watcher->onClickedOnMaskOf(this);
}

ArrangementArea* ArrangementArea::addArrangementArea(ELayoutPattern pattern)
{
    m_children.emplace_back(new ArrangementArea(Plain, this, pattern));
    return m_children.back().get();
}

DockingArrangementArea* ArrangementArea::addDockingArrangementAreaAt(int index, int expectedWidth, int expectedHeight)
{
    auto* docking = new DockingArrangementArea(this, expectedWidth, expectedHeight);
    const plix::WeakPtr<ArrangementArea> added(docking);
    // The docking area was constructed with this parent, and insertArrangementArea refuses an area
    // that has one, so the inner step is called directly.
    insertArrangementAreaAt(Owner(docking), index);
    // The pass ran the hooks, which may have taken the new area away again.
    return added ? docking : nullptr;
}

void ArrangementArea::insertArrangementArea(Owner& area, int index)
{
    // A refusal comes before anything is moved, so the caller's owner still holds the area
    // afterwards.
    if (!area || area->m_parent)
        TOVI_FAIL(return );
    // Put under a part of itself, the area would be its own ancestor.
    if (isInSubtreeOf(area.get()))
        TOVI_FAIL(return );
    const plix::WeakPtr<ArrangementArea> inserted(area.get());
    // The link must be there before the layout pass, because refreshLayout skips a child whose
    // parent is not the area being laid out.
    area->m_parent = this;
    insertArrangementAreaAt(std::move(area), index);
    // The pass ran the hooks, which may have taken the area away again.
    if (inserted && inserted->m_content && !inserted->m_content->onIsBlank())
        inserted->m_content->onPostParentChanged();
}

void ArrangementArea::insertArrangementAreaAt(Owner area, int index)
{
    clearAdjoinments();
    // With three children, indices 0 to 2 insert before the child at that place; -1, 3 and higher
    // append.
    if (index >= 0 && index < static_cast<int>(m_children.size()))
        m_children.insert(std::next(m_children.begin(), index), std::move(area));
    else
        m_children.push_back(std::move(area));
    refreshLayout();
}

void ArrangementArea::removeArrangementArea(const ArrangementArea* child, Owner* out)
{
    // The pointer is only compared until an entry matches, so passing something that is not a
    // child here changes nothing.
    auto found = std::find_if(
        m_children.begin(), m_children.end(), [child](const Owner& entry) { return entry.get() == child; });
    if (found == m_children.end())
        return;
    TOVI_CHECK(*found, "(*found)为空", return );
    clearAdjoinments();
    ArrangementArea* removed = found->get();
    // Once the parent link is cut, the removed area's destructor finds no desktop, so its
    // boundaries and those of its descendants are dropped now.
    forgetAdjoinmentsOfSubtree(removed);
    removed->m_parent = nullptr;
    // The entry goes before the content hears of its new parent, whose hook may change this tree.
    Owner taken = std::move(*found);
    m_children.erase(found);
    const plix::WeakPtr<ArrangementArea> self(this);
    if (out) {
        *out = std::move(taken);
        if (removed->isPractical())
            removed->m_content->onPostParentChanged();
    } else {
        // Deleted here and not at the end of the function, so the hooks of the dying subtree have
        // run before this area is tested and laid out.
        taken.reset();
    }
    if (self)
        refreshLayout();
}

void ArrangementArea::forgetAdjoinmentsOfSubtree(const ArrangementArea* root)
{
    // Boundaries inside a subtree that leaves the desktop could not be reached from it later.
    DesktopArrangementArea* owner = desktop();
    if (!owner)
        return;
    std::function<void(const ArrangementArea*)> forget = [&](const ArrangementArea* area) {
        owner->removeAdjoinmentsRelatedTo(area);
        for (const Owner& child : area->m_children)
            forget(child.get());
    };
    forget(root);
}

bool ArrangementArea::isInSubtreeOf(const ArrangementArea* ancestor) const
{
    for (const ArrangementArea* area = this; area; area = area->m_parent) {
        if (area == ancestor)
            return true;
    }
    return false;
}

void ArrangementArea::moveArrangementArea(const ArrangementArea* area, ArrangementArea* target, int index)
{
    TOVI_CHECK(area, "child为空", return );
    TOVI_CHECK(target, "target为空", return );
    TOVI_CHECK(area->m_parent, "source为空", return );
    // Moving an area below itself would make its subtree its own ancestor.
    if (target->isInSubtreeOf(area))
        TOVI_FAIL(return );
    ArrangementArea* source = area->m_parent;
    // Read before the removal, since the index exists only while the area is in its parent's list.
    const int from = area->index();
    const plix::WeakPtr<ArrangementArea> destination(target);
    const plix::WeakPtr<ArrangementArea> origin(source);
    Owner moved;
    source->removeArrangementArea(area, &moved);
    // The removal ran hooks, which may have ended the target or put it under the moved area.
    if (destination && !destination->isInSubtreeOf(moved.get())) {
        // The index counts the places left after the removal. Moving A within A, B, C to index 1
        // gives B, A, C, and index 2 is then out of range and appends, giving B, C, A.
        destination->insertArrangementArea(moved, index);
        return;
    }
    TOVI_WARN("The target of the move went while the area was taken out!");
    // If this place is gone as well, the local owner still holds the area and deletes it on
    // return.
    if (origin && !origin->isInSubtreeOf(moved.get()))
        origin->insertArrangementArea(moved, from);
}

ArrangementArea* ArrangementArea::search(const Predicate& predicate, bool downward) const
{
    if (predicate(this))
        return const_cast<ArrangementArea*>(this);
    if (!downward)
        return m_parent ? m_parent->search(predicate, false) : nullptr;
    for (const Owner& child : m_children) {
        TOVI_CHECK(child, "one为空", continue);
        // Ends the walk of this list only: with plain, docking and plain children the third is not
        // visited, but an enclosing call goes on with this area's next sibling. Upward the type
        // plays no part.
        if (child->m_type != Plain)
            return nullptr;
        if (ArrangementArea* found = child->search(predicate, true))
            return found;
    }
    return nullptr;
}

void ArrangementArea::clearAdjoinments()
{
    DesktopArrangementArea* owner = m_type == Desktop ? desktop() : (m_parent ? m_parent->desktop() : nullptr);
    // Having no desktop above ends only this step; the insertion or removal that called it goes
    // on.
    TOVI_CHECK(owner, "dt为空", return );
    for (const Owner& child : m_children)
        owner->removeAdjoinmentsRelatedTo(child.get());
}

void ArrangementArea::submit(bool higher)
{
    if (m_type == Desktop || m_type == Floating || m_type == Isolated) {
        refreshLayout();
        return;
    }
    TOVI_CHECK(m_parent, "This arrangement area has no the parent!", return );
    // A plain area shares its parent's space with its siblings, so the pass starts at the parent.
    // For an area in C under desktop D, submit() lays out C and submit(true) lays out D; directly
    // under D, both lay out D.
    if (higher && m_parent->m_parent)
        m_parent->m_parent->refreshLayout();
    else
        m_parent->refreshLayout();
}

void ArrangementArea::refreshLayout()
{
    const plix::WeakPtr<ArrangementArea> self(this);
    onPreLayoutRefreshed();
    // The parent's level is computed before the children's own passes, because a child places its
    // children within the rectangle it gets here.
    LayoutComputer(this).compute();
    // A content's hook may have taken this area out of the tree.
    if (!self)
        return;
    for (const plix::WeakPtr<ArrangementArea>& child : childSnapshot()) {
        // A hook of an earlier sibling may have deleted or moved this one.
        ArrangementArea* area = child.get();
        if (area && area->m_parent == this)
            area->refreshLayout();
    }
    if (!self)
        return;
    onPostLayoutRefreshed();
    if (IArrangementAreaObserver* watcher = m_observer.get())
        watcher->onLayoutRefreshed(this);
}

void ArrangementArea::sendEvent(ArrangementAreaEvent* event)
{
    // The loop below tests acceptance before each recursive call, so this holds at every level. A
    // sender must not send an event again once it was accepted.
    TOVI_ASSERT(!event->accepted());
    const plix::WeakPtr<ArrangementArea> self(this);
    // For an area A with children B and C, a top-down event visits A, B, C and a bottom-up one B,
    // C, A. If B accepts it, the areas after B do not get it.
    if (event->fromUpToDown())
        onEvent(event);
    // A hook of this area's own may have taken it out of the tree.
    if (!self)
        return;
    for (const plix::WeakPtr<ArrangementArea>& child : childSnapshot()) {
        if (!self || event->accepted())
            return;
        ArrangementArea* area = child.get();
        if (area && area->m_parent == this)
            area->sendEvent(event);
    }
    if (self && !event->fromUpToDown() && !event->accepted())
        onEvent(event);
}

void ArrangementArea::onEvent(ArrangementAreaEvent* event)
{
    using Kind = ArrangementAreaEvent::EType;
    switch (event->type()) {
    case Kind::SearchPotentialDocking:
        static_cast<SearchPotentialDockingArrangementAreaEvent*>(event)->test(this);
        return;
    case Kind::SetOpacity:
        setOpacity(static_cast<SetOpacityArrangementAreaEvent*>(event)->opacity, false);
        return;
    case Kind::SetDisplayUnitActivity:
    case Kind::CloseIsolated:
    case Kind::Masked:
    case Kind::PreferencesChanged:
        if (m_content)
            m_content->onEvent(event);
        return;
    case Kind::DesktopStatusChanged:
    case Kind::WindowStateChanged: {
        // The observer is told first and may delete this area, so the reference is tested before
        // the content pointer is read.
        const plix::WeakPtr<ArrangementArea> self(this);
        if (IArrangementAreaObserver* watcher = m_observer.get())
            watcher->onArrangementAreaEvent(event);
        if (self && m_content)
            m_content->onEvent(event);
        return;
    }
    }
    // Each case returns, so only an event type without a case arrives here.
    TOVI_WARN("Cannot handle the event!");
}

StandaloneArrangementArea::StandaloneArrangementArea(
    EType type, DesktopArrangementArea* desktop, ELayoutPattern pattern)
    : ArrangementArea(type, desktop, pattern)
{
}

}  // namespace tovi
