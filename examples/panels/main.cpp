// A host of one project with one view, a property panel, a check row in the ribbon and a typed
// hotkey. It drives each as a user would, checks that the host hears what docs/hosting.md says it
// hears, and ends by itself: the exit status is the number of promises that did not hold, each
// named on the error stream.

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/Components/DynamicZone.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/Components/PanelPallet.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Application.h>
#include <plix/UniqueString.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

int failures = 0;

void expect(bool held, const char* promise)
{
    if (held)
        return;
    ++failures;
    std::cerr << "Not so: " << promise << '\n';
}

/// Lets the event loop run until `done` holds or a second has passed.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Input as the user gives it: a click gives the keyboard to a widget whose focus policy takes clicks.
void press(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

/// The files the host lists beside the shipped ones: a ribbon block with a check row, and a hotkey.
const char* const kToolbarFile = R"(<Toolbar>
  <Block Workspace="Home">
    <DropdownMenuEntry ID="PanelsGrid" WantToMarkTheSelected="True" SupportMultiSelection="True"/>
  </Block>
</Toolbar>
)";
const char* const kHotkeyFile = R"(<Hotkeys>
  <HotkeyBlock Caption="Panels" WhatIsThis="The example's commands" SubmitKey="Space,Return,Enter">
    <Hotkey ID="PanelsGreet" Value="PG"/>
  </HotkeyBlock>
</Hotkeys>
)";

// A command with a check state: it hears every tick as onChecked, just before onClicked.
class GridCommand : public tovi::ButtonToolDefinition {
public:
    GridCommand() : ButtonToolDefinition(L"PanelsGrid", false, plix::makeOwner<tovi::Info>(L"Grid")) { }
    void onChecked(bool checked) override { heard.push_back(checked ? "checked" : "unchecked"); }
    void onClicked() override
    {
        tovi::Utility::setExecutingCommand(L"PanelsGrid", true, nullptr);
        heard.push_back("clicked");
        tovi::Utility::setExecutingCommand(L"PanelsGrid", false, nullptr);
    }
    std::vector<std::string> heard;
};

// A command run by typing "PG" and Space over the view.
class GreetCommand : public tovi::ButtonToolDefinition {
public:
    GreetCommand() : ButtonToolDefinition(L"PanelsGreet", false, plix::makeOwner<tovi::Info>(L"Greet")) { }
    void onClicked() override
    {
        tovi::Utility::setExecutingCommand(L"PanelsGreet", true, nullptr);
        ++runs;
        tovi::Utility::setExecutingCommand(L"PanelsGreet", false, nullptr);
    }
    int runs = 0;
};

void send(tovi::INotificationCenterEventArgs&& args)
{
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
}

// One project of one view. The view's widget takes the keyboard on a click, and hears the
// pointer's moves, on which the library gives it the keyboard too.
class View : public tovi::IAssetDisplay {
public:
    explicit View(tovi::IProjectDisplay* project) : m_project(project)
    {
        widget.setFocusPolicy(Qt::ClickFocus);
        widget.setMouseTracking(true);
    }
    tovi::IProjectDisplay* projectDisplay() override { return m_project; }
    void close() override { }
    void activate() override { }
    bool isChecked() override { return false; }
    const std::string& id() const override { return m_id; }
    const std::wstring& caption() override { return m_caption; }
    const std::wstring& fullCaption() override { return m_caption; }
    QWidget* qtWidget() override { return &widget; }

    QLabel widget {QStringLiteral("Plan")};

private:
    tovi::IProjectDisplay* m_project;
    std::string m_id = "1-1";
    std::wstring m_caption = L"Plan";
};

class Project : public tovi::IProjectDisplay, public tovi::IDisplayManager {
public:
    IDisplayManager* displayManager() override { return this; }
    bool isClosing() override { return false; }
    void setActive(bool active) override
    {
        if (active == m_active)
            return;
        m_active = active;
        send(tovi::ProjectDisplayEventArgs(active ? tovi::ProjectDisplayEventArgs::EType::Activated
                                                  : tovi::ProjectDisplayEventArgs::EType::Deactivated,
            this));
        if (active && !m_views.empty())
            send(tovi::AssetDisplayEventArgs(tovi::AssetDisplayEventArgs::EType::Activated, &view));
    }
    bool isActive() override { return m_active; }
    void setAssetDisplayOrder(const std::vector<std::string>& ids) override { m_order = ids; }
    const std::vector<std::string>& assetDisplayOrder() override { return m_order; }
    std::size_t assetDisplayCount() override { return m_views.size(); }
    tovi::IAssetDisplay* assetDisplayById(const std::string& id) override
    {
        return !m_views.empty() && id == view.id() ? &view : nullptr;
    }
    std::list<tovi::IAssetDisplay*> assetDisplayList() override { return m_views; }
    const std::wstring& caption() override { return m_caption; }

