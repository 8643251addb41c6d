#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>
#include <tovi/Base/Items/Qt/QtTab.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

std::wstring shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text).toStdWString();
}

std::wstring planName(int number)
{
    return QCoreApplication::translate("Drafter", "平面图 %1").arg(number).toStdWString();
}

void press(const char* key)
{
    input::pointer({QStringLiteral("key"), QLatin1String(key)});
}

/// Types letters, then Space: a typed hotkey.
void typeHotkey(const char* letters)
{
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QLatin1String(letters)});
    press("space");
}

void moveOnto(const QWidget* widget)
{
    ASSERT_TRUE(widget);
    input::moveTo(widget->mapToGlobal(widget->rect().center()));
}

/// A button on the screen with this caption in this window.
tovi::QtButtonEx* buttonIn(QWidget* window, const std::wstring& caption)
{
    if (!window || !window->isVisible())
        return nullptr;
    for (tovi::QtButtonEx* one : window->findChildren<tovi::QtButtonEx*>()) {
        const tovi::ButtonEx* item = one->item();
        if (one->isVisible() && item && item->info() && item->info()->caption() == caption)
            return one;
    }
    return nullptr;
}

/// A button on the screen with this caption, in any window.
tovi::QtButtonEx* button(const std::wstring& caption)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (tovi::QtButtonEx* one = buttonIn(window, caption))
            return one;
    return nullptr;
}

tovi::QtDropDownBoard* openBoard()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* board = qobject_cast<tovi::QtDropDownBoard*>(window); board && board->isVisible())
            return board;
    return nullptr;
}

/// A widget of the main window's with this text, as `text` reads it.
template<class Widget>
Widget* withText(QWidget* window, const std::function<QString(Widget*)>& text, const QString& wanted)
{
    for (Widget* one : window->findChildren<Widget*>())
        if (one->isVisible() && text(one) == wanted)
            return one;
    return nullptr;
}

/// The close button of a view tab on the screen in this window, or null.
tovi::QtTabCloseButton* tabCloseButton(QWidget* window)
{
    for (tovi::QtTabCloseButton* one : window->findChildren<tovi::QtTabCloseButton*>())
        if (one->isVisible())
            return one;
    return nullptr;
}

/// The Name field of the plan's properties pallet.
QLineEdit* nameField(QWidget* window)
{
    for (auto* grid : window->findChildren<tovi::QtNameValuePairs*>())
        for (QLineEdit* one : grid->findChildren<QLineEdit*>())
            if (one->isVisible() && !one->isReadOnly())
                return one;
    return nullptr;
}

QWidget* freePallet()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<tovi::QtPalletWithoutArrangementArea*>(window) && window->isVisible())
            return window;
    return nullptr;
}

/// The drafter with plans made by a user: the welcome page's button, then N, P and Space typed
/// with the pointer resting on the ribbon.
class PlansAtHand : public DrafterRun {
protected:
    tovi::EWorkStage stage() { return drafter->workBench().workStage(); }

    std::vector<PlanProject*> projects()
    {
        std::vector<PlanProject*> all;
        for (tovi::IProjectDisplay* one : drafter->plans().projectDisplayList())
            all.push_back(static_cast<PlanProject*>(one));
        return all;
    }

    PlanProject& plan(int number) { return *projects().at(std::size_t(number - 1)); }

    void startPlans(int count)
    {
        QPushButton* start = window->findChild<QPushButton*>(QStringLiteral("start"));
        TOVI_WAIT_OR_STOP(start && start->isVisible());
        clickOn(start);
        TOVI_WAIT_OR_STOP(stage() == tovi::EWorkStage::Desktop && projects().size() == 1);
        moveOnto(button(shown("墙")));
        for (int made = 2; made <= count; ++made) {
            typeHotkey("np");
            TOVI_WAIT_OR_STOP(projects().size() == std::size_t(made) && plan(made).isActive());
        }
    }

