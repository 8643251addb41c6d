/*
 * Starts the whole work bench, several times in one process, and checks its stages, theme changes,
 * ribbon, preference pallet and teardown. The configuration folder is fixed once for the process,
 * so a global test environment points it at a temporary copy before the first test, and the tests
 * then share whatever is saved there. The fixture supplies the host and the window hosting;
 * startWorkBench brings a bench to the welcome stage, and a test moves it on with setWorkStage.
 * Windows are destroyed through deferred deletion, so tests that check for their end send those
 * events themselves.
 */
#include "support/ButtonViews.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/RealInput.h"
#include "support/Screenshots.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/ColorPalette/ColorBoard.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>
#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/DeveloperToolbar.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/MainTitleBar.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtBulletin.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/PreferencesChangedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Application.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace tovi;

namespace {

using tovi::test::screenshotFolder;

/// The host's side of a start: its splash screen, which notes every progress value, and its main
/// window, which is the work bench's.
class Host : public plix::IApplication, public plix::IAppWindow {
public:
    class Splash : public QSplashScreen, public plix::IAppSplashScreen {
    public:
        // The latest value reported, or 0 before the first one.
        int GetProgressValue() const override { return progress.empty() ? 0 : progress.back(); }
        // Values are appended rather than overwritten, so a test can compare the whole sequence.
        void SetProgressValue(int value) override { progress.push_back(value); }
        void SetMessage(const std::wstring&) override { }
        std::vector<int> progress;
    };

    // Set returns the application that was registered before, and the destructor registers that
    // one again.
    Host() : m_previous(plix::IApplication::Set(this)) { }
    ~Host() override { plix::IApplication::Set(m_previous); }
    plix::IAppSplashScreen* GetSplashScreen() const override { return &splash; }
    // The host is its own main window. The getter is const but hands out a non-const pointer,
    // hence the cast.
    plix::IAppWindow* GetMainWindow() const override { return const_cast<Host*>(this); }
    // Asked of the work bench at each call, since the host exists before the bench and its window
    // do. A work bench must exist by then.
    WId GetWindowId() const override { return static_cast<WId>(WorkBench::get()->windowId()); }

    // Mutable because the const GetSplashScreen hands out a pointer through which progress is
    // recorded.
    mutable Splash splash;

private:
    plix::IApplication* m_previous;
};

/// A copy of the shipped configuration in a temporary folder, named as the configuration folder
/// when the library first asks for it, so that a saved preference stays out of the build tree.
class ConfigurationCopy : public INotificationCenterEventHandler {
public:
    ConfigurationCopy()
    {
        const QDir shipped(QString::fromStdWString(Configuration::defaultDirectory()));
        for (const QString& name : shipped.entryList({QStringLiteral("*.xml")}, QDir::Files))
            QFile::copy(shipped.filePath(name), m_folder.filePath(name));
        // Subscribed once the files are copied, so the folder is already filled when it is named
        // to the library.
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this);
    }
    ~ConfigurationCopy() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }

    void onEvent(INotificationCenterEventArgs* args) override
    {
        // QueryObject gives null for arguments of another class, so other events on the output
        // channel pass by untouched.
        if (auto* configurations = static_cast<ConfigurationsEventArgs*>(
                args ? args->QueryObject(ConfigurationsEventArgs::ClassType()) : nullptr))
            configurations->setConfigurationsDirectory(path());
    }
    // Ends in a slash because file names are appended to it directly, as ReplacedConfigurationFile
    // does. SetUp also compares it, character for character, with the library's directory.
    std::wstring path() const { return QString(m_folder.path() + QLatin1Char('/')).toStdWString(); }

private:
    QTemporaryDir m_folder;
};

// grab() renders the widget itself, so windows lying over it do not appear in the picture. A
// failed save marks the test as failed but lets it go on.
void saveScreenshot(QWidget* window, const QString& name)
{
    EXPECT_TRUE(window->grab().save(screenshotFolder() + QStringLiteral("/") + name + QStringLiteral(".png")));
}

/// The one configuration folder of this process, fixed by the first test that reads a file.
const ConfigurationCopy& configuration()
{
    // Built at the first call and kept until the process ends, so the temporary folder outlives
    // the single tests.
    static const ConfigurationCopy copy;
    return copy;
}

