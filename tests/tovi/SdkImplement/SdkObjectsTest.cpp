/*
 * Drives the interface objects from the outside, the way a host does: the implementation registers
 * itself while it lives, and the calls go through the registered pointer. Message boards block
 * until they are answered, so each test step queues its clicks or keys first and then opens the
 * board. Announcements do not block; their card is looked up in the manager afterwards. Widgets
 * closed on the way are deleted later, so the tests flush those deletions before they end.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Components/Fall.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/SdkImplement/AnnouncementImpl.h>
#include <tovi/SdkImplement/MessageBoardImpl.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace tovi::test {
namespace {

// These messages depend on the platform plugin the tests run on and say nothing about the boards,
// so they must not fail a test.
void tolerateWindows()
{
    tolerateDiagnostic("does not support raise()");
    tolerateDiagnostic("does not support setting window opacity");
    tolerateDiagnostic("does not support propagateSizeHints()");
    tolerateDiagnostic("Pixmap is a null pixmap");
}

/// Acts on the free window that is up once the event loop runs.
void whenUp(std::function<void(QtPallet&)> act)
{
    // The timer fires only once the board's own event loop runs, so this must be called before the
    // blocking call. The action is copied into the lambda because whenUp has returned by then.
    QTimer::singleShot(0, [act] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shell = dynamic_cast<QtPallet*>(window); shell && window->isVisible() && shell->pallet()) {
                act(*shell);
                // Stops after the first match: the action may have closed windows that are still
                // in the list.
                return;
            }
    });
}

TEST(SdkObjects, RegisterWhileTheyLiveAndClearTheirRegistrationAtTheEnd)
{
    {
        AnnouncementImpl announcements;
        MessageBoardImpl boards;
        EXPECT_EQ(AnnouncementInterface::Get(), &announcements);
        EXPECT_EQ(MessageBoardInterface::Get(), &boards);
    }
    // The inner scope has ended, so the destructors must have taken the pointers back; otherwise
    // callers would reach dead objects.
    EXPECT_EQ(AnnouncementInterface::Get(), nullptr);
    EXPECT_EQ(MessageBoardInterface::Get(), nullptr);
}

TEST(SdkObjects, ABoardThroughTheInterfaceAnswersTheButtonTheCloseMarkAndEscape)
{
    tolerateWindows();
    ScopedPalette palette {ETheme::Light};
    MessageBoardImpl boards;
    MessageBoardParameter record;
    record.text = L"Replace the file?";
    record.caption = L"Files";
    record.button1 = L"Yes";
    record.button3 = L"No";  // the empty second text closes up
    record.button4 = L"Later";
    // Counts the buttons that are shown, from zero: Yes is 0, No is 1 and Later is 2.
    record.currentButton = 2;
    record.hasCloseButton = true;

    QStringList shown;
    whenUp([&shown](QtPallet& shell) {
        for (const QtPalletButton* button : shell.footerWidget()->buttons())
            shown << button->text();
        shell.footerWidget()->buttons().at(1)->click();
    });
    // The answer is the position among the shown buttons. No was given as the third text, but it
    // is the second button on the board and so returns 1.
    EXPECT_EQ(MessageBoardInterface::Get()->ShowMessageBoardIndirect(record), 1);
    EXPECT_EQ(shown, (QStringList {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Later")}));

    whenUp([](QtPallet& shell) { shell.headerWidget()->headerButtons().at(0)->click(); });
    // The close mark answers -2, which cannot be mistaken for a button position.
    EXPECT_EQ(MessageBoardInterface::Get()->ShowMessageBoardIndirect(record), -2);

    // Tab wraps the highlight from the last button to the first; Escape does not answer it but
    // the record's own current button.
    whenUp([](QtPallet& shell) {
        QTest::keyClick(shell.qtWidget(), Qt::Key_Tab);
        QTest::keyClick(shell.qtWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(MessageBoardInterface::Get()->ShowMessageBoardIndirect(record), 2);
    // Outside an event loop nobody handles deferred deletions, so they are sent by hand while the
    // palette still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SdkObjects, AnAnnouncementThroughTheInterfaceBecomesACard)
{
    tolerateWindows();
    ScopedPalette palette {ETheme::Light};
    AnnouncementImpl announcements;
    AnnouncementManager* manager = AnnouncementManager::get();
    manager->setSpeed(60000);
    AnnouncementInterface::Get()->PostLowAnnouncement(L"Saved", AnnouncementInterface::eSuccess, false);
    ASSERT_EQ(manager->lowFall()->size(), 1u);
    EXPECT_EQ(manager->lowFall()->bulletins().back()->text(), L"Saved");
    EXPECT_EQ(manager->lowFall()->bulletins().back()->frontIconDir(), L":/images/Announcement/Success/");
    manager->clear();
    // The manager is shared and outlives the test, so the speed is set to 3000 again for whoever
    // comes next.
    manager->setSpeed(3000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tovi::test
