/*
 * Turns display events from the host into tabs, and clicks on tabs and buttons into requests to
 * the host. A tab carries its view's id as user data, and that id links the tab, the project's
 * order and the canvas that finds the view. The main bar also has the buttons, the show-more list
 * and the handling of projects and of show-all; a minor bar, made by `clone`, has tabs alone.
 * Calls into the host can come back as new events or end the bar, so weak pointers are tested
 * after them and project events arriving meanwhile wait in a queue.
 */
#include <tovi/Components/ViewTabBar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/DropDownBoardAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/BaseUtil/WeakSnapshot.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/ToolButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/Display/ReportedClosed.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Any.h>
#include <plix/CommandManager.h>
#include <plix/StringUtil.h>
#include <plix/Translator.h>
#include <plix/WeakPtr.h>

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace tovi {
namespace {

constexpr const char* kFailedToHandle = "Failed to handleEvent!";
constexpr const char* kUnreachable = "The programme should not reach here! Fix it, soon!";
// Both keys must match those of the areas in the layout: `relatedGraphicsCanvas` finds the canvas
// by them and warns when either is not met.
constexpr const wchar_t* kWorkingAreaKey = L"WorkingArea";
constexpr const wchar_t* kCanvasAreaKey = L"GraphicsCanvas";
constexpr unsigned char kBalloonBelow = 4;
constexpr unsigned char kBalloonCentred = 1;
// What the bar's buttons take of its width.
constexpr int kButtonsWidth = 62;
constexpr int kShowMoreSide = 32;
constexpr int kShowMoreBoardWidth = 100;
constexpr int kShowMoreFontSize = 12;
// These are stored narrow as the buttons' user data, while `kCommands` holds the same names wide.
// A button whose name is missing there is dropped by `onClicked`.
const char* const kShowMoreCommand = "toviShowMoreWindow";
const char* const kRetrieveCommand = "toviRetrieveAllIsolatedWindow";
const char* const kTileCommand = "quorTileWindowCmd";
// The commands the bar's buttons stand for, run by the platform's command manager.
const wchar_t* const kCommands[] = {L"quorTileWindowCmd", L"toviRetrieveAllIsolatedWindow", L"toviShowMoreWindow"};

}  // namespace

const wchar_t* const ViewTabBar::kKey = L"ViewTabBar";

// Gives the id that `appendTab` stored. A null tab, or user data of a type other than
// `std::string`, gives null, so callers test the pointer before reading it.
const std::string* ViewTabBar::viewIdOf(const Tab* tab)
{
    return tab ? tab->userData().tryCast<std::string>() : nullptr;
}

// A minor bar reports itself to the main bar when it is made and, from the destructor, when it
// goes. With no main bar to be found the report is left out.
ViewTabBar::ViewTabBar(const std::wstring& key, bool main)
    : Component(key, L""),
      m_main(main),
      m_tabIcon(plix::makeOwner<Info>(L"", L"", L":/images/File")),
      m_tabClose(plix::makeOwner<Info>(L"", L"", L":/images/Close"))
{
    NotificationCenter::get()->subscribe(ENotificationChannel::eInput, this);
    if (!m_main) {
        if (ViewTabBar* mainBar = get())
            mainBar->onMinorOneChanged(true);
    }
}

ViewTabBar::~ViewTabBar()
{
    // The area lets go first, while this object is still a whole `ViewTabBar`: a virtual call made
    // from here still reaches this class's overrides, which it would not do from a base
    // destructor.
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
    NotificationCenter::get()->unsubscribe(ENotificationChannel::eInput, this);
    if (!m_main) {
        if (ViewTabBar* mainBar = get())
            mainBar->onMinorOneChanged(false);
    }
}

const char* ViewTabBar::ClassType()
{
    // Interned once and kept, as `QueryObject` compares addresses and not characters. A caller has
    // to pass the pointer from `ClassType()`; an equal literal of its own need not match.
    static const char* const type = internClassType("ViewTabBar");
    return type;
}

void* ViewTabBar::QueryObject(const char* classType) const
{
    // The pointer leaves as `void*` made from a `ViewTabBar*`, so the caller must cast it back to
    // exactly that type, as `get` does. Null and other types go on to the base class.
    if (classType && classType == ClassType())
        return const_cast<ViewTabBar*>(this);
    return Component::QueryObject(classType);
}

// Looks the bar up by `kKey` at each call instead of keeping a pointer, so the answer is null when
// no content is registered under that key or when it is not a `ViewTabBar`.
ViewTabBar* ViewTabBar::get()
{
    ArrangementAreaContent* content = ArrangementAreaContentManager::get()->contentBy(kKey);
    return content ? static_cast<ViewTabBar*>(content->QueryObject(ClassType())) : nullptr;
}

// The copy gets a key of its own and `main` false; it takes over neither tabs nor buttons.
plix::OwnerPtr<ArrangementAreaContent> ViewTabBar::clone()
{
    return plix::makeOwner<ViewTabBar>(generateKey(), false);
}

// Fills the toolbar from left to right: return, tile, tabs, show-more. A minor bar skips the
// buttons and stops after the tab row, so its button members stay null and code that uses them has
// to allow for that.
void ViewTabBar::initialize(Toolbar* toolbar)
{
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::ViewTabBar);
    toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    toolbar->setAppearanceSetting(setting);
    if (m_main) {
        const plix::TranslatorManager* translator = plix::TranslatorManager::Get();
        const auto translated = [translator](const wchar_t* text) {
            return translator ? translator->Translate("ZantheraFramework", std::wstring(text)) : std::wstring(text);
        };
        auto* back = toolbar->addContent<FamilyTypeButton>();
        back->assignInfo(Info(L"", translated(L"返回选项卡视图"), L":/images/Back"));
        back->setUserData(plix::Any(std::string(kRetrieveCommand)));
        // Return has something to bring back only while minor bars exist, so a toolbar filled anew
        // takes its state from the count.
        back->setEnabled(m_minorCount > 0);
        m_return = back;
        auto* tile = toolbar->addContent<FamilyTypeButton>();
        tile->assignInfo(Info(L"", translated(L"平铺视图"), L":/images/Tabbar/Tile/"));
        tile->setUserData(plix::Any(std::string(kTileCommand)));
        m_tile = tile;
    }
    TabBar* tabs = toolbar->addTabBar();
    TOVI_CHECK(tabs, "tabBar为空", return );
    if (!m_main)
        return;
    m_showMore = toolbar->addDropdownButton();
    // Without a custom look the button keeps the one it has; the rest of the set-up goes on.
    if (plix::OwnerPtr<ButtonAppearanceSetting> look = createCustomizeBtnAppearanceSetting(toolbar))
        m_showMore->assignCustomizeAppearanceSetting(std::move(look));
    // This tooltip stays as it is in every language.
    m_showMore->assignInfo(Info(L"", L"显示标签页列表", L":/images/Tabbar/More/"));
    m_showMore->setUserData(plix::Any(std::string(kShowMoreCommand)));
    // The row keeps to the bar's width, and the show-more list reaches the tabs left out. A minor
    // bar has no such list, so it keeps every tab in its row.
    const plix::WeakPtr<ViewTabBar> self(this);
    // The callbacks are kept by the tab row and may be called when this bar has gone. They hold it
    // weakly, and then answer a width of 0 or do nothing.
    tabs->setRoom({[self] { return self ? self->barWidth() : 0; },
        [self](TabBar* bar) {
            if (self)
                self->handleVisible(bar);
        }});
}

