/*
 * Drives a work bench through its stages as a host would, and checks what the host gets to see:
 * events, window, theme, title and tabs. The small handlers in the tests subscribe to the shared
 * NotificationCenter when they are made and unsubscribe when they end, so the point where one is
 * declared decides which events it hears. Several of them call back from inside a notification, to
 * ask for another stage or to delete the work bench, and the checks then show that the switch
 * under way ended in good order. Current work bench, list manager and saved preferences are
 * process-wide state, so a test takes down what it set up. Where Qt objects were handed to
 * deleteLater(), the tests deliver the deferred deletes by hand, as no event loop runs between the
 * steps.
 */
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/FakeDisplays.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/ColorPalette/ColorBoard.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Layout/IsolatedWindowShell.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/DeveloperToolbar.h>
#include <tovi/Components/PreferenceSettingPallet.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/Components/WorkBenchObserver.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/MainWindowEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/PreferencesChangedEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/WorkStageSwitchedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/SdkImplement/AnnouncementImpl.h>
#include <tovi/SdkImplement/MessageBoardImpl.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/Util/Utility/Utility.h>

#include <ZantheraFrameworkInterface/FrameworkInterface.h>
#include <drox/DroxListCtrlManager.h>

#include <ZantheraFrameworkInterface/FrameworkInterface.h>

#include <gtest/gtest.h>

#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace tovi {
namespace {

/// Notes every stage switch and main-window report that the work bench sends to the host.
class StageRecorder : public INotificationCenterEventHandler {
public:
    // The center is given a plain pointer to this object, so the destructor has to take it back. A
    // recorder made after some switches has not heard them, which later tests use to leave their
    // preparation out of the record.
    StageRecorder() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
    ~StageRecorder() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }

    // Asks the event for one class after another and stops at the first that answers. An event of
    // any other class leaves no entry, so a comparison with a full list of entries covers these
    // four kinds and nothing else.
    void onEvent(INotificationCenterEventArgs* args) override
    {
        if (!args)
            return;
        // QueryObject() is asked for the same class that the cast names. The two must stay in
        // step, since static_cast checks nothing at run time.
        if (auto* pre = static_cast<WorkStagePreSwitchedEventArgs*>(
                args->QueryObject(WorkStagePreSwitchedEventArgs::ClassType()))) {
            events.push_back("pre " + text(pre));
        } else if (auto* post = static_cast<WorkStagePostSwitchedEventArgs*>(
                       args->QueryObject(WorkStagePostSwitchedEventArgs::ClassType()))) {
            events.push_back("post " + text(post));
        } else if (auto* alive = static_cast<MainWindowALiveChangedEventArgs*>(
                       args->QueryObject(MainWindowALiveChangedEventArgs::ClassType()))) {
            // The state goes in as a number: the first test reads 0 once a work bench is made and
            // 1 once it is destroyed.
            events.push_back("alive " + std::to_string(alive->state()));
        } else if (args->QueryObject(PreferencesChangedEventArgs::ClassType())) {
            events.push_back("preferences");
        }
    }

