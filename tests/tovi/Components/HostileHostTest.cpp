#include "support/ButtonViews.h"
#include "support/ColorDialogs.h"
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/FakeDisplays.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/ContextMenu.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/FamilyPanel/FamilyPanel.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtButton/QtToolButton.h>
#include <tovi/Base/Items/Qt/QtCheck.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypes.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Items/Qt/QtMenu.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/Qt/QtTab.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Table/Table.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>
#include <tovi/Base/Items/Tree/TreeNode.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/TrashBin/TrashBin.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/ColorPicker.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/Components/DynamicZone.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Components/MainTitleBar.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/ColorBoards/QtColorBoards.h>
#include <tovi/Components/Qt/ColorBoards/QtColorPicker.h>
#include <tovi/Components/Qt/QtBulletin.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/Qt/QtPalletFooter.h>
#include <tovi/Components/Qt/QtPalletHeader.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/PreferencesChangedEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/SwitchWorkspaceEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/CommandManager.h>
#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A host that turns on the library at every kind of callback it is handed: the handler deletes
// the sender, rebuilds the toolbar or panel that holds it, closes its window or ends the work
// bench (stage 4). Each case fires the callback the way a user's input does, and then checks that
// the library survived and still answers. The sanitizers judge what the checks cannot see.

namespace tovi::test {
namespace {

enum class Act { DeleteSender, RebuildHolder, CloseWindow, GoToStageFour };

const char* nameOf(Act act)
{
    switch (act) {
    case Act::DeleteSender:
        return "DeletesTheSender";
    case Act::RebuildHolder:
        return "RebuildsItsHolder";
    case Act::CloseWindow:
        return "ClosesTheWindow";
    case Act::GoToStageFour:
        return "GoesToStageFour";
    }
    return "";
}

template<class Args> Args* as(INotificationCenterEventArgs* args)
{
    return args ? static_cast<Args*>(args->QueryObject(Args::ClassType())) : nullptr;
}

/// Hears one channel of the notification centre while it lives.
class Listener : public INotificationCenterEventHandler {
public:
    Listener(ENotificationChannel channel, std::function<void(INotificationCenterEventArgs*)> hear)
        : m_channel(channel), m_hear(std::move(hear))
    {
        NotificationCenter::get()->subscribe(m_channel, this);
    }
    ~Listener() override { NotificationCenter::get()->unsubscribe(m_channel, this); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    void onEvent(INotificationCenterEventArgs* args) override { m_hear(args); }

private:
    ENotificationChannel m_channel;
    std::function<void(INotificationCenterEventArgs*)> m_hear;
};

/// A host command that brackets its run as hosts must. `run` may destroy the command itself.
class Command : public ButtonToolDefinition {
public:
    explicit Command(const wchar_t* key) : ButtonToolDefinition(key, true, plix::makeOwner<Info>(key, L"tip")) { }
    void onClicked() override
    {
        const std::wstring id = key();
        const std::function<void()> action = run;
        Utility::setExecutingCommand(id, true, nullptr);
        if (action)
            action();
        Utility::setExecutingCommand(id, false, nullptr);
    }
    std::function<void()> run;
};

/// A host drop-down menu of two rows, filled after stage 2 as hosts must. `picked` may destroy
/// the menu itself.
class MenuCommand : public DropdownMenuToolDefinition {
public:
    MenuCommand() : DropdownMenuToolDefinition(L"HostileMenu", plix::makeOwner<Info>(L"Snap", L"tip")) { }
    void fill()
    {
        addMenuItem(Info(L"To grid"), MenuItemType::PushButtonItem);
        addMenuItem(Info(L"To ends"), MenuItemType::PushButtonItem);
    }
    void onCurrentIndexChanged(int, Item*) override
    {
        const std::function<void()> action = picked;
        if (action)
            action();
    }
    std::function<void()> picked;
};

const QByteArray kRibbonAddIn = R"(<Toolbar>
  <Block><Button ID="HostileRibbon"/><DropdownMenu ID="HostileMenu"/></Block>
</Toolbar>)";

constexpr int kToolsPanel = 0;
constexpr int kPropertiesPanel = 1;

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TrashBin::get().clear();
}

QWidget* widgetOf(const Item* item)
{
    QtItem* view = item ? item->getQtItem() : nullptr;
    return view ? view->castQWidget() : nullptr;
}

bool clickOn(QWidget* widget)
{
    if (!widget)
        return false;
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    return true;
}

/// What a host makes before the work bench starts, and the work bench itself, at stage 3.
class Host {
public:
    Host()
        : m_addIns(ENotificationChannel::eOutput, [this](INotificationCenterEventArgs* args) {
              if (auto* files = as<MinorConfigurationsEventArgs>(args);
                  files && files->configurationType() == MinorConfigurationsEventArgs::Toolbar)
                  files->addFilePath(m_ribbonFile);
              if (auto* panels = as<GetDynamicPanelEventArgs>(args))
                  addPanels(*panels);
              if (auto* close = as<CloseDesktopEventArgs>(args))
                  close->setWantToCloseDesktop(true);
              // Space, Return and Escape reach the widgets.
              if (auto* key = as<ProcessKeyEventArgs>(args))
                  key->setKeyEventAccept(true);
          })
    {
        // Window tests of this process install hostings of their own; bring back the library's.
        QtWindow::Hosting hosting;
        hosting.mainWindow
            = []() -> QWidget* { return WorkBench::get() ? WorkBench::get()->qtWorkBenchWindow() : nullptr; };
        hosting.makeTitleBar = &WindowTitleBar::make;
        QtWindow::setHosting(std::move(hosting));
        ribbonCommand = std::make_unique<Command>(L"HostileRibbon");
        panelCommand = std::make_unique<Command>(L"HostilePanel");
        menuCommand = std::make_unique<MenuCommand>();
        workBench.setWorkStage(EWorkStage::Initialized);
        workBench.setWorkStage(EWorkStage::WelcomePanel);
        menuCommand->fill();
        workBench.setWorkStage(EWorkStage::Desktop);
        if (QWidget* window = workBench.qtWorkBenchWindow())
            window->resize(1600, 900);
        settle();
    }
    ~Host()
    {
        if (workBench.workStage() != EWorkStage::Closed)
            workBench.setWorkStage(EWorkStage::Closed);
        settle();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    QWidget* window() const { return workBench.qtWorkBenchWindow(); }

    std::unique_ptr<Command> ribbonCommand;
    std::unique_ptr<Command> panelCommand;
    std::unique_ptr<MenuCommand> menuCommand;

private:
    void addPanels(GetDynamicPanelEventArgs& request)
    {
        auto tools = plix::makeOwner<DynamicPanel>(
            L"HostileTools", plix::UniqueString::Find("HostileTools", true), L"Tools", EItemType::Block);
        auto properties = plix::makeOwner<DynamicPanel>(L"HostileProperties",
            plix::UniqueString::Find("HostileProperties", true), L"Properties", EItemType::NameValuePairs);
        request.add(tools);
        request.add(properties);
    }

    ConfigurationFiles m_files;
    std::wstring m_ribbonFile = m_files.write("HostileRibbon.xml", kRibbonAddIn);
    Listener m_addIns;

    /// Undoes, once the work bench has gone, what its going did to the process: the hosting of
    /// windows, and the quit that its desktop widget asked for.
    struct AfterTheWorkBench {
        ~AfterTheWorkBench()
        {
            QtWindow::setHosting({});
            recoverFromQuit();
        }
    } m_after;

public:
    WorkBench workBench;
};

/// A window of the host's own, shown, with a column layout for what the host puts in it; a close
/// deletes it.
QWidget* showHostWindow()
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    new QVBoxLayout(window);
    window->resize(400, 300);
    window->show();
    return window;
}

/// One kind of callback: makes its sender, fires it as a user would and carries out the acts.
class Scene {
public:
    explicit Scene(Host& host) : host(host) { }
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Gives the current sender the user's input; false when there is no sender to give it to.
    virtual bool fire() = 0;
    /// Whether the sender is the host's own and stays after the work bench closed its stages.
    virtual bool outlivesTheStages() const { return false; }
    /// Gives the input once more to the widget that showed the first sender, while it lingers.
    virtual void fireStale() { }
    virtual void deleteSender() = 0;
    /// Builds the holder of the sender anew, with a new sender in it.
    virtual void rebuildHolder() = 0;
    virtual void closeWindow() { host.window()->close(); }
    virtual void reopenWindow() { host.window()->show(); }

