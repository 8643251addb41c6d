#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Subject.h>
#include <tovi/Components/Qt/Window/IOperatedStage.h>
#include <tovi/Components/WorkBenchObserver.h>
#include <tovi/Export.h>
#include <tovi/NotificationCenter/EWorkStage.h>

#include <plix/OwnerPtr.h>

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tovi {

class ColorPalette;
class Desktop;
class DeveloperToolbar;
class IsolatedArrangementArea;
class Preferences;
class QtWorkBenchWindow;
class SdkImplement;
class SplashScreen;
class StyleSheetComposer;
class WelcomePanel;
class WelcomePanelEx;
class WindowTitleBar;
class WorkStage;

/// The top object of the framework. The host constructs one, calls `initialize`, and drives it
/// through its stages with `setWorkStage`:
///
///     1  reads the preferences, the colour palette and the style sheets; makes the main window
///     2  reads the hotkeys, gives the window its title bar, builds both work stages and shows the
///        welcome stage maximised (from 3: swaps back to the welcome stage)
///     3  shows the project stage (from 2 only)
///     4  takes the window and both stages down, from any stage
///
/// Each switch sends `WorkStagePreSwitchedEventArgs` and `WorkStagePostSwitchedEventArgs` on
/// `eOutput`; a switch to the current stage does nothing. The rest of the library reaches the
/// preferences, palette, composer and main window through `get`.
///
/// While it lives the work bench is the process's appearance environment (the theme of the main
/// preferences and its palette) and the responder to saved preferences. A second work bench replaces the first with a
/// warning.
class TOVI_EXPORT WorkBench : public Subject<WorkBenchObserver>, public IWorkBenchOfWindow {
public:
    WorkBench();
    /// Takes the window and the stages down first where stage 4 has not (without stage events),
    /// then releases everything it owns and empties the trash bin.
    ~WorkBench() override;
    WorkBench(const WorkBench&) = delete;
    WorkBench& operator=(const WorkBench&) = delete;

    /// The process-wide work bench; null, with a warning, when there is none.
    static WorkBench* get();
    /// Whether there is one; asks without a warning.
    static bool exists();

    /// Makes the splash-screen front end and the service objects for other modules, and tells
    /// the observers of channel 2.
    void initialize();

    /// Asked for from inside a switch (by a handler of its events), a stage follows once that
    /// switch has ended.
    void setWorkStage(EWorkStage stage);
    EWorkStage workStage() const override { return m_workStage; }

    /// Applies a saved change of the main preferences: switches the theme, tells the host
    /// (`PreferencesChangedEventArgs`, which may defer the change) and restyles both stages.
    void respondTo(const Preferences* preferences);

    /// The project stage's desktop at stage 3, the welcome stage's otherwise; null, with a warning,
    /// when that stage does not exist.
    Desktop* desktop();
    DeveloperToolbar* developerToolbar() const;
    DeveloperToolbar* welcomePanelDeveloperToolbar() const;
    /// Whether the welcome stage shows its developer toolbar; only a call before stage 2 counts.
    bool developerToolbarEnabled() const { return m_developerToolbarEnabled; }
    void enableDeveloperToolbar() { m_developerToolbarEnabled = true; }

    const Preferences* preferences() const { return m_preferences.get(); }
    Preferences* minorPreferences() { return m_minorPreferences.get(); }
    const ColorPalette* colorPalette() const { return m_colorPalette.get(); }
    const StyleSheetComposer* styleSheetComposer() const { return m_styleSheetComposer.get(); }
    SplashScreen* splashScreen() { return m_splashScreen.get(); }
    QtWorkBenchWindow* qtWorkBenchWindow() const { return m_window.get(); }
    /// Declared for hosts; the library makes neither, so both answer null.
    WelcomePanel* welcomePanel() { return nullptr; }
    WelcomePanelEx* welcomePanelEx() { return nullptr; }
    /// The main window's title bar; null before stage 2 or without a window.
    WindowTitleBar* windowTitleBar() const;

    const Color& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const Color& color) { m_backgroundColor = color; }
    /// Reaches the title bar on the switches to the welcome stage.
    const std::wstring& defaultWindowTitle() const { return m_defaultWindowTitle; }
    void setDefaultWindowTitle(const std::wstring& title) { m_defaultWindowTitle = title; }
    std::wstring windowIcon() const { return m_windowIcon; }
    /// Stores the icon's file name (the folder is not used) and gives the window that icon.
    void setWindowIcon(const std::wstring& folder, const std::wstring& fileName);

    /// The main window's native id; 0, with a warning, without a window.
    std::uint64_t windowId() const;
    /// The window operations below do nothing without a window.
    void move(int x, int y);
    void offset(int dx, int dy);
    void showMaximized();
    void showMinimized();
    void showNormal();
    void activateWindow();
    bool isMaximized() const;
    bool isManimized() const;
    /// Shows the preference-setting pallet, modeless, in which the user picks the theme of the
    /// main preferences. It is built on the first call and goes when the stages close.
    void showPreferenceSettingDialog();

    using Subject<WorkBenchObserver>::subscribe;
    using Subject<WorkBenchObserver>::unsubscribe;

private:
    class Environment;

    /// One switch, framed by its two events.
    void switchTo(EWorkStage stage);
    void initializeStage();
    void openWelcomeStage();
    void swapStages(WorkStage* stage, bool toWelcome);
    /// The project stage's floating views hide while the welcome page is up, and those that it
    /// hid come back with the project stage.
    void putViewWindowsAway();
    void bringViewWindowsBack();
    void closeStages();
    void splashProgress(const wchar_t* message, int progress, bool finish);

    EWorkStage m_workStage = EWorkStage::None;
    bool m_switching = false;
    std::deque<EWorkStage> m_requestedStages;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    std::wstring m_windowIcon = L"64x64.png";
    std::wstring m_defaultWindowTitle;
    bool m_developerToolbarEnabled = false;
    plix::OwnerPtr<QtWorkBenchWindow> m_window;
    plix::OwnerPtr<SplashScreen> m_splashScreen;
    plix::OwnerPtr<WorkStage> m_welcomeStage;
    plix::OwnerPtr<WorkStage> m_desktopStage;
    std::vector<const IsolatedArrangementArea*> m_viewWindowsPutAway;  // compared, never followed
    std::list<plix::OwnerPtr<SdkImplement>> m_sdkImplements;
    plix::OwnerPtr<Preferences> m_preferences;
    plix::OwnerPtr<Preferences> m_minorPreferences;
    plix::OwnerPtr<ColorPalette> m_colorPalette;
    plix::OwnerPtr<StyleSheetComposer> m_styleSheetComposer;
    Color m_backgroundColor {245, 245, 245};
    plix::OwnerPtr<Environment> m_environment;  // answers the theme, the palette and preference saves
};

}  // namespace tovi