/// Fixes the configuration folder to the copy before any test of this process reads a file.
class ConfigurationFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The order matters: this call creates the copy and subscribes it, and the next makes the
        // library ask for its folder. The other way round, nobody would be there to name the copy.
        configuration();
        Configuration::directory();
    }
};
// The initialiser runs before main, which registers the environment ahead of the test run.
// GoogleTest owns the object and deletes it; the variable exists only to make the call happen.
const auto* const g_configurationFolder = ::testing::AddGlobalTestEnvironment(new ConfigurationFolder);

/// Drives a new work bench to the welcome stage, as a host does.
plix::OwnerPtr<WorkBench> startWorkBench(bool withDeveloperToolbar = false)
{
    auto workBench = plix::makeOwner<WorkBench>();
    // Switched on ahead of initialize(), so the setting is already there when the stages are set
    // up.
    if (withDeveloperToolbar)
        workBench->enableDeveloperToolbar();
    workBench->initialize();
    // The stages are entered one after the other, Initialized before WelcomePanel. The caller owns
    // the returned bench, and letting go of it destroys it.
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    return workBench;
}

class WorkBenchStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Components of the layouts that this build does not hold yet leave their areas empty.
        test::tolerateDiagnostic("Failed to get the arrangement area content!");
        test::tolerateDiagnostic("Failed to get the button definition of");
        ASSERT_EQ(Configuration::directory(), configuration().path()) << "another test fixed the folder first";
        // Window tests of this process install hostings of their own; bring back the library's.
        QtWindow::Hosting hosting;
        // A lambda rather than a stored pointer: no work bench of this test exists yet, so its
        // window is looked up when the library asks.
        hosting.mainWindow = []() -> QWidget* { return WorkBench::get()->qtWorkBenchWindow(); };
        hosting.makeTitleBar = &WindowTitleBar::make;
        m_previousHosting = QtWindow::setHosting(std::move(hosting));
        // The splash screen is up before the test starts its work bench, which reports progress to
        // it.
        host.splash.show();
    }
    void TearDown() override
    {
        // A bench that is local to the test body is gone by now, so it had the same hosting for
        // its whole life.
        QtWindow::setHosting(std::move(m_previousHosting));
        // A work bench that went took its desktop widget with it, which quit the application: the
        // tests after these need their event loops back.
        test::recoverFromQuit();
    }

    // Made anew for each test, so the progress list starts empty. It stays the registered
    // application until after the test body and its bench are done.
    Host host;
    QtWindow::Hosting m_previousHosting;
};

/// Saves a change of the theme, as the preference pallet does.
void chooseTheme(WorkBench& workBench, ETheme theme)
{
    // preferences() is used here as read-only access, so the cast is needed to change an entry.
    // The snapshots are taken before setTheme and thus hold the values from before the change.
    auto* preferences = const_cast<Preferences*>(workBench.preferences());
    preferences->makeSnapshots();
    static_cast<ThemePreferenceEntry*>(preferences->rEntryBy(PreferenceEntry::Theme))->setTheme(theme);
    preferences->save();
}

/// The colour a desktop widget fills its background with.
QColor backgroundOf(const QWidget* widget)
{
    // Asks for the role the widget really paints with, which need not be QPalette::Window.
    return widget->palette().color(widget->backgroundRole());
}

