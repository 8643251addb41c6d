#pragma once

#include <tovi/Base/Items/EItemType.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace plix {
class UniqueString;
}

namespace tovi {

class InputControl;

/// Marker base of every handler interface of an input control. The handler owns the meaning of
/// the input (a command, a value input, the host); the control never deletes it.
class TOVI_EXPORT IInputControlHandler {
public:
    IInputControlHandler() = default;
    IInputControlHandler(const IInputControlHandler&) = default;
    IInputControlHandler(IInputControlHandler&&) = default;
    IInputControlHandler& operator=(const IInputControlHandler&) = default;
    IInputControlHandler& operator=(IInputControlHandler&&) = default;

protected:
    ~IInputControlHandler() = default;
};

/// The item-side half of an input control: an item that shows a shared input takes the mix-in of
/// the control's kind as its second base. Bound to at most one control at a time; it unsubscribes
/// itself when it dies. The control calls the item back through the virtual operations.
class TOVI_EXPORT InputControlAdaptation {
public:
    InputControlAdaptation(const InputControlAdaptation&) = delete;
    InputControlAdaptation& operator=(const InputControlAdaptation&) = delete;

    /// The control this adaptation is subscribed to, or null.
    InputControl* inputControl() const { return m_inputControl; }
    EItemType adaptationType() const { return m_kind; }

    virtual void onVisibilityChanged(bool visible) = 0;
    virtual void onAbilityChanged(bool enabled) = 0;
    virtual void onSelectionChanged(bool selected) = 0;
    /// Adds where this item sits (the unique key of its root) to `locations`.
    virtual void onCollectLocation(std::set<const plix::UniqueString*>& locations) const = 0;

protected:
    explicit InputControlAdaptation(EItemType kind) : m_kind(kind) { }
    virtual ~InputControlAdaptation();

private:
    friend class InputControl;

    EItemType m_kind;
    InputControl* m_inputControl = nullptr;
};

/// The shared state of one logical input that several items show at once. It knows one handler
/// and any number of subscribed adaptations; a change tells the handler once and every subscriber
/// except the one where the change came from. Subscribers are told in subscription order.
///
/// A callback may rebuild the panel it sits in: broadcasts walk a snapshot of the subscribers,
/// skip those that left meanwhile, and stop when the control itself was destroyed.
class TOVI_EXPORT InputControl : public plix::WeakReferenceable {
public:
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    EItemType type() const { return m_kind; }
    IInputControlHandler* inputControlHandler() const { return m_handler; }

    /// True while some notification frame is open.
    bool isNotifying() const { return m_notifyingDepth > 0; }

    bool isVisible() const { return m_visible; }
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }

    /// Store the flag and tell every subscriber, even when the flag did not change.
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    void setSelected(bool selected);

    /// Binds `adaptation`, which must be unbound and of this control's kind; pushes nothing.
    void subscribe(InputControlAdaptation* adaptation);
    void unsubscribe(InputControlAdaptation* adaptation);

    /// Adds the locations of every subscriber to `locations`; answers whether it is non-empty.
    bool getLocations(std::set<const plix::UniqueString*>& locations) const;
    bool doesLocateAt(const plix::UniqueString* location) const;

protected:
    InputControl(EItemType kind, IInputControlHandler* handler);
    ~InputControl() override;

    void beginNotifying() { ++m_notifyingDepth; }
    void endNotifying();

    /// Whole-value changes of one control that can supersede each other: a change that runs while
    /// an older one of the same channel is still being told ends the older walk.
    enum EChannel { kNoChannel = -1, kValueChannel = 0, kSecondValueChannel = 1, kChannelCount = 2 };

    /// A change notification: `handlerCall` once, when there is a handler, then `itemCall` on every
    /// subscriber except `source`, all inside one frame. Without a handler nobody is told.
    template<class Adaptation, class HandlerCall, class ItemCall>
    void notifyChange(
        EChannel channel, const InputControlAdaptation* source, HandlerCall&& handlerCall, ItemCall&& itemCall);

    /// A change of one part of a value (a row, a box), told as `notifyChange` does. Parts are told
    /// apart: a newer change of the same `part`, or `supersedeParts`, ends the older walk, so no item
    /// is left on a state the handler has already replaced; a change of another part does not.
    template<class Adaptation, class HandlerCall, class ItemCall>
    void notifyPartChange(
        int part, const InputControlAdaptation* source, HandlerCall&& handlerCall, ItemCall&& itemCall);
    /// Ends the walk of every part change still being told: a change of the whole value is newer.
    void supersedeParts();

