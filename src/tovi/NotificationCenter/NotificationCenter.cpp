/*
 * Routes notifications through one process-wide centre that owns an event object for each channel.
 * Subscribing, unsubscribing and sending all pick the channel's event through eventOf and forward
 * to it. The root handler and argument types also get their runtime identity here, which the
 * QueryObject calls rely on.
 */
#include "NotificationCenter.h"

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/Check.h>
#include <tovi/NotificationCenter/ToviEvent.h>

namespace tovi {

class NotificationCenterEvent final : public ToviEvent<NotificationCenter, INotificationCenterEvent,
                                          INotificationCenterEventHandler, INotificationCenterEventArgs> {
public:
    using ToviEvent::ToviEvent;
};

const char* INotificationCenterEventHandler::ClassType()
{
    static const char* const type = internClassType("INotificationCenterEventHandler");
    return type;
}

const char* INotificationCenterEventHandler::ObjectKind() const
{
    return ClassType();
}

void* INotificationCenterEventHandler::QueryObject(const char* classType) const
{
    // Compares addresses, not text: only the pointer that ClassType() returns matches, and a copy
    // with the same characters yields null.
    return classType && classType == ClassType() ? const_cast<INotificationCenterEventHandler*>(this) : nullptr;
}

const char* INotificationCenterEventArgs::ClassType()
{
    static const char* const type = internClassType("INotificationCenterEventArgs");
    return type;
}

const char* INotificationCenterEventArgs::ObjectKind() const
{
    return ClassType();
}

void* INotificationCenterEventArgs::QueryObject(const char* classType) const
{
    return classType && classType == ClassType() ? const_cast<INotificationCenterEventArgs*>(this) : nullptr;
}

NotificationCenter* NotificationCenter::get()
{
    // A function-local static is built once, even when threads race to the first call, and is
    // destroyed at process exit.
    static NotificationCenter center;
    return &center;
}

NotificationCenter::NotificationCenter()
    : m_input(plix::makeOwner<NotificationCenterEvent>(L"ENotificationChannel::eInput", this)),
      m_output(plix::makeOwner<NotificationCenterEvent>(L"ENotificationChannel::eOutput", this))
{
}

// The output channel goes first, as it was made last.
NotificationCenter::~NotificationCenter()
{
    m_output.reset();
    m_input.reset();
}

void NotificationCenter::subscribe(ENotificationChannel channel, INotificationCenterEventHandler* handler)
{
    // The event's bool result is dropped, so a null or already subscribed handler goes unreported
    // to the caller.
    if (NotificationCenterEvent* event = eventOf(channel))
        event->subscribe(handler);
}

void NotificationCenter::unsubscribe(ENotificationChannel channel, INotificationCenterEventHandler* handler)
{
    if (NotificationCenterEvent* event = eventOf(channel))
        event->unsubscribe(handler);
}

void NotificationCenter::send(ENotificationChannel channel, INotificationCenterEventArgs* args)
{
    if (NotificationCenterEvent* event = eventOf(channel))
        event->send(args);
}

NotificationCenterEvent* NotificationCenter::eventOf(ENotificationChannel channel) const
{
    switch (channel) {
    case ENotificationChannel::eInput:
        return m_input.get();
    case ENotificationChannel::eOutput:
        return m_output.get();
    }
    // Reached only by a value cast from outside the two enumerators; the null makes the callers
    // above do nothing.
    TOVI_FAIL(return nullptr);
}

}  // namespace tovi
