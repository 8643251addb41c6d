/*
 * Fills the ribbon's toolbar, filters its blocks by workspace and runs its right-click menu.
 * `initialize` reads the add-in files into the toolbar and makes this object its event handler;
 * `onPostToolbarCreated` then filters the blocks by the title bar's current tab. A right press
 * builds the menu on first use, and checking a row comes back through `onCheckStatusChanged`,
 * which changes the toolbar's appearance setting. The menu and the current workspace key both
 * belong to one toolbar, so both are dropped when the content leaves its arrangement area.
 */
#include <tovi/Components/MainToolbar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/ToolbarConfiguration.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Components/MainTitleBar.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Translator.h>
#include <plix/UniqueString.h>

#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tovi {
namespace {

const wchar_t* const kContentKey = L"MainToolbar";
const wchar_t* const kToolbarFile = L"MainToolbar.xml";

// Heights that `changeIconStyle` gives the area together with the matching style.
constexpr int kBigIconsHeight = 75;
constexpr int kSmallIconsHeight = 58;

// One row of the right-click menu. `text` is the key handed to the translator, and `checked` is
// the state the row has when the menu is built.
struct MenuEntry {
    const wchar_t* text;
    MainToolbar::MenuOption option;
    bool checked;
    bool separatorBefore;
};

// Workspace tabs belong in the title bar's file. A bar read here switches nothing, and as the
// newest bar of the process it would stand in for the title bar's as `WorkspaceTabBar::get`.
void warnOfWorkspaceTabBars(Toolbar& toolbar)
{
    for (Item* content : toolbar.rawContents())
        TOVI_CHECK(!itemCast<WorkspaceTabBar>(content),
            "MainToolbar.xml holds a workspace tab bar, which switches nothing there: workspace tabs belong in "
            "MainTitleBar.xml!");
}

// The row checked here has to agree with the style that `initialize` gives a new toolbar, which is
// the one for big icons. The separator parts the two icon rows from the two caption rows.
const MenuEntry kMenuEntries[] = {
    {L"大图标", MainToolbar::BigIcons, true, false},
    {L"小图标", MainToolbar::SmallIcons, false, false},
    {L"显示文字", MainToolbar::ShowCaptions, false, true},
    {L"隐藏文字", MainToolbar::HideCaptions, false, false},
};

// Edits the toolbar's setting in place through a callback. A setting without a button part is left
// as it is.
void changeCaptionVisibility(Toolbar* toolbar, bool visible)
{
    toolbar->changeAppearanceSetting([visible](AppearanceSetting* setting) {
        TOVI_CHECK(setting, "setting为空", return );
        if (ButtonAppearanceSetting* buttons = setting->buttonAppearanceSetting())
            buttons->setCaptionVisible(visible);
    });
}

}  // namespace

MainToolbar::MainToolbar() : Component(kContentKey, kToolbarFile) { }

MainToolbar::~MainToolbar()
{
    // The base destructor could no longer reach this class's hook, which drops the menu.
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
    // Covers a toolbar that has no area, for which the hook above did not run.
    m_contextMenu = nullptr;
}

MainToolbar* MainToolbar::get()
{
    // The cast relies on the key: the constructor registers this class under the same
    // `kContentKey`, so no other content type may use it.
    return static_cast<MainToolbar*>(ArrangementAreaContentManager::get()->contentBy(kContentKey));
}

