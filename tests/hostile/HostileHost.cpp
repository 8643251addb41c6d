/*
 * Answers the library's calls on its host with actions drawn from a seeded table, many carried out
 * while the call is still on the stack, and then checks that tabs, title and check boxes agree
 * with what the host knows. Calls come in through the notification center, the command manager,
 * the preferences responder and the journal sink; most end in answer(), which draws from m_table
 * and hands the draw to act(). News on the input channel takes its own path in onInput(), where
 * answers that could end a display wait for the event loop. Two guards are shared by all of this:
 * s_ownCalls stops the host from answering itself, and m_closing turns act() and check() off once
 * close() begins. start() builds the work bench and the projects, and close() takes them down in
 * the reverse order, while the hooks set in the constructor are still in place.
 */
#include "HostileHost.h"

#include "SeededUser.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/Components/DynamicZone.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/MainWindowEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/OkCancelEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/PreferencesChangedEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/SwitchWorkspaceEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/WorkStageSwitchedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <ZantheraFrameworkInterface/FrameworkInterface.h>
#include <plix/Journal.h>
#include <plix/UniqueString.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {

// Callers read a null result as "some other type", so this serves both as the type test and as the
// cast. `args` itself must not be null; onEvent() turns a null away before the first use.
template<class Args> Args* as(tovi::INotificationCenterEventArgs* args)
{
    return static_cast<Args*>(args->QueryObject(Args::ClassType()));
}

// Asks exists() before get(), so callers get null when there is no work bench and have to allow
// for it. Answers may run before start() has made the bench or while it is going away.
tovi::WorkBench* bench()
{
    return tovi::WorkBench::exists() ? tovi::WorkBench::get() : nullptr;
}

// The host's own files: an add-in block with every kind of command button, typed hotkeys made of
// the letters the user's side types, and the project stage's layout with the host's content.
const char* const kToolbar = R"(<?xml version="1.0" encoding="UTF-8"?>
<Toolbar>
  <Block Workspace="Home" LeftSpacing="8" SpacingBetweenControls="4">
    <Button ID="HostilePush"/>
    <Button ID="HostileNewView"/>
    <Button ID="HostileNewProject"/>
    <Button ID="HostileHome"/>
    <Button ID="HostileBoard"/>
    <Button ID="HostileColour"/>
    <Button ID="HostilePreferences"/>
    <Button ID="HostileFloat"/>
    <Button ID="HostileRange"/>
    <Button ID="HostileHide"/>
    <DropdownMenu ID="HostileMenu"/>
    <DropdownMenuEntry ID="HostileCheck" WantToMarkTheSelected="True" SupportMultiSelection="True"/>
  </Block>
</Toolbar>
)";

// The IDs repeat those of the toolbar block above. Rename a command in both, or the hotkey and the
// button no longer name the same one.
const char* const kHotkeys = R"(<?xml version="1.0" encoding="UTF-8"?>
<Hotkeys>
  <HotkeyBlock Caption="Hostile" SubmitKey="Space,Return,Enter">
    <Hotkey ID="HostilePush" Value="AD"/>
    <Hotkey ID="HostileNewView" Value="WT"/>
    <Hotkey ID="HostileBoard" Value="HL"/>
    <Hotkey ID="HostileCheck" Value="TA"/>
    <Hotkey ID="HostileHome" Value="DD"/>
  </HotkeyBlock>
</Hotkeys>
)";

