/*
 * Checks how a component turns a toolbar file into items, ties them to commands by key, and takes
 * the toolbar down again. Connecting a component to an arrangement area is what builds its
 * toolbar: configured IDs are looked up among the commands, so the commands are constructed before
 * the connection. A click goes through the toolbar's dispatcher to the command and then to the
 * component, unless the command has removed the toolbar. Disconnecting retires the widget and the
 * items with a delay, so those tests run the event loop before they look.
 */
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Surface.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Component.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>

#include <plix/Any.h>
#include <plix/Diagnostics.h>
#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <functional>

namespace tovi {
namespace {

/// A component that counts the widgets it makes and the clicks its toolbar reports.
class Panel : public Component, public IItemEventHandler {
public:
    Panel(const std::wstring& key, const std::wstring& file) : Component(key, file) { }
    ~Panel() override = default;

    using Component::createToolbar;
    using Component::searchItem;

    // Called through the toolbar's event handler, which initialize() sets to this object.
    void onClicked(Item*) override { ++clicks; }

    int widgetsMade = 0;
    int clicks = 0;

protected:
    // Runs while the toolbar is being built. Without the event handler set here the panel would
    // hear of no clicks.
    void initialize(Toolbar* toolbar) override
    {
        auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::BottomToolbar);
        toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
        toolbar->setAppearanceSetting(setting);
    }
    // The counter shows whether a second request to create the toolbar really built another
    // widget.
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override
    {
        ++widgetsMade;
        return plix::makeOwner<QtToolbar>(toolbar, Direction::Horizontal);
    }
};

/// A command whose click runs whatever the test gives it.
class Command : public ButtonToolDefinition {
public:
    // The tooltip is made from the caption, for example "Save" and "tip of Save", so that a mix-up
    // of the two texts would show.
    Command(const wchar_t* key, const wchar_t* caption)
        : ButtonToolDefinition(key, true, plix::makeOwner<Info>(caption, std::wstring(L"tip of ") + caption))
    {
    }
    void onClicked() override
    {
        // Counted before the action runs, so a click still counts when its action takes the
        // toolbar down.
        ++runs;
        if (action)
            action();
    }
    int runs = 0;
    std::function<void()> action;
};

/// A command with a check state that notes every change of it that it hears, as "on" or "off".
class Toggle : public Command {
public:
    explicit Toggle(const wchar_t* key) : Command(key, key) { }
    // Notes the changes in order, so a test can see a repeated or a missing one as well as the
    // final state.
    void onChecked(bool checked) override { heard.push_back(checked ? "on" : "off"); }
    std::vector<std::string> heard;
};

/// Collects the platform's log lines while it lives and passes every record on.
class LogLines : public plix::IDiagnosticSink {
public:
    // Puts itself in front of the current sink and remembers that one. The destructor puts it
    // back, so nested collectors must end in reverse order, as locals do.
    LogLines() : m_previous(plix::SetDiagnosticSink(this)) { }
    ~LogLines() override { plix::SetDiagnosticSink(m_previous); }
    void onDiagnostic(const plix::DiagnosticRecord& record) override
    {
        // Records of other kinds are not kept here, but they are still passed on below.
        if (record.kind == plix::DiagnosticRecord::Kind::Log)
            lines.push_back(record.message);
        // There may have been no sink before; otherwise it has to see each record too, or the
        // diagnostics checks of the test support would miss them.
        if (m_previous)
            m_previous->onDiagnostic(record);
    }
    std::vector<std::string> lines;

private:
    plix::IDiagnosticSink* m_previous;
};

// The command key a bound item carries in its user data, or an empty string when it holds none or
// a value of another type. The item must not be null.
std::wstring keyOf(const Item* item)
{
    const std::wstring* key = item->userData().tryCast<std::wstring>();
    return key ? *key : std::wstring();
}

// Panels and commands are locals of the tests, so they go before the fixture's desktop does; a
// panel that is still connected then has to detach itself from the area.
class ComponentTest : public ::testing::Test {
protected:
    /// A desktop with one area, the one components are connected with.
    ComponentTest() : m_area(m_desktop.addArrangementArea(ELayoutPattern::Row)) { }