void ViewTabBar::onPreDisconnectedFromArrangementArea()
{
    // The pointers are dropped before the base class goes on with the disconnection. From then on
    // `handleVisible` returns at once and `popupShowMoreList` finds no board, until `initialize`
    // sets them again.
    m_showMore = nullptr;
    m_return = nullptr;
    m_tile = nullptr;
    Component::onPreDisconnectedFromArrangementArea();
}

// Starts from a clone of the toolbar's button look, so that the size, popup and border settings
// below stay with the show-more button. An empty result means some part of the toolbar's setting
// is missing.
plix::OwnerPtr<ButtonAppearanceSetting> ViewTabBar::createCustomizeBtnAppearanceSetting(Toolbar* toolbar) const
{
    TOVI_CHECK(toolbar, "toolbar为空!", return {});
    AppearanceSetting* setting = toolbar->appearanceSetting().get();
    const ButtonAppearanceSetting* button = setting ? std::as_const(*setting).buttonAppearanceSetting() : nullptr;
    plix::OwnerPtr<ButtonAppearanceSetting> look = button ? button->clone() : plix::OwnerPtr<ButtonAppearanceSetting>();
    if (!look)
        return {};
    look->setArrowVisible(false);
    look->setClickedPopup(true);
    look->setPopupAlignRight(true);
    look->setIconSize(EIconSize::Size16);
    look->setWidth(kShowMoreSide);
    look->setHeight(kShowMoreSide);
    look->setSizeConstraint(ELayoutSizeConstraint::Default);
    look->setBorderColor(Color::fromCode(ColorCode::Line01));
    look->setHoveredBorderColor(Color::fromCode(ColorCode::B01));
    look->setPressedBorderColor(Color::fromCode(ColorCode::B01));
    look->setSelectedBorderColor(Color::fromCode(ColorCode::B01));
    look->setDisabledBorderColor(Color::fromCode(ColorCode::Label01, true));

    // The board's width and its rows' font size are written to the objects reached through the
    // toolbar's setting, not to the clone in `look`.
    DropDownBoardAppearanceSetting* board
        = const_cast<DropDownBoardAppearanceSetting*>(std::as_const(*setting).dropDownBoardAppearanceSetting());
    if (!board)
        return {};
    board->setWidth(kShowMoreBoardWidth);
    auto* item = const_cast<ButtonAppearanceSetting*>(std::as_const(*board).menuItemAppearanceSetting());
    if (!item)
        return {};
    item->setFontSize(kShowMoreFontSize);
    return look;
}