    void setShowingAllProjects(bool) override { }
    bool isShowingAllProjects() override { return false; }
    std::list<tovi::IProjectDisplay*> projectDisplayList() override { return {this}; }

    void open()
    {
        send(tovi::ProjectDisplayEventArgs(tovi::ProjectDisplayEventArgs::EType::Opened, this));
        setActive(true);
        m_views = {&view};
        m_order = {view.id()};
        send(tovi::AssetDisplayEventArgs(tovi::AssetDisplayEventArgs::EType::Opened, &view));
        send(tovi::AssetDisplayEventArgs(tovi::AssetDisplayEventArgs::EType::Activated, &view));
    }
    void close()
    {
        send(tovi::AssetDisplayEventArgs(tovi::AssetDisplayEventArgs::EType::Closed, &view));
        m_views.clear();
        m_order.clear();
        send(tovi::ProjectDisplayEventArgs(tovi::ProjectDisplayEventArgs::EType::Deactivated, this));
        send(tovi::ProjectDisplayEventArgs(tovi::ProjectDisplayEventArgs::EType::Closed, this));
    }

    View view {this};

private:
    bool m_active = false;
    std::list<tovi::IAssetDisplay*> m_views;
    std::vector<std::string> m_order;
    std::wstring m_caption = L"House";
};

// A width is a whole number of millimetres; the row refuses anything else and says why.
struct WholeNumber : tovi::ITextControlObserver {
    bool onValidateText(const std::wstring& text, std::wstring* message) const override
    {
        ++asked;
        bool number = false;
        QString::fromStdWString(text).toUInt(&number);
        if (!number && message)
            *message = L"A width is a whole number of millimetres.";
        return number;
    }
    mutable int asked = 0;
};

// The property panel: a text row with a unit and a flag, each heard as a change event.
enum InputId : std::uint16_t { kWidth = 1, kVisible };

struct Properties {
    Properties()
    {
        auto widthName = plix::makeOwner<tovi::Info>(L"Width");
        auto widthInput = plix::makeOwner<tovi::TextValueInput>(kWidth, L"120", false, widthName, L"mm");
        width = widthInput.get();
        width->textControl()->setObserver(&wholeNumber);
        plix::OwnerPtr<tovi::ValueInputBase> widthRow(widthInput.release());
        set.add(widthRow);
        auto visibleName = plix::makeOwner<tovi::Info>(L"Visible");
        auto visibleInput = plix::makeOwner<tovi::BoolValueInput>(kVisible, true, visibleName);
        visible = visibleInput.get();
        plix::OwnerPtr<tovi::ValueInputBase> visibleRow(visibleInput.release());
        set.add(visibleRow);
    }

    WholeNumber wholeNumber;  // the row refers to it weakly
    tovi::ValueInputSet set;  // owns the inputs, outlives every showing of the panel
    tovi::TextValueInput* width = nullptr;
    tovi::BoolValueInput* visible = nullptr;
};

// docs/hosting.md, Property panels: the zone's request, answered with one property-grid panel.
void addPanels(tovi::GetDynamicPanelEventArgs& request)
{
    auto panel = plix::makeOwner<tovi::DynamicPanel>(L"PanelsProperties",
        plix::UniqueString::Find("PanelsProperties", true), L"Properties", tovi::EItemType::NameValuePairs);
    request.add(panel);
}

// Every change of a value input, by the user or by the host's setValue, arrives here once.
void onValueChanged(tovi::ValueInputChangeEventArgs& change, std::vector<std::wstring>& widths)
{
    tovi::ValueInputBase* input = change.valueInput();
    if (input->id() != kWidth)
        return;
    widths.push_back(static_cast<tovi::TextValueInput*>(input)->value());
}