    /// What every handler of the scene calls: counts the callback and, the first time, acts.
    void hostile()
    {
        if (++heard > 1)
            return;
        switch (act) {
        case Act::DeleteSender:
            deleteSender();
            break;
        case Act::RebuildHolder:
            rebuildHolder();
            break;
        case Act::CloseWindow:
            closeWindow();
            break;
        case Act::GoToStageFour:
            host.workBench.setWorkStage(EWorkStage::Closed);
            break;
        }
    }

    Host& host;
    Act act = Act::DeleteSender;
    int heard = 0;
};

/// Builds a component's toolbar anew, as a host can: by taking it out of its area and putting
/// it back.
void rebuildInItsArea(ArrangementAreaContent* component)
{
    ArrangementArea* area = component ? component->arrangementArea() : nullptr;
    ASSERT_NE(area, nullptr);
    area->disconnectFromArrangementAreaContent();
    area->setArrangementAreaContent(component);
}

/// The widget of the ribbon's button bound to the command `key`, or null.
QWidget* ribbonButton(const std::wstring& key)
{
    MainToolbar* ribbon = MainToolbar::get();
    Toolbar* toolbar = ribbon ? ribbon->rawToolbar() : nullptr;
    if (!toolbar)
        return nullptr;
    for (Item* content : toolbar->rawContents())
        if (auto* block = itemCast<Block>(content))
            for (Item* control : block->rawContents())
                if (auto* found = itemCast<ButtonEx>(control)) {
                    const std::wstring* bound = found->userData().tryCast<std::wstring>();
                    if (bound && *bound == key)
                        return widgetOf(found);
                }
    return nullptr;
}

/// A ribbon button bound to a host command; deleting its sender unloads the command.
class RibbonCommand : public Scene {
public:
    explicit RibbonCommand(Host& host) : Scene(host)
    {
        host.ribbonCommand->run = [this] { hostile(); };
        m_stale = button();
    }
    bool fire() override { return clickOn(button()); }
    void fireStale() override { clickOn(m_stale); }
    void deleteSender() override { host.ribbonCommand.reset(); }
    /// Reads the ribbon anew, with the command loaded again when it was unloaded.
    void rebuildHolder() override
    {
        if (!host.ribbonCommand) {
            host.ribbonCommand = std::make_unique<Command>(L"HostileRibbon");
            host.ribbonCommand->run = [this] { hostile(); };
        }
        rebuildInItsArea(MainToolbar::get());
    }

private:
    static QWidget* button() { return ribbonButton(L"HostileRibbon"); }

    QPointer<QWidget> m_stale;
};

/// A row picked on the board of a ribbon drop-down button bound to a host menu; deleting the
/// sender unloads the menu.
class RibbonMenuEntry : public Scene {
public:
    explicit RibbonMenuEntry(Host& host) : Scene(host)
    {
        host.menuCommand->picked = [this] { hostile(); };
    }
    bool fire() override
    {
        auto* button = dynamic_cast<QtToolButton*>(ribbonButton(L"HostileMenu"));
        if (!button || !clickOn(button))
            return false;
        QtDropDownBoard* board = button->dropDownBoard();
        QtItem* row = board && board->isVisible() ? board->qtItemAt(0) : nullptr;
        return row && clickOn(row->castQWidget());
    }
    void deleteSender() override { host.menuCommand.reset(); }
    /// Reads the ribbon anew, with the menu loaded again when it was unloaded, and fills the menu
    /// again: its boards hold the rows, so a board made by the new reading starts empty.
    void rebuildHolder() override
    {
        if (!host.menuCommand) {
            host.menuCommand = std::make_unique<MenuCommand>();
            host.menuCommand->picked = [this] { hostile(); };
        }
        rebuildInItsArea(MainToolbar::get());
        host.menuCommand->fill();
    }
};

/// A command button of a dynamic button panel; the panel is cleared off the screen or shown anew.
class PanelCommand : public Scene {
public:
    explicit PanelCommand(Host& host) : Scene(host)
    {
        host.panelCommand->run = [this] { hostile(); };
        rebuildHolder();
        m_stale = button();
    }
    bool fire() override { return clickOn(button()); }
    void fireStale() override { clickOn(m_stale); }
    void deleteSender() override { DynamicZone::get()->clearDynamicPanelAt(kToolsPanel); }
    void rebuildHolder() override
    {
        DynamicPanel* panel = DynamicZone::get()->refreshDynamicPanelAt(kToolsPanel);
        ASSERT_NE(panel, nullptr);
        plix::OwnerPtr<BlockBuilder> builder = panel->blockBuilder();
        ASSERT_TRUE(builder);
        builder->addButton(L"HostilePanel", false, false, nullptr);
    }

private:
    static QWidget* button()
    {
        DynamicZone* zone = DynamicZone::get();
        DynamicPanel* panel = zone ? zone->getDynamicPanelAt(kToolsPanel) : nullptr;
        Toolbar* toolbar = panel ? panel->rawToolbar() : nullptr;
        if (!toolbar || toolbar->rawContents().empty())
            return nullptr;
        auto* block = itemCast<Block>(toolbar->rawContents().front());
        return block && block->hasContents() ? widgetOf(block->rawContents().front()) : nullptr;
    }

    QPointer<QWidget> m_stale;
};

/// A check of the property grid, fed by a host value input; deleting the sender destroys the
/// host's inputs while their change is being told.
class PropertyValue : public Scene {
public:
    explicit PropertyValue(Host& host)
        : Scene(host), m_changes(ENotificationChannel::eOutput, [this](INotificationCenterEventArgs* args) {
              if (auto* change = as<ValueInputChangeEventArgs>(args); change && m_inputs)
                  hostile();
          })
    {
        rebuildHolder();
    }
    bool fire() override
    {
        QWidget* check = checkWidget();
        if (!check)
            return false;
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        return true;
    }
    void deleteSender() override { m_inputs.reset(); }
    void rebuildHolder() override
    {
        m_inputs = std::make_unique<ValueInputSet>();
        auto name = plix::makeOwner<Info>(L"Visible");
        plix::OwnerPtr<ValueInputBase> flag(new BoolValueInput(1, false, name));
        m_inputs->add(flag);
        DynamicPanel* panel = DynamicZone::get()->refreshDynamicPanelAt(kPropertiesPanel);
        ASSERT_NE(panel, nullptr);
        panel->setValueInputSet(m_inputs.get());
    }

private:
    static QWidget* checkWidget()
    {
        DynamicZone* zone = DynamicZone::get();
        DynamicPanel* panel = zone ? zone->getDynamicPanelAt(kPropertiesPanel) : nullptr;
        Toolbar* toolbar = panel ? panel->rawToolbar() : nullptr;
        auto* grid = toolbar && !toolbar->rawContents().empty()
            ? itemCast<NameValuePairs>(toolbar->rawContents().front())
            : nullptr;
        if (!grid || grid->rawContents().empty())
            return nullptr;
        auto* row = itemCast<NameValuePair>(grid->rawContents().front());
        Check* check = row ? itemCast<Check>(row->value()) : nullptr;
        return check && check->qtItem() ? check->qtItem()->castQWidget() : nullptr;
    }