// The room left for tabs, used both by the tab row and by `handleVisible`. For example, a bar 800
// wide with margins of 8 and 8 and three buttons of 32 with spacing 4 loses 16 + 3 * 36 = 124 and
// leaves 676; with no layout it loses 62 and leaves 738. A bar narrower than its buttons gives a
// negative number.
int ViewTabBar::barWidth() const
{
    const QWidget* widget = qtWidget();
    if (!widget)
        return 0;
    // The buttons take at least that. Those the bar holds now (return, tile, show-more) take more:
    // their widths, the spacing beside each and the margins; the show-more button counts hidden
    // too, so that the room does not change as it comes and goes.
    int taken = 0;
    if (QLayout* layout = widget->layout()) {
        const QMargins margins = layout->contentsMargins();
        taken = margins.left() + margins.right();
        // Searched for directly and not through `tabBar`, which would warn: a width may be asked
        // for while there is no toolbar or no tab row yet.
        const auto* bar = rawToolbar() ? itemCast<TabBar>(searchItem(EItemType::TabBar, {})) : nullptr;
        const QWidget* row = bar ? bar->qtItem() : nullptr;
        for (int index = 0; index < layout->count(); ++index) {
            QLayoutItem* entry = layout->itemAt(index);
            QWidget* shown = entry ? entry->widget() : nullptr;
            if (!shown || shown == row)
                continue;
            // A negative spacing counts as 0, so it cannot make the buttons look narrower than
            // they are.
            taken += entry->sizeHint().width() + std::max(0, layout->spacing());
        }
    }
    return widget->width() - std::max(kButtonsWidth, taken);
}

// Offers the list when the tabs fill or exceed the room: with room for 676, tabs adding up to 676
// show the button and 675 hide it. In tile mode it is shown whatever the sum, as the list also
// reaches views in their own windows.
void ViewTabBar::handleVisible(TabBar* bar)
{
    if (!m_main || !bar || !m_showMore)
        return;
    int sum = 0;
    for (const Tab* tab : bar->rawTabs())
        if (tab)
            sum += tab->tabWidth();
    m_showMore->setVisible(sum >= barWidth() || DesktopArrangementArea::isTileWindowMode());
}

void ViewTabBar::showNextView(bool forward)
{
    // Only the bar on the screen: at the welcome stage, or with the views tiled, nothing changes.
    auto* bar = itemCast<TabBar>(searchItem(EItemType::TabBar, {}));
    const QWidget* widget = qtWidget();
    const int count = bar ? int(bar->rawTabs().size()) : 0;
    if (count < 2 || !widget || !widget->isVisible())
        return;
    const int current = bar->currentIndex();
    // Wraps round at both ends. Going back adds `count - 1` instead of taking 1 away, which keeps
    // the remainder from being negative: with 4 tabs, back from 0 is (0 + 3) % 4 = 3, and forward
    // from 3 is 0. With no current tab it starts at the first or the last.
    const int next = current < 0 ? (forward ? 0 : count - 1) : (current + (forward ? 1 : count - 1)) % count;
    bar->setCurrentIndex(next, true);
}

