/*
 * Tests the main window that operates one stage at a time and asks its host before closing. Fake
 * stages write their hooks into one shared log, so the order of calls across stages can be
 * compared. The host answers notifications sent through the notification centre, and a fake work
 * bench tells the window which stage of work it is in. Calling operate() hands the window from one
 * stage to the next, and each test ends by discarding the window and waiting until it is gone.
 */
#include "support/Diagnostics.h"
#include "support/FakeTitleBar.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/MainWindowEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>

namespace tovi::test {
namespace {

/// A stage whose desktop is a content with a widget on a desktop area; it logs its hooks.
class FakeStage : public IOperatedStage {
public:
    // The content's name is built from m_name, which is declared earlier and so already filled;
    // the parameter has been moved from by then.
    FakeStage(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log), content(L"stage-" + std::wstring(m_name.begin(), m_name.end()), true)
    {
        area.setArrangementAreaContent(&content);
    }

    bool isOperating() const override { return operating; }
    void setOperating(bool value) override { operating = value; }
    // The interface wants a mutable content from a const method, which the cast provides.
    ArrangementAreaContent* desktop() const override { return const_cast<RecordingContent*>(&content); }
    void onPreActivated(QtWindow*) override { note("preActivated"); }
    void onPostActivated(QtWindow*) override { note("postActivated"); }
    void onPreDeactivated(QtWindow*) override { note("preDeactivated"); }
    void onPostDeactivated(QtWindow*) override { note("postDeactivated"); }
    void onPostPositionChanged(QtWindow*, int x, int y) override { moves.emplace_back(x, y); }
    void onPostWindowStateChanged(QtWindow*) override { note("stateChanged"); }
    bool shouldIgnoreRecord() const override { return true; }

    QWidget* widget() const { return content.qtWidget(); }

    bool operating = false;
    std::vector<QPoint> moves;
    /// Answers the next call of the named hook, once.
    std::string answered;
    std::function<void()> answer;

private:
    // Logs the hook first, then runs the test's answer if this is the awaited hook. Taking the
    // answer out before calling it means that a nested call of the same hook cannot run it again.
    void note(const char* hook)
    {
        m_log.push_back(m_name + ":" + hook);
        if (answered == hook && answer)
            std::exchange(answer, nullptr)();
    }

    std::string m_name;
    // Shared by the stages of a test and owned by it, so it must outlive them.
    std::vector<std::string>& m_log;
    DesktopArrangementArea area;
    RecordingContent content;
};

class FakeWorkBench : public IWorkBenchOfWindow {
public:
    EWorkStage workStage() const override { return stage; }
    EWorkStage stage = EWorkStage::WelcomePanel;
};

/// Answers the window's notifications as the test asks and counts them.
class Host : public INotificationCenterEventHandler {
public:
    // Subscribed for exactly its own lifetime, so the notification centre is not left with a
    // pointer to a dead host.
    Host() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
    ~Host() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }

    // One handler receives the different notifications. QueryObject() yields null for arguments of
    // another class, so each block acts only on its own kind.
    void onEvent(INotificationCenterEventArgs* args) override
    {
        if (auto* preClose = static_cast<PreCloseApplicationEventArgs*>(
                args->QueryObject(PreCloseApplicationEventArgs::ClassType()))) {
            ++preCloses;
            preClose->setWantToCloseApplication(!vetoApplication);
        }
        if (auto* close = static_cast<CloseDesktopEventArgs*>(args->QueryObject(CloseDesktopEventArgs::ClassType()))) {
            ++closeDesktops;
            close->setWantToCloseDesktop(closeDesktop);
        }
        if (auto* state
            = static_cast<WindowStateChangedEventArgs*>(args->QueryObject(WindowStateChangedEventArgs::ClassType())))
            states.emplace_back(state->oldQtWindowStates(), state->newQtWindowStates());
    }