const char* const kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<Area Content="Desktop" AcceptDockingAtLeft="True" AcceptDockingAtRight="True">
  <Area LayoutPattern="Row" FixedHeight="75" ExpectedVisibility="False" Content="DeveloperToolbar"/>
  <Area LayoutPattern="Row" FixedHeight="32" Content="MainTitleBar"/>
  <Area LayoutPattern="Row" FixedHeight="75" Content="MainToolbar"/>
  <Area LayoutPattern="Column" Padding="4,4,4,4">
    <Area LayoutPattern="Row" ExpectedWidth="260" MinimumWidth="200" Content="AssistantPanel"
          AllowDockingLeft="True" AllowDockingRight="True"/>
    <Area LayoutPattern="Row" Key="WorkingArea" AsDisplayUnit="True" Padding="4,0,4,0" MinimumWidth="280"
          AcceptDockingAtLeft="True" AcceptDockingAtRight="True">
      <Area LayoutPattern="Row" FixedHeight="32" Content="ViewTabBar"/>
      <Area LayoutPattern="Row" Key="GraphicsCanvas" Content="GraphicsCanvas"/>
    </Area>
    <Area LayoutPattern="Row" ExpectedWidth="240" MinimumWidth="200" Content="HostileContent"
          AllowDockingLeft="True" AllowDockingRight="True"/>
    <Area LayoutPattern="Row" ExpectedWidth="300" MinimumWidth="240" Content="DynamicZone"
          WantToAddDynamicPanelsBehind="True" AllowDockingLeft="True" AllowDockingRight="True"/>
  </Area>
  <Area LayoutPattern="Row" FixedHeight="28" Content="BottomToolbar"/>
</Area>
)";

// Replaces the whole content of the file. If the file cannot be opened, nothing is written and the
// caller is not told.
void write(const QString& path, const char* text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

// Fills the configuration folder with the defaults and then the host's own files. The returned
// path ends in a slash because onOutput() appends bare file names to it: "/tmp/run" comes back as
// "/tmp/run/" and later gives "/tmp/run/HostileToolbar.xml".
QString prepare(const QString& where)
{
    const QString folder = QDir(where).absolutePath() + QLatin1Char('/');
    QDir().mkpath(folder);
    const QDir defaults(QString::fromStdWString(tovi::Configuration::defaultDirectory()));
    for (const QString& name : defaults.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first, or
        // its old content would stay in use.
        QFile::remove(folder + name);
        QFile::copy(defaults.filePath(name), folder + name);
        // QFile::copy carries the permissions of the source over. A read-only default would
        // otherwise yield a copy that write() below cannot truncate.
        QFile(folder + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    write(folder + QStringLiteral("HostileToolbar.xml"), kToolbar);
    write(folder + QStringLiteral("HostileHotkeys.xml"), kHotkeys);
    // Written after the defaults are copied, so that it replaces a Layout.xml that came with them;
    // the other order would put the default layout back.
    write(folder + QStringLiteral("Layout.xml"), kLayout);
    return folder;
}

/// While the host calls itself, as `Again` does, its calls are its own and not the library's.
int s_ownCalls = 0;
// A counter and not a flag, because scopes nest: an Again whose repeated call opens a second scope
// goes 0, 1, 2, 1, 0, and the inner end must not switch answering back on for the outer one. While
// it is above zero, answer() and onInput() count the call and return without drawing.
struct OwnCall {
    OwnCall() { ++s_ownCalls; }
    ~OwnCall() { --s_ownCalls; }
};

}  // namespace

// Hooks the host into the process-wide registries before any work bench exists, so that the calls
// made while start() builds the bench already reach it. The destructor has to undo each of these.
HostileHost::HostileHost(unsigned seed, const QString& configurationFolder)
    : m_table(seed),
      m_configurationFolder(prepare(configurationFolder)),
      m_projects(*this),
      m_commands(*this),
      m_panel(*this),
      m_content(*this)
{
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this);
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eInput, this);
    plix::ICommandManager::Set(this);
    // The sink holds `this`, which is why the destructor replaces it with an empty one.
    plix::JournalUtils::SetCheckDataSink(
        [this](const std::wstring&, const std::wstring&) { answer("JournalUtils check data"); });
}

// Closes first, so that the calls the library makes while the work bench ends still find the host
// registered. After that the global pointers to this object are withdrawn. close() returns at once
// if start() did not run or the host is closed already.
HostileHost::~HostileHost()
{
    close();
    plix::JournalUtils::SetCheckDataSink({});
    plix::ICommandManager::Set(nullptr);
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this);
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eInput, this);
}