// Builds the list anew for each popup: first this bar's tabs, then the views in isolated windows.
// `onCurrentIndexChanged` for the board works out the pick from the row number alone, so a change
// of this order must be made there too.
void ViewTabBar::popupShowMoreList()
{
    auto* button = itemCast<ToolButton>(m_showMore);
    DropDownBoard* board = button ? button->dropDownBoard() : nullptr;
    if (!board)
        return;
    // Emptied before the tab row is looked for, so a failure further down leaves a short or empty
    // list and not rows of an earlier popup.
    board->removeAllMenuItem();
    TabBar* bar = tabBar();
    if (!bar)
        return;
    int position = 0;
    for (const Tab* tab : bar->rawTabs()) {
        if (!tab)
            continue;
        appendShowMoreItems(board, tab->caption(), position == bar->currentIndex());
        ++position;
    }
    const ArrangementArea* area = arrangementArea();
    TOVI_CHECK(area, "viewArea为空!", return );
    DesktopArrangementArea* desktop = area->desktop();
    TOVI_CHECK(desktop, "desktopArea为空!", return );
    // Windows without a canvas add no row, so the rows after the tabs count views and not windows.
    for (IsolatedArrangementArea* isolated : desktop->isolatedArrangementAreas()) {
        GraphicsCanvas* canvas = isolated ? isolated->graphicsCanvas() : nullptr;
        if (!canvas)
            continue;
        for (IAssetDisplay* view : canvas->assetDisplayList()) {
            if (view)
                appendShowMoreItems(board, view->caption(), view->isChecked());
        }
    }
}

// Adds one row at the end of the board, whose position then stands for a view. A row that cannot
// be made is left out with a warning.
void ViewTabBar::appendShowMoreItems(DropDownBoard* board, const std::wstring& text, bool checked) const
{
    TOVI_CHECK(board, "dropDownBoard为空!", return );
    plix::OwnerPtr<ButtonEx> entry = ButtonEx::make(EItemType::CheckButton, board);
    TOVI_CHECK(entry, "opBtn为空!", return );
    // A view's caption is the user's own text and is shown as it is.
    entry->assignInfo(Info(text, text, L""));
    auto* check = itemCast<CheckButton>(entry.get());
    TOVI_CHECK(check, "checkBtn为空!", return );
    check->setCheckType(CheckButton::Exclusive);
    check->setCheckIconPath(L":/images/Check/");
    check->setCheck(checked);
    board->addMenuItem(std::move(entry));
}

// Rows below the tab count are tabs, and the rest are isolated views counted from 0. With 3 tabs,
// row 2 selects the last tab and row 4 brings forward isolated view 1. A negative row does
// nothing.
void ViewTabBar::onCurrentIndexChanged(DropDownBoard*, int index, Item* item)
{
    TOVI_CHECK(item, "item为空!", return );
    TabBar* bar = rawToolbar() ? itemCast<TabBar>(searchItem(EItemType::TabBar, {})) : nullptr;
    TOVI_CHECK(bar, "tb为空!", return );
    const int tabs = int(bar->rawTabs().size());
    if (index >= 0 && index < tabs)
        bar->setCurrentIndex(index, true);
    else if (index >= tabs && m_main)
        bringForwardIsolatedView(index - tabs);
}

void ViewTabBar::onClicked(Item* item)
{
    const std::string* command = item ? item->userData().tryCast<std::string>() : nullptr;
    if (!command)
        return;
    const std::wstring id = plix::StringUtil::ToWString(*command);
    // Tabs keep a `std::string` as user data too, their view's id. This test keeps such an id, or
    // other text, from being run as a command.
    if (std::find(std::begin(kCommands), std::end(kCommands), id) == std::end(kCommands))
        return;
    if (plix::ICommandManager* manager = plix::ICommandManager::Get())
        manager->RunCommand(id);
}

plix::OwnerPtr<QtToolbar> ViewTabBar::createQtToolBar(Toolbar* toolbar)
{
    return plix::makeOwner<QtToolbar>(toolbar, Direction::Horizontal);
}