    /// Everything on the screen shows this plan: the canvas one of its views and no other plan's,
    /// the tab bar its views' tabs alone, one of them current, and the title that tab's view.
    bool showsOnly(PlanProject& shownPlan)
    {
        if (stage() != tovi::EWorkStage::Desktop || !shownPlan.isActive() || !shownPlan.shownView())
            return false;
        for (PlanProject* other : projects())
            if (other != &shownPlan && (other->isActive() || other->shownView()))
                return false;
        tovi::TabBar* tabs = tovi::ViewTabBar::get() ? tovi::ViewTabBar::get()->tabBar() : nullptr;
        if (!tabs || tabs->rawTabs().size() != shownPlan.assetDisplayCount() || !tabs->currentTab())
            return false;
        for (tovi::Tab* tab : tabs->rawTabs())
            if (tab->toolTip().rfind(shownPlan.caption() + L" - ", 0) != 0)
                return false;
        const tovi::WindowTitleBar* bar = drafter->workBench().windowTitleBar();
        return bar && bar->windowTitle() == tabs->currentTab()->toolTip();
    }

    /// The title bar's project drop-down, which reads the shown view's caption.
    tovi::QtButtonEx* projectButton(PlanProject& shownPlan)
    {
        const auto views = shownPlan.assetDisplayList();
        return views.empty() ? nullptr : button(views.back()->fullCaption());
    }

    /// Picks a plan's row in the project drop-down.
    void pick(int number, PlanProject& shownPlan)
    {
        clickOn(projectButton(shownPlan));
        TOVI_WAIT_OR_STOP(openBoard() && button(planName(number)));
        clickOn(button(planName(number)));
        TOVI_WAIT_FOR(!openBoard());
    }
};

TEST_F(PlansAtHand, TypedHotkeysReachThePlanAfterANewPlanAndAfterARibbonClick)
{
    startPlans(3);
    PlanProject& third = plan(3);
    const std::size_t doors = third.plan().doors.size();
    const std::size_t tables = third.plan().furniture.size();
    clickOn(button(shown("门")));
    TOVI_WAIT_OR_STOP(third.plan().doors.size() == doors + 1);
    typeHotkey("tb");  // the pointer still on the button
    TOVI_WAIT_FOR(third.plan().furniture.size() == tables + 1);
}

TEST_F(PlansAtHand, TypedHotkeysRunWhileTheViewsAreTiled)
{
    startPlans(1);
    PlanProject& first = plan(1);
    run(L"DrafterNewView");
    TOVI_WAIT_OR_STOP(first.assetDisplayCount() == 2u);
    tovi::ViewTabBar::get()->tileIsolatedWindows();  // as the tab bar's tile button does
    TOVI_WAIT_OR_STOP(tovi::DesktopArrangementArea::isTileWindowMode());
    const std::size_t walls = first.plan().walls.size();
    moveOnto(button(shown("墙")));
    typeHotkey("wa");
    TOVI_WAIT_FOR(first.plan().walls.size() == walls + 1);
    tovi::ViewTabBar::get()->retrieveIsolatedWindows();
    TOVI_WAIT_FOR(!tovi::DesktopArrangementArea::isTileWindowMode());
}

TEST_F(PlansAtHand, TheViewTabsFillTheRowAgainOnceTheRestoredWindowIsMaximised)
{
    startPlans(1);
    PlanProject& first = plan(1);
    for (std::size_t views = 2; views <= 12; ++views) {
        run(L"DrafterNewView");
        TOVI_WAIT_OR_STOP(first.assetDisplayCount() == views);
    }
    tovi::TabBar* tabs = tovi::ViewTabBar::get()->tabBar();
    const tovi::QtTabBar* row = tabs ? tabs->qtItem() : nullptr;
    ASSERT_TRUE(row);
    const auto shownAfter = [&](bool maximised) {
        if (maximised)
            window->showMaximized();
        else
            window->showNormal();
        TOVI_WAIT_FOR(window->isMaximized() == maximised);
        // The window manager's frame and the layout settle over a few events.
        QTest::qWait(300);
        return row->shownTabs().size();
    };
    const int wide = shownAfter(true);
    const int narrow = shownAfter(false);
    ASSERT_LT(narrow, wide) << "the restored window leaves tabs out of the row";
    EXPECT_EQ(shownAfter(true), wide) << "the row kept to the restored window's width";
}