    // Writes the toolbar file and returns the name a component is given for it. The file name is
    // fixed, so a second call in one test replaces the first content.
    std::wstring toolbarFile(const QByteArray& content)
    {
        m_files.write(QStringLiteral("Panel.xml"), content);
        return m_files.relativeName(QStringLiteral("Panel.xml"));
    }
    // The child at a position, cast to the expected item type. The index must lie below the number
    // of children, since std::advance does not check it.
    template<class T> static T* nth(const Item* parent, int index)
    {
        auto it = parent->children().begin();
        std::advance(it, index);
        return itemCast<T>(*it);
    }

    test::ScopedPalette m_palette {ETheme::Light};
    test::ConfigurationFiles m_files;
    // Must stay declared before m_area, whose initialiser adds an area to this desktop.
    DesktopArrangementArea m_desktop;
    ArrangementArea* m_area;
};

TEST_F(ComponentTest, BindsConfiguredButtonsToTheirCommandsAndLogsEveryOtherKey)
{
    Command save(L"CmpSave", L"Save");
    DropdownMenuToolDefinition open(L"CmpOpen", plix::makeOwner<Info>(L"Open"));
    Panel panel(L"CmpBinding", toolbarFile(R"(<Toolbar><Block>
        <Button ID="CmpSave"/>
        <Button ID="CmpNothing"/>
        <Button ID="CmpOpen"/>
        <DropdownMenu ID="CmpOpen"/>
      </Block></Toolbar>)"));
    // Started before the connection below, because binding happens while the toolbar is built and
    // that is when the messages come.
    LogLines log;
    m_area->setArrangementAreaContent(&panel);

    ASSERT_TRUE(panel.rawToolbar());
    Block* block = nth<Block>(panel.rawToolbar(), 0);
    ASSERT_TRUE(block);
    auto* bound = nth<ButtonEx>(block, 0);
    auto* unknown = nth<ButtonEx>(block, 1);
    auto* menuOnPlainButton = nth<ButtonEx>(block, 2);
    auto* menu = nth<DropDownButton>(block, 3);
    ASSERT_TRUE(bound && unknown && menuOnPlainButton && menu);

    EXPECT_EQ(bound->info()->caption(), L"Save");
    EXPECT_EQ(keyOf(bound), L"CmpSave");
    EXPECT_EQ(keyOf(menu), L"CmpOpen");
    // A button that finds no fitting command stays in the toolbar, but with no key. CmpOpen
    // exists, yet as a dropdown menu, so a plain button cannot be bound to it while the
    // DropdownMenu entry can.
    EXPECT_TRUE(unknown->userData().empty());
    EXPECT_TRUE(menuOnPlainButton->userData().empty());
    // Each names the place in the file of the button that names the key.
    const std::string file
        = QString::fromStdWString(Configuration::directory() + panel.toolbarConfiguration()).toStdString();
    EXPECT_EQ(log.lines,
        (std::vector<std::string> {
            "Failed to get the button definition of CmpNothing! (in " + file + ", line 3, element Button)",
            "Failed to get the button definition of CmpOpen! (in " + file + ", line 4, element Button)"}));

    // One click reaches both the command and the panel.
    panel.rawToolbar()->eventDispatcher()->onClicked(bound);
    EXPECT_EQ(save.runs, 1);
    EXPECT_EQ(panel.clicks, 1);
}

TEST_F(ComponentTest, ACheckRowTellsItsCommandOfEveryTickFromTheFirstOn)
{
    Toggle grid(L"CmpGrid");
    Toggle snap(L"CmpSnap");
    Toggle rulers(L"CmpRulers");
    Toggle axes(L"CmpAxes");
    // A state the host set before the toolbar was built is the one the box shows.
    axes.buttonControl()->setChecked(true, nullptr);
    Panel panel(L"CmpChecks", toolbarFile(R"(<Toolbar><Block>
        <DropdownMenuEntry ID="CmpGrid" WantToMarkTheSelected="True" SupportMultiSelection="True" CheckState="False"/>
        <DropdownMenuEntry ID="CmpSnap" WantToMarkTheSelected="True" SupportMultiSelection="True" CheckState="True"/>
        <DropdownMenuEntry ID="CmpRulers" WantToMarkTheSelected="True" SupportMultiSelection="True"/>
        <DropdownMenuEntry ID="CmpAxes" WantToMarkTheSelected="True" SupportMultiSelection="True" CheckState="False"/>
      </Block></Toolbar>)"));
    m_area->setArrangementAreaContent(&panel);
    const auto row = [&](int index) { return nth<CheckButton>(nth<Block>(panel.rawToolbar(), 0), index); };

    // The state each row should start with: the file's False and True, unticked where the file
    // says nothing, and for CmpAxes the host's tick, which wins over the file's False.
    const std::vector<std::pair<Toggle*, bool>> rows {{&grid, false}, {&snap, true}, {&rulers, false}, {&axes, true}};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto [command, first] = rows[index];
        SCOPED_TRACE(index);
        CheckButton* check = row(static_cast<int>(index));
        ASSERT_TRUE(check && check->qtItem());
        EXPECT_EQ(check->isChecked(), first);
        EXPECT_EQ(command->buttonControl()->isChecked(), first);
        // Taking over the starting state is not a change, so the command must not be told of it.
        EXPECT_TRUE(command->heard.empty());

        QWidget* view = check->qtItem()->castQWidget();
        // Two clicks return the row to where it began, so the command should hear the opposite
        // state first and then the starting one, with one run for each click.
        for (int click = 0; click < 2; ++click)
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
        EXPECT_EQ(command->heard,
            first ? (std::vector<std::string> {"off", "on"}) : (std::vector<std::string> {"on", "off"}));
        EXPECT_EQ(command->runs, 2);
        EXPECT_EQ(command->buttonControl()->isChecked(), first);
        EXPECT_EQ(check->isChecked(), first);
    }

    // A toolbar built again shows the state the user gave the command, not the file's.
    QWidget* view = row(0)->qtItem()->castQWidget();
    // A third click leaves CmpGrid ticked, against the False in its file.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    grid.heard.clear();
    // Connecting again builds a new toolbar from the same file, so the tick can only come from the
    // command, and it must arrive without a notification.
    m_area->disconnectFromArrangementAreaContent();
    m_area->setArrangementAreaContent(&panel);
    EXPECT_TRUE(row(0)->isChecked());
    EXPECT_TRUE(grid.buttonControl()->isChecked());
    EXPECT_TRUE(grid.heard.empty());
}

TEST_F(ComponentTest, AButtonBoundAfterItsMenuCommandChangedShowsTheChangedCommand)
{
    DropdownMenuToolDefinition project(L"CmpProject", plix::makeOwner<Info>(L"No project", L"", L":/icons/project"));
    // Changed before a toolbar exists, so no button is there to hear of it; binding has to read
    // the command's present text and arrow, not the Info it was constructed with.
    project.setButtonText(L"Bridge");
    project.setCustomizeArrowIconPath(L":/icons/project-arrow");
    Panel panel(L"CmpRenamed", toolbarFile(R"(<Toolbar><Block><DropdownMenu ID="CmpProject"/></Block></Toolbar>)"));
    m_area->setArrangementAreaContent(&panel);

    auto* button = nth<DropDownButton>(nth<Block>(panel.rawToolbar(), 0), 0);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->info()->caption(), L"Bridge");
    // The command was given an empty tooltip; the new button text serves as both caption and
    // tooltip.
    EXPECT_EQ(button->info()->tooltip(), L"Bridge");
    // The icon directory comes back with a trailing slash that the given path lacked.
    EXPECT_EQ(button->info()->iconDir(), L":/icons/project/");
    ASSERT_TRUE(button->hasCustomizeArrow());
    EXPECT_EQ(button->customizeArrowInfo()->iconDir(), L":/icons/project-arrow/");
}

TEST_F(ComponentTest, BuildsItsToolbarOnceAndAnEmptyOneWhenThereIsNoFile)
{
    Panel withoutFile(L"CmpNoFile", L"");
    m_area->setArrangementAreaContent(&withoutFile);
    // The toolbar exists since the connection above, so this request must leave the widget count
    // at 1.
    withoutFile.createToolbar(true);
    EXPECT_EQ(withoutFile.widgetsMade, 1);
    ASSERT_TRUE(withoutFile.rawToolbar());
    EXPECT_TRUE(withoutFile.rawToolbar()->contents().empty());
    EXPECT_EQ(withoutFile.rawToolbar()->qtItem(), withoutFile.qtWidget());

    Panel missingFile(L"CmpMissingFile", L"NoSuchToolbar.xml");
    // A file that cannot be found is reported with its name, and the component still gets a
    // toolbar, just an empty one.
    TOVI_EXPECT_WARNING("NoSuchToolbar.xml");
    m_desktop.addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(&missingFile);
    ASSERT_TRUE(missingFile.rawToolbar());
    EXPECT_TRUE(missingFile.rawToolbar()->contents().empty());
}

TEST_F(ComponentTest, SearchesTheToolbarAndItsBlocksButNoDeeper)
{
    Panel panel(L"CmpSearch", toolbarFile(R"(<Toolbar>
        <Block><DropdownMenu><DropdownMenuEntry/></DropdownMenu></Block>
        <Block><Text Text="first"/><Text Text="second"/><Button/></Block>
      </Toolbar>)"));
    // Before the connection there is no toolbar to search, which gives null.
    EXPECT_EQ(panel.searchItem(EItemType::Text, {}), nullptr);
    m_area->setArrangementAreaContent(&panel);

    auto* first = itemCast<Text>(panel.searchItem(EItemType::Text, {}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), L"first");
    // The predicate uses the cast result unchecked, so it relies on the search testing the item
    // type first. An empty predicate, as above, accepts the first item of the type.
    auto* second = itemCast<Text>(
        panel.searchItem(EItemType::Text, [](const Item* item) { return itemCast<Text>(item)->text() == L"second"; }));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), L"second");
    // The menu entry of the first block sits deeper than the search goes: the second block's
    // button is the first push button found.
    Item* button = panel.searchItem(EItemType::PushButton, {});
    ASSERT_TRUE(button);
    EXPECT_EQ(button->parent(), nth<Block>(panel.rawToolbar(), 1));
}

