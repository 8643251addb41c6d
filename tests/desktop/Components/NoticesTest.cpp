/*
 * Posts notices and pops up a message board on a real desktop, then checks what stands on the
 * screen and who has the keyboard. The notice tests send announcements through the notification
 * center and read the outcome from the card list of the shared AnnouncementManager. That manager
 * outlives a test, so each of these tests picks the card speed it needs, then ends with no cards
 * left and the speed back at 3000. The board test uses no cards: a timer presses the keys while
 * popup() waits for an answer.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtBulletin.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Translator.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace tovi::test {
namespace {

// send() gets a pointer to a local, so the arguments, and the announcement moved into them, are
// good only until it returns.
void post(const std::wstring& text)
{
    auto announcement = plix::makeOwner<LowDegreeAnnouncement>();
    announcement->setText(text);
    AnnouncementEventArgs args(std::move(announcement));
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
}

TEST(Notices, CardsFadeInWithoutTakingTheKeyboardAndLeaveOneByOne)
{
    ScopedPalette palette {ETheme::Light};
    QLineEdit edit;
    edit.resize(400, 40);
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    AnnouncementManager* manager = AnnouncementManager::get();
    manager->setSpeed(300);
    // Four posts against a limit of three: the list must hold 3 as soon as the last post returns,
    // before the event loop runs again.
    for (const wchar_t* text : {L"A", L"B", L"C", L"D"})
        post(text);
    ASSERT_EQ(manager->lowFall()->size(), 3u);
    QTest::qWait(100);
    input::screenshot("notices-cards");
    EXPECT_EQ(QApplication::activeWindow(), &edit);
    EXPECT_EQ(QApplication::focusWidget(), &edit);
    // The cards leave by themselves here, and 10 seconds is only the upper bound. Focus is checked
    // once more afterwards, because a closing window can move it just as an opening one can.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (manager->lowFall()->size()) == (std::uint64_t(0)); }, 10000));
    EXPECT_EQ(QApplication::focusWidget(), &edit);
    manager->setSpeed(3000);
}

TEST(Notices, ABurstOfCardsOnScreenLeavesAtMostThreeAndTheSameTextOnce)
{
    ScopedPalette palette {ETheme::Light};
    AnnouncementManager* manager = AnnouncementManager::get();
    // At 60000 no card runs out while the test counts, so a count below the number of posts comes
    // from the limit or from the joining of equal texts.
    manager->setSpeed(60000);
    for (int round = 0; round < 2; ++round)
        post(L"Saved");
    EXPECT_EQ(manager->lowFall()->size(), 1u);
    for (int i = 0; i < 500; ++i)
        post(L"Card " + std::to_wstring(i));
    EXPECT_LE(manager->lowFall()->size(), 3u);
    QTest::qWait(100);
    // Counts windows as well as list entries, since a card dropped from the list could still stand
    // on the screen. The condition adds 0 or 1 per window.
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += window->isVisible() && window->findChild<QtBulletin*>();
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 3);
    input::screenshot("notices-burst");
    manager->clear();
    manager->setSpeed(3000);
    // Destroys at once the widgets waiting in deleteLater(), so that no card window is left for
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Notices, ALaterCardStacksUnderTheFirstWhereverTheWindowSystemReportsIt)
{
    ScopedPalette palette {ETheme::Light};
    AnnouncementManager* manager = AnnouncementManager::get();
    manager->setSpeed(60000);
    post(L"Cloud library searched");
    // The first card gets time to settle; the two after it, posted back to back, then have to line
    // up under a card already in place.
    QTest::qWait(700);
    post(L"Types cannot be added");
    post(L"Types cannot be edited");
    const auto& cards = manager->lowFall()->bulletins();
    ASSERT_EQ(cards.size(), 3u);
    std::vector<QWidget*> windows;
    for (const auto& card : cards)
        windows.push_back(card->pallet()->qtWidget());
    for (QWidget* window : windows)
        ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    // The window system may report a card that has just opened at the screen's corner, and Qt
    // then believes it is there; the stack goes by where it put each card.
    const int step = windows[0]->height() + manager->lowFall()->spacing();
    const QPoint first = input::windowPosition(*windows[0]);
    EXPECT_GT(first.x(), 0);
    // With cards 60 high and a spacing of 10, cards 1 and 2 are expected 70 and 140 below the
    // first.
    for (std::size_t i = 1; i < windows.size(); ++i) {
        const QPoint expected = first + QPoint(0, int(i) * step);
        TOVI_WAIT_FOR(input::windowPosition(*windows[i]) == expected) << i;
    }
    input::screenshot("notices-stacked");
    manager->clear();
    manager->setSpeed(3000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Notices, TabMovesTheBoardsHighlightWhichReturnPressesAndEscapeDoesNot)
{
    ScopedPalette palette {ETheme::Light};
    const std::wstring cancel = plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(L"取消"));
    struct Case {
        std::vector<std::wstring> buttons;
        const char* key;
        // An index into `buttons`. Tab moves the highlight from 0 to 1, so Return answers 1, while
        // Escape passes over the highlight and answers 2 where the cancel caption stands third.
        int answer;
    };
    // The caller makes the first button current; one Tab highlights the second.
    const Case cases[] = {
        {{L"Clear", L"Keep", L"Later"}, "Return", 1},
        {{L"Clear", L"Keep", L"Later"}, "Escape", 0},  // no cancel button: the caller's own
        {{L"Clear", L"Later", cancel}, "Escape", 2},  // the cancel button, as the close mark
    };
    for (const Case& c : cases) {
        MessageBoard board(L"Clear", L"Clear the drawing?", c.buttons, 0);
        // The same board opens twice, and the highlight must start afresh: if it stayed on 1 after
        // the first round, Tab would carry it to 2 and Return would answer 2.
        for (int round = 0; round < 2; ++round) {
            // popup() returns only with an answer, so the keys are scheduled before it and pressed
            // from within its event loop.
            QTimer::singleShot(300, [key = c.key] {
                input::pointer({QStringLiteral("key"), QStringLiteral("Tab")});
                input::pointer({QStringLiteral("key"), QLatin1String(key)});
            });
            ModalPatience patience;
            EXPECT_EQ(board.popup(200, 200, 0), c.answer) << c.key << ", round " << round;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tovi::test
