// A process that makes one application after another, as a host that restarts its interface
// does, with notices on screen at each quit: every quit takes the cards down while its
// application still stands, and the process ends cleanly under the sanitizers.

#include <tovi/Components/Fall.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

void post(const std::wstring& text)
{
    auto announcement = plix::makeOwner<tovi::LowDegreeAnnouncement>();
    announcement->setText(text);
    tovi::AnnouncementEventArgs args(std::move(announcement));
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
}

/// Runs an application that quits with a card up; answers the cards left after its quit.
std::uint64_t cardsLeftByAnApplication(int argc, char** argv, const wchar_t* text)
{
    QApplication application(argc, argv);
    tovi::AnnouncementManager* manager = tovi::AnnouncementManager::get();
    manager->setSpeed(60000);
    QTimer::singleShot(0, [&] {
        post(text);
        QTimer::singleShot(100, &application, &QCoreApplication::quit);
    });
    application.exec();
    return manager->lowFall()->size();
}

}  // namespace

int main(int argc, char** argv)
{
    int failures = 0;
    for (const wchar_t* text : {L"first", L"second"}) {
        const std::uint64_t left = cardsLeftByAnApplication(argc, argv, text);
        if (left != 0) {
            std::fprintf(stderr, "not so: the quit of the %ls application took its cards down (%llu left)\n", text,
                static_cast<unsigned long long>(left));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