TEST_F(WorkBenchStart, OpensTheWelcomeStageMaximisedFromTheShippedFilesAndClosesCleanly)
{
    // An earlier work bench of this process read the same hotkeys.
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench();

    // The whole list is compared, so a missing, extra or reordered report fails, and so does a
    // single 100 in place of the two.
    EXPECT_EQ(host.splash.progress, (std::vector<int> {88, 98, 99, 100, 100}));
    // A QPointer turns null when the window is destroyed, which is how the end of this test sees
    // that it is gone.
    QPointer<QtWorkBenchWindow> window = workBench->qtWorkBenchWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }));
    Desktop* welcome = workBench->desktop();
    ASSERT_TRUE(welcome && welcome->qtWidget());
    EXPECT_TRUE(welcome->qtWidget()->isVisible());
    EXPECT_EQ(window->operatedStage()->desktop(), welcome);
    EXPECT_FALSE(workBench->welcomePanelDeveloperToolbar()->visible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return welcome->qtWidget()->width() >= window->width() - 2; }));
    saveScreenshot(window, QStringLiteral("work-bench-welcome-light"));

    workBench->setWorkStage(EWorkStage::Desktop);
    Desktop* project = workBench->desktop();
    ASSERT_TRUE(project && project->qtWidget());
    EXPECT_TRUE(QTest::qWaitFor([&] { return project->qtWidget()->isVisible(); }));
    // Leaving the welcome stage hides its desktop but keeps it alive: the same pointer is shown
    // again further down.
    EXPECT_FALSE(welcome->qtWidget()->isVisible());
    QCoreApplication::processEvents();
    saveScreenshot(window, QStringLiteral("work-bench-project-light"));

    // The shown stage restyles at once, the hidden one when it is shown again.
    chooseTheme(*workBench, ETheme::Dark);
    EXPECT_EQ(BaseUtil::currentTheme(), ETheme::Dark);
    const Color* dark = BaseUtil::backgroundColorOf(ETheme::Dark);
    ASSERT_TRUE(dark);
    const QColor darkBackground(dark->red(), dark->green(), dark->blue(), dark->alpha());
    // Checked without waiting, so the restyling has to happen inside chooseTheme.
    EXPECT_EQ(backgroundOf(project->qtWidget()), darkBackground);
    QCoreApplication::processEvents();
    saveScreenshot(window, QStringLiteral("work-bench-project-dark"));
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    EXPECT_TRUE(welcome->qtWidget()->isVisible());
    // The stage was hidden during the change, so its colour is looked at after it has been shown
    // again.
    EXPECT_EQ(backgroundOf(welcome->qtWidget()), darkBackground);
    QCoreApplication::processEvents();
    saveScreenshot(window, QStringLiteral("work-bench-welcome-dark"));

    workBench->setWorkStage(EWorkStage::Closed);
    // Closing drops the bench's pointer at once, while the window itself still waits for its
    // deferred deletion.
    EXPECT_EQ(workBench->qtWorkBenchWindow(), nullptr);
    // No event loop is running here to carry out deferred deletions, so they are sent by hand; the
    // QPointer is null after that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    workBench = nullptr;
}

TEST_F(WorkBenchStart, DestroyedWhileShowingAStageTakesTheStageDownFirst)
{
    // The hotkeys are the process's: a second start reads the same ones again.
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench();
    workBench->setWorkStage(EWorkStage::Desktop);
    QPointer<QtWorkBenchWindow> window = workBench->qtWorkBenchWindow();
    ASSERT_TRUE(window && window->operatedStage());

    // Destroyed without passing through Closed, so the destructor itself has to take the shown
    // stage down.
    workBench = nullptr;

    // The window outlives the bench until its deferred deletion runs, which leaves time to see
    // that it is hidden and holds no stage.
    ASSERT_TRUE(window);
    EXPECT_EQ(window->operatedStage(), nullptr);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

/// Narrows the screen's room to `room` (from the top left) for as long as it lives, as a smaller
/// monitor does; the window manager then shrinks its work area to match.
class NarrowerScreen {
public:
    explicit NarrowerScreen(const QSize& room)
    {
        // xrandr writes a monitor as width/mm x height/mm + x + y. A room of 1280 by 720 gives
        // "1280/300x720/200+0+0": the pixels vary, while the physical size and the origin are
        // fixed.
        const QString geometry = QStringLiteral("%1/300x%2/200+0+0").arg(room.width()).arg(room.height());
        // execute waits for xrandr and returns its exit code, or a negative number if it could not
        // be run. Only 0 counts as set, so a missing tool shows in isSet().
        m_set = QProcess::execute(QStringLiteral("xrandr"),
                    {QStringLiteral("--setmonitor"), QStringLiteral("narrower"), geometry, QStringLiteral("screen")})
            == 0;
    }
    ~NarrowerScreen()
    {
        // Removes the monitor only if this object added it.
        if (m_set)
            QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("narrower")});
    }
    bool isSet() const { return m_set; }