    std::unique_ptr<ValueInputSet> m_inputs;
    Listener m_changes;
};

/// A toolbar the host makes and shows in a window of its own, which it lets go when closed. The
/// host rebuilds it as a host can: new contents, and a new view for them.
class HostToolbar : public Scene, public IItemEventHandler {
public:
    HostToolbar(Host& host, AppearanceSetting::EStyle style) : Scene(host)
    {
        auto look = plix::makeOwner<AppearanceSetting>(style);
        m_toolbar.setAppearanceSetting(look);
        m_toolbar.setEventHandler(this);
        m_window = showHostWindow();
    }
    ~HostToolbar() override
    {
        delete m_window.data();
        m_toolbar.disconnectFromQtItem();
    }
    void rebuildHolder() override
    {
        m_toolbar.clearContents();
        m_toolbar.disconnectFromQtItem();
        if (m_view)
            m_view->deleteLater();
        fill();
        if (!m_window)
            return;
        m_view = new QtToolbar(&m_toolbar, Direction::Vertical);
        m_window->layout()->addWidget(m_view);
        filled();
    }
    void closeWindow() override { m_window->close(); }
    void reopenWindow() override { }
    bool outlivesTheStages() const override { return true; }

protected:
    /// Adds the contents that the new view shows.
    virtual void fill() = 0;
    /// Completes the contents once their views exist.
    virtual void filled() { }

    Toolbar m_toolbar {plix::UniqueString::Find("HostileHostToolbar", true)};
    QPointer<QWidget> m_window;
    QPointer<QtToolbar> m_view;
};

/// A control in a block of a host toolbar; deleting the sender empties the block.
class HostBlockControl : public HostToolbar {
public:
    explicit HostBlockControl(Host& host) : HostToolbar(host, AppearanceSetting::EStyle::BottomToolbar) { }
    void deleteSender() override { m_block->clearContents(); }

protected:
    void fill() override
    {
        m_block = m_toolbar.addBlock();
        addControl(*m_block);
    }
    void filled() override { m_block->dumpContents(); }
    virtual void addControl(Block& block) = 0;
    Item* control() const { return m_block && m_block->hasContents() ? m_block->rawContents().front() : nullptr; }

private:
    Block* m_block = nullptr;
};

/// A push button in a block of a host toolbar.
class HostToolbarButton : public HostBlockControl {
public:
    explicit HostToolbarButton(Host& host) : HostBlockControl(host)
    {
        rebuildHolder();
        m_stale = widgetOf(control());
    }
    bool fire() override { return clickOn(widgetOf(control())); }
    void fireStale() override { clickOn(m_stale); }
    void onClicked(Item*) override { hostile(); }

protected:
    void addControl(Block& block) override { block.addButton(EItemType::PushButton)->setInfo(&m_caption); }

private:
    const Info m_caption {L"Press"};
    QPointer<QWidget> m_stale;
};

/// The pointer coming over a push button of a host toolbar; the handler hears the button hovered.
/// The ribbon's buttons tell their hover to the ribbon alone, which shows their balloon: a host
/// hears hovering only on toolbars of its own.
class HostToolbarHover : public HostToolbarButton {
public:
    using HostToolbarButton::HostToolbarButton;
    bool fire() override
    {
        QWidget* view = widgetOf(control());
        if (!view)
            return false;
        // The pointer leaves first, so that each coming over is a new one.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &leave);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(view, &enter);
        return true;
    }
    void fireStale() override { }
    void onClicked(Item*) override { }
    void onHovered(Item*, bool hovered, void*) override
    {
        if (hovered)
            hostile();
    }
};

/// A row picked on the board of a combo box in a host toolbar.
class ComboPick : public HostBlockControl {
public:
    explicit ComboPick(Host& host) : HostBlockControl(host) { rebuildHolder(); }
    bool fire() override
    {
        auto* view = dynamic_cast<QtToolButton*>(widgetOf(control()));
        if (!view || !clickOn(view))
            return false;
        QtDropDownBoard* board = view->dropDownBoard();
        QtItem* row = board && board->isVisible() ? board->qtItemAt(1) : nullptr;
        if (!row)
            return false;
        m_picking = true;
        clickOn(row->castQWidget());
        m_picking = false;
        return true;
    }
    /// Only the pick that a click made is the host's callback; the board picks its first row of
    /// its own accord as its view is built.
    void onCurrentIndexChanged(DropDownBoard*, int, Item*) override
    {
        if (std::exchange(m_picking, false))
            hostile();
    }

protected:
    void addControl(Block& block) override
    {
        auto* combo = itemCast<ComboBoxButton>(block.addButton(EItemType::ComboBoxButton));
        DropDownBoard* board = combo->dropDownBoard();
        for (const wchar_t* caption : {L"Thin", L"Bold"}) {
            plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, board);
            row->assignInfo(Info(caption));
            board->addMenuItem(plix::OwnerPtr<Item>(std::move(row)));
        }
    }

private:
    bool m_picking = false;
};

/// A row ticked on the board of a check list in a host toolbar; the board stays open.
class CheckListTick : public HostBlockControl {
public:
    explicit CheckListTick(Host& host) : HostBlockControl(host) { rebuildHolder(); }
    bool fire() override
    {
        auto* view = dynamic_cast<QtToolButton*>(widgetOf(control()));
        if (!view)
            return false;
        QtDropDownBoard* board = view->dropDownBoard();
        if ((!board || !board->isVisible()) && !clickOn(view))
            return false;
        QPointer<QtDropDownBoard> shown = view->dropDownBoard();
        if (!QTest::qWaitFor([&] { return shown && shown->isVisible(); }, 1000))
            return false;
        QtItem* row = shown->qtItemAt(0);
        if (!row)
            return false;
        m_ticking = true;
        clickOn(row->castQWidget());
        m_ticking = false;
        return true;
    }
    /// Only the tick that a click made is the host's callback; the rows report their ticks of
    /// their own accord as their views are built.
    void onCheckStatusChanged(CheckButton*) override
    {
        if (std::exchange(m_ticking, false))
            hostile();
    }

protected:
    void addControl(Block& block) override
    {
        CheckListButton* list = block.addCheckList();
        list->addItem(Info(L"Walls"), true);
        list->addItem(Info(L"Doors"), true);
        list->dropDownBoard()->setCloseOnClick(false);
    }

private:
    bool m_ticking = false;
};

/// The board of a check list in a host toolbar closing after a tick, which reports every state.
class CheckListClose : public CheckListTick {
public:
    using CheckListTick::CheckListTick;
    bool fire() override
    {
        if (!CheckListTick::fire())
            return false;
        auto* view = dynamic_cast<QtToolButton*>(widgetOf(control()));
        QtDropDownBoard* board = view ? view->dropDownBoard() : nullptr;
        if (board && board->isVisible())
            board->hide();
        return true;
    }
    void onCheckStatusChanged(CheckButton*) override { }
    void onCheckStatusChanged(DropDownBoard*, const std::vector<bool>&) override { hostile(); }
};

/// A text a user edits and confirms with Return in a host toolbar.
class TextChange : public HostBlockControl {
public:
    explicit TextChange(Host& host) : HostBlockControl(host) { rebuildHolder(); }
    bool fire() override
    {
        auto* text = itemCast<Text>(control());
        QtText* view = text ? text->qtItem() : nullptr;
        QLineEdit* edit = view ? view->lineEditCell() : nullptr;
        if (!edit)
            return false;
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(++m_typed));
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    }
    void onTextChanged(Text*) override { hostile(); }

protected:
    void addControl(Block& block) override { block.addText()->setText(L"0", false); }

private:
    int m_typed = 0;
};

