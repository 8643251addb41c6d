/*
 * Drives a title bar that a real QtWindow builds from a small toolbar file, and checks it through
 * the window, the toolbar's items and the notification centre. The fixture makes window and bar
 * before each test and tears them down afterwards. Tests find buttons by the key in their user
 * data and hand clicks and hovers straight to the toolbar's event dispatcher. Fake views and
 * projects are announced on the `eInput` channel, and the title and project menu are then read
 * back from the items. Tests that depend on geometry or window state show the window first and
 * wait until it is exposed.
 */
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Preferences/IPreferencesResponder.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <plix/Any.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextDocument>

namespace tovi {
namespace {

// The tests rely on positions in this layout: the last child of the first block is taken as the
// project dropdown, and the first child of the second block as the title text. Moving a block, or
// adding an item after the dropdown, breaks those lookups. Buttons are found by key, so their
// order within a block is free.
const QByteArray kBarFile = R"(<Toolbar>
  <Block><Button ID="toviApplication" HasText="False"/><DropdownMenu ID="toviDocumentDropDownButton"/></Block>
  <Block><Text Text="" Readonly="True"/></Block>
  <Block>
    <Button ID="toviReturnToMainWindow" HasText="False"/>
    <Button ID="toviMinimizeWindow" HasText="False"/>
    <Button ID="toviMaximizeRestoreWindow" HasText="False"/>
    <Button ID="toviCloseWindow" HasText="False"/>
  </Block>
</Toolbar>)";

/// A view of the host with a fixed caption.
class View : public IAssetDisplay {
public:
    // Views made without an id all share "1-1". A test in which the bar must meet two different
    // views has to pass a second id itself.
    explicit View(const std::wstring& fullCaption, std::string id = "1-1")
        : m_id(std::move(id)), m_full(fullCaption) { }
    IProjectDisplay* projectDisplay() override { return nullptr; }
    void close() override { }
    void activate() override { }
    bool isChecked() override { return false; }
    const std::string& id() const override { return m_id; }
    const std::wstring& caption() override { return m_full; }
    const std::wstring& fullCaption() override { return m_full; }
    QWidget* qtWidget() override { return nullptr; }

private:
    std::string m_id;
    std::wstring m_full;
};

/// A project of the host alone in its manager, shown one at a time.
class Project : public IProjectDisplay, public IDisplayManager {
public:
    explicit Project(const std::wstring& caption) : m_caption(caption) { }
    // The project is its own manager, so one object answers for both roles and
    // `projectDisplayList()` holds just this project.
    IDisplayManager* displayManager() override { return this; }
    bool isClosing() override { return false; }
    void setActive(bool) override { }
    bool isActive() override { return true; }
    void setAssetDisplayOrder(const std::vector<std::string>&) override { }
    const std::vector<std::string>& assetDisplayOrder() override { return m_order; }
    // The project reports no views, even while a test announces one as opened, and
    // `View::projectDisplay()` returns null. The caption of a view can therefore reach the bar
    // only through the announcement, not through the project's lists.
    std::size_t assetDisplayCount() override { return 0; }
    IAssetDisplay* assetDisplayById(const std::string&) override { return nullptr; }
    std::list<IAssetDisplay*> assetDisplayList() override { return {}; }
    const std::wstring& caption() override { return m_caption; }
    void setShowingAllProjects(bool) override { }
    bool isShowingAllProjects() override { return false; }
    std::list<IProjectDisplay*> projectDisplayList() override { return {this}; }

private:
    std::wstring m_caption;
    std::vector<std::string> m_order;
};

void announce(ProjectDisplayEventArgs::EType type, IProjectDisplay* project)
{
    // The arguments live on the stack and are gone once this function returns, so a listener may
    // use them only during `send`. The view and project they point to belong to the test.
    ProjectDisplayEventArgs args(type, project);
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
}

/// Hands a saved change of the preferences to the bar, as the main window does.
class ForwardToBar : public IPreferencesResponder {
public:
    // `m_bar` is declared before `m_previous` and so is set before `install(this)` runs: a call to
    // `respondTo` from then on finds the bar in place. The responder that was replaced is kept and
    // put back by the destructor, so the change lasts only for the scope of this object.
    explicit ForwardToBar(WindowTitleBar* bar) : m_bar(bar), m_previous(install(this)) { }
    ~ForwardToBar() override { install(m_previous); }
    void respondTo(const Preferences* preferences) override
    {
        ++told;
        m_bar->respondTo(preferences);
    }
    // Counts the calls, so a test can tell that a save really reached the bar and did so once.
    int told = 0;

private:
    WindowTitleBar* m_bar;
    IPreferencesResponder* m_previous;
};

void announce(AssetDisplayEventArgs::EType type, IAssetDisplay* view)
{
    AssetDisplayEventArgs args(type, view);
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
}

class WindowTitleBarTest : public ::testing::Test {
protected:
    WindowTitleBarTest()
    {
        // Said by the offscreen platform whenever a frameless window is shown.
        test::tolerateDiagnostic("does not support propagateSizeHints()");
        // The hosting is replaced before the window is created, so the window can get its title
        // bar from `WindowTitleBar::make`. The hosting it replaces is kept for the destructor,
        // because it is set for the class and would otherwise stay in force for later tests.
        QtWindow::Hosting hosting;
        hosting.makeTitleBar = &WindowTitleBar::make;
        m_previousHosting = QtWindow::setHosting(hosting);
        m_window = new QtWindow(nullptr, false, QtWindow::eVerticalLayout);
        m_window->resize(800, 400);
        bar = m_window->addWindowTitleBar(L"TestWindowTitleBar", m_files.write("Bar.xml", kBarFile).c_str(), false,
            WindowTitleBar::defaultFixedHeight);
    }
    ~WindowTitleBarTest() override
    {
        // The window goes first, while the test's hosting is still set; the palette and the
        // configuration files are members and outlive it. The balloon is shared between tests, so
        // it is hidden here to keep a caption from one test out of the next.
        delete m_window;
        QtWindow::setHosting(std::move(m_previousHosting));
        Balloon::get()->hide();
    }

