/*
 * Runs the pallet-backed colour dialog window through modal shows that block until their event
 * loop ends. Whatever a test wants done during the show is queued or hooked up beforehand: one
 * closes the shell, the other deletes the colour button that opened the dialog. Afterwards they
 * check that nothing of the show lingers.
 */
#include "support/ColorDialogs.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/ColorPushButton/QtColorPushButton.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/PalletColorDialogWindow.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace tovi::test {
namespace {

TEST(PalletColorDialogWindow, HandsTheDialogBackWhoeverClosesItAndShowsItAgainNextTime)
{
    tolerateDiagnostic("does not support raise()");
    tolerateDiagnostic("does not support propagateSizeHints()");
    ScopedPalette palette {ETheme::Light};
    PalletColorDialogWindow window;
    window.setCaption(QStringLiteral("Colour"));
    QLabel dialog(QStringLiteral("dialog"));
    for (int round = 0; round < 2; ++round) {
        bool shownInside = false;
        // Queued first because showModally blocks; the timer fires inside its event loop, and
        // closing the shell there lets the call return.
        QTimer::singleShot(0, [&] {
            QWidget* shell = window.pallet()->qtWidget();
            shownInside = shell && dialog.window() == shell && dialog.isVisible();
            // As the window manager would close it.
            if (shell)
                shell->close();
        });
        window.showModally(&dialog);
        EXPECT_TRUE(shownInside) << "round " << round;
        EXPECT_EQ(window.content(), nullptr);
        EXPECT_EQ(dialog.parent(), nullptr);
        EXPECT_EQ(window.pallet()->qtWidget(), nullptr);
        // No event loop runs here, so the retired shell's deferred delete is sent by hand before
        // the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(PalletColorDialogWindow, AColourButtonMayGoWhileItsDialogRunsInThePallet)
{
    tolerateDiagnostic("does not support raise()");
    tolerateDiagnostic("does not support propagateSizeHints()");
    ScopedPalette palette {ETheme::Light};
    const IColorDialogWindow::Maker previous
        = IColorDialogWindow::install([] { return plix::OwnerPtr<IColorDialogWindow>(new PalletColorDialogWindow); });
    // On the heap because the hook deletes it while its own editColor is still running.
    auto* button = new QtColorPushButton(nullptr, Qt::red);
    QPointer<QtColorDialog> seen;
    whenColorDialogShows([&](QtColorDialog& dialog) {
        seen = &dialog;
        delete button;
    });
    button->editColor();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    IColorDialogWindow::install(previous);
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(shownColorDialog(), nullptr);
}

}  // namespace
}  // namespace tovi::test