TEST_F(PlansAtHand, TheProjectDropDownSwitchesPlansThereAndBackAndFromTheWelcomePage)
{
    startPlans(2);
    PlanProject& first = plan(1);
    PlanProject& second = plan(2);
    pick(1, second);
    TOVI_WAIT_FOR(showsOnly(first));
    const std::size_t walls = first.plan().walls.size();
    const std::size_t otherWalls = second.plan().walls.size();
    typeHotkey("wa");
    TOVI_WAIT_FOR(first.plan().walls.size() == walls + 1);
    EXPECT_EQ(second.plan().walls.size(), otherWalls) << "a wall went to the plan put away";

    pick(2, first);
    TOVI_WAIT_FOR(showsOnly(second));

    // From the welcome page, both the plan left and another one come back.
    for (int number : {2, 1}) {
        clickOn(button(shown("欢迎页")));
        TOVI_WAIT_OR_STOP(stage() == tovi::EWorkStage::WelcomePanel);
        pick(number, second);
        TOVI_WAIT_FOR(showsOnly(plan(number))) << "picked plan " << number;
    }
}

TEST_F(PlansAtHand, TheWelcomePagesHintStartsAPlanAlsoOnTheWayBackThere)
{
    startPlans(1);
    clickOn(button(shown("欢迎页")));
    TOVI_WAIT_OR_STOP(stage() == tovi::EWorkStage::WelcomePanel);
    moveOnto(window);
    typeHotkey("np");
    TOVI_WAIT_FOR(projects().size() == 2u && stage() == tovi::EWorkStage::Desktop);
    EXPECT_FALSE(window->isMinimized()) << "Space minimised the window";
}

TEST_F(PlansAtHand, EscapeClosesTheProjectDropDownTheCheckListAndTheAppearancePallet)
{
    startPlans(2);
    PlanProject& second = plan(2);
    clickOn(projectButton(second));
    TOVI_WAIT_OR_STOP(openBoard());
    press("Escape");
    TOVI_WAIT_FOR(!openBoard());

    clickOn(button(shown("全部")));  // the plan properties' check list of elements
    TOVI_WAIT_OR_STOP(openBoard());
    press("Escape");
    TOVI_WAIT_FOR(!openBoard());

    clickOn(button(shown("界面风格")));
    TOVI_WAIT_OR_STOP(freePallet());
    TOVI_WAIT_FOR(QApplication::activeWindow() == freePallet()) << "the command took the keyboard back";
    press("Escape");
    TOVI_WAIT_FOR(!freePallet());
    const std::size_t doors = second.plan().doors.size();
    typeHotkey("dr");
    TOVI_WAIT_FOR(second.plan().doors.size() == doors + 1) << "the keyboard came back to the plan";
}

TEST_F(PlansAtHand, TabAndEscapeOnTheClearBoardKeepThePlan)
{
    startPlans(1);
    PlanProject& first = plan(1);
    const std::size_t walls = first.plan().walls.size();
    ASSERT_GT(walls, 0u);
    // Tab moves the board's highlight to "Clear"; the board runs a loop of its own, so a timer
    // acts on it once it has the keyboard.
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* board = QApplication::activeModalWidget();
        if (answered || !board || QApplication::activeWindow() != board)
            return;
        answered = true;
        press("Tab");
        press("Escape");
    });
    poll.start(100);
    tovi::test::ModalPatience patience;
    clickOn(button(shown("清空")));
    TOVI_WAIT_FOR(answered && !QApplication::activeModalWidget());
    EXPECT_EQ(first.plan().walls.size(), walls);
}

