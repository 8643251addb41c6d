#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Component.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class QPoint;

namespace tovi {

class AssetDisplayEventArgs;
class ButtonAppearanceSetting;
class ButtonEx;
class CloseIsolatedArrangementAreaEvent;
class DesktopArrangementArea;
class DropDownBoard;
class DisplayManagerEventArgs;
class GraphicsCanvas;
class IAssetDisplay;
class Info;
class IProjectDisplay;
class IsolatedArrangementArea;
class ProjectDisplayEventArgs;
class Tab;
class TabBar;

/// The row of tabs over a graphics canvas, one for each of the canvas's views, kept in step with
/// the host's `AssetDisplayEventArgs`, `ProjectDisplayEventArgs` and `DisplayManagerEventArgs` on
/// `eInput`. A tab carries its view's id (a narrow string) as user data, its caption and, as
/// tooltip, its long caption. Picking a tab asks its view to activate, its close button asks the
/// view to close; the tab itself goes only when the host reports the view closed.
///
/// The main bar is made at load under "ViewTabBar" and alone follows projects and the show-all
/// mode; every isolated view window holds a minor clone. A bar finds its canvas inside the nearest
/// area keyed "WorkingArea" around it, as the area keyed "GraphicsCanvas" there.
///
/// Dragging a tab off the main bar takes its view off into an isolated view window, laid out from
/// "IsolatedViewLayout.xml" with copies of the bar and the canvas; tiling takes every view off and
/// lays the windows out over the main canvas; returning closes every window by force and brings
/// its view back. Closing a window without force asks its view to close, and the window stays
/// until the view has gone.
class TOVI_EXPORT ViewTabBar : public Component, public IItemEventHandler, public INotificationCenterEventHandler {
public:
    static const wchar_t* const kKey;

    /// Registers under `key` and subscribes to `eInput`.
    ViewTabBar(const std::wstring& key, bool main);
    ~ViewTabBar() override;

    static const char* ClassType();
    const char* ObjectKind() const override { return ClassType(); }
    /// This bar for its own, the component's and the content's class type; null otherwise.
    void* QueryObject(const char* classType) const override;

    /// The main bar, or null.
    static ViewTabBar* get();

    bool isMain() const { return m_main; }
    /// The canvas whose views this bar shows; null, with a warning, when the layout has none.
    GraphicsCanvas* relatedGraphicsCanvas() const;
    /// The bar's tabs, or null, with a warning, while it has no toolbar.
    TabBar* tabBar() const;

    /// The room the bar offers its tabs: its widget's width less the buttons'.
    int barWidth() const;
    /// Shows the show-more button when the tabs no longer fit the bar, and while the views are
    /// tiled, when its list reaches the windows that found no tile (main bar only).
    void handleVisible(TabBar* tabBar);
    /// Makes the next view's tab current (the one before without `forward`), round at either end,
    /// as a click on it does: Ctrl+Tab and Ctrl+Shift+Tab. Nothing while the bar is not on the
    /// screen or has fewer than two tabs.
    void showNextView(bool forward);
    /// Fills the show-more list anew: an entry for each tab, the current one checked.
    void popupShowMoreList();
    ButtonEx* showMoreButton() const { return m_showMore; }
    /// The buttons that return and tile the isolated windows; null without a toolbar and on minor bars.
    Item* returnButton() const { return m_return; }
    Item* tileButton() const { return m_tile; }

    /// Takes every tab off into an isolated window of its own, the last first, and tiles the
    /// windows over the main canvas.
    void tileIsolatedWindows();
    /// Closes every isolated window of the desktop by force: each view comes back to the main bar.
    void retrieveIsolatedWindows();
    void changeIsolatedWindowsVisible(bool visible);
    /// On a window's bar: when the screen point lies on the main bar, brings the view of `tab` (the
    /// current tab when null) back to the main bar, its tab where the point is, and makes it
    /// current. A window left without views closes, and this bar with it. False, and nothing done,
    /// elsewhere.
    bool bringBackOver(const QPoint& globalPoint, const Tab* tab);
    /// Moves the view's tab, caption, id and tooltip from this bar to `target`; here the tab of
    /// `next` is selected silently, there the moved tab when nothing is. On the main bar the tab
    /// takes its view's place in the project's order of views.
    void transfer(ViewTabBar* target, IAssetDisplay* view, const IAssetDisplay* next);

    // ArrangementAreaContent
    bool onDoesAcceptDrop(DragMove*) const override { return false; }
    void onDrop(DragMove*) override { }
    /// A minor bar for an isolated window, under a generated key.
    plix::OwnerPtr<ArrangementAreaContent> clone() override;
    /// Display-unit activity, the close of an isolated window and changed preferences.
    void onEvent(ArrangementAreaEvent* event) override;
    /// A recorded drop of the tab at "TabIndex" takes that tab off again, unless it was let go
    /// over this bar, where the tab stayed.
    bool onReplayJournal(const std::map<std::wstring, std::wstring>& parameters) override;

