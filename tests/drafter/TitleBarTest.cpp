#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Components/WindowTitleBar.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

/// The visible widget under `root` whose tooltip is `tip`; null when none is.
QWidget* tippedWith(QWidget* root, const QString& tip)
{
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (widget->isVisible() && widget->toolTip() == tip)
            return widget;
    return nullptr;
}

TEST_F(DrafterRun, OnTheWelcomePageWithoutPlansTheTitleBarsButtonsEitherActOrLookIdle)
{
    tovi::WindowTitleBar* bar = drafter->workBench().windowTitleBar();
    ASSERT_TRUE(bar);
    // No plan: the project drop-down has nothing to list, and shows it.
    EXPECT_FALSE(bar->isProjectDropdownEnable());

    // The application button tells what the drafter is.
    QWidget* application = tippedWith(window, QCoreApplication::translate("Drafter", "关于 Drafter"));
    ASSERT_TRUE(application);
    // The board runs a loop of its own: it is answered from inside it.
    bool answered = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* button = showing(QApplication::activeModalWidget(), QStringLiteral("知道了"));
        if (!button)
            return;
        poll.stop();
        answered = true;
        clickOn(button);
    });
    poll.start();
    clickOn(application);
    TOVI_WAIT_FOR(answered);
    TOVI_WAIT_FOR(!QApplication::activeModalWidget());

    // A plan opened, the drop-down lists it, also back on the welcome page.
    openPlan();
    drafter->workBench().setWorkStage(tovi::EWorkStage::WelcomePanel);
    EXPECT_TRUE(bar->isProjectDropdownEnable());
}

TEST_F(DrafterRun, ClosingTheMainWindowWhileItHoldsAPlanAsksFirstAndCancelKeepsThePlan)
{
    openPlan();
    bool asked = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* board = QApplication::activeModalWidget();
        if (!board || !showing(board, QCoreApplication::translate("Drafter", "关闭"))
            || QApplication::activeWindow() != board)
            return;
        poll.stop();
        asked = true;
        input::pointer({QStringLiteral("key"), QStringLiteral("Escape")});
    });
    poll.start();
    tovi::test::ModalPatience patience;
    // As the title bar's close button or the window manager's close asks.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(asked) << "the window closed without a word";
    EXPECT_TRUE(window && window->isVisible());
    EXPECT_TRUE(drafter->plans().activePlan());
}

}  // namespace
}  // namespace drafter::test