/// A check of a host toolbar, ticked or cleared by a click.
class CheckToggle : public HostBlockControl {
public:
    explicit CheckToggle(Host& host) : HostBlockControl(host) { rebuildHolder(); }
    bool fire() override
    {
        auto* check = itemCast<Check>(control());
        QWidget* view = check && check->qtItem() ? check->qtItem()->castQWidget() : nullptr;
        if (!view)
            return false;
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(6, view->height() / 2));
        return true;
    }
    void onCheckStatusChanged(Check*, bool) override { hostile(); }

protected:
    void addControl(Block& block) override { block.addCheck()->setInfo(&m_caption); }

private:
    const Info m_caption {L"Snap"};
};

/// A node of a tree board in a host toolbar.
class TreeNodeClick : public HostToolbar {
public:
    explicit TreeNodeClick(Host& host) : HostToolbar(host, AppearanceSetting::EStyle::TreeWithNodeButtons)
    {
        rebuildHolder();
    }
    bool fire() override
    {
        QtTreeBoard* view = m_board ? m_board->qtItem() : nullptr;
        if (!view || m_board->rawTrees().empty())
            return false;
        const QRect rect = view->visualRect(view->indexFromNode(m_board->rawTrees().front()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        return true;
    }
    void deleteSender() override { m_board->rawTrees().front()->deleteSelf(); }
    void onTreeItemClicked(TreeNode*) override { hostile(); }

protected:
    TreeBoard* board() const { return m_board; }
    TreeNode* first() const { return m_board && !m_board->rawTrees().empty() ? m_board->rawTrees().front() : nullptr; }
    void fill() override { m_board = m_toolbar.addTreeBoard(); }
    void filled() override
    {
        m_board->addTree()->setInfo(0, Info(L"Walls"), L"");
        m_board->addTree()->setInfo(0, Info(L"Doors"), L"");
    }

private:
    TreeBoard* m_board = nullptr;
};

/// A double click on a node of a tree board in a host toolbar.
class TreeNodeDoubleClick : public TreeNodeClick {
public:
    using TreeNodeClick::TreeNodeClick;
    bool fire() override
    {
        QtTreeBoard* view = first() ? board()->qtItem() : nullptr;
        if (!view)
            return false;
        // A first click, then the second press that Qt reports as the double click.
        const QPoint at = view->visualRect(view->indexFromNode(first())).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    void onTreeItemClicked(TreeNode*) override { }
    void onTreeItemDbClicked(TreeNode*) override { hostile(); }
};

/// A right click on a node of a tree board in a host toolbar, where a host opens its menu.
class TreeNodeRightClick : public TreeNodeClick {
public:
    using TreeNodeClick::TreeNodeClick;
    bool fire() override
    {
        QtTreeBoard* view = first() ? board()->qtItem() : nullptr;
        if (!view)
            return false;
        QTest::mouseClick(
            view->viewport(), Qt::RightButton, {}, view->visualRect(view->indexFromNode(first())).center());
        return true;
    }
    void onTreeItemClicked(TreeNode*) override { }
    void onTreeItemRButtonClicked(TreeNode*, int, int) override { hostile(); }
};

/// A drag off a node of a tree board in a host toolbar; the handler answers that the node stays.
class TreeNodeDrag : public TreeNodeClick {
public:
    using TreeNodeClick::TreeNodeClick;
    bool fire() override
    {
        TreeNode* node = first();
        QtTreeBoard* view = node ? board()->qtItem() : nullptr;
        if (!view)
            return false;
        node->enabledDrag(true);
        const QPoint start = view->visualRect(view->indexFromNode(node)).center();
        const QPoint end = start + QPoint(30, 0);
        QPointer<QWidget> viewport = view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
        if (viewport)
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        return true;
    }
    void onTreeItemClicked(TreeNode*) override { }
    bool onDragOff(TreeNode*) override
    {
        hostile();
        return false;
    }
};

/// A colour row of a host's property grid, answered in the colour dialog its swatch opens.
/// Deleting the sender takes the grid off its toolbar.
class PropertyColour : public HostToolbar {
public:
    explicit PropertyColour(Host& host) : HostToolbar(host, AppearanceSetting::EStyle::PanelNameValuePairs)
    {
        rebuildHolder();
    }
    bool fire() override
    {
        QtColorControl* button = m_colour ? m_colour->qtItem() : nullptr;
        // The dialog opens in a pallet of the work bench: once it has closed its stages, the
        // swatch opens none, and nothing would answer the wait for one.
        if (!button || host.workBench.workStage() == EWorkStage::Closed)
            return false;
        // Each answer is a colour not yet picked, or the row would have nothing to report.
        const QColor picked(10 * ++m_picks, 20, 30);
        whenColorDialogShows([picked](QtColorDialog& dialog) {
            dialog.findChild<QColorDialog*>()->setCurrentColor(picked);
            for (auto* answer : dialog.findChildren<QtColorDialogButton*>())
                if (answer->kind() == QtColorDialogButton::eOk)
                    answer->click();
        });
        button->click();
        return true;
    }
    void deleteSender() override
    {
        m_toolbar.clearContents();
        m_colour = nullptr;
    }
    void onColorChanged(ColorControl*) override { hostile(); }

protected:
    void fill() override
    {
        m_grid = m_toolbar.addNameValuePairs();
        m_colour = m_grid->addColorControl(plix::makeOwner<Info>(L"Colour"));
    }
    void filled() override { m_grid->dumpContents(); }

private:
    NameValuePairs* m_grid = nullptr;
    ColorControl* m_colour = nullptr;
    int m_picks = 0;
};

/// A host's own button in a row of its property grid, which tells the host through the row's
/// agent when clicked. Deleting the sender takes the grid off its toolbar, and the button with it.
class WidgetAgentEvent : public HostToolbar {
public:
    explicit WidgetAgentEvent(Host& host) : HostToolbar(host, AppearanceSetting::EStyle::PanelNameValuePairs)
    {
        rebuildHolder();
    }
    bool fire() override { return clickOn(m_button); }
    void deleteSender() override { m_toolbar.clearContents(); }
    void onWidgetAgentEvent(WidgetAgent*) override { hostile(); }

protected:
    void fill() override
    {
        m_grid = m_toolbar.addNameValuePairs();
        WidgetAgent* agent = m_grid->addWidgetAgent(plix::makeOwner<Info>(L"Level"));
        auto* button = new QPushButton(QStringLiteral("Pick"));
        QObject::connect(button, &QPushButton::clicked, [button] {
            if (QtWidgetAgent* view = agentOf(button))
                view->sendEvent();
        });
        agent->setQtWidget(button);
        m_button = button;
    }
    void filled() override { m_grid->dumpContents(); }

private:
    NameValuePairs* m_grid = nullptr;
    QPointer<QPushButton> m_button;
};

/// A press on the bare face of a toolbar the host makes, in a window of its own, as a host that
/// moves its floating toolbar hears it. The toolbar is the sender: the host deletes it, or makes
/// a new one with a new view.
class ToolbarPress : public Scene, public IItemEventHandler {
public:
    explicit ToolbarPress(Host& host) : Scene(host)
    {
        m_window = showHostWindow();
        rebuildHolder();
    }
    ~ToolbarPress() override
    {
        delete m_window.data();
        m_toolbar.reset();
    }
    bool fire() override
    {
        if (!m_view || !m_toolbar)
            return false;
        press(m_view);
        return true;
    }
    /// Presses the view that showed the first toolbar: the one rebuilding let go, or the one whose
    /// toolbar was deleted.
    void fireStale() override
    {
        if (QWidget* stale = m_stale ? m_stale : m_view)
            press(stale);
    }
    void deleteSender() override { m_toolbar.reset(); }
    void rebuildHolder() override
    {
        m_stale = m_view;
        if (m_view)
            m_view->deleteLater();
        m_toolbar.reset();
        m_toolbar = std::make_unique<Toolbar>(plix::UniqueString::Find("HostilePressedToolbar", true));
        auto look = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::BottomToolbar);
        m_toolbar->setAppearanceSetting(look);
        m_toolbar->setEventHandler(this);
        if (!m_window)
            return;
        m_view = new QtToolbar(m_toolbar.get(), Direction::Horizontal);
        m_view->setMinimumSize(200, 40);
        m_window->layout()->addWidget(m_view);
    }
    void closeWindow() override { m_window->close(); }
    void reopenWindow() override { }
    bool outlivesTheStages() const override { return true; }
    void onQtMousePressed(Toolbar*, void*) override { hostile(); }

protected:
    /// Presses the view, draws the pointer across it and lets go, each step only while it lives.
    static void press(QWidget* view)
    {
        QPointer<QWidget> alive = view;
        const QPoint start(10, 10);
        const QPoint end(60, 12);
        QTest::mousePress(alive, Qt::LeftButton, {}, start);
        if (!alive)
            return;
        QMouseEvent move(QEvent::MouseMove, end, alive->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(alive, &move);
        if (alive)
            QTest::mouseRelease(alive, Qt::LeftButton, {}, end);
    }

private:
    std::unique_ptr<Toolbar> m_toolbar;
    QPointer<QtToolbar> m_view;
    QPointer<QtToolbar> m_stale;
    QPointer<QWidget> m_window;
};

/// The pointer drawn across a toolbar the host makes, as a host that moves it with the pointer.
class ToolbarDrag : public ToolbarPress {
public:
    using ToolbarPress::ToolbarPress;
    void onQtMousePressed(Toolbar*, void*) override { }
    void onDraggingAndMoving(Toolbar*, int, int, int, int) override { hostile(); }
};

/// A row header button of a table the host builds and shows in a window of its own. The table
/// is the host's: deleting the sender deletes the table under its view, and rebuilding makes a
/// new table and a new view, as a host does when its data change.
class TableRowButton : public Scene, public IItemEventHandler {
public:
    explicit TableRowButton(Host& host) : Scene(host)
    {
        m_window = showHostWindow();
        rebuildHolder();
    }
    ~TableRowButton() override { delete m_window.data(); }
    bool fire() override
    {
        QWidget* header = m_view && m_table ? m_view->cellWidget(1, 0) : nullptr;
        const QList<QAbstractButton*> buttons
            = header ? header->findChildren<QAbstractButton*>() : QList<QAbstractButton*>();
        return !buttons.isEmpty() && clickOn(buttons.front());
    }
    void deleteSender() override { m_table = nullptr; }
    void rebuildHolder() override
    {
        if (m_view)
            m_view->deleteLater();
        m_table = plix::makeOwner<Table>();
        m_table->setEventHandler(this);
        m_table->addTableHeaderNode(plix::makeOwner<Info>(L""));
        m_table->addTableHeaderNode(plix::makeOwner<Info>(L"Width"));
        m_table->setButtonCountOnRowTableHeader(1);
        TableRow* row = m_table->addTableRow(plix::makeOwner<Info>(L"Table 1"));
        row->addRowHeaderButton(plix::makeOwner<Info>(L"Show"), {});
        row->addCell(plix::makeOwner<Text>(row));
        if (!m_window)
            return;
        m_view = new QtTable(m_table.get());
        m_window->layout()->addWidget(m_view);
    }
    void closeWindow() override { m_window->close(); }
    void reopenWindow() override { }
    bool outlivesTheStages() const override { return true; }
    void onClicked(TableRow*, int) override { hostile(); }

private:
    plix::OwnerPtr<Table> m_table;
    QPointer<QtTable> m_view;
    QPointer<QWidget> m_window;
};

/// A pick of a family type on the board of a host's family-type picker; deleting the sender
/// takes the picker off its toolbar.
class FamilyPick : public HostToolbar {
public:
    explicit FamilyPick(Host& host) : HostToolbar(host, AppearanceSetting::EStyle::FamilyTypes)
    {
        // The picker's search box has no icons unless the host gives it some.
        tolerateDiagnostic("searchAction为空");
        rebuildHolder();
    }
    bool fire() override
    {
        QtFamilyTypes* view = m_picker ? m_picker->qtItem() : nullptr;
        if (!view || m_picker->rawContents().empty())
            return false;
        clickOn(view->familyTypeButton());
        TreeNode* family = m_picker->rawContents().front();
        // Each pick is the type that is not current.
        TreeNode* type = family->rawSubNodes()[m_picker->currentFamilyType() == family->rawSubNodes()[0] ? 1 : 0];
        QtTreeBoard* tree = view->treeView();
        const int before = heard;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(tree->indexFromNode(type)).center());
        // The pick reaches the host once the tree has handled the click.
        return QTest::qWaitFor([&] { return heard > before; }, 2000);
    }
    void deleteSender() override { m_toolbar.clearContents(); }
    void onCurrentFamilyTypeChanged(FamilyTypes*, TreeNode*, TreeNode*) override { hostile(); }

protected:
    void fill() override { m_picker = m_toolbar.addFamilyTypes(); }
    void filled() override
    {
        TreeNode* tables = m_picker->addFamily();
        tables->setInfo(0, Info(L"Tables"), L"");
        for (const wchar_t* type : {L"600*1200", L"300*600"})
            m_picker->addFamilyType(tables)->setInfo(0, Info(type), L"");
        m_picker->setCurrentFamilyType(tables->rawSubNodes().front(), false, L"");
    }

private:
    FamilyTypes* m_picker = nullptr;
};

/// A host's family panel: the text typed into its search box, and its cloud button. Deleting the
/// sender takes the panel off its toolbar.
class FamilyPanelScene : public HostToolbar {
public:
    explicit FamilyPanelScene(Host& host)
        : HostToolbar(host, AppearanceSetting::EStyle::TreeWithSearchBoxAndNodeButtons)
    {
        rebuildHolder();
    }
    void deleteSender() override { m_toolbar.clearContents(); }

protected:
    void fill() override
    {
        m_panel = m_toolbar.addContent<FamilyPanel>();
        m_panel->getSearchBox()->setSearchIcon(L":/images/Search");
    }
    FamilyPanel* panel() const { return m_panel; }

private:
    FamilyPanel* m_panel = nullptr;
};

class FamilySearch : public FamilyPanelScene {
public:
    using FamilyPanelScene::FamilyPanelScene;
    bool fire() override
    {
        QtSearchBox* box = panel() ? panel()->getSearchBox()->qtItem() : nullptr;
        if (!box)
            return false;
        QTest::keyClick(box, Qt::Key_A);
        return true;
    }
    void onSearchFinished(const std::wstring&) override { hostile(); }
};

class FamilyCloudButton : public FamilyPanelScene {
public:
    using FamilyPanelScene::FamilyPanelScene;
    bool fire() override { return panel() && clickOn(panel()->getCloudButton()->qtItem()); }
    void onClicked(Item*) override { hostile(); }
};

/// A tab of the main view tab bar, for a host view.
class ViewTab : public Scene {
public:
    explicit ViewTab(Host& host) : Scene(host)
    {
        send(m_project, ProjectDisplayEventArgs::EType::Opened);
        rebuildHolder();
    }
    /// The host closes its project before it lets go of it, at whatever stage.
    ~ViewTab() override
    {
        if (host.workBench.workStage() == EWorkStage::Closed) {
            // The bar has left its area with the stages, and says so for each view.
            tolerateDiagnostic("Not connected with any arrangement area, yet!");
            tolerateDiagnostic("Failed to handleEvent!");
        }
        for (auto& view : m_project.views)
            announce(AssetDisplayEventArgs::EType::Closed, view.get());
        send(m_project, ProjectDisplayEventArgs::EType::Closed);
        settle();
    }
    void deleteSender() override
    {
        FakeView* view = target();
        announce(AssetDisplayEventArgs::EType::Closed, view);
        // The host lets go of the view once the library was told.
        for (auto it = m_project.views.begin(); it != m_project.views.end(); ++it)
            if (it->get() == view) {
                m_project.order.erase(std::find(m_project.order.begin(), m_project.order.end(), view->id()));
                m_project.views.erase(it);
                break;
            }
    }
    /// Every view of the project goes, and two new ones take their tabs.
    void rebuildHolder() override
    {
        while (!m_project.views.empty()) {
            m_target = m_project.views.front().get();
            deleteSender();
        }
        for (int index = 0; index < 2; ++index) {
            const int serial = ++m_serial;
            FakeView* view = m_project.addView("1-" + std::to_string(serial), L"Plan " + std::to_wstring(serial));
            view->onClose = [this, view] {
                m_target = view;
                hostile();
            };
            view->onActivate = [this, view] {
                m_target = view;
                announce(AssetDisplayEventArgs::EType::Activated, view);
                onActivated();
            };
            announce(AssetDisplayEventArgs::EType::Opened, view);
            announce(AssetDisplayEventArgs::EType::Activated, view);
        }
    }

protected:
    virtual void onActivated() { }
    FakeView* target() const { return m_target; }
    Tab* tabOf(int index) const
    {
        TabBar* bar = ViewTabBar::get() ? ViewTabBar::get()->tabBar() : nullptr;
        return bar && index < int(bar->rawTabs().size()) ? bar->rawTabs()[index] : nullptr;
    }
    static void announce(AssetDisplayEventArgs::EType kind, IAssetDisplay* view)
    {
        AssetDisplayEventArgs args(kind, view);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    }
    static void send(IProjectDisplay& project, ProjectDisplayEventArgs::EType kind)
    {
        ProjectDisplayEventArgs args(kind, &project);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    }

    FakeManager m_manager;
    FakeProject m_project {L"Hostile", &m_manager};
    FakeView* m_target = nullptr;
    int m_serial = 0;
};

/// The close button of the current tab: the host hears `close`.
class ViewTabClose : public ViewTab {
public:
    using ViewTab::ViewTab;
    bool fire() override
    {
        Tab* tab = tabOf(1);
        QtTab* view = tab ? tab->qtItem() : nullptr;
        auto* button = view ? view->findChild<QtTabCloseButton*>() : nullptr;
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return true;
    }
};

/// A click on a tab that is not the current one: the host hears `activate`.
class ViewTabActivate : public ViewTab {
public:
    using ViewTab::ViewTab;
    bool fire() override
    {
        Tab* tab = tabOf(0);
        QtTab* view = tab ? tab->qtItem() : nullptr;
        if (!view)
            return false;
        QWidget* bar = view->parentWidget();
        m_clicked = true;
        QTest::mouseClick(bar, Qt::LeftButton, {}, view->geometry().center());
        const bool heardOf = QTest::qWaitFor([&] { return !m_clicked; }, 2000);
        m_clicked = false;
        return heardOf;
    }

protected:
    /// Only the activation that a click asked for is the host's callback; the library activates
    /// views of its own accord too, as tabs open and close.
    void onActivated() override
    {
        if (!std::exchange(m_clicked, false))
            return;
        hostile();
    }

private:
    bool m_clicked = false;
};

/// A hotkey typed over the host's view in the canvas, which runs a host command; deleting the
/// sender unloads the command, rebuilding binds the hotkey anew.
class TypedHotkey : public ViewTab {
public:
    explicit TypedHotkey(Host& host)
        : ViewTab(host), m_hotkeys(ENotificationChannel::eOutput, [](INotificationCenterEventArgs* args) {
              if (auto* hotkeys = as<HotkeysEventArgs>(args))
                  hotkeys->enableKeyPressHotkey(true);
          })
    {
        rebindHotkey();
    }
    ~TypedHotkey() override { HotkeyManager::get()->DeleteHotKey(kHotkey); }
    bool fire() override
    {
        QWidget* view = m_project.views.empty() ? nullptr : m_project.views.back()->widget.get();
        if (!view || !view->isVisible())
            return false;
        // Typed letters go to the view under the pointer.
        QCursor::setPos(view->mapToGlobal(view->rect().center()));
        if (QApplication::widgetAt(QCursor::pos()) != view)
            return false;
        for (Qt::Key key : {Qt::Key_H, Qt::Key_W, Qt::Key_Space})
            QTest::keyClick(view, key);
        return true;
    }
    void deleteSender() override { host.ribbonCommand.reset(); }
    void rebuildHolder() override { rebindHotkey(); }

private:
    static constexpr const wchar_t* kHotkey = L"HW";

    void rebindHotkey()
    {
        if (!host.ribbonCommand)
            host.ribbonCommand = std::make_unique<Command>(L"HostileRibbon");
        host.ribbonCommand->run = [this] { hostile(); };
        HotkeyManager::get()->DeleteHotKey(kHotkey);
        HotkeyManager::get()->AddHotKey(L"HostileRibbon", kHotkey, {L"Space"}, L"Hostile");
    }

    Listener m_hotkeys;
};

/// A free pallet the host shows, with a close mark in its header and two answers in its footer;
/// deleting the sender deletes the pallet.
class FreePallet : public Scene, public IPalletEventHandler {
public:
    explicit FreePallet(Host& host) : Scene(host) { rebuildHolder(); }
    void deleteSender() override { m_pallet.reset(); }
    void rebuildHolder() override
    {
        m_pallet = std::make_unique<Pallet>();
        m_pallet->rHeader().caption = L"Layers";
        plix::OwnerPtr<Info> close = plix::makeOwner<Info>(L"Close");
        m_pallet->rHeader().addButton(close);
        m_pallet->rFooter().rightButtons = {L"OK", L"Cancel"};
        m_pallet->setEventHander(this);
        m_pallet->show(false);
    }
    void closeWindow() override { m_pallet->hide(true); }
    void reopenWindow() override { m_pallet->show(false); }
    bool outlivesTheStages() const override { return true; }

protected:
    QtPallet* shell() const { return m_pallet ? m_pallet->qtPallet() : nullptr; }
    QWidget* window() const { return m_pallet ? m_pallet->qtWidget() : nullptr; }

private:
    std::unique_ptr<Pallet> m_pallet;
};

/// A footer button of the pallet; the handler keeps the pallet open.
class PalletFooter : public FreePallet {
public:
    using FreePallet::FreePallet;
    bool fire() override
    {
        QtPalletFooter* footer = shell() ? shell()->footerWidget() : nullptr;
        return footer && !footer->buttons().empty() && clickOn(footer->buttons().front());
    }
    bool onFooterButtonClicked(Pallet*) override
    {
        hostile();
        return false;
    }
};

/// The close mark in the pallet's header.
class PalletHeaderButton : public FreePallet {
public:
    using FreePallet::FreePallet;
    bool fire() override
    {
        QtPalletHeader* header = shell() ? shell()->headerWidget() : nullptr;
        return header && !header->headerButtons().empty() && clickOn(header->headerButtons().front());
    }
    void onHeaderButtonClicked(Pallet*) override { hostile(); }
};

/// Escape pressed in the pallet's window, which closes it after the handler heard of it.
class PalletEscape : public FreePallet {
public:
    using FreePallet::FreePallet;
    bool fire() override
    {
        QWidget* shown = window();
        if (!shown || !shown->isVisible())
            return false;
        QTest::keyClick(shown, Qt::Key_Escape);
        return true;
    }
    void onKeyEvent(Pallet*, EKey) override { hostile(); }
};

/// The main window's close, which asks the host first.
class MainWindowClose : public Scene {
public:
    explicit MainWindowClose(Host& host)
        : Scene(host), m_asked(ENotificationChannel::eOutput, [this](INotificationCenterEventArgs* args) {
              if (as<PreCloseApplicationEventArgs>(args))
                  hostile();
          })
    {
    }
    bool fire() override
    {
        QWidget* window = host.window();
        if (!window || !window->isVisible())
            return false;
        window->close();
        return true;
    }
    void deleteSender() override { }
    void rebuildHolder() override { }

private:
    Listener m_asked;
};

/// A button of a host toolbar whose click asks the user with a message board; the act follows
/// the answer, inside the click, after the board's own event loop.
class MessageBoardAnswer : public HostToolbarButton {
public:
    using HostToolbarButton::HostToolbarButton;
    void onClicked(Item*) override
    {
        MessageBoard board(L"Drafter", L"Remove the wall?", {L"Remove", L"Keep"}, 0);
        auto asking = std::make_shared<MessageBoard*>(&board);
        answerWhenShown(asking);
        const bool staged = host.workBench.workStage() != EWorkStage::Closed;
        const int answer = board.popup(-1, -1, staged ? host.workBench.windowId() : 0);
        *asking = nullptr;
        EXPECT_EQ(answer, 0) << "the board ends with the answer clicked";
        hostile();
    }

private:
    /// Clicks the first answer of the board once its window is up, while the board asks.
    static void answerWhenShown(const std::shared_ptr<MessageBoard*>& asking)
    {
        QTimer::singleShot(0, [asking] {
            MessageBoard* board = *asking;
            if (!board)
                return;
            QtPallet* shell = board->pallet() ? board->pallet()->qtPallet() : nullptr;
            QtPalletFooter* footer = shell ? shell->footerWidget() : nullptr;
            if (!footer || footer->buttons().empty() || !footer->isVisible()) {
                answerWhenShown(asking);
                return;
            }
            clickOn(footer->buttons().front());
        });
    }
};

/// A colour picked on the library's colour popup, which a button of a host toolbar opened under
/// itself; the sender the host can delete or rebuild is that button.
class ColourPick : public HostToolbarButton {
public:
    using HostToolbarButton::HostToolbarButton;
    ~ColourPick() override { ColorPicker::getInstance()->close(); }
    bool fire() override
    {
        ColorPicker* picker = ColorPicker::getInstance();
        if (!picker->shownPopup() && !HostToolbarButton::fire())
            return false;
        QtColorPicker* popup = picker->shownPopup();
        QtColorWell* greys = popup ? popup->presetBoard()->greyWell() : nullptr;
        if (!greys)
            return false;
        QTest::mouseClick(greys, Qt::LeftButton, {}, greys->cellRect(1, 3).center());
        return true;
    }
    void fireStale() override { }
    void onClicked(Item* item) override
    {
        QWidget* anchor = widgetOf(item);
        if (!anchor)
            return;
        const QRect under(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        ColorPicker::getInstance()->popup(under, [this](const Color&) { hostile(); });
    }
};

/// An entry of a context menu the host pops up; the menu is the host's, so deleting the sender
/// deletes the menu and rebuilding it makes a new one.
class ContextMenuEntry : public Scene, public IItemEventHandler {
public:
    explicit ContextMenuEntry(Host& host) : Scene(host) { rebuildHolder(); }
    ~ContextMenuEntry() override
    {
        if (m_menu)
            m_menu->disconnectFromQtItem();
    }
    bool fire() override
    {
        if (!m_menu)
            return false;
        m_menu->popup(200, 200);
        QtContextMenu* view = m_menu->qtItem();
        if (!view || view->actions().size() < 2)
            return false;
        QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(view->actions()[1]).center());
        return true;
    }
    void deleteSender() override { m_menu.reset(); }
    void rebuildHolder() override
    {
        m_menu.reset();
        m_menu = std::make_unique<ContextMenu>(plix::UniqueString::Find("HostileContextMenu", true));
        m_menu->setEventHandler(this);
        m_menu->addEntry()->setCaption(L"Copy");
        m_menu->addEntry()->setCaption(L"Delete");
    }
    void onCurrentIndexChanged(ContextMenu*) override { hostile(); }

private:
    std::unique_ptr<ContextMenu> m_menu;
};

/// A saved change of the theme in the preference pallet, told to the host. The pallet is the
/// work bench's, so rebuilding it is showing it anew from the handler.
class PreferenceChange : public Scene {
public:
    explicit PreferenceChange(Host& host)
        : Scene(host), m_changes(ENotificationChannel::eOutput, [this](INotificationCenterEventArgs* args) {
              if (as<PreferencesChangedEventArgs>(args))
                  hostile();
          })
    {
    }
    bool fire() override
    {
        host.workBench.showPreferenceSettingDialog();
        QtPallet* shell = shown();
        if (!shell || !shell->footerWidget() || shell->footerWidget()->buttons().empty())
            return false;
        const QList<QtButtonEx*> thumbnails = test::buttonViewsOfKind(*shell->qtWidget(), EItemType::CheckButton);
        for (QtButtonEx* thumbnail : thumbnails)
            if (!thumbnail->isChecked()) {
                clickOn(thumbnail);
                break;
            }
        return clickOn(shell->footerWidget()->buttons().front());
    }
    void deleteSender() override { }
    void rebuildHolder() override { host.workBench.showPreferenceSettingDialog(); }

private:
    static QtPallet* shown()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shell = dynamic_cast<QtPallet*>(window))
                if (window->isVisible() && shell->pallet() && shell->pallet()->header().caption == L"界面风格设置")
                    return shell;
        return nullptr;
    }