private:
    bool m_set = false;
};

TEST_F(WorkBenchStart, TheMainWindowsLeastSizeFollowsTheRoomOfItsScreen)
{
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench();
    QtWorkBenchWindow* window = workBench->qtWorkBenchWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QScreen* screen = window->screen();
    const QSize wide = screen->availableGeometry().size();
    // Without this width the window's minimum would be cut down from the start, and the next check
    // would fail for a reason that lies in the screen.
    ASSERT_GE(wide.width(), 1360) << "a screen as wide as the window's least size";
    EXPECT_EQ(window->minimumSize(), QSize(1360, 600));
    {
        // The inner scope sets how long the screen is narrow: at its closing brace the destructor
        // removes the monitor again.
        NarrowerScreen narrower(QSize(1280, 720));
        ASSERT_TRUE(narrower.isSet());
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->availableGeometry().width() == 1280; }));
        // The width asked for, 1360, is more than the 1280 there is, so the minimum drops to 1280.
        // The height of 600 still fits and stays.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->minimumSize() == QSize(1280, 600); }))
            << window->minimumWidth() << "x" << window->minimumHeight();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() <= 1280; })) << window->width();
    }
    // The work area comes back some time after the monitor is removed, so it is awaited before the
    // minimum is checked again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->availableGeometry().size() == wide; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->minimumSize() == QSize(1360, 600); }))
        << "the least size asked for comes back with the room";
    workBench->setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WorkBenchStart, AnEnabledDeveloperToolbarShowsOnTheWelcomeStageOnly)
{
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench(true);
    DeveloperToolbar* welcomeToolbar = workBench->welcomePanelDeveloperToolbar();
    ASSERT_TRUE(welcomeToolbar && welcomeToolbar->qtWidget());
    EXPECT_TRUE(QTest::qWaitFor([&] { return welcomeToolbar->qtWidget()->isVisible(); }));
    EXPECT_TRUE(welcomeToolbar->visible());
    // The project stage's developer toolbar keeps what its layout file says.
    EXPECT_FALSE(workBench->developerToolbar()->arrangementArea()->expectedVisibility());
    saveScreenshot(workBench->qtWorkBenchWindow(), QStringLiteral("work-bench-welcome-developer-toolbar"));

    // A toolbar that grows tells its component, which keeps the width and takes the height.
    QWidget* widget = welcomeToolbar->qtWidget();
    const int width = widget->width();
    // Sends the toolbar's height notice directly instead of making it grow. The expected size
    // takes the new height of 64 and the width read just before.
    welcomeToolbar->rawToolbar()->eventDispatcher()->onHeightChanged(welcomeToolbar->rawToolbar(), 64);
    EXPECT_EQ(widget->size(), QSize(width, 64));
    workBench->setWorkStage(EWorkStage::Closed);
}

/// A host that keeps a new theme for the next start.
class DeferringHost : public INotificationCenterEventHandler {
public:
    DeferringHost() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
    ~DeferringHost() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
    // The answer travels back in the event's own arguments: the handler sets the flag there. Each
    // preferences event is counted, so a test can tell one notice from several.
    void onEvent(INotificationCenterEventArgs* args) override
    {
        if (auto* changed = static_cast<PreferencesChangedEventArgs*>(
                args ? args->QueryObject(PreferencesChangedEventArgs::ClassType()) : nullptr)) {
            changed->setWantToRespondImmediately(false);
            ++deferred;
        }
    }
    int deferred = 0;
};

TEST_F(WorkBenchStart, AHostThatDefersANewThemeKeepsTheOldColours)
{
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench();
    // Read rather than assumed, since an earlier test may have saved either theme in the shared
    // configuration copy. The chosen theme is the opposite one, so the change is a real one.
    const ETheme before = workBench->colorPalette()->currentBoard()->theme();
    const ETheme chosen = before == ETheme::Dark ? ETheme::Light : ETheme::Dark;

    DeferringHost host;
    chooseTheme(*workBench, chosen);

    // One choice sends exactly one event. Without this check, colours that stay the same could
    // just mean that nothing was sent.
    EXPECT_EQ(host.deferred, 1);
    EXPECT_EQ(workBench->colorPalette()->currentBoard()->theme(), before);
    workBench->setWorkStage(EWorkStage::Closed);
}

