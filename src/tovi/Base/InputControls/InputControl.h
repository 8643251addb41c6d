#pragma once

#include <tovi/Base/Items/EItemType.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <array>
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

    /// A relay: `itemCall` on every subscriber except `source`, inside one frame; no handler.
    template<class Adaptation, class ItemCall> void relay(const InputControlAdaptation* source, ItemCall&& itemCall);

private:
    class Frame;

    /// Calls `call` on every live subscriber of the snapshot but `source`; false once the control
    /// died or the walk of `channel` was superseded.
    template<class Adaptation, class ItemCall>
    bool forEachSubscriber(
        const InputControlAdaptation* source, EChannel channel, unsigned generation, ItemCall&& itemCall);
    bool isSubscribed(const InputControlAdaptation* adaptation) const;
    unsigned startChange(EChannel channel);
    bool isSuperseded(EChannel channel, unsigned generation) const;
    void broadcastState(void (InputControlAdaptation::*operation)(bool), bool value);

    EItemType m_kind;
    IInputControlHandler* m_handler;
    int m_notifyingDepth = 0;
    std::vector<InputControlAdaptation*> m_subscribers;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_selected = false;
    std::array<unsigned, kChannelCount> m_generations {};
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

template<class Adaptation, class ItemCall>
bool InputControl::forEachSubscriber(
    const InputControlAdaptation* source, EChannel channel, unsigned generation, ItemCall&& itemCall)
{
    plix::WeakPtr<InputControl> self(this);
    const std::vector<InputControlAdaptation*> snapshot = m_subscribers;
    for (InputControlAdaptation* subscriber : snapshot) {
        if (!subscriber || subscriber == source || !isSubscribed(subscriber))
            continue;
        itemCall(*static_cast<Adaptation*>(subscriber));
        if (self.expired() || isSuperseded(channel, generation))
            return false;
    }
    return true;
}

template<class Adaptation, class HandlerCall, class ItemCall>
void InputControl::notifyChange(
    EChannel channel, const InputControlAdaptation* source, HandlerCall&& handlerCall, ItemCall&& itemCall)
{
    Frame frame(*this);
    if (!m_handler)
        return;
    const unsigned generation = startChange(channel);
    handlerCall();
    if (!frame.alive() || isSuperseded(channel, generation))
        return;
    forEachSubscriber<Adaptation>(source, channel, generation, itemCall);
}

template<class Adaptation, class ItemCall>
void InputControl::relay(const InputControlAdaptation* source, ItemCall&& itemCall)
{
    Frame frame(*this);
    forEachSubscriber<Adaptation>(source, kNoChannel, 0, itemCall);
}

}  // namespace tovi
