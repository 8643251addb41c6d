#pragma once

#include <tovi/NotificationCenter/INotificationCenterEvent.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>

#include <plix/WeakPtr.h>

#include <string>
#include <vector>

namespace tovi {

class AssetDisplayEventArgs;
class IDisplayManager;
class IProjectDisplay;
class ProjectDisplayEventArgs;

/// The drop-down menu of the open projects, registered under "toviDocumentDropDownButton": one
/// check row per project, in the order they opened, and from the second project on a row that
/// shows the views of all projects. Picking a row asks the host to show that project, or all of
/// them; the button's text follows the host's active view.
///
/// It learns of projects and views only from the host's `ProjectDisplayEventArgs` and
/// `AssetDisplayEventArgs` on `eInput`, keeps the projects it was told of (weakly: a project the
/// host deletes without closing it keeps its row until another closes, and picking that row warns
/// and asks nothing) and reaches the host through the display interfaces. Row i stands for the
/// i-th project told of, alive or not.
///
/// One click on a row asks the host once: a project's `setActive(true)` or the manager's
/// show-all switch. A row that the button itself selects, to show what the host told it, is no
/// pick of the user's, although a board reports it as a click: the host is not asked again from
/// inside its answer.
class TOVI_EXPORT ProjectDropDownButton : public DropdownMenuToolDefinition, public INotificationCenterEventHandler {
public:
    static const wchar_t* const kKey;

    /// Registers and subscribes to `eInput`.
    ProjectDropDownButton();
    ~ProjectDropDownButton() override;

    void onEvent(INotificationCenterEventArgs* args) override;
    using DropdownMenuToolDefinition::onCheckStatusChanged;
    /// A row chosen on a board.
    void onCheckStatusChanged(int row, bool checked) override;
    using DropdownMenuToolDefinition::onCurrentIndexChanged;
    /// A row clicked: a click on the row of the active project, which changes no check, asks the
    /// host to show it again; its views may be off screen, as on the welcome page. A click on
    /// the chosen show-all row switches show-all off, and the active project's row is chosen.
    void onCurrentIndexChanged(int row, Item* item) override;

private:
    void onProjectDisplayEvent(ProjectDisplayEventArgs& args);
    void onAssetDisplayEvent(AssetDisplayEventArgs& args);
    void onCreated(IDisplayManager& manager, IProjectDisplay* project);
    void onShown(IDisplayManager& manager, IProjectDisplay* project);
    void onClosed(IDisplayManager& manager, IProjectDisplay* project);
    /// The project's row, or -1 with "The display project should exist!".
    int indexOf(const IProjectDisplay* project) const;
    /// The display manager of the first project still alive; null when none is.
    IDisplayManager* displayManager() const;
    int showAllRow() const { return static_cast<int>(m_projects.size()); }
    void decorateButton();
    /// Asks the host to show the active project alone, then chooses its row.
    void showActiveOnly();
    /// Selects the row on every board, as a display of the host's state, not as a pick.
    void showChosen(int row);

    std::vector<plix::WeakPtr<IProjectDisplay>> m_projects;
    bool m_showAllRowPresent = false;
    bool m_showingChosen = false;
    /// The project row whose check just asked the host; the click that checked it is then no
    /// second pick.
    int m_rowAskedByCheck = -1;
    // The id of the view whose long caption the button shows.
    std::string m_namedView;
};

}  // namespace tovi