    SavedPreferencesRemoved m_saved;
    Listener m_changes;
};

/// The close mark of a notice card the host shows; the bulletin is the host's.
class NoticeClose : public Scene {
public:
    explicit NoticeClose(Host& host) : Scene(host) { rebuildHolder(); }
    bool fire() override
    {
        QtBulletin* card = m_bulletin ? m_bulletin->card() : nullptr;
        if (!card)
            return false;
        for (QLabel* label : card->findChildren<QLabel*>())
            if (label->cursor().shape() == Qt::PointingHandCursor)
                return clickOn(label);
        return false;
    }
    void deleteSender() override { m_bulletin.reset(); }
    void rebuildHolder() override
    {
        m_bulletin.reset();
        m_bulletin = std::make_unique<Bulletin>();
        m_bulletin->setText(L"The plan was saved.");
        m_bulletin->setHasCloseButton(true);
        m_bulletin->setCloseListener([this](Bulletin*) { hostile(); });
        m_bulletin->show(BulletinType::Text, false, false);
    }
    void reopenWindow() override
    {
        Scene::reopenWindow();
        m_bulletin->show(BulletinType::Text, false, false);
    }

private:
    std::unique_ptr<Bulletin> m_bulletin;
};

/// A click on a workspace tab of the main title bar, which asks the host to approve the switch.
class WorkspaceSwitch : public Scene {
public:
    explicit WorkspaceSwitch(Host& host)
        : Scene(host), m_asked(ENotificationChannel::eOutput, [this](INotificationCenterEventArgs* args) {
              if (auto* asked = as<SwitchWorkspaceEventArgs>(args)) {
                  asked->setApproved(true);
                  hostile();
              }
          })
    {
    }
    bool fire() override
    {
        WorkspaceTabBar* bar = tabBar();
        if (!bar)
            return false;
        // Each click goes to the tab that is not current.
        WorkspaceTab* current = MainTitleBar::get()->currentWorkspaceTab();
        WorkspaceTab* next = bar->workspaceTabAt(current == bar->workspaceTabAt(0) ? 1 : 0);
        return next && clickOn(next->qtItem());
    }
    void deleteSender() override { }
    void rebuildHolder() override { rebuildInItsArea(MainTitleBar::get()); }

private:
    static WorkspaceTabBar* tabBar()
    {
        Toolbar* toolbar = MainTitleBar::get() ? MainTitleBar::get()->rawToolbar() : nullptr;
        if (!toolbar)
            return nullptr;
        for (Item* content : toolbar->rawContents())
            if (auto* bar = itemCast<WorkspaceTabBar>(content))
                return bar;
        return nullptr;
    }

