#pragma once

#include <tovi/Export.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class NotificationCenterEvent;

/// The process-wide, synchronous hub between the library and its host, with two channels:
/// `eInput` into the library and `eOutput` out of it. A sender builds arguments, sends them, and
/// reads the handlers' answers from them once `send` returns:
///
///     CloseDesktopEventArgs args;
///     NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
///     if (args.wantToCloseDesktop()) ...
class TOVI_EXPORT NotificationCenter {
public:
    /// The instance, made on the first call; never null.
    static NotificationCenter* get();

    void subscribe(ENotificationChannel channel, INotificationCenterEventHandler* handler);
    void unsubscribe(ENotificationChannel channel, INotificationCenterEventHandler* handler);
    /// Stamps `args` with the channel and calls every live handler of the channel; `args` may be null.
    void send(ENotificationChannel channel, INotificationCenterEventArgs* args);

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    NotificationCenter();
    ~NotificationCenter();

    NotificationCenterEvent* eventOf(ENotificationChannel channel) const;

    plix::OwnerPtr<NotificationCenterEvent> m_input;
    plix::OwnerPtr<NotificationCenterEvent> m_output;
};

}  // namespace tovi