    // Searches two levels, the blocks of the toolbar and then their children, and compares the
    // wide string held as user data. Items with user data of another type, or none, are passed
    // over. The result is null when nothing carries the key, and `click` hands it on as it is, so
    // keys used there must occur in `kBarFile`.
    ButtonEx* button(const wchar_t* key) const
    {
        for (Item* content : bar->rawToolbar()->rawContents())
            for (Item* item : content->children())
                if (const std::wstring* bound = item->userData().tryCast<std::wstring>(); bound && *bound == key)
                    return itemCast<ButtonEx>(item);
        return nullptr;
    }
    // Goes to the dispatcher directly, without a mouse event. The click therefore needs neither a
    // shown window nor a pointer position, and works in tests that never call `show()`.
    void click(const wchar_t* key) { bar->rawToolbar()->eventDispatcher()->onClicked(button(key)); }
    void hover(Item* item, bool hovered)
    {
        bar->rawToolbar()->eventDispatcher()->onHovered(item, hovered, widgetOf(item));
    }
    static QWidget* widgetOf(const Item* item) { return dynamic_cast<QWidget*>(item->getQtItem()); }
    // The result is meaningful only once the window is shown and laid out; before that the widget
    // may not have its final place or size.
    static QPoint globalCentreOf(const Item* item)
    {
        QWidget* widget = widgetOf(item);
        return widget->mapToGlobal(widget->rect().center());
    }
    Text* title() const { return itemCast<Text>(bar->rawToolbar()->rawContents()[1]->children().front()); }

