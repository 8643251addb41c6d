#pragma once

#include <tovi/NotificationCenter/INotificationCenterEvent.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>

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
/// `AssetDisplayEventArgs` on `eInput`, keeps the projects it was told of (not owned) and reaches
/// the host through the display interfaces.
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
    /// A row clicked: a click on the row of the active project asks the host to show it again.
    void onCurrentIndexChanged(int row, Item* item) override;

private:
    void onProjectDisplayEvent(ProjectDisplayEventArgs& args);
    void onAssetDisplayEvent(AssetDisplayEventArgs& args);
    void onCreated(IDisplayManager& manager, IProjectDisplay* project);
    void onShown(IDisplayManager& manager, IProjectDisplay* project);
    void onClosed(IDisplayManager& manager, IProjectDisplay* project);
    /// The project's row, or -1 with "The display project should exist!".
    int indexOf(const IProjectDisplay* project) const;
    int showAllRow() const { return static_cast<int>(m_projects.size()); }
    void decorateButton();

    std::vector<IProjectDisplay*> m_projects;
    bool m_showAllRowPresent = false;
    // The id of the view whose long caption the button shows.
    std::string m_namedView;
};

}  // namespace tovi
