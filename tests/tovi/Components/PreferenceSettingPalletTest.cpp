/*
 * Exercises the theme preference window from outside: a WorkBench shows it, and the tests find it
 * among Qt's top-level widgets and press its buttons. A WorkBench has preferences only once its
 * stage is Initialized, so that call comes before a show that should succeed. Hiding keeps the
 * window for the next show, while its destruction waits for deferred deletes, which the tests send
 * by hand because no event loop is running. Results are read back from the preference entry, from
 * the thumbnails and from the change events on eOutput.
 */
#include "support/ButtonViews.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/PreferencesChangedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextDocument>

#include <vector>

namespace tovi::test {
namespace {

// Belongs at the start of a test that puts the pallet on screen: a Qt platform plugin without a
// full window system reports these two calls as unsupported, which says nothing about the pallet.
void tolerateWindows()
{
    tolerateDiagnostic("does not support raise()");
    tolerateDiagnostic("does not support propagateSizeHints()");
}

/// The shown window of the preference pallet, or null.
QtPallet* preferencePallet()
{
    // Only a visible window counts, so null means hidden as well as never built, and the tests use
    // it to check that a close worked. A shell without a pallet is passed over before its header
    // is read.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shell = dynamic_cast<QtPallet*>(window))
            if (window->isVisible() && shell->pallet() && shell->pallet()->header().caption == L"界面风格设置")
                return shell;
    return nullptr;
}

/// The thumbnails of a shown pallet, light first.
std::vector<QtButtonEx*> thumbnails(QtPallet& shell)
{
    // The position in this list doubles as the ETheme value in the tests, so the light thumbnail
    // has to come out at index 0.
    const QList<QtButtonEx*> buttons = test::buttonViewsOfKind(*shell.qtWidget(), EItemType::CheckButton);
    return {buttons.begin(), buttons.end()};
}

// Looks the entry up on each call, so it tells the stored theme and not the thumbnail picked in
// the window. It needs an initialized work bench, and the cast relies on the Theme key holding a
// ThemePreferenceEntry.
ETheme themeOf(const WorkBench& workBench)
{
    return static_cast<const ThemePreferenceEntry*>(workBench.preferences()->entryBy(PreferenceEntry::Theme))->theme();
}

/// Counts the saved changes that reach the host.
class ChangeCounter : public INotificationCenterEventHandler {
public:
    // The center is handed the raw this pointer, so the subscription has to end in the destructor,
    // before the object is gone.
    ChangeCounter() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
    ~ChangeCounter() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
    void onEvent(INotificationCenterEventArgs* args) override
    {
        // The condition is a bool and adds 0 or 1: null args and events of another class leave the
        // count as it is.
        changes += args && args->QueryObject(PreferencesChangedEventArgs::ClassType());
    }
    int changes = 0;
};

TEST(PreferenceSettingPallet, ShowsTheThemeAsTwoThumbnailsAndItsCloseButtonChangesNothing)
{
    tolerateWindows();
    WorkBench workBench;
    workBench.setWorkStage(EWorkStage::Initialized);
    const ETheme current = themeOf(workBench);
    // Index of the thumbnail that is not current, which makes 1 - other the current one. With
    // Light stored, other is 1 and 1 - other is 0.
    const int other = current == ETheme::Light ? 1 : 0;
    // Subscribed after the stage change, so nothing that initialization sends out is counted.
    ChangeCounter counter;

    workBench.showPreferenceSettingDialog();
    QtPallet* shell = preferencePallet();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->qtWidget()->size(), QSize(400, 320));
    ASSERT_TRUE(shell->footerWidget());
    ASSERT_EQ(shell->footerWidget()->buttons().size(), 1u);
    EXPECT_EQ(shell->footerWidget()->buttons().front()->text(), QStringLiteral("确定"));
    ASSERT_TRUE(shell->headerWidget());
    ASSERT_EQ(shell->headerWidget()->headerButtons().size(), 1u);
    const QList<QtText*> captions = shell->qtWidget()->findChildren<QtText*>();
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(captions.front()->item()->text(), L"主题");
    EXPECT_TRUE(captions.front()->item()->isReadOnly());
    std::vector<QtButtonEx*> buttons = thumbnails(*shell);
    ASSERT_EQ(buttons.size(), 2u);
    for (int index = 0; index < 2; ++index) {
        auto* item = itemCast<CheckButton>(buttons[index]->item());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->userData().cast<ETheme>(), ETheme(index));
        // Item and view are checked separately, since a view could show a check mark that its item
        // does not have.
        EXPECT_EQ(item->isChecked(), ETheme(index) == current) << index;
        EXPECT_EQ(buttons[index]->isChecked(), ETheme(index) == current) << index;
        EXPECT_EQ(buttons[index]->text(), QString()) << "no caption";
    }

