#pragma once

#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <plix/CommandManager.h>

#include <functional>
#include <memory>
#include <vector>

/// A command of the drafter: a tool definition whose click runs a function, bracketed as a host
/// must bracket every command it runs.
class DrafterCommand : public tovi::ButtonToolDefinition {
public:
    DrafterCommand(const wchar_t* key, const std::wstring& caption, const std::wstring& tooltip,
        const std::wstring& icon, std::function<void()> action);

    void onClicked() override;

private:
    std::function<void()> m_action;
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
        std::function<void()> action);
    /// An action that edits the active plan while it is on the screen, at the desktop stage, and
    /// does nothing otherwise.
    std::function<void()> onPlan(std::function<void(FloorPlan&)> edit);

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