/// The visibility of the main toolbar's blocks, in order.
std::vector<bool> ribbonBlocksShown()
{
    std::vector<bool> shown;
    // Contents that are not blocks are skipped, so a position in the result counts blocks and not
    // toolbar contents.
    for (Item* content : MainToolbar::get()->rawToolbar()->rawContents())
        if (itemCast<Block>(content))
            shown.push_back(content->visible());
    return shown;
}

/// Replaces one file of the configuration copy while it lives, and puts the copy's file back.
class ReplacedConfigurationFile {
public:
    // Has to be created before the work bench that should read the file, and to outlive its start.
    // As a local declared first, it is destroyed after the bench.
    ReplacedConfigurationFile(const QString& name, const QByteArray& content)
        : m_path(QString::fromStdWString(configuration().path()) + name)
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        // The old bytes are read in full before resize(0) empties the file; the destructor has no
        // other source for them.
        m_old = file.readAll();
        file.resize(0);
        file.write(content);
    }
    ~ReplacedConfigurationFile()
    {
        QFile file(m_path);
        // Truncate matters when the old content is shorter than the replacement, which would
        // otherwise leave its tail behind.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(m_old);
    }

private:
    QString m_path;
    QByteArray m_old;
};

TEST_F(WorkBenchStart, WarnsOfWorkspaceTabsThatTheMainToolbarsFileHolds)
{
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    // Puts a workspace tab into the toolbar's file, where tabs do not belong. It must be in place
    // before startWorkBench.
    const ReplacedConfigurationFile ribbon(QStringLiteral("MainToolbar.xml"),
        R"(<Toolbar><WorkspaceTabBar><WorkspaceTab Key="Home" Caption="Dead"/></WorkspaceTabBar></Toolbar>)");
    // Stated ahead of the start, because the warning comes while the bench reads its files.
    TOVI_EXPECT_WARNING("workspace tabs belong in MainTitleBar.xml");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench();
    workBench->setWorkStage(EWorkStage::Closed);
}

TEST_F(WorkBenchStart, TheProjectStagesRibbonSwapsBlocksByWorkspaceTabAndIconSizesByItsMenu)
{
    using namespace test::input;
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench();
    workBench->setWorkStage(EWorkStage::Desktop);
    QtWorkBenchWindow* window = workBench->qtWorkBenchWindow();
    MainToolbar* ribbon = MainToolbar::get();
    ASSERT_TRUE(ribbon->qtWidget() && MainTitleBar::get()->currentWorkspaceTab());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ribbon->qtWidget()->isVisible(); }));
    // Clicks below use screen positions, so the maximised window has to reach its final geometry
    // first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->availableGeometry(); }));
    EXPECT_EQ(ribbon->arrangementArea()->height(), 75);
    // Kept for comparison only: the test asks that the set of shown blocks changes, not which
    // blocks they are.
    const std::vector<bool> first = ribbonBlocksShown();

    // A click on the other workspace tab swaps the blocks.
    WorkspaceTab* other = WorkspaceTabBar::get()->workspaceTabAt(1);
    ASSERT_TRUE(other && other->qtItem());
    moveTo(other->qtItem()->mapToGlobal(other->qtItem()->rect().center()));
    pointer({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return MainTitleBar::get()->currentWorkspaceTab() == other; }));
    EXPECT_EQ(ribbon->getCurrentWorkspce(), other->workspaceKey());
    EXPECT_NE(ribbonBlocksShown(), first);
    QCoreApplication::processEvents();
    saveScreenshot(window, QStringLiteral("ribbon-second-workspace-light"));

    // The right-click menu: small icons make the ribbon 58 high, big ones 75 again.
    const QPoint blank = ribbon->qtWidget()->mapToGlobal(QPoint(ribbon->qtWidget()->width() - 40, 20));
    moveTo(blank);
    pointer({QStringLiteral("click"), QStringLiteral("3")});
    DropDownBoard* menu = nullptr;
    // The menu turns up among the toolbar's children some time after the click, so the search is
    // repeated until a DropDownBoard is found.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (Item* child : ribbon->rawToolbar()->children())
            if (auto* board = itemCast<DropDownBoard>(child))
                menu = board;
        return menu != nullptr;
    }));
    // menuItem(1) is the second entry, the one for small icons.
    auto* small = itemCast<CheckButton>(menu->menuItem(1));
    ASSERT_TRUE(small && small->qtItem());
    // The entry is clicked by its screen position, which is of use only once it is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return small->qtItem()->isVisible(); }));
    // Opened this near the screen's right edge, the menu still stands whole on the screen.
    const QWidget* shown = menu->qtItem();
    ASSERT_TRUE(shown);
    // mapToGlobal of the widget's origin gives its place on the screen, which is then joined with
    // its size and compared with the whole work area.
    EXPECT_TRUE(window->screen()->availableGeometry().contains(QRect(shown->mapToGlobal(QPoint()), shown->size())))
        << shown->mapToGlobal(QPoint()).x() << " + " << shown->width();
    moveTo(small->qtItem()->mapToGlobal(small->qtItem()->rect().center()));
    pointer({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ribbon->arrangementArea()->height() == 58; }));
    QCoreApplication::processEvents();
    saveScreenshot(window, QStringLiteral("ribbon-small-icons-light"));

    chooseTheme(*workBench, ETheme::Dark);
    QCoreApplication::processEvents();
    saveScreenshot(window, QStringLiteral("ribbon-small-icons-dark"));
    workBench->setWorkStage(EWorkStage::Closed);
}

}  // namespace

