#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class Announcement;

/// An announcement to show, sent on `eInput`. The arguments own it until a handler takes it away,
/// and delete it with themselves otherwise.
class TOVI_EXPORT AnnouncementEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    explicit AnnouncementEventArgs(plix::OwnerPtr<Announcement>&& announcement);
    AnnouncementEventArgs(AnnouncementEventArgs&& other) = default;
    AnnouncementEventArgs(const AnnouncementEventArgs&) = delete;
    AnnouncementEventArgs& operator=(const AnnouncementEventArgs&) = delete;
    AnnouncementEventArgs& operator=(AnnouncementEventArgs&&) = delete;
    ~AnnouncementEventArgs();

    /// The carried announcement; null once taken away.
    const Announcement* announcement() const { return m_announcement.get(); }
    /// Moves the announcement into `target`, releasing what `target` held.
    void takeAwayAnnouncement(plix::OwnerPtr<Announcement>& target);

private:
    plix::OwnerPtr<Announcement> m_announcement;
};

}  // namespace tovi
