/*
 * Gives the announcement arguments their runtime type and hands their owned announcement over to a
 * handler.
 */
#include "AnnouncementEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(AnnouncementEventArgs, INotificationCenterEventArgs)

AnnouncementEventArgs::AnnouncementEventArgs(plix::OwnerPtr<Announcement>&& announcement)
    : m_announcement(std::move(announcement))
{
}

AnnouncementEventArgs::~AnnouncementEventArgs() = default;

void AnnouncementEventArgs::takeAwayAnnouncement(plix::OwnerPtr<Announcement>& target)
{
    // A second call moves null into its target, so handlers should check announcement() first.
    target = std::move(m_announcement);
}

}  // namespace tovi
