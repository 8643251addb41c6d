#include <tovi/Base/Items/WorkspaceTabBar.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/Toolbar.h>

#include <plix/OwnedRange.h>

#include <iterator>

namespace tovi {

namespace {
WorkspaceTabBar* s_lastBar = nullptr;

void forgetLastBar(const WorkspaceTabBar* bar)
{
    if (s_lastBar == bar)
        s_lastBar = nullptr;
}
}  // namespace

WorkspaceTab::WorkspaceTab(WorkspaceTabBar* parent)
    : ItemWith<QtWorkspaceTab, Item>("tovi::WorkspaceTab::WorkspaceTab", Type, parent)
{
}

WorkspaceTab::~WorkspaceTab()
{
    disconnectFromQtItem();
}

WorkspaceTabBar* WorkspaceTab::bar() const
{
    return itemCast<WorkspaceTabBar>(parent());
}

int WorkspaceTab::index() const
{
    WorkspaceTabBar* owner = bar();
    return owner ? owner->indexOf(this) : -1;
}

void WorkspaceTab::refreshAbility()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAbility);
}

void WorkspaceTab::refreshVisiblity()
{
    onPostVisibilityChanged();
}

void WorkspaceTab::onPostVisibilityChanged()
{
    plix::WeakPtr<WorkspaceTab> self(this);
    if (WorkspaceTabBar* owner = bar())
        owner->followVisibilityOf(this);
    if (self && qtItem())
        qtItem()->refresh(QtItem::eVisibility);
}

void WorkspaceTab::onPostAbilityChanged()
{
    refreshAbility();
}

void WorkspaceTab::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void WorkspaceTab::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

WorkspaceTabBar::WorkspaceTabBar(Toolbar* parent)
    : ItemWith<QtWorkspaceTabBar, Item>("tovi::WorkspaceTabBar::WorkspaceTabBar", Type, parent),
      m_showMoreInfo(plix::makeOwner<Info>(L"", L"", L":/images/Tabbar"))
{
    s_lastBar = this;
}

WorkspaceTabBar::~WorkspaceTabBar()
{
    forgetLastBar(this);
    disconnectFromQtItem();
    m_tabs.clear();
}

void WorkspaceTabBar::onDiscarded()
{
    // A bar waiting in the trash bin belongs to no title bar any more.
    forgetLastBar(this);
    Item::onDiscarded();
}

WorkspaceTabBar* WorkspaceTabBar::get()
{
    return s_lastBar;
}

WorkspaceTab* WorkspaceTabBar::addWorkspaceTab()
{
    m_tabs.push_back(plix::makeOwner<WorkspaceTab>(this));
    return m_tabs.back().get();
}

void WorkspaceTabBar::setCurrentIndex(int index, bool notify)
{
    if (index < 0 || index >= count() || index == m_currentIndex)
        return;
    m_preIndex = m_currentIndex;
    m_currentIndex = index;
    plix::WeakPtr<WorkspaceTabBar> self(this);
    if (notify && eventDispatcher())
        eventDispatcher()->onCurrentIndexChanged(this);
    if (self && qtItem())
        qtItem()->setCurrentIndex(m_currentIndex, true);
}

void WorkspaceTabBar::activeWorkspaceTab(const WorkspaceTab* tab)
{
    const int index = indexOf(tab);
    if (index < 0 || index == m_currentIndex)
        return;
    m_preIndex = m_currentIndex;
    m_currentIndex = index;
    plix::WeakPtr<WorkspaceTabBar> self(this);
    if (eventDispatcher())
        eventDispatcher()->onCurrentIndexChanged(this);
    if (self && qtItem())
        qtItem()->setCurrentIndex(m_currentIndex, true);
}

void WorkspaceTabBar::followVisibilityOf(WorkspaceTab* tab)
{
    int target = tab->index();
    if (!tab->visible()) {
        // Hiding another tab leaves the user where they are.
        if (target != m_currentIndex)
            return;
        // Hand the place back to the tab shown before, unless that one is hidden too.
        WorkspaceTab* previous = workspaceTabAt(m_preIndex);
        target = previous && previous->visible() ? m_preIndex : m_currentIndex;
    }
    setCurrentIndex(target, true);
}

WorkspaceTab* WorkspaceTabBar::workspaceTabAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return std::next(m_tabs.begin(), index)->get();
}

int WorkspaceTabBar::indexOf(const WorkspaceTab* tab) const
{
    return plix::indexOfOwned(m_tabs, tab);
}

std::vector<WorkspaceTab*> WorkspaceTabBar::rawTabs()
{
    return plix::pointersOf(m_tabs);
}

WorkspaceTab* WorkspaceTabBar::workspaceTabByKey(const std::wstring& key) const
{
    for (auto& tab : m_tabs)
        if (tab->workspaceKey() == key)
            return tab.get();
    return nullptr;
}

void WorkspaceTabBar::setWorkspaceTabAbility(const std::wstring& key, bool enabled)
{
    for (WorkspaceTab* tab : rawTabs())
        if (tab->workspaceKey() == key)
            tab->setEnabled(enabled);
}

void WorkspaceTabBar::setWorkspaceTabVisibility(const std::wstring& key, bool visible)
{
    plix::WeakPtr<WorkspaceTabBar> self(this);
    for (WorkspaceTab* tab : rawTabs()) {
        if (tab->workspaceKey() == key)
            tab->setVisible(visible);
        if (!self)
            return;
    }
}

void WorkspaceTabBar::setWorkspaceTabBarAbility(bool enabled)
{
    setEnabled(enabled);
    if (QWidget* widget = qtItem() ? qtItem()->castQWidget() : nullptr)
        widget->setEnabled(enabled);
}

void WorkspaceTabBar::refreshAbility()
{
    for (auto& tab : m_tabs)
        tab->refreshAbility();
}

void WorkspaceTabBar::refreshVisiblity()
{
    plix::WeakPtr<WorkspaceTabBar> self(this);
    for (WorkspaceTab* tab : rawTabs()) {
        tab->refreshVisiblity();
        if (!self)
            return;
    }
}

void WorkspaceTabBar::onPostAbilityChanged()
{
    for (auto& tab : m_tabs)
        tab->setEnabled(enabled());
}

void WorkspaceTabBar::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