TEST_F(PlansAtHand, ThePlanPropertiesShowTheLookOfThePlanOnScreen)
{
    startPlans(1);
    PlanProject& first = plan(1);
    const auto label = [](QAbstractButton* one) { return one->text(); };
    QRadioButton* solid = withText<QRadioButton>(window, label, QString::fromStdWString(shown("实线")));
    QRadioButton* dashed = withText<QRadioButton>(window, label, QString::fromStdWString(shown("虚线")));
    QComboBox* widths = withText<QComboBox>(
        window,
        [](QComboBox* one) { return one->findText(QStringLiteral("20 cm")) >= 0 ? one->itemText(0) : QString(); },
        QStringLiteral("8 cm"));
    ASSERT_TRUE(solid && dashed && widths);

    // The first plan gets dashed walls 20 cm wide, without doors.
    clickOn(dashed);
    TOVI_WAIT_OR_STOP(first.plan().look.dashedWalls);
    clickOn(widths);
    press("Down");
    press("Return");
    TOVI_WAIT_OR_STOP(first.plan().look.wallWidth == 20);
    clickOn(button(shown("全部")));
    TOVI_WAIT_OR_STOP(openBoard());
    clickOn(buttonIn(openBoard(), shown("门")));  // the ribbon has a "门" of its own
    press("Escape");
    TOVI_WAIT_OR_STOP(!openBoard() && !first.plan().look.showDoors);

    // A new plan has the plain look, and its rows say so and act on it.
    clickOn(button(shown("新建平面图")));
    TOVI_WAIT_OR_STOP(projects().size() == 2u && plan(2).isActive());
    PlanProject& second = plan(2);
    EXPECT_TRUE(solid->isChecked());
    EXPECT_EQ(widths->currentText(), QStringLiteral("12 cm"));
    EXPECT_TRUE(button(shown("全部"))) << "the check list of elements kept the first plan's ticks";
    clickOn(dashed);
    TOVI_WAIT_FOR(second.plan().look.dashedWalls) << "Dashed did nothing on the new plan";

    // Back on the first plan, the rows show its look again.
    clickOn(solid);
    TOVI_WAIT_OR_STOP(!second.plan().look.dashedWalls);
    pick(1, second);
    TOVI_WAIT_OR_STOP(showsOnly(first));
    EXPECT_TRUE(dashed->isChecked());
    EXPECT_EQ(widths->currentText(), QStringLiteral("20 cm"));
}

TEST_F(PlansAtHand, EachPlanIsExportedToAPictureOfItsOwn)
{
    // The drafter ends while the export notices are still up, whose cards' windows go before the
    // notices are cleared at the end.
    tovi::test::tolerateDiagnostic("Fall just support widget");
    startPlans(2);
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const auto exported = [&](int number) { return folder.filePath(QStringLiteral("plan-%1.png").arg(number)); };
    for (int number : {1, 2})
        QFile::remove(exported(number));

    clickOn(button(shown("导出")));
    TOVI_WAIT_OR_STOP(QFileInfo(exported(2)).size() > 0);
    const QByteArray second = [&] {
        QFile file(exported(2));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    pick(1, plan(2));
    TOVI_WAIT_OR_STOP(plan(1).isActive());
    clickOn(button(shown("导出")));
    TOVI_WAIT_OR_STOP(QFileInfo(exported(1)).size() > 0);
    QFile file(exported(2));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), second) << "the first plan's export replaced the second's";
    EXPECT_FALSE(QImage(exported(1)).isNull());
}

TEST_F(PlansAtHand, APlanPickedWithoutViewsIsTheOneTheTitleNames)
{
    startPlans(2);
    PlanProject& first = plan(1);
    PlanProject& second = plan(2);
    second.assetDisplayList().front()->close();  // as its tab's close button does
    TOVI_WAIT_OR_STOP(second.assetDisplayCount() == 0u && button(second.caption()));
    clickOn(button(second.caption()));
    TOVI_WAIT_OR_STOP(openBoard());
    clickOn(buttonIn(openBoard(), planName(1)));
    TOVI_WAIT_OR_STOP(showsOnly(first));

    pick(2, first);
    TOVI_WAIT_OR_STOP(second.isActive());
    const tovi::WindowTitleBar* bar = drafter->workBench().windowTitleBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->windowTitle(), drafter->workBench().defaultWindowTitle());
    EXPECT_TRUE(button(second.caption())) << "the project button still names the first plan's view";
    EXPECT_FALSE(button(first.assetDisplayList().front()->fullCaption()));
}

