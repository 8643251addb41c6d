// A host of one project with one view, a property panel, a pallet of its own with a colour row, a
// check row in the ribbon, a typed hotkey, a message board and a notice. It drives each as a user
// would, checks that the host hears what docs/hosting.md says it hears, and ends by itself: the exit
// status is the number of promises that did not hold, each named on the error stream.

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/ColorPushButton/QtColorDialog.h>
#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/Components/DynamicZone.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/PanelPallet.h>
#include <tovi/Components/PreferenceSettingPallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/Qt/QtPalletFooter.h>
#include <tovi/Components/Qt/QtPalletHeader.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/WorkStageSwitchedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/Util/Utility/Utility.h>

#include <ZantheraFrameworkInterface/FrameworkInterface.h>

#include <plix/Application.h>
#include <plix/UniqueString.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Only `expect` raises this count, and `main` returns it after the work bench has been destroyed,
// so what is checked after the event loop still reaches the exit status.
int failures = 0;

// A broken promise is counted and named, but nothing is thrown and the run goes on. A caller whose
// next steps need the thing it checked has to return by itself. The result is void, so `return
// expect(false, ...)` can count a failure and leave a void function in one statement.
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
    // `done` is asked before each pass, so a condition that holds already handles no events at
    // all. Each pass works for at most about 10 milliseconds and returns early when nothing is
    // pending, so the clock is looked at often.
    while (!done() && timer.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more after the loop, so a condition that came true in the very last pass still
    // counts as met.
    return done();
}

// Input as the user gives it: a click gives the keyboard to a widget whose focus policy takes clicks.
void press(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

void click(QWidget* widget)
{
    // The point is in the widget's own coordinates, as QTest expects. Press and release are
    // delivered before the call returns, so callers can check the effect on the next line unless
    // it comes through queued events.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

/// The files the host lists beside the shipped ones: a ribbon block with a check row, and a hotkey.
const char* const kToolbarFile = R"(<Toolbar>
  <Block Workspace="Home">
    <DropdownMenuEntry ID="PanelsGrid" WantToMarkTheSelected="True" SupportMultiSelection="True"/>
  </Block>
</Toolbar>
)";
// The ID is the key that GreetCommand is built with, and the Value is what checkTypedHotkey types,
// followed by Space, one of the submit keys listed here. A change to one of them has to be made in
// the others too.
const char* const kHotkeyFile = R"(<Hotkeys>
  <HotkeyBlock Caption="Panels" WhatIsThis="The example's commands" SubmitKey="Space,Return,Enter">
    <Hotkey ID="PanelsGreet" Value="PG"/>
  </HotkeyBlock>
</Hotkeys>
)";

/// The area that places the notes pallet, where the shipped layout has the assistant panel: an
/// offscreen screen is too narrow for one more column beside the views.
const char* const kNotesArea = R"(<Area LayoutPattern="Row" ExpectedWidth="260" MinimumWidth="200" Content="PanelsNotes"
          AllowDockingLeft="True" AllowDockingRight="True"/>
)";