// Lists the example's own files, turns typed hotkeys on, lets keys reach the widgets and agrees
// to close the window.
struct Host : tovi::INotificationCenterEventHandler {
    Host() { tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this); }
    ~Host() override { tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this); }

    template<class Args> static Args* as(tovi::INotificationCenterEventArgs* args)
    {
        return static_cast<Args*>(args->QueryObject(Args::ClassType()));
    }

    void onEvent(tovi::INotificationCenterEventArgs* args) override
    {
        if (auto* request = as<tovi::GetDynamicPanelEventArgs>(args)) {
            addPanels(*request);
        } else if (auto* change = as<tovi::ValueInputChangeEventArgs>(args)) {
            onValueChanged(*change, widths);
        } else if (auto* files = as<tovi::MinorConfigurationsEventArgs>(args)) {
            if (files->configurationType() == tovi::MinorConfigurationsEventArgs::Toolbar)
                files->addFilePath(toolbarFile);
            if (files->configurationType() == tovi::MinorConfigurationsEventArgs::Hotkey)
                files->addFilePath(hotkeyFile);
        } else if (auto* hotkeys = as<tovi::HotkeysEventArgs>(args)) {
            hotkeys->enableKeyPressHotkey(true);
        } else if (auto* key = as<tovi::ProcessKeyEventArgs>(args)) {
            key->setKeyEventAccept(true);
        } else if (auto* close = as<tovi::CloseDesktopEventArgs>(args)) {
            close->setWantToCloseDesktop(true);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

    std::wstring toolbarFile;
    std::wstring hotkeyFile;
    std::vector<std::wstring> widths;  // what the width row reported, in order
};

struct Splash : QSplashScreen, plix::IApplication, plix::IAppSplashScreen, plix::IAppWindow {
    Splash() : QSplashScreen(QPixmap(":/images/SplashScreen/1000x1000.png").scaled(400, 400))
    {
        plix::IApplication::Set(this);
    }
    ~Splash() override { plix::IApplication::Set(nullptr); }

    IAppSplashScreen* GetSplashScreen() const override { return const_cast<Splash*>(this); }
    IAppWindow* GetMainWindow() const override { return const_cast<Splash*>(this); }
    WId GetWindowId() const override
    {
        return tovi::WorkBench::exists() ? static_cast<WId>(tovi::WorkBench::get()->windowId()) : 0;
    }
    int GetProgressValue() const override { return progress; }
    void SetProgressValue(int value) override { progress = value; }
    void SetMessage(const std::wstring& message) override { showMessage(QString::fromStdWString(message)); }

    int progress = 0;
};

QString write(const QTemporaryDir& folder, const QString& name, const char* content)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        expect(false, "the example's own files can be written");
    return file.fileName();
}

/// The check row of `command` in the ribbon, found by the command key each bound button carries.
tovi::CheckButton* checkRowOf(const tovi::Item* parent, const std::wstring& command)
{
    for (tovi::Item* child : parent->children()) {
        if (auto* row = tovi::itemCast<tovi::CheckButton>(child)) {
            const std::wstring* key = row->userData().tryCast<std::wstring>();
            if (key && *key == command)
                return row;
        }
        if (tovi::CheckButton* found = checkRowOf(child, command))
            return found;
    }
    return nullptr;
}

// docs/hosting.md, Property panels.
void showProperties(Properties& properties)
{
    tovi::DynamicZone* zone = tovi::DynamicZone::get();
    tovi::DynamicPanel* panel = zone ? zone->refreshDynamicPanelAt(0) : nullptr;
    if (panel)
        panel->setValueInputSet(&properties.set);
}

void checkProperties(Properties& properties, Host& host)
{
    showProperties(properties);
    tovi::DynamicPanel* panel = tovi::DynamicZone::get() ? tovi::DynamicZone::get()->getDynamicPanelAt(0) : nullptr;
    QWidget* shown = panel ? panel->qtWidget() : nullptr;
    expect(shown, "the panel the zone asked for is shown");
    if (!shown)
        return;
    // What a pallet of the host's own calls from its content's hooks.
    tovi::panelPallet::followOpacity(shown, panel->arrangementArea());
    expect(qAbs(shown->windowOpacity() - panel->arrangementArea()->opacity()) < 0.01,
        "a pallet takes the opacity of its area");
    expect(tovi::panelPallet::refreshOnThemeChange(nullptr, nullptr), "an event that is no theme change goes on");
    auto* field = shown->findChild<QLineEdit*>();
    expect(field && field->text() == QStringLiteral("120"), "the text row shows its value");
    bool unitShown = false;
    for (const QLabel* label : shown->findChildren<QLabel*>())
        unitShown = unitShown || label->text() == QStringLiteral("mm");
    expect(unitShown, "the text row shows its unit");
    if (!field)
        return;

    field->activateWindow();
    field->setFocus(Qt::MouseFocusReason);
    expect(waitFor([field] { return field->hasFocus(); }), "the text row takes the keyboard");
    const auto enter = [field](const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        field->insert(text);
        press(field, Qt::Key_Return);
        field->clearFocus();
        QCoreApplication::processEvents();
    };
    field->selectAll();
    field->insert(QStringLiteral("250"));
    expect(host.widths.empty(), "typing alone reports nothing");
    enter(QStringLiteral("250"));
    expect(
        host.widths == std::vector<std::wstring> {L"250"}, "Return reports the text once, losing the focus not again");
    expect(properties.wholeNumber.asked == 1, "the text is validated once");
    expect(properties.width->value() == L"250", "the input holds the text reported");
    enter(QStringLiteral("wide"));
    expect(host.widths.size() == 1, "a refused text is not reported");
    expect(field->text() == QStringLiteral("250"), "a refused text gives way to the row's own");

    properties.width->setValue(L"300");
    expect(field->text() == QStringLiteral("300"), "the host's setValue shows on the row");
    expect(host.widths.size() == 2 && host.widths.back() == L"300", "the host's setValue is reported once too");
}