TEST_F(PlansAtHand, ASwitchOfPlansTakesTheKeyboardFromTheNameFieldAndHandsInNothing)
{
    startPlans(2);
    PlanProject& first = plan(1);
    PlanProject& second = plan(2);
    const QString names[] = {first.plan().look.name, second.plan().look.name};
    const auto namesKept = [&] { return first.plan().look.name == names[0] && second.plan().look.name == names[1]; };
    // The keyboard in the field, and maybe an edit left there, neither Return nor Escape pressed.
    // Opening the project drop-down takes the keyboard from the window, which finishes an edit as
    // any loss of it does; a tab's close button leaves it in the field.
    const auto startAnEdit = [&](const char* typed) {
        QLineEdit* name = nameField(window);
        ASSERT_TRUE(name);
        clickOn(name);
        TOVI_WAIT_OR_STOP(name->hasFocus());
        if (!*typed)
            return;
        input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QLatin1String(typed)});
        TOVI_WAIT_OR_STOP(name->text().endsWith(QLatin1String(typed)));
    };
    const auto keyboardLeftTheField = [&](PlanProject& now) {
        QLineEdit* name = nameField(window);
        TOVI_WAIT_FOR(name && !name->hasFocus()) << "the keyboard stayed in " << focusName().toStdString();
        TOVI_WAIT_FOR(name && name->text() == now.plan().look.name)
            << "the field shows " << (name ? name->text().toStdString() : "nothing");
        EXPECT_TRUE(namesKept()) << "names " << first.plan().look.name.toStdString() << ", "
                                 << second.plan().look.name.toStdString();
    };

    // The project drop-down: the keyboard goes to the plan's view, where typed hotkeys run.
    startAnEdit("");
    pick(1, second);
    TOVI_WAIT_OR_STOP(showsOnly(first));
    keyboardLeftTheField(first);
    const std::size_t walls = first.plan().walls.size();
    typeHotkey("wa");
    TOVI_WAIT_FOR(first.plan().walls.size() == walls + 1) << "the keyboard went to " << focusName().toStdString();
    EXPECT_TRUE(namesKept());

    // The plan's only tab closed: with no view the keyboard is in no field.
    startAnEdit("Den");
    tovi::QtTabCloseButton* close = nullptr;
    TOVI_WAIT_OR_STOP(close = tabCloseButton(window));
    clickOn(close);
    TOVI_WAIT_OR_STOP(first.assetDisplayCount() == 0u && first.isActive() && button(first.caption()));
    keyboardLeftTheField(first);
    typeHotkey("zq");
    press("Escape");
    QTest::qWait(300);
    keyboardLeftTheField(first);

    // From a plan without views, by the drop-down that names it.
    startAnEdit("");
    clickOn(button(first.caption()));
    TOVI_WAIT_OR_STOP(openBoard());
    clickOn(buttonIn(openBoard(), planName(2)));
    TOVI_WAIT_OR_STOP(showsOnly(second));
    keyboardLeftTheField(second);
    const std::size_t doors = second.plan().doors.size();
    typeHotkey("dr");
    TOVI_WAIT_FOR(second.plan().doors.size() == doors + 1) << "the keyboard went to " << focusName().toStdString();
    EXPECT_TRUE(namesKept());

    // From a plan without views to another without views.
    second.assetDisplayList().front()->close();  // as its tab's close button does
    TOVI_WAIT_OR_STOP(second.assetDisplayCount() == 0u && button(second.caption()));
    startAnEdit("");
    clickOn(button(second.caption()));
    TOVI_WAIT_OR_STOP(openBoard());
    clickOn(buttonIn(openBoard(), planName(1)));
    TOVI_WAIT_OR_STOP(first.isActive() && !second.isActive());
    keyboardLeftTheField(first);
    typeHotkey("zq");
    QTest::qWait(300);
    keyboardLeftTheField(first);
}

TEST_F(PlansAtHand, WithTheOnlyViewClosedThePlanCommandsAreDisabledAndEditNothing)
{
    startPlans(1);
    PlanProject& first = plan(1);
    tovi::QtTabCloseButton* close = nullptr;
    TOVI_WAIT_OR_STOP(close = tabCloseButton(window));
    clickOn(close);
    TOVI_WAIT_OR_STOP(first.assetDisplayCount() == 0u && !first.shownView());
    ASSERT_TRUE(first.isActive());

    const std::size_t walls = first.plan().walls.size();
    tovi::QtButtonEx* wall = button(shown("墙"));
    ASSERT_TRUE(wall);
    TOVI_WAIT_FOR(!wall->isEnabled());
    clickOn(wall);
    typeHotkey("wa");  // the pointer still on the button
    QTest::qWait(300);
    EXPECT_EQ(first.plan().walls.size(), walls) << "a wall went into a plan that is not on the screen";

    // With a view of the plan back, Wall works again.
    run(L"DrafterNewView");
    TOVI_WAIT_OR_STOP(first.shownView());
    TOVI_WAIT_FOR(wall->isEnabled());
    clickOn(wall);
    TOVI_WAIT_FOR(first.plan().walls.size() == walls + 1);
}