// A copy of the shipped folder whose project stage shows the notes pallet.
QString prepareConfigurationFolder(const QTemporaryDir& folder)
{
    const QDir shipped(QString::fromStdWString(tovi::Configuration::defaultDirectory()));
    // `entryList` gives bare names of the files directly in the shipped folder, so the copies lie
    // flat in the temporary one and subfolders are not followed.
    for (const QString& name : shipped.entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::copy(shipped.filePath(name), folder.filePath(name));
    QFile layout(folder.filePath(QStringLiteral("Layout.xml")));
    // QFile::copy carries the permissions of the source over. When the shipped files are installed
    // read-only, the copy is too, and opening it for writing below would fail without this.
    layout.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QByteArray text = layout.open(QIODevice::ReadOnly) ? layout.readAll() : QByteArray();
    layout.close();
    // The attribute is found first, then the search walks back to the nearest "<Area" before it,
    // which is the start of the element that carries the attribute. Searching forward for "<Area"
    // would find the first area of the layout instead.
    const int begin = text.lastIndexOf("<Area", text.indexOf("Content=\"AssistantPanel\""));
    // The 2 takes in the "/>" itself: when it stands at 130, `end` is 132. This relies on the area
    // being one self-closing element without areas inside it, because the first "/>" after its
    // start is taken as its end.
    const int end = text.indexOf("/>", begin) + 2;
    expect(begin >= 0 && end > begin, "the shipped layout places the assistant panel");
    text.replace(begin, end - begin, kNotesArea);
    // The write is tried only when the file could be opened, and a short write counts as a failure
    // too. The file is closed, and so flushed, when `layout` goes out of scope at the return,
    // before anyone is told the folder's name.
    expect(layout.open(QIODevice::WriteOnly | QIODevice::Truncate) && layout.write(text) == text.size(),
        "the example's layout can be written");
    // QTemporaryDir::path() ends without a slash, while the folder is handed to the library with
    // one.
    return folder.path() + QLatin1Char('/');
}

// A command with a check state: it hears every tick as onChecked, just before onClicked.
class GridCommand : public tovi::ButtonToolDefinition {
public:
    // The same key stands in kToolbarFile as the entry's ID and in checkCheckRow, which finds the
    // row by it. The three must be changed together.
    GridCommand() : ButtonToolDefinition(L"PanelsGrid", false, plix::makeOwner<tovi::Info>(L"Grid")) { }
    void onChecked(bool checked) override { heard.push_back(checked ? "checked" : "unchecked"); }
    void onClicked() override
    {
        // The two calls mark the start and the end of the command under the same key, so a path
        // out of this method between them would leave the command marked as running.
        tovi::Utility::setExecutingCommand(L"PanelsGrid", true, nullptr);
        heard.push_back("clicked");
        tovi::Utility::setExecutingCommand(L"PanelsGrid", false, nullptr);
    }
    // Both hooks write into one list, so it keeps their order relative to each other.
    // checkCheckRow compares the whole sequence, and one extra call makes it fail.
    std::vector<std::string> heard;
};

// A command run by typing "PG" and Space over the view.
class GreetCommand : public tovi::ButtonToolDefinition {
public:
    GreetCommand() : ButtonToolDefinition(L"PanelsGreet", false, plix::makeOwner<tovi::Info>(L"Greet")) { }
    void onClicked() override
    {
        // checkTypedHotkey depends on this pair: after running the command it expects the view to
        // have the keyboard again, which it names as the effect of a command's end.
        tovi::Utility::setExecutingCommand(L"PanelsGreet", true, nullptr);
        ++runs;
        tovi::Utility::setExecutingCommand(L"PanelsGreet", false, nullptr);
    }
    // checkTypedHotkey waits for exactly 1 after typing the hotkey, so nothing may run this
    // command earlier. The click on its button control afterwards is a further run that is not
    // counted against anything.
    int runs = 0;
};

// docs/hosting.md, Contents and pallets of your own: a docked pallet that shows a property grid
// of the host's, placed by the host's layout under its content key.
class NotesPallet : public tovi::ArrangementAreaContent, public tovi::IItemEventHandler {
public:
    // The key must equal the Content attribute in kNotesArea, through which the layout places this
    // pallet. `main` makes the object before the work bench, so the key is registered by the time
    // the layout is connected. The grid and its rows are made here once and kept through later
    // connections.
    NotesPallet() : ArrangementAreaContent(L"PanelsNotes")
    {
        m_grid.setEventHandler(this);
        m_pairs = m_grid.addNameValuePairs();
        colour = m_pairs->addColorControl(plix::makeOwner<tovi::Info>(L"Colour"));
        // checkNotes expects `picked` to hold one entry after one pick, so this starting colour
        // must not arrive in onColorChanged. The same check compares the swatch with 200, 40, 40,
        // so the numbers belong together.
        colour->setColor(200, 40, 40, 255, false);
    }
    // Once this destructor has finished, C++ no longer dispatches virtual calls to this class, and
    // m_pallet is gone as well. A disconnection made from the base destructor would therefore skip
    // onPreDisconnectedFromArrangementArea. Without an area there is nothing to undo.
    ~NotesPallet() override
    {
        // The base destructor only unlinks: disconnect here, while the hooks below still run.
        if (arrangementArea())
            arrangementArea()->disconnectFromArrangementAreaContent();
    }

    // The pallet exists only from a connection to the next disconnection. Outside that span this
    // answers null, and callers have to expect it.
    QWidget* qtWidget() const override { return m_pallet ? m_pallet->qtWidget() : nullptr; }
    void onPostGeometryChanged() override { tovi::Utility::refreshQtWidgetGeometry(this); }
    void onPostVisibilityChanged() override
    {
        // Without a pallet there is no widget to show or hide, and the hook does nothing. A
        // missing area counts as not visible, so the widget is then hidden.
        if (QWidget* widget = qtWidget())
            widget->setVisible(arrangementArea() && arrangementArea()->visible());
    }
    void onPostOpacityChanged() override { tovi::panelPallet::followOpacity(qtWidget(), arrangementArea()); }
    void onEvent(tovi::ArrangementAreaEvent* event) override
    {
        // True means that the event is still to be handled, by the lines below and by the base
        // class; false ends its handling here. checkProperties checks the true answer with a null
        // event, which is why `event` is tested again before it is used.
        if (!tovi::panelPallet::refreshOnThemeChange(event, m_pallet.get()))
            return;
        // The grid belongs to this object and not to the pallet, so its look is refreshed
        // separately. switchTheme saves the preferences, and checkNotes then compares the
        // background of the pallet and that of the grid one by one.
        if (event && event->type() == tovi::ArrangementAreaEvent::EType::PreferencesChanged)
            tovi::Utility::refreshToolbarAppearance(&m_grid);
        ArrangementAreaContent::onEvent(event);
    }
    void onPostConnectedWithArrangementArea() override
    {
        // A look takes the palette's colours, which exist from stage 1 on.
        if (!m_grid.appearanceSetting()) {
            // The grid outlives each pallet, so a later connection finds the look set already and
            // skips this.
            auto look = plix::makeOwner<tovi::AppearanceSetting>(tovi::AppearanceSetting::EStyle::PanelNameValuePairs);
            m_grid.setAppearanceSetting(look);
        }
        // Each connection gets a new pallet, made for the area that is connected now. What lasts
        // from one connection to the next is m_grid with its rows, for which a new QtToolbar view
        // is made below.
        m_pallet = plix::makeOwner<tovi::Pallet>(arrangementArea(), true);
        m_pallet->rHeader().caption = L"Notes";
        m_pallet->setWantBorder(true);
        // Each new view of the grid is filled from the rows it already holds.
        m_pallet->setQtContent(new tovi::QtToolbar(&m_grid, tovi::Direction::Vertical), true);
        m_pairs->dumpContents();
        m_pallet->show();
        // This has to follow the making of m_pallet, because the helper is given this content and
        // qtWidget() answers the pallet's widget. checkNotes checks the parent that results.
        tovi::Utility::setQtWidgetParent(this);
    }
    void onPreDisconnectedFromArrangementArea() override
    {
        // The pallet is hidden while m_pallet still reaches it, and only then released. From there
        // on qtWidget() answers null until the next connection makes another pallet.
        if (m_pallet)
            m_pallet->hide(true);
        m_pallet = nullptr;
    }

    // A copy of the colour is stored, so a later change of the control leaves the earlier entries
    // as they were reported.
    void onColorChanged(tovi::ColorControl* control) override { picked.push_back(*control->color()); }

    tovi::Pallet* pallet() const { return m_pallet.get(); }
    QWidget* gridView() const { return m_grid.qtItem() ? m_grid.qtItem()->castQWidget() : nullptr; }
    tovi::ColorControl* colour = nullptr;
    std::vector<tovi::Color> picked;  // what the colour row reported, in order

private:
    // Declared before m_pallet and therefore destroyed after it. The pallet's content is a
    // QtToolbar that was given this grid's address, so the grid has to be the one that lasts
    // longer.
    tovi::Toolbar m_grid {plix::UniqueString::Find("PanelsNotesGrid", true)};
    tovi::NameValuePairs* m_pairs = nullptr;  // owned by the grid's toolbar
    plix::OwnerPtr<tovi::Pallet> m_pallet;
};

// The arguments are a temporary that ends with the caller's statement, so the address passed on is
// valid only during the call. This is the channel towards the library; Host listens on the
// opposite one, eOutput.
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
        // A QLabel takes no focus by default, and without mouse tracking a widget hears moves only
        // while a button is held. checkTypedHotkey clicks the view and later moves the pointer
        // over it with no button down.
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

    // A member and not a heap object, whereas a Qt parent deletes its children when it goes. The
    // widget must not be left to the window's destruction, and `main` closes the project before
    // the work bench ends.
    QLabel widget {QStringLiteral("Plan")};

private:
    // Not owned: the project holds this view as a member, so it outlives the pointer's use here.
    tovi::IProjectDisplay* m_project;
    std::string m_id = "1-1";
    std::wstring m_caption = L"Plan";
};

