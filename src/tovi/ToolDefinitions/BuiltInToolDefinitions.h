#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <vector>

namespace tovi {

class ButtonToolDefinitionEx;
class DropdownMenuToolDefinition;

/// The tool definitions the library registers at load, before any other, so that toolbar files
/// naming their keys get working buttons without host code: drop-down menus without rows or
/// command ("ZantheraFile" among them), and buttons that explain that the product runs commands
/// ("HelpCommand", "UserInfoCommand"). Their keys stay theirs while the library is loaded.
class TOVI_EXPORT BuiltInToolDefinitions {
public:
    /// Constructs and registers them all, in a fixed order; captions and tooltips are translated.
    BuiltInToolDefinitions();
    /// Destroys them in the reverse order.
    ~BuiltInToolDefinitions();

    BuiltInToolDefinitions(const BuiltInToolDefinitions&) = delete;
    BuiltInToolDefinitions& operator=(const BuiltInToolDefinitions&) = delete;

private:
    std::vector<plix::OwnerPtr<DropdownMenuToolDefinition>> m_menus;
    std::vector<plix::OwnerPtr<ButtonToolDefinitionEx>> m_buttons;
};

}  // namespace tovi
