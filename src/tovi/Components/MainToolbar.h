#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Component.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <string>

namespace tovi {

class DropDownBoard;

/// The ribbon, placed by layout files under "MainToolbar". Its blocks belong to workspaces (a
/// block's `Workspace` list; a block without one belongs to all) and it shows those of the
/// workspace the main title bar made current. A right click opens a menu of big or small icons
/// and shown or hidden captions; the choice lasts until the toolbar is built again. The toolbar
/// keeps its area as high as its content.
class TOVI_EXPORT MainToolbar : public Component, public IItemEventHandler {
public:
    /// What each entry of the right-click menu keeps in its user data.
    enum MenuOption { BigIcons = 0, SmallIcons = 1, ShowCaptions = 2, HideCaptions = 3 };

    MainToolbar();
    ~MainToolbar() override;

    /// The content registered under "MainToolbar"; null when there is none.
    static MainToolbar* get();

    /// Shows the blocks of the workspace and hides the other workspaces' blocks. Nothing for the
    /// current workspace, nor without a toolbar: the key is then not kept either. The key is
    /// forgotten with the toolbar.
    void setWorkspaceSelected(const std::wstring& workspaceKey);
    std::wstring getCurrentWorkspce() const { return m_currentWorkspace; }

    /// The breadcrumb ahead of the blocks, hidden while the text is empty.
    void setBreadscrumb(const std::wstring& text);

    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

protected:
    void initialize(Toolbar* toolbar) override;
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override;
    void onPostToolbarCreated() override;

    void onHovered(Item* item, bool hovered, void* qtWidget) override;
    void onCheckStatusChanged(CheckButton* button) override;
    void onHeightChanged(Toolbar* toolbar, int height) override;
    void onQtMousePressed(Toolbar* toolbar, void* mouseEvent) override;
    using IItemEventHandler::onCheckStatusChanged;

private:
    void buildContextMenu(Toolbar* toolbar);
    void showBigMenuIcon();
    void showSmallMenuIcon();
    void showCaption();
    void hideCaption();
    /// Restyles the toolbar for big (75) or small (58) icons and sets its area that high.
    void changeIconStyle(bool big);

    plix::OwnerPtr<DropDownBoard> m_contextMenu;
    std::wstring m_currentWorkspace;
};

}  // namespace tovi