    test::ScopedPalette m_palette {ETheme::Light};
    test::ConfigurationFiles m_files;
    QtWindow* m_window = nullptr;
    WindowTitleBar* bar = nullptr;
    QtWindow::Hosting m_previousHosting;
};

TEST_F(WindowTitleBarTest, WindowButtonsMinimiseMaximiseRestoreAndClose)
{
    ASSERT_TRUE(bar);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    ButtonEx* maximize = button(L"toviMaximizeRestoreWindow");
    ASSERT_TRUE(maximize);
    EXPECT_EQ(maximize->info()->tooltip(), L"最大化");

    click(L"toviMaximizeRestoreWindow");
    // The platform may report a change of window state some time after the click, so the test
    // waits for the state before it reads the icon and tooltip that follow from it.
    TOVI_WAIT_FOR(m_window->isMaximized());
    EXPECT_EQ(maximize->info()->iconDir(), L":/images/Window/Restore/");
    EXPECT_EQ(maximize->info()->tooltip(), L"恢复");

    click(L"toviMaximizeRestoreWindow");
    TOVI_WAIT_FOR(!m_window->isMaximized());
    EXPECT_EQ(maximize->info()->iconDir(), L":/images/Window/Maximize/");
    EXPECT_EQ(maximize->info()->tooltip(), L"最大化");

    click(L"toviMinimizeWindow");
    TOVI_WAIT_FOR(m_window->isMinimized());

    // The QPointer becomes null if closing destroys the window. The check below thus demands two
    // things: the window is hidden, and it still exists, which the fixture needs because it
    // deletes the window itself.
    QPointer<QtWindow> window(m_window);
    click(L"toviCloseWindow");
    EXPECT_TRUE(window && !window->isVisible());
}

TEST_F(WindowTitleBarTest, TheWindowCommandsThemselvesLeaveTheWindowAlone)
{
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    // These are the same keys as in the test above, but clicked on the command's own control, past
    // the toolbar's dispatcher. The window must stay as it is: acting on it is left to the title
    // bar that received the click.
    for (const wchar_t* key : {L"toviApplication", L"toviMinimizeWindow", L"toviMaximizeRestoreWindow",
             L"toviCloseWindow", L"toviReturnToMainWindow"}) {
        auto* command = dynamic_cast<ButtonToolDefinition*>(ToolDefinitionManager::get()->toolDefinitionBy(key));
        ASSERT_TRUE(command) << key;
        command->buttonControl()->click(nullptr);
    }
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(m_window->isMaximized());
    EXPECT_FALSE(m_window->isMinimized());
}

TEST_F(WindowTitleBarTest, BlankSpaceIsTheBackgroundAndTheTitleButNoButton)
{
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    bar->setWindowTitle(L"Plan");
    EXPECT_EQ(bar->windowTitle(), L"Plan");
    // An item without width has no centre worth testing, so the title must first have been given
    // room by the layout.
    TOVI_WAIT_FOR(widgetOf(title())->width() > 0);

    const QPoint onTitle = globalCentreOf(title());
    EXPECT_TRUE(bar->hasNothingAt(onTitle.x(), onTitle.y()));
    EXPECT_TRUE(m_window->hasNothingAt(onTitle.x(), onTitle.y()));
    for (const wchar_t* key : {L"toviApplication", L"toviMinimizeWindow", L"toviCloseWindow"}) {
        const QPoint onButton = globalCentreOf(button(key));
        EXPECT_FALSE(bar->hasNothingAt(onButton.x(), onButton.y())) << key;
    }
    Item* dropdown = bar->rawToolbar()->rawContents()[0]->children().back();
    const QPoint onDropdown = globalCentreOf(dropdown);
    EXPECT_FALSE(bar->hasNothingAt(onDropdown.x(), onDropdown.y()));
    // The point lies off the bar, 200 down from its top. `hasNothingAt` answers false for it as it
    // does for a button, so true means both "on the bar" and "no button there".
    const QPoint outside = bar->qtWidget()->mapToGlobal(QPoint(10, 200));
    EXPECT_FALSE(bar->hasNothingAt(outside.x(), outside.y()));
}

TEST_F(WindowTitleBarTest, WindowButtonsGetTheirOwnLookAndKeepItAcrossAThemeChange)
{
    const ButtonAppearanceSetting* minimize = button(L"toviMinimizeWindow")->customizeAppearanceSetting();
    const ButtonAppearanceSetting* close = button(L"toviCloseWindow")->customizeAppearanceSetting();
    ASSERT_TRUE(minimize && close);
    EXPECT_EQ(button(L"toviApplication")->customizeAppearanceSetting(), nullptr);
    EXPECT_EQ(minimize->width(), 1);
    EXPECT_EQ(minimize->height(), 1);
    EXPECT_EQ(*minimize->backgroundColor(), Color::fromCode(ColorCode::TopB1));
    EXPECT_EQ(*minimize->hoverColor(), Color::fromCode(ColorCode::TopTag1));
    EXPECT_EQ(*close->hoverColor(), Color(215, 115, 115));
    // A copy, because the setting it comes from may be changed or replaced when the theme changes.
    // For the same reason `minimize` and `close` are fetched again further down.
    const Color lightBackground = *minimize->backgroundColor();
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    QWidget* minimizeView = widgetOf(button(L"toviMinimizeWindow"));
    const QRect shownAt = minimizeView->geometry();
    const QRect blockAt = minimizeView->parentWidget()->geometry();

    // A saved change of the theme: the palette switches first, then the bar is told.
    m_palette.setTheme(ETheme::Dark);
    // Guards the checks that follow. If both themes gave this colour the same value, the
    // comparison after the save would pass even for a bar that had never been restyled.
    ASSERT_NE(Color::fromCode(ColorCode::TopB1), lightBackground);
    test::ConfigurationFiles preferenceFiles;
    preferenceFiles.write("Defaults.xml", R"(<Preferences><Group Key="Looks">
        <Theme Key="Theme" Theme="Light"/></Group></Preferences>)");
    Preferences preferences(
        preferenceFiles.relativeName("Defaults.xml").c_str(), preferenceFiles.relativeToUserFolder("User.xml").c_str());
    preferences.initialize();
    // The snapshot is taken while the entry still says Light, and the entry is set to Dark only
    // afterwards, so there is a change to save. The responder is installed last, just before
    // `save()`, so that its count covers this save alone.
    preferences.makeSnapshots();
    static_cast<ThemePreferenceEntry*>(preferences.rEntryBy(PreferenceEntry::Theme))->setTheme(ETheme::Dark);
    ForwardToBar responder(bar);
    preferences.save();
    ASSERT_EQ(responder.told, 1);

    minimize = button(L"toviMinimizeWindow")->customizeAppearanceSetting();
    close = button(L"toviCloseWindow")->customizeAppearanceSetting();
    // Restyled, the buttons keep their size, and their block its place.
    QCoreApplication::processEvents();
    EXPECT_EQ(minimizeView->geometry(), shownAt);
    EXPECT_EQ(minimizeView->parentWidget()->geometry(), blockAt);
    ASSERT_TRUE(minimize && close);
    EXPECT_EQ(*minimize->backgroundColor(), Color::fromCode(ColorCode::TopB1));
    EXPECT_EQ(*minimize->textColor(), Color::fromCode(ColorCode::TopT2));
    // The hover colour of the close button is a fixed value, not a palette code: it is the same
    // under Light and Dark, while the background above has to match the new palette.
    EXPECT_EQ(*close->hoverColor(), Color(215, 115, 115));
    EXPECT_EQ(minimize->width(), 1);
}

TEST_F(WindowTitleBarTest, OnlyButtonsOtherThanTheWindowButtonsSpeakInABalloon)
{
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    bar->assignBackIcon();
    ButtonEx* back = button(L"toviReturnToMainWindow");
    EXPECT_EQ(back->info()->iconDir(), L":/images/Window/Back/");
    Balloon* balloon = Balloon::get();

    hover(back, true);
    EXPECT_EQ(balloon->caption(), L"返回至主窗口");
    EXPECT_EQ(balloon->delayToShow(), 200);
    EXPECT_TRUE(balloon->wantArrow());

    // A window button neither speaks nor silences the balloon already asked for.
    hover(button(L"toviMinimizeWindow"), true);
    EXPECT_EQ(balloon->caption(), L"返回至主窗口");
    EXPECT_EQ(balloon->delayToShow(), 200);

    // Leaving is handled even for a window button: the caption is emptied and the delay goes to
    // -1, although it was the back button that had set them.
    hover(button(L"toviMinimizeWindow"), false);
    EXPECT_TRUE(balloon->caption().empty());
    EXPECT_EQ(balloon->delayToShow(), -1);
}

TEST_F(WindowTitleBarTest, TheTitleFollowsTheActiveViewUntilTheBarStopsSyncing)
{
    // The view tab bar, another listener of `eInput`, has no toolbar here and says so.
    tovi::test::tolerateDiagnostic("Failed to handleEvent!");
    View plan(L"Plan of the ground floor");
    View section(L"Section A");
    announce(AssetDisplayEventArgs::EType::Activated, &plan);
    EXPECT_EQ(bar->windowTitle(), L"Plan of the ground floor");
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Plan of the ground floor"));

    // Opening or closing a view does not by itself alter the title; here it stays with the view
    // activated last.
    announce(AssetDisplayEventArgs::EType::Opened, &section);
    announce(AssetDisplayEventArgs::EType::Closed, &section);
    EXPECT_EQ(bar->windowTitle(), L"Plan of the ground floor");
    // `section` has the same default id "1-1" as the active `plan`, so its caption change is taken
    // for the view on screen. The next test gives the two views different ids and expects the
    // title to stay.
    announce(AssetDisplayEventArgs::EType::CaptionChanged, &section);
    EXPECT_EQ(bar->windowTitle(), L"Section A");

    // A caption that looks like markup shows as the plain text it is.
    View marked(L"<b>Plan</b> & co");
    announce(AssetDisplayEventArgs::EType::Activated, &marked);
    EXPECT_EQ(bar->windowTitle(), L"<b>Plan</b> & co");
    QLabel* label = widgetOf(title())->findChild<QLabel*>();
    ASSERT_TRUE(label);
    QTextDocument shown;
    // The label may hold its caption as escaped rich text, so the text is parsed as HTML and read
    // back plain. Had the caption been put in unescaped, the tags would be swallowed and
    // "<b>Plan</b> & co" would come back as "Plan & co".
    shown.setHtml(label->text());
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("<b>Plan</b> & co"));