    Listener m_asked;
};

/// The tile button of the main view tab bar, which runs a command of the host's command manager.
class ViewBarCommand : public Scene, public plix::ICommandManager {
public:
    explicit ViewBarCommand(Host& host) : Scene(host), m_previous(plix::ICommandManager::Get())
    {
        plix::ICommandManager::Set(this);
    }
    ~ViewBarCommand() override { plix::ICommandManager::Set(m_previous); }
    bool fire() override
    {
        Toolbar* toolbar = ViewTabBar::get() ? ViewTabBar::get()->rawToolbar() : nullptr;
        if (!toolbar)
            return false;
        for (Item* content : toolbar->rawContents()) {
            const std::string* command = content->userData().tryCast<std::string>();
            auto* button = itemCast<FamilyTypeButton>(content);
            if (button && command && *command == "quorTileWindowCmd")
                return clickOn(button->qtItem());
        }
        return false;
    }
    void deleteSender() override { }
    void rebuildHolder() override { rebuildInItsArea(ViewTabBar::get()); }
    bool RunCommand(const std::wstring&) override
    {
        hostile();
        return true;
    }

private:
    plix::ICommandManager* m_previous;
};

/// A row of the table: one kind of callback, and the acts that make no sense for it.
struct Row {
    const char* name;
    std::function<std::unique_ptr<Scene>(Host&)> make;
    std::map<Act, const char*> leftOut;
};