    // Hands over the entries and leaves the list empty, so each check sees just what came since
    // the one before it.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

private:
    // Takes the base class of the pre and the post event, so both are written alike. A switch from
    // Initialized to WelcomePanel reads "1->2"; Desktop is 3, Closed is 4, and 0 is the stage of a
    // work bench that has not been switched yet.
    static std::string text(const WorkStageSwitchedEventArgs* args)
    {
        return std::to_string(static_cast<int>(args->oldWorkStage())) + "->"
            + std::to_string(static_cast<int>(args->newWorkStage()));
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Walks one work bench through the stages 0, 1, 3, 2 and 4 and empties the recorder after the
// steps, so each expected list belongs to the calls just before it.
TEST(WorkBench, GoesThroughItsStagesFramingEachRealSwitchWithTwoEvents)
{
    // Made before the work bench, because the constructor of the work bench already sends a
    // report; declared first, it also outlives the work bench and hears its end.
    StageRecorder recorder;
    auto workBench = plix::makeOwner<WorkBench>();
    EXPECT_EQ(recorder.takeEvents(), Events {"alive 0"});
    EXPECT_EQ(WorkBench::get(), workBench.get());

    workBench->setWorkStage(EWorkStage::Initialized);
    EXPECT_EQ(recorder.takeEvents(), (Events {"pre 0->1", "post 0->1"}));
    // The first real stage makes the window and the preferences but does not show the window. The
    // host can thus still adjust it, as the test of the least size does.
    ASSERT_TRUE(workBench->qtWorkBenchWindow());
    EXPECT_EQ(workBench->qtWorkBenchWindow()->minimumSize(), QSize(1360, 600));
    EXPECT_FALSE(workBench->qtWorkBenchWindow()->isVisible());
    EXPECT_TRUE(workBench->preferences());
    EXPECT_TRUE(workBench->minorPreferences());
    EXPECT_TRUE(workBench->colorPalette());
    EXPECT_TRUE(workBench->styleSheetComposer());

    // Asking for the stage the work bench is already at sends no event at all, neither pre nor
    // post.
    workBench->setWorkStage(EWorkStage::Initialized);
    EXPECT_TRUE(recorder.takeEvents().empty());

    // Stage 3 straight from stage 1 is no real switch, but the stage is stored; going back to 2
    // from there finds no stages to swap.
    TOVI_EXPECT_WARNING("The logic should not come here!");
    workBench->setWorkStage(EWorkStage::Desktop);
    EXPECT_EQ(workBench->workStage(), EWorkStage::Desktop);
    TOVI_EXPECT_WARNING("The work stage or its window is missing!");
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    // Both calls are framed by a pair although neither swaps a stage in the window: the events
    // follow the stored stage, which went from 1 to 3 and back to 2.
    EXPECT_EQ(recorder.takeEvents(), (Events {"pre 1->3", "post 1->3", "pre 3->2", "post 3->2"}));

    // A QPointer turns null when its widget is deleted. It tells a window that was really
    // destroyed from one that the work bench merely stopped handing out.
    QPointer<QWidget> window = workBench->qtWorkBenchWindow();
    workBench->setWorkStage(EWorkStage::Closed);
    EXPECT_EQ(recorder.takeEvents(), (Events {"pre 2->4", "post 2->4"}));
    // The accessor lets go of the window at the close, while the preferences stay readable until
    // the work bench itself ends.
    EXPECT_EQ(workBench->qtWorkBenchWindow(), nullptr);
    EXPECT_TRUE(workBench->preferences());
    TOVI_EXPECT_WARNING("welcomePanelWorkStage is nullptr");
    EXPECT_EQ(workBench->desktop(), nullptr);
    // Runs the deletions that deleteLater() has queued. Without an event loop they would stay
    // pending, and the check of the window's end below would come too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // Destroying an already closed work bench sends one report and no further stage switch.
    workBench = nullptr;
    EXPECT_EQ(recorder.takeEvents(), Events {"alive 1"});
    TOVI_EXPECT_WARNING("The work bench is not created yet!");
    EXPECT_EQ(WorkBench::get(), nullptr);
}

// Deletes the work bench while the welcome stage is up and looks at it from inside its own report,
// to prove that the report goes out before anything is taken down.
TEST(WorkBench, AWorkBenchDestroyedOnAStageSaysSoWhileItsWindowAndDesktopStillStand)
{
    // Messages that building real stages may raise in this setting. They are listed one by one, so
    // that the list covers no other message; the tests that show a stage repeat it.
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support propagateSizeHints()"})
        test::tolerateDiagnostic(diagnostic);
    /// What a host finds when it hears that the main window is about to go.
    struct Witness : INotificationCenterEventHandler {
        Witness() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
        ~Witness() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            // Lets through just the report of the coming end. The report of the creation reaches
            // this handler too, as the witness is older than the work bench, and is dropped by its
            // state. exists() is asked before get(), because get() raises a warning when there is
            // no work bench.
            auto* alive = args ? static_cast<MainWindowALiveChangedEventArgs*>(
                              args->QueryObject(MainWindowALiveChangedEventArgs::ClassType()))
                               : nullptr;
            if (!alive || alive->state() != MainWindowALiveChangedEventArgs::Destroying || !WorkBench::exists())
                return;
            heard = true;
            window = WorkBench::get()->qtWorkBenchWindow() != nullptr;
            desktop = WorkBench::get()->desktop() != nullptr;
        }
        // Kept apart from the two findings, so that a report that did not come is not mistaken for
        // a window or desktop that was gone too early.
        bool heard = false;
        bool window = false;
        bool desktop = false;
    } witness;
    auto workBench = plix::makeOwner<WorkBench>();
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    workBench = nullptr;  // without the host taking the stages down first
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Tests that put a stage into the window end with this call, after the work bench has gone or
    // the deferred deletes have run.
    test::recoverFromQuit();
    ASSERT_TRUE(witness.heard);
    EXPECT_TRUE(witness.window) << "the report comes first, the teardown after it";
    EXPECT_TRUE(witness.desktop);
}

TEST(WorkBench, RegistersItsServicesForOtherModulesUntilItGoes)
{
    {
        // The inner block ends the work bench at its closing brace, so the checks after it look at
        // the services with no work bench left.
        WorkBench workBench;
        // Called directly instead of through a stage switch: the services depend on the
        // initialization and not on a window being shown.
        workBench.initialize();
        EXPECT_TRUE(AnnouncementInterface::Get());
        EXPECT_TRUE(MessageBoardInterface::Get());
    }
    EXPECT_EQ(AnnouncementInterface::Get(), nullptr);
    EXPECT_EQ(MessageBoardInterface::Get(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Follows the one shared pointer behind WorkBench::get() through two overlapping lifetimes: it
// moves to the newer work bench, and the end of the older one clears it.
TEST(WorkBench, ASecondWorkBenchReplacesTheFirstAndTheFirstLeavesNone)
{
    auto first = plix::makeOwner<WorkBench>();
    TOVI_EXPECT_WARNING("The work bench has been created!");
    auto second = plix::makeOwner<WorkBench>();
    EXPECT_EQ(WorkBench::get(), second.get());

    TOVI_EXPECT_WARNING("Another work bench might be working!");
    // The pointer names the second work bench by now, hence the warning. It is cleared all the
    // same, so get() returns null below although the second one is still alive.
    first = nullptr;
    TOVI_EXPECT_WARNING("The work bench is not created yet!");
    EXPECT_EQ(WorkBench::get(), nullptr);
    // The pointer is gone already, so the second one is not the current one either.
    TOVI_EXPECT_WARNING("Another work bench might be working!");
    second = nullptr;
}

// Calls the window functions before there is a window, then compares the theme before and after
// the preferences are loaded, and last tries respondTo() with each of the two sets of preferences.
TEST(WorkBench, AnswersWithoutAWindowAndRespondsOnlyToAChangeOfItsMainPreferences)
{
    StageRecorder recorder;
    WorkBench workBench;
    // Meant for the run of window calls down to showMaximized(). With no window they answer 0,
    // false or null, and the two that return nothing have to come back without harm.
    TOVI_EXPECT_WARNING("The Qt work bench window is not created yet!");
    EXPECT_EQ(workBench.windowId(), 0u);
    EXPECT_FALSE(workBench.isMaximized());
    EXPECT_FALSE(workBench.isManimized());
    EXPECT_EQ(workBench.windowTitleBar(), nullptr);
    workBench.move(10, 10);
    workBench.showMaximized();

    // Without preferences the theme falls back to Dark, with a warning that names the link.
    TOVI_EXPECT_WARNING("preferences is nullptr");
    EXPECT_EQ(BaseUtil::currentTheme(), ETheme::Dark);

    // The preferences arrive with this switch. The theme moves from the Dark fallback to Light,
    // which shows that the answer is now read from them.
    workBench.setWorkStage(EWorkStage::Initialized);
    EXPECT_EQ(BaseUtil::currentTheme(), ETheme::Light);
    TOVI_EXPECT_WARNING("Failed to respond to the preferences!");
    workBench.respondTo(workBench.minorPreferences());
    // Outside a save that changed something there is nothing to announce.
    recorder.takeEvents();
    // The call above throws away the events of the switch to Initialized, so the check after this
    // one can see just what respondTo() sends.
    workBench.respondTo(workBench.preferences());
    EXPECT_TRUE(recorder.takeEvents().empty());
    workBench.setWorkStage(EWorkStage::Closed);
}

TEST(WorkBench, StartsInTheLightThemeWhenTheUsersFileNamesAThemeItDoesNotKnow)
{
    for (const char* tolerated :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support propagateSizeHints()"})
        test::tolerateDiagnostic(tolerated);
    // Declared before the work bench, since the file has to be in place when the preferences are
    // loaded and this guard must outlive the one who reads them.
    const test::SavedPreferencesRemoved saved;
    // The file is well formed and its keys are ordinary; the one thing wrong is the word "Drak" in
    // the Theme attribute. The fallback is therefore tried for an unknown name and not for an
    // unreadable file.
    saved.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<Preferences>
  <Group Key="Appearance" DisplayName="Appearance">
    <Theme Key="Theme" DisplayName="Theme" Alert="" Theme="Drak"/>
  </Group>
</Preferences>
)");

    // One warning for the word, and none from the colours of the whole window.
    TOVI_EXPECT_WARNING("Don't know this theme name!");
    auto workBench = plix::makeOwner<WorkBench>();
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);

    // entryBy() returns the common base class, so the cast relies on the Theme key standing for a
    // ThemePreferenceEntry. The null check comes after the cast, which keeps a null pointer null.
    const auto* entry
        = static_cast<const ThemePreferenceEntry*>(workBench->preferences()->entryBy(PreferenceEntry::Theme));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->theme(), ETheme::Light);
    EXPECT_EQ(BaseUtil::currentTheme(), ETheme::Light);
    // The entry, the current theme and the board must agree. If one still held the unknown theme,
    // parts of the window could be drawn from different colours.
    const ColorBoard* board = workBench->colorPalette()->currentBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->theme(), ETheme::Light);
    EXPECT_EQ(Color::fromCode(ColorCode::TopB1, false), board->getColor(ColorCode::TopB1));
    // The comparison above would also hold if both sides gave the colour that stands for a missing
    // one, so this check rules that out.
    EXPECT_NE(Color::fromCode(ColorCode::TopB1, false), ColorBoard::missingColor());

    workBench->setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workBench = nullptr;
    test::recoverFromQuit();
}

// The counterpart of the unknown word in the file: here the bad value comes through the editing
// interface, and it must be put right in the entry itself as well as on the screen.
TEST(WorkBench, GoesOnInTheLightThemeWhenAHostSavesAThemeItDoesNotKnow)
{
    const test::SavedPreferencesRemoved saved;
    WorkBench workBench;
    workBench.setWorkStage(EWorkStage::Initialized);
    // The one editor of the main preferences that the library hands a host.
    Preferences& preferences = *PreferenceSettingPallet::get()->preferences();
    // The mutable counterpart of entryBy(). One reference serves both passes, because the entry
    // stays in place while its value changes.
    auto& entry = static_cast<ThemePreferenceEntry&>(*preferences.rEntryBy(PreferenceEntry::Theme));
    // Two kinds of unknown value: the enumerator made for it, and a bare number cast to the enum.
    // A check against ETheme::Unknown alone would let the second one through.
    for (const ETheme unknown : {ETheme::Unknown, static_cast<ETheme>(7)}) {
        // Each edit sits between makeSnapshots() and save(). Dark is saved first so that Light
        // afterwards can come just from the fallback: without this step the second pass would
        // start in Light and prove nothing.
        preferences.makeSnapshots();
        entry.setTheme(ETheme::Dark);
        preferences.save();
        ASSERT_EQ(BaseUtil::currentTheme(), ETheme::Dark);

        preferences.makeSnapshots();
        TOVI_EXPECT_WARNING("Don't know this theme!");
        entry.setTheme(unknown);
        preferences.save();
        // The entry was given the unknown value, yet after the save it reads Light. The correction
        // thus lands in the stored preference and is not repeated at each reading.
        EXPECT_EQ(entry.theme(), ETheme::Light);
        EXPECT_EQ(BaseUtil::currentTheme(), ETheme::Light);
        // Fetched anew in each pass and after the save, as the save of Dark just before has put
        // another theme in force.
        const ColorBoard* board = workBench.colorPalette()->currentBoard();
        ASSERT_TRUE(board);
        EXPECT_EQ(board->theme(), ETheme::Light);
        EXPECT_EQ(Color::fromCode(ColorCode::TopB1, false), board->getColor(ColorCode::TopB1));
    }
    workBench.setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WorkBench, TellsItsObserversOfTheMessageBoardAndAnnouncementServicesItMade)
{
    struct Observer : WorkBenchObserver {
        // Gets the services as pointers to their base class, so dynamic_cast finds out which is
        // which. Services of other types are passed over, and the order of the list is kept in the
        // record.
        void onInitialized(const std::list<plix::OwnerPtr<SdkImplement>>& sdkImplements) override
        {
            for (const plix::OwnerPtr<SdkImplement>& sdk : sdkImplements) {
                if (dynamic_cast<MessageBoardImpl*>(sdk.get()))
                    told.push_back("message board");
                else if (dynamic_cast<AnnouncementImpl*>(sdk.get()))
                    told.push_back("announcement");
            }
        }
        std::vector<std::string> told;
    } observer;
    WorkBench workBench;
    // The subscription has to come before initialize(), for that call is what tells the observers.
    // Subscribed later, the observer would have an empty record.
    workBench.subscribe(&observer, WorkBench::eChannel2, WorkBench::eNormal);
    workBench.initialize();
    // The order is part of the check: the message board first, then the announcement.
    EXPECT_EQ(observer.told, (std::vector<std::string> {"message board", "announcement"}));
    EXPECT_TRUE(MessageBoardInterface::Get());
    EXPECT_TRUE(AnnouncementInterface::Get());
    // Taken back while both are alive. The observer is declared before the work bench and outlives
    // it in any case.
    workBench.unsubscribe(&observer, WorkBench::eChannel2);
}

// Runs two switches in which a handler asks for another stage at the pre event. The inner request
// has to wait: its pair of events comes after the outer pair and not in between.
TEST(WorkBench, AStageAskedForFromInsideASwitchFollowsOnceThatSwitchHasEnded)
{
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support propagateSizeHints()"})
        test::tolerateDiagnostic(diagnostic);
    /// Answers one stage switch by asking for another stage, as a host that changes its mind does.
    struct Redirect : INotificationCenterEventHandler {
        Redirect() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
        ~Redirect() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            auto* pre = args ? static_cast<WorkStagePreSwitchedEventArgs*>(
                            args->QueryObject(WorkStagePreSwitchedEventArgs::ClassType()))
                             : nullptr;
            // The pointer is cleared before the call is made, so one handler answers one switch.
            // The switch it asks for sends a pre event to this same handler, which then finds no
            // work bench and does nothing.
            if (pre && pre->newWorkStage() == on && workBench)
                std::exchange(workBench, nullptr)->setWorkStage(then);
        }
        WorkBench* workBench = nullptr;
        EWorkStage on = EWorkStage::None;
        EWorkStage then = EWorkStage::None;
    };
    // The stage asked for by the test, the stage the handler asks for in its place, and the events
    // that the two together must give.
    struct Case {
        EWorkStage on;
        EWorkStage then;
        Events events;
    };
    // In the first case the work bench is at 2 and is asked for 3; during "pre 2->3" the handler
    // asks for 2. Run at once, the second request would give "pre 2->3", "pre 3->2"; held back, it
    // starts from 3 after "post 2->3". The second case does the same from 1, with the close as the
    // later request.
    const Case cases[] = {
        {EWorkStage::Desktop, EWorkStage::WelcomePanel, {"pre 2->3", "post 2->3", "pre 3->2", "post 3->2"}},
        {EWorkStage::WelcomePanel, EWorkStage::Closed, {"pre 1->2", "post 1->2", "pre 2->4", "post 2->4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.on));
        auto workBench = plix::makeOwner<WorkBench>();
        workBench->setWorkStage(EWorkStage::Initialized);
        // The project stage is reached by way of the welcome stage, because a step straight from
        // Initialized to Desktop swaps nothing, as the first test shows.
        if (c.on == EWorkStage::Desktop)
            workBench->setWorkStage(EWorkStage::WelcomePanel);
        // Both handlers come after the preparation, so its switches are neither recorded nor
        // redirected.
        StageRecorder recorder;
        Redirect redirect;
        redirect.workBench = workBench.get();
        redirect.on = c.on;
        redirect.then = c.then;
        workBench->setWorkStage(c.on);
        EXPECT_EQ(recorder.takeEvents(), c.events);
        EXPECT_EQ(workBench->workStage(), c.then);
        // A close must leave neither window nor stage behind, even though the outer switch was
        // about to show the welcome stage. In the other case the window must hold the stage that
        // was asked for last, and not the one whose switch was overtaken.
        if (c.then == EWorkStage::Closed) {
            EXPECT_EQ(workBench->qtWorkBenchWindow(), nullptr);
            EXPECT_EQ(workBench->welcomePanelDeveloperToolbar(), nullptr) << "no stage outlives the close";
        } else {
            ASSERT_TRUE(workBench->qtWorkBenchWindow());
            // The stage the window really holds. Its desktop is compared with that of the work
            // bench, as the stored stage number alone would not reveal a window left on the wrong
            // stage.
            IOperatedStage* shown = workBench->qtWorkBenchWindow()->operatedStage();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->desktop(), workBench->desktop()) << "the window shows the stage the work bench is at";
            workBench->setWorkStage(EWorkStage::Closed);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The handlers are still subscribed here and hear the end. That does no harm, since the
        // redirect gave up its pointer when it answered.
        workBench = nullptr;
        test::recoverFromQuit();
    }
}

// As the test before, but the second request comes from deeper inside: from an observer of the
// arrangement area, while the stages are being swapped and not at an event that frames the swap.
TEST(WorkBench, AHostThatClosesAsItsProjectDesktopGoesInoperativeIsHeardOnceTheSwapHasEnded)
{
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support propagateSizeHints()"})
        test::tolerateDiagnostic(diagnostic);
    /// Ends the program when the project stage is put away, as a host that has no welcome page may.
    struct Closer : IArrangementAreaObserver {
        void onArrangementAreaEvent(ArrangementAreaEvent* event) override
        {
            // The status change is answered once: the pointer is cleared before the close is asked
            // for, so a further status change during the close does not ask again.
            if (workBench && event->type() == ArrangementAreaEvent::EType::DesktopStatusChanged)
                std::exchange(workBench, nullptr)->setWorkStage(EWorkStage::Closed);
        }
        WorkBench* workBench = nullptr;
    };
    auto workBench = plix::makeOwner<WorkBench>();
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    workBench->setWorkStage(EWorkStage::Desktop);
    // Starts the record at stage 3, so the list below holds just the way from 3 to 2 and on to the
    // close.
    StageRecorder recorder;
    Closer closer;
    closer.workBench = workBench.get();
    // Done after the switch to the project stage, because desktop() follows the stage the work
    // bench is at and this observer belongs on the project desktop.
    workBench->desktop()->rootArrangementArea()->setObserver(&closer);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    // The close was asked for in the middle of the swap, yet "post 3->2" comes before "pre 2->4":
    // the swap is finished first and the close starts from stage 2.
    EXPECT_EQ(recorder.takeEvents(), (Events {"pre 3->2", "post 3->2", "pre 2->4", "post 2->4"}));
    EXPECT_EQ(workBench->qtWorkBenchWindow(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workBench = nullptr;
    test::recoverFromQuit();
}

TEST(WorkBench, AHostMayDeleteTheWorkBenchOnceItHasClosed)
{
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support propagateSizeHints()"})
        test::tolerateDiagnostic(diagnostic);
    // Owns the work bench and drops it while it hears that the close has ended.
    struct Deleter : INotificationCenterEventHandler {
        Deleter() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
        ~Deleter() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            auto* post = args ? static_cast<WorkStagePostSwitchedEventArgs*>(
                             args->QueryObject(WorkStagePostSwitchedEventArgs::ClassType()))
                              : nullptr;
            // At this moment setWorkStage() is still on the call stack of the work bench being
            // deleted. After sending this event it may therefore touch no member of the work
            // bench.
            if (post && post->newWorkStage() == EWorkStage::Closed)
                workBench = nullptr;
        }
        plix::OwnerPtr<WorkBench> workBench;
    } host;
    host.workBench = plix::makeOwner<WorkBench>();
    host.workBench->setWorkStage(EWorkStage::Initialized);
    host.workBench->setWorkStage(EWorkStage::WelcomePanel);
    // Called on the object that the handler deletes during the call. Afterwards just the owner in
    // the handler may be looked at, and it must be null.
    host.workBench->setWorkStage(EWorkStage::Closed);
    EXPECT_EQ(host.workBench, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::recoverFromQuit();
}

// Goes further than the deletion after the close: here the work bench is deleted at a pre event,
// with the switch still ahead of it, or while its preferences are being saved.
TEST(WorkBench, AHostMayDeleteTheWorkBenchWhileItHearsOfASwitchOrOfASavedTheme)
{
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support propagateSizeHints()"})
        test::tolerateDiagnostic(diagnostic);
    const test::SavedPreferencesRemoved saved;
    /// Deletes the work bench at the first event that `hears` picks, as a host that tidies up at once.
    struct Deleter : INotificationCenterEventHandler {
        Deleter() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
        ~Deleter() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            // An empty std::function throws when it is called, so it is tested first. It stays
            // empty during the preparation of each case.
            if (args && hears && hears(args))
                workBench = nullptr;
        }
        std::function<bool(INotificationCenterEventArgs*)> hears;
        plix::OwnerPtr<WorkBench> workBench;
    };
    // Builds a test for the pre event of one stage. The stage is captured by value, because the
    // inner lambda lives on in the table after the outer one has returned.
    const auto preOf = [](EWorkStage stage) {
        return [stage](INotificationCenterEventArgs* args) {
            auto* pre = static_cast<WorkStagePreSwitchedEventArgs*>(
                args->QueryObject(WorkStagePreSwitchedEventArgs::ClassType()));
            return pre && pre->newWorkStage() == stage;
        };
    };
    // Changes the theme the way an editor does: snapshot, edit, save. preferences() hands out a
    // pointer to const, hence the cast. In the case that uses this, the deletion happens inside
    // save(), so nothing may follow that call here.
    const auto saveDark = [](WorkBench& workBench) {
        auto* preferences = const_cast<Preferences*>(workBench.preferences());
        preferences->makeSnapshots();
        static_cast<ThemePreferenceEntry*>(preferences->rEntryBy(PreferenceEntry::Theme))->setTheme(ETheme::Dark);
        preferences->save();
    };
    // Pairs the event at which the work bench is deleted with the action that makes that event
    // come.
    struct Case {
        const char* name;
        std::function<bool(INotificationCenterEventArgs*)> hears;
        std::function<void(WorkBench&)> drive;
    };
    const Case cases[] = {
        {"before the close", preOf(EWorkStage::Closed), [](WorkBench& w) { w.setWorkStage(EWorkStage::Closed); }},
        {"before the project stage", preOf(EWorkStage::Desktop),
            [](WorkBench& w) { w.setWorkStage(EWorkStage::Desktop); }},
        {"of a saved theme",
            [](INotificationCenterEventArgs* args) {
                return args->QueryObject(PreferencesChangedEventArgs::ClassType()) != nullptr;
            },
            saveDark},
    };
    // Every case gets a new host and a new work bench, since the one before ends with its case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deleter host;
        host.workBench = plix::makeOwner<WorkBench>();
        host.workBench->setWorkStage(EWorkStage::Initialized);
        host.workBench->setWorkStage(EWorkStage::WelcomePanel);
        // Set after the stages are up, so that no event of the preparation can end the work bench
        // before the action under test.
        host.hears = c.hears;
        // The reference given to the action dangles as soon as the handler has dropped the work
        // bench. The check that follows goes by the owner instead.
        c.drive(*host.workBench);
        EXPECT_EQ(host.workBench, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::recoverFromQuit();
    }
    // The theme the user saved was written all the same.
    Preferences restarted(L"Preferences.xml", L"PreferencesModified.xml");
    // A separate Preferences object reads the files again, as a restart would, and so shows what
    // was written and not what was held in memory. The saving case is the last one in the table,
    // and the guard made at the top is still alive.
    restarted.initialize();
    const auto* theme = static_cast<const ThemePreferenceEntry*>(restarted.entryBy(PreferenceEntry::Theme));
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->theme(), ETheme::Dark);
}

// Ends a work bench that has a window but no stage yet, and without the switch to Closed. No
// message is expected or tolerated here, unlike in the tests that show a stage.
TEST(WorkBench, AWorkBenchEndedBeforeItsStagesDiscardsItsWindowQuietly)
{
    // A host may give up at the splash screen, before any stage is shown.
    auto workBench = plix::makeOwner<WorkBench>();
    workBench->setWorkStage(EWorkStage::Initialized);
    // Taken before the work bench goes, as there is nobody left to ask for the window afterwards.
    QPointer<QWidget> window = workBench->qtWorkBenchWindow();
    workBench = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(WorkBench, ALeastSizeTheHostGivesBeforeTheShowIsKeptWithinTheScreen)
{
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support propagateSizeHints()"})
        test::tolerateDiagnostic(diagnostic);
    auto workBench = plix::makeOwner<WorkBench>();
    workBench->setWorkStage(EWorkStage::Initialized);
    QtWorkBenchWindow* window = workBench->qtWorkBenchWindow();
    // Set between the making of the window and its first show. The size lies below the default of
    // 1360 by 600, so it would be lost if the show put the default back.
    window->setMinimumSize(640, 400);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    EXPECT_EQ(window->minimumSize(), QSize(640, 400));

    // One wider than the screen is held to the screen's room.
    const QSize room = window->screen()->availableGeometry().size();
    window->setMinimumSize(room.width() + 100, 400);
    // Sends the signal by hand with the same screen, which makes the window fit itself again
    // without a second display. windowHandle() is null until the native window exists, so this has
    // to come after the show.
    Q_EMIT window->windowHandle()->screenChanged(window->screen());
    // Just the width is cut. With a room of 800 the request is 900 by 400 and the result 800 by
    // 400.
    EXPECT_EQ(window->minimumSize(), QSize(room.width(), 400));
    workBench->setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workBench = nullptr;
    test::recoverFromQuit();
}

/// Counts the status refreshes of the commands and of the product's lists.
struct StatusRefreshes : ButtonToolDefinition, drox::IDroxListCtrlManager {
    // Takes the process-wide place of the list manager, so one object counts both kinds of
    // refresh.
    StatusRefreshes() : ButtonToolDefinition(L"workBenchTestRefreshes", true, plix::OwnerPtr<Info>())
    {
        drox::IDroxListCtrlManager::Set(this);
    }
    // Empties the place instead of restoring an earlier manager. Two of these must not overlap, or
    // the end of one would switch off the list count of the other.
    ~StatusRefreshes() override { drox::IDroxListCtrlManager::Set(nullptr); }
    void onClicked() override { }
    void onRefreshStatus() override { ++commands; }
    void RefreshStatus() override { ++lists; }
    void SetCurrentSelection(const std::wstring&, int) override { }
    // Raised by onRefreshStatus(), while the second counter is raised by RefreshStatus(). They are
    // kept apart so that a refresh of one kind cannot hide the lack of the other.
    int commands = 0;
    int lists = 0;
};

// Runs the same pair of calls twice, first with the key of the developer toolbar as the origin and
// then with none, and compares the refreshes that each leaves behind.
TEST(WorkBench, ACommandOfTheDeveloperToolbarRefreshesNoStatusWhenItEnds)
{
    for (const char* tolerated :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support propagateSizeHints()"})
        test::tolerateDiagnostic(tolerated);
    auto workBench = plix::makeOwner<WorkBench>();
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    ASSERT_TRUE(workBench->developerToolbar());
    // The key by which the toolbar is known as the origin of a command. It is passed on as a
    // pointer, so the toolbar has to be there while the calls are made.
    const plix::UniqueString* developer = workBench->developerToolbar()->uniqueKey();

    StatusRefreshes refreshes;
    // A command is reported by two calls, true at its start and false at its end. Both must name
    // the same command and origin.
    Utility::setExecutingCommand(L"fromTheDeveloperToolbar", true, developer);
    Utility::setExecutingCommand(L"fromTheDeveloperToolbar", false, developer);
    EXPECT_FALSE(Utility::isExecutingCommand());
    EXPECT_EQ(refreshes.commands, 0);
    EXPECT_EQ(refreshes.lists, 0);

    // The counter-check: without an origin, the same pair of calls gives one refresh of each kind.
    // This proves that the zeros above come from the toolbar's key and not from a counter that is
    // not connected.
    Utility::setExecutingCommand(L"fromElsewhere", true, nullptr);
    Utility::setExecutingCommand(L"fromElsewhere", false, nullptr);
    EXPECT_EQ(refreshes.commands, 1);
    EXPECT_EQ(refreshes.lists, 1);

    workBench->setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workBench = nullptr;
    test::recoverFromQuit();
}

// Tears one of two view tabs off into a window of its own and follows that very window through the
// welcome stage and back.
TEST(WorkBench, TheWelcomePageHidesTheFloatingViewsAndTheProjectStageBringsThemBack)
{
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support", "Failed to handleEvent!"})
        test::tolerateDiagnostic(diagnostic);
    auto workBench = plix::makeOwner<WorkBench>();
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    workBench->setWorkStage(EWorkStage::Desktop);
    test::FakeManager manager;
    test::FakeProject project(L"P", &manager);
    project.active = true;
    // Speaks for the host on the input channel. The event lives on the stack of this lambda, so it
    // is valid just for the length of the send.
    const auto announce = [](AssetDisplayEventArgs::EType kind, IAssetDisplay* view) {
        AssetDisplayEventArgs args(kind, view);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    };
    // Two views, so that one tab remains in the bar when the other is torn off.
    for (const char* id : {"1-1", "1-2"}) {
        test::FakeView* view = project.addView(id, L"View");
        announce(AssetDisplayEventArgs::EType::Opened, view);
        announce(AssetDisplayEventArgs::EType::Activated, view);
    }
    ASSERT_TRUE(ViewTabBar::get()->onReplayJournal({{L"TabIndex", L"0"}}));  // a tab torn off
    DesktopArrangementArea* desktop = workBench->desktop()->rootArrangementArea();
    ASSERT_EQ(desktop->isolatedArrangementAreas().size(), 1u);
    IIsolatedWindowShell* shell
        = desktop->isolatedArrangementAreas().front()->isolatedArrangementAreaContent()->windowShell();
    // Climbs from the content to its top-level window and gives null if a link on the way is
    // missing. As a QPointer it would also turn null if the window were deleted, so the checks
    // below can tell hiding and showing again from making a new window.
    QPointer<QWidget> floating = shell && shell->contentWidget() ? shell->contentWidget()->window() : nullptr;
    ASSERT_TRUE(floating && floating->isVisible());

    workBench->setWorkStage(EWorkStage::WelcomePanel);
    EXPECT_FALSE(floating->isVisible()) << "a floating view covers the welcome page";
    workBench->setWorkStage(EWorkStage::Desktop);
    EXPECT_TRUE(floating->isVisible());

    workBench->setWorkStage(EWorkStage::Closed);
    // The views belong to the fake project and outlive the stages. They are reported closed after
    // the work bench has closed but before it is destroyed.
    for (auto& view : project.views)
        announce(AssetDisplayEventArgs::EType::Closed, view.get());
    workBench = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::recoverFromQuit();
}

// The title names the view activated last on the project stage and is the default on the welcome
// stage, whatever the host activates or renames while the welcome stage is up, and without the
// host activating a view again when the project stage comes back, as after a switch to the
// welcome stage and back that the host asks for from inside a switch.
TEST(WorkBench, TheWelcomeStageShowsTheDefaultTitleAndTheProjectStageTheViewActivatedLast)
{
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support", "Failed to handleEvent!"})
        test::tolerateDiagnostic(diagnostic);
    /// Activates the section from inside the news of the plan's activation, heard before the
    /// title bar hears it: the section is the view activated last.
    struct Nests : INotificationCenterEventHandler {
        // Made before the work bench, and thus subscribed ahead of the title bar, which is what
        // lets the inner activation overtake the outer one.
        Nests() { NotificationCenter::get()->subscribe(ENotificationChannel::eInput, this); }
        ~Nests() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eInput, this); }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            auto* news = args
                ? static_cast<AssetDisplayEventArgs*>(args->QueryObject(AssetDisplayEventArgs::ClassType()))
                : nullptr;
            if (news && news->type() == AssetDisplayEventArgs::EType::Activated && news->assetDisplay() == from && to) {
                // The target is cleared before the inner event is sent, so the detour is taken
                // once. A later activation of the same view goes through unchanged.
                AssetDisplayEventArgs nested(AssetDisplayEventArgs::EType::Activated, std::exchange(to, nullptr));
                NotificationCenter::get()->send(ENotificationChannel::eInput, &nested);
            }
        }
        IAssetDisplay* from = nullptr;
        IAssetDisplay* to = nullptr;
    } nests;
    auto workBench = plix::makeOwner<WorkBench>();
    // Given before any stage exists. From then on the welcome stage shows this text, and so does
    // the project stage when no view is left to name it.
    workBench->setDefaultWindowTitle(L"Studio");
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    workBench->setWorkStage(EWorkStage::Desktop);
    WindowTitleBar* bar = workBench->windowTitleBar();
    ASSERT_TRUE(bar);
    test::FakeManager manager;
    test::FakeProject project(L"P", &manager);
    project.active = true;
    const auto announce = [](AssetDisplayEventArgs::EType kind, IAssetDisplay* view) {
        AssetDisplayEventArgs args(kind, view);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    };
    test::FakeView* plan = project.addView("1-1", L"Plan");
    test::FakeView* section = project.addView("1-2", L"Section");
    // The section is activated last and therefore names the title, although both views stay open.
    for (test::FakeView* view : {plan, section}) {
        announce(AssetDisplayEventArgs::EType::Opened, view);
        announce(AssetDisplayEventArgs::EType::Activated, view);
    }
    EXPECT_EQ(bar->windowTitle(), L"Section (full)");

    workBench->setWorkStage(EWorkStage::WelcomePanel);
    EXPECT_EQ(bar->windowTitle(), L"Studio");
    // The activation and the new caption arrive while the welcome stage is up. They must be
    // remembered without being shown: the title stays "Studio" now and reads "Ground floor (full)"
    // after the switch, with no further event from the host.
    announce(AssetDisplayEventArgs::EType::Activated, plan);
    plan->rename(L"Ground floor");
    announce(AssetDisplayEventArgs::EType::CaptionChanged, plan);
    EXPECT_EQ(bar->windowTitle(), L"Studio") << "the welcome stage keeps the default title";
    workBench->setWorkStage(EWorkStage::Desktop);
    EXPECT_EQ(bar->windowTitle(), L"Ground floor (full)");

    /// Answers the switch to the welcome stage by asking for the project stage again.
    struct Back : INotificationCenterEventHandler {
        Back() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
        ~Back() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            auto* pre = args ? static_cast<WorkStagePreSwitchedEventArgs*>(
                            args->QueryObject(WorkStagePreSwitchedEventArgs::ClassType()))
                             : nullptr;
            // Needs no guard against answering itself: the switch it asks for goes to the project
            // stage, so its pre event does not match.
            if (pre && pre->newWorkStage() == EWorkStage::WelcomePanel)
                WorkBench::get()->setWorkStage(EWorkStage::Desktop);
        }
    };
    {
        // The block ends the handler right after the one switch, so that the later switch to the
        // welcome stage is not turned back.
        Back back;
        workBench->setWorkStage(EWorkStage::WelcomePanel);
    }
    EXPECT_EQ(workBench->workStage(), EWorkStage::Desktop);
    EXPECT_EQ(bar->windowTitle(), L"Ground floor (full)");