    // From here on an activation changes neither the bar's title nor the window's; both keep the
    // last one they were given.
    bar->donotWantToSyncWindowTitle();
    announce(AssetDisplayEventArgs::EType::Activated, &plan);
    EXPECT_EQ(bar->windowTitle(), L"<b>Plan</b> & co");
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("<b>Plan</b> & co"));
}

TEST_F(WindowTitleBarTest, ACaptionChangeOfAViewNotOnScreenLeavesTheTitle)
{
    tovi::test::tolerateDiagnostic("Failed to handleEvent!");
    View shown(L"Plan 1 - Ground floor", "1-1");
    View other(L"Plan 2 - Ground floor", "2-1");
    announce(AssetDisplayEventArgs::EType::Activated, &shown);
    announce(AssetDisplayEventArgs::EType::CaptionChanged, &other);
    EXPECT_EQ(bar->windowTitle(), L"Plan 1 - Ground floor");
    EXPECT_EQ(m_window->windowTitle().toStdWString(), L"Plan 1 - Ground floor");
}

TEST_F(WindowTitleBarTest, DisablingActsOnceAndEnablingAlsoEnablesTheProjectMenu)
{
    ASSERT_TRUE(bar->hasProjectDropdown());
    auto* dropdown = itemCast<DropDownButton>(bar->rawToolbar()->rawContents()[0]->children().back());
    ASSERT_TRUE(dropdown && dropdown->dropDownBoard());
    DropDownBoard* menu = dropdown->dropDownBoard();
    auto entry = plix::makeOwner<PushButton>(menu);
    // The raw pointer is taken before the entry is moved into the menu, which owns it from then
    // on; `row` stays usable for as long as the menu keeps the entry.
    Item* row = entry.get();
    menu->addMenuItem(std::move(entry));
    // Disabled by hand, so that the check at the end shows that enabling the bar reaches the
    // menu's entries too.
    row->setEnabled(false);

    bar->setEnabled(false);
    EXPECT_FALSE(bar->enabled());
    EXPECT_FALSE(bar->isProjectDropdownEnable());
    EXPECT_FALSE(button(L"toviCloseWindow")->enabled());
    // A probe for the repeated call: the button is switched on behind the bar's back. If
    // `setEnabled(false)` ran its work again, the button would be off afterwards; it stays on
    // because the bar already counts as disabled.
    button(L"toviCloseWindow")->setEnabled(true);
    bar->setEnabled(false);  // unchanged: nothing happens
    EXPECT_TRUE(button(L"toviCloseWindow")->enabled());

    bar->setEnabled(true);
    EXPECT_TRUE(bar->isProjectDropdownEnable());
    EXPECT_TRUE(row->enabled());
    EXPECT_TRUE(button(L"toviMinimizeWindow")->enabled());
}