// For callers that need the tab row: a missing one is warned of and gives null. Event handlers
// test `rawToolbar()` first, before the search is made.
TabBar* ViewTabBar::tabBar() const
{
    auto* bar = itemCast<TabBar>(searchItem(EItemType::TabBar, {}));
    TOVI_CHECK(bar, "Failed to return the tab bar!", return nullptr);
    return bar;
}

// Goes in two steps, from the bar's own area to the working area and from there to the canvas
// area, so the canvas is the one belonging to this bar's place in the layout. A missing step gives
// null with the same warning.
GraphicsCanvas* ViewTabBar::relatedGraphicsCanvas() const
{
    constexpr const char* kNoCanvas = "Failed to get the graphics canvas related to this view tab bar!";
    const ArrangementArea* area = arrangementArea();
    TOVI_CHECK(area, kNoCanvas, return nullptr);
    const ArrangementArea* working
        = area->search([](const ArrangementArea* one) { return one->key() == kWorkingAreaKey; }, false);
    TOVI_CHECK(working, kNoCanvas, return nullptr);
    const ArrangementArea* canvasArea
        = working->search([](const ArrangementArea* one) { return one->key() == kCanvasAreaKey; }, true);
    ArrangementAreaContent* content = canvasArea ? canvasArea->arrangementAreaContent() : nullptr;
    auto* canvas = content ? static_cast<GraphicsCanvas*>(content->QueryObject(GraphicsCanvas::ClassType())) : nullptr;
    TOVI_CHECK(canvas, kNoCanvas, return nullptr);
    return canvas;
}

void ViewTabBar::onHovered(Item* item, bool hovered, void* widget)
{
    Balloon* balloon = Balloon::get();
    Tab* tab = itemCast<Tab>(item);
    // Leaving a tab, entering some other item and entering a tab without a caption all end here,
    // so the balloon does not stay behind with the text of the tab before.
    if (!hovered || !tab || !tab->parentIsA(EItemType::TabBar) || tab->caption().empty()) {
        if (balloon)
            balloon->hide();
        return;
    }
    auto* qtWidget = static_cast<QWidget*>(widget);
    TOVI_CHECK(qtWidget, "qtWidget为空", return );
    if (!balloon)
        return;
    // Hidden before it is moved, so the new place and text are set while it is off the screen. The
    // place is given in global coordinates, hence the mapping of the tab's corner.
    balloon->hide();
    const QPoint topLeft = qtWidget->mapToGlobal(QPoint(0, 0));
    balloon->setPlanet(topLeft.x(), topLeft.y(), qtWidget->width(), qtWidget->height());
    balloon->setCaption(tab->toolTip());
    balloon->setShowArrow(true);
    balloon->setPlacement(kBalloonBelow);
    balloon->setAlign(kBalloonCentred);
    balloon->show();
}

// Passes a change of tab on to the host: the display unit is made active first, then the view of
// the current tab is activated.
void ViewTabBar::onCurrentIndexChanged(TabBar* bar)
{
    // The activation reaches the host, which may end this bar with its window in its answer.
    const plix::WeakPtr<ViewTabBar> self(this);
    const plix::WeakPtr<TabBar> alive(bar);
    setDisplayUnitActive(true);
    if (self && alive)
        notifyToActivateCurrentTab(alive.get());
}

// Asks the host to close the view; the tab itself goes when the `Closed` event comes. The unit is
// made inactive before its last tab is closed. If one tab is left afterwards, it is made active:
// either the other of two, or the sole tab when the host kept its view open. From three tabs down
// to two, neither call is made.
void ViewTabBar::onTabCloseButtonClicked(Tab* tab)
{
    TOVI_CHECK(tab, "The view tab is not valid that the user does close!", return );
    TabBar* bar = itemCast<TabBar>(tab->parent());
    TOVI_CHECK(bar, "Failed to get the view tab bar from the view tab!", return );
    // The unit that takes over asks the host to activate its view; the host may then, or in its
    // answer to the close, end the window that holds this bar, or this tab's view.
    const plix::WeakPtr<ViewTabBar> self(this);
    const plix::WeakPtr<TabBar> weakBar(bar);
    const plix::WeakPtr<Tab> weakTab(tab);
    if (bar->rawTabs().size() == 1)
        setDisplayUnitActive(false);
    if (!self || !weakBar || !weakTab)
        return;
    notifyToCloseTab(tab);
    if (!self || !weakBar)
        return;
    if (weakBar->rawTabs().size() == 1)
        setDisplayUnitActive(true);
}