TEST_F(ComponentTest, SetVisibleAsksTheAreaForTheValueGiven)
{
    // Laying out needs the desktop's widget, which the panel's widget hangs in.
    test::Surface surface(L"CmpVisibleSurface");
    m_desktop.setArrangementAreaContent(&surface);
    Panel panel(L"CmpVisible", L"");
    EXPECT_FALSE(panel.visible());
    // Keeps the area hidden from the start, so the panel does not become visible by being
    // connected.
    m_area->setExpectedVisibility(false);
    m_area->setArrangementAreaContent(&panel);

    // Before any layout the area still counts as visible: hiding it must keep it hidden.
    panel.setVisible(false);
    EXPECT_FALSE(m_area->expectedVisibility());
    EXPECT_FALSE(panel.visible());
    panel.setVisible(true);
    EXPECT_TRUE(m_area->expectedVisibility());
    EXPECT_TRUE(panel.visible());
}

TEST_F(ComponentTest, ACommandThatTakesItsToolbarDownReachesTheComponentNoMore)
{
    Command close(L"CmpClose", L"Close");
    Panel panel(L"CmpClosing", toolbarFile(R"(<Toolbar><Block><Button ID="CmpClose"/></Block></Toolbar>)"));
    m_area->setArrangementAreaContent(&panel);
    QPointer<QWidget> widget = panel.qtWidget();
    Toolbar* toolbar = panel.rawToolbar();
    // Watches the toolbar without owning it, to learn when the item is really freed.
    plix::WeakPtr<Item> trashed(toolbar);
    // Takes the toolbar down in the middle of the click that is being dispatched through it.
    close.action = [this] { m_area->disconnectFromArrangementAreaContent(); };

    toolbar->eventDispatcher()->onClicked(nth<ButtonEx>(nth<Block>(toolbar, 0), 0));

    EXPECT_EQ(close.runs, 1);
    // The command ran first and removed the toolbar, so the dispatcher must stop there and not go
    // on to the panel.
    EXPECT_EQ(panel.clicks, 0);
    EXPECT_EQ(panel.rawToolbar(), nullptr);
    EXPECT_EQ(panel.qtWidget(), nullptr);
    // The widget goes by deferred deletion, which needs this delivery to take effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
    // The item outlives the disconnect, as the dispatcher was still working on it, so its end is
    // awaited for up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !trashed; }, 5000));
}

TEST_F(ComponentTest, DestroyingAConnectedComponentDisconnectsItFirst)
{
    auto panel = plix::makeOwner<Panel>(L"CmpDestroyed", toolbarFile(R"(<Toolbar><Block><Text/></Block></Toolbar>)"));
    m_area->setArrangementAreaContent(panel.get());
    QPointer<QWidget> widget = panel->qtWidget();
    ASSERT_FALSE(widget.isNull());

    // Destroyed while the area still refers to it. The component has to detach itself, or the area
    // would keep a dangling pointer and the widget would stay behind.
    panel = nullptr;

    EXPECT_EQ(m_area->arrangementAreaContent(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

}  // namespace
}  // namespace tovi