template<class T> std::function<std::unique_ptr<Scene>(Host&)> maker()
{
    return [](Host& host) { return std::make_unique<T>(host); };
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> table {
        {"RibbonCommand", maker<RibbonCommand>(), {}},
        {"RibbonMenuEntry", maker<RibbonMenuEntry>(), {}},
        {"PanelCommand", maker<PanelCommand>(), {}},
        {"PropertyValue", maker<PropertyValue>(), {}},
        {"HostToolbarButton", maker<HostToolbarButton>(), {}},
        {"HostToolbarHover", maker<HostToolbarHover>(), {}},
        {"TextChange", maker<TextChange>(), {}},
        {"ComboPick", maker<ComboPick>(), {}},
        {"CheckListTick", maker<CheckListTick>(), {}},
        {"CheckListClose", maker<CheckListClose>(), {}},
        {"PropertyColour", maker<PropertyColour>(), {}},
        {"WidgetAgentEvent", maker<WidgetAgentEvent>(), {}},
        {"ToolbarPress", maker<ToolbarPress>(), {}},
        {"ToolbarDrag", maker<ToolbarDrag>(), {}},
        {"CheckToggle", maker<CheckToggle>(), {}},
        {"TreeNodeClick", maker<TreeNodeClick>(), {}},
        {"TreeNodeDoubleClick", maker<TreeNodeDoubleClick>(), {}},
        {"TreeNodeRightClick", maker<TreeNodeRightClick>(), {}},
        {"TreeNodeDrag", maker<TreeNodeDrag>(), {}},
        {"TableRowButton", maker<TableRowButton>(), {}},
        {"FamilyPick", maker<FamilyPick>(), {}},
        {"FamilySearch", maker<FamilySearch>(), {}},
        {"FamilyCloudButton", maker<FamilyCloudButton>(), {}},
        {"ViewTabClose", maker<ViewTabClose>(), {}},
        {"ViewTabActivate", maker<ViewTabActivate>(), {}},
        {"TypedHotkey", maker<TypedHotkey>(), {}},
        {"PalletFooter", maker<PalletFooter>(), {}},
        {"PalletHeaderButton", maker<PalletHeaderButton>(), {}},
        {"PalletEscape", maker<PalletEscape>(), {}},
        {"MainWindowClose", maker<MainWindowClose>(),
            {{Act::DeleteSender, "the main window is the work bench's: a host has no way to delete it"},
                {Act::RebuildHolder, "nothing holds the main window that a host could build anew"}}},
        {"MessageBoardAnswer", maker<MessageBoardAnswer>(), {}},
        {"ColourPick", maker<ColourPick>(), {}},
        {"ContextMenuEntry", maker<ContextMenuEntry>(), {}},
        {"NoticeClose", maker<NoticeClose>(), {}},
        {"WorkspaceSwitch", maker<WorkspaceSwitch>(),
            {{Act::DeleteSender, "the workspace tabs come from the title bar's file: a host has none to delete"}}},
        {"ViewBarCommand", maker<ViewBarCommand>(),
            {{Act::DeleteSender, "the view tab bar's buttons are the library's: a host has none to delete"}}},
        {"PreferenceChange", maker<PreferenceChange>(),
            {{Act::DeleteSender, "the preference pallet is the work bench's: a host has no way to delete it"}}},
    };
    return table;
}