void MainToolbar::setWorkspaceSelected(const std::wstring& workspaceKey)
{
    Toolbar* toolbar = rawToolbar();
    if (!toolbar || workspaceKey == m_currentWorkspace)
        return;
    // Stored before any block is switched, so a nested call with the same key returns at the test
    // above.
    m_currentWorkspace = workspaceKey;
    // Every block shown in a shown belt would lay the whole belt out at once: it is laid out once,
    // after the switch.
    QtToolbar* view = toolbar->qtItem();
    // Held weakly because the layout could go while blocks are switched; it is tested again before
    // it is enabled.
    QPointer<QLayout> belt = view && view->qtToolbarBelt() ? view->qtToolbarBelt()->layout() : nullptr;
    // A layout that was already disabled stays so: only what this call switched off is switched on
    // again.
    const bool deferred = belt && belt->isEnabled();
    if (deferred)
        belt->setEnabled(false);
    for (Item* content : toolbar->rawContents()) {
        TOVI_CHECK(content, "one为空", continue);
        auto* block = itemCast<Block>(content);
        if (!block)
            continue;
        const std::set<std::wstring>& workspaces = block->workspace();
        // A block listing A and B is shown for A if it is also expected to be visible, and hidden
        // for C whatever it expects. A block with an empty list is shown for every key.
        const bool shown = workspaces.empty() || (workspaces.count(workspaceKey) && block->expectedVisible());
        if (shown != block->visible())
            block->setVisible(shown);
    }
    if (deferred && belt) {
        // Enabling a `QLayout` does not lay anything out by itself; `activate` then does the work
        // put off during the loop.
        belt->setEnabled(true);
        belt->activate();
    }
}

void MainToolbar::setBreadscrumb(const std::wstring& text)
{
    // The breadcrumb is requested in `initialize`. Without a toolbar the check fails and the text
    // is not kept for later.
    Text* breadcrumb = rawToolbar() ? rawToolbar()->breadcrumb() : nullptr;
    TOVI_CHECK(breadcrumb, "Failed to get the breadscrumb!", return );
    breadcrumb->setText(text, false);
    breadcrumb->setVisible(!text.empty());
}

void MainToolbar::onPostConnectedWithArrangementArea()
{
    Component::onPostConnectedWithArrangementArea();
}

void MainToolbar::onPreDisconnectedFromArrangementArea()
{
    // The menu was built for the toolbar that goes now. The next right press builds a new one,
    // with the checks of `kMenuEntries` again.
    m_contextMenu = nullptr;
    // The key named the filtering of the toolbar that goes now; the next toolbar filters anew.
    m_currentWorkspace.clear();
    Component::onPreDisconnectedFromArrangementArea();
}

void MainToolbar::initialize(Toolbar* toolbar)
{
    toolbar->wantBreadcrumb();
    MinorConfigurationsEventArgs addIns(MinorConfigurationsEventArgs::Toolbar);
    // The paths are read from the local event right after this call, so receivers have to add
    // theirs before `send` returns.
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &addIns);
    for (const std::wstring& path : addIns.filePathes()) {
        MinorToolbarConfiguration reader(this, toolbar);
        reader.read(path);
    }
    // Runs after the add-in files are read, so that blocks and bars they added are looked at too.
    warnOfWorkspaceTabBars(*toolbar);
    toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    // Each new toolbar starts with the big icon style, whatever was picked from the menu of the
    // one before.
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::MainToolbar);
    toolbar->setAppearanceSetting(setting);
}

plix::OwnerPtr<QtToolbar> MainToolbar::createQtToolBar(Toolbar* toolbar)
{
    return plix::makeOwner<QtToolbar>(toolbar, Direction::Horizontal);
}

// Filters the new toolbar at once. This works because the key was cleared with the previous
// toolbar; otherwise `setWorkspaceSelected` would take the same tab's key as already applied and
// return. Without a current tab no filtering happens here.
void MainToolbar::onPostToolbarCreated()
{
    MainTitleBar* titleBar = MainTitleBar::get();
    if (WorkspaceTab* tab = titleBar ? titleBar->currentWorkspaceTab() : nullptr)
        setWorkspaceSelected(tab->workspaceKey());
}

void MainToolbar::onHovered(Item* item, bool hovered, void* qtWidget)
{
    auto* button = itemCast<ButtonEx>(item);
    TOVI_CHECK(button, "button is nullptr", return );
    QtButtonEx* view = button->qtItem();
    TOVI_CHECK(view, "Qt button is nullptr", return );
    TOVI_CHECK(view->appearanceSetting(), "btnSetting is nullptr", return );
    // An item without an `Info` has nothing to put in a balloon, so neither entering nor leaving
    // it goes further.
    if (!item->info())
        return;
    showBalloon(item, hovered, qtWidget);
}