    // With the defaults the application may close but the desktop may not, so a close that reaches
    // the second question is refused.
    bool vetoApplication = false;
    bool closeDesktop = false;
    int preCloses = 0;
    int closeDesktops = 0;
    std::vector<std::pair<int, int>> states;
};

class QtWorkBenchWindowTest : public ::testing::Test {
protected:
    void SetUp() override { tolerateDiagnostic("does not support propagateSizeHints()"); }
    // A main window ends by being discarded, which lets its stage and its own user go.
    void TearDown() override
    {
        // Guarding the pointer lets the wait see the deletion. It also reads the pointer, so a
        // test that deletes the window itself has to set it to null first.
        QPointer<QtWorkBenchWindow> ending = window;
        if (ending)
            ending->discard();
        // The deletion comes later from the event loop. Waiting lets the window go before the
        // stages and the work bench are destroyed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ending.isNull(); }));
    }

    std::vector<std::string> log;
    FakeWorkBench workBench;
    FakeStage welcome {"welcome", log};
    FakeStage project {"project", log};
    Host host;
    QtWorkBenchWindow* window = new QtWorkBenchWindow(&workBench);
};

}  // namespace

TEST_F(QtWorkBenchWindowTest, OperatesOneStageAtATime)
{
    window->show();
    EXPECT_FALSE(window->ShouldIgnoreRecord());
    window->operate(&welcome);
    EXPECT_EQ(welcome.widget()->parentWidget(), window);
    EXPECT_TRUE(welcome.widget()->isVisible());
    EXPECT_TRUE(welcome.operating);
    EXPECT_TRUE(window->ShouldIgnoreRecord());
    EXPECT_TRUE(window->property("ShouldIgnoreRecord").toBool());

    window->operate(&project);
    // Operating the stage that is already shown runs no hooks, so the log below holds each project
    // hook once.
    window->operate(&project);
    // The old stage is fully deactivated before the new one hears anything.
    EXPECT_EQ(log,
        (std::vector<std::string> {"welcome:preActivated", "welcome:postActivated", "welcome:preDeactivated",
            "welcome:postDeactivated", "project:preActivated", "project:postActivated"}));
    EXPECT_EQ(welcome.widget()->parentWidget(), nullptr);
    EXPECT_FALSE(welcome.widget()->isVisible());
    EXPECT_FALSE(welcome.operating);
    EXPECT_TRUE(project.operating);

    // A stage shown in another window stays there.
    welcome.operating = true;
    TOVI_EXPECT_WARNING("");
    window->operate(&welcome);
    EXPECT_EQ(window->operatedStage(), &project);
    welcome.operating = false;

    window->move(window->x() + 15, window->y() + 5);
    EXPECT_FALSE(project.moves.empty());
    // The last position is compared, since the stage may have been told of earlier ones.
    EXPECT_EQ(project.moves.back(), window->pos());
}

TEST_F(QtWorkBenchWindowTest, ClosingAsksTheHostInTheWelcomeAndProjectStages)
{
    struct Case {
        EWorkStage stage;
        bool vetoApplication;
        bool closeDesktop;
        bool closes;
        int closeDesktops;
    };
    // The first three stages close without the desktop question. The welcome stage asks it once
    // and is refused by closeDesktop. In the last row the host vetoes the application first, so
    // the desktop question is not reached and its count stays 0.
    const Case cases[] = {
        {EWorkStage::None, false, false, true, 0},
        {EWorkStage::Initialized, false, false, true, 0},
        {EWorkStage::Closed, false, false, true, 0},
        {EWorkStage::WelcomePanel, false, false, false, 1},
        {EWorkStage::Desktop, false, true, true, 1},
        {EWorkStage::Desktop, true, true, false, 0},
    };
    for (const Case& c : cases) {
        workBench.stage = c.stage;
        host.vetoApplication = c.vetoApplication;
        host.closeDesktop = c.closeDesktop;
        host.closeDesktops = 0;
        // Shown again for every row, because the row before may have closed the window.
        window->show();
        EXPECT_EQ(window->close(), c.closes) << int(c.stage);
        EXPECT_EQ(host.closeDesktops, c.closeDesktops) << int(c.stage);
    }

    // A discarded window no longer asks.
    window->operate(&welcome);
    window->show();
    workBench.stage = EWorkStage::WelcomePanel;
    host.preCloses = 0;
    window->discard();
    EXPECT_FALSE(welcome.operating);
    EXPECT_EQ(window->operatedStage(), nullptr);
    // The last row left the veto switched on, so being asked would have made this close fail.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(host.preCloses, 0);
}

