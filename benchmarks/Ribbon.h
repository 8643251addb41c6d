#pragma once

#include "Harness.h"

#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>

#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace bench {

/// The pages of a ribbon: `pages` workspaces of 5 blocks of 10 buttons.
constexpr int kBlocksPerPage = 5;
constexpr int kButtonsPerBlock = 10;
constexpr int kButtonsPerPage = kBlocksPerPage * kButtonsPerBlock;
/// Wide enough for a page of 50 buttons.
constexpr int kRibbonWidth = 3700;
constexpr int kRibbonHeight = 140;

/// The caption of button `index`.
std::wstring captionOf(int index);
/// The 32-pixel icon folder every button shows.
extern const wchar_t* const kIconFolder;

/// A command of the host, bound to the ribbon's buttons of its key.
class Command : public tovi::ButtonToolDefinition {
public:
    explicit Command(const std::wstring& key);
    void onClicked() override { }
};

/// A drop-down menu command of the host.
class MenuCommand : public tovi::DropdownMenuToolDefinition {
public:
    explicit MenuCommand(const std::wstring& key);
};

/// The top-level window of a bench desktop: the root content of its area tree.
class Window : public tovi::ArrangementAreaContent {
public:
    explicit Window(const std::wstring& key);
    ~Window() override;
    QWidget* qtWidget() const override { return const_cast<QWidget*>(&m_widget); }
    void onPostGeometryChanged() override { }
    void onPostVisibilityChanged() override { }
    void onPostConnectedWithArrangementArea() override { }
    void onPreDisconnectedFromArrangementArea() override { }

private:
    QWidget m_widget;
};

/// The library's main toolbar read from an add-in toolbar file, shown in a window of its own.
/// Every button of the file has a command; `element` is the file's name of a button
/// ("Button" or "DropdownMenu").
class OurRibbon : public tovi::INotificationCenterEventHandler {
public:
    OurRibbon(int buttons, const char* element);
    ~OurRibbon() override;

    void onEvent(tovi::INotificationCenterEventArgs* args) override;

    /// Reads the file, shows the first workspace and then the window.
    void build();
    void selectPage(int page);
    void switchTheme(tovi::ETheme theme);
    QWidget* window() { return m_window.qtWidget(); }

private:
    Looks m_looks {tovi::ETheme::Light};
    std::vector<std::unique_ptr<Command>> m_commands;
    std::vector<std::unique_ptr<MenuCommand>> m_menus;
    QTemporaryDir m_folder;
    std::wstring m_file;
    Window m_window {L"BenchRibbonWindow"};
    tovi::DesktopArrangementArea m_desktop;
    tovi::ArrangementArea* m_area;
};

}  // namespace bench
