/*
 * Manages a toolbar's row of tabs, keeping the model and its optional views in step. Tabs live in
 * two owning lists, and deactivating one moves its owner from the active list to the other, so its
 * address stays the same. Indexes are positions in the active list, and the current tab is
 * remembered by position, not by pointer. Changes are written to the model first and then passed
 * to the view if there is one, except that removing or deactivating a tab involves views before
 * its list entry goes.
 */
#include <tovi/Base/Items/TabBar.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtTab.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/TrashBin/Trash.h>

#include <plix/OwnedRange.h>

#include <algorithm>

namespace tovi {

namespace {

std::list<plix::OwnerPtr<Tab>>::iterator find(std::list<plix::OwnerPtr<Tab>>& tabs, const Tab* tab)
{
    return std::find_if(
        tabs.begin(), tabs.end(), [tab](const plix::OwnerPtr<Tab>& owned) { return owned.get() == tab; });
}

}  // namespace

Tab::Tab(TabBar* parent) : ItemWith<QtTab, Item>("tovi::Tab::Tab", Type, parent) { }

Tab::~Tab()
{
    disconnectFromQtItem();
}

void Tab::setCaption(const std::wstring& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (qtItem())
        qtItem()->setCaption(QString::fromStdWString(caption));
}

void Tab::setToolTip(const std::wstring& toolTip)
{
    if (toolTip == m_toolTip)
        return;
    m_toolTip = toolTip;
    // A renamed view renames its tab; the shown tooltip follows.
    if (qtItem())
        qtItem()->refreshToolTip();
}

// Sets only this tab's flag and redraws it; neither the bar's current index nor the other tabs are
// touched.
void Tab::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (qtItem())
        qtItem()->refresh(QtItem::eSelection);
}

int Tab::index() const
{
    auto* bar = itemCast<TabBar>(parent());
    return bar ? bar->indexOf(this) : -1;
}

int Tab::tabWidth() const
{
    if (!qtItem())
        return 0;
    // The widget re-reads its item first, so the width belongs to the present content and not to
    // an earlier one.
    qtItem()->refresh(QtItem::eInfo);
    return qtItem()->width();
}

QtItem* Tab::getQtItem() const
{
    return qtItem();
}

void Tab::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void Tab::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

TabBar::TabBar(Toolbar* parent)
    : ItemWith<QtTabBar, Item>("tovi::TabBar::TabBar", Type, parent),
      m_showMoreInfo(plix::makeOwner<Info>(L"", L"", L":/images/Tabbar"))
{
}

TabBar::~TabBar()
{
    // The view lets go first; the tabs are then destroyed while their parent is still a complete
    // `TabBar`.
    disconnectFromQtItem();
    m_tabs.clear();
    m_deactivatedTabs.clear();
}

Tab* TabBar::addTab(const std::wstring& caption, const std::vector<const Info*>& buttons, const plix::Any& userData,
    const std::wstring& toolTip)
{
    m_tabs.push_back(plix::makeOwner<Tab>(this));
    Tab* tab = m_tabs.back().get();
    tab->setCaption(caption);
    tab->addButtons(buttons);
    tab->setUserData(userData);
    tab->setToolTip(toolTip);
    // The view hears of the tab last, when caption, icons, user data and tooltip are already in
    // place for it to read.
    if (qtItem())
        qtItem()->addTab(tab);
    return tab;
}

// `tab` is dereferenced for its parent, so it must still be alive. Both lists are searched, which
// lets a deactivated tab be removed too.
void TabBar::removeTab(const Tab* tab)
{
    if (!tab || tab->parent() != this)
        return;
    bool found = false;
    for (auto* tabs : {&m_tabs, &m_deactivatedTabs}) {
        auto position = find(*tabs, tab);
        if (position == tabs->end())
            continue;
        if ((*position)->qtItem())
            (*position)->qtItem()->destroy();
        // A tab with an event open is still in use further up the call stack, so it goes to the
        // bin; otherwise erasing the entry deletes it at once.
        if ((*position)->isOnEvent())
            Trash::deleteLater(*position);
        tabs->erase(position);
        found = true;
        break;
    }
    if (!found)
        return;
    // The index is reset whichever tab went: with tab 2 current, removing tab 0 also gives -1.
    // `currentTab` is then null until an index is set again.
    m_currentIndex = -1;
    if (qtItem())
        qtItem()->removeTab(tab);
}

void TabBar::deactivateTab(const Tab* tab)
{
    if (!tab || tab->parent() != this)
        return;
    auto position = find(m_tabs, tab);
    if (position == m_tabs.end())
        return;
    // The view is told while the tab still has its place in `m_tabs`; the row is fitted only after
    // the move, when the list holds just the remaining tabs.
    if (qtItem())
        qtItem()->deactivateTab(tab);
    m_deactivatedTabs.push_back(std::move(*position));
    m_tabs.erase(position);
    // Tabs left out of the row may come into the place it leaves.
    if (qtItem())
        qtItem()->fitTabs();
}

void TabBar::swapTab(int from, int to)
{
    const int count = int(m_tabs.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // Swaps the owners, so `Tab` pointers stay valid while positions change. The current index
    // stays put: with A, B, C and index 0, `swapTab(0, 2)` gives C, B, A and makes C the current
    // tab.
    std::swap(*std::next(m_tabs.begin(), from), *std::next(m_tabs.begin(), to));
}

void TabBar::setCurrentIndex(int index, bool notify)
{
    if (index < 0 || index >= int(m_tabs.size()) || index == m_currentIndex)
        return;
    // Stored before the handler runs, so a handler that asks for the current index gets the new
    // one. If it sets another index itself, the view call below passes that later value, because
    // it reads the member and not `index`.
    m_currentIndex = index;
    plix::WeakPtr<TabBar> self(this);
    if (notify && eventDispatcher())
        eventDispatcher()->onCurrentIndexChanged(this);
    // The handler may have closed the bar's toolbar.
    if (self && qtItem())
        qtItem()->setCurrentIndex(m_currentIndex);
}

const Tab* TabBar::currentTab() const
{
    if (m_currentIndex < 0 || m_currentIndex >= int(m_tabs.size()))
        return nullptr;
    return std::next(m_tabs.begin(), m_currentIndex)->get();
}

int TabBar::indexOf(const Tab* tab) const
{
    return plix::indexOfOwned(m_tabs, tab);
}

std::vector<Tab*> TabBar::rawTabs()
{
    return plix::pointersOf(m_tabs);
}

std::vector<Tab*> TabBar::rawDeactiveTabs()
{
    return plix::pointersOf(m_deactivatedTabs);
}

void TabBar::setWorkable(bool workable)
{
    if (workable == m_workable)
        return;
    m_workable = workable;
    for (auto& tab : m_tabs)
        if (tab->qtItem())
            tab->qtItem()->refreshStyle();
}

void TabBar::setRoom(TabBarRoom room)
{
    m_room = std::move(room);
    if (qtItem())
        qtItem()->fitTabs();
}

void TabBar::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