void checkCheckRow(GridCommand& grid)
{
    tovi::MainToolbar* ribbon = tovi::MainToolbar::get();
    tovi::CheckButton* row = ribbon && ribbon->rawToolbar() ? checkRowOf(ribbon->rawToolbar(), L"PanelsGrid") : nullptr;
    expect(row && row->qtItem(), "the check row of the host's toolbar file is shown");
    if (!row || !row->qtItem())
        return;
    expect(!row->isChecked() && !grid.buttonControl()->isChecked(), "a row without CheckState starts unticked");
    expect(grid.heard.empty(), "the first state is taken silently");
    click(row->qtItem()->castQWidget());
    expect(grid.heard == std::vector<std::string> {"checked", "clicked"},
        "the first tick is onChecked(true), then onClicked");
    grid.buttonControl()->setChecked(false, nullptr);
    expect(!row->isChecked(), "the host's setChecked shows on the row");
    expect(grid.heard.back() == "unchecked", "the host's setChecked reaches onChecked too");
}

void checkTypedHotkey(Project& project, GreetCommand& greet)
{
    QWidget* view = &project.view.widget;
    expect(view->isVisible(), "the view is shown");
    view->activateWindow();
    view->clearFocus();
    click(view);
    expect(waitFor([view] { return view->hasFocus(); }), "a click gives a view that takes clicks the keyboard");
    // Keys go where the keyboard is.
    if (QWidget* keyboard = QApplication::focusWidget())
        for (Qt::Key key : {Qt::Key_P, Qt::Key_G, Qt::Key_Space})
            press(keyboard, key);
    expect(waitFor([&greet] { return greet.runs == 1; }), "typing PG and Space over the view runs its command");

    view->clearFocus();
    greet.buttonControl()->click(nullptr);
    expect(view->hasFocus(), "the end of a command gives the shown view the keyboard");

    view->clearFocus();
    QTest::mouseMove(view, view->rect().topLeft() + QPoint(2, 2));
    QTest::mouseMove(view, view->rect().center());
    expect(waitFor([view] { return view->hasFocus(); }), "the pointer moving over the view gives it the keyboard");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    Host host;
    host.toolbarFile = write(folder, QStringLiteral("PanelsToolbar.xml"), kToolbarFile).toStdWString();
    host.hotkeyFile = write(folder, QStringLiteral("PanelsHotkeys.xml"), kHotkeyFile).toStdWString();
    Splash splash;
    splash.show();
    GridCommand grid;
    GreetCommand greet;
    Properties properties;
    Project project;
    {
        tovi::WorkBench workBench;
        workBench.setDefaultWindowTitle(L"Panels");
        workBench.initialize();
        workBench.setWorkStage(tovi::EWorkStage::Initialized);
        workBench.setWorkStage(tovi::EWorkStage::WelcomePanel);
        workBench.setWorkStage(tovi::EWorkStage::Desktop);
        project.open();

        QTimer::singleShot(0, [&] {
            checkProperties(properties, host);
            checkCheckRow(grid);
            checkTypedHotkey(project, greet);
            workBench.qtWorkBenchWindow()->close();
        });
        application.exec();
        project.close();
        workBench.setWorkStage(tovi::EWorkStage::Closed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (failures == 0)
        std::cout << "Every promise held.\n";
    return failures;
}