// One object plays both parts: it is the only project, and it is also the manager that lists the
// projects, so displayManager() and projectDisplayList() both answer the object itself.
class Project : public tovi::IProjectDisplay, public tovi::IDisplayManager {
public:
    IDisplayManager* displayManager() override { return this; }
    bool isClosing() override { return false; }
    void setActive(bool active) override
    {
        // Setting the state it already has sends nothing, so each activation is announced once
        // however often the library asks for it.
        if (active == m_active)
            return;
        // The state changes before the event goes out, so a handler that calls isActive() during
        // the send gets the new answer.
        m_active = active;
        send(tovi::ProjectDisplayEventArgs(active ? tovi::ProjectDisplayEventArgs::EType::Activated
                                                  : tovi::ProjectDisplayEventArgs::EType::Deactivated,
            this));
        // During open() the view is not listed yet when the project becomes active, so this is
        // skipped there and open() announces the view itself once it has been opened. It applies
        // when the project is activated again later.
        if (active && !m_views.empty())
            send(tovi::AssetDisplayEventArgs(tovi::AssetDisplayEventArgs::EType::Activated, &view));
    }
    bool isActive() override { return m_active; }
    void setAssetDisplayOrder(const std::vector<std::string>& ids) override { m_order = ids; }
    const std::vector<std::string>& assetDisplayOrder() override { return m_order; }
    std::size_t assetDisplayCount() override { return m_views.size(); }
    tovi::IAssetDisplay* assetDisplayById(const std::string& id) override
    {
        // The id alone is not enough: "1-1" is answered only while the view is listed, which is
        // from open() to close().
        return !m_views.empty() && id == view.id() ? &view : nullptr;
    }
    std::list<tovi::IAssetDisplay*> assetDisplayList() override { return m_views; }
    const std::wstring& caption() override { return m_caption; }

    void setShowingAllProjects(bool) override { }
    bool isShowingAllProjects() override { return false; }
    std::list<tovi::IProjectDisplay*> projectDisplayList() override { return {this}; }

    // From the outside in: the project is opened and activated, then the view. The view is entered
    // in m_views and m_order before its Opened event is sent, so a handler can already look it up
    // by its id.
    void open()
    {
        send(tovi::ProjectDisplayEventArgs(tovi::ProjectDisplayEventArgs::EType::Opened, this));
        setActive(true);
        m_views = {&view};
        m_order = {view.id()};
        send(tovi::AssetDisplayEventArgs(tovi::AssetDisplayEventArgs::EType::Opened, &view));
        send(tovi::AssetDisplayEventArgs(tovi::AssetDisplayEventArgs::EType::Activated, &view));
    }
    // From the inside out: the view goes first, then the project. The view's Closed event is sent
    // while the view is still listed, so handlers can find it during the send. The lists are empty
    // by the time the project is deactivated and closed.
    void close()
    {
        send(tovi::AssetDisplayEventArgs(tovi::AssetDisplayEventArgs::EType::Closed, &view));
        m_views.clear();
        m_order.clear();
        send(tovi::ProjectDisplayEventArgs(tovi::ProjectDisplayEventArgs::EType::Deactivated, this));
        send(tovi::ProjectDisplayEventArgs(tovi::ProjectDisplayEventArgs::EType::Closed, this));
    }

    // Made while the project itself is still under construction, with the members below not yet
    // initialised. View's constructor may therefore keep the pointer but must not call through it.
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
        // The method is const, so the counter is mutable. checkProperties reads it to prove that
        // one entry is validated once, which makes each additional call to this method visible
        // there.
        ++asked;
        bool number = false;
        // Only the success flag matters; the number itself is dropped. "250" passes, while "wide",
        // "2.5", "-5" and an empty text are refused.
        QString::fromStdWString(text).toUInt(&number);
        // A caller that wants only the verdict may pass no place for the message.
        if (!number && message)
            *message = L"A width is a whole number of millimetres.";
        return number;
    }
    mutable int asked = 0;
};

// The property panel: a text row with a unit and a flag, each heard as a change event.
enum InputId : std::uint16_t { kWidth = 1, kVisible, kMaterial, kPreview };

struct Properties {
    // The width row is the only text row, and checkProperties relies on that by taking the first
    // QLineEdit it finds in the panel as its field. A second text row would need a more exact
    // search there.
    Properties()
    {
        auto widthName = plix::makeOwner<tovi::Info>(L"Width");
        auto widthInput = plix::makeOwner<tovi::TextValueInput>(kWidth, L"120", false, widthName, L"mm");
        width = widthInput.get();
        width->textControl()->setObserver(&wholeNumber);
        // The set takes owners of the base type, so ownership passes from the typed owner through
        // release() into a base owner. `width` had to be read before that, since the typed owner
        // is empty afterwards. The raw pointer stays good as long as the set keeps the input.
        plix::OwnerPtr<tovi::ValueInputBase> widthRow(widthInput.release());
        set.add(widthRow);
        auto visibleName = plix::makeOwner<tovi::Info>(L"Visible");
        auto visibleInput = plix::makeOwner<tovi::BoolValueInput>(kVisible, true, visibleName);
        visible = visibleInput.get();
        plix::OwnerPtr<tovi::ValueInputBase> visibleRow(visibleInput.release());
        set.add(visibleRow);
        addMaterialRow();
        addPreviewRow();
    }

    void addMaterialRow()
    {
        // The order gives the indexes used later: Concrete is 0, Brick 1 and Timber 2. The row
        // starts at 1, so checkListRow looks for "Brick", then picks 2 on the row and sets 0 from
        // the host.
        std::vector<plix::OwnerPtr<tovi::Info>> entries;
        for (const wchar_t* entry : {L"Concrete", L"Brick", L"Timber"})
            entries.push_back(plix::makeOwner<tovi::Info>(entry));
        auto name = plix::makeOwner<tovi::Info>(L"Material");
        // The entries, the index shown first, a flag the list only keeps, and the row's name.
        auto input = plix::makeOwner<tovi::ListValueInput>(kMaterial, entries, 1, false, name);
        material = input.get();
        plix::OwnerPtr<tovi::ValueInputBase> row(input.release());
        set.add(row);
    }

    void addPreviewRow()
    {
        auto name = plix::makeOwner<tovi::Info>(L"Preview");
        // false: the widget stays the host's, lent to the row at each showing.
        auto input = plix::makeOwner<tovi::WidgetAgentValueInput>(kPreview, &preview, name, false);
        plix::OwnerPtr<tovi::ValueInputBase> row(input.release());
        set.add(row);
    }

