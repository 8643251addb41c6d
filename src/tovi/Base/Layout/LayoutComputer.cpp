/*
 * Runs one layout pass over an area: it notifies the area's content, then settles which children
 * show, how long each is and where each starts. Children are sorted by how they take length and
 * neighbours are joined by boundaries on the way; the remaining length is shared out next, and
 * offsets come last, once lengths are final. Rows and columns share this code through m_vertical,
 * which picks height or width. Content hooks may delete the area or change its children midway, so
 * a changed child list restarts the sorting from cleared state.
 */
#include <tovi/Base/Layout/LayoutComputer.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>

#include <list>

namespace tovi {

namespace {
constexpr double kFreeShare = 0.8;
constexpr double kStretchShare = 0.2;
/// How often hooks may change an area's children during one pass before the pass gives up.
constexpr int kMostRestarts = 8;

/// Whether the area lies in the desktop's own tree, not in a floating or isolated window: only
/// there does the desktop widget find boundaries under the pointer.
bool isInDesktopTree(const ArrangementArea* area)
{
    for (; area; area = area->parent()) {
        if (area->type() == ArrangementArea::Floating || area->type() == ArrangementArea::Isolated)
            return false;
        if (area->type() == ArrangementArea::Desktop)
            return true;
    }
    // An area with no desktop at the top of its parent chain, such as a detached one, does not
    // count as part of the tree.
    return false;
}

/// Whether the area and every area above it are shown: a boundary inside a hidden area would be
/// found over whatever now shows in its place.
bool isShown(const ArrangementArea* area)
{
    for (; area; area = area->parent()) {
        if (!area->visible())
            return false;
    }
    return true;
}
}  // namespace

void LayoutComputer::compute()
{
    if (m_area->isPractical())
        m_area->arrangementAreaContent()->onPostGeometryChanged();
    // The hook above may have deleted the area; m_area then dangles and must not be read, not even
    // for its pattern.
    if (!m_alive)
        return;
    switch (m_area->layoutPattern()) {
    case ELayoutPattern::Row:
        m_vertical = true;
        adjust();
        return;
    case ELayoutPattern::Column:
        m_vertical = false;
        adjust();
        return;
    case ELayoutPattern::Fill:
        if (m_area->type() == ArrangementArea::Floating)
            refreshVisibility(m_area);
        return;
    }
    TOVI_FAIL();
}

int LayoutComputer::lengthOf(const ArrangementArea* area) const
{
    return m_vertical ? area->height() : area->width();
}

int LayoutComputer::expectedLengthOf(const ArrangementArea* area) const
{
    return m_vertical ? area->expectedHeight() : area->expectedWidth();
}

bool LayoutComputer::stretchesAlong(const ArrangementArea* area) const
{
    return m_vertical ? area->stretchable().vertical : area->stretchable().horizontal;
}

void LayoutComputer::setLength(ArrangementArea* area, int length, bool vertical)
{
    if (vertical)
        area->setHeight(length);
    else
        area->setWidth(length);
}

void LayoutComputer::adjust()
{
    m_desktop = m_area->desktop();
    TOVI_CHECK(m_desktop, "desktop为空", return );
    // Kept apart from m_joinsBoundaries: a hidden area in the desktop's tree joins nothing but
    // must still shed its old boundaries.
    const bool inDesktopTree = isInDesktopTree(m_area);
    m_joinsBoundaries = inDesktopTree && isShown(m_area);
    std::vector<plix::WeakPtr<ArrangementArea>> children;
    for (int attempt = 0;; ++attempt) {
        reset();
        children = m_area->childSnapshot();
        if (classify(children))
            break;
        if (!m_alive)
            return;
        // Attempts 0 to 7 may each end in a restart; when attempt 8 is overtaken too, the pass
        // returns with no offsets assigned.
        TOVI_CHECK(attempt < kMostRestarts, "The children keep changing during the layout pass!", return );
    }
    // Pairs of this area's children that this pass did not join again are stale: a boundary
    // between A and C must not survive once B between them is shown again, nor any boundary
    // between them once this area is hidden.
    if (inDesktopTree)
        m_desktop->retainAdjoinmentsOf(m_area, m_joined);
    // With a height of 600, 100 fixed and 200 expected, 300 is left: one free child and one spacer
    // would get 240 and 60. The value is negative when the children ask for more than there is.
    distributeFreeSpace(lengthOf(m_area) - m_expectedLength - m_fixedLength);

    int offset = 0;
    for (const plix::WeakPtr<ArrangementArea>& entry : children) {
        ArrangementArea* child = entry.get();
        TOVI_CHECK(child, "child为空", continue);
        if (!child->expectedVisibility())
            continue;
        if (m_vertical) {
            child->setX(0);
            child->setY(offset);
            offset += child->height();
            child->setWidth(m_area->width());
        } else {
            child->setX(offset);
            child->setY(0);
            offset += child->width();
            child->setHeight(m_area->height());
        }
    }
}

// A virtual area that is no spacer takes its expected visibility from its children, so that is
// derived before the comparison. A change without a content hook still answers false, because the
// caller needs to recheck the tree only after a hook.
bool LayoutComputer::refreshVisibility(ArrangementArea* area)
{
    if (area->isVirtual() && !area->asStretch())
        area->setExpectedVisibility(area->hasVisibleChild(true));
    if (area->expectedVisibility() == area->visible())
        return false;
    area->setVisible(area->expectedVisibility());
    if (!area->visible()) {
        if (DesktopArrangementArea* owner = area->desktop())
            owner->removeAdjoinmentsRelatedTo(area);
    }
    if (!area->isPractical())
        return false;
    area->arrangementAreaContent()->onPostVisibilityChanged();
    return true;
}

void LayoutComputer::reset()
{
    m_expectedChildren.clear();
    m_freeChildren.clear();
    m_stretchChildren.clear();
    m_fixedLength = 0;
    m_expectedLength = 0;
    m_previous = nullptr;
    m_joined.clear();
}

// The life check must come first, since m_children belongs to the area. A deleted child reads as
// null in the snapshot and so matches no live child; a mere reordering counts as a change too.
bool LayoutComputer::overtaken(const std::vector<plix::WeakPtr<ArrangementArea>>& children) const
{
    if (!m_alive)
        return true;
    const std::list<ArrangementArea::Owner>& now = m_area->m_children;
    if (now.size() != children.size())
        return true;
    auto entry = children.begin();
    for (const ArrangementArea::Owner& child : now) {
        if (child.get() != entry->get())
            return true;
        ++entry;
    }
    return false;
}

bool LayoutComputer::classify(const std::vector<plix::WeakPtr<ArrangementArea>>& children)
{
    for (const plix::WeakPtr<ArrangementArea>& entry : children) {
        ArrangementArea* child = entry.get();
        if (!child)
            continue;
        const bool heard = refreshVisibility(child);
        if (heard && overtaken(children))
            return false;
        if (!child->expectedVisibility())
            continue;
        // The spacer test comes before the length tests, so a spacer with an expected length still
        // shares the remainder.
        if (child->asStretch()) {
            m_stretchChildren.push_back(child);
        } else if (stretchesAlong(child) && expectedLengthOf(child) > 0) {
            setLength(child, expectedLengthOf(child), m_vertical);
            m_expectedLength += expectedLengthOf(child);
            m_expectedChildren.push_back(child);
        } else if (stretchesAlong(child)) {
            m_freeChildren.push_back(child);
        } else {
            m_fixedLength += lengthOf(child);
        }
        joinToPrevious(child);
    }
    return true;
}

// A child that cannot stretch is passed over without forgetting the previous one: in A, fixed bar,
// B the boundary joins A and B. A docking or floating child that stretches breaks the chain, so
// nothing is joined across it.
void LayoutComputer::joinToPrevious(ArrangementArea* child)
{
    TOVI_CHECK(child, "area为空", return );
    if (!stretchesAlong(child))
        return;
    if (child->type() == ArrangementArea::Docking || child->type() == ArrangementArea::Floating) {
        m_previous = nullptr;
        return;
    }
    if (m_previous && m_joinsBoundaries) {
        m_desktop->addAdjoinment(m_previous, child, m_vertical);
        m_joined.emplace_back(m_previous, child);
    }
    m_previous = child;
}

// The last entry takes the rounding remainder so that the shares add up to the total: 100 among
// three gives 33, 33 and 34.
void LayoutComputer::distribute(const std::vector<ArrangementArea*>& list, int total, bool vertical)
{
    if (list.empty())
        return;
    const int count = static_cast<int>(list.size());
    const int share = total / count;
    for (int i = 0; i < count; ++i)
        setLength(list[i], i + 1 < count ? share : total - (count - 1) * share, vertical);
}

void LayoutComputer::distributeFreeSpace(int free)
{
    // Too little room: the last child with an expected length bears the whole shortage. With a
    // length of 500, 100 fixed and 200 and 300 expected, free is -100 and the last one is set to
    // 200.
    if (free < 0) {
        if (!m_expectedChildren.empty()) {
            ArrangementArea* last = m_expectedChildren.back();
            setLength(last, lengthOf(last) + free, m_vertical);
        }
        distribute(m_stretchChildren, 0, m_vertical);
        return;
    }
    if (free == 0) {
        distribute(m_freeChildren, 0, m_vertical);
        distribute(m_stretchChildren, 0, m_vertical);
        return;
    }
    if (!m_freeChildren.empty() && !m_stretchChildren.empty()) {
        distribute(m_freeChildren, static_cast<int>(free * kFreeShare), m_vertical);
        distribute(m_stretchChildren, static_cast<int>(free * kStretchShare), m_vertical);
    } else if (!m_freeChildren.empty()) {
        distribute(m_freeChildren, free, m_vertical);
    } else if (!m_stretchChildren.empty()) {
        distribute(m_stretchChildren, free, m_vertical);
    } else if (!m_expectedChildren.empty()) {
        // The share comes on top of each expected length; it does not replace it.
        const int count = static_cast<int>(m_expectedChildren.size());
        // The lengths read here are the expected ones that classify set: 200 and 300 with 100 free
        // become 250 and 350.
        const int share = free / count;
        for (int i = 0; i < count; ++i) {
            ArrangementArea* child = m_expectedChildren[i];
            const int extra = i + 1 < count ? share : free - (count - 1) * share;
            setLength(child, lengthOf(child) + extra, m_vertical);
        }
    }
}

}  // namespace tovi