TEST_F(PlansAtHand, TheElementsRowThatHidesEveryPieceIsCalledFurniture)
{
    startPlans(1);
    PlanProject& first = plan(1);
    clickOn(button(shown("全部")));
    TOVI_WAIT_OR_STOP(openBoard());
    EXPECT_FALSE(buttonIn(openBoard(), shown("桌子"))) << "a row called Table hides chairs and cabinets too";
    clickOn(buttonIn(openBoard(), shown("家具")));
    press("Escape");
    TOVI_WAIT_FOR(!openBoard() && !first.plan().look.showTables);
}

TEST_F(PlansAtHand, FurnitureTickedBackInTheElementsListShowsThePiecesAsSoonAsTheListCloses)
{
    startPlans(1);
    PlanProject& first = plan(1);
    // Looked up once: after the first closing the face names the rows still shown.
    tovi::QtButtonEx* elements = button(shown("全部"));
    ASSERT_TRUE(elements);
    for (const bool shownAfter : {false, true}) {
        clickOn(elements);
        TOVI_WAIT_OR_STOP(openBoard());
        clickOn(buttonIn(openBoard(), shown("家具")));
        press("Escape");
        TOVI_WAIT_FOR(!openBoard() && first.plan().look.showTables == shownAfter)
            << (shownAfter ? "the pieces stayed hidden" : "the pieces stayed on the plan");
    }
    EXPECT_EQ(elements->item()->info()->caption(), shown("全部"));
}

TEST_F(PlansAtHand, APlanPickedFromTheWelcomePageTakesTheTypedHotkeysAndNoFieldTakesTheKeyboard)
{
    startPlans(2);
    PlanProject& first = plan(1);
    clickOn(button(shown("欢迎页")));
    TOVI_WAIT_OR_STOP(stage() == tovi::EWorkStage::WelcomePanel);
    pick(1, plan(2));
    TOVI_WAIT_OR_STOP(showsOnly(first));
    QTest::qWait(200);
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && focus == first.shownView())
        << "the keyboard went to " << (focus ? focus->metaObject()->className() : "nothing");
    const std::size_t walls = first.plan().walls.size();
    typeHotkey("wa");
    TOVI_WAIT_FOR(first.plan().walls.size() == walls + 1);
}

TEST_F(PlansAtHand, OnTheWelcomePageOnlyTheNewPlanHotkeyOrReturnMakesAPlan)
{
    QPushButton* start = window->findChild<QPushButton*>(QStringLiteral("start"));
    TOVI_WAIT_OR_STOP(start && start->isVisible() && start->hasFocus());
    moveOnto(window);
    // Space completes what was typed, and alone does nothing: it presses no button.
    for (const char* typed : {"dr", "nv", ""}) {
        if (*typed)
            typeHotkey(typed);
        else
            press("space");
        QTest::qWait(300);
        EXPECT_TRUE(projects().empty()) << "\"" << typed << " \" made a plan";
        EXPECT_FALSE(window->isMinimized()) << "\"" << typed << " \" minimised the window";
    }
    typeHotkey("np");
    TOVI_WAIT_OR_STOP(projects().size() == 1u && stage() == tovi::EWorkStage::Desktop);

    // Back there with a plan: a drawing hotkey leaves the plan that is not on the screen alone,
    // and Return on the button makes another plan.
    clickOn(button(shown("欢迎页")));
    TOVI_WAIT_OR_STOP(stage() == tovi::EWorkStage::WelcomePanel && start->hasFocus());
    const std::size_t doors = plan(1).plan().doors.size();
    typeHotkey("dr");
    QTest::qWait(300);
    EXPECT_EQ(plan(1).plan().doors.size(), doors) << "a door went to a plan off the screen";
    EXPECT_EQ(projects().size(), 1u);
    press("Return");
    TOVI_WAIT_FOR(projects().size() == 2u && stage() == tovi::EWorkStage::Desktop);
}