struct Case {
    std::size_t row;
    Act act;
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (std::size_t row = 0; row < rows().size(); ++row)
        for (Act act : {Act::DeleteSender, Act::RebuildHolder, Act::CloseWindow, Act::GoToStageFour})
            if (!rows()[row].leftOut.count(act))
                all.push_back({row, act});
    return all;
}

class HostileHost : public ::testing::TestWithParam<Case> {
protected:
    HostileHost()
    {
        tolerateDiagnostic("This plugin does not support");
        tolerateDiagnostic("does not support raise()");
        tolerateDiagnostic("does not support propagateSizeHints()");
        tolerateDiagnostic("does not support setting window opacity");
        // Each case reads the hotkey file into the one manager of the process.
        tolerateDiagnostic("Hotkey duplicated!");
        tolerateDiagnostic("Failed to add the hotkey!");
        // The library's own reports of what it survived.
        tolerateDiagnostic("This item is on event!");
        tolerateDiagnostic("It is very dangerous to delete the input control that is notifying!");
    }
};

TEST_P(HostileHost, SurvivesAndStillAnswers)
{
    const Row& row = rows()[GetParam().row];
    const Act act = GetParam().act;
    Host host;
    std::unique_ptr<Scene> scene = row.make(host);
    ASSERT_FALSE(HasFatalFailure());
    scene->act = act;

    ASSERT_TRUE(scene->fire()) << "no sender to fire";
    ASSERT_EQ(scene->heard, 1);
    // The widget that showed the sender may linger until the event loop deletes it: more input
    // there reaches nobody dead, and no handler about a sender that is gone.
    if (act == Act::DeleteSender || act == Act::RebuildHolder) {
        scene->fireStale();
        EXPECT_EQ(scene->heard, 1);
    }
    settle();

    switch (act) {
    case Act::DeleteSender:
        scene->rebuildHolder();
        ASSERT_TRUE(scene->fire());
        EXPECT_EQ(scene->heard, 2) << "the holder answers again once rebuilt";
        break;
    case Act::RebuildHolder:
        ASSERT_TRUE(scene->fire());
        EXPECT_EQ(scene->heard, 2) << "the new sender answers";
        break;
    case Act::CloseWindow:
        scene->reopenWindow();
        settle();
        if (scene->fire())
            EXPECT_EQ(scene->heard, 2) << "the sender answers in the window shown again";
        break;
    case Act::GoToStageFour:
        EXPECT_EQ(host.workBench.workStage(), EWorkStage::Closed);
        EXPECT_EQ(host.window(), nullptr);
        if (scene->outlivesTheStages())
            scene->fire();
        break;
    }
    scene = nullptr;
    settle();
}

INSTANTIATE_TEST_SUITE_P(
    EveryCallback, HostileHost, ::testing::ValuesIn(cases()), [](const ::testing::TestParamInfo<Case>& info) {
        return std::string(rows()[info.param.row].name) + "_" + nameOf(info.param.act);
    });

}  // namespace
}  // namespace tovi::test
