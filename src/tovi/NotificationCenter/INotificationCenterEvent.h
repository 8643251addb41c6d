#pragma once

#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <cstdint>

namespace tovi {

class NotificationCenter;
class INotificationCenterEventArgs;
class INotificationCenterEventHandler;

/// The two directions of the notification centre.
enum class ENotificationChannel : std::uint8_t {
    eInput = 0,  ///< into the library, from the host and other modules; the library's handlers listen
    eOutput = 1,  ///< out of the library; the host's handlers listen
};

/// One channel of the notification centre.
class TOVI_EXPORT INotificationCenterEvent {
public:
    /// Adds a handler at the end of the order; false for null or one already subscribed.
    virtual bool subscribe(INotificationCenterEventHandler* handler) = 0;
    /// Removes a handler; false when it was not subscribed.
    virtual bool unsubscribe(INotificationCenterEventHandler* handler) = 0;
    virtual NotificationCenter* owner() const = 0;

protected:
    ~INotificationCenterEvent() = default;
};

/// A receiver of notifications. The centre holds it by weak reference only, so a handler that dies
/// without unsubscribing is skipped. It does not unsubscribe itself on destruction.
class TOVI_EXPORT INotificationCenterEventHandler : public plix::WeakReferenceable {
public:
    ~INotificationCenterEventHandler() override = default;

    static const char* ClassType();
    virtual const char* ObjectKind() const;
    virtual void* QueryObject(const char* classType) const;

    /// Called for each notification of the channels it is subscribed to. `args` may be null.
    virtual void onEvent(INotificationCenterEventArgs* args) = 0;
};

/// Base of every notification's arguments. The sender builds them (normally on its stack), sends
/// them and reads back what the handlers wrote; the centre never keeps them.
class TOVI_EXPORT INotificationCenterEventArgs {
public:
    static const char* ClassType();
    virtual const char* ObjectKind() const;
    virtual void* QueryObject(const char* classType) const;

    /// The channel that carried these arguments last; null until they are sent.
    virtual const INotificationCenterEvent* event() const { return m_event; }
    void setEvent(const INotificationCenterEvent* event) { m_event = event; }

protected:
    INotificationCenterEventArgs() = default;
    INotificationCenterEventArgs(const INotificationCenterEventArgs&) = default;
    INotificationCenterEventArgs& operator=(const INotificationCenterEventArgs&) = default;
    // Arguments are destroyed as their own class, never through this base.
    ~INotificationCenterEventArgs() = default;

private:
    const INotificationCenterEvent* m_event = nullptr;
};

}  // namespace tovi
