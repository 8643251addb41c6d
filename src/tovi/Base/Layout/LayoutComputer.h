#pragma once

#include <plix/WeakPtr.h>

#include <utility>
#include <vector>

namespace tovi {

class ArrangementArea;
class DesktopArrangementArea;

/// Sets the geometry and visibility of one area's children for one layout pass, and tells the
/// desktop which neighbouring children are separated by a draggable boundary. Boundaries exist
/// in the desktop's own tree only; floating and isolated windows have none.
///
/// One length is shared among the visible children (the height in a row, the width in a
/// column): fixed children keep theirs, children with an expected length get it, free children
/// share what is left, and stretch spacers take a fifth of that (all of it without free children).
///
/// Content hooks run during the pass and may change the tree. When one takes the area itself
/// away the pass ends there; when one changes the area's children the pass starts over on the
/// children as they are then.
class LayoutComputer {
public:
    explicit LayoutComputer(ArrangementArea* area) : m_area(area), m_alive(area) { }

    void compute();

private:
    using Pair = std::pair<const ArrangementArea*, const ArrangementArea*>;

    void adjust();
    void reset();
    /// False when a hook took the area away or changed its children before all were sorted.
    bool classify(const std::vector<plix::WeakPtr<ArrangementArea>>& children);
    /// Whether the area is gone or its children are no longer `children`, in that order.
    bool overtaken(const std::vector<plix::WeakPtr<ArrangementArea>>& children) const;
    void joinToPrevious(ArrangementArea* child);
    void distributeFreeSpace(int free);
    static void distribute(const std::vector<ArrangementArea*>& list, int total, bool vertical);
    /// Answers whether it called out to the area's content.
    bool refreshVisibility(ArrangementArea* area);

    int lengthOf(const ArrangementArea* area) const;
    int expectedLengthOf(const ArrangementArea* area) const;
    bool stretchesAlong(const ArrangementArea* area) const;
    static void setLength(ArrangementArea* area, int length, bool vertical);

    ArrangementArea* m_area;
    plix::WeakPtr<ArrangementArea> m_alive;
    bool m_vertical = true;
    std::vector<ArrangementArea*> m_expectedChildren;
    std::vector<ArrangementArea*> m_freeChildren;
    std::vector<ArrangementArea*> m_stretchChildren;
    int m_fixedLength = 0;
    int m_expectedLength = 0;

    DesktopArrangementArea* m_desktop = nullptr;
    ArrangementArea* m_previous = nullptr;
    bool m_joinsBoundaries = false;
    std::vector<Pair> m_joined;
};

}  // namespace tovi