// Brings the bench up stage by stage, then opens the projects with the table awake, so that
// answers already interfere with the start. m_starting keeps check() out until the projects and
// their views are in place.
void HostileHost::start()
{
    m_starting = true;
    m_workBench = plix::makeOwner<tovi::WorkBench>();
    m_workBench->setDefaultWindowTitle(L"Hostile");
    m_workBench->initialize();
    m_workBench->setWorkStage(tovi::EWorkStage::Initialized);
    // The host's responder stands in front of the work bench's and hands every save on.
    m_benchResponder = tovi::IPreferencesResponder::install(this);
    // The previous responder is kept from the line above because respondTo() forwards to it and
    // close() puts it back.
    m_workBench->setWorkStage(tovi::EWorkStage::WelcomePanel);
    m_commands.menu().fill();
    // From here on every call is answered from the table, the opening of the projects too.
    m_table.setAwake(true);
    // Any call in this loop may be answered by closing what was just opened, so isOpen() is asked
    // again before each further view and `project` is not touched once it says no. pick(n) yields
    // 0 to n-1, so pick(3) adds up to two views to what open() made.
    for (int number = 0; number < 3; ++number) {
        HostileProject* project = m_projects.open();
        for (int more = m_table.pick(3); project && m_projects.isOpen(project) && more > 0; --more)
            project->openView();
        // Set on each pass, not just the first: an answer may have sent the bench back to the
        // welcome stage in the meantime.
        if (bench())
            bench()->setWorkStage(tovi::EWorkStage::Desktop);
    }
    // Torn-off views and tiles: the views of the active project in windows of their own.
    if (m_table.pick(2) == 0 && tovi::ViewTabBar::get())
        tovi::ViewTabBar::get()->tileIsolatedWindows();
    m_starting = false;
}

// The order matters. m_closing goes up first, so that act() ignores answers still drawn or queued;
// the projects report their end while the bench can still hear it; and the bench goes last.
void HostileHost::close()
{
    if (!m_workBench || m_closing)
        return;
    m_closing = true;
    m_table.setAwake(false);
    m_projects.closeAll();
    m_workBench->setWorkStage(tovi::EWorkStage::Closed);
    // The old responder is put back only if the host's is still the installed one, so that a
    // responder installed later by someone else is not pushed out.
    if (tovi::IPreferencesResponder::get() == this)
        tovi::IPreferencesResponder::install(m_benchResponder);
    // Carries out the pending deleteLater() calls now, while the work bench still exists.
    // Otherwise those objects would outlive it until an event loop runs again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_workBench = nullptr;
}

// The common way in for calls of the library. `call` is the name under which the table counts the
// call; `sender` may carry `remove`, which ends the object that called, and `again`, which repeats
// the call. Since act() may delete nearly anything, callers should do their own work before they
// come here.
void HostileHost::answer(const char* call, const Sender& sender)
{
    if (s_ownCalls > 0) {
        // Counted apart: the host's own calls of its own hooks reach the library's code no further.
        m_table.count((std::string("own ") + call).c_str());
        return;
    }
    const Hostility::Answer drawn = m_table.answer(call);
    // While news of a display is being sent, a switch of project is put off and the other answers
    // run at once, closing a view among them.
    if (HostileProjects::telling() && drawn == Hostility::Answer::SwitchProject) {
        queueSwitch();
        return;
    }
    Hostility::Depth deeper(m_table);
    act(drawn, sender);
}

// A zero timer fires from the event loop, after the present call stack has unwound. act() looks at
// m_closing when it runs, so a switch queued before close() does nothing afterwards.
void HostileHost::queueSwitch()
{
    // Another project made active while the library hears of a project would make that news stale
    // for the handlers after: the library takes news in the order it comes, so the host waits.
    QTimer::singleShot(0, qApp, [this] { act(Hostility::Answer::SwitchProject); });
}

// Names the answers that onInput() must put off. DeleteSender is among them because onInput()
// passes no sender, and act() then turns it into DeleteView; SwitchProject because it may also
// close a project. A new answer that can end a view or a project belongs here too.
bool HostileHost::endsDisplays(Hostility::Answer answer)
{
    using Answer = Hostility::Answer;
    return answer == Answer::DeleteSender || answer == Answer::DeleteView || answer == Answer::CloseWindows
        || answer == Answer::SwitchProject || answer == Answer::Board;
}

