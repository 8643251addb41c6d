// Ends the process with std::exit while the application object, an item with a unique key and
// notice cards still live, as Qt does when the connection to the X server breaks. The process's
// static objects then go in the reverse order of their making, and none may reach into one
// already gone.

#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/UniqueString.h>

#include <QApplication>

#include <cstdlib>

namespace {

/// Made before the library first registers a unique key or a bulletin, so it goes after those
/// registries.
struct Holder {
    plix::OwnerPtr<tovi::Toolbar> toolbar;
    plix::OwnerPtr<tovi::Bulletin> bulletin;
};

}  // namespace

int main(int argc, char** argv)
{
    static Holder holder;
    QApplication application(argc, argv);
    holder.toolbar = plix::makeOwner<tovi::Toolbar>(plix::UniqueString::Find("ExitWithItems"));
    holder.bulletin = plix::makeOwner<tovi::Bulletin>();
    // A card on the announcement manager's stack, which the library's own objects hold.
    auto announcement = plix::makeOwner<tovi::LowDegreeAnnouncement>();
    announcement->setText(L"Saved");
    tovi::AnnouncementEventArgs args(std::move(announcement));
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
    std::exit(0);
}