    // This and `preview` are declared before `set`. Members are destroyed in reverse order, so the
    // inputs that point to these two are gone before they are.
    WholeNumber wholeNumber;  // the row refers to it weakly
    QPushButton preview {QStringLiteral("Preview")};  // the host's own widget, which outlives the set
    tovi::ValueInputSet set;  // owns the inputs, outlives every showing of the panel
    tovi::TextValueInput* width = nullptr;
    tovi::BoolValueInput* visible = nullptr;
    tovi::ListValueInput* material = nullptr;
};

// docs/hosting.md, Property panels: the zone's request, answered with one property-grid panel.
void addPanels(tovi::GetDynamicPanelEventArgs& request)
{
    // The only panel added, which is why showProperties and the checks after it address the zone's
    // panel at index 0.
    auto panel = plix::makeOwner<tovi::DynamicPanel>(L"PanelsProperties",
        plix::UniqueString::Find("PanelsProperties", true), L"Properties", tovi::EItemType::NameValuePairs);
    request.add(panel);
}

// Every change of a value input, by the user or by the host's setValue, arrives here once.
void onValueChanged(tovi::ValueInputChangeEventArgs& change, std::vector<std::wstring>& widths)
{
    // The id is compared before the cast, since it is what tells the type of the input: kWidth is
    // given only to the TextValueInput made in Properties. An input of another type under that id
    // would make the cast below wrong.
    tovi::ValueInputBase* input = change.valueInput();
    if (input->id() != kWidth)
        return;
    widths.push_back(static_cast<tovi::TextValueInput*>(input)->value());
}

// docs/hosting.md, Which stage is shown.
bool projectStageShown()
{
    return tovi::WorkBench::exists() && tovi::WorkBench::get()->workStage() == tovi::EWorkStage::Desktop;
}