void ViewTabBar::onEvent(INotificationCenterEventArgs* args)
{
    // The event's own type picks the `handleEvent` overload.
    visitDisplayEvent(args, [this](auto* event) { handleEvent(event); });
}

// Main and minor bars alike get these events, so a view without a tab here is the ordinary case
// for `Activated`, `Closed` and `CaptionChanged`, and is passed over without a warning.
void ViewTabBar::handleEvent(AssetDisplayEventArgs* args)
{
    IAssetDisplay* view = args ? args->assetDisplay() : nullptr;
    TOVI_CHECK(view, kFailedToHandle, return );
    TabBar* bar = rawToolbar() ? tabBar() : nullptr;
    TOVI_CHECK(bar, kFailedToHandle, return );
    Tab* tab = tabOf(bar, view->id());

    switch (args->type()) {
    case AssetDisplayEventArgs::EType::Opened:
        if (isInIsolatedWindow())
            return;
        // A view shown in a window of its own has its tab there.
        TOVI_CHECK(!tab && !isHeldInIsolatedWindow(view->id()), kFailedToHandle, return );
        appendTab(bar, view);
        // The new tab was added at the end, so its index is the count less one.
        bar->setCurrentIndex(int(bar->rawTabs().size()) - 1, false);
        return;
    case AssetDisplayEventArgs::EType::Activated:
        if (tab)
            bar->setCurrentIndex(bar->indexOf(tab), true);
        return;
    case AssetDisplayEventArgs::EType::Closed: {
        if (!tab)
            return;
        // Removal shifts the indexes, so the current tab is remembered by pointer and looked up
        // again: with tabs A, B, C and C current at 2, removing A leaves C at 1. If the closed tab
        // was itself the current one, the choice is left to the tab bar.
        const Tab* current = bar->currentTab();
        bar->removeTab(tab);
        if (current && current != tab)
            bar->setCurrentIndex(bar->indexOf(current), false);
        return;
    }
    case AssetDisplayEventArgs::EType::CaptionChanged:
        if (!tab)
            return;
        tab->setCaption(view->caption());
        tab->setToolTip(view->fullCaption());
        // In an isolated window the window's title follows the caption as well; a bar elsewhere
        // has no such content and changes its tab alone.
        if (ArrangementArea* area = arrangementArea()) {
            auto* isolated = static_cast<IsolatedArrangementArea*>(area->isolatedArrangementArea());
            if (IsolatedArrangementAreaContent* content
                = isolated ? isolated->isolatedArrangementAreaContent() : nullptr)
                content->setWindowTitle(view->fullCaption());
        }
        return;
    default:
        return;
    }
}

// Switching show-all on adds the tabs of the projects that are not active; switching it off
// removes them and drops their views from the canvas. The active project's tabs stay in both
// cases.
void ViewTabBar::handleEvent(DisplayManagerEventArgs* args)
{
    if (!m_main)
        return;
    IDisplayManager* manager = args ? args->displayManager() : nullptr;
    TOVI_CHECK(manager, kFailedToHandle, return );
    TabBar* bar = rawToolbar() ? tabBar() : nullptr;
    TOVI_CHECK(bar, kFailedToHandle, return );
    if (args->type() != DisplayManagerEventArgs::EType::ShowAllChanged)
        return;
    // The views in windows of their own, tiled or torn off, come back as the return button brings
    // them, their current tab current again: taken back alone, they would leave the canvas blank
    // and no tab current, while the commands act on the active project's view.
    const plix::WeakPtr<TabBar> weakBar(bar);
    if (const DesktopArrangementArea* desktop = desktopArea(); desktop && !desktop->isolatedArrangementAreas().empty())
        retrieveIsolatedWindows();
    if (!weakBar)
        return;
    // A tab that goes takes the bar's current index with it: the current tab stays current.
    const Tab* current = bar->currentTab();
    // Copied as text, because the tab that holds the id may be removed during the walk.
    const std::string currentId = current && viewIdOf(current) ? *viewIdOf(current) : std::string();
    // Each project's tabs reach the host, who may close projects in its answer: the walk passes
    // over the ones that are gone.
    forEachAlive<IProjectDisplay>(manager->projectDisplayList(), [&](IProjectDisplay* project) {
        if (!weakBar || project->isActive())
            return;
        if (manager->isShowingAllProjects()) {
            appendTabs(bar, project);
            return;
        }
        // `eraseTabs` hands the tab order to the project, and the host may delete the project in
        // its answer, so it is tested again before the canvas is told.
        const plix::WeakPtr<IProjectDisplay> alive(project);
        eraseTabs(bar, project);
        // The canvas dropped these views before the windows gave theirs back.
        if (GraphicsCanvas* canvas = relatedGraphicsCanvas(); canvas && alive)
            canvas->dropAssetDisplaysOf(project);
    });
    if (!weakBar)
        return;
    // Null when the current tab went with its project; the bar's own choice then stands.
    const Tab* again = currentId.empty() ? nullptr : tabOf(bar, currentId);
    if (again && again != bar->currentTab())
        bar->setCurrentIndex(bar->indexOf(again), false);
}