// Carries out one drawn answer. It may be entered again from inside itself, as closing a view
// sends news that draws the next answer, so each case returns straight after its action and relies
// on nothing it looked up before.
void HostileHost::act(Hostility::Answer answer, const Sender& sender)
{
    using Answer = Hostility::Answer;
    if (m_closing)
        return;
    switch (answer) {
    case Answer::Nothing:
        return;
    case Answer::DeleteSender:
        // A caller that cannot be removed still gets a deletion: without `remove` the answer falls
        // back to closing some view.
        if (sender.remove)
            sender.remove();
        else
            act(Answer::DeleteView);
        return;
    case Answer::DeleteView: {
        const std::vector<HostileView*> views = m_projects.views();
        // With no view there is no valid index to pick. The second pick decides whether the view
        // goes at once (1) or is kept until the library has let go of it (0).
        if (!views.empty()) {
            HostileView* view = views[m_table.pick(int(views.size()))];
            view->project().closeView(view, m_table.pick(2) == 0);
        }
        return;
    }
    case Answer::DeletePanel:
        if (tovi::DynamicZone* zone = tovi::DynamicZone::get()) {
            switch (m_table.pick(4)) {
            case 0:
                zone->clearDynamicPanelAt(0);
                break;
            case 1:
                zone->clearDynamicPanelAt(1);
                break;
            case 2:
                m_panel.replaceInputs();
                break;
            default:
                m_panel.show();
            }
        }
        return;
    case Answer::DeletePallet:
        m_content.deletePallet();
        return;
    case Answer::DeleteMenu:
        if (m_table.pick(2) == 0)
            m_commands.menu().removeRows();
        else
            m_content.deleteMenu();
        return;
    case Answer::CloseWindows:
        closeWindows();
        return;
    case Answer::BringBackWindows:
        if (tovi::ViewTabBar* bar = tovi::ViewTabBar::get())
            bar->retrieveIsolatedWindows();
        return;
    case Answer::TileWindows:
        if (tovi::ViewTabBar* bar = tovi::ViewTabBar::get())
            bar->tileIsolatedWindows();
        return;
    case Answer::SwitchStage:
        switchStage();
        return;
    case Answer::SwitchProject:
        switchProject();
        return;
    case Answer::SwitchTheme:
        switchTheme();
        return;
    case Answer::Again:
        if (sender.again) {
            // Without this scope the repeated call could draw Again itself and recurse without a
            // bound. With it, RunCommand() repeated from its own answer is counted as "own" and
            // stops there.
            OwnCall own;
            sender.again();
        }
        return;
    case Answer::OwnObjects:
        ownObjects();
        return;
    case Answer::BadValues:
        badValues();
        return;
    case Answer::Board:
        board();
        return;
    case Answer::Count:
        return;
    }
}

// Closes the visible windows beside the main one, such as torn-off views; modal windows, popups
// and tooltips are left alone. The list is gathered first and held in QPointers, because closing
// one window may delete others in it, and a deleted one then reads as null and is skipped.
void HostileHost::closeWindows()
{
    QWidget* main = bench() ? bench()->qtWorkBenchWindow() : nullptr;
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != main && widget->isVisible() && !widget->isModal() && widget->windowType() != Qt::Popup
            && widget->windowType() != Qt::ToolTip)
            windows << widget;
    }
    // Drawn once for the whole pass. With three windows open, a 0 closes all three and a 1 closes
    // the first and returns.
    const bool all = m_table.pick(2) == 0;
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
        if (!all)
            return;
    }
}

// Toggles between the project stage and the welcome stage. The way to the project stage needs an
// active project, and at any other stage, such as Closed, nothing happens.
void HostileHost::switchStage()
{
    tovi::WorkBench* workBench = bench();
    if (!workBench)
        return;
    if (workBench->workStage() == tovi::EWorkStage::Desktop) {
        workBench->setWorkStage(tovi::EWorkStage::WelcomePanel);
        return;
    }
    if (workBench->workStage() != tovi::EWorkStage::WelcomePanel || !m_projects.active())
        return;
    workBench->setWorkStage(tovi::EWorkStage::Desktop);
}

