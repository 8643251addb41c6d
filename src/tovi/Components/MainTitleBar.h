#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Component.h>
#include <tovi/Export.h>

namespace tovi {

class WorkspaceTab;
class WorkspaceTabBar;

/// The bar of workspace tabs above the main toolbar, placed by layout files under "MainTitleBar".
/// Before the user's pick of another tab takes effect the host is asked, with
/// `SwitchWorkspaceEventArgs` on `eOutput`, and may keep the current one; once a tab is current
/// the main toolbar shows that workspace's blocks. Add-ins add their own title-bar files.
class TOVI_EXPORT MainTitleBar : public Component, public IItemEventHandler {
public:
    MainTitleBar();
    ~MainTitleBar() override;

    /// The content registered under "MainTitleBar"; null when there is none.
    static MainTitleBar* get();

    /// The current tab of the bar's first workspace tab bar; null without a toolbar or tab bar.
    WorkspaceTab* currentWorkspaceTab() const;

protected:
    void initialize(Toolbar* toolbar) override;
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override;

    void onHovered(Item* item, bool hovered, void* qtWidget) override;
    void onCurrentIndexChanged(WorkspaceTabBar* tabBar) override;
    bool onDoesApproveOfSwitching(WorkspaceTabBar* tabBar, WorkspaceTab* current, WorkspaceTab* next) override;
    using IItemEventHandler::onCurrentIndexChanged;
};

}  // namespace tovi
