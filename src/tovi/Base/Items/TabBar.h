#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/Any.h>
#include <plix/OwnerPtr.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace tovi {

class Info;
class QtTab;
class QtTabBar;
class TabBar;
class Toolbar;

/// One closable tab of a `TabBar`: a caption, a tooltip, the icon before the caption
/// (`buttons()[0]`) and the icon of its close button (`buttons()[1]`), and a selected flag.
/// The `Info`s belong to the caller and must outlive the tab; a missing one means no picture.
class TOVI_EXPORT Tab : public ItemWith<QtTab, Item> {
public:
    static constexpr EItemType Type = EItemType::Tab;

    explicit Tab(TabBar* parent);
    ~Tab() override;

    const std::wstring& caption() const { return m_caption; }
    void setCaption(const std::wstring& caption);
    const std::wstring& toolTip() const { return m_toolTip; }
    void setToolTip(const std::wstring& toolTip);

    const std::vector<const Info*>& buttons() const { return m_buttons; }
    /// Replaces the icon sources by a copy of `buttons`.
    void addButtons(const std::vector<const Info*>& buttons) { m_buttons = buttons; }
    /// The `Info` at `position`, or null when there is none.
    const Info* button(size_t position) const { return position < m_buttons.size() ? m_buttons[position] : nullptr; }

    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    /// Position among the bar's shown tabs; -1 when deactivated or without bar.
    int index() const;
    /// The width of the tab's widget after it re-read its item; 0 without widget.
    int tabWidth() const;

    QtItem* getQtItem() const override;

protected:
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    std::wstring m_caption;
    std::wstring m_toolTip;
    std::vector<const Info*> m_buttons;
    bool m_selected = false;
};

/// How wide the row of a `TabBar` may be, as whoever places the bar tells it (the view tab bar,
/// whose show-more list reaches the tabs left out), and what it hears after the row was fitted
/// anew. Without `width` every tab stays in the row.
struct TabBarRoom {
    std::function<int()> width;
    std::function<void(TabBar*)> onFitted;
};

/// A row of closable tabs in a toolbar, one of them current. The bar owns its tabs, in two
/// lists: the active ones, which every index counts, and the deactivated ones, kept alive but
/// not shown. Its view is a `QtTabBar`; user actions come back through the root's dispatcher.
///
/// Given a room, the view shows the first active tabs that fit and leaves the others out of the
/// row; the current tab is always shown, in the last place of the row when it was left out, and
/// stays there until another tab left out is brought in. The view only shows it there: the bar's
/// order and its indexes are the host's, and what a host sets it reads back. Only a user dragging
/// tabs reorders them.
class TOVI_EXPORT TabBar : public ItemWith<QtTabBar, Item> {
public:
    static constexpr EItemType Type = EItemType::TabBar;

    explicit TabBar(Toolbar* parent);
    ~TabBar() override;

    /// Appends a new, unselected tab. The bar owns it; the pointer holds until it is removed.
    Tab* addTab(const std::wstring& caption, const std::vector<const Info*>& buttons, const plix::Any& userData,
        const std::wstring& toolTip);
    /// Deletes the tab (later, when an event is open on it); the current index becomes -1.
    void removeTab(const Tab* tab);
    /// Takes the tab out of the row for good; it lives until removed. The current index stays.
    void deactivateTab(const Tab* tab);
    /// Exchanges two shown tabs; nothing else changes.
    void swapTab(int from, int to);

    /// Makes a shown tab current; with `notify` the dispatcher hears of it before the view.
    void setCurrentIndex(int index, bool notify);
    int currentIndex() const { return m_currentIndex; }
    const Tab* currentTab() const;
    int indexOf(const Tab* tab) const;

    std::vector<Tab*> rawTabs();
    std::vector<Tab*> rawDeactiveTabs();

    /// False greys every tab.
    void setWorkable(bool workable);
    bool workable() const { return m_workable; }

    const plix::OwnerPtr<Info>& showMoreInfo() const { return m_showMoreInfo; }

    /// Replaces the room the row keeps to, and fits the row to it at once.
    void setRoom(TabBarRoom room);
    const TabBarRoom& room() const { return m_room; }

protected:
    void onDisconnectFromMyQtItem() override;

private:
    std::list<plix::OwnerPtr<Tab>> m_tabs;
    std::list<plix::OwnerPtr<Tab>> m_deactivatedTabs;
    plix::OwnerPtr<Info> m_showMoreInfo;
    TabBarRoom m_room;
    int m_currentIndex = -1;
    bool m_workable = true;
};

}  // namespace tovi