    // Activating the plan now makes the handler activate the section first. The title bar hears
    // the section and then the plan, in the reverse order of their making, and must still name the
    // section.
    nests.from = plan;
    nests.to = section;
    announce(AssetDisplayEventArgs::EType::Activated, plan);
    EXPECT_EQ(bar->windowTitle(), L"Section (full)") << "the news made last names the title";
    // The detour is used up by now, so the same event simply makes the plan the view activated
    // last.
    announce(AssetDisplayEventArgs::EType::Activated, plan);
    EXPECT_EQ(bar->windowTitle(), L"Ground floor (full)");

    // A view closed while the welcome stage is up does not name the project stage when it comes back.
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    // The plan was activated last, and its end leaves nothing to name the title. The default comes
    // back, although the section is still open.
    announce(AssetDisplayEventArgs::EType::Closed, plan);
    workBench->setWorkStage(EWorkStage::Desktop);
    EXPECT_EQ(bar->windowTitle(), L"Studio");

    workBench->setWorkStage(EWorkStage::Closed);
    announce(AssetDisplayEventArgs::EType::Closed, section);
    workBench = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::recoverFromQuit();
}

TEST(WorkBench, ViewsOpenedBeforeTheStagesHaveTheirTabsOnceTheHostActivatesTheProjectAgain)
{
    for (const char* diagnostic :
        {"Failed to get the arrangement area content!", "Failed to get the button definition of", "pApp为空!",
            "Hotkey duplicated!", "Failed to add the hotkey!", "does not support", "Failed to handleEvent!",
            "Not connected with any arrangement area", "index out of range"})
        test::tolerateDiagnostic(diagnostic);
    // As a host that opens the file it was started with before it builds its stages.
    test::FakeManager manager;
    test::FakeProject project(L"P", &manager);
    // Takes the event by value, so a temporary can be written in the call and still has an address
    // to send. The type is deduced, which keeps the derived event whole.
    const auto send = [](auto args) { NotificationCenter::get()->send(ENotificationChannel::eInput, &args); };
    // From here to the making of the work bench the events have no stage to reach. The views must
    // be picked up later from the project, as their Opened events are not sent again.
    send(ProjectDisplayEventArgs(ProjectDisplayEventArgs::EType::Opened, &project));
    project.active = true;
    send(ProjectDisplayEventArgs(ProjectDisplayEventArgs::EType::Activated, &project));
    test::FakeView* first = project.addView("1-1", L"Ground floor");
    test::FakeView* second = project.addView("1-2", L"First floor");
    for (test::FakeView* view : {first, second}) {
        send(AssetDisplayEventArgs(AssetDisplayEventArgs::EType::Opened, view));
        send(AssetDisplayEventArgs(AssetDisplayEventArgs::EType::Activated, view));
    }
    // Makes the view opened first the one activated last, so the check of the current tab can tell
    // the last activation from the last opening.
    send(AssetDisplayEventArgs(AssetDisplayEventArgs::EType::Activated, first));

    auto workBench = plix::makeOwner<WorkBench>();
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    workBench->setWorkStage(EWorkStage::Desktop);
    // Repeats just the activation of the project and of one view. That has to be enough for both
    // tabs to appear, "Ground floor" and "First floor", with the first of them current.
    send(ProjectDisplayEventArgs(ProjectDisplayEventArgs::EType::Activated, &project));
    send(AssetDisplayEventArgs(AssetDisplayEventArgs::EType::Activated, first));
    ASSERT_TRUE(ViewTabBar::get());
    TabBar* bar = ViewTabBar::get()->tabBar();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->rawTabs().size(), 2u) << "the bar lists no view that was opened before it";
    ASSERT_TRUE(bar->currentTab());
    EXPECT_EQ(bar->currentTab()->caption(), L"Ground floor") << "the view activated last is current";

    workBench->setWorkStage(EWorkStage::Closed);
    // Views are reported closed before the project that holds them, the reverse of the order in
    // which they were opened.
    for (auto& view : project.views)
        send(AssetDisplayEventArgs(AssetDisplayEventArgs::EType::Closed, view.get()));
    send(ProjectDisplayEventArgs(ProjectDisplayEventArgs::EType::Closed, &project));
    workBench = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::recoverFromQuit();
}