// Names the host's configuration folder, lists the example's own files, turns typed hotkeys on, lets keys reach the
// widgets and agrees to close the window.
struct Host : tovi::INotificationCenterEventHandler {
    // The centre is given this object's address, so the destructor has to take it back. `main`
    // makes the host before the work bench, so questions asked while that starts find an answer.
    Host() { tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this); }
    ~Host() override { tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this); }

    template<class Args> static Args* as(tovi::INotificationCenterEventArgs* args)
    {
        // For an event of another class the query is expected to give null, and the cast keeps it
        // null. That lets onEvent test the type and get the typed pointer in one condition.
        return static_cast<Args*>(args->QueryObject(Args::ClassType()));
    }

    void onEvent(tovi::INotificationCenterEventArgs* args) override
    {
        // The first branch whose class matches takes the event and the rest are not tried. An
        // event that matches none is left unanswered.
        if (auto* request = as<tovi::GetDynamicPanelEventArgs>(args)) {
            addPanels(*request);
        } else if (auto* change = as<tovi::ValueInputChangeEventArgs>(args)) {
            onValueChanged(*change, widths);
            if (change->valueInput()->id() == kMaterial)
                materials.push_back(static_cast<tovi::ListValueInput*>(change->valueInput())->value());
        } else if (auto* folder = as<tovi::ConfigurationsEventArgs>(args)) {
            // Also the answer for the project's own layout: this folder holds the copied files
            // with the notes area in place of the assistant panel.
            folder->setConfigurationsDirectory(configurationFolder);
        } else if (as<tovi::WorkStagePreSwitchedEventArgs>(args)) {
            // Recorded on every switch, and compared by `main` as a whole list, so an additional
            // switch of stage anywhere in the run changes the outcome of that check.
            stagesHeardBefore.push_back(tovi::WorkBench::get()->workStage());
        } else if (as<tovi::WorkStagePostSwitchedEventArgs>(args)) {
            projectStageAfter.push_back(projectStageShown());
        } else if (auto* files = as<tovi::MinorConfigurationsEventArgs>(args)) {
            // One event class asks for several kinds of file, so the kind decides which path is
            // added. For kinds other than these two nothing is added.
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
            // The quit waits for the next turn of the event loop, so the handling of the close
            // request is finished before exec() returns in `main`.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

    // `main` fills this and the two paths below before it makes the work bench, because the
    // library may ask for them from then on.
    std::wstring configurationFolder;
    std::wstring toolbarFile;
    std::wstring hotkeyFile;
    std::vector<std::wstring> widths;  // what the width row reported, in order
    std::vector<int> materials;  // what the material row reported, in order
    std::vector<tovi::EWorkStage> stagesHeardBefore;  // workStage() while each switch begins
    std::vector<bool> projectStageAfter;  // projectStageShown() once each switch has ended
};

// One object answers for the application, its splash screen and its main window. It registers
// itself as the application while it lives, so it has to outlive the work bench, and it can be
// made only after the QApplication, since it loads a pixmap.
struct Splash : QSplashScreen, plix::IApplication, plix::IAppSplashScreen, plix::IAppWindow {
    Splash() : QSplashScreen(QPixmap(":/images/SplashScreen/1000x1000.png").scaled(400, 400))
    {
        plix::IApplication::Set(this);
    }
    ~Splash() override { plix::IApplication::Set(nullptr); }

    // The getter is const but has to give out a pointer through which progress and message are
    // set, hence the cast. The window getter below does the same for the same object.
    IAppSplashScreen* GetSplashScreen() const override { return const_cast<Splash*>(this); }
    IAppWindow* GetMainWindow() const override { return const_cast<Splash*>(this); }
    WId GetWindowId() const override
    {
        // Before the work bench is made and after it has been destroyed there is no window, and
        // the id is 0.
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
    // When the file cannot be opened, the write is not tried. Either failure is counted once, and
    // the path is returned all the same. The file is closed and flushed as the function ends, so
    // the content is complete before the path is used.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        expect(false, "the example's own files can be written");
    return file.fileName();
}

/// The first button under `parent` whose user datum is `datum`: each bound button carries its
/// command's key, each row of the ribbon's right-click menu its option.
template<class Button, class Datum> Button* buttonOf(const tovi::Item* parent, const Datum& datum)
{
    // The search goes depth first: a child is tested before its own children, and the first match
    // in that order is returned.
    for (tovi::Item* child : parent->children()) {
        if (auto* button = tovi::itemCast<Button>(child)) {
            // Both the type and the value of the datum have to match, so a menu row's option is
            // never mistaken for a command's key. Commands are sought as std::wstring; a bare
            // literal such as L"HelpCommand" would make Datum an array of wchar_t and find
            // nothing.
            const Datum* found = button->userData().template tryCast<Datum>();
            if (found && *found == datum)
                return button;
        }
        // A button that did not match is searched too, since its own children may hold the one
        // that is wanted.
        if (Button* found = buttonOf<Button>(child, datum))
            return found;
    }
    return nullptr;
}

tovi::CheckButton* checkRowOf(const tovi::Item* parent, const std::wstring& command)
{
    return buttonOf<tovi::CheckButton>(parent, command);
}

// docs/hosting.md, Property panels.
void showProperties(Properties& properties)
{
    tovi::DynamicZone* zone = tovi::DynamicZone::get();
    tovi::DynamicPanel* panel = zone ? zone->refreshDynamicPanelAt(0) : nullptr;
    // The panel gets the address of a set that `properties` owns, so `properties` has to outlive
    // the showing. checkWidgetRow calls this function a second time with the same set after
    // clearing the panel.
    if (panel)
        panel->setValueInputSet(&properties.set);
}

void checkProperties(Properties& properties, Host& host)
{
    // The checks on the widget row and the list row come after this one and rely on the panel that
    // is shown here.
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

    // A field holds the keyboard only while its window is the active one, and activation may take
    // some turns of the event loop. That is why the next check waits and does not ask at once.
    field->activateWindow();
    field->setFocus(Qt::MouseFocusReason);
    expect(waitFor([field] { return field->hasFocus(); }), "the text row takes the keyboard");
    // One whole entry as a user makes it. The focus is set each time because the entry before gave
    // it up, and selectAll makes the insertion replace the old text. Leaving the field after
    // Return is part of the test, as it must not report the text again. The queued events are
    // handled before the caller looks.
    const auto enter = [field](const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        field->insert(text);
        press(field, Qt::Key_Return);
        field->clearFocus();
        QCoreApplication::processEvents();
    };
    // Text put in without Return, to show that nothing is reported yet. enter() selects it before
    // inserting, so the field then holds "250" and not "250250".
    field->selectAll();
    field->insert(QStringLiteral("250"));
    expect(host.widths.empty(), "typing alone reports nothing");
    enter(QStringLiteral("250"));
    expect(
        host.widths == std::vector<std::wstring> {L"250"}, "Return reports the text once, losing the focus not again");
    // Covers both steps so far: neither the text put in without Return nor the loss of the focus
    // may ask the observer.
    expect(properties.wholeNumber.asked == 1, "the text is validated once");
    expect(properties.width->value() == L"250", "the input holds the text reported");
    // WholeNumber refuses this word, so the list of reports keeps its one entry and the field goes
    // back to "250", the last value accepted.
    enter(QStringLiteral("wide"));
    expect(host.widths.size() == 1, "a refused text is not reported");
    expect(field->text() == QStringLiteral("250"), "a refused text gives way to the row's own");

    properties.width->setValue(L"300");
    expect(field->text() == QStringLiteral("300"), "the host's setValue shows on the row");
    expect(host.widths.size() == 2 && host.widths.back() == L"300", "the host's setValue is reported once too");
}

// The widget row shows the host's widget at every showing, and hands it back between them.
void checkWidgetRow(Properties& properties)
{
    tovi::DynamicZone* zone = tovi::DynamicZone::get();
    tovi::DynamicPanel* panel = zone ? zone->getDynamicPanelAt(0) : nullptr;
    QWidget* shown = panel ? panel->qtWidget() : nullptr;
    // Being under the panel is not enough: the button must be visible as well. A missing panel
    // widget gives false, so the lambda can be called with whatever the panel answers.
    const auto inPanel = [&properties](const QWidget* widget) {
        return widget && properties.preview.isVisible() && widget->isAncestorOf(&properties.preview);
    };
    expect(inPanel(shown), "the widget row shows the host's widget");
    zone->clearDynamicPanelAt(0);
    expect(!properties.preview.parentWidget() && !properties.preview.isVisible(),
        "a cleared panel hands the widget back without parent and hidden");
    showProperties(properties);
    // Clearing may have ended the panel that was fetched above, so the old pointers are not used
    // again and the panel is asked for anew.
    panel = zone->getDynamicPanelAt(0);
    expect(inPanel(panel ? panel->qtWidget() : nullptr), "the next showing of the same set shows the widget again");
}

// The list row shows its entries and the index given, and reports each pick with its index.
void checkListRow(Properties& properties, Host& host)
{
    tovi::DynamicPanel* panel = tovi::DynamicZone::get() ? tovi::DynamicZone::get()->getDynamicPanelAt(0) : nullptr;
    auto* list = panel && panel->qtWidget() ? panel->qtWidget()->findChild<tovi::QtList*>() : nullptr;
    expect(list && list->count() == 3 && list->currentIndex() == 1 && list->currentText() == QStringLiteral("Brick"),
        "the list row shows its entries, the given index picked");
    expect(properties.material->value() == 1 && !properties.material->listControl()->flag(),
        "the list input holds the index, and keeps its flag");
    if (!list)
        return;
    // Stands for the user's pick. By now the panel has been shown twice, and the list of reports
    // must hold nothing but this 2, so showing the row may not report its starting index.
    list->setCurrentIndex(2);
    expect(host.materials == std::vector<int> {2}, "a pick is reported once, as its index");
    properties.material->setValue(0);
    expect(list->currentIndex() == 0, "the host's setValue picks on the row");
    expect(host.materials == std::vector<int> {2, 0}, "the host's setValue is reported too");
}

// docs/hosting.md, Themes: the theme switch, as a host makes it.
void switchTheme(tovi::ETheme theme)
{
    tovi::Preferences* preferences = tovi::PreferenceSettingPallet::get()->preferences();
    // The cast rests on the key: the entry is asked for as the theme entry. When it is missing the
    // switch silently does not happen, and the comparisons of colours in checkNotes fail.
    auto* entry = preferences
        ? static_cast<tovi::ThemePreferenceEntry*>(preferences->rEntryBy(tovi::PreferenceEntry::Theme))
        : nullptr;
    if (!entry)
        return;
    // The snapshot comes before the entry is changed and the save after it; the order of the three
    // calls matters.
    preferences->makeSnapshots();
    entry->setTheme(theme);
    preferences->save();
}

/// The nearest area above `area` that shows a content: the one whose widget holds the content's.
const tovi::ArrangementArea* practicalAncestor(const tovi::ArrangementArea* area)
{
    // The search starts at the parent, so the area itself is never the answer. Areas without a
    // content of their own are passed over, and null means that none above shows one.
    for (const tovi::ArrangementArea* above = area->parent(); above; above = above->parent())
        if (above->isPractical())
            return above;
    return nullptr;
}

/// Answers the colour dialog, once it shows, with `colour`.
void whenColourDialogShows(const QColor& colour)
{
    // Has to be called before the click that opens the dialog, because checkNotes looks at the
    // picked colour as soon as that click returns. The timer then finds the dialog from within the
    // event loop that runs while it is open.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, colour] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = top->findChild<tovi::QtColorDialog*>();
            // The dialog may exist before it is shown; the next tick, 5 milliseconds later, looks
            // again.
            if (!dialog || !dialog->isVisible())
                continue;
            // Stopped before anything else, so events handled during the click on OK cannot start
            // a second answer. The timer is only marked for deletion, because this code runs from
            // its own signal and still reads the captured `colour`.
            poll->stop();
            poll->deleteLater();
            dialog->findChild<QColorDialog*>()->setCurrentColor(colour);
            for (auto* button : dialog->findChildren<tovi::QtColorDialogButton*>())
                if (button->kind() == tovi::QtColorDialogButton::eOk)
                    button->click();
            return;
        }
    });
    poll->start();
}

