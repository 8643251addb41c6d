#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <client/ExportModule.h>

#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tovi::test {
namespace {

/// The shown message board of the export module, or null.
QtPallet* exportBoard()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shell = dynamic_cast<QtPallet*>(window))
            if (window->isVisible() && shell->pallet() && shell->pallet()->header().caption == L"Export")
                return shell;
    return nullptr;
}

void clickAt(const QWidget& widget)
{
    input::moveTo(widget.mapToGlobal(widget.rect().center()));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

/// Once the board is up and exposed, acts on it with real input.
void whenBoardUp(std::function<void(QtPallet&)> act)
{
    QTimer::singleShot(0, [act] {
        QtPallet* shell = nullptr;
        if (!QTest::qWaitFor([&] { return (shell = exportBoard()) != nullptr; })
            || !QTest::qWaitForWindowExposed(shell->qtWidget())) {
            ADD_FAILURE() << "no board";
            return;
        }
        QTest::qWait(50);
        act(*shell);
    });
}

/// The export module's board for one file, given up when real input never answers it.
int askToReplace()
{
    ModalPatience patience;
    return exportModule::askToReplace(L"plan.pdf", 0);
}

int selectedFooterButton(const QtPallet& shell)
{
    const auto& buttons = shell.footerWidget()->buttons();
    for (std::size_t index = 0; index < buttons.size(); ++index)
        if (buttons[index]->selected())
            return static_cast<int>(index);
    return -1;
}

TEST(ExportModule, ReachesNoticesAndBoardsThroughTheInterfaceModuleAlone)
{
    // A work bench that an earlier test closed quit the application: boards need the loop back.
    recoverFromQuit();
    // Each board gets a window of its own, and the window system may still ask after the coordinates
    // of the one just replaced.
    tolerateDiagnostic("XCB error: 3 (BadWindow)");
    EXPECT_FALSE(exportModule::announceExported(L"Sheet 1")) << "nothing registered yet";
    EXPECT_EQ(askToReplace(), -1);

    // The work bench registers its implementations; its first stage brings the palette.
    WorkBench workBench;
    workBench.initialize();
    workBench.setWorkStage(EWorkStage::Initialized);
    AnnouncementManager* manager = AnnouncementManager::get();
    manager->setSpeed(60000);
    EXPECT_TRUE(exportModule::announceExported(L"Sheet 1"));
    ASSERT_EQ(manager->lowFall()->size(), 1u);
    EXPECT_EQ(manager->lowFall()->bulletins().back()->text(), L"Exported Sheet 1");
    manager->clear();
    manager->setSpeed(3000);

    // The second button answers 1.
    whenBoardUp([](QtPallet& shell) {
        input::screenshot("export-module-board");
        clickAt(*shell.footerWidget()->buttons().at(1));
    });
    EXPECT_EQ(askToReplace(), 1);

    // The same board again: the close mark answers -2.
    whenBoardUp([](QtPallet& shell) {
        input::screenshot("export-module-board-again");
        clickAt(*shell.headerWidget()->headerButtons().at(0));
    });
    EXPECT_EQ(askToReplace(), -2);

    // Tab moves the highlight from the current button to the next; Escape answers the record's
    // current button all the same, never one the user only highlighted.
    int highlighted = -1;
    whenBoardUp([&](QtPallet& shell) {
        EXPECT_EQ(selectedFooterButton(shell), 1);
        input::pointer({QStringLiteral("key"), QStringLiteral("Tab")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return selectedFooterButton(shell) == 2; }));
        highlighted = selectedFooterButton(shell);
        EXPECT_TRUE(shell.footerWidget()->buttons().at(2)->hasFocus());
        input::pointer({QStringLiteral("key"), QStringLiteral("Escape")});
    });
    EXPECT_EQ(askToReplace(), 1);
    EXPECT_EQ(highlighted, 2);
    workBench.setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(200);  // the window system's late answers about the boards' windows come in here
}

}  // namespace
}  // namespace tovi::test