void ViewTabBar::handleEvent(ProjectDisplayEventArgs* args)
{
    if (!m_main)
        return;
    IProjectDisplay* project = args ? args->projectDisplay() : nullptr;
    TOVI_CHECK(project, kFailedToHandle, return );
    // A host that makes another project active from inside its answer to `setAssetDisplayOrder`
    // tells of it now: dropped, its P3 and P2 would leave the old project's tabs on the bar.
    if (m_projectInHand) {
        // The project is held weakly, as it may be deleted before its turn comes; its entry is
        // then skipped.
        m_waitingProjectNews.emplace_back(static_cast<int>(args->type()), project);
        return;
    }
    const plix::WeakPtr<ViewTabBar> self(this);
    handleProjectEvent(static_cast<int>(args->type()), project);
    // Runs the waiting events in the order they came. `self` is tested first, since the queue goes
    // with the bar. The entry is copied and erased before it is handled, because handling it may
    // add further entries to the vector.
    while (self && !m_waitingProjectNews.empty()) {
        const auto [type, waiting] = m_waitingProjectNews.front();
        m_waitingProjectNews.erase(m_waitingProjectNews.begin());
        if (IProjectDisplay* next = waiting.get())
            handleProjectEvent(type, next);
    }
}

// Changes tabs only while single projects are shown; with show-all on, a change of the active
// project leaves the row as it is. `m_projectInHand` is set for the whole call and must be cleared
// on each way out, or later project events would wait in the queue unhandled.
void ViewTabBar::handleProjectEvent(int type, IProjectDisplay* project)
{
    m_projectInHand = project;
    IDisplayManager* manager = project->displayManager();
    TabBar* bar = manager && rawToolbar() ? tabBar() : nullptr;
    if (!manager || !bar) {
        m_projectInHand = nullptr;
        TOVI_WARN(kFailedToHandle);
        return;
    }
    const plix::WeakPtr<ViewTabBar> self(this);
    if (!manager->isShowingAllProjects()) {
        if (type == static_cast<int>(ProjectDisplayEventArgs::EType::Activated))
            appendTabs(bar, project);
        else if (type == static_cast<int>(ProjectDisplayEventArgs::EType::Deactivated)) {
            const plix::WeakPtr<IProjectDisplay> alive(project);
            const plix::WeakPtr<TabBar> weakBar(bar);
            // Isolated windows are taken back first, since `eraseTabs` stores the order only when
            // all the project's views have their tabs on this bar. The call may reach the host, so
            // bar, project and tab row are tested again before use.
            takeBackIsolatedArrangementAreas();
            if (self && alive && weakBar)
                eraseTabs(bar, project);
            if (GraphicsCanvas* canvas = self && alive ? relatedGraphicsCanvas() : nullptr)
                canvas->dropAssetDisplaysOf(project);
        }
    }
    if (self)
        m_projectInHand = nullptr;
}

// Finds a tab by its view's id and gives null when this bar has none, which callers also use as
// the test for a view's presence.
Tab* ViewTabBar::tabOf(TabBar* bar, const std::string& id) const
{
    for (Tab* tab : bar->rawTabs()) {
        TOVI_CHECK(tab, "tab为空", continue);
        const std::string* tabId = viewIdOf(tab);
        if (tabId && *tabId == id)
            return tab;
    }
    return nullptr;
}

