/*
 * Builds the events that travel through arrangement areas and runs the docking search that one of
 * them carries. Each constructor fixes the event's type and its direction, and sending hands the
 * event to its source area, which passes it on. For the docking search, `test` is run at an area
 * and records a hit in the event itself, which then counts as accepted. A preferences change goes
 * further than the source's own tree: from a desktop it is also sent into the floating and
 * isolated areas.
 */
#include <tovi/Base/Layout/ArrangementAreaEvent.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>

namespace tovi {

ArrangementAreaEvent::ArrangementAreaEvent(ArrangementArea* source, EType type, bool fromUpToDown)
    : m_source(source), m_type(type), m_fromUpToDown(fromUpToDown)
{
}

void ArrangementAreaEvent::onSend()
{
    // A null source is caught here rather than in the constructors, so an event can be built
    // without one but goes nowhere.
    TOVI_CHECK(m_source, "Failed to send this event!", return );
    m_source->sendEvent(this);
}

// Travelling bottom-up lets a nested area answer before the one that encloses it.
SearchPotentialDockingArrangementAreaEvent::SearchPotentialDockingArrangementAreaEvent(
    ArrangementArea* source, int x, int y, int tolerance)
    : ArrangementAreaEvent(source, EType::SearchPotentialDocking, false), x(x), y(y), tolerance(tolerance)
{
}

namespace {

/// Whether `value` lies within `tolerance` of `edge`, ends included.
bool near(int value, int edge, int tolerance)
{
    return edge - tolerance <= value && value <= edge + tolerance;
}

bool within(int value, int low, int high)
{
    return low <= value && value <= high;
}

}  // namespace

void SearchPotentialDockingArrangementAreaEvent::test(ArrangementArea* area)
{
    using Side = ArrangementArea::EDirection;
    // The two accept methods below require a parent, so the root is turned away before they are
    // called.
    if (!area->hasParent() || area->type() == ArrangementArea::Docking || area->type() == ArrangementArea::Floating)
        return;
    // Hidden areas take no part in docking, nor do the areas inside them, whose own flags may
    // still say shown.
    for (const ArrangementArea* up = area; up; up = up->parent()) {
        if (!up->visible())
            return;
    }
    // The cursor position is in screen coordinates, so the area's corner is brought there too.
    const ArrangementArea::Point corner = area->mapToGlobal(area->pos());
    const int w = area->width();
    const int h = area->height();
    const auto answer = [this, area](bool before) {
        result = area;
        insertBefore = before;
    };
    // The tolerance widens only the docking edge; along that edge the cursor must lie within the
    // area's own extent. With corner.x 100, width 200 and tolerance 8, an x of 305 is near the
    // right edge at 300 and docks after the area.
    if (acceptDockingHorizontal(area) && within(y, corner.y, corner.y + h)) {
        if (near(x, corner.x, tolerance) && area->doesAcceptDockingAt(Side::Left))
            answer(true);
        // Not an `else`: in an area so narrow that both edges are near, the right one overrides
        // the left if it accepts docking.
        if (near(x, corner.x + w, tolerance) && area->doesAcceptDockingAt(Side::Right))
            answer(false);
    }
    if (acceptDockingVertical(area) && within(x, corner.x, corner.x + w)) {
        if (near(y, corner.y, tolerance) && area->doesAcceptDockingAt(Side::Top))
            answer(true);
        if (near(y, corner.y + h, tolerance) && area->doesAcceptDockingAt(Side::Bottom))
            answer(false);
    }
}

bool SearchPotentialDockingArrangementAreaEvent::acceptDockingHorizontal(ArrangementArea* area)
{
    TOVI_CHECK(area, "area为空!", return false);
    TOVI_CHECK(area->parent(), "parent为空!", return false);
    // Left and right edges count only under a Column parent, top and bottom only under a Row one,
    // so these two tests never both pass for one area.
    if (area->parent()->layoutPattern() != ELayoutPattern::Column)
        return false;
    // Being stretchable passes this test only; `test` still asks about the particular side before
    // it answers.
    return area->stretchable().horizontal || area->doesAcceptDockingAt(ArrangementArea::Left)
        || area->doesAcceptDockingAt(ArrangementArea::Right);
}

bool SearchPotentialDockingArrangementAreaEvent::acceptDockingVertical(ArrangementArea* area)
{
    TOVI_CHECK(area, "area为空!", return false);
    TOVI_CHECK(area->parent(), "parent为空!", return false);
    if (area->parent()->layoutPattern() != ELayoutPattern::Row)
        return false;
    return area->stretchable().vertical || area->doesAcceptDockingAt(ArrangementArea::Top)
        || area->doesAcceptDockingAt(ArrangementArea::Bottom);
}

SetOpacityArrangementAreaEvent::SetOpacityArrangementAreaEvent(ArrangementArea* source, float opacity)
    : ArrangementAreaEvent(source, EType::SetOpacity, true), opacity(opacity)
{
}

SetDisplayUnitActivityArrangementAreaEvent::SetDisplayUnitActivityArrangementAreaEvent(
    ArrangementArea* source, bool active)
    : ArrangementAreaEvent(source, EType::SetDisplayUnitActivity, true), active(active)
{
    // A null source passes, as `onSend` deals with it.
    TOVI_CHECK(
        !source || source->asDisplayUnit(), "This type of event should send out from this type of arrangement area!");
}

CloseIsolatedArrangementAreaEvent::CloseIsolatedArrangementAreaEvent(ArrangementArea* source, bool force)
    : ArrangementAreaEvent(source, EType::CloseIsolated, true), force(force)
{
}

DesktopStatusChangedArrangementAreaEvent::DesktopStatusChangedArrangementAreaEvent(
    DesktopArrangementArea* source, bool operative)
    : ArrangementAreaEvent(source, EType::DesktopStatusChanged, true), m_operative(operative)
{
}

MaskedArrangementAreaEvent::MaskedArrangementAreaEvent(ArrangementArea* source)
    : ArrangementAreaEvent(source, EType::Masked, true)
{
}

bool MaskedArrangementAreaEvent::isMasked() const
{
    return source() && source()->isMasked();
}

WindowStateChangedArrangmentAreaEvent::WindowStateChangedArrangmentAreaEvent(DesktopArrangementArea* source, int states)
    : ArrangementAreaEvent(source, EType::WindowStateChanged, true), m_states(states)
{
}

// Keeps only the pointer, so the preferences must outlive the send.
PreferencesChangedAreaEvent::PreferencesChangedAreaEvent(ArrangementArea* source, const Preferences* preferences)
    : ArrangementAreaEvent(source, EType::PreferencesChanged, true), m_preferences(preferences)
{
}

void PreferencesChangedAreaEvent::onSend()
{
    // A content that hears of the change may close the stage, and its desktop with it.
    const plix::WeakPtr<ArrangementArea> source(arrangementArea());
    ArrangementAreaEvent::onSend();
    // The type test also makes the cast below valid.
    if (!source || source->type() != ArrangementArea::Desktop)
        return;
    static_cast<DesktopArrangementArea*>(arrangementArea())
        ->travelAllSubStandaloneArrangementAreas([this](StandaloneArrangementArea* area) {
            // The same event goes straight to each area, so its source remains the desktop;
            // calling `send` here would start over from the desktop. Returning false keeps the
            // traversal going.
            area->sendEvent(this);
            return false;
        });
}

}  // namespace tovi
