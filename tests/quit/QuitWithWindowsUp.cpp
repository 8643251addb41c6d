// Quits the way a host does while notices are on screen, a pallet floats and the preference
// pallet has been opened: under the sanitizers nothing may leak or be used after it was freed.

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/AssistantPanel.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// The announcement moves into args, a local whose address is sent, so this function keeps nothing
// of it after it returns.
void post(const std::wstring& text)
{
    auto announcement = plix::makeOwner<tovi::LowDegreeAnnouncement>();
    announcement->setText(text);
    tovi::AnnouncementEventArgs args(std::move(announcement));
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
}

// False when the panel, its area or the desktop is missing, and also when the area does not report
// itself floating after the call.
bool floatAssistantPanel()
{
    tovi::AssistantPanel* panel = tovi::AssistantPanel::get();
    tovi::ArrangementArea* area = panel ? panel->arrangementArea() : nullptr;
    tovi::DesktopArrangementArea* desktop = area ? area->desktop() : nullptr;
    if (!desktop)
        return false;
    desktop->setFloating(area);
    return area->isFloating();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int failures = 0;
    // Counts a failure and goes on, so that the shutdown below still runs after a failed check.
    const auto expect = [&failures](bool condition, const char* what) {
        if (!condition) {
            std::fprintf(stderr, "not so: %s\n", what);
            ++failures;
        }
    };
    {
        // The inner block destroys the work bench before the application, which its widgets need
        // to the end.
        tovi::WorkBench workBench;
        workBench.initialize();
        workBench.setWorkStage(tovi::EWorkStage::Initialized);
        workBench.setWorkStage(tovi::EWorkStage::WelcomePanel);
        workBench.setWorkStage(tovi::EWorkStage::Desktop);
        // Runs once exec turns the loop; the captured references hold because exec returns before
        // the block ends.
        QTimer::singleShot(0, [&] {
            workBench.showPreferenceSettingDialog();
            expect(floatAssistantPanel(), "the assistant panel floats");
            for (const wchar_t* text : {L"Saved", L"Exported", L"Printed"})
                post(text);
            tovi::Fall* cards = tovi::AnnouncementManager::get()->lowFall();
            expect(cards && cards->size() == 3, "three cards are up");
            // Started after the checks, so the loop turns for about 200 ms more before it quits.
            QTimer::singleShot(200, &application, &QCoreApplication::quit);
        });
        application.exec();
        workBench.setWorkStage(tovi::EWorkStage::Closed);
        // No loop runs any more, so deletions asked for through deleteLater would stay pending;
        // the null receiver delivers them for all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return failures == 0 ? 0 : 1;
}
