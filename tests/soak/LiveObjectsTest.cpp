#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/FakeDisplays.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Base/TrashBin/TrashBin.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <limits>

// Qt's table of hooks for tools that follow its objects; a hook sees every QObject made and gone.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace tovi::test {
namespace {

enum HookIndex { kQtVersion = 2, kAddObject = 3, kRemoveObject = 4 };

/// Counts the QObjects that live, from its construction on, through Qt's object hooks.
class LiveObjects {
public:
    LiveObjects()
    {
        m_previousAdd = qtHookData[kAddObject];
        m_previousRemove = qtHookData[kRemoveObject];
        qtHookData[kAddObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[kRemoveObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveObjects()
    {
        qtHookData[kAddObject] = m_previousAdd;
        qtHookData[kRemoveObject] = m_previousRemove;
    }
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    static long count() { return s_count; }

private:
    static void added(QObject*) { ++s_count; }
    static void removed(QObject*) { --s_count; }

    static inline long s_count = 0;
    quintptr m_previousAdd = 0;
    quintptr m_previousRemove = 0;
};

void announce(AssetDisplayEventArgs::EType kind, IAssetDisplay* view)
{
    AssetDisplayEventArgs args(kind, view);
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
}

/// What the event loop does between two gestures of the user: delivers what was posted, deletes
/// what was let go of, and empties the trash bin.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TrashBin::get().clear();
}

void switchTheme(WorkBench& workBench)
{
    auto* preferences = const_cast<Preferences*>(workBench.preferences());
    auto* theme = static_cast<ThemePreferenceEntry*>(preferences->rEntryBy(PreferenceEntry::Theme));
    ASSERT_NE(theme, nullptr);
    const ETheme wanted = theme->theme() == ETheme::Light ? ETheme::Dark : ETheme::Light;
    preferences->makeSnapshots();
    theme->setTheme(wanted);
    preferences->save();
    ASSERT_EQ(BaseUtil::currentTheme(), wanted);
}

// Each round opens a view and shows it, moves the pointer over the visible widgets of the window,
// switches the theme and closes the view. After a few rounds the count of live objects stays put.
TEST(LiveObjects, HoveringRestylingAndOpeningAndClosingViewsAThousandTimesGrowsNothing)
{
    ASSERT_EQ(qtHookData[kQtVersion], static_cast<quintptr>(QT_VERSION));
    tolerateDiagnostic("This plugin does not support");
    tolerateDiagnostic("pApp为空!");  // no splash screen here
    const SavedPreferencesRemoved savedPreferences;
    const LiveObjects live;
    long afterWarmUp = std::numeric_limits<long>::max();
    long atEnd = std::numeric_limits<long>::max();
    {
        WorkBench workBench;
        workBench.initialize();
        workBench.setWorkStage(EWorkStage::Initialized);
        workBench.setWorkStage(EWorkStage::WelcomePanel);
        workBench.setWorkStage(EWorkStage::Desktop);
        FakeManager manager;
        FakeProject project(L"P", &manager);
        QWidget* window = workBench.qtWorkBenchWindow();
        ASSERT_NE(window, nullptr);

        constexpr int kWarmUp = 20;
        constexpr int kRounds = 1000;
        constexpr int kStretch = 20;
        for (int round = 0; round < kWarmUp + kRounds; ++round) {
            FakeView* view = project.addView("1-" + std::to_string(round + 1), L"Plan " + std::to_wstring(round));
            view->onActivate = [view] { announce(AssetDisplayEventArgs::EType::Activated, view); };
            announce(AssetDisplayEventArgs::EType::Opened, view);
            announce(AssetDisplayEventArgs::EType::Activated, view);
            settle();
            // The pointer crosses a different stretch of the window each round.
            for (int step = 0; step < 8; ++step)
                QTest::mouseMove(
                    window, QPoint((round * 37 + step * 151) % window->width(), (round * 23 + step * 67) % 120));
            switchTheme(workBench);
            announce(AssetDisplayEventArgs::EType::Closed, view);
            settle();
            project.order.clear();
            project.views.clear();
            // Some rounds end with an object or two still on their way out: the least of a stretch
            // of rounds is what stays.
            if (round >= kWarmUp && round < kWarmUp + kStretch)
                afterWarmUp = std::min(afterWarmUp, LiveObjects::count());
            if (round >= kWarmUp + kRounds - kStretch)
                atEnd = std::min(atEnd, LiveObjects::count());
        }
        EXPECT_LE(atEnd, afterWarmUp) << "objects left over by " << kRounds << " rounds";
        workBench.setWorkStage(EWorkStage::Closed);
        settle();
    }
}

}  // namespace
}  // namespace tovi::test