void checkNotes(NotesPallet& notes)
{
    QWidget* widget = notes.qtWidget();
    tovi::ArrangementArea* area = notes.arrangementArea();
    expect(widget && area && widget->isVisible(), "the layout connects the host's content and its pallet shows");
    if (!widget || !area)
        return;
    const tovi::ArrangementArea* above = practicalAncestor(area);
    expect(above && widget->parentWidget() == above->arrangementAreaContent()->qtWidget(),
        "the pallet hangs under the widget of the nearest area above that shows a content");
    const tovi::ArrangementArea::Padding& padding = area->padding();
    // With an area 260 wide and a padding of 2 on the left and 3 on the right, for example, the
    // pallet has to be 255 wide.
    expect(widget->size()
            == QSize(area->width() - padding.left - padding.right, area->height() - padding.top - padding.bottom),
        "the pallet is as big as its area within the padding");

    auto* swatch = widget->findChild<tovi::QtColorControl*>();
    expect(swatch && swatch->color() == QColor(200, 40, 40), "the colour row shows its colour");
    if (swatch) {
        // Prepared before the click, for the click comes back only when the dialog has been
        // answered.
        whenColourDialogShows(QColor(0, 128, 0));
        swatch->click();
        expect(notes.picked.size() == 1 && notes.picked[0].green() == 128, "the colour picked is reported once");
        expect(swatch->color() == QColor(0, 128, 0), "the colour row shows the colour picked");
    }

    // What the pallet's header does while the user drags it: the floating window that holds the
    // pallet takes the opacity, and the content hears it.
    notes.pallet()->setDraggingAndMoving(true);
    // Qt keeps a window's opacity in steps of 1/255, so 0.7 comes back as 178/255, about 0.698;
    // hence the tolerance. From here on the area and the widget are asked for anew, because the
    // drag takes the pallet into a floating window.
    expect(qAbs(notes.arrangementArea()->opacity() - 0.7f) < 0.01f
            && qAbs(notes.qtWidget()->window()->windowOpacity() - 0.7) < 0.01,
        "a dragged pallet is see-through");
    notes.pallet()->setDraggingAndMoving(false);
    expect(qAbs(notes.qtWidget()->window()->windowOpacity() - 1.0) < 0.01, "a dropped pallet is opaque again");
    expect(notes.arrangementArea()->isFloating(), "a pallet let go of away from a docking place floats");
    notes.pallet()->doubleClickOnHeader();
    expect(!notes.arrangementArea()->isFloating()
            && notes.qtWidget()->window() == tovi::WorkBench::get()->qtWorkBenchWindow(),
        "a double click on its header docks it where it was");

    const auto background = [](const QWidget* widget) { return widget->palette().color(QPalette::Window); };
    const QColor pallet = background(notes.qtWidget());
    const QColor grid = background(notes.gridView());
    const tovi::ETheme theme = tovi::BaseUtil::currentTheme();
    // The theme opposite to the current one is chosen, so the colours must change whichever theme
    // the run began with. Both backgrounds were read before the switch for the comparison.
    switchTheme(theme == tovi::ETheme::Dark ? tovi::ETheme::Light : tovi::ETheme::Dark);
    expect(background(notes.qtWidget()) != pallet, "the pallet restyles on a theme switch");
    expect(background(notes.gridView()) != grid, "the host's grid restyles on a theme switch");
    // Puts the first theme back, so the checks after this one run under the theme the program
    // started with. The colours must return exactly, not just change again.
    switchTheme(theme);
    expect(background(notes.qtWidget()) == pallet && background(notes.gridView()) == grid, "and back");
}

// docs/hosting.md, Notices and boards.
int askToSave()
{
    // The buttons shown are Save 0, Don't save 1 and Cancel 2, which is why currentButton is 2
    // although the text is in button4. The call returns only when the board has been answered, so
    // whenBoardShows has to be called before it.
    MessageBoardParameter record;
    record.parentWindowId = tovi::WorkBench::get()->windowId();
    record.caption = L"Panels";
    record.text = L"Save the changes to House?";
    record.auxiliaryText = L"Changes not saved are lost.";
    record.button1 = L"Save";
    record.button3 = L"Don't save";  // button2 is empty: left out, the rest close up
    record.button4 = L"Cancel";
    record.currentButton = 2;  // "Cancel": an index among the buttons shown
    record.hasCloseButton = true;
    return MessageBoardInterface::Get()->ShowMessageBoardIndirect(record);
}

/// Acts on the board once it is up.
void whenBoardShows(std::function<void(tovi::QtPallet&)> act)
{
    // The timer is set before the board exists and fires in the event loop that runs while the
    // board waits for its answer. `act` is copied into it, because the parameter is gone by then.
    QTimer::singleShot(0, [act] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shell = dynamic_cast<tovi::QtPallet*>(window);
                shell && window->isVisible() && window->findChild<QWidget*>(QStringLiteral("ToviMessageBoard"))) {
                act(*shell);
                // Stops at the first board. `act` normally closes it, and the rest of the list was
                // taken before that, so its pointers are not followed further.
                return;
            }
        expect(false, "the message board shows");
    });
}