    // Picking the other thumbnail unchecks the first; the close mark hides the window and keeps
    // the entry and the palette as they were.
    buttons[other]->click();
    EXPECT_TRUE(buttons[other]->isChecked());
    EXPECT_FALSE(buttons[1 - other]->isChecked());
    shell->headerWidget()->headerButtons().front()->click();
    EXPECT_EQ(preferencePallet(), nullptr);
    // The pick reached the thumbnails only, so the stored theme is still the one read at the
    // start.
    EXPECT_EQ(themeOf(workBench), current);
    EXPECT_EQ(counter.changes, 0);

    // The next show is the same window, with the current theme checked again; "确定" without a
    // change hides it and saves nothing.
    workBench.showPreferenceSettingDialog();
    ASSERT_EQ(preferencePallet(), shell);
    // Fetched again so that the checks hold whether or not the second show rebuilt the buttons.
    buttons = thumbnails(*shell);
    EXPECT_TRUE(buttons[1 - other]->isChecked());
    EXPECT_FALSE(buttons[other]->isChecked());
    shell->footerWidget()->buttons().front()->click();
    EXPECT_EQ(preferencePallet(), nullptr);
    EXPECT_EQ(counter.changes, 0);

    // Closing the stages takes the window down with the main window.
    QPointer<QWidget> window = shell->qtWidget();
    workBench.setWorkStage(EWorkStage::Closed);
    // deleteLater() only posts an event; sending the deferred deletes here destroys the window
    // now, and the QPointer turns null with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(PreferenceSettingPallet, WithoutPreferencesNothingIsBuiltAndEveryShowWarns)
{
    // The stage is never set, so this work bench has no preferences to show.
    WorkBench workBench;
    // The second round proves that a failed show leaves nothing half built behind that would
    // silence the next warning.
    for (int round = 0; round < 2; ++round) {
        TOVI_EXPECT_WARNING("preference is nullptr");
        TOVI_EXPECT_WARNING("preference pallet show failed");
        workBench.showPreferenceSettingDialog();
        EXPECT_EQ(preferencePallet(), nullptr);
    }
}

TEST(PreferenceSettingPallet, EscapeHidesItAndANewWorkBenchGetsAPalletOfItsOwn)
{
    tolerateWindows();
    // Declared outside the block so that it can still be asked after the work bench is destroyed.
    QPointer<QWidget> first;
    {
        WorkBench workBench;
        workBench.setWorkStage(EWorkStage::Initialized);
        workBench.showPreferenceSettingDialog();
        QtPallet* shell = preferencePallet();
        ASSERT_TRUE(shell);
        first = shell->qtWidget();
        QTest::keyClick(first, Qt::Key_Escape);
        EXPECT_EQ(preferencePallet(), nullptr);
        // Still set: Escape hides the window but does not delete it.
        EXPECT_TRUE(first);
        workBench.setWorkStage(EWorkStage::Closed);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the work bench took it along";

    // The first window is destroyed by now, so a leftover reference to it would surface in this
    // show.
    WorkBench workBench;
    workBench.setWorkStage(EWorkStage::Initialized);
    workBench.showPreferenceSettingDialog();
    ASSERT_TRUE(preferencePallet());
    workBench.setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PreferenceSettingPallet, TheTipOfAButtonOutsideItKeepsOffItWhileItIsUp)
{
    tolerateWindows();
    WorkBench workBench;
    workBench.setWorkStage(EWorkStage::Initialized);
    workBench.showPreferenceSettingDialog();
    QtPallet* shell = preferencePallet();
    ASSERT_TRUE(shell);
    // A ribbon button just above the board, its tip below it: the tip would stand over the board.
    const QRect board = shell->qtWidget()->frameGeometry();
    const auto showTipAbove = [&] {
        Balloon* balloon = Balloon::get();
        // The balloon is shared, so it is hidden first; visible() then tells about this show and
        // not an earlier one.
        balloon->hide();
        // With the board's top at y = 200 the planet covers 170 to 194, which leaves 6 pixels
        // before a tip below it runs into the board.
        balloon->setPlanet(board.left() + 20, board.top() - 30, 60, 24);
        balloon->setCaption(L"Choose the light or the dark look");
        balloon->show();
        return balloon->visible();
    };
    EXPECT_FALSE(showTipAbove());
    // Planet and caption are the same in both calls, so only the board's going down can change the
    // answer.
    shell->headerWidget()->headerButtons().front()->click();
    ASSERT_EQ(preferencePallet(), nullptr);
    EXPECT_TRUE(showTipAbove()) << "once the board is down the tip comes up again";
    Balloon::get()->hide();
    workBench.setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PreferenceSettingPallet, InputOnItsWindowAfterTheHostDeletedTheWorkBenchReachesNothingThatWent)
{
    tolerateWindows();
    for (const char* tolerated : {"workbench is nullptr", "preference is nullptr", "is not created yet",
             "The QtWindow's user should be nullptr!"})
        tolerateDiagnostic(tolerated);
    // Each input gets a work bench of its own: 0 clicks the thumbnails, 1 the footer button, 2 the
    // close mark, 3 presses Escape and then closes the window. No result is compared after the
    // deletion; a round passes when the input runs through without reaching a destroyed object.
    for (int input = 0; input < 4; ++input) {
        auto workBench = plix::makeOwner<WorkBench>();
        workBench->setWorkStage(EWorkStage::Initialized);
        workBench->showPreferenceSettingDialog();
        QtPallet* shell = preferencePallet();
        ASSERT_TRUE(shell);
        // Taken while everything is alive. The widgets may or may not survive the work bench, and
        // a QPointer tells which.
        QPointer<QWidget> window = shell->qtWidget();
        std::vector<QPointer<QtButtonEx>> buttons;
        for (QtButtonEx* thumbnail : thumbnails(*shell))
            buttons.emplace_back(thumbnail);
        QPointer<QWidget> ok = shell->footerWidget()->buttons().front();
        QPointer<QWidget> close = shell->headerWidget()->headerButtons().front();

        workBench = nullptr;  // while the window is up, without closing the stages first
        switch (input) {
        case 0:
            // The pointer is tested right before its own click, because the click before it may
            // have taken the button away.
            for (const QPointer<QtButtonEx>& button : buttons)
                if (button)
                    QTest::mouseClick(button, Qt::LeftButton);
            break;
        case 1:
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 2:
            if (close)
                QTest::mouseClick(close, Qt::LeftButton);
            break;
        default:
            if (window)
                QTest::keyClick(window, Qt::Key_Escape);
            // Asked again, since Escape may already have destroyed the window.
            if (window)
                window->close();
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Qt by default asks the application to quit when its last visible window closes; that
        // request must not carry over into the next round.
        test::recoverFromQuit();
    }
}

TEST(PreferenceSettingPallet, ShowsAnEntrysNameFromTheFileAsItIsWritten)
{
    tolerateWindows();
    WorkBench workBench;
    workBench.setWorkStage(EWorkStage::Initialized);
    // The names come from the preference file; the entry stands in for one that names itself so.
    auto* entry = const_cast<PreferenceEntry*>(workBench.preferences()->entryBy(PreferenceEntry::Theme));
    ASSERT_TRUE(entry);
    // Set before the first show, so that the caption is built from this name.
    entry->setDisplayName(L"<b>Look</b>");

    workBench.showPreferenceSettingDialog();
    QtPallet* shell = preferencePallet();
    ASSERT_TRUE(shell);
    const QList<QLabel*> labels = shell->qtWidget()->findChildren<QtText*>().value(0)->findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    QTextDocument shown;
    // Parsing the label's text as HTML gives what a user would read: an escaped name comes back
    // whole with its tags, while an unescaped one would come back as plain Look.
    shown.setHtml(labels.front()->text());
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("<b>Look</b>"));
    workBench.setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tovi::test