namespace {

/// The shown window of the preference pallet, or null.
QtPallet* preferencePallet()
{
    // Goes through all top-level widgets and tells the pallet by its type and header caption.
    // Hidden ones are skipped, so the answer turns null once the pallet is closed, whether or not
    // its widget still exists.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shell = dynamic_cast<QtPallet*>(window))
            if (window->isVisible() && shell->pallet() && shell->pallet()->header().caption == L"界面风格设置")
                return shell;
    return nullptr;
}

// The theme held by the preference entry, as opposed to BaseUtil::currentTheme() and the colour
// board, which tell what is in use. The two can differ while a host defers a change.
ETheme savedTheme(const WorkBench& workBench)
{
    return static_cast<const ThemePreferenceEntry*>(workBench.preferences()->entryBy(PreferenceEntry::Theme))->theme();
}

// Works through the real pointer, so the widget's center must be on the screen and not covered by
// another window.
void clickAt(const QWidget& widget)
{
    test::input::moveTo(widget.mapToGlobal(widget.rect().center()));
    test::input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

/// Opens the preference pallet and answers its window once it is up, with its two thumbnails.
QtPallet* openPreferencePallet(WorkBench& workBench, std::vector<QAbstractButton*>& thumbnails)
{
    // Returns while the pallet is still open, which is why its window can be searched for in the
    // next line.
    workBench.showPreferenceSettingDialog();
    QtPallet* shell = preferencePallet();
    if (!shell || !QTest::qWaitForWindowExposed(shell->qtWidget()))
        return nullptr;
    // The vector is reused between shows, so the buttons of the earlier one are dropped before the
    // new ones go in.
    thumbnails.clear();
    // Callers index the result with a theme's integer value, so the buttons have to come in the
    // order of the ETheme values.
    for (QtButtonEx* button : test::buttonViewsOfKind(*shell->qtWidget(), EItemType::CheckButton))
        thumbnails.push_back(button);
    // Any count other than two gives null, so callers may use the indices 0 and 1 without a check.
    return thumbnails.size() == 2 ? shell : nullptr;
}

/// The colour of the pallet's body below its thumbnails, where no toolbar item lies.
QColor bodyBelowThumbnails(QtPallet& shell)
{
    auto* toolbar = shell.qtWidget()->findChild<QtToolbar*>();
    QWidget* body = toolbar ? toolbar->parentWidget() : nullptr;
    // Needs more than four pixels of body under the toolbar. If the toolbar's last row is 99, a
    // body 104 high passes and row 101 is sampled, just below it. Otherwise the invalid QColor is
    // returned, which equals no panel colour. A missing toolbar ends the condition before it is
    // dereferenced.
    if (!body || body->height() <= toolbar->geometry().bottom() + 4)
        return QColor();
    return body->grab().toImage().pixelColor(body->width() / 2, body->height() - 3);
}

QColor colorOf(ColorCode code)
{
    // The code is resolved at each call, so the same code can give another colour after a theme
    // switch. Alpha is left out, which makes the result opaque for comparing with grabbed pixels.
    const Color& color = Color::fromCode(code);
    return QColor(color.red(), color.green(), color.blue());
}

QColor panelColor()
{
    return colorOf(ColorCode::PanelM);
}

/// The notice card of this text that is up, or null.
QtBulletin* cardShowing(const std::wstring& text)
{
    // A bulletin with this text but without a card is passed over, so a result that is not null
    // can be grabbed at once.
    for (const plix::OwnerPtr<Bulletin>& bulletin : AnnouncementManager::get()->lowFall()->bulletins())
        if (bulletin->text() == text && bulletin->card())
            return bulletin->card();
    return nullptr;
}

}  // namespace

TEST_F(WorkBenchStart, ThePreferencePalletSwitchesTheThemeOnOkOnlyAndTheChoiceSurvivesARestart)
{
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench();
    workBench->setWorkStage(EWorkStage::Desktop);
    QtWorkBenchWindow* window = workBench->qtWorkBenchWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->availableGeometry(); }));
    const ETheme before = savedTheme(*workBench);
    const ETheme chosen = before == ETheme::Dark ? ETheme::Light : ETheme::Dark;
    // The theme's value doubles as the index of its thumbnail, and 1 - other is the saved theme's:
    // if other is 1, thumbnail 0 starts out checked.
    const int other = static_cast<int>(chosen);
    // A pixel near the top of the main window, taken before the change and sampled again at the
    // same spot after it.
    const QColor titleBefore = window->grab().toImage().pixelColor(window->width() / 2, 4);

    // The close mark keeps everything as it was, and the next show checks the saved theme again.
    std::vector<QAbstractButton*> thumbnails;
    QtPallet* shell = openPreferencePallet(*workBench, thumbnails);
    ASSERT_TRUE(shell);
    EXPECT_TRUE(thumbnails[1 - other]->isChecked());
    EXPECT_EQ(bodyBelowThumbnails(*shell), panelColor()) << "one surface with the toolbar";
    saveScreenshot(
        shell->qtWidget(), QStringLiteral("preference-pallet-") + (before == ETheme::Light ? "light" : "dark"));
    // A click on a thumbnail checks it and unchecks its neighbour, but saves nothing yet. The
    // close mark then has a pending choice to throw away.
    clickAt(*thumbnails[other]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnails[other]->isChecked(); }));
    EXPECT_FALSE(thumbnails[1 - other]->isChecked());
    clickAt(*shell->headerWidget()->headerButtons().front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preferencePallet(); }));
    // Both the saved preference and the theme in use must be the old ones, since either could
    // change without the other.
    EXPECT_EQ(savedTheme(*workBench), before);
    EXPECT_EQ(BaseUtil::currentTheme(), before);

    // The pallet and its buttons are fetched again for this show rather than reused from the first
    // one.
    shell = openPreferencePallet(*workBench, thumbnails);
    ASSERT_TRUE(shell);
    EXPECT_TRUE(thumbnails[1 - other]->isChecked());
    EXPECT_FALSE(thumbnails[other]->isChecked());

    // "确定" saves the other theme, and the main window takes its colours at once, as does a
    // notice card that is up.
    AnnouncementManager::get()->setSpeed(60000);
    auto notice = plix::makeOwner<LowDegreeAnnouncement>();
    notice->setText(L"Saved");
    AnnouncementEventArgs noticeArgs(std::move(notice));
    NotificationCenter::get()->send(ENotificationChannel::eInput, &noticeArgs);
    // Asserted with no wait, so the notice has to be handled and its card put up within send().
    ASSERT_TRUE(cardShowing(L"Saved"));
    clickAt(*thumbnails[other]);
    // The choice must have arrived before OK is clicked, or the old theme would be saved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnails[other]->isChecked(); }));
    clickAt(*shell->footerWidget()->buttons().front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preferencePallet(); }));
    EXPECT_EQ(savedTheme(*workBench), chosen);
    EXPECT_EQ(BaseUtil::currentTheme(), chosen);
    EXPECT_EQ(workBench->colorPalette()->currentBoard()->theme(), chosen);
    QCoreApplication::processEvents();
    EXPECT_NE(window->grab().toImage().pixelColor(window->width() / 2, 4), titleBefore);
    saveScreenshot(window, QStringLiteral("preference-pallet-switched"));
    QtBulletin* card = cardShowing(L"Saved");
    ASSERT_TRUE(card);
    // Samples one pixel in from the card's corner. colorOf is called after the switch, so it gives
    // the colour to expect under the new theme.
    EXPECT_EQ(card->grab().toImage().pixelColor(1, 1), colorOf(ColorCode::Panel01)) << "the card takes the new theme";
    // The announcement manager is shared by the process, so the card is cleared and the speed set
    // again before the test goes on.
    AnnouncementManager::get()->clear();
    AnnouncementManager::get()->setSpeed(3000);

    // Shown again, the pallet wears the new theme.
    shell = openPreferencePallet(*workBench, thumbnails);
    ASSERT_TRUE(shell);
    EXPECT_TRUE(thumbnails[other]->isChecked());
    EXPECT_EQ(bodyBelowThumbnails(*shell), panelColor()) << "the body takes the new theme with the toolbar";
    saveScreenshot(
        shell->qtWidget(), QStringLiteral("preference-pallet-") + (chosen == ETheme::Light ? "light" : "dark"));
    workBench->setWorkStage(EWorkStage::Closed);
    workBench = nullptr;
    // The first bench is taken down completely, windows included, before the second one starts, so
    // nothing of it can stand in for what the restart reads.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A restart reads the user's file.
    workBench = startWorkBench();
    EXPECT_EQ(savedTheme(*workBench), chosen);
    EXPECT_EQ(BaseUtil::currentTheme(), chosen);
    // Puts the earlier theme back into the shared configuration copy for the tests that follow.
    chooseTheme(*workBench, before);
    workBench->setWorkStage(EWorkStage::Closed);
}

