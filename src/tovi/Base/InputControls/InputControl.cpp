/*
 * Binds items to a shared input and tells them of its changes. A subscription is two links, the
 * control's list entry and the item's back-pointer, which are set and undone together. Each change
 * raises a counter; a walk remembers the count it began with and stops once a newer change has
 * raised it.
 */
#include "InputControl.h"

#include <tovi/Base/Check.h>

#include <algorithm>

namespace tovi {

InputControlAdaptation::~InputControlAdaptation()
{
    if (m_inputControl)
        m_inputControl->unsubscribe(this);
    TOVI_ASSERT(nullptr == m_inputControl);
}

InputControl::InputControl(EItemType kind, IInputControlHandler* handler) : m_kind(kind), m_handler(handler) { }

InputControl::~InputControl()
{
    if (isNotifying())
        TOVI_WARN("It is very dangerous to delete the input control that is notifying!");
    // Adaptations may outlive the control, so their back-pointers are cleared here; otherwise
    // their destructors would call unsubscribe on a dead object.
    for (InputControlAdaptation* subscriber : m_subscribers) {
        if (!subscriber)
            continue;
        if (subscriber->m_inputControl == this)
            subscriber->m_inputControl = nullptr;
        else
            TOVI_FAIL();
    }
    m_subscribers.clear();
}

void InputControl::endNotifying()
{
    if (m_notifyingDepth > 0)
        --m_notifyingDepth;
    else
        TOVI_WARN("Not notifying!");
}

void InputControl::setVisible(bool visible)
{
    m_visible = visible;
    broadcastState(kVisibility, &InputControlAdaptation::onVisibilityChanged, visible);
}

void InputControl::setEnabled(bool enabled)
{
    m_enabled = enabled;
    broadcastState(kAbility, &InputControlAdaptation::onAbilityChanged, enabled);
}

void InputControl::setSelected(bool selected)
{
    m_selected = selected;
    broadcastState(kSelection, &InputControlAdaptation::onSelectionChanged, selected);
}

void InputControl::broadcastState(EState state, void (InputControlAdaptation::*operation)(bool), bool value)
{
    // A subscriber may answer with a newer value of the same state: that change tells everyone,
    // and this walk, older, must not tell the rest the value it replaced.
    const unsigned change = ++m_stateChanges[state];
    // With subscribers A, B and C, a first setVisible(true) has count 1; if B answers with
    // setVisible(false), the count becomes 2, all three get false, and the outer walk stops before
    // C. The walk checks that the control still lives before it calls this lambda, which reads a
    // member.
    forEachSubscriber<InputControlAdaptation>(
        nullptr, [this, state, change] { return m_stateChanges[state] != change; },
        [operation, value](InputControlAdaptation& subscriber) { (subscriber.*operation)(value); });
}

void InputControl::subscribe(InputControlAdaptation* adaptation)
{
    // The kind must match because walks cast each subscriber to the control's mix-in type
    // unchecked.
    const bool acceptable = adaptation && !adaptation->m_inputControl && adaptation->m_kind == m_kind
        && std::find(m_subscribers.begin(), m_subscribers.end(), adaptation) == m_subscribers.end();
    if (!acceptable)
        TOVI_FAIL(return );
    m_subscribers.push_back(adaptation);
    adaptation->m_inputControl = this;
}

void InputControl::unsubscribe(InputControlAdaptation* adaptation)
{
    const auto found = std::find(m_subscribers.begin(), m_subscribers.end(), adaptation);
    if (!adaptation || found == m_subscribers.end() || adaptation->m_inputControl != this) {
        TOVI_FAIL();
        return;
    }
    adaptation->m_inputControl = nullptr;
    // Erasing keeps the order of the rest, and a running walk goes on over its snapshot, where
    // isSubscribed now skips this adaptation.
    m_subscribers.erase(found);
}

bool InputControl::getLocations(std::set<const plix::UniqueString*>& locations) const
{
    for (const InputControlAdaptation* subscriber : m_subscribers) {
        if (subscriber)
            subscriber->onCollectLocation(locations);
    }
    return !locations.empty();
}

bool InputControl::doesLocateAt(const plix::UniqueString* location) const
{
    std::set<const plix::UniqueString*> locations;
    getLocations(locations);
    return locations.count(location) > 0;
}

bool InputControl::isSubscribed(const InputControlAdaptation* adaptation) const
{
    // Looked up first: a subscriber that left may be gone, so it is not touched before it is found.
    return std::find(m_subscribers.begin(), m_subscribers.end(), adaptation) != m_subscribers.end()
        && adaptation->m_inputControl == this;
}

unsigned InputControl::startChange(EChannel channel)
{
    // kNoChannel is -1, so it must not reach the array index.
    return channel == kNoChannel ? 0 : ++m_generations[channel];
}

void InputControl::supersedeParts()
{
    // A walk that began at count 2 now finds 3 and stops.
    for (auto& part : m_partChanges)
        ++part.second;
}

bool InputControl::isSuperseded(EChannel channel, unsigned generation) const
{
    return channel != kNoChannel && m_generations[channel] != generation;
}

}  // namespace tovi