void HostileHost::switchProject()
{
    // Opening, closing and activating send news that comes back through onInput(). Under this
    // scope it is counted and draws no further answer.
    OwnCall own;
    // A reference to the live list, which open() and close() change, so each case returns after
    // its one change and does not read it again.
    const auto& projects = m_projects.projects();
    switch (m_table.pick(5)) {
    case 0:
        if (!projects.empty())
            projects[m_table.pick(int(projects.size()))]->setActive(true);
        return;
    case 1:
        m_projects.changeShowAll(!m_projects.showingAll());
        return;
    case 2:
        // These bounds keep the run going: with four projects a fifth may open and with five none,
        // while the last one left is not closed here.
        if (projects.size() < 5)
            m_projects.open();
        return;
    case 3:
        if (projects.size() > 1)
            m_projects.close(projects[m_table.pick(int(projects.size()))].get());
        return;
    default:
        if (HostileProject* project = m_projects.active())
            project->openView();
    }
}

void HostileHost::switchTheme()
{
    SeededUser::switchTheme();
}

// Hands the library values it holds itself. A setter that clears its old state before it copies
// the argument would then read what it has just destroyed.
void HostileHost::ownObjects()
{
    tovi::WorkBench* workBench = bench();
    tovi::WindowTitleBar* bar = workBench ? workBench->windowTitleBar() : nullptr;
    switch (m_table.pick(7)) {
    case 0: {
        tovi::ButtonControl* control = m_commands.check()->buttonControl();
        control->setButtonInfo(*control->info(), nullptr);
        return;
    }
    case 1:
        // The menu may have no control yet, or a control without info, so both are tested before
        // the dereference.
        if (tovi::ButtonControl* control = m_commands.menu().dropdownButtonControl(); control && control->info())
            m_commands.menu().setButtonInfo(*control->info());
        return;
    case 2:
        if (bar)
            bar->setWindowTitle(bar->windowTitle());
        if (workBench)
            workBench->setDefaultWindowTitle(workBench->defaultWindowTitle());
        return;
    case 3:
        m_panel.giveOwnValues();
        return;
    case 4: {
        // The view of the current tab, as the library holds it, reported active once more.
        tovi::ViewTabBar* tabs = tovi::ViewTabBar::get();
        // Each step may come up empty: no tab bar, no current tab, user data that is not a string,
        // or an id whose view has closed. In each of these cases nothing is reported.
        const tovi::Tab* tab = tabs && tabs->tabBar() ? tabs->tabBar()->currentTab() : nullptr;
        const std::string* id = tab ? tab->userData().tryCast<std::string>() : nullptr;
        if (HostileView* view = id ? m_projects.viewById(*id) : nullptr)
            view->tellActivated();
        return;
    }
    case 5:
        if (HostileProject* project = m_projects.active()) {
            tovi::ProjectDisplayEventArgs args(tovi::ProjectDisplayEventArgs::EType::Activated, project);
            tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
        }
        return;
    default:
        if (tovi::ViewTabBar* tabs = tovi::ViewTabBar::get())
            tabs->handleVisible(tabs->tabBar());
    }
}

void HostileHost::badValues()
{
    // Indices for lists of unknown length: two negative, one far past the end, and 5, which is in
    // range once a list has six entries. The pick(4) below must match the number of entries.
    const int bad[] = {-1, 99, -100, 5};
    switch (m_table.pick(5)) {
    case 0:
        m_commands.menu().selectMenuItem(bad[m_table.pick(4)]);
        return;
    case 1:
        m_panel.giveBadValues();
        return;
    case 2:
        if (tovi::ViewTabBar* tabs = tovi::ViewTabBar::get(); tabs && tabs->tabBar())
            tabs->tabBar()->setCurrentIndex(bad[m_table.pick(4)], true);
        return;
    case 3:
        // A view renamed to nothing, and reported opened a second time.
        if (HostileProject* project = m_projects.active())
            if (HostileView* view = project->lastActive()) {
                // A 1 gives the empty name, a 0 a name of 400 letters that is wider than a tab or
                // title is likely to be.
                view->rename(m_table.pick(2) ? std::wstring() : std::wstring(400, L'W'));
                // The rename's news may have been answered by closing the view, from a board too.
                if (m_table.pick(2) == 0 && m_projects.isLive(view)) {
                    tovi::AssetDisplayEventArgs again(tovi::AssetDisplayEventArgs::EType::Opened, view);
                    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &again);
                }
            }
        return;
    default: {
        // The show-all mode reported changed while it did not change.
        tovi::DisplayManagerEventArgs args(tovi::DisplayManagerEventArgs::EType::ShowAllChanged, &m_projects);
        tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
    }
    }
}