TEST_F(WorkBenchStart, EscapeClosesThePreferencePalletAfterAClickOnTheWindowBehindIt)
{
    test::tolerateDiagnostic("Hotkey duplicated!");
    test::tolerateDiagnostic("Failed to add the hotkey!");
    plix::OwnerPtr<WorkBench> workBench = startWorkBench();
    workBench->setWorkStage(EWorkStage::Desktop);
    QtWorkBenchWindow* window = workBench->qtWorkBenchWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->availableGeometry(); }));
    const ETheme before = savedTheme(*workBench);
    std::vector<QAbstractButton*> thumbnails;
    QtPallet* shell = openPreferencePallet(*workBench, thumbnails);
    ASSERT_TRUE(shell);
    // Picks the theme that is not saved, so that Escape has a change to discard. Without it, the
    // check that nothing was saved would prove nothing.
    clickAt(*thumbnails[1 - static_cast<int>(before)]);
    // The pallet stays up over the window once the user has clicked the window; Escape, there,
    // is meant for the pallet, as it is while the pallet has the keyboard.
    test::input::moveTo(window->mapToGlobal(QPoint(window->width() / 2, window->height() - 40)));
    test::input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    // Key presses go to the active window, so the test waits until the click has made the main
    // window active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
    // The pallet must have survived the click, or its absence after Escape would not be Escape's
    // doing.
    ASSERT_TRUE(preferencePallet());
    test::input::pointer({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preferencePallet(); }));
    EXPECT_EQ(savedTheme(*workBench), before) << "Escape saves nothing";
    // With the pallet gone, Escape is the window's again.
    test::input::pointer({QStringLiteral("key"), QStringLiteral("Escape")});
    // Gives the second Escape the chance to take effect before the check that no pallet has come
    // back.
    QCoreApplication::processEvents();
    EXPECT_FALSE(preferencePallet());
}
