// Every object that exists from load to unload, constructed here one after another so that load
// order does not depend on link order. Registries are function-local statics and outlive them.
// Nothing here makes a widget or a pixmap, or reads a file.

#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Layout/Qt/QtDesktop.h>
#include <tovi/Components/AssistantPanel.h>
#include <tovi/Components/BottomToolbar.h>
#include <tovi/Components/DeveloperToolbar.h>
#include <tovi/Components/DynamicZone.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Components/MainTitleBar.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/Components/PreferenceSettingPallet.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Components/Utility/ProjectDropDownButton.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowButtons.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/Components/WorkBenchHosting.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/ToolDefinitions/BuiltInToolDefinitions.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>
#include <tovi/Util/Utility/Utility.h>

#include <drox/DroxListCtrlManager.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace tovi {
namespace {

/// The windows that were up when the outermost command began; none noted before any command.
std::optional<std::vector<QPointer<QWidget>>>& windowsBeforeCommand()
{
    static std::optional<std::vector<QPointer<QWidget>>> windows;
    return windows;
}

void noteWindowsBeforeCommand()
{
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows.emplace_back(window);
    windowsBeforeCommand() = std::move(windows);
}

/// Whether the command opened a window that takes the keyboard, such as a pallet: that window
/// keeps it. Cards, tooltips and windows that refuse the focus do not count.
bool commandOpenedAWindow()
{
    const auto& before = windowsBeforeCommand();
    if (!before)
        return false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->testAttribute(Qt::WA_ShowWithoutActivating)
            || window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) || window->windowType() == Qt::ToolTip
            || window->windowType() == Qt::SplashScreen)
            continue;
        if (std::find(before->begin(), before->end(), window) == before->end())
            return true;
    }
    return false;
}

/// The answers that low layers ask of the layers above.
void installSeams()
{
    QtDesktop::setLetterHandler([](QKeyEvent* event) { return HotkeyManager::get()->takeTypedKey(event); });
    QtDesktop::setViewCycler([](bool forward) {
        if (ViewTabBar* bar = ViewTabBar::get())
            bar->showNextView(forward);
    });

    Utility::StatusRefresh refresh;
    refresh.refreshStatus = [] {
        ToolDefinitionManager::get()->refreshStatus();
        if (drox::IDroxListCtrlManager* lists = drox::IDroxListCtrlManager::Get())
            lists->RefreshStatus();
        if (DynamicZone* zone = DynamicZone::get())
            zone->refreshStatus();
    };
    refresh.afterCommand = [](const plix::UniqueString* source) {
        // The developer toolbar's own commands leave the statuses, the canvas and the prompt alone.
        if (source && WorkBench::exists()) {
            if (const DeveloperToolbar* developer = WorkBench::get()->developerToolbar();
                developer && developer->uniqueKey() == source)
                return;
        }
        Utility::refreshStatus();
        GraphicsCanvas* canvas = GraphicsCanvas::get();
        if (canvas && !commandOpenedAWindow())
            canvas->activateCanvas();
        HotkeyManager::get()->ResetHotKeyPromptMessage();
    };
    refresh.beforeCommand = noteWindowsBeforeCommand;
    Utility::setStatusRefresh(std::move(refresh));

    // Windows hang under the work bench's main window, show its icon and get the components' bar.
    QtWindow::Hosting hosting;
    hosting.mainWindow = &workBenchHosting::mainWindow;
    hosting.windowIcon = &workBenchHosting::windowIcon;
    hosting.makeTitleBar = &WindowTitleBar::make;
    QtWindow::setHosting(std::move(hosting));

    // The first text of the status bar shows what the user has typed so far.
    HotkeyManager::setPromptDisplay([](const std::wstring& prompt) {
        BottomToolbar* bottomToolbar = BottomToolbar::get();
        Text* text = bottomToolbar ? bottomToolbar->getText() : nullptr;
        if (!text)
            return false;
        text->setText(prompt, false);
        return true;
    });
}

struct LoadedObjects {
    LoadedObjects() { installSeams(); }

    // The library's own commands register first, so that their keys stay theirs.
    BuiltInToolDefinitions builtInToolDefinitions;
    // The components that layout files place by key.
    AssistantPanel assistantPanel;
    BottomToolbar bottomToolbar;
    DynamicZone dynamicZone;
    // The first handler of `eInput`: the canvas knows a view before anything that shows it.
    GraphicsCanvas graphicsCanvas {GraphicsCanvas::kKey};
    MainTitleBar mainTitleBar;
    MainToolbar mainToolbar;
    ViewTabBar viewTabBar {ViewTabBar::kKey, true};
    // The commands behind the windows' title-bar buttons.
    WindowButtons windowButtons;
    ProjectDropDownButton projectDropDownButton;
    // Built on its first show.
    PreferenceSettingPallet preferenceSettingPallet;
    // The last handler of `eInput` at load: it shows what the others let through.
    AnnouncementManager announcementManager;
};

const LoadedObjects g_loadedObjects;

}  // namespace
}  // namespace tovi
