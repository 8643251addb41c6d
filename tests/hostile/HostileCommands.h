#pragma once

#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>

#include <functional>
#include <memory>
#include <vector>

class HostileHost;

/// A command of the hostile host: its click runs its action, bracketed as a host must bracket
/// every command, and then answers from the table inside the bracket. Its check and its refresh
/// are answered too.
class HostileCommand : public tovi::ButtonToolDefinition {
public:
    HostileCommand(HostileHost& host, const wchar_t* key, const wchar_t* caption, std::function<void()> action);

    void onClicked() override;
    void onChecked(bool checked) override;
    void onRefreshStatus() override;

private:
    HostileHost& m_host;
    std::function<void()> m_action;
};

/// The host's drop-down menu: a few push rows and check rows, filled after the welcome stage.
class HostileMenu : public tovi::DropdownMenuToolDefinition {
public:
    explicit HostileMenu(HostileHost& host);

    /// Fills the rows again when they are gone.
    void fill();
    void onCurrentIndexChanged(int index, tovi::Item* item) override;
    void onCheckStatusChanged(int row, bool checked) override;
    void onClicked() override;
    void onChecked(bool checked) override;
    void onRefreshStatus() override;
    int rows() const { return m_rows; }
    void removeRows();

private:
    HostileHost& m_host;
    int m_rows = 0;
};

/// Every command that the host's toolbar and hotkey files name.
class HostileCommands {
public:
    explicit HostileCommands(HostileHost& host);

    HostileMenu& menu() { return m_menu; }
    HostileCommand* check() { return m_check; }
    /// The commands as the user's side may run them by code, by key.
    const std::vector<std::unique_ptr<HostileCommand>>& all() const { return m_commands; }

private:
    void add(const wchar_t* key, const wchar_t* caption, std::function<void()> action);

    HostileHost& m_host;
    std::vector<std::unique_ptr<HostileCommand>> m_commands;
    HostileCommand* m_check = nullptr;
    HostileMenu m_menu;
};