Tab* ViewTabBar::appendTab(TabBar* bar, IAssetDisplay* view) const
{
    // The id goes in as user data, where `viewIdOf` reads it back; a tab without it could be
    // neither found, activated nor closed through its view.
    return bar->addTab(
        view->caption(), {m_tabIcon.get(), m_tabClose.get()}, plix::Any(view->id()), view->fullCaption());
}

// Adds the tabs in the order the project holds. An order that does not match the number of views
// adds nothing; a view that cannot be found stops the walk, and tabs added before it stay. With
// order a, b, c and b already on the bar, a and c are added at the end.
void ViewTabBar::appendTabs(TabBar* bar, IProjectDisplay* project) const
{
    const std::vector<std::string> order = project->assetDisplayOrder();
    TOVI_CHECK(order.size() == project->assetDisplayCount(), kUnreachable, return );
    for (const std::string& id : order) {
        IAssetDisplay* view = project->assetDisplayById(id);
        TOVI_CHECK(view, kFailedToHandle, return );
        // A repeated event must not give a view a second tab, nor one shown in its own window,
        // nor one the host has reported closed and still lists while it tells of the close.
        if (!tabOf(bar, id) && !isHeldInIsolatedWindow(id) && !isReportedClosed(view))
            appendTab(bar, view);
    }
}

// Removes the project's tabs and gives it their order from left to right, which `appendTabs` asks
// for when the project is shown again. On a bar of b, x, a, a project with views a and b gets the
// order b, a, and x stays.
void ViewTabBar::eraseTabs(TabBar* bar, IProjectDisplay* project) const
{
    std::vector<std::string> ids;
    for (IAssetDisplay* view : project->assetDisplayList()) {
        TOVI_CHECK(view, "ptr为空", continue);
        ids.push_back(view->id());
    }
    std::vector<std::string> order;
    for (Tab* tab : bar->rawTabs()) {
        TOVI_CHECK(tab, "tab为空", continue);
        const std::string* id = viewIdOf(tab);
        if (!id || std::find(ids.begin(), ids.end(), *id) == ids.end())
            continue;
        order.push_back(*id);
        bar->removeTab(tab);
    }
    // The tabs are gone by now; when some view had none, the project keeps its former order
    // instead of getting an incomplete one.
    TOVI_CHECK(order.size() == ids.size(), kUnreachable, return );
    // Comes last because the host may answer by activating or closing projects. Callers have to
    // test their pointers again after this method.
    project->setAssetDisplayOrder(order);
}

void ViewTabBar::notifyToActivateCurrentTab(TabBar* bar)
{
    if (!bar)
        return;
    const Tab* current = bar->currentTab();
    // No current tab is normal on an empty bar and worth a warning only when there are tabs.
    if (!current) {
        if (!bar->rawTabs().empty())
            TOVI_WARN("The program should not reach here! Fix it, soon!");
        return;
    }
    if (IAssetDisplay* view = viewOf(current))
        view->activate();
}

void ViewTabBar::notifyToCloseTab(const Tab* tab)
{
    if (IAssetDisplay* view = viewOf(tab))
        view->close();
}

// Goes from tab to id to view through the canvas. Null when the tab has no id, the canvas is not
// found or it does not hold the view; the two notify methods then ask the host nothing.
IAssetDisplay* ViewTabBar::viewOf(const Tab* tab) const
{
    const std::string* id = viewIdOf(tab);
    GraphicsCanvas* canvas = id ? relatedGraphicsCanvas() : nullptr;
    return canvas ? canvas->assetDisplayById(*id) : nullptr;
}

// A member of another class, defined here where `ViewTabBar` is a complete type.
ViewTabBar* IsolatedArrangementArea::viewTabBar() const
{
    return cloneOf<ViewTabBar>();
}

// Null, without a warning, while the bar is in no area; `popupShowMoreList` looks for the desktop
// itself because it does warn.
DesktopArrangementArea* ViewTabBar::desktopArea() const
{
    const ArrangementArea* area = arrangementArea();
    return area ? area->desktop() : nullptr;
}

}  // namespace tovi