void MainToolbar::onCheckStatusChanged(CheckButton* button)
{
    TOVI_CHECK(button, "checkButton为空!", return );
    // The toolbar's own check buttons carry their command key; only menu entries carry an option.
    const MenuOption* option = button->userData().tryCast<MenuOption>();
    // Picking small icons while big icons are checked concerns two rows. A report from the row
    // that lost its check ends here, and only the newly checked one changes the style.
    if (!button->isChecked() || !option)
        return;
    switch (*option) {
    case BigIcons:
        showBigMenuIcon();
        return;
    case SmallIcons:
        showSmallMenuIcon();
        return;
    case ShowCaptions:
        showCaption();
        return;
    case HideCaptions:
        hideCaption();
        return;
    }
    TOVI_WARN("unsupport option");
}

void MainToolbar::onHeightChanged(Toolbar*, int height)
{
    ArrangementArea* area = arrangementArea();
    // A height reported while there is no area is dropped, not kept for a later one.
    if (!area)
        return;
    area->setFixedHeight(height);
    area->submit(false);
}

void MainToolbar::onQtMousePressed(Toolbar* toolbar, void* mouseEvent)
{
    auto* event = static_cast<QMouseEvent*>(mouseEvent);
    TOVI_CHECK(event, "qtMouseEvt为空", return );
    if (event->button() != Qt::RightButton || !toolbar)
        return;
    // Built once and then reused, so the user's checks are still there at the next opening.
    if (!m_contextMenu)
        buildContextMenu(toolbar);
    // The position is the event's global one, not one relative to the toolbar.
    m_contextMenu->popup(event->globalPos().x(), event->globalPos().y());
}

void MainToolbar::buildContextMenu(Toolbar* toolbar)
{
    m_contextMenu = plix::makeOwner<DropDownBoard>(plix::UniqueString::Find("MainToolbar/ContextMenu", true), toolbar);
    const plix::TranslatorManager* translator = plix::TranslatorManager::Get();
    for (const MenuEntry& entry : kMenuEntries) {
        if (entry.separatorBefore)
            m_contextMenu->addSeparator();
        auto row = plix::makeOwner<CheckButton>(m_contextMenu.get());
        const std::wstring text = translator->Translate("ZantheraFramework", std::wstring(entry.text));
        Info info(text, text);
        row->assignInfo(info);
        row->setHasIndicator(false);
        row->setCheckType(CheckButton::Exclusive);
        // The option has to be in place before `setCheck` below: without it `onCheckStatusChanged`
        // would take the row for one of the toolbar's own check buttons and ignore it.
        row->setUserData(plix::Any(entry.option));
        CheckButton* added = row.get();
        // Checking the first row reaches `onCheckStatusChanged` like a user's choice would.
        added->setCheck(entry.checked);
        m_contextMenu->addMenuItem(std::move(row));
    }
}

void MainToolbar::showBigMenuIcon()
{
    changeIconStyle(true);
}

void MainToolbar::showSmallMenuIcon()
{
    changeIconStyle(false);
}

void MainToolbar::showCaption()
{
    if (Toolbar* toolbar = rawToolbar())
        changeCaptionVisibility(toolbar, true);
}

void MainToolbar::hideCaption()
{
    if (Toolbar* toolbar = rawToolbar())
        changeCaptionVisibility(toolbar, false);
}

void MainToolbar::changeIconStyle(bool big)
{
    Toolbar* toolbar = rawToolbar();
    if (!toolbar)
        return;
    const auto style = big ? AppearanceSetting::EStyle::MainToolbar : AppearanceSetting::EStyle::MainToolbarSmallIcons;
    toolbar->changeAppearanceSetting([style](AppearanceSetting* setting) {
        TOVI_CHECK(setting, "setting为空", return );
        setting->setStyle(style);
    });
    // Without an area only the style changes; the height is not remembered.
    if (ArrangementArea* area = arrangementArea()) {
        area->setHeight(big ? kBigIconsHeight : kSmallIconsHeight);
        area->submit(false);
    }
}

}  // namespace tovi
