#pragma once

#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <plix/CommandManager.h>

#include <functional>
#include <memory>
#include <vector>

/// A command of the drafter: a tool definition whose click runs a function, bracketed as a host
/// must bracket every command it runs. With `available`, its buttons are shown enabled only while
/// that answers true; without, always.
class DrafterCommand : public tovi::ButtonToolDefinition {
public:
    DrafterCommand(const wchar_t* key, const std::wstring& caption, const std::wstring& tooltip,
        const std::wstring& icon, std::function<void()> action, std::function<bool()> available = {});

    void onClicked() override;
    void onRefreshStatus() override;

private:
    std::function<void()> m_action;
    std::function<bool()> m_available;
};

class FloorPlan;
class PlanDisplayManager;

/// Every command the drafter's toolbar file and hotkey file name.
class Commands {
public:
    explicit Commands(PlanDisplayManager& plans);

private:
    /// Plans, views and the welcome page.
    void addPlanCommands();
    /// What edits the active plan: walls, doors, tables, clearing and the wall colour.
    void addDrawingCommands();
    /// Export, the appearance pallet and the help.
    void addToolCommands();
    void add(const wchar_t* key, const char* caption, const char* tooltip, const wchar_t* icon,
        std::function<void()> action, std::function<bool()> available = {});
    /// Adds a command that edits the active plan while a view of it is on the screen, at the
    /// desktop stage; otherwise it does nothing and its buttons are shown disabled.
    void addOnPlan(const wchar_t* key, const char* caption, const char* tooltip, const wchar_t* icon,
        std::function<void(FloorPlan&)> edit);
    /// The active plan while a view of it is on the screen at the desktop stage, or null.
    FloorPlan* planOnScreen();

    PlanDisplayManager& m_plans;
    std::vector<std::unique_ptr<DrafterCommand>> m_commands;
};

/// The commands that the library's view tab bar runs by id: tiling the views in windows of their
/// own, bringing them back, and the list of every open view.
class ViewWindowCommands : public plix::ICommandManager {
public:
    ViewWindowCommands() { plix::ICommandManager::Set(this); }
    ~ViewWindowCommands() override { plix::ICommandManager::Set(nullptr); }

    bool RunCommand(const std::wstring& id) override;
};
