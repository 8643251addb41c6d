/*
 * Exercises the color button, the dialog it opens, the window that dialog runs in and the
 * journaling of the dialog's buttons. editColor does not return until its dialog has ended, so a
 * test first gives whenColorDialogShows a callback, which then picks a color, presses a button or
 * closes the window from inside the running edit. Afterwards the test reads the outcome from color
 * and colorDialogCode. The window maker is installed by a static call and outlasts a test, so the
 * earlier maker is put back.
 */
#include "support/ColorDialogs.h"
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/ColorPushButton/ColorDialogWindow.h>
#include <tovi/Base/ColorPushButton/QtColorDialog.h>
#include <tovi/Base/ColorPushButton/QtColorPushButton.h>

#include <plix/Journal.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tovi;

namespace {

// Answers null when the dialog has no button of this kind, as for eSmartColor on a button that
// does not offer it. Callers that click the result rely on its being there.
QtColorDialogButton* buttonOf(QtColorDialog& dialog, QtColorDialogButton::EKind kind)
{
    for (auto* button : dialog.findChildren<QtColorDialogButton*>())
        if (button->kind() == kind)
            return button;
    return nullptr;
}

void pick(QtColorDialog& dialog, const QColor& color)
{
    // Changes only the embedded QColorDialog; the button takes the color over when the dialog is
    // accepted.
    dialog.findChild<QColorDialog*>()->setCurrentColor(color);
}

QString valueText(const QtColorPushButton& button)
{
    // Relies on the button having exactly two labels, the second of them showing the value. With
    // another number it answers an empty text, which then fails the comparison.
    const auto labels = button.findChildren<QLabel*>();
    return labels.size() == 2 ? labels[1]->text() : QString();
}

/// The offscreen platform cannot raise or size windows, and says so each time a dialog opens.
struct ColorButton : ::testing::Test {
    ColorButton() { tovi::test::tolerateDiagnostic("This plugin does not support"); }
};

TEST_F(ColorButton, ShowsTheComponentsAndTheAlphaOnlyWhenEnabled)
{
    QtColorPushButton button(nullptr, Qt::red);
    EXPECT_EQ(valueText(button), QStringLiteral("255, 0, 0"));
    button.setAlphaChannelEnabled(true);
    EXPECT_EQ(valueText(button), QStringLiteral("255, 0, 0, 255"));
    button.setColor(QColor(1, 20, 255, 7));
    EXPECT_EQ(valueText(button), QStringLiteral("1, 20, 255, 7"));
}

TEST_F(ColorButton, PaintsTheSmartColorStampOverTheWholePlainButton)
{
    QtColorPushButton button(nullptr, Qt::red, false, false, true, true, QtColorPushButton::eColorFill);
    button.resize(40, 20);
    const QImage face = button.grab().toImage();
    // The stamp is painted on the button itself, so neither label may cover it.
    for (QLabel* label : button.findChildren<QLabel*>())
        EXPECT_TRUE(label->isHidden());
    const Color* light = BaseUtil::backgroundColorOf(ETheme::Light);
    const Color* dark = BaseUtil::backgroundColorOf(ETheme::Dark);
    // For an image of 40 by 20 the samples lie at 37, 2 near the top right corner and at 2, 17
    // near the bottom left, one in each half of the stamp. They are taken from the size of the
    // image, since a grab is larger than the widget on a scaled display.
    EXPECT_EQ(face.pixelColor(face.width() - 3, 2), QColor(light->red(), light->green(), light->blue()));
    EXPECT_EQ(face.pixelColor(2, face.height() - 3), QColor(dark->red(), dark->green(), dark->blue()));

    // The corner that showed the light background must now show the button's own color.
    button.setSmartColorEnabled(false);
    const QImage filled = button.grab().toImage();
    EXPECT_EQ(filled.pixelColor(filled.width() - 3, 2), QColor(Qt::red));
}

TEST_F(ColorButton, TakesThePickedColorOnOkAndNothingOnCancel)
{
    QtColorPushButton button(nullptr, Qt::red, true);
    test::whenColorDialogShows([](QtColorDialog& dialog) {
        pick(dialog, Qt::blue);
        buttonOf(dialog, QtColorDialogButton::eCancel)->click();
    });
    EXPECT_EQ(button.editColor(), QColor(Qt::red));
    EXPECT_EQ(button.colorDialogCode(), QDialog::Rejected);

    test::whenColorDialogShows([&](QtColorDialog& dialog) {
        EXPECT_EQ(buttonOf(dialog, QtColorDialogButton::eSmartColor), nullptr);
        EXPECT_TRUE(buttonOf(dialog, QtColorDialogButton::eCancel)->isDefault());
        pick(dialog, Qt::blue);
        EXPECT_EQ(button.editColor(), QColor(Qt::red));  // a second edit while one is up does nothing
        // The nested call neither replaced nor closed the dialog that is up, so the OK below still
        // ends the outer edit.
        EXPECT_EQ(test::shownColorDialog(), &dialog);
        buttonOf(dialog, QtColorDialogButton::eOk)->click();
    });
    // An edit started by a click also returns only once the dialog has ended, so the results can
    // be read right after it.
    button.click();
    EXPECT_EQ(button.color(), QColor(Qt::blue));
    EXPECT_EQ(button.colorDialogCode(), QDialog::Accepted);
    EXPECT_EQ(test::shownColorDialog(), nullptr);
}

TEST_F(ColorButton, SmartColorIsChosenInTheDialogAndOkTurnsItOff)
{
    QtColorPushButton button(nullptr, Qt::red, false, false, true);
    test::whenColorDialogShows([](QtColorDialog& dialog) {
        pick(dialog, Qt::green);
        // This button accepts the dialog as OK does, so the green picked before it is taken over
        // along with the smart color.
        buttonOf(dialog, QtColorDialogButton::eSmartColor)->click();
    });
    button.editColor();
    EXPECT_TRUE(button.isSmartColorEnabled());
    EXPECT_EQ(button.color(), QColor(Qt::green));
    EXPECT_EQ(button.colorDialogCode(), QDialog::Accepted);

    // Nothing is picked this time: OK leaves the color green and still turns the smart color off.
    test::whenColorDialogShows([](QtColorDialog& dialog) { buttonOf(dialog, QtColorDialogButton::eOk)->click(); });
    button.editColor();
    EXPECT_FALSE(button.isSmartColorEnabled());
    EXPECT_EQ(button.color(), QColor(Qt::green));
}

TEST_F(ColorButton, EscapeInAnyWindowCancels)
{
    QtColorPushButton button(nullptr, Qt::red);
    QWidget elsewhere;
    // A key that its receiver ignores climbs to the parents, and each step passes the filter again.
    auto* inner = new QWidget(new QWidget(&elsewhere));
    elsewhere.show();
    // inner sits two levels below elsewhere, so one press there can reach the filter up to three
    // times and must still end the edit just once, as rejected.
    for (QWidget* target : {&elsewhere, inner}) {
        test::whenColorDialogShows([&](QtColorDialog& dialog) {
            pick(dialog, Qt::blue);
            QTest::keyClick(target, Qt::Key_Escape);
        });
        EXPECT_EQ(button.editColor(), QColor(Qt::red));
        EXPECT_EQ(button.colorDialogCode(), QDialog::Rejected);
    }
}

TEST_F(ColorButton, OpensAgainAfterItsWindowWasClosedByOtherMeans)
{
    QtColorPushButton button(nullptr, Qt::red);
    // No button is pressed here: closing the window has to end the edit by itself, or editColor
    // would go on waiting.
    test::whenColorDialogShows([](QtColorDialog& dialog) { dialog.window()->close(); });
    button.editColor();
    EXPECT_EQ(button.colorDialogCode(), QDialog::Rejected);

    test::whenColorDialogShows([](QtColorDialog& dialog) {
        // Guards against the second edit running in a window that stayed closed after the first.
        EXPECT_TRUE(dialog.window()->isVisible());
        pick(dialog, Qt::blue);
        buttonOf(dialog, QtColorDialogButton::eOk)->click();
    });
    EXPECT_EQ(button.editColor(), QColor(Qt::blue));
}

TEST_F(ColorButton, SurvivesBeingDestroyedWhileItsDialogRuns)
{
    auto* button = new QtColorPushButton(nullptr, Qt::red);
    // A QPointer turns null when its object is destroyed, so it can still be asked after the
    // dialog is gone.
    QPointer<QtColorDialog> seen;
    test::whenColorDialogShows([&](QtColorDialog& dialog) {
        seen = &dialog;
        // editColor is still running on this object, so it must not touch its members once the
        // dialog ends. The test reads nothing through button afterwards either.
        delete button;
    });
    button->editColor();
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(test::shownColorDialog(), nullptr);
}

TEST_F(ColorButton, OpensInTheWindowInstalledAtTheTimeOfEachEdit)
{
    // Stands for an application's window: it counts its runs and shows them in a plain window.
    struct Recording : IColorDialogWindow {
        Recording(int& shown, plix::OwnerPtr<IColorDialogWindow> plain) : shown(shown), plain(std::move(plain)) { }
        void setCaption(const QString& caption) override { plain->setCaption(caption); }
        void showModally(QWidget* content) override
        {
            ++shown;
            plain->showModally(content);
        }
        QWidget* content() const override { return plain->content(); }
        void close() override { plain->close(); }
        // The dialog takes its sheet from the window it opens in, so this text tells which window
        // was used; with the plain window the dialog's sheet is empty.
        QString styleSheet() const override { return QStringLiteral("QPushButton { margin: 1px; }"); }
        int& shown;
        plix::OwnerPtr<IColorDialogWindow> plain;
    };
    int shown = 0;
    // Made before the Recording maker is installed, and kept in a shared holder from which that
    // maker moves it out. It can therefore serve one edit only.
    auto plain = std::make_shared<plix::OwnerPtr<IColorDialogWindow>>(IColorDialogWindow::make());
    auto cancel = [](const QString& expectedSheet) {
        // The sheet is captured by value because the callback runs later, inside editColor, when
        // the parameter of this call is gone.
        return [expectedSheet](QtColorDialog& dialog) {
            EXPECT_EQ(dialog.styleSheet(), expectedSheet);
            buttonOf(dialog, QtColorDialogButton::eCancel)->click();
        };
    };
    // Edited before the application installs its window, as before a work bench is made, then in
    // it, and again once the application took its window back.
    QtColorPushButton button(nullptr, Qt::red);
    test::whenColorDialogShows(cancel(QString()));
    button.editColor();
    // The same button has already opened in the plain window, so the next edit finds the new maker
    // only if the button asks for a window each time.
    const IColorDialogWindow::Maker previous = IColorDialogWindow::install([&shown, plain] {
        return plix::OwnerPtr<IColorDialogWindow>(plix::makeOwner<Recording>(shown, std::move(*plain)));
    });
    test::whenColorDialogShows(cancel(QStringLiteral("QPushButton { margin: 1px; }")));
    button.editColor();
    IColorDialogWindow::install(previous);
    EXPECT_EQ(shown, 1);
    test::whenColorDialogShows(cancel(QString()));
    button.editColor();
    EXPECT_EQ(shown, 1);
}

TEST(ColorDialogWindowMaker, MayInstallTheOneItReplacedAsItMakes)
{
    // A maker for one window: it puts the maker it replaced back as it makes its window, and reads
    // its own captures afterwards.
    auto previous = std::make_shared<IColorDialogWindow::Maker>();
    // At 64 characters the text lies on the heap in the usual string implementations, so a capture
    // destroyed too soon would be read from freed memory.
    const std::string note(64, 'n');
    std::vector<std::string> heard;
    *previous = IColorDialogWindow::install([previous, note, &heard] {
        // The earlier maker is reached through a shared holder because install returns it only
        // after this lambda has been built. Installing it here replaces the maker that is running,
        // so make has to keep that one alive until it returns.
        IColorDialogWindow::install(*previous);
        heard.push_back(note);
        // The answer is an empty owner, yet make is expected to give a window, so make itself has
        // to provide one in that case.
        return plix::OwnerPtr<IColorDialogWindow>();
    });
    EXPECT_TRUE(IColorDialogWindow::make());
    EXPECT_TRUE(IColorDialogWindow::make());
    // One entry for two calls: the first put the earlier maker back, so the second did not reach
    // this one.
    EXPECT_EQ(heard, std::vector<std::string> {note});
}

// Makes the dialog directly instead of through editColor, so the button does not know it as the
// dialog it shows. The button is declared first because the dialog is built with its address.
struct ColorDialogJournal : ::testing::Test {
    QtColorPushButton button {nullptr, Qt::red};
    QtColorDialog dialog {&button};