// Opens a board or a notice while the library's call is still on the stack. The parent window id
// is 0 when there is no work bench.
void HostileHost::board()
{
    switch (m_table.pick(3)) {
    case 0: {
        tovi::MessageBoard board(L"Hostile", L"A board from inside a call.", {L"Yes", L"No"}, 0);
        board.popup(0, 0, bench() ? bench()->windowId() : 0);
        return;
    }
    case 1:
        if (AnnouncementInterface* notices = AnnouncementInterface::Get())
            notices->PostLowAnnouncement(
                L"A notice from inside a call", AnnouncementInterface::Level(m_table.pick(3)), m_table.pick(2) == 0);
        return;
    default:
        if (MessageBoardInterface* boards = MessageBoardInterface::Get()) {
            MessageBoardParameter parameter;
            parameter.caption = L"Hostile";
            parameter.text = L"Another board from inside a call.";
            parameter.button1 = L"OK";
            parameter.hasCloseButton = true;
            parameter.parentWindowId = bench() ? bench()->windowId() : 0;
            boards->ShowMessageBoardIndirect(parameter);
        }
    }
}

// Both channels arrive here and the arguments do not say which one they came by, so their type
// decides: display news and announcements are input, everything else is output.
// visitDisplayEvent() serves purely as a type test, the visitor does no more than set a flag.
void HostileHost::onEvent(tovi::INotificationCenterEventArgs* args)
{
    if (!args)
        return;
    bool input = false;
    tovi::visitDisplayEvent(args, [&input](auto&) { input = true; });
    if (input || as<tovi::AnnouncementEventArgs>(args))
        onInput(args);
    else
        onOutput(args);
}

// The host hears its own news of its displays before the library's handlers hear it. An end of a
// display, a switch of project or a board (in which the user may end a display) would make that
// news stale before the library hears it, so those wait until the send is over. A call of the
// library during the send is answered at once, with anything.
void HostileHost::onInput(tovi::INotificationCenterEventArgs* args)
{
    // The default holds for announcements, since onEvent() lets nothing but these and the three
    // display types through.
    const char* call = "eInput AnnouncementEventArgs";
    if (as<tovi::AssetDisplayEventArgs>(args))
        call = "eInput AssetDisplayEventArgs";
    else if (as<tovi::ProjectDisplayEventArgs>(args))
        call = "eInput ProjectDisplayEventArgs";
    else if (as<tovi::DisplayManagerEventArgs>(args))
        call = "eInput DisplayManagerEventArgs";
    if (s_ownCalls > 0) {
        m_table.count((std::string("own ") + call).c_str());
        return;
    }
    const Hostility::Answer drawn = m_table.answer(call);
    if (endsDisplays(drawn)) {
        // `drawn` is captured by value and acted on without a sender, so a DeleteSender put off
        // here closes some view.
        QTimer::singleShot(0, qApp, [this, drawn] { act(drawn); });
        return;
    }
    Hostility::Depth deeper(m_table);
    act(drawn);
}