    // IItemEventHandler
    /// Shows the tab's long caption in the balloon below it.
    void onHovered(Item* item, bool hovered, void* widget) override;
    using IItemEventHandler::onCurrentIndexChanged;
    /// The user picked a tab: this bar's display unit becomes active and the tab's view is asked
    /// to activate.
    void onCurrentIndexChanged(TabBar* tabBar) override;
    void onTabCloseButtonClicked(Tab* tab) override;
    /// An entry of the show-more list was picked: a tab's entry selects that tab, the entry of a
    /// view in an isolated window activates that window, which comes first among the tiles.
    void onCurrentIndexChanged(DropDownBoard* board, int index, Item* item) override;
    /// The show-more button asks the platform's command manager to run its command.
    void onClicked(Item* item) override;
    /// A tab dragged off the main bar and dropped outside it goes into a window of its own; one
    /// dragged off a window's bar and dropped on the main bar comes back there.
    bool onDragOff(Tab* tab) override;
    using IItemEventHandler::onDragOff;

    // INotificationCenterEventHandler
    void onEvent(INotificationCenterEventArgs* args) override;

protected:
    void initialize(Toolbar* toolbar) override;
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override;
    void onPreDisconnectedFromArrangementArea() override;

private:
    void handleEvent(AssetDisplayEventArgs* args);
    void handleEvent(DisplayManagerEventArgs* args);
    /// A project's news heard while another's is in hand (from inside the host's answer to a call
    /// made for it) waits, and is taken in turn once that one is done.
    void handleEvent(ProjectDisplayEventArgs* args);
    void handleProjectEvent(int type, IProjectDisplay* project);

    /// The first active tab that carries `id`, or null.
    Tab* tabOf(TabBar* tabBar, const std::string& id) const;
    /// Moves a tab that came back to the main bar to its view's place among its project's tabs,
    /// in the project's order of views, so that taking views off and bringing them back leaves the
    /// tabs as they were; the tabs of other projects keep their places.
    void placeInViewOrder(TabBar* tabBar, const Tab* tab, IAssetDisplay& view) const;
    Tab* appendTab(TabBar* tabBar, IAssetDisplay* view) const;
    /// Adds tabs for the project's views in the order it keeps, skipping views that have one.
    void appendTabs(TabBar* tabBar, IProjectDisplay* project) const;
    /// Removes the project's tabs and hands their order to the project.
    void eraseTabs(TabBar* tabBar, IProjectDisplay* project) const;
    void notifyToActivateCurrentTab(TabBar* tabBar);
    void notifyToCloseTab(const Tab* tab);
    IAssetDisplay* viewOf(const Tab* tab) const;
    /// The view id a tab carries, or null for a tab without one.
    static const std::string* viewIdOf(const Tab* tab);
    void appendShowMoreItems(DropDownBoard* board, const std::wstring& text, bool checked) const;
    /// The show-more button's own look, from the toolbar's; empty while the toolbar has none.
    plix::OwnerPtr<ButtonAppearanceSetting> createCustomizeBtnAppearanceSetting(Toolbar* toolbar) const;

    DesktopArrangementArea* desktopArea() const;
    /// Whether a canvas of an isolated window of this bar's desktop holds the view.
    bool isHeldInIsolatedWindow(const std::string& id) const;
    /// Whether this bar is shown under the screen point: a tab let go there stays.
    bool isShownAt(const QPoint& globalPoint) const;
    /// Takes the dragged tab's view off into a new isolated window and shows the window.
    void handleDrop(Tab* tab);
    /// Takes the tab's view off into a new, hidden isolated window without a tab bar.
    void takeTabOffViewTabBar(const Tab* tab);
    /// A new isolated window with `view` moved into it; null, with a warning, when none was made.
    IsolatedArrangementArea* takeOff(IAssetDisplay* view, const IAssetDisplay* next, bool showNext);
    void takeBackIsolatedArrangementAreas();
    /// Runs the drag of a tab of a window's bar; a drop on the main bar brings its view back.
    bool dragBackToMainBar(Tab* tab);
    /// Where a tab dropped at the screen point goes among this bar's tabs.
    int dropIndexAt(const QPoint& globalPoint) const;
    /// Moves the tab of the view to `index` and makes it current, as a click on it does.
    void placeTabAt(const std::string& id, int index);
    /// Activates the isolated window of the `position`th view that the show-more list names after
    /// the tabs, and shows it: while tiled, in the first tile.
    void bringForwardIsolatedView(int position);
    void handleActivity(bool active, TabBar* tabBar);
    void handleClose(CloseIsolatedArrangementAreaEvent* event, TabBar* tabBar);
    /// The main bar counts the minor bars; its return button is enabled while there are any.
    void onMinorOneChanged(bool added);

    const bool m_main;
    int m_minorCount = 0;
    plix::OwnerPtr<Info> m_tabIcon;
    plix::OwnerPtr<Info> m_tabClose;
    IProjectDisplay* m_projectInHand = nullptr;
    /// Project news heard while another's was in hand, oldest first; a project ended meanwhile is
    /// passed over.
    std::vector<std::pair<int, plix::WeakPtr<IProjectDisplay>>> m_waitingProjectNews;
    /// These live with the toolbar; null without one and on minor bars.
    ButtonEx* m_showMore = nullptr;
    Item* m_return = nullptr;
    Item* m_tile = nullptr;
};

}  // namespace tovi