TEST_F(QtWorkBenchWindowTest, AStageHookThatOperatesAnotherStageHasTheLastWord)
{
    for (const char* hook : {"preDeactivated", "postDeactivated", "preActivated", "postActivated"}) {
        SCOPED_TRACE(hook);
        // Lives for one round only, so the window has to let go of it before the round ends.
        FakeStage third {"third", log};
        window->show();
        window->operate(&welcome);
        // The two deactivation hooks belong to the stage that is leaving, the two activation hooks
        // to the one arriving. The capital D in the search keeps them apart.
        FakeStage& answering = std::string(hook).find("Deactivated") != std::string::npos ? welcome : project;
        answering.answered = hook;
        // Runs inside the operate(&project) call below, so one change of stage is nested in
        // another. The outer call must not go on to install project over third.
        answering.answer = [&] { window->operate(&third); };
        log.clear();
        window->operate(&project);

        EXPECT_EQ(window->operatedStage(), &third);
        EXPECT_FALSE(welcome.operating);
        EXPECT_FALSE(project.operating);
        EXPECT_TRUE(third.operating);
        // Both the outer and the nested call want welcome gone, yet it may be told so only once.
        EXPECT_EQ(std::count(log.begin(), log.end(), "welcome:postDeactivated"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "third:postActivated"), 1);
        EXPECT_FALSE(welcome.widget()->isVisible());
        EXPECT_FALSE(project.widget()->isVisible());
        EXPECT_TRUE(third.widget()->isVisible());
        window->operate(nullptr);
        EXPECT_FALSE(third.operating);
    }
}

TEST_F(QtWorkBenchWindowTest, SpaceMinimisesTheWelcomeStageOnly)
{
    window->show();
    workBench.stage = EWorkStage::Desktop;
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_FALSE(window->isMinimized());

    workBench.stage = EWorkStage::WelcomePanel;
    AppearanceSetting::s_isInReplay = true;
    QTest::keyClick(window, Qt::Key_Space);
    // The flag is static and is put back before the check, so that the key presses below and later
    // tests do not run as a replay.
    AppearanceSetting::s_isInReplay = false;
    EXPECT_FALSE(window->isMinimized());

    // Escape leaves the main window visible, and Space then minimises it.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(QtWorkBenchWindowTest, StateChangesGoToTheStageAndTheHost)
{
    window->show();
    window->operate(&welcome);
    // Drops the activation hooks, leaving only what the state change causes.
    log.clear();
    window->showMaximized();
    ASSERT_EQ(host.states.size(), 1u);
    EXPECT_EQ(host.states[0], std::make_pair(int(Qt::WindowNoState), int(Qt::WindowMaximized)));
    EXPECT_EQ(log, std::vector<std::string> {"welcome:stateChanged"});
}

TEST_F(QtWorkBenchWindowTest, PreferencesReachTheTitleBarWhenThereIsOne)
{
    // Only this address is compared below. There is no Preferences object behind it, so it must
    // not be read through.
    const auto* preferences = reinterpret_cast<const Preferences*>(&log);
    // Before the welcome stage there is no title bar; a preference save must do no harm.
    window->respondTo(preferences);

    ScopedWindowHosting hosting;
    window->addWindowTitleBar(L"WindowTitleBar", L"WindowTitleBar.xml", true, 28);
    window->respondTo(nullptr);
    EXPECT_EQ(hosting.last->responded, nullptr);
    window->respondTo(preferences);
    EXPECT_EQ(hosting.last->responded, preferences);
}

TEST_F(QtWorkBenchWindowTest, DestroyingAWindowThatStillOperatesAStageIsReported)
{
    window->operate(&welcome);
    // The desktop's widget has its own owner.
    welcome.widget()->setParent(nullptr);
    // Deleting without discard() reports both leftovers, the stage and the user.
    TOVI_EXPECT_WARNING("The operating work stage should be null!");
    TOVI_EXPECT_WARNING("The QtWindow's user should be nullptr!");
    delete window;
    // Tells TearDown() that there is no window left to discard.
    window = nullptr;
    welcome.operating = false;
}

}  // namespace tovi::test