    plix::IJournalUiRecorderAndReplayerCreator* creator() const
    {
        return plix::JournalUtils::FindCreator(L"tovi::QtColorDialogButton");
    }
    QtColorDialogButton* ok() { return buttonOf(dialog, QtColorDialogButton::eOk); }
};

TEST_F(ColorDialogJournal, RecordsThePressedButtonWithTheColorOfThatMoment)
{
    ASSERT_NE(creator(), nullptr);
    plix::IJournalUiRecorderAndReplayerCreator* first = creator();
    // A second dialog must neither replace the registered creator nor add another for the same
    // name.
    QtColorDialog second(&button);
    EXPECT_EQ(creator(), first);

    pick(dialog, Qt::green);
    QObject* watched = ok();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QEvent* event = &press;
    std::wstring name;
    plix::JournalParameters parameters;
    EXPECT_TRUE(creator()->MakeRecorder()->Record(watched, event, name, parameters));
    EXPECT_EQ(name, L"QEvent::MouseButtonPress");
    // The color is the one picked in the dialog at the press, green, although the button itself is
    // still red.
    EXPECT_EQ(parameters, (plix::JournalParameters {{L"Button", L"OK"}, {L"Color", L"#00ff00"}}));

    QEvent release(QEvent::MouseButtonRelease);
    event = &release;
    // The release is refused, which keeps one click from being recorded twice.
    EXPECT_FALSE(creator()->MakeRecorder()->Record(watched, event, name, parameters));
}

TEST_F(ColorDialogJournal, ReplaysOnlyWhatItCanRead)
{
    auto replay = [&](const plix::JournalParameters& parameters) {
        QObject* watched = ok();
        return creator()->MakeReplayer()->Replay(watched, L"QEvent::MouseButtonPress", parameters);
    };
    // An unknown button name, a color text that cannot be read and a missing color; each is
    // refused before anything is applied.
    const struct {
        plix::JournalParameters parameters;
    } unreadable[] = {
        {{{L"Button", L"Maybe"}, {L"Color", L"#00ff00"}}},
        {{{L"Button", L"OK"}, {L"Color", L"not a colour"}}},
        {{{L"Button", L"OK"}}},
    };
    for (const auto& record : unreadable) {
        TOVI_EXPECT_WARNING("Failed to replay!");
        EXPECT_FALSE(replay(record.parameters));
        EXPECT_EQ(button.color(), QColor(Qt::red));
    }
    // Not shown by the button: finishing it is refused as an unknown dialog.
    TOVI_EXPECT_WARNING("Unknown QtColorDialog.");
    // True although no dialog was finished: the result tells that the record could be read, not
    // that it had an effect.
    EXPECT_TRUE(replay({{L"Button", L"Cancel"}, {L"Color", L"#0000ff"}}));
    EXPECT_EQ(button.color(), QColor(Qt::red));
}

TEST_F(ColorButton, FinishesTheShownDialogAsRecorded)
{
    QtColorPushButton button(nullptr, Qt::red);
    test::whenColorDialogShows([](QtColorDialog& dialog) {
        QObject* watched = buttonOf(dialog, QtColorDialogButton::eOk);
        auto* creator = plix::JournalUtils::FindCreator(L"tovi::QtColorDialogButton");
        // Replayed from inside the running edit, where the button knows the dialog. Nothing is
        // picked here, so the blue can come only from the record.
        EXPECT_TRUE(creator->MakeReplayer()->Replay(
            watched, L"QEvent::MouseButtonPress", {{L"Button", L"OK"}, {L"Color", L"#0000ff"}}));
    });
    EXPECT_EQ(button.editColor(), QColor(Qt::blue));
    EXPECT_EQ(button.colorDialogCode(), QDialog::Accepted);
}

}  // namespace
