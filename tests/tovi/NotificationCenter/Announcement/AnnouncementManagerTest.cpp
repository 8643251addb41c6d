/*
 * Drives announcement cards and message boards through their Qt windows and checks which cards
 * stand, where they stand and which button a board answers with. Announcements go in through the
 * notification centre's input channel, and results are read back from the shared
 * AnnouncementManager; other tests build a Fall, a Bulletin or a MessageBoard directly. Timers and
 * fades advance only while the event loop runs, so a test that waits for them has to run the loop
 * itself. A board blocks its caller until it is answered, so the answer must be queued with a zero
 * timer before the board opens. Widgets waiting for a deferred delete are flushed at a test's end,
 * because no loop is running there to do it.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtBulletin.h>
#include <tovi/Components/Qt/QtMessageBoard.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/Qt/QtPalletFooter.h>
#include <tovi/Components/Qt/QtPalletHeader.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <map>

namespace tovi::test {
namespace {

// Qt prints these texts when a platform plugin lacks a window feature or when a null pixmap is
// used. None of them bears on what the tests check, so they are let through; call this before the
// first window is made.
void tolerateCards()
{
    tolerateDiagnostic("does not support raise()");
    tolerateDiagnostic("does not support setting window opacity");
    tolerateDiagnostic("does not support propagateSizeHints()");
    tolerateDiagnostic("Pixmap is a null pixmap");
}

// Sends a low announcement the way the application would. The announcement is moved into `args`,
// which lives on this stack frame, and callers read the fall right after this returns, so they
// count on delivery within `send`.
void post(const std::wstring& text, AnnouncementLevel level = AnnouncementLevel::Info)
{
    auto announcement = plix::makeOwner<LowDegreeAnnouncement>();
    announcement->setLevel(level);
    announcement->setText(text);
    AnnouncementEventArgs args(std::move(announcement));
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
}

// Copies the texts in the fall's own order, oldest card first, so one comparison checks content,
// count and order together.
std::vector<std::wstring> textsOf(const Fall& fall)
{
    std::vector<std::wstring> texts;
    for (const plix::OwnerPtr<Bulletin>& bulletin : fall.bulletins())
        texts.push_back(bulletin->text());
    return texts;
}

// Shares one manager with every other test in the process, so whatever a test changes on it has to
// be put back in the destructor. The members are set up before the constructor body and destroyed
// after the destructor body, so the light palette covers the cards' whole life.
class AnnouncementCards : public ::testing::Test {
protected:
    AnnouncementCards()
    {
        tolerateCards();
        // A quiet time far longer than a test runs: no card leaves on its own while a test counts
        // them. A test that wants cards to leave sets a shorter one.
        manager->setSpeed(60000);
        manager->setDuration(10);
    }
    ~AnnouncementCards() override
    {
        // Clearing comes first, so no card of this test is left to run under the restored times or
        // to show up in the next test's count.
        manager->clear();
        manager->setSpeed(3000);
        manager->setDuration(500);
        manager->setLowAnnouncementLimit(3);
        // Objects given to deleteLater() normally go when control returns to an event loop. None
        // runs here, so the pending deletes are carried out by hand, for all receivers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScopedPalette palette {ETheme::Light};
    AnnouncementManager* manager = AnnouncementManager::get();
};

// A new text is dropped only if it equals the newest card's, not if it stands anywhere in the
// stack. Posting A, A, B, A gives A, then A again without a new card, then A B, then A B A. D
// would be the fourth card, so with the limit of 3 the oldest A goes and B A D remain.
TEST_F(AnnouncementCards, TheSameTextTwiceGivesOneCardAndTheFourthRemovesTheOldest)
{
    ASSERT_TRUE(manager);
    post(L"A");
    post(L"A");
    EXPECT_EQ(textsOf(*manager->lowFall()), std::vector<std::wstring> {L"A"});
    post(L"B");
    post(L"A");
    EXPECT_EQ(textsOf(*manager->lowFall()), (std::vector<std::wstring> {L"A", L"B", L"A"}));
    post(L"D");
    EXPECT_EQ(textsOf(*manager->lowFall()), (std::vector<std::wstring> {L"B", L"A", L"D"}));
    // Stacked from the first card's place down, each under the one before.
    const auto& cards = manager->lowFall()->bulletins();
    const QWidget* first = cards[0]->pallet()->qtWidget();
    const QWidget* second = cards[1]->pallet()->qtWidget();
    // The gap between two cards is 6 pixels: a first card at y 100 with a height of 40 puts the
    // second at 146.
    EXPECT_EQ(second->y(), first->y() + first->height() + 6);
    for (const plix::OwnerPtr<Bulletin>& card : cards) {
        // Both settings matter for a card that pops up while the user types elsewhere: showing it
        // must not activate its window, and the window must not take the keyboard focus.
        EXPECT_TRUE(card->pallet()->qtWidget()->testAttribute(Qt::WA_ShowWithoutActivating));
        EXPECT_TRUE(card->pallet()->qtWidget()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }
}

TEST_F(AnnouncementCards, ABurstLeavesAtMostTheLimitAndAMidAnnouncementShowsNothing)
{
    // All 500 posts run without a turn of the event loop, so the limit has to be kept within the
    // posts themselves and cannot lean on a timer or a finished fade.
    for (int i = 0; i < 500; ++i)
        post(L"burst " + std::to_wstring(i));
    EXPECT_LE(manager->lowFall()->size(), 3u);
    EXPECT_EQ(textsOf(*manager->lowFall()).back(), L"burst 499");

    // Emptied first, so that a size of 0 after the mid announcement proves it added no card.
    manager->clear();
    auto mid = plix::makeOwner<MidDegreeAnnouncement>();
    mid->setText(L"mid");
    AnnouncementEventArgs args(std::move(mid));
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    EXPECT_EQ(manager->lowFall()->size(), 0u);
}

TEST_F(AnnouncementCards, CardsLeaveOneByOneAfterTheQuietTime)
{
    // Far apart enough for each state to be seen between two turns of the event loop.
    manager->setSpeed(300);
    post(L"one");
    post(L"two");
    post(L"three");
    EXPECT_EQ(manager->lowFall()->size(), 3u);
    // qWaitFor runs the event loop between its checks, which the fall's timers need. The first
    // card to go is the oldest, so two and three are left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (manager->lowFall()->size()) == (std::uint64_t(2)); }, 5000));
    EXPECT_EQ(textsOf(*manager->lowFall()), (std::vector<std::wstring> {L"two", L"three"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return (manager->lowFall()->size()) == (std::uint64_t(0)); }, 5000));
}

/// The place and opacity of each window when it is shown.
class ShownWindows : public QObject {
public:
    // A filter on the application object sees events for all widgets before they get them, so
    // windows are recorded without the test having to know them beforehand.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    struct Snapshot {
        QPoint place;
        qreal opacity;
    };
    // The pointers serve as keys and are not dereferenced, so an entry may outlive its window.
    std::map<const QWidget*, Snapshot> windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Child widgets get show events too and are left out by isWindow(), as their position is
        // relative to a parent. emplace keeps an existing entry, so a window shown twice keeps the
        // snapshot of its first showing.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                windows.emplace(widget, Snapshot {widget->pos(), widget->windowOpacity()});
        }
        // False passes the event on; true would swallow it and the widgets would miss their
        // events.
        return false;
    }
};

TEST_F(AnnouncementCards, ACardOpensInItsSlotAndTransparentSoItNeverShowsElsewhereFirst)
{
    ShownWindows shown;
    for (const wchar_t* text : {L"One", L"Two", L"Three"})
        post(text);
    ASSERT_EQ(manager->lowFall()->size(), 3u);
    for (const plix::OwnerPtr<Bulletin>& card : manager->lowFall()->bulletins()) {
        const QWidget* window = card->pallet()->qtWidget();
        ASSERT_TRUE(window);
        const auto opened = shown.windows.find(window);
        ASSERT_NE(opened, shown.windows.end());
        // A card opened at some default place and moved afterwards would have a snapshot that
        // differs from its place now.
        EXPECT_EQ(opened->second.place, window->pos()) << "not first over another card";
        EXPECT_EQ(opened->second.opacity, 0.0) << "not opaque before its fade-in";
    }
}

// Uses a Fall without the manager. The short quiet time lets cards leave soon, while the much
// longer fade keeps a leaving card around for a while.
TEST(FallOfCards, ARemovalAtOnceDuringAFadeOutTakesTheRightCardsAndSizeComesBackToNothing)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    Fall fall;
    fall.setSpeed(40);
    fall.setDuration(400);
    for (const wchar_t* text : {L"A", L"B", L"C"}) {
        auto bulletin = plix::makeOwner<Bulletin>();
        bulletin->setText(text);
        bulletin->show(BulletinType::Text, false, false);
        fall.push(std::move(bulletin));
    }
    // Wait for the oldest card to start fading out: it has left the staying cards.
    const QWidget* oldest = fall.bulletins().front()->pallet()->qtWidget();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return bool(oldest->findChild<QObject*>() && fall.size() == 3
                && fall.bulletins()[1]->pallet()->qtWidget()->y() < fall.bulletins()[2]->pallet()->qtWidget()->y());
        },
        5000));
    // Both calls run before the event loop turns again. They have to take A and B, one each:
    // counting A twice or passing over B would leave something other than C.
    fall.popImmediately();
    fall.popImmediately();
    EXPECT_EQ(textsOf(fall), std::vector<std::wstring> {L"C"});
    // C is not popped by hand; it has to leave through the fall's own timer, after which the size
    // must return to 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (fall.size()) == (std::uint64_t(0)); }, 5000));
    // There is no expectation after this call: returning normally from an empty fall is the check.
    fall.popImmediately();  // nothing left
}

TEST(FallOfCards, PoppingDropsTheCardFromTheAnimatorAndACloseMarkClosesTheGap)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    Fall fall;
    fall.setSpeed(60000);
    fall.setDirectionFrom(Fall::eNoAnimation);
    for (const wchar_t* text : {L"A", L"B", L"C"}) {
        auto bulletin = plix::makeOwner<Bulletin>();
        bulletin->setText(text);
        bulletin->setHasCloseButton(true);
        bulletin->show(BulletinType::Text, false, false);
        fall.push(std::move(bulletin));
    }
    // Taken while all three cards stand, so it is the place of the second slot, to compare with at
    // the end.
    const int secondY = fall.bulletins()[1]->pallet()->qtWidget()->y();
    // The card must be out of the list as soon as pop() returns; no event loop runs before the
    // check.
    fall.pop();
    EXPECT_EQ(textsOf(fall), (std::vector<std::wstring> {L"B", L"C"}));
    fall.popImmediately();
    EXPECT_EQ(textsOf(fall), std::vector<std::wstring> {L"C"});

    auto bulletin = plix::makeOwner<Bulletin>();
    bulletin->setText(L"D");
    bulletin->setHasCloseButton(true);
    bulletin->show(BulletinType::Text, false, false);
    fall.push(std::move(bulletin));
    // After two pops and the push of D the stack is C D, so index 0 is C's close mark.
    QLabel* mark = fall.bulletins()[0]->card()->closeMark();
    ASSERT_TRUE(mark);
    QTest::mouseClick(mark, Qt::LeftButton);
    // A second click sent before the closed card's widgets are gone finds no bulletin to close.
    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_EQ(textsOf(fall), std::vector<std::wstring> {L"D"});
    // With whole pixels, less than `secondY + 1` means at or above the old second slot. D was
    // pushed below C and must not have stayed lower than that after C closed.
    EXPECT_LT(fall.bulletins()[0]->pallet()->qtWidget()->y(), secondY + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The expected warning is announced before the call that raises it. No card is shown here, so
// neither a palette nor the tolerated window messages are needed.
TEST(FallOfCards, ANegativeTimeWarnsAndGivesTheDefaultWhichIsWhatIsReported)
{
    // A negative quiet time would keep every card for good.
    Fall fall;
    TOVI_EXPECT_WARNING("a negative quiet time");
    fall.setSpeed(-1);
    EXPECT_EQ(fall.speed(), Fall::kDefaultSpeed);
    TOVI_EXPECT_WARNING("a negative fade time");
    fall.setDuration(-1);
    EXPECT_EQ(fall.duration(), Fall::kDefaultDuration);

    // What the manager reports is what its cards do.
    AnnouncementManager* manager = AnnouncementManager::get();
    // The value is compared with the fall's and not with -5, since the manager has to report the
    // replacement the fall chose, not what it was passed.
    TOVI_EXPECT_WARNING("a negative quiet time");
    manager->setSpeed(-5);
    EXPECT_EQ(manager->speed(), manager->lowFall()->speed());
    // The manager outlives this test, so the usual quiet time is put back.
    manager->setSpeed(3000);
}

TEST(FallOfCards, AStillStackKeepsItsCardsAfterARemovalAtOnce)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    // A fresh Fall for each direction keeps one run's cards out of the next. The wait of 200 is
    // ten times the quiet time of 20, so a pop timer running by mistake would have removed B and C
    // by then.
    for (Fall::DirectionFrom direction : {Fall::eNone, Fall::eNoAnimation}) {
        Fall fall;
        fall.setSpeed(20);
        fall.setDuration(10);
        fall.setDirectionFrom(direction);
        for (const wchar_t* text : {L"A", L"B", L"C"}) {
            auto bulletin = plix::makeOwner<Bulletin>();
            bulletin->setText(text);
            bulletin->show(BulletinType::Text, false, false);
            fall.push(std::move(bulletin));
        }
        fall.popImmediately();
        // Without a fade-in no pop timer runs: only the caller removes cards.
        QTest::qWait(200);
        EXPECT_EQ(textsOf(fall), (std::vector<std::wstring> {L"B", L"C"})) << int(direction);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(NoticeCard, AShowDuringAFadeOutAppearsAndSwitchingTypeKeepsOneIconAndMark)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    Bulletin bulletin;
    bulletin.setHasCloseButton(true);
    bulletin.fadeIn(BulletinType::Text, 10, false);
    // The fade-out is so long that it is surely unfinished when show() follows. The card must come
    // out visible, and the running fade must not hide it.
    bulletin.fadeOut(60000);
    bulletin.show(BulletinType::Text, false, false);
    ASSERT_TRUE(bulletin.card());
    EXPECT_TRUE(bulletin.pallet()->visible());
    bulletin.switchType(BulletinType::Progress);
    ASSERT_TRUE(bulletin.card()->progressBar());
    EXPECT_EQ(bulletin.card()->progressBar()->maximum(), 100);
    // findChildren also lists widgets that wait for a deferred delete while they still have their
    // parent. Counting before the flush therefore catches an icon or mark left over from the Text
    // card as well as a doubled one.
    EXPECT_EQ(bulletin.card()->findChildren<QLabel*>().size(), 2);  // front icon and close mark
    bulletin.close();
    EXPECT_FALSE(bulletin.pallet()->visible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Runs `act` on the board's window once it is up.
void whenUp(MessageBoard& board, std::function<void(QtPallet&)> act)
{
    // The timer fires at the first turn of the event loop, which is the one popup() runs, so this
    // has to be called before popup(). `act` is copied because this function returns before it
    // runs; the board is held by reference and must still exist then.
    QTimer::singleShot(0, [&board, act] {
        QtPallet* shell = board.pallet()->qtPallet();
        if (shell)
            act(*shell);
    });
}

TEST(MessageBoardPopup, AnswersTheClickedButtonPopsUpAgainAndTheCloseMarkCountsButtonsOnly)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    MessageBoard board(L"Save", L"Save the changes?", {L"Yes", L"No", L"取消"}, 0);
    // Buttons count from 0 in the order given, so clicking index 1 is No, and popup() and
    // buttonClicked() both say 1.
    whenUp(board, [](QtPallet& shell) { shell.footerWidget()->buttons()[1]->click(); });
    EXPECT_EQ(board.popup(0, 0, 0), 1);
    EXPECT_EQ(board.buttonClicked(), 1);

    whenUp(board, [](QtPallet& shell) {
        QTest::keyClick(shell.qtWidget(), Qt::Key_Tab);
        QTest::keyClick(shell.qtWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(board.popup(0, 0, 0), 2)
        << "the second popup shows its buttons again; Escape answers \"取消\", not the button Tab moved to";
    // Escape gives popup() an answer but is no click on a button, so the two results differ here:
    // 2 and -1.
    EXPECT_EQ(board.buttonClicked(), -1);

    plix::OwnerPtr<Info> close = plix::makeOwner<Info>(L"关闭");
    board.pallet()->rHeader().addButton(close);
    // Puts a label at the footer's left, ahead of the three buttons. If it took part in the count,
    // 取消 would be answered as 3 instead of 2.
    board.pallet()->rFooter().leftItems = {{1, L"Note"}};
    whenUp(board, [](QtPallet& shell) { shell.headerWidget()->headerButtons()[0]->click(); });
    EXPECT_EQ(board.popup(0, 0, 0), 2) << "the label before the buttons does not count";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// The window of the shown message board whose text is `text`, or null.
QtPallet* boardShowing(const QString& text)
{
    // Finds a board by its exact text among all top-level windows. Hidden windows are skipped,
    // since a board that was answered can still exist after it has closed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* shell = dynamic_cast<QtPallet*>(window);
        if (!shell || !window->isVisible())
            continue;
        // The board's widget has no meta-object of its own: it is found by its C++ type.
        for (QWidget* child : window->findChildren<QWidget*>())
            if (auto* board = dynamic_cast<QtMessageBoard*>(child))
                if (board->textLabel() && board->textLabel()->text() == text)
                    return shell;
    }
    return nullptr;
}

// Does not return until the board has been answered, so a click on OK must be queued before the
// call.
void announceHigh(const std::wstring& text)
{
    auto announcement = plix::makeOwner<HighDegreeAnnouncement>();
    announcement->setText(text);
    ButtonDefinition ok;
    ok.information.setCaption(L"OK");
    announcement->addButton(ok);
    AnnouncementEventArgs args(std::move(announcement));
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
}

TEST(HighAnnouncements, ASecondBoardWhileTheFirstRunsLeavesTheFirstRunningAndItStaysTheLast)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    AnnouncementManager* manager = AnnouncementManager::get();
    // Both flags are captured by reference in the timers below. That works because announceHigh
    // blocks until the first board closes, so they are set before they are checked.
    bool secondShown = false;
    bool firstUpAfterSecond = false;
    // Inside the first board's modal run a second high announcement arrives; its board closes
    // first, and the first board must still be up to answer its own button.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(boardShowing(QStringLiteral("first")));
        // Queued before announceHigh(L"second"), which runs a nested event loop; that loop fires
        // this timer and the click ends it.
        QTimer::singleShot(0, [&] {
            QtPallet* second = boardShowing(QStringLiteral("second"));
            secondShown = second != nullptr;
            if (second)
                second->footerWidget()->buttons().front()->click();
        });
        announceHigh(L"second");
        // Looked up again instead of being kept from before, since only a new search shows that
        // the first board survived the second one's closing.
        QtPallet* first = boardShowing(QStringLiteral("first"));
        firstUpAfterSecond = first != nullptr;
        if (first)
            first->footerWidget()->buttons().front()->click();
    });
    announceHigh(L"first");
    EXPECT_TRUE(secondShown);
    EXPECT_TRUE(firstUpAfterSecond);
    ASSERT_TRUE(manager->lastMessageBoard());
    // The second board opened later but closed earlier, so "last" goes by the order of closing.
    // Index 0 is the OK button of the first.
    EXPECT_EQ(manager->lastMessageBoard()->text(), L"first") << "the board that closed last";
    EXPECT_EQ(manager->lastMessageBoard()->buttonClicked(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MessageBoardPopup, EachTextKeepsTheWholeHeightItWasMeasuredFor)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    MessageBoard board(L"Export", L"plan.pdf exists already. Replace it?", {L"Replace", L"Cancel"}, 0);
    board.contentMargins = {16, 17, 16, 0};
    board.setAuxiliaryText(L"The old file cannot be restored.");
    plix::OwnerPtr<Info> icon = plix::makeOwner<Info>(L"", L"", L":/images/Announcement/Warning");
    board.addFrontIcon(icon);
    std::vector<std::pair<int, int>> heights;
    whenUp(board, [&](QtPallet& shell) {
        QtMessageBoard* content = board.widget();
        for (QLabel* label : {content->textLabel(), content->auxiliaryLabel()}) {
            // The label's rectangle is moved into the board's coordinates and cut at the board's
            // edges, so only the visible height counts. A label that needs 40 pixels and starts at
            // 100 on a board 130 high shows 30, and the test fails.
            const QRect onBoard(label->mapTo(content, QPoint()), label->size());
            heights.emplace_back(label->heightForWidth(label->width()), content->rect().intersected(onBoard).height());
        }
        // Closing the window ends popup(); without it the test would wait for an answer for good.
        shell.qtWidget()->close();
    });
    board.popup(0, 0, 0);
    // Without this check a callback that never ran would leave the list empty and the loop below
    // would pass without comparing anything.
    ASSERT_EQ(heights.size(), 2u);
    for (const auto& [wanted, shown] : heights)
        EXPECT_EQ(shown, wanted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MessageBoardPopup, ASecondPopupFitsTheWindowToTheBoardsNewWidth)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    MessageBoard board(L"Save", L"Save?", {L"Yes", L"No"}, 0);
    std::vector<std::pair<int, int>> widths;  // window, content
    const auto measure = [&](QtPallet& shell) {
        widths.emplace_back(shell.qtWidget()->width(), board.widget()->width());
        shell.qtWidget()->close();
    };
    // The width first shrinks, then grows, so a window that only ever gets wider or keeps its
    // first size is caught.
    for (int contentWidth : {400, 250, 300}) {
        board.setContentWidth(contentWidth);
        whenUp(board, measure);
        board.popup(0, 0, 0);
    }
    ASSERT_EQ(widths.size(), 3u);
    // The frame takes one pixel on the left and one on the right: a content 250 wide needs a
    // window of 252.
    for (const auto& [window, content] : widths)
        EXPECT_EQ(window, content + 2) << "the window is its content and a one-pixel frame";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MessageBoardPopup, ABoardDestroyedWhileItIsUpAnswersMinusOne)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    // Allocated on the heap because the timer deletes it from inside popup()'s own event loop.
    // popup() then has to return without using the board's members, and the pointer must not be
    // used after that.
    auto* board = new MessageBoard(L"Save", L"Save the changes?", {L"Yes", L"No"}, 1);
    QTimer::singleShot(0, [board] { delete board; });
    EXPECT_EQ(board->popup(0, 0, 0), -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(HighAnnouncements, TheThirdAndFourthButtonsGoToTheFootersLeftByKindAndAFifthIsIgnored)
{
    tolerateCards();
    ScopedPalette palette {ETheme::Light};
    auto announcement = plix::makeOwner<HighDegreeAnnouncement>();
    announcement->setText(L"Replace the file?");
    announcement->setHasCloseButton(true);
    // Yes and No take the right side. Note has kind 2 and becomes a label on the left, More has
    // kind 3 and becomes a button there. Fifth is accepted by the announcement but does not appear
    // on the board.
    const std::pair<const wchar_t*, int> buttons[]
        = {{L"Yes", 3}, {L"No", 3}, {L"Note", 2}, {L"More", 3}, {L"Fifth", 3}};
    for (const auto& [caption, kind] : buttons) {
        ButtonDefinition button;
        button.information.setCaption(caption);
        button.kind = kind;
        EXPECT_TRUE(announcement->addButton(button));
    }
    EXPECT_FALSE(announcement->addButton(ButtonDefinition())) << "five at most";
    QStringList labels;
    QStringList footerButtons;
    // Starts at 0, so the check for one header button fails if the timer finds no board.
    std::size_t headerButtons = 0;
    QTimer::singleShot(0, [&] {
        QtPallet* shell = boardShowing(QStringLiteral("Replace the file?"));
        if (!shell)
            return;
        headerButtons = shell->headerWidget()->headerButtons().size();
        for (QLabel* label : shell->footerWidget()->labels())
            labels << label->text();
        for (QtPalletButton* button : shell->footerWidget()->buttons())
            footerButtons << button->text();
        // The last button from the left is No, at index 2 of More, Yes, No; the label Note is not
        // counted. The click also ends the blocking `send` below, so the lists are filled before
        // they are checked.
        shell->footerWidget()->buttons().back()->click();
    });
    AnnouncementEventArgs args(std::move(announcement));
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    EXPECT_EQ(headerButtons, 1u) << "the close mark";
    EXPECT_EQ(labels, QStringList {QStringLiteral("Note")});
    EXPECT_EQ(footerButtons, (QStringList {QStringLiteral("More"), QStringLiteral("Yes"), QStringLiteral("No")}));
    ASSERT_TRUE(AnnouncementManager::get()->lastMessageBoard());
    EXPECT_EQ(AnnouncementManager::get()->lastMessageBoard()->buttonClicked(), 2)
        << "footer buttons count from the left";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tovi::test
