#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <vector>

namespace tovi {

class ButtonToolDefinition;

/// The commands behind the buttons of the windows' title bars, registered at load in this order:
/// "toviApplication", "toviMinimizeWindow", "toviMaximizeRestoreWindow", "toviCloseWindow",
/// "toviShowHideDeveloperToolbar" and "toviReturnToMainWindow". The window commands give bound
/// buttons their look and run nothing: the title bar that holds a button carries the window
/// action out when it hears the click, so a typed hotkey bound to one of these keys leaves every
/// window alone. The switch shows or hides the project stage's developer toolbar; its buttons are
/// shown and enabled only while the work bench allows the developer toolbar, from the next
/// status refresh on.
class TOVI_EXPORT WindowButtons {
public:
    WindowButtons();
    /// Leaves the registry in the reverse order.
    ~WindowButtons();
    WindowButtons(const WindowButtons&) = delete;
    WindowButtons& operator=(const WindowButtons&) = delete;

private:
    std::vector<plix::OwnerPtr<ButtonToolDefinition>> m_definitions;
};

}  // namespace tovi
