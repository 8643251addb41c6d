/*
 * Runs message boards in their own event loops and checks their size, the answer they give and
 * what happens when the window or the board goes at an awkward moment. popup() does not return
 * until the board is closed, so each test queues its action with a zero timer first and the action
 * then runs inside that loop. The answer is the index of a button, or -1 when there is none to
 * give. Widgets may be left for deferred deletion, which the tests flush themselves because no
 * outer event loop runs between them.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtMessageBoard.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/Qt/QtPalletFooter.h>
#include <tovi/Components/Qt/QtPalletHeader.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace tovi {
namespace {

class MessageBoardTest : public ::testing::Test {
protected:
    MessageBoardTest()
    {
        test::tolerateDiagnostic("does not support raise()");
        test::tolerateDiagnostic("does not support setting window opacity");
        test::tolerateDiagnostic("does not support propagateSizeHints()");
        test::tolerateDiagnostic("This plugin does not support");
        test::tolerateDiagnostic("Pixmap is a null pixmap");
    }
    // Deletes what was left to deleteLater() now, while the palette member still exists, so that
    // no widget lives on into the next test.
    ~MessageBoardTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    /// Pops `board` up and closes it by the first header button, or by hiding it without one.
    static int popupAndClose(MessageBoard& board)
    {
        // Has to be queued before popup(), which blocks. Holding the board by reference is sound
        // because popup() is still running when the timer fires.
        QTimer::singleShot(0, [&board] {
            QtPallet* shell = board.pallet()->qtPallet();
            if (!shell)
                return;
            // The two ways out differ: a click takes the path of a user closing the board, while
            // hide() merely ends the loop for boards without a header button.
            if (QtPalletHeader* header = shell->headerWidget(); header && !header->headerButtons().empty())
                header->headerButtons().front()->click();
            else
                board.pallet()->hide(false);
        });
        return board.popup(-1, -1, 0);
    }

    test::ScopedPalette palette {ETheme::Light};
};

TEST_F(MessageBoardTest, TheBoardIsAsBigAsItsTextsMarginsAndIcon)
{
    struct Case {
        const wchar_t* auxiliary;
        bool icon;
    };
    for (const Case& c : {Case {L"", false}, Case {L"Walls stay in the plan.", false}, Case {L"", true}}) {
        MessageBoard board(L"Drafter", L"Remove?", {L"OK"}, 0);
        // Left, top, right and bottom, as the sums below show: 17 + 5 is added to the height and
        // 16 + 16 to the width.
        board.contentMargins = {16, 17, 16, 5};
        board.setAuxiliaryText(c.auxiliary);
        if (c.icon) {
            auto icon = plix::makeOwner<Info>(L"", L"", L":/images/Announcement/Info/");
            board.addFrontIcon(icon);
        }
        popupAndClose(board);
        QtMessageBoard* widget = board.widget();
        ASSERT_NE(widget, nullptr);
        const QList<QLabel*> labels = widget->findChildren<QLabel*>();
        const auto text = std::find_if(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "Remove?"; });
        ASSERT_NE(text, labels.end());
        // The first row is never lower than 16, the least height the icon needs. With a text 14
        // high the row counts 16 and the board is 16 + 17 + 5 = 38 high; a second text of 14 adds
        // 4 + 14 and makes it 56.
        int height = std::max((*text)->height(), 16);
        if (*c.auxiliary) {
            const auto second = std::find_if(labels.begin(), labels.end(),
                [&](QLabel* l) { return l->text() == QString::fromWCharArray(c.auxiliary); });
            ASSERT_NE(second, labels.end());
            height += 4 + (*second)->height();
        }
        EXPECT_EQ(widget->height(), height + 17 + 5) << c.auxiliary;
        // Without an icon the width is 234 + 32 = 266; the icon widens it by 24 to 290. The length
        // of these short texts plays no part.
        EXPECT_EQ(widget->width(), 234 + (c.icon ? 24 : 0) + 32);
    }
}

TEST_F(MessageBoardTest, ClosingByTheHeaderAnswersTheCancelButtonOrMinusOne)
{
    for (const bool withCancel : {true, false}) {
        MessageBoard board(L"Drafter", L"Save?", {L"Save", L"Discard"}, 0);
        // Added after "Save" (0) and "Discard" (1), this button has index 2, which is the answer
        // expected when the header closes the board. Without it the answer is -1.
        if (withCancel)
            board.addButton(L"取消");
        // Gives popupAndClose() a header button to click; with none it would hide the board, and
        // the path under test would not be taken.
        auto close = plix::makeOwner<Info>(L"关闭", L"", L":images/Announcement/Close");
        board.pallet()->rHeader().addButton(close);
        EXPECT_EQ(popupAndClose(board), withCancel ? 2 : -1);
        // Stays -1 even where popup() answered 2: the answer stood in for a button that nobody
        // clicked.
        EXPECT_EQ(board.buttonClicked(), -1);
    }
}

TEST_F(MessageBoardTest, ABoardWhoseLoopEndsWithItsWindowUpIsClosedWhenThePopupAnswers)
{
    MessageBoard board(L"Drafter", L"Remove?", {L"OK", L"Cancel"}, 1);
    // Hidden, the window ends the loop; shown again before the loop returns, it is still up, as
    // after a quit from inside the board.
    QTimer::singleShot(0, [&board] {
        board.pallet()->qtWidget()->hide();
        board.pallet()->qtWidget()->show();
    });
    // 1 is the index of "Cancel". The answer alone is not enough here, so the window is checked as
    // well: popup() must have taken it down.
    EXPECT_EQ(board.popup(-1, -1, 0), 1);
    ASSERT_NE(board.pallet()->qtWidget(), nullptr);
    EXPECT_FALSE(board.pallet()->qtWidget()->isVisible()) << "an empty board left on the screen";
    // A window still registered as modal would keep input from every other window of the
    // application.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tovi

namespace tovi::test {
namespace {

/// Runs `step` once the board's window is up, from inside the board's own event loop.
void whenShown(MessageBoard* board, std::function<void()> step)
{
    // Queues itself again until the window is visible and has its footer, which may take several
    // turns of the loop. Nothing may touch `board` after step(), since the step is free to delete
    // it.
    QTimer::singleShot(0, [board, step] {
        QtPallet* shell = board->pallet() ? board->pallet()->qtPallet() : nullptr;
        QWidget* window = board->pallet() ? board->pallet()->qtWidget() : nullptr;
        if (!shell || !window || !window->isVisible() || !shell->footerWidget()) {
            whenShown(board, step);
            return;
        }
        step();
    });
}

TEST(MessageBoard, InputOnItsWindowAfterTheHostDeletedTheBoardWhileItAsksReachesNothingThatWent)
{
    tolerateDiagnostic("does not support raise()");
    tolerateDiagnostic("does not support propagateSizeHints()");
    ScopedPalette palette(ETheme::Light);
    enum Input { FooterClick, HeaderClick, Escape, Close };
    for (const Input input : {FooterClick, HeaderClick, Escape, Close}) {
        // Created with new because the step deletes it in the middle of popup(); the test itself
        // must not delete it again.
        auto* board = new MessageBoard(L"Drafter", L"Remove the wall?", {L"Remove", L"Keep"}, 0);
        whenShown(board, [board, input] {
            QtPallet* shell = board->pallet()->qtPallet();
            // Fetched before the delete, as the board can't be asked afterwards. A QPointer turns
            // null when its widget is destroyed, so the input below goes to whatever survived and
            // is skipped for the rest.
            QPointer<QWidget> window = board->pallet()->qtWidget();
            QPointer<QWidget> content = board->widget();
            QPointer<QWidget> footerButton = shell->footerWidget()->buttons().front();
            QPointer<QWidget> headerButton = shell->headerWidget() && !shell->headerWidget()->headerButtons().empty()
                ? shell->headerWidget()->headerButtons().front()
                : nullptr;
            delete board;  // a host's handler, while the board still asks
            switch (input) {
            case FooterClick:
                if (footerButton)
                    QTest::mouseClick(footerButton, Qt::LeftButton);
                break;
            case HeaderClick:
                if (headerButton)
                    QTest::mouseClick(headerButton, Qt::LeftButton);
                break;
            case Escape:
                // The key goes to the content if it outlived the board, otherwise to the window
                // around it.
                if (content)
                    QTest::keyClick(content, Qt::Key_Escape);
                else if (window)
                    QTest::keyClick(window, Qt::Key_Escape);
                break;
            case Close:
                if (window)
                    window->close();
                break;
            }
            // Whatever is left of the window goes, so the board's loop can end.
            if (window)
                window->close();
        });
        // The board is gone when popup() returns, so its answer is all that may be used from here
        // on. -1 is expected for all four inputs, even the click on "Remove", because no board is
        // left to take it.
        EXPECT_EQ(board->popup(100, 100, 0), -1) << input;
        // Clears the leftovers of this round, so that the next input meets a fresh board and no
        // old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace tovi::test