TEST_F(PlansAtHand, ShowAllFilesAfterTilingShowsThePlanActedOnAndSwitchesOffOnItsOwnRow)
{
    startPlans(2);
    PlanProject& second = plan(2);
    const std::wstring showAll = L"显示所有文件";  // the library's own words, as the tests read them
    auto* tile = tovi::itemCast<tovi::FamilyTypeButton>(tovi::ViewTabBar::get()->tileButton());
    clickOn(tile ? tile->qtItem() : nullptr);
    TOVI_WAIT_OR_STOP(tovi::DesktopArrangementArea::isTileWindowMode());
    const auto pickShowAll = [&] {
        clickOn(projectButton(second));
        TOVI_WAIT_OR_STOP(openBoard() && buttonIn(openBoard(), showAll));
        clickOn(buttonIn(openBoard(), showAll));
        TOVI_WAIT_FOR(!openBoard());
    };
    pickShowAll();
    TOVI_WAIT_OR_STOP(drafter->plans().isShowingAllProjects());
    // The canvas shows the plan that the commands act on, and its tab is current.
    tovi::TabBar* tabs = tovi::ViewTabBar::get()->tabBar();
    TOVI_WAIT_FOR(second.isActive() && second.shownView() && tabs->currentTab() && tabs->rawTabs().size() == 2u);
    EXPECT_FALSE(tovi::DesktopArrangementArea::isTileWindowMode());
    const std::size_t doors = second.plan().doors.size();
    moveOnto(second.shownView());
    typeHotkey("dr");
    TOVI_WAIT_FOR(second.plan().doors.size() == doors + 1);

    // The ticked row switches it off again, and the plan acted on is ticked.
    pickShowAll();
    TOVI_WAIT_FOR(!drafter->plans().isShowingAllProjects() && showsOnly(second));
}

TEST_F(PlansAtHand, KeysTypedWhileTheProjectDropDownIsOpenAreItsOwn)
{
    startPlans(2);
    PlanProject& first = plan(1);
    PlanProject& second = plan(2);
    // A typed hotkey goes nowhere: no wall comes of it, and the board stays until Escape.
    const std::size_t walls = second.plan().walls.size();
    clickOn(projectButton(second));
    TOVI_WAIT_OR_STOP(openBoard());
    typeHotkey("wa");
    QTest::qWait(300);
    EXPECT_TRUE(openBoard());
    EXPECT_EQ(second.plan().walls.size(), walls) << "the plan behind the board took the keys";
    press("Escape");
    TOVI_WAIT_OR_STOP(!openBoard());

    // Down rings the first row, the first plan, and Return picks it as a click does.
    clickOn(projectButton(second));
    TOVI_WAIT_OR_STOP(openBoard() && button(planName(1)));
    press("Down");
    press("Return");
    TOVI_WAIT_FOR(!openBoard() && showsOnly(first));
    EXPECT_EQ(second.plan().walls.size(), walls);
}

TEST_F(PlansAtHand, ARenamedPlanIsCalledByItsNameInTheTitleTheProjectDropDownAndTheTiles)
{
    startPlans(2);
    PlanProject& second = plan(2);
    QLineEdit* name = firstEditableField(*window);
    ASSERT_TRUE(name);
    clickOn(name);
    TOVI_WAIT_OR_STOP(name->hasFocus());
    input::pointer({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("Hall")});
    press("Return");
    TOVI_WAIT_OR_STOP(second.plan().look.name == QStringLiteral("Hall"));

    tovi::IAssetDisplay* view = second.assetDisplayList().back();
    const std::wstring title = L"Hall - " + view->caption();
    const tovi::WindowTitleBar* bar = drafter->workBench().windowTitleBar();
    TOVI_WAIT_FOR(bar && bar->windowTitle() == title);
    EXPECT_EQ(view->fullCaption(), title);
    EXPECT_TRUE(button(title)) << "the project button kept the old name";
    clickOn(projectButton(second));
    TOVI_WAIT_OR_STOP(openBoard());
    EXPECT_TRUE(buttonIn(openBoard(), L"Hall")) << "the drop-down kept the old name";
    EXPECT_FALSE(buttonIn(openBoard(), planName(2)));
    press("Escape");
    TOVI_WAIT_OR_STOP(!openBoard());

    tovi::ViewTabBar::get()->tileIsolatedWindows();  // as the tab bar's tile button does
    TOVI_WAIT_OR_STOP(tovi::DesktopArrangementArea::isTileWindowMode());
    const auto tiled = [&] {
        for (QWidget* one : QApplication::topLevelWidgets())
            if (one != window && one->isVisible() && one->windowTitle() == QString::fromStdWString(title))
                return true;
        return false;
    };
    TOVI_WAIT_FOR(tiled()) << "no tile is called by the new name";
    tovi::ViewTabBar::get()->retrieveIsolatedWindows();
    TOVI_WAIT_FOR(!tovi::DesktopArrangementArea::isTileWindowMode());
}

}  // namespace
}  // namespace drafter::test
