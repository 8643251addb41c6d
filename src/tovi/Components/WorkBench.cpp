#include <tovi/Components/WorkBench.h>
#include <tovi/Components/WorkBenchHosting.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/AppearanceEnvironment.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/ColorPalette/ColorBoard.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>
#include <tovi/Base/ColorPushButton/ColorDialogWindow.h>
#include <tovi/Base/Configuration/HotkeyConfiguration.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Layout/IsolatedWindowShell.h>
#include <tovi/Base/Layout/IsolatedWindowTiling.h>
#include <tovi/Base/Preferences/IPreferencesResponder.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Base/StyleSheet/StyleSheetComposer.h>
#include <tovi/Base/TrashBin/TrashBin.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/DeveloperToolbar.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/PalletColorDialogWindow.h>
#include <tovi/Components/PreferenceSettingPallet.h>
#include <tovi/Components/Qt/Window/QtIsolatedArrangementAreaContent.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/SplashScreen.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkStage.h>
#include <tovi/NotificationCenter/EventArgs/MainWindowEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/PreferencesChangedEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/WorkStageSwitchedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/SdkImplement/AnnouncementImpl.h>
#include <tovi/SdkImplement/MessageBoardImpl.h>
#include <tovi/SdkImplement/SdkImplement.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Translator.h>

#include <QFile>
#include <QIcon>
#include <QSize>

