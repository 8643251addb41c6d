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

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tovi::test {
namespace {

/// Runs `step` once the board's window is up, from inside the board's own event loop.
void whenShown(MessageBoard* board, std::function<void()> step)
{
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
        auto* board = new MessageBoard(L"Drafter", L"Remove the wall?", {L"Remove", L"Keep"}, 0);
        whenShown(board, [board, input] {
            QtPallet* shell = board->pallet()->qtPallet();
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
        EXPECT_EQ(board->popup(100, 100, 0), -1) << input;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace tovi::test