TEST_F(WindowTitleBarTest, TheProjectMenuShowsTheWholeCaptionOfTheViewOpenedInIt)
{
    // The view tab bar, another listener of `eInput`, has no toolbar here and says so.
    tovi::test::tolerateDiagnostic("Failed to handleEvent!");
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    Project project(L"Plan 1");
    View plan(L"Plan 1 - Ground floor");
    announce(ProjectDisplayEventArgs::EType::Opened, &project);
    announce(AssetDisplayEventArgs::EType::Opened, &plan);
    announce(ProjectDisplayEventArgs::EType::Activated, &project);
    QCoreApplication::processEvents();

    QWidget* dropdown = widgetOf(bar->rawToolbar()->rawContents()[0]->children().back());
    QLabel* caption = nullptr;
    // The search wants the view's whole caption. A label showing only the project's caption, "Plan
    // 1", does not match, so `caption` stays null and the assertion fails.
    for (QLabel* label : dropdown->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Plan 1 - Ground floor"))
            caption = label;
    ASSERT_TRUE(caption);
    // The button's own look sizes it for its content: the caption gets all its room, not the
    // least it could be cut down to.
    TOVI_WAIT_FOR(caption->isVisible() && caption->width() >= caption->sizeHint().width());
    EXPECT_EQ(caption->styleSheet(), QStringLiteral("QLabel{color:#FFFFFFFF;}"));
    // Listeners have been given a pointer to the local project, so its closing is announced while
    // the object still exists.
    announce(ProjectDisplayEventArgs::EType::Closed, &project);
}

TEST_F(WindowTitleBarTest, CouplesWithOneAreaAtATimeAndActivatesItsUnitOnBlankClicks)
{
    DesktopArrangementArea desktop;
    ArrangementArea* first = desktop.addArrangementArea(ELayoutPattern::Row);
    ArrangementArea* second = desktop.addArrangementArea(ELayoutPattern::Row);
    // The bar holds one area at a time. Coupling with `second` is refused with a warning and
    // leaves `first` in place; uncoupling from an area it is not coupled with does the same.
    bar->coupleWith(first);
    TOVI_EXPECT_WARNING("Failed to couple with the arrangement area! Fix it soon!");
    bar->coupleWith(second);
    EXPECT_EQ(bar->coupledArrangementArea(), first);
    TOVI_EXPECT_WARNING("Failed to uncouple from the arrangement area! Fix it soon!");
    bar->uncoupleFrom(second);
    EXPECT_EQ(bar->coupledArrangementArea(), first);

    // The main window's bar sits on a desktop area: there is no main window to return to.
    TOVI_EXPECT_WARNING("Failed to get the isolated arrangement area! Fix it, soon!");
    click(L"toviReturnToMainWindow");
    // `desktop` and its areas are local and are destroyed before the fixture deletes the bar, so
    // the bar has to let go of `first` here.
    bar->uncoupleFrom(first);
    EXPECT_EQ(bar->coupledArrangementArea(), nullptr);
}

}  // namespace
}  // namespace tovi
