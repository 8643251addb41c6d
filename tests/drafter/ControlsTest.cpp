#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Base/Items/TabBar.h>
#include <tovi/Components/Utility/ProjectDropDownButton.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <set>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

/// The drop-down board on the screen, a window of its own; null when none is.
QWidget* openBoard()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("tovi::QtDropDownBoard"))
            return top;
    return nullptr;
}

/// The drop-down button of a toolbar, by the start of its item path.
QWidget* menuButton(QWidget* window, const QString& toolbar)
{
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible() && widget->objectName().startsWith(toolbar)
            && widget->objectName().contains(QStringLiteral("DropDownButton")))
            return widget;
    return nullptr;
}

/// How many tabs of the main view tab bar show views of `plan`, by the tooltips that name it.
int tabsOfPlan(QWidget*, const QString& plan)
{
    tovi::TabBar* bar = tovi::ViewTabBar::get() ? tovi::ViewTabBar::get()->tabBar() : nullptr;
    int tabs = 0;
    for (const tovi::Tab* tab : bar ? bar->rawTabs() : std::vector<tovi::Tab*>())
        tabs += QString::fromStdWString(tab->toolTip()).startsWith(plan + QStringLiteral(" - "));
    return tabs;
}

TEST_F(DrafterRun, EveryControlOnShowRunsADrafterCommand)
{
    // Each board gets a window of its own, and the window system may still ask after the
    // coordinates of the one just replaced.
    tovi::test::tolerateDiagnostic("XCB error: 3 (BadWindow)");
    openPlan();
    // The library's placeholders only say that a product should run a command: none is shown.
    for (const wchar_t* placeholder : {L"HelpCommand", L"UserInfoCommand"}) {
        auto* definition = dynamic_cast<tovi::ButtonToolDefinition*>(
            tovi::ToolDefinitionManager::get()->toolDefinitionBy(placeholder));
        ASSERT_TRUE(definition);
        std::set<const plix::UniqueString*> places;
        std::string where;
        definition->buttonControl()->getLocations(places);
        for (const plix::UniqueString* place : places)
            where += place->str() + " ";
        EXPECT_TRUE(places.empty()) << QString::fromWCharArray(placeholder).toStdString() << " is shown in " << where;
    }

    // The File menus, in the ribbon and behind the title bar's arrow, open the drafter's commands.
    for (const char* toolbar : {"Toolbar+MainToolbar/", "Toolbar+MainTitleBar/"}) {
        const std::size_t plans = drafter->plans().projectDisplayList().size();
        QWidget* file = nullptr;
        TOVI_WAIT_OR_STOP(file = menuButton(window, QLatin1String(toolbar)));
        clickOn(file);
        TOVI_WAIT_OR_STOP(showing(openBoard(), QStringLiteral("新建平面图")));
        clickOn(showing(openBoard(), QStringLiteral("新建平面图")));
        TOVI_WAIT_FOR(drafter->plans().projectDisplayList().size() == plans + 1) << toolbar;
    }

    // Help opens the drafter's own help board, not a box of the window system's.
    bool helped = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll.stop();
        helped = !qobject_cast<QMessageBox*>(modal) && showing(modal, QStringLiteral("Drafter 帮助"));
        if (QWidget* done = showing(modal, QStringLiteral("知道了")))
            clickOn(done);
        else
            modal->close();
    });
    poll.start();
    tovi::test::ModalPatience patience;
    clickOn(showing(window, QStringLiteral("帮助")));
    TOVI_WAIT_FOR(helped);
    TOVI_WAIT_FOR(!QApplication::activeModalWidget());

    // "Show all files" shows the views of every plan, and the shown plan's row its views alone.
    auto* projects = dynamic_cast<tovi::ProjectDropDownButton*>(
        tovi::ToolDefinitionManager::get()->toolDefinitionBy(tovi::ProjectDropDownButton::kKey));
    ASSERT_TRUE(projects);
    TOVI_WAIT_FOR(tabsOfPlan(window, QStringLiteral("平面图 1")) == 0);
    projects->onCheckStatusChanged(3, true);
    TOVI_WAIT_FOR(
        tabsOfPlan(window, QStringLiteral("平面图 1")) == 1 && tabsOfPlan(window, QStringLiteral("平面图 3")) == 1);
    projects->onCheckStatusChanged(2, true);
    TOVI_WAIT_FOR(
        tabsOfPlan(window, QStringLiteral("平面图 1")) == 0 && tabsOfPlan(window, QStringLiteral("平面图 3")) == 1);
}

}  // namespace
TEST_F(DrafterRun, TheHotkeysPageListsEveryTypedHotkey)
{
    openPlan();
    QFile file(configurationFolder() + QStringLiteral("DrafterHotkeys.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString hotkeys = QString::fromUtf8(file.readAll());
    const QString intro = QCoreApplication::translate("Drafter",
        "在平面图上输入字母，再按空格：\nWA  墙\nDR  门\nTB  桌子\nNP  新建平面图\nNV  新建视图\n\n"
        "拖动标题可让本面板浮动或停靠到别处，双击标题送回原处。")
                              .section(QLatin1Char('\n'), 0, 0);
    const QLabel* page = nullptr;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->text().startsWith(intro))
            page = label;
    ASSERT_TRUE(page);
    int listed = 0;
    auto values = QRegularExpression(QStringLiteral("Value=\"([A-Z]+)\"")).globalMatch(hotkeys);
    while (values.hasNext()) {
        const QString letters = values.next().captured(1);
        ++listed;
        EXPECT_TRUE(page->text().contains(QStringLiteral("\n%1  ").arg(letters))) << letters.toStdString();
    }
    EXPECT_GE(listed, 5);
}

}  // namespace drafter::test
