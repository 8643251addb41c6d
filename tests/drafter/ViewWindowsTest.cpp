#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/ViewTabBar.h>

#include <QApplication>
#include <QProcess>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

QWidget* widgetOf(tovi::Item* item)
{
    tovi::QtItem* view = item ? item->getQtItem() : nullptr;
    return view ? view->castQWidget() : nullptr;
}

/// Whether exactly the bar's current tab shows selected.
bool oneCurrentTabShows(tovi::TabBar* tabs)
{
    const tovi::Tab* current = tabs->currentTab();
    int selected = 0;
    for (const tovi::Tab* tab : tabs->rawTabs())
        selected += tab->selected();
    return current && current->selected() && selected == 1;
}

TEST_F(DrafterRun, ATornOffViewLeavesTheMainBarACurrentTabAndItsSmallestWindowItsButtons)
{
    openPlan();
    run(L"DrafterNewView");
    run(L"DrafterNewView");
    tovi::TabBar* tabs = tovi::ViewTabBar::get()->tabBar();
    ASSERT_EQ(tabs->rawTabs().size(), 3u);
    QWidget* tab = widgetOf(tabs->rawTabs()[1]);
    TOVI_WAIT_OR_STOP(tab && tab->isVisible() && oneCurrentTabShows(tabs));
    // One burst of paced input: the drag runs a loop of its own, in which this test waits.
    const QPoint from = tab->mapToGlobal(tab->rect().center());
    const auto at
        = [&](const QPoint& step) { return QStringLiteral("%1 %2").arg(from.x() + step.x()).arg(from.y() + step.y()); };
    ASSERT_EQ(QProcess::execute(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                      QStringLiteral("xdotool mousemove %1 mousedown 1 sleep 0.15 mousemove %2 sleep 0.2 mousemove %3 "
                                     "sleep 0.2 mousemove %4 sleep 0.2 mouseup 1")
                          .arg(at({0, 0}), at({0, 150}), at({100, 300}), at({200, 350}))}),
        0);
    TOVI_WAIT_OR_STOP(tabs->rawTabs().size() == 2u);
    QTest::qWait(300);
    TOVI_WAIT_FOR(oneCurrentTabShows(tabs));

    // Its window, shrunk as far as the window manager lets it, still shows each of its title
    // bar's buttons whole.
    QWidget* torn = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != window && top->findChild<tovi::QtButtonEx*>())
            torn = top;
    ASSERT_TRUE(torn);
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("windowsize"), QString::number(torn->winId()), QStringLiteral("60"), QStringLiteral("30")}),
        0);
    TOVI_WAIT_FOR(torn->width() < 300);
    QTest::qWait(200);
    int buttons = 0;
    for (tovi::QtButtonEx* button : torn->findChildren<tovi::QtButtonEx*>()) {
        if (!button->isVisible() || button->height() > 40)
            continue;
        ++buttons;
        const QRect inWindow(button->mapTo(torn, QPoint(0, 0)), button->size());
        EXPECT_TRUE(torn->rect().contains(inWindow))
            << button->objectName().toStdString() << " in a window " << torn->width() << " wide";
    }
    EXPECT_GE(buttons, 4);
    tovi::ViewTabBar::get()->retrieveIsolatedWindows();
}

}  // namespace
}  // namespace drafter::test