void checkBoard()
{
    QStringList buttons;
    QStringList texts;
    std::size_t closeMarks = 0;
    whenBoardShows([&](tovi::QtPallet& shell) {
        for (const tovi::QtPalletButton* button : shell.footerWidget()->buttons())
            buttons.append(button->text());
        for (const QLabel* label :
            shell.qtWidget()->findChild<QWidget*>(QStringLiteral("ToviMessageBoard"))->findChildren<QLabel*>())
            texts.append(label->text());
        closeMarks = shell.headerWidget()->headerButtons().size();
        // Index 1 is "Don't save". The click ends the board, so its buttons, texts and close marks
        // are read before it.
        shell.footerWidget()->buttons().at(1)->click();
    });
    expect(askToSave() == 1, "a footer button answers its index among the buttons shown");
    expect(buttons == QStringList({QStringLiteral("Save"), QStringLiteral("Don't save"), QStringLiteral("Cancel")}),
        "an empty button text is left out");
    expect(texts.contains(QStringLiteral("Save the changes to House?"))
            && texts.contains(QStringLiteral("Changes not saved are lost.")),
        "the board shows the text and the auxiliary text");
    expect(closeMarks == 1, "hasCloseButton puts a close mark in the header");

    whenBoardShows([](tovi::QtPallet& shell) { shell.headerWidget()->headerButtons().at(0)->click(); });
    expect(askToSave() == -2, "the close mark answers -2");
    whenBoardShows([](tovi::QtPallet& shell) { QTest::keyClick(shell.qtWidget(), Qt::Key_Escape); });
    expect(askToSave() == 2, "Escape answers the current button");
    // Runs the deferred deletions that are due here and now, since the checks all run in one
    // callback and control does not return to the event loop between them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each level of a notice shows its own icon.
void checkNotices()
{
    tovi::AnnouncementManager* manager = tovi::AnnouncementManager::get();
    // The second member serves twice: it makes the text of the notice unique, and it is the folder
    // name expected in the path of the icon.
    const std::pair<AnnouncementInterface::Level, const wchar_t*> levels[]
        = {{AnnouncementInterface::eSuccess, L"Success"}, {AnnouncementInterface::eInfo, L"Info"},
            {AnnouncementInterface::eWarning, L"Warning"}, {AnnouncementInterface::eWarningInfo, L"WarningInfo"},
            {AnnouncementInterface::eLowWarning, L"LowWarning"}, {AnnouncementInterface::eHighWarning, L"HighWarning"},
            {AnnouncementInterface::eError, L"Error"}};
    for (const auto& [level, icon] : levels) {
        // A text already on a card is not shown again: each notice has its own.
        const std::wstring text = std::wstring(L"Notice of level ") + icon;
        AnnouncementInterface::Get()->PostLowAnnouncement(text, level, false);
        // The newest card is the last one. The size is tested first because `back()` must not be
        // called on an empty list.
        const tovi::Bulletin* card = manager && manager->lowFall() && manager->lowFall()->size() > 0
            ? manager->lowFall()->bulletins().back().get()
            : nullptr;
        expect(card && card->text() == text
                && card->frontIconDir() == std::wstring(L":/images/Announcement/") + icon + L"/",
            "a notice is a card with the icon of its level");
    }
    // Seven notices were posted above, one for each level, so the last three remain: LowWarning,
    // HighWarning and Error.
    expect(manager && manager->lowFall()->size() == 3, "three cards at most: each new one ends the oldest");
    // The text of the newest card, posted with another level. That the last card still has the
    // Error icon shows that the notice neither made a card nor changed the one there.
    AnnouncementInterface::Get()->PostLowAnnouncement(L"Notice of level Error", AnnouncementInterface::eInfo, false);
    expect(manager && manager->lowFall()->size() == 3
            && manager->lowFall()->bulletins().back()->frontIconDir() == L":/images/Announcement/Error/",
        "a text that a card shows already is not shown again");
    if (manager)
        manager->clear();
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
    // Turns the row from unticked to ticked, so that setChecked(false) below is a real change.
    click(row->qtItem()->castQWidget());
    expect(grid.heard == std::vector<std::string> {"checked", "clicked"},
        "the first tick is onChecked(true), then onClicked");
    grid.buttonControl()->setChecked(false, nullptr);
    expect(!row->isChecked(), "the host's setChecked shows on the row");
    // Only onChecked follows: the list now ends with "unchecked" and not with "clicked", so the
    // host's call does not run the command.
    expect(grid.heard.back() == "unchecked", "the host's setChecked reaches onChecked too");
}

// docs/hosting.md, The ribbon: its small-icon mode, chosen by the host.
constexpr int kBigIconRibbonHeight = 75;  // the heights that the ribbon's own menu gives it
constexpr int kSmallIconRibbonHeight = 58;

// Icons and height are changed separately: the style goes to the toolbar, the height to the area
// that places it. Small gives a height of 58 and big one of 75, and checkRibbon expects icons of
// 24 and 32 with them.
void showSmallRibbonIcons(bool small)
{
    tovi::MainToolbar* ribbon = tovi::MainToolbar::get();
    tovi::Toolbar* toolbar = ribbon ? ribbon->rawToolbar() : nullptr;
    if (!toolbar)
        return;
    const auto style
        = small ? tovi::AppearanceSetting::EStyle::MainToolbarSmallIcons : tovi::AppearanceSetting::EStyle::MainToolbar;
    toolbar->changeAppearanceSetting([style](tovi::AppearanceSetting* setting) { setting->setStyle(style); });
    if (tovi::ArrangementArea* area = ribbon->arrangementArea()) {
        area->setHeight(small ? kSmallIconRibbonHeight : kBigIconRibbonHeight);
        // Submitted after the height is set, and checkRibbon reads the area's height right after
        // this function returns.
        area->submit(false);
    }
}

/// The side of the picture that a ribbon button shows, or 0.
int iconSideOf(const QWidget& button)
{
    // Labels without a picture, such as a caption, are passed over. The width is that of the label
    // and not of the pixmap, so it does not depend on the pixel ratio of the picture. The 0 for no
    // picture matches neither size that is expected.
    for (const QLabel* label : button.findChildren<QLabel*>())
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            return label->width();
    return 0;
}

void checkRibbon()
{
    tovi::MainToolbar* ribbon = tovi::MainToolbar::get();
    tovi::Toolbar* toolbar = ribbon ? ribbon->rawToolbar() : nullptr;
    tovi::ButtonEx* help = toolbar ? buttonOf<tovi::ButtonEx>(toolbar, std::wstring(L"HelpCommand")) : nullptr;
    QWidget* button = help && help->qtItem() ? help->qtItem()->castQWidget() : nullptr;
    QWidget* view = toolbar && toolbar->qtItem() ? toolbar->qtItem()->castQWidget() : nullptr;
    tovi::ArrangementArea* area = ribbon ? ribbon->arrangementArea() : nullptr;
    if (!button || !view || !area)
        return expect(false, "the ribbon shows the help button");
    // Reads the button and the area anew at each call, so the same lambda serves before and after
    // each switch.
    const auto shows = [&](int side, int height) { return iconSideOf(*button) == side && area->height() == height; };
    expect(shows(32, kBigIconRibbonHeight), "the ribbon starts with big icons");
    showSmallRibbonIcons(true);
    expect(shows(24, kSmallIconRibbonHeight), "the host's restyle shows small icons in a lower ribbon");
    showSmallRibbonIcons(false);
    expect(shows(32, kBigIconRibbonHeight), "and big ones again");

    // The user's way: the ribbon's right-click menu, whose rows carry their option.
    const auto choose = [&](tovi::MainToolbar::MenuOption option) {
        // The event goes to `view` itself, at a point 5 pixels in from its right edge and at half
        // its height: (995, 30) in a ribbon 1000 wide and 60 high.
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(view->width() - 5, view->height() / 2));
        tovi::CheckButton* row = buttonOf<tovi::CheckButton>(toolbar, option);
        // The pick may destroy the row's widget along with the menu. The guarded pointer then
        // turns null, and the wait below takes that as closed, just like a widget that is hidden.
        QPointer<QWidget> shown = row && row->qtItem() ? row->qtItem()->castQWidget() : nullptr;
        if (!shown)
            return expect(false, "the ribbon's right-click menu shows its rows");
        click(shown);
        // The menu closes once the pick has been handled; its closing ends in queued events.
        expect(waitFor([shown] { return !shown || !shown->isVisible(); }), "the ribbon's menu closes on a pick");
        QCoreApplication::processEvents();
    };
    choose(tovi::MainToolbar::SmallIcons);
    expect(shows(24, kSmallIconRibbonHeight), "the menu's small icons are the same");
    choose(tovi::MainToolbar::BigIcons);
    expect(shows(32, kBigIconRibbonHeight), "the menu's big icons too");
}

