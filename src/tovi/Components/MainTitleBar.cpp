/*
 * Fills the title bar's toolbar, picks its workspace tab and ties that tab to the main toolbar.
 * `initialize` reads add-in files, settles the current tab and makes this object the toolbar's
 * event handler. A proposed switch is put to the host for approval, and the workspace key of a
 * newly current tab goes to `MainToolbar`.
 */
#include <tovi/Components/MainTitleBar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/ToolbarConfiguration.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/SwitchWorkspaceEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QWidget>

namespace tovi {
namespace {

const wchar_t* const kContentKey = L"MainTitleBar";
const wchar_t* const kToolbarFile = L"MainTitleBar.xml";

// Only the main toolbar shows its blocks by workspace; the title bar shows every block it holds.
void warnOfBlocksOfWorkspaces(Toolbar& toolbar)
{
    for (Item* content : toolbar.rawContents()) {
        const Block* block = itemCast<Block>(content);
        TOVI_CHECK(!block || block->workspace().empty(),
            "A block of MainTitleBar.xml names workspaces, but the title bar shows all its blocks: blocks of "
            "workspaces belong in MainToolbar.xml!");
    }
}

/// The tab of the workspace whose blocks the main toolbar shows, or -1.
int indexOfShownWorkspace(const WorkspaceTabBar& tabBar)
{
    const MainToolbar* toolbar = MainToolbar::get();
    const std::wstring shown = toolbar ? toolbar->getCurrentWorkspce() : std::wstring();
    // Without a main toolbar or a workspace in it, `shown` is empty and the loop does not run.
    // With tabs "A" and "B" and "B" shown, the answer is 1.
    for (int index = 0; !shown.empty() && index < tabBar.count(); ++index) {
        const WorkspaceTab* tab = tabBar.workspaceTabAt(index);
        if (tab && tab->workspaceKey() == shown)
            return index;
    }
    return -1;
}

}  // namespace

MainTitleBar::MainTitleBar() : Component(kContentKey, kToolbarFile) { }

MainTitleBar::~MainTitleBar() = default;

MainTitleBar* MainTitleBar::get()
{
    // The cast is unchecked: whatever is registered under this key has to be a `MainTitleBar`.
    return static_cast<MainTitleBar*>(ArrangementAreaContentManager::get()->contentBy(kContentKey));
}

WorkspaceTab* MainTitleBar::currentWorkspaceTab() const
{
    Toolbar* toolbar = rawToolbar();
    if (!toolbar)
        return nullptr;
    // The first workspace tab bar found decides, even when it has no current tab.
    for (Item* content : toolbar->rawContents()) {
        TOVI_CHECK(content, "one为空", continue);
        if (auto* tabBar = itemCast<WorkspaceTabBar>(content))
            return tabBar->currentWorkspaceTab();
    }
    return nullptr;
}

void MainTitleBar::initialize(Toolbar* toolbar)
{
    MinorConfigurationsEventArgs addIns(MinorConfigurationsEventArgs::TitleBar);
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &addIns);
    // The host lists add-in files in `addIns`, and they are read into the same toolbar. This comes
    // before the check below, so their blocks are checked too.
    for (const std::wstring& path : addIns.filePathes()) {
        MinorToolbarConfiguration reader(this, toolbar);
        reader.read(path);
    }
    warnOfBlocksOfWorkspaces(*toolbar);

    // The first tab is current from the start; the main toolbar hears of it when it is built. A
    // bar built again under a main toolbar that shows a workspace takes that workspace's tab.
    WorkspaceTabBar* tabBar = WorkspaceTabBar::get();
    const int shown = tabBar ? indexOfShownWorkspace(*tabBar) : -1;
    // `shown` is at least 0 only when there is a tab bar, so it needs no null test here. A tab
    // that is already current is left alone, and the first one is taken only when none is current.
    if (shown >= 0 && shown != tabBar->currentIndex())
        tabBar->setCurrentIndex(shown, false);
    else if (tabBar && tabBar->currentIndex() < 0 && tabBar->workspaceTabAt(0))
        tabBar->setCurrentIndex(0, false);

    toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::MainTitleBar);
    toolbar->setAppearanceSetting(setting);
}

plix::OwnerPtr<QtToolbar> MainTitleBar::createQtToolBar(Toolbar* toolbar)
{
    return plix::makeOwner<QtToolbar>(toolbar, Direction::Horizontal);
}

void MainTitleBar::onHovered(Item* item, bool hovered, void* qtWidget)
{
    // For anything but a push button the call is still made with false, not skipped.
    showBalloon(item, hovered && item && item->type() == EItemType::PushButton, qtWidget);
}

void MainTitleBar::onCurrentIndexChanged(WorkspaceTabBar* tabBar)
{
    WorkspaceTab* tab = tabBar ? tabBar->currentWorkspaceTab() : nullptr;
    TOVI_CHECK(tab, "workspaceTab为空", return );
    // Before the main toolbar exists the change is simply not passed on.
    if (MainToolbar* toolbar = MainToolbar::get())
        toolbar->setWorkspaceSelected(tab->workspaceKey());
}

bool MainTitleBar::onDoesApproveOfSwitching(WorkspaceTabBar*, WorkspaceTab* current, WorkspaceTab* next)
{
    // A missing tab is reported as an empty workspace key. The host's verdict is read from `args`
    // once `send` returns.
    SwitchWorkspaceEventArgs args(
        current ? current->workspaceKey() : std::wstring(), next ? next->workspaceKey() : std::wstring());
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
    return args.approved();
}

}  // namespace tovi
