#include <tovi/Base/Layout/Adjoinment.h>

#include <tovi/Base/Check.h>

namespace tovi {

namespace {
constexpr int kHalfStick = Adjoinment::kStickThickness / 2;
}

Adjoinment::Adjoinment(ArrangementArea* first, ArrangementArea* second, bool vertical)
    : m_first(first), m_second(second), m_vertical(vertical)
{
}

bool Adjoinment::operator==(const Adjoinment& other) const
{
    return m_first == other.m_first && m_second == other.m_second && m_vertical == other.m_vertical;
}

const ArrangementArea::Rect& Adjoinment::stickRect()
{
    const ArrangementArea::Rect& area = m_first->geometry();
    ArrangementArea::Point corner = m_vertical ? ArrangementArea::Point {area.x, area.y + area.height - kHalfStick}
                                               : ArrangementArea::Point {area.x + area.width - kHalfStick, area.y};
    corner = m_first->mapToDesktop(corner);
    m_stickRect = m_vertical ? ArrangementArea::Rect {corner.x, corner.y, area.width, kStickThickness}
                             : ArrangementArea::Rect {corner.x, corner.y, kStickThickness, area.height};
    return m_stickRect;
}

bool Adjoinment::contains(int x, int y)
{
    const ArrangementArea::Rect& rect = stickRect();
    return rect.x <= x && x <= rect.x + rect.width && rect.y <= y && y <= rect.y + rect.height;
}

int Adjoinment::lengthOf(const ArrangementArea* area) const
{
    return m_vertical ? area->height() : area->width();
}

int Adjoinment::minimumLengthOf(const ArrangementArea* area) const
{
    return m_vertical ? area->minimumHeight() : area->minimumWidth();
}

bool Adjoinment::setLength(ArrangementArea* area, int length) const
{
    if (!area)
        return false;
    if (m_vertical) {
        area->setHeight(length);
        if (area->expectedHeight() > 0)
            area->setExpectedHeight(length);
    } else {
        area->setWidth(length);
        if (area->expectedWidth() > 0)
            area->setExpectedWidth(length);
    }
    return true;
}

bool Adjoinment::canAdjust(int offset)
{
    // A layout pass of the desktop deletes this boundary: after `submit` only locals are used.
    ArrangementArea* first = m_first;
    ArrangementArea* second = m_second;
    const int both = lengthOf(first) + lengthOf(second);
    const int firstMinimum = minimumLengthOf(first);
    if (firstMinimum > 0 && lengthOf(first) + offset < firstMinimum) {
        stopAtMinimum(first, firstMinimum, second, both);
        return false;
    }
    const int secondMinimum = minimumLengthOf(second);
    if (secondMinimum < 1 || lengthOf(second) - offset >= secondMinimum)
        return true;
    stopAtMinimum(second, secondMinimum, first, both);
    return false;
}

void Adjoinment::stopAtMinimum(ArrangementArea* small, int minimum, ArrangementArea* other, int both) const
{
    // The boundary stops where the smaller area reaches its minimum: the other one takes the rest,
    // so that the pass that follows leaves the boundary there.
    setLength(small, minimum);
    setLength(other, both - minimum);
    small->submit(false);
}

void Adjoinment::adjustByOffset(int offset)
{
    const plix::WeakPtr<Adjoinment> self(this);
    if (!canAdjust(offset) || !self)
        return;
    ArrangementArea* first = m_first;
    ArrangementArea* second = m_second;
    if (m_vertical) {
        second->setY(second->y() + offset);
        setLength(first, first->height() + offset);
        setLength(second, second->height() - offset);
    } else {
        second->setX(second->x() + offset);
        setLength(first, first->width() + offset);
        setLength(second, second->width() - offset);
    }
    const bool sameParent = first->parent() == second->parent();
    first->submit(false);
    if (!sameParent) {
        TOVI_FAIL();
        second->submit(false);
    }
}

}  // namespace tovi
