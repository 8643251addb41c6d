#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <list>
#include <string>
#include <vector>

namespace tovi {

class Info;
class QtWorkspaceTab;
class QtWorkspaceTabBar;
class Toolbar;
class WorkspaceTabBar;

/// One workspace tab: a caption and the key of the workspace it stands for.
class TOVI_EXPORT WorkspaceTab : public ItemWith<QtWorkspaceTab, Item> {
public:
    static constexpr EItemType Type = EItemType::WorkspaceTab;

    explicit WorkspaceTab(WorkspaceTabBar* parent);
    ~WorkspaceTab() override;

    const std::wstring& caption() const { return m_caption; }
    void setCaption(const std::wstring& caption) { m_caption = caption; }
    const std::wstring& workspaceKey() const { return m_workspaceKey; }
    void setWorkspaceKey(const std::wstring& key) { m_workspaceKey = key; }

    /// Position in the bar; -1 without bar.
    int index() const;

    void refreshAbility();
    /// Runs the visibility hook again: a shown tab becomes current, a hidden current one hands
    /// its place back to the tab shown before; hiding another tab changes nothing.
    void refreshVisiblity();

protected:
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    WorkspaceTabBar* bar() const;

    std::wstring m_caption;
    std::wstring m_workspaceKey;
};

/// The row of workspace tabs of the main title bar, one of them current. It remembers the
/// index before the last change, so that hiding the current workspace falls back to the one
/// shown before. Owns its tabs. The most recently made bar is reachable through `get` until it is
/// discarded or deleted.
class TOVI_EXPORT WorkspaceTabBar : public ItemWith<QtWorkspaceTabBar, Item> {
public:
    static constexpr EItemType Type = EItemType::WorkspaceTabBar;

    explicit WorkspaceTabBar(Toolbar* parent);
    ~WorkspaceTabBar() override;

    /// The most recently made bar, or null once that one went into the trash bin or was deleted.
    static WorkspaceTabBar* get();

    /// Appends a new empty tab; a view that exists already does not show it.
    WorkspaceTab* addWorkspaceTab();

    /// Makes a tab current; with `notify` the dispatcher hears of it before the view.
    void setCurrentIndex(int index, bool notify);
    /// Makes the tab current and always tells the dispatcher.
    void activeWorkspaceTab(const WorkspaceTab* tab);

    int currentIndex() const { return m_currentIndex; }
    int preIndex() const { return m_preIndex; }
    WorkspaceTab* currentWorkspaceTab() const { return workspaceTabAt(m_currentIndex); }
    WorkspaceTab* workspaceTabAt(int index) const;
    int indexOf(const WorkspaceTab* tab) const;
    std::vector<WorkspaceTab*> rawTabs();
    int count() const { return int(m_tabs.size()); }
    /// The first tab with exactly this key, or null.
    WorkspaceTab* workspaceTabByKey(const std::wstring& key) const;

    /// Enables or shows every tab with the key.
    void setWorkspaceTabAbility(const std::wstring& key, bool enabled);
    void setWorkspaceTabVisibility(const std::wstring& key, bool visible);
    void setWorkspaceTabBarAbility(bool enabled);

    void refreshAbility();
    void refreshVisiblity();

    const plix::OwnerPtr<Info>& showMoreInfo() const { return m_showMoreInfo; }

protected:
    void onDiscarded() override;
    void onPostAbilityChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    friend class WorkspaceTab;
    void followVisibilityOf(WorkspaceTab* tab);

    std::list<plix::OwnerPtr<WorkspaceTab>> m_tabs;
    plix::OwnerPtr<Info> m_showMoreInfo;
    int m_currentIndex = -1;
    int m_preIndex = -1;
};

}  // namespace tovi