    /// A relay: `itemCall` on every subscriber except `source`, inside one frame; no handler.
    template<class Adaptation, class ItemCall> void relay(const InputControlAdaptation* source, ItemCall&& itemCall);

private:
    class Frame;

    /// Calls `itemCall` on every live subscriber of the snapshot but `source`; false once the
    /// control died or `superseded` answers true.
    template<class Adaptation, class Superseded, class ItemCall>
    bool forEachSubscriber(const InputControlAdaptation* source, Superseded&& superseded, ItemCall&& itemCall);
    /// Opens the frame, tells the handler and then the subscribers, stopping once `superseded`.
    template<class Adaptation, class Superseded, class HandlerCall, class ItemCall>
    void tell(
        const InputControlAdaptation* source, Superseded&& superseded, HandlerCall&& handlerCall, ItemCall&& itemCall);
    bool isSubscribed(const InputControlAdaptation* adaptation) const;
    unsigned startChange(EChannel channel);
    bool isSuperseded(EChannel channel, unsigned generation) const;
    enum EState { kVisibility, kAbility, kSelection, kStateCount };
    /// Tells every subscriber the new state; a newer change of the same state ends the walk.
    void broadcastState(EState state, void (InputControlAdaptation::*operation)(bool), bool value);

    EItemType m_kind;
    IInputControlHandler* m_handler;
    int m_notifyingDepth = 0;
    std::vector<InputControlAdaptation*> m_subscribers;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_selected = false;
    std::array<unsigned, kChannelCount> m_generations {};
    std::array<unsigned, kStateCount> m_stateChanges {};
    // Per part, counts its changes: a part change whose count moved on meanwhile was superseded.
    std::map<int, unsigned> m_partChanges;
};

/// Opens a notification frame for its lifetime; closes it only while the control lives.
class InputControl::Frame {
public:
    explicit Frame(InputControl& control) : m_control(&control) { control.beginNotifying(); }
    ~Frame()
    {
        if (InputControl* control = m_control.get())
            control->endNotifying();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    bool alive() const { return !m_control.expired(); }

private:
    plix::WeakPtr<InputControl> m_control;
};

template<class Adaptation, class Superseded, class ItemCall>
bool InputControl::forEachSubscriber(const InputControlAdaptation* source, Superseded&& superseded, ItemCall&& itemCall)
{
    plix::WeakPtr<InputControl> self(this);
    const std::vector<InputControlAdaptation*> snapshot = m_subscribers;
    for (InputControlAdaptation* subscriber : snapshot) {
        if (!subscriber || subscriber == source || !isSubscribed(subscriber))
            continue;
        itemCall(*static_cast<Adaptation*>(subscriber));
        if (self.expired() || superseded())
            return false;
    }
    return true;
}

template<class Adaptation, class Superseded, class HandlerCall, class ItemCall>
void InputControl::tell(
    const InputControlAdaptation* source, Superseded&& superseded, HandlerCall&& handlerCall, ItemCall&& itemCall)
{
    Frame frame(*this);
    if (!m_handler)
        return;
    handlerCall();
    if (!frame.alive() || superseded())
        return;
    forEachSubscriber<Adaptation>(source, superseded, itemCall);
}

template<class Adaptation, class HandlerCall, class ItemCall>
void InputControl::notifyChange(
    EChannel channel, const InputControlAdaptation* source, HandlerCall&& handlerCall, ItemCall&& itemCall)
{
    // Counted only with a handler: without one nobody is told, so nothing is superseded.
    const unsigned generation = m_handler ? startChange(channel) : 0;
    tell<Adaptation>(
        source, [this, channel, generation] { return isSuperseded(channel, generation); }, handlerCall, itemCall);
}

template<class Adaptation, class HandlerCall, class ItemCall>
void InputControl::notifyPartChange(
    int part, const InputControlAdaptation* source, HandlerCall&& handlerCall, ItemCall&& itemCall)
{
    const unsigned change = m_handler ? ++m_partChanges[part] : 0;
    // Looked up again each time: `supersedeParts` may run meanwhile.
    tell<Adaptation>(
        source, [this, part, change] { return m_partChanges[part] != change; }, handlerCall, itemCall);
}

template<class Adaptation, class ItemCall>
void InputControl::relay(const InputControlAdaptation* source, ItemCall&& itemCall)
{
    Frame frame(*this);
    forEachSubscriber<Adaptation>(
        source, [] { return false; }, itemCall);
}

}  // namespace tovi
