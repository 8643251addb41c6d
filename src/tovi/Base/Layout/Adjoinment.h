#pragma once

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

namespace tovi {

/// The draggable boundary between two neighbouring stretchable children of one row or column.
/// Kept by the desktop from one layout pass to the next; `adjustByOffset` may end its life (a
/// pass of the desktop rebuilds every boundary), so callers keep only weak references.
class TOVI_EXPORT Adjoinment : public plix::WeakReferenceable {
public:
    /// Thickness of the grab rectangle centred on the boundary.
    static constexpr int kStickThickness = 6;

    /// `first` is the upper (vertical) or left area, `second` the lower or right one.
    Adjoinment(ArrangementArea* first, ArrangementArea* second, bool vertical);

    bool operator==(const Adjoinment& other) const;

    ArrangementArea* first() const { return m_first; }
    ArrangementArea* second() const { return m_second; }
    /// True when the areas are stacked in a row and the boundary moves up and down.
    bool vertical() const { return m_vertical; }

    /// Recomputes, stores and answers the grab rectangle in desktop coordinates.
    const ArrangementArea::Rect& stickRect();
    /// Whether a desktop point lies in the freshly computed grab rectangle, edges included.
    bool contains(int x, int y);
    /// Whether moving the boundary by `offset` keeps both minimum lengths; when not, the boundary
    /// stops there instead: the area that would become too small is set to its minimum, its
    /// neighbour takes the rest of their room, and both are laid out again.
    bool canAdjust(int offset);
    /// Moves the boundary; a positive offset moves it down or to the right.
    void adjustByOffset(int offset);
    /// Sets an area's length along the boundary's axis, and its expected length when it has one.
    bool setLength(ArrangementArea* area, int length) const;

private:
    int lengthOf(const ArrangementArea* area) const;
    int minimumLengthOf(const ArrangementArea* area) const;
    void stopAtMinimum(ArrangementArea* small, int minimum, ArrangementArea* other, int both) const;

    ArrangementArea* m_first;
    ArrangementArea* m_second;
    bool m_vertical;
    ArrangementArea::Rect m_stickRect;
};

}  // namespace tovi