// Finds the type by trying one after another; a type not listed is passed over without being
// counted. Each branch fills in its arguments before it calls answer() and leaves them alone
// afterwards, because the answer may change or end anything. Keep that order in new branches.
void HostileHost::onOutput(tovi::INotificationCenterEventArgs* args)
{
    const std::wstring folder = m_configurationFolder.toStdWString();
    if (auto* configurations = as<tovi::ConfigurationsEventArgs>(args)) {
        configurations->setConfigurationsDirectory(folder);
        answer("ConfigurationsEventArgs");
    } else if (auto* files = as<tovi::MinorConfigurationsEventArgs>(args)) {
        if (files->configurationType() == tovi::MinorConfigurationsEventArgs::Toolbar)
            files->addFilePath(folder + L"HostileToolbar.xml");
        else if (files->configurationType() == tovi::MinorConfigurationsEventArgs::Hotkey)
            files->addFilePath(folder + L"HostileHotkeys.xml");
        // Unknown and duplicate files among them: each is refused once, the rest still read.
        if (m_table.pick(2) == 0) {
            files->addFilePath(L"");
            files->addFilePath(folder + L"NoSuchFile.xml");
        }
        answer("MinorConfigurationsEventArgs");
    } else if (auto* key = as<tovi::ProcessKeyEventArgs>(args)) {
        key->setKeyEventAccept(true);
        answer("ProcessKeyEventArgs");
    } else if (as<tovi::CombineKeyEventArgs>(args)) {
        answer("CombineKeyEventArgs");
    } else if (auto* hotkeys = as<tovi::HotkeysEventArgs>(args)) {
        hotkeys->enableKeyPressHotkey(true);
        answer("HotkeysEventArgs");
    } else if (as<tovi::WorkStagePreSwitchedEventArgs>(args)) {
        answer("WorkStagePreSwitchedEventArgs");
    } else if (auto* switched = as<tovi::WorkStagePostSwitchedEventArgs>(args)) {
        // The title comes back with the project stage without a word from the host.
        if (switched->newWorkStage() == tovi::EWorkStage::Desktop) {
            // Filled and shown on each arrival at the project stage, so also after switchStage()
            // has gone to the welcome stage and back.
            m_commands.menu().fill();
            m_panel.show();
            m_content.showPallet();
        }
        answer("WorkStagePostSwitchedEventArgs");
    } else if (as<tovi::MainWindowALiveChangedEventArgs>(args)) {
        answer("MainWindowALiveChangedEventArgs");
    } else if (as<tovi::WindowStateChangedEventArgs>(args)) {
        answer("WindowStateChangedEventArgs");
    } else if (as<tovi::PreCloseApplicationEventArgs>(args)) {
        answer("PreCloseApplicationEventArgs");
    } else if (auto* close = as<tovi::CloseDesktopEventArgs>(args)) {
        close->setWantToCloseDesktop(true);
        // Quitting waits for the event loop, so that the handlers after this one and the sender
        // still finish their work.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        answer("CloseDesktopEventArgs");
    } else if (as<tovi::PreferencesChangedEventArgs>(args)) {
        answer("PreferencesChangedEventArgs");
    } else if (auto* workspace = as<tovi::SwitchWorkspaceEventArgs>(args)) {
        // One request in four is refused: a pick of 0 says no, 1 to 3 say yes.
        workspace->setApproved(m_table.pick(4) != 0);
        answer("SwitchWorkspaceEventArgs");
    } else if (as<tovi::OkCancelEventArgs>(args)) {
        // The range is picked: the host's finish button has done its work, unless the answer
        // says otherwise.
        if (tovi::GraphicsCanvas* canvas = tovi::GraphicsCanvas::get())
            canvas->hideOkCancelButtons();
        // The first slot, `remove`, is empty, so DeleteSender falls back to closing a view. The
        // repeat brings the buttons back and looks the canvas up afresh, as it may have gone since
        // the lines above.
        answer("OkCancelEventArgs", {{}, [] {
                                         if (tovi::GraphicsCanvas* canvas = tovi::GraphicsCanvas::get())
                                             canvas->showOkCancelButtons(L"Pick the range again");
                                     }});
    } else if (auto* change = as<tovi::ValueInputChangeEventArgs>(args)) {
        // The one branch that draws no answer itself; the panel is given the input that changed.
        m_panel.onChanged(change->valueInput());
    } else if (as<tovi::GetDynamicPanelEventArgs>(args)) {
        m_panel.addTo(args);
        answer("GetDynamicPanelEventArgs");
    }
}

// The bench's responder comes first, so that the save has been handled before the answer disturbs
// anything.
void HostileHost::respondTo(const tovi::Preferences* preferences)
{
    if (m_benchResponder)
        m_benchResponder->respondTo(preferences);
    answer("IPreferencesResponder::respondTo");
}

// Returns true for the three window commands when there is a tab bar, and false otherwise. The
// result is settled before answer(), which may take the bar away, and `bar` is not used after it.
// The repeat keeps its own copy of the id.
bool HostileHost::RunCommand(const std::wstring& id)
{
    tovi::ViewTabBar* bar = tovi::ViewTabBar::get();
    bool known = true;
    if (!bar)
        known = false;
    else if (id == L"quorTileWindowCmd")
        bar->tileIsolatedWindows();
    else if (id == L"toviRetrieveAllIsolatedWindow")
        bar->retrieveIsolatedWindows();
    else if (id == L"toviShowMoreWindow")
        bar->popupShowMoreList();
    else
        known = false;
    answer("ICommandManager::RunCommand", {{}, [this, id] { RunCommand(id); }});
    return known;
}