namespace tovi {
namespace {

constexpr const char* kContext = "ZantheraFramework";
constexpr const wchar_t* kProductTitle = L"Tovi";
constexpr const wchar_t* kUiFont = L":/Fonts/wqy-microhei.ttc";
constexpr const wchar_t* kCompiledInIcon = L":/images/Application/YRT/64x64.png";
constexpr int kTitleBarHeight = 28;
const QSize kMinimumWindowSize(1360, 600);

WorkBench*& processWorkBench()
{
    static WorkBench* workBench = nullptr;
    return workBench;
}

std::wstring translated(const wchar_t* text)
{
    return plix::TranslatorManager::Get()->Translate(kContext, std::wstring(text));
}

void sendOutput(INotificationCenterEventArgs* args)
{
    if (NotificationCenter* center = NotificationCenter::get())
        center->send(ENotificationChannel::eOutput, args);
}

QString iconPathOf(const std::wstring& fileName)
{
    const QString path = QString::fromStdWString(fileName);
    return !path.isEmpty() && QFile::exists(path) ? path : QString::fromWCharArray(kCompiledInIcon);
}

/// The preference pallet shows this work bench's preferences: it goes with the window.
void releasePreferenceSettingPallet()
{
    if (PreferenceSettingPallet* pallet = PreferenceSettingPallet::get())
        pallet->release();
}

/// The theme the user chose, from the main preferences; every missing link warns and gives Dark.
ETheme themeOf(const WorkBench* workBench)
{
    TOVI_CHECK(workBench, "workBench is nullptr", return ETheme::Dark);
    const Preferences* preferences = workBench->preferences();
    TOVI_CHECK(preferences, "preferences is nullptr", return ETheme::Dark);
    const PreferenceEntry* entry = preferences->entryBy(PreferenceEntry::Theme);
    TOVI_CHECK(entry, "entry is nullptr", return ETheme::Dark);
    TOVI_CHECK(entry->type() == PreferenceEntry::Theme, "themeEntry is nullptr", return ETheme::Dark);
    return static_cast<const ThemePreferenceEntry*>(entry)->theme();
}

}  // namespace

/// What the lower layers ask of the work bench, installed while it is the process's.
class WorkBench::Environment : public IAppearanceEnvironment,
                               public IPreferencesResponder,
                               public IIsolatedWindowTiling {
public:
    explicit Environment(WorkBench& workBench) : m_workBench(workBench)
    {
        IAppearanceEnvironment::install(this);
        IPreferencesResponder::install(this);
        IIsolatedWindowTiling::install(this);
        IIsolatedWindowShell::install(&QtIsolatedArrangementAreaContent::make);
    }
    ~Environment() override
    {
        if (IAppearanceEnvironment::get() == this)
            IAppearanceEnvironment::install(nullptr);
        if (IPreferencesResponder::get() == this)
            IPreferencesResponder::install(nullptr);
        if (IIsolatedWindowTiling::get() == this) {
            IIsolatedWindowTiling::install(nullptr);
            IIsolatedWindowShell::install({});
        }
    }

    ETheme currentTheme() const override { return themeOf(&m_workBench); }
    ColorPalette* colorPalette() const override { return m_workBench.m_colorPalette.get(); }
    void respondTo(const Preferences* preferences) override { m_workBench.respondTo(preferences); }

    /// The platform keeps no current view of its own: the view activated last is the one the
    /// user works in.
    bool isActiveIsolatedWindow(IsolatedArrangementArea* area) const override
    {
        TOVI_CHECK(area, "area为空!", return false);
        const std::string& id = GraphicsCanvas::lastActivatedId();
        const GraphicsCanvas* canvas = area->graphicsCanvas();
        return !id.empty() && canvas && canvas->assetDisplayById(id);
    }
    ArrangementArea* mainCanvasArea() const override
    {
        GraphicsCanvas* canvas = GraphicsCanvas::get();
        TOVI_CHECK(canvas, "pGraphicsCanvas为空!", return nullptr);
        TOVI_CHECK(canvas->arrangementArea(), "pGraphicsCanvasArea为空!", return nullptr);
        return canvas->arrangementArea();
    }

private:
    WorkBench& m_workBench;
};

WorkBench::WorkBench() : m_defaultWindowTitle(translated(kProductTitle))
{
    if (processWorkBench())
        TOVI_WARN("The work bench has been created!");
    processWorkBench() = this;
    m_environment = plix::makeOwner<Environment>(*this);
    // Colour dialogs open in a free pallet while a work bench runs.
    IColorDialogWindow::install([] { return plix::OwnerPtr<IColorDialogWindow>(new PalletColorDialogWindow); });
    MainWindowALiveChangedEventArgs args(MainWindowALiveChangedEventArgs::Constructed);
    sendOutput(&args);
}

WorkBench::~WorkBench()
{
    // The host hears of the end first, while the window and the stages it may tidy up still stand.
    MainWindowALiveChangedEventArgs args(MainWindowALiveChangedEventArgs::Destroying);
    sendOutput(&args);
    // A stage still shown would outlive the palette and areas its title bar is coupled with; a
    // window not yet shown (a host that ends at stage 1) is discarded as stage 4 would.
    if (m_window || m_welcomeStage || m_desktopStage)
        closeStages();
    releasePreferenceSettingPallet();
    if (processWorkBench() != this)
        TOVI_WARN("Another work bench might be working!");
    processWorkBench() = nullptr;
    IColorDialogWindow::install({});
    m_environment = nullptr;
    m_styleSheetComposer = nullptr;
    m_colorPalette = nullptr;
    m_minorPreferences = nullptr;
    m_preferences = nullptr;
    m_sdkImplements.clear();
    m_desktopStage = nullptr;
    m_welcomeStage = nullptr;
    m_splashScreen = nullptr;
    m_window = nullptr;
    TrashBin::get().clear();
}

WorkBench* WorkBench::get()
{
    WorkBench* workBench = processWorkBench();
    TOVI_CHECK(workBench, "The work bench is not created yet!", return nullptr);
    return workBench;
}

bool WorkBench::exists()
{
    return processWorkBench() != nullptr;
}

void WorkBench::initialize()
{
    m_splashScreen = plix::makeOwner<SplashScreen>();
    // Other modules reach the announcements and message boards through these.
    m_sdkImplements.push_back(plix::makeOwner<MessageBoardImpl>());
    m_sdkImplements.push_back(plix::makeOwner<AnnouncementImpl>());
    notify(&WorkBenchObserver::onInitialized, m_sdkImplements, nullptr, eChannel2);
}

void WorkBench::setWorkStage(EWorkStage stage)
{
    // A host may answer a switch's events by asking for another stage. Run at once, that switch
    // would end before the one it interrupts, which then carries on against a window and stages
    // that have changed under it; it waits instead until the running switch has sent its last
    // event, and the requests run in the order they came.
    m_requestedStages.push_back(stage);
    if (m_switching)
        return;
    m_switching = true;
    // A host may delete the work bench once it has heard that a switch ended.
    const std::weak_ptr<const bool> alive = m_alive;
    while (!m_requestedStages.empty()) {
        const EWorkStage next = m_requestedStages.front();
        m_requestedStages.pop_front();
        switchTo(next);
        if (alive.expired())
            return;
    }
    m_switching = false;
}

void WorkBench::switchTo(EWorkStage stage)
{
    const EWorkStage old = m_workStage;
    if (stage == old)
        return;
    m_workStage = stage;
    // The host may delete the work bench while it hears of the switch, before or after it.
    const std::weak_ptr<const bool> alive = m_alive;
    WorkStagePreSwitchedEventArgs pre(this, old, stage);
    sendOutput(&pre);
    if (alive.expired())
        return;

    if (old == EWorkStage::None && stage == EWorkStage::Initialized)
        initializeStage();
    else if (old == EWorkStage::Initialized && stage == EWorkStage::WelcomePanel)
        openWelcomeStage();
    else if (old == EWorkStage::WelcomePanel && stage == EWorkStage::Desktop)
        swapStages(m_desktopStage.get(), false);
    else if (old == EWorkStage::Desktop && stage == EWorkStage::WelcomePanel)
        swapStages(m_welcomeStage.get(), true);
    else if (stage == EWorkStage::Closed)
        closeStages();
    else
        TOVI_WARN("The logic should not come here!");
    if (alive.expired())
        return;

    WorkStagePostSwitchedEventArgs post(this, old, stage);
    sendOutput(&post);
}

void WorkBench::initializeStage()
{
    Utility::addApplicationCustomizeFont(kUiFont);
    m_preferences = plix::makeOwner<Preferences>(L"Preferences.xml", L"PreferencesModified.xml");
    m_preferences->initialize();
    m_minorPreferences = plix::makeOwner<Preferences>(L"MinorPreferences.xml", L"MinorPreferencesModified.xml");
    m_minorPreferences->initialize();
    m_colorPalette = plix::makeOwner<ColorPalette>();
    m_colorPalette->load();
    const PreferenceEntry* theme = m_preferences->entryBy(PreferenceEntry::Theme);
    if (theme && theme->type() == PreferenceEntry::Theme)
        m_colorPalette->setTheme(static_cast<const ThemePreferenceEntry*>(theme)->theme());
    m_styleSheetComposer = StyleSheetComposer::makeDefaultOne();
    m_window = plix::makeOwner<QtWorkBenchWindow>(this);
    m_window->setMinimumSize(kMinimumWindowSize);
}

void WorkBench::openWelcomeStage()
{
    splashProgress(L"正在加载配置信息，请稍后...", 88, false);
    HotkeyConfiguration hotkeys;
    hotkeys.read();
    if (m_window && m_window->addWindowTitleBar(L"WindowTitleBar", L"WindowTitleBar.xml", true, kTitleBarHeight))
        m_window->windowTitleBar()->holdTitle(m_defaultWindowTitle);

    m_welcomeStage = plix::makeOwner<WorkStage>(EWorkStage::WelcomePanel);
    DeveloperToolbar* toolbar = m_welcomeStage->developerToolbar();
    if (toolbar && toolbar->arrangementArea())
        toolbar->arrangementArea()->setExpectedVisibility(m_developerToolbarEnabled);
    splashProgress(L"正在更新组件信息，请稍后...", 98, false);

    m_desktopStage = plix::makeOwner<WorkStage>(EWorkStage::Desktop);
    splashProgress(L"正在更新控件状态，请稍后...", 99, false);

    if (m_window) {
        m_window->operate(m_welcomeStage.get());
        // Before the state is maximised: a maximised geometry is taken within the least size.
        m_window->fitMinimumSizeToScreen();
        m_window->showMaximized();
    }
    Utility::refreshStatus();
    splashProgress(L"加载完毕，欢迎开启CORVANE之旅，祝您使用愉快！", 100, true);
}

void WorkBench::swapStages(WorkStage* stage, bool toWelcome)
{
    TOVI_CHECK(m_window && stage, "The work stage or its window is missing!", return );
    if (toWelcome)
        putViewWindowsAway();
    m_window->operate(nullptr);
    m_window->operate(stage);
    // The welcome stage shows the default title; the project stage the caption of the view
    // activated last, whenever the host activated it and whether or not it says so again.
    if (!toWelcome) {
        const std::weak_ptr<const bool> alive = m_alive;
        bringViewWindowsBack();
        if (alive.expired())
            return;
        if (WindowTitleBar* titleBar = m_window ? m_window->windowTitleBar() : nullptr)
            titleBar->releaseTitle();
        return;
    }
    if (WindowTitleBar* titleBar = m_window->windowTitleBar())
        titleBar->holdTitle(m_defaultWindowTitle);
    Utility::refreshStatus();
}

namespace {

DesktopArrangementArea* projectDesktopOf(WorkStage* stage)
{
    Desktop* desktop = stage ? stage->desktop() : nullptr;
    return desktop ? desktop->rootArrangementArea() : nullptr;
}

IIsolatedWindowShell* windowShellOf(const IsolatedArrangementArea* area)
{
    IsolatedArrangementAreaContent* content = area ? area->isolatedArrangementAreaContent() : nullptr;
    IIsolatedWindowShell* shell = content ? content->windowShell() : nullptr;
    return shell && shell->hasWindow() ? shell : nullptr;
}

}  // namespace

void WorkBench::putViewWindowsAway()
{
    m_viewWindowsPutAway.clear();
    DesktopArrangementArea* desktop = projectDesktopOf(m_desktopStage.get());
    if (!desktop)
        return;
    for (IsolatedArrangementArea* area : desktop->isolatedArrangementAreas()) {
        IIsolatedWindowShell* shell = windowShellOf(area);
        const QWidget* widget = shell ? shell->contentWidget() : nullptr;
        if (widget && widget->window()->isVisible()) {
            shell->setWindowVisible(false);
            m_viewWindowsPutAway.push_back(area);
        }
    }
}

void WorkBench::bringViewWindowsBack()
{
    const std::vector<const IsolatedArrangementArea*> putAway = std::exchange(m_viewWindowsPutAway, {});
    DesktopArrangementArea* desktop = projectDesktopOf(m_desktopStage.get());
    if (!desktop)
        return;
    // Only the windows still open: a view closed meanwhile took its window with it.
    for (IsolatedArrangementArea* area : desktop->isolatedArrangementAreas()) {
        IIsolatedWindowShell* shell = windowShellOf(area);
        if (shell && std::find(putAway.begin(), putAway.end(), area) != putAway.end())
            shell->setWindowVisible(true);
    }
}

void WorkBench::closeStages()
{
    releasePreferenceSettingPallet();
    // Isolated windows go first, by force: their views come back while the main window still
    // shows the project stage.
    if (m_desktopStage && m_desktopStage->desktop()) {
        if (DesktopArrangementArea* area = m_desktopStage->desktop()->rootArrangementArea())
            area->closeAllIsolatedArrangementAreas(true);
    }
    if (Balloon* balloon = Balloon::get())
        balloon->hide();
    if (m_window)
        m_window->operate(nullptr);
    m_welcomeStage = nullptr;
    m_desktopStage = nullptr;
    if (QtWorkBenchWindow* window = m_window.release())
        window->discard();
}

void WorkBench::splashProgress(const wchar_t* message, int progress, bool finish)
{
    if (m_splashScreen)
        m_splashScreen->setProgressMsg(translated(message), progress, finish);
}

void WorkBench::respondTo(const Preferences* preferences)
{
    TOVI_CHECK(preferences && preferences == m_preferences.get(), "Failed to respond to the preferences!", return );
    if (!preferences->isChanged())
        return;
    const PreferenceEntry* theme = preferences->changedEntryBy(PreferenceEntry::Theme);
    bool switched = false;
    ETheme previous = ETheme::Light;
    if (theme && theme->type() == PreferenceEntry::Theme && m_colorPalette) {
        if (const ColorBoard* board = m_colorPalette->currentBoard())
            previous = board->theme();
        switched = m_colorPalette->currentBoard() != nullptr;
        m_colorPalette->setTheme(static_cast<const ThemePreferenceEntry*>(theme)->theme());
    }
    // The host may delete the work bench, or take its stages down, while it hears of the change,
    // and the stages' components may do so as they restyle.
    const std::weak_ptr<const bool> alive = m_alive;
    PreferencesChangedEventArgs args(preferences);
    sendOutput(&args);
    if (alive.expired())
        return;
    if (args.wantToRespondImmediately()) {
        if (m_window)
            m_window->respondTo(preferences);
        if (!alive.expired() && m_welcomeStage)
            m_welcomeStage->respondTo(preferences);
        if (!alive.expired() && m_desktopStage)
            m_desktopStage->respondTo(preferences);
        if (alive.expired())
            return;
        // Notice cards stand in no arrangement area.
        Bulletin::restyleCards();
    } else if (switched) {
        m_colorPalette->setTheme(previous);
    }
}

Desktop* WorkBench::desktop()
{
    if (m_workStage == EWorkStage::Desktop) {
        TOVI_CHECK(m_desktopStage, "desktopWorkStage is nullptr", return nullptr);
        return m_desktopStage->desktop();
    }
    TOVI_CHECK(m_welcomeStage, "welcomePanelWorkStage is nullptr", return nullptr);
    return m_welcomeStage->desktop();
}

DeveloperToolbar* WorkBench::developerToolbar() const
{
    return m_desktopStage ? m_desktopStage->developerToolbar() : nullptr;
}

DeveloperToolbar* WorkBench::welcomePanelDeveloperToolbar() const
{
    return m_welcomeStage ? m_welcomeStage->developerToolbar() : nullptr;
}

WindowTitleBar* WorkBench::windowTitleBar() const
{
    return m_window ? m_window->windowTitleBar() : nullptr;
}

void WorkBench::setWindowIcon(const std::wstring&, const std::wstring& fileName)
{
    m_windowIcon = fileName;
    if (m_window)
        m_window->setWindowIcon(QIcon(iconPathOf(m_windowIcon)));
}

std::uint64_t WorkBench::windowId() const
{
    TOVI_CHECK(m_window, "The Qt work bench window is not created yet!", return 0);
    return static_cast<std::uint64_t>(m_window->winId());
}

void WorkBench::move(int x, int y)
{
    if (m_window)
        m_window->move(x, y);
}

void WorkBench::offset(int dx, int dy)
{
    if (m_window)
        m_window->move(m_window->x() + dx, m_window->y() + dy);
}

void WorkBench::showMaximized()
{
    if (m_window)
        m_window->showMaximized();
}

void WorkBench::showMinimized()
{
    if (m_window)
        m_window->showMinimized();
}

void WorkBench::showNormal()
{
    if (m_window)
        m_window->showNormal();
}

void WorkBench::activateWindow()
{
    if (m_window)
        m_window->activateWindow();
}

bool WorkBench::isMaximized() const
{
    return m_window && m_window->isMaximized();
}

bool WorkBench::isManimized() const
{
    return m_window && m_window->isMinimized();
}

void WorkBench::showPreferenceSettingDialog()
{
    if (PreferenceSettingPallet* pallet = PreferenceSettingPallet::get())
        pallet->show(false);
}

namespace workBenchHosting {

QWidget* mainWindow()
{
    WorkBench* workBench = processWorkBench();
    return workBench ? workBench->qtWorkBenchWindow() : nullptr;
}

std::wstring windowIcon()
{
    WorkBench* workBench = processWorkBench();
    return iconPathOf(workBench ? workBench->windowIcon() : std::wstring()).toStdWString();
}

}  // namespace workBenchHosting
}  // namespace tovi