void checkTypedHotkey(Project& project, GreetCommand& greet)
{
    QWidget* view = &project.view.widget;
    expect(view->isVisible(), "the view is shown");
    view->activateWindow();
    // Takes away a focus the view may have already, so the check after the click proves that the
    // click gave it. The same is done before the two later ways of getting the keyboard.
    view->clearFocus();
    click(view);
    expect(waitFor([view] { return view->hasFocus(); }), "a click gives a view that takes clicks the keyboard");
    // Keys go where the keyboard is.
    if (QWidget* keyboard = QApplication::focusWidget())
        for (Qt::Key key : {Qt::Key_P, Qt::Key_G, Qt::Key_Space})
            press(keyboard, key);
    expect(waitFor([&greet] { return greet.runs == 1; }), "typing PG and Space over the view runs its command");

    view->clearFocus();
    // Runs the command without a key or a click on the view, so the focus found afterwards can
    // come only from the command's end.
    greet.buttonControl()->click(nullptr);
    expect(view->hasFocus(), "the end of a command gives the shown view the keyboard");

    view->clearFocus();
    // Two moves to different places, so the pointer really changes its position over the view
    // wherever it was before.
    QTest::mouseMove(view, view->rect().topLeft() + QPoint(2, 2));
    QTest::mouseMove(view, view->rect().center());
    expect(waitFor([view] { return view->hasFocus(); }), "the pointer moving over the view gives it the keyboard");
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes first because the widgets and pixmaps below need an application object. Objects go in
    // reverse order, so it is also the last to be destroyed, and the temporary folder with its
    // files lasts longer than the host and the work bench.
    QApplication application(argc, argv);
    QTemporaryDir folder;
    Host host;
    host.configurationFolder = prepareConfigurationFolder(folder).toStdWString();
    host.toolbarFile = write(folder, QStringLiteral("PanelsToolbar.xml"), kToolbarFile).toStdWString();
    host.hotkeyFile = write(folder, QStringLiteral("PanelsHotkeys.xml"), kHotkeyFile).toStdWString();
    Splash splash;
    splash.show();
    GridCommand grid;
    GreetCommand greet;
    Properties properties;
    NotesPallet notes;
    expect(tovi::ArrangementAreaContentManager::get()->contentBy(L"PanelsNotes") == &notes,
        "a content registers under its key as it is made");
    Project project;
    {
        // Has a block of its own, so it is destroyed while the splash screen, the commands, the
        // property set, the notes and the project that it works with still exist.
        tovi::WorkBench workBench;
        workBench.setDefaultWindowTitle(L"Panels");
        workBench.initialize();
        workBench.setWorkStage(tovi::EWorkStage::Initialized);
        workBench.setWorkStage(tovi::EWorkStage::WelcomePanel);
        expect(notes.arrangementArea() && notes.qtWidget() && !notes.qtWidget()->isVisible(),
            "stage 2 connects the content of the project stage, which is not shown yet");
        // The stages are entered in this order, which the list compared at the end repeats. The
        // project is opened only once its stage is shown.
        workBench.setWorkStage(tovi::EWorkStage::Desktop);
        project.open();

        // Runs as soon as exec() starts, since the checks need a running event loop. Their order
        // matters: checkProperties shows the panel that the next two use, and expects that no
        // width was reported before. The captured references stay good because exec() returns
        // within this block.
        QTimer::singleShot(0, [&] {
            checkProperties(properties, host);
            checkWidgetRow(properties);
            checkListRow(properties, host);
            checkNotes(notes);
            checkBoard();
            checkNotices();
            checkCheckRow(grid);
            checkRibbon();
            checkTypedHotkey(project, greet);
            // Makes the library ask whether it may close; Host agrees and queues the quit, which
            // is what lets exec() return.
            workBench.qtWorkBenchWindow()->close();
        });
        application.exec();
        project.close();
        workBench.setWorkStage(tovi::EWorkStage::Closed);
        // The event loop has ended, so deletions that were put off would not run by themselves
        // before the work bench is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        using Stage = tovi::EWorkStage;
        // Stands after the switch to Closed, since that stage is part of the list.
        expect(host.stagesHeardBefore
                == std::vector<Stage> {Stage::Initialized, Stage::WelcomePanel, Stage::Desktop, Stage::Closed},
            "while a switch begins, workStage() answers the stage it goes to");
        // The four entries belong to Initialized, WelcomePanel, Desktop and Closed; only at
        // Desktop does projectStageShown() answer true.
        expect(host.projectStageAfter == std::vector<bool> {false, false, true, false},
            "once a switch has ended, workStage() answers the stage shown");
    }
    if (failures == 0)
        std::cout << "Every promise held.\n";
    return failures;
}