// Works without a work bench: the refresh at the end of a command depends on Utility and on the
// registered counter alone.
TEST(WorkBench, AStatusRefreshThatRunsACommandIsNotAskedAgainFromInsideIt)
{
    // A host's status refresh may run a command of its own, bracketed as every command is.
    struct RunsACommand : StatusRefreshes {
        void onRefreshStatus() override
        {
            // Enough to tell one refresh from many, without an endless one overflowing the stack.
            if (++commands > 5)
                return;
            // Ends a command while a refresh is running. If that end asked for a refresh again,
            // this function would call itself until the limit stopped it with the count at 6.
            Utility::setExecutingCommand(L"fromTheRefresh", true, nullptr);
            Utility::setExecutingCommand(L"fromTheRefresh", false, nullptr);
        }
    } refreshes;
    // The command of the user leads to one refresh, and the command run inside that refresh adds
    // none, so the count is 1.
    Utility::setExecutingCommand(L"fromTheUser", true, nullptr);
    Utility::setExecutingCommand(L"fromTheUser", false, nullptr);
    EXPECT_EQ(refreshes.commands, 1);
    EXPECT_FALSE(Utility::isExecutingCommand());

    // A second round shows that the block lasts no longer than the refresh it protects: the count
    // rises by exactly one more, to 2.
    Utility::setExecutingCommand(L"fromTheUser", true, nullptr);
    Utility::setExecutingCommand(L"fromTheUser", false, nullptr);
    EXPECT_EQ(refreshes.commands, 2);
}

}  // namespace
}  // namespace tovi