// Keeps the id and not a pointer, so that a view closed later is simply not found by check() and
// leaves nothing dangling.
void HostileHost::noteTitled(const std::string& id)
{
    m_titled = id;
}

// Reports each distinct text once, with the trace of answers that led to it. Keep ids and titles
// out of `what` and print them apart, as check() does; otherwise each variant would count as a new
// failure.
void HostileHost::fail(const std::string& what)
{
    if (!m_failed.insert(what).second)
        return;
    std::fprintf(stderr, "hostile: check failed: %s\n", what.c_str());
    for (const std::string& step : m_table.trace())
        std::fprintf(stderr, "hostile:     after %s\n", step.c_str());
}

// Compares what the library shows with what the host knows. It reads the host's state without
// changing it, and is meant to be called between answers.
void HostileHost::check()
{
    tovi::WorkBench* workBench = bench();
    // Inside an answer, as in a board it opened, the host's own state is half-way.
    if (m_closing || m_starting || !workBench || m_table.answering())
        return;
    const tovi::EWorkStage stage = workBench->workStage();
    tovi::WindowTitleBar* titleBar = workBench->windowTitleBar();
    // The bound views: every tab of the main bar names a view that lives, of the active project
    // unless every project is shown.
    tovi::ViewTabBar* tabs = tovi::ViewTabBar::get();
    // May be null. No view's project equals null, so with no active project any tab still there is
    // reported, unless all projects are shown.
    HostileProject* active = m_projects.active();
    if (tabs && tabs->tabBar()) {
        for (tovi::Tab* tab : tabs->tabBar()->rawTabs()) {
            const std::string* id = tab ? tab->userData().tryCast<std::string>() : nullptr;
            HostileView* view = id ? m_projects.viewById(*id) : nullptr;
            // Tells two failures apart: an id the host has reported closed means the tab outlived
            // its view, while an id it does not know, or a tab without an id, falls through to the
            // next test.
            if (!view && id && m_projects.wasClosed(*id)) {
                fail("a tab of the view tab bar outlives the view it names, which the host reported closed");
                std::fprintf(stderr, "hostile:     the tab names %s\n", id->c_str());
                continue;
            }
            if (!view) {
                fail("a tab of the view tab bar names a view that the host never opened");
                continue;
            }
            if (!m_projects.showingAll() && &view->project() != active)
                fail("a tab of the view tab bar shows a view of a project that is not the active one");
        }
    }
    // The title: the view activated last, on the project stage; the default on the welcome stage.
    if (titleBar && stage == tovi::EWorkStage::WelcomePanel
        && titleBar->windowTitle() != workBench->defaultWindowTitle()) {
        fail("the welcome stage does not show the default title");
        std::fprintf(stderr, "hostile:     the title is \"%ls\"\n", titleBar->windowTitle().c_str());
    }
    // Null when no view has been titled yet or the titled one has closed; the title is then not
    // checked.
    HostileView* titled = m_projects.viewById(m_titled);
    if (titleBar && stage == tovi::EWorkStage::Desktop && titled) {
        if (titleBar->windowTitle() != titled->fullName()) {
            fail("the title is not the caption of the view activated last");
            std::fprintf(stderr, "hostile:     the title is \"%ls\", the view %s is \"%ls\"\n",
                titleBar->windowTitle().c_str(), m_titled.c_str(), titled->fullName().c_str());
        }
    }
    // The checked state: every box of the check command shows what its control answers.
    const bool checked = m_commands.check()->buttonControl()->isChecked();
    // Goes through all widgets of the application and not just the main window, so boxes in other
    // windows and hidden ones are compared too. They are recognised by the command's ID within
    // their object name.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<QAbstractButton*>(widget);
        if (box && box->isCheckable() && box->objectName().contains(QLatin1String("HostileCheck"))
            && box->isChecked() != checked)
            fail("a box of the check command shows another state than the command answers");
    }
}
