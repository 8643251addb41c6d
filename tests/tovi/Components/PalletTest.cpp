/*
 * Drives pallets through live Qt widgets: free pallets with a window of their own, header and
 * footer rows built alone, pallets bound to an arrangement area, and the handles that hide such
 * areas. A test fills the pallet's header and footer data first, because the shell or row builds
 * its widgets from them; it then clicks, drags, sends keys or deletes things and reads the outcome
 * back from the pallet. Retired shells wait for Qt's deferred delete, so tests and fixtures send
 * those events by hand before they expect a shell to be gone.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/Layout/FloatingArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtResizeGrip.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/Qt/QtPalletFooter.h>
#include <tovi/Components/Qt/QtPalletHandle.h>
#include <tovi/Components/Qt/QtPalletHeader.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace tovi::test {
namespace {

// Records the pallet's callbacks so that a test can check how often and in which order they came.
// The click callbacks carry no index, so the handler reads it from the pallet; the pallet
// therefore has to store the index before it calls, or the previous click would be recorded.
class RecordingHandler : public IPalletEventHandler {
public:
    void onHeaderTabChanged(Pallet*) override { ++tabChanges; }
    void onHeaderButtonClicked(Pallet* pallet) override { headerClicks.push_back(pallet->header().clickedButtonIndex); }
    bool onFooterButtonClicked(Pallet* pallet) override
    {
        footerClicks.push_back(pallet->footer().currentButtonIndex);
        // The answer decides what follows the click: true lets the pallet close, false keeps it
        // open.
        return closeOnFooter;
    }
    void onRefreshStyle() override { ++refreshes; }
    void onKeyEvent(Pallet*, EKey key) override { keys.push_back(key); }

    int tabChanges = 0;
    std::vector<int> headerClicks;
    std::vector<int> footerClicks;
    int refreshes = 0;
    std::vector<EKey> keys;
    bool closeOnFooter = true;
};

plix::OwnerPtr<Info> infoOf(const wchar_t* caption)
{
    return plix::makeOwner<Info>(caption);
}

// Delivers the key straight to the widget, without focus or a window system, and returns once it
// has been handled. Only the press is sent, no release.
void sendKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

class FreePalletTest : public ::testing::Test {
protected:
    FreePalletTest()
    {
        tolerateDiagnostic("does not support raise()");
        tolerateDiagnostic("does not support propagateSizeHints()");
        tolerateDiagnostic("Pixmap is a null pixmap");
        pallet.rHeader().caption = L"Layers";
        // Gives every test of this fixture two buttons, OK at index 0 and Cancel at index 1,
        // unless the test adds left items as well.
        pallet.rFooter().rightButtons = {L"OK", L"Cancel"};
    }
    // This body runs before the members are destroyed, so it clears away shells that the test
    // retired, while the fixture's own pallet still exists.
    ~FreePalletTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Null while the pallet has no shell. The answer is asked for anew each time because a later
    // show may have built another shell with another footer.
    QtPalletFooter* footer() const { return pallet.qtPallet() ? pallet.qtPallet()->footerWidget() : nullptr; }

    // Declared before the pallet, so the theme is set before the pallet is built and lasts until
    // after it is destroyed.
    ScopedPalette palette {ETheme::Light};
    Pallet pallet;
};

TEST_F(FreePalletTest, FooterClickRecordsTheButtonAndClosesUnlessTheHandlerKeepsItOpen)
{
    // Set before the show, so the footer is built with its second button already selected.
    pallet.rFooter().currentButtonIndex = 1;
    pallet.show(false);
    ASSERT_TRUE(footer());
    ASSERT_EQ(footer()->buttons().size(), 2u);
    EXPECT_TRUE(footer()->buttons()[1]->selected());
    EXPECT_TRUE(pallet.wantBorder());

    // No handler is set yet, so the click stores index 0 and the pallet closes by default.
    footer()->buttons()[0]->click();
    EXPECT_EQ(pallet.footer().currentButtonIndex, 0);
    EXPECT_FALSE(pallet.visible());

    RecordingHandler handler;
    handler.closeOnFooter = false;
    pallet.setEventHander(&handler);
    pallet.show(false);
    // The shell was already there from the first show, and it is such a repeated show that asks
    // the handler for a style refresh.
    EXPECT_EQ(handler.refreshes, 1);
    footer()->buttons()[1]->click();
    EXPECT_EQ(handler.footerClicks, std::vector<int> {1});
    EXPECT_TRUE(pallet.visible());
}

TEST_F(FreePalletTest, AModalShowWhoseLoopEndsWithTheWindowUpLeavesNoModalWindowOnceTheWindowHides)
{
    // Hidden, the window ends its loop; shown again before the loop returns, it is still up when
    // the show returns, as after a quit from inside the loop.
    QTimer::singleShot(0, [this] {
        pallet.qtWidget()->hide();
        pallet.qtWidget()->show();
    });
    pallet.show(true);
    QWidget* window = pallet.qtWidget();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), window);

    // The modal loop has already ended, so this plain hide has to take the window off Qt's modal
    // list. The two queries below look at that list from the window side and from the widget side.
    pallet.hide(false);
    ASSERT_FALSE(window->isVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "a hidden window that blocks every window shown later";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FreePalletTest, AWindowSetupMayClearItselfAsItRuns)
{
    // Sixty-four characters do not fit the small-string buffers of the common standard libraries,
    // so the closure's copy of the note owns heap memory. If clearing the setup destroyed the
    // closure while it runs, the push_back after it would read freed memory; the pallet has to
    // keep the running closure alive until it returns.
    const std::string note(64, 'n');
    std::vector<std::string> heard;
    pallet.setWindowSetup([this, note, &heard](QWidget&) {
        pallet.setWindowSetup(nullptr);
        heard.push_back(note);
    });
    pallet.show(false);
    EXPECT_EQ(heard, std::vector<std::string> {note});
}

TEST_F(FreePalletTest, EscapeTellsTheHandlerAndClosesAndTabAndShiftTabWalkTheFooterButtons)
{
    // Kind 1 makes a label and kind 2 a button, so Reset joins the fixture's OK and Cancel to make
    // three buttons, and Total adds none.
    pallet.rFooter().leftItems = {{1, L"Total"}, {2, L"Reset"}};
    RecordingHandler handler;
    pallet.setEventHander(&handler);
    pallet.show(false);
    QWidget* shell = pallet.qtWidget();
    ASSERT_EQ(footer()->buttons().size(), 3u);
    EXPECT_EQ(pallet.footer().currentButtonIndex, 0);

    // Starts the walk on the last of the buttons 0 to 2. Tab wraps from 2 to 0 and goes on to 1;
    // Shift+Tab then goes back to 0 and wraps to 2.
    footer()->setCurrentButton(footer()->buttons()[2]);
    sendKey(shell, Qt::Key_Tab);
    EXPECT_EQ(pallet.footer().currentButtonIndex, 0);
    sendKey(shell, Qt::Key_Tab);
    EXPECT_EQ(pallet.footer().currentButtonIndex, 1);
    // Qt reports Shift+Tab as a key of its own, Backtab, so the helper needs no modifier.
    sendKey(shell, Qt::Key_Backtab);
    EXPECT_EQ(pallet.footer().currentButtonIndex, 0);
    sendKey(shell, Qt::Key_Backtab);
    EXPECT_EQ(pallet.footer().currentButtonIndex, 2) << "Shift+Tab wraps round to the last button";

    sendKey(shell, Qt::Key_Escape);
    // Escape is the whole list: the four Tab and Backtab presses before it walked the footer
    // without reaching the handler.
    EXPECT_EQ(handler.keys, std::vector<IPalletEventHandler::EKey> {IPalletEventHandler::EKey::Escape});
    EXPECT_FALSE(pallet.visible());
    EXPECT_EQ(pallet.qtWidget(), shell) << "closing keeps the shell for the next show";
}

TEST_F(FreePalletTest, RetiringHidesTheShellAtOnceHandsBackAForeignContentAndForgetsAnOwnedOne)
{
    auto* mine = new QLabel;
    // The content's object name ends up in the shell's, after the pallet's caption, so it has to
    // be set before the show builds the shell.
    mine->setObjectName(QStringLiteral("Table"));
    QPointer<QLabel> foreign(mine);
    pallet.setQtContent(mine, false);
    pallet.show(false);
    // A guarded pointer tells the two stages of retiring apart: the pallet forgets the shell at
    // once, but the widget lives on until its deferred delete is sent.
    QPointer<QWidget> shell = pallet.qtWidget();
    EXPECT_EQ(shell->objectName(), QStringLiteral("QtPallet#Layers#Table"));

    // With true the shell is retired, not just hidden. The pallet lets go of shell and content
    // here, and the foreign label is unparented so that the coming delete of the shell does not
    // take it along.
    pallet.hide(true);
    EXPECT_FALSE(shell->isVisible());
    EXPECT_EQ(pallet.qtWidget(), nullptr);
    EXPECT_EQ(pallet.qtContent(), nullptr);
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->parent(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(foreign);

    // The second argument hands this label to the pallet, so it goes with the retired shell. The
    // pallet has to drop its pointer as well, because the next show would otherwise lay out a
    // deleted widget.
    QPointer<QLabel> owned(new QLabel);
    pallet.setQtContent(owned, true);
    pallet.show(false);
    pallet.hide(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(owned);
    EXPECT_EQ(pallet.qtContent(), nullptr);
    pallet.show(false);  // lays out no freed content
    EXPECT_TRUE(pallet.visible());
    delete foreign.data();
}

TEST_F(FreePalletTest, AContentSetAfterTheShellExistsGetsANewShell)
{
    QLabel first;
    pallet.setQtContent(&first, false);
    pallet.show(false);
    pallet.hide(false);

    QLabel second;
    // The hidden shell was built around the first label. Setting another content makes that shell
    // out of date, so the next show has to build a new one instead of bringing the old one back.
    pallet.setQtContent(&second, false);
    pallet.show(false);
    EXPECT_EQ(second.window(), pallet.qtWidget());
    EXPECT_TRUE(second.isVisible());
    EXPECT_NE(first.window(), pallet.qtWidget());
    // Hands the second label back while it still exists; both labels are locals and are destroyed
    // before the fixture's pallet.
    pallet.hide(true);
}

TEST_F(FreePalletTest, AShellOutlivingItsPalletIsHiddenAndIgnoresInput)
{
    QPointer<QWidget> shell;
    QPointer<QtPalletFooter> row;
    {
        Pallet doomed;
        doomed.rFooter().rightButtons = {L"OK"};
        doomed.rHeader().caption = L"Doomed";
        doomed.show(false);
        shell = doomed.qtWidget();
        row = doomed.qtPallet()->footerWidget();
    }
    // The pallet's destructor hides the shell but leaves its deletion to the event loop, so events
    // can still arrive in between. The keys, the resize, the move and the click below would each
    // lead back to the destroyed pallet if the shell or its footer still held a pointer to it.
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->isVisible());
    sendKey(shell, Qt::Key_Escape);
    sendKey(shell, Qt::Key_Tab);
    // For a living pallet these would update the size and position it remembers.
    shell->resize(300, 200);
    shell->move(40, 40);
    row->buttons()[0]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell);
}

TEST_F(FreePalletTest, ATabOfAShellOutlivingItsPalletIgnoresAClick)
{
    QPointer<QWidget> shell;
    QPointer<QtPalletButton> second;
    {
        Pallet doomed;
        for (const wchar_t* caption : {L"One", L"Two"}) {
            plix::OwnerPtr<Info> tab = infoOf(caption);
            doomed.rHeader().addTab(tab);
        }
        doomed.show(false);
        shell = doomed.qtWidget();
        // Taken while the pallet lives; the tab button belongs to the shell and stays valid until
        // the deferred delete below.
        second = doomed.qtPallet()->headerWidget()->tabs()[1];
    }
    ASSERT_TRUE(shell && second);
    // The header row read and wrote the header of the pallet that has gone.
    second->click();
    // Which tab is current is stored in the pallet's header. With the pallet gone there is nothing
    // to change, so the second tab stays unselected.
    EXPECT_FALSE(second->selected());
    shell->update();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell);
}

TEST_F(FreePalletTest, AShellTakenDownWithItsParentWindowCountsAsNone)
{
    QPointer<QLabel> owned(new QLabel);
    pallet.setQtContent(owned, true);
    pallet.show(false);
    // Goes past hide altogether, so the pallet has to learn of the loss from the shell's own
    // destruction. The owned label dies with it, as a child does with its parent in Qt.
    delete pallet.qtWidget();  // as the main window takes its children down
    EXPECT_FALSE(owned);
    EXPECT_EQ(pallet.qtWidget(), nullptr);
    EXPECT_EQ(pallet.qtContent(), nullptr);
    EXPECT_FALSE(pallet.visible());
    // With no shell left, refresh and hide have nothing to act on and must not reach for the
    // deleted one; the show after them starts afresh.
    pallet.refresh();
    pallet.hide(false);
    pallet.show(false);
    EXPECT_TRUE(pallet.visible()) << "a new shell";
}

TEST_F(FreePalletTest, AShellTakenDownWithItsParentWindowHandsBackAForeignContent)
{
    QPointer<QLabel> foreign(new QLabel);
    pallet.setQtContent(foreign, false);
    pallet.show(false);
    ASSERT_TRUE(foreign->isVisible());
    // Qt deletes children together with their parent, so the shell has to unparent the foreign
    // label before its own base destructor runs. The pallet still knows the label afterwards,
    // which is why the next show can display it again.
    delete pallet.qtWidget();  // as the main window takes its children down
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->parent(), nullptr);
    EXPECT_FALSE(foreign->isVisible());
    pallet.show(false);
    EXPECT_EQ(foreign->window(), pallet.qtWidget()) << "the next shell shows it again";
    pallet.hide(true);
    delete foreign.data();
}

TEST_F(FreePalletTest, AContentTakenBackAfterTheShowLeavesTheShellByEitherRoadAlive)
{
    // Retired by the pallet.
    QPointer<QLabel> form(new QLabel);
    pallet.setQtContent(form, true);
    pallet.show(false);
    // The ownership changes while the shell already shows the label. Whoever takes the shell down
    // has to go by the ownership of that moment, not by the one in force when the shell was built.
    pallet.setQtContent(form, false);  // the caller keeps it from now on
    pallet.hide(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->parent(), nullptr);

    // Taken down with the shell's parent window.
    pallet.setQtContent(form, true);
    pallet.show(false);
    pallet.setQtContent(form, false);
    delete pallet.qtWidget();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->parent(), nullptr);

    // Replaced before the shell goes that way: the shell hands back what it shows.
    QLabel next;
    pallet.show(false);
    // The pallet's content is now a label that no shell shows, while the living shell still holds
    // the form. On its way down the shell therefore has to hand back its own child and not ask the
    // pallet for the content.
    pallet.setQtContent(&next, false);
    delete pallet.qtWidget();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->parent(), nullptr);
    delete form.data();
}

/// Destroys its pallet when the pallet asks for its colours again.
class DestroyingHandler : public IPalletEventHandler {
public:
    // The exchange clears the pointer before the delete begins, so the handler never keeps a
    // dangling one, and a null pointer later proves that the callback ran.
    void onRefreshStyle() override { delete std::exchange(pallet, nullptr); }
    Pallet* pallet = nullptr;
};

TEST_F(FreePalletTest, AHandlerMayDestroyThePalletWhenItIsShownAgain)
{
    DestroyingHandler handler;
    handler.pallet = new Pallet;
    handler.pallet->rHeader().caption = L"Doomed";
    handler.pallet->setEventHander(&handler);
    // This first show builds the shell without asking for a refresh; otherwise the pallet would
    // already be gone at the hide that follows.
    handler.pallet->show(false);
    handler.pallet->hide(false);
    QPointer<QWidget> shell = handler.pallet->qtWidget();
    // The handler deletes the pallet in the middle of this call, so show must not touch its own
    // members once the callback has returned, and it must not bring the orphaned shell up either.
    handler.pallet->show(false);
    ASSERT_EQ(handler.pallet, nullptr);
    EXPECT_FALSE(shell && shell->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell);
}

TEST_F(FreePalletTest, ASecondShellStillShowsTheHeaderButtonsAndTabs)
{
    plix::OwnerPtr<Info> close = infoOf(L"Close");
    pallet.rHeader().addButton(close);
    plix::OwnerPtr<Info> tab = infoOf(L"General");
    pallet.rHeader().addTab(tab);
    RecordingHandler handler;
    pallet.setEventHander(&handler);
    // Each round ends by retiring the shell, so the second one builds a new header row. The button
    // and tab descriptions therefore have to stay with the pallet's header data and not move into
    // the first row's widgets.
    for (int round = 0; round < 2; ++round) {
        pallet.show(false);
        QtPalletHeader* header = pallet.qtPallet()->headerWidget();
        ASSERT_TRUE(header);
        ASSERT_EQ(header->headerButtons().size(), 1u);
        EXPECT_EQ(header->headerButtons()[0]->objectName(), QStringLiteral("QtPalletButton#Close"));
        ASSERT_EQ(header->tabs().size(), 1u);
        EXPECT_EQ(header->tabs()[0]->text(), QStringLiteral("General"));
        header->headerButtons()[0]->click();
        pallet.hide(true);
    }
    // One click on button 0 in each round, both reported to the same handler.
    EXPECT_EQ(handler.headerClicks, (std::vector<int> {0, 0}));
}

TEST_F(FreePalletTest, RemembersWhereItWasAndHowBigAndStartsAtTheMinimumWidth)
{
    // Before any size is known the width reports the minimum, here 300, while sizeIsValid still
    // says that no size has been set.
    pallet.setMinWidth(300);
    EXPECT_EQ(pallet.width(), 300);
    EXPECT_FALSE(pallet.sizeIsValid());
    pallet.show(false);
    pallet.moveTo(120, 90);
    pallet.resize(320, 200);
    // Lets pending geometry events arrive before the hide, so the pallet has the final position
    // and size to remember.
    QCoreApplication::processEvents();
    pallet.hide(false);
    EXPECT_EQ(pallet.x(), 120);
    EXPECT_EQ(pallet.y(), 90);
    EXPECT_EQ(pallet.width(), 320);
    pallet.show(false);
    EXPECT_EQ(pallet.qtWidget()->size(), QSize(320, 200));
    EXPECT_EQ(pallet.qtWidget()->pos(), QPoint(120, 90));
}

TEST_F(FreePalletTest, ItsResizeGripResizesTheWindowByTheDragAndThePalletRemembersTheSize)
{
    // The constructor's true makes this pallet resizable and gives it a grip. The fixture's pallet
    // is built without it and serves as the counterexample at the end.
    Pallet resizable(true);
    resizable.rHeader().caption = L"Layers";
    resizable.setMinWidth(200);
    resizable.setMinHeight(150);
    resizable.show(false);
    QWidget* window = resizable.qtWidget();
    ASSERT_TRUE(window);
    auto* grip = window->findChild<QtResizeGrip*>();
    ASSERT_TRUE(grip);
    window->resize(320, 200);
    QCoreApplication::processEvents();

    // Emits the grip's signal directly in place of a mouse drag. From 320 by 200, the step of 10
    // and -5 gives 330 by 195, both still above the minimum of 200 by 150.
    emit grip->onDraggedAndMoved(10, -5);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(330, 195));
    EXPECT_EQ(resizable.width(), 330);
    EXPECT_EQ(resizable.height(), 195);

    // A free pallet that is not resizable has no grip.
    pallet.show(false);
    EXPECT_EQ(pallet.qtWidget()->findChild<QtResizeGrip*>(), nullptr);
}

TEST(PalletFooterRow, ALabelOnlyFooterIsTallEnoughForItsLabelAndEveryLabelIsColoured)
{
    ScopedPalette palette {ETheme::Dark};
    Pallet pallet;
    // Kind 7 is neither a label nor a button, so it is passed over and two labels remain.
    pallet.rFooter().leftItems = {{1, L"First"}, {7, L"skipped"}, {1, L"Second"}};
    // With no buttons in the row the index is left as it is, whereas a row that has buttons resets
    // an index out of range. The walk at the end of the test must not write it either.
    pallet.rFooter().currentButtonIndex = 2;
    QtPalletFooter footer(&pallet);
    ASSERT_EQ(footer.labels().size(), 2u);
    EXPECT_TRUE(footer.buttons().empty());
    EXPECT_GT(footer.height(), 15);
    EXPECT_GE(footer.height(), 15 + footer.labels()[0]->sizeHint().height());
    const Color& text = pallet.footer().textColor();
    for (QLabel* label : footer.labels())
        EXPECT_EQ(
            label->palette().color(QPalette::WindowText), QColor(text.red(), text.green(), text.blue(), text.alpha()));
    footer.selectNextButton();
    footer.selectPreviousButton();
    EXPECT_EQ(footer.currentButton(), nullptr) << "Tab has nothing to walk";
    EXPECT_EQ(pallet.footer().currentButtonIndex, 2) << "nor an index to write";
}

TEST(PalletFooterRow, ButtonsFitTheirTextAndAnOutOfRangeIndexSelectsTheFirst)
{
    ScopedPalette palette {ETheme::Light};
    Pallet pallet;
    pallet.rFooter().rightButtons = {L"Apply"};
    // A single button allows index 0 only, so building the row replaces the 4 and writes the 0
    // back into the pallet.
    pallet.rFooter().currentButtonIndex = 4;
    QtPalletFooter footer(&pallet);
    QtPalletButton* apply = footer.buttons().at(0);
    EXPECT_EQ(pallet.footer().currentButtonIndex, 0);
    // Measured with the button's own font, so the expected size holds whichever font is installed:
    // the text's advance plus 16 wide, the font's height plus 8 high.
    const QFontMetrics metrics(apply->font());
    EXPECT_EQ(apply->width(), metrics.horizontalAdvance(QStringLiteral("Apply")) + 16);
    EXPECT_EQ(apply->height(), metrics.height() + 8);
}

TEST(PalletFooterRow, IsAsTallAsItsButtonsOnWhicheverSideTheyStand)
{
    ScopedPalette palette {ETheme::Light};
    Pallet left;
    left.rFooter().leftItems = {{2, L"OK"}, {2, L"Cancel"}};
    Pallet right;
    right.rFooter().rightButtons = {L"OK", L"Cancel"};
    Pallet both;
    both.rFooter().leftItems = {{1, L"Total"}, {2, L"Reset"}};
    both.rFooter().rightButtons = {L"OK"};
    // Buttons stand on the left only, on the right only, and on both sides next to a label. In
    // each case the row is one button high plus the top and bottom margins, so the label must not
    // stretch the last row.
    for (Pallet* pallet : {&left, &right, &both}) {
        QtPalletFooter footer(pallet);
        ASSERT_FALSE(footer.buttons().empty());
        const int margins = pallet->footer().layoutMargins.top + pallet->footer().layoutMargins.bottom;
        EXPECT_EQ(footer.height(), margins + footer.buttons().front()->height())
            << footer.buttons().size() << " buttons";
    }
}

TEST(PalletHeaderRow, BuildsWithTheFirstTabCurrentAndMovesTheCurrentTab)
{
    ScopedPalette palette {ETheme::Light};
    Pallet pallet;
    for (const wchar_t* caption : {L"One", L"Two"}) {
        plix::OwnerPtr<Info> tab = infoOf(caption);
        pallet.rHeader().addTab(tab);
    }
    // Set before the row is built, so the handler would count a change reported from inside the
    // constructor. The signal spy can only be attached afterwards and counts later changes.
    RecordingHandler handler;
    pallet.setEventHander(&handler);
    QtPalletHeader header(&pallet);
    QSignalSpy changes(&header, &QtHeader::onTabChanged);
    EXPECT_EQ(pallet.header().currentTabIndex, 0);
    EXPECT_EQ(handler.tabChanges, 0) << "building reaches no one";
    const int height = header.height();

    header.tabs()[1]->click();
    EXPECT_EQ(pallet.header().currentTabIndex, 1);
    EXPECT_EQ(handler.tabChanges, 1);
    EXPECT_TRUE(header.tabs()[1]->selected());
    EXPECT_FALSE(header.tabs()[0]->selected());

    // A null tab takes the mark off without choosing another one: the stored index stays 1 and no
    // signal is sent, so the count remains at the one click.
    header.setCurrentQtTab(nullptr);
    EXPECT_FALSE(header.tabs()[1]->selected());
    EXPECT_EQ(pallet.header().currentTabIndex, 1);
    EXPECT_EQ(changes.count(), 1);
    // A refresh must not add to the row's height, however often it is repeated.
    header.refresh();
    EXPECT_EQ(header.height(), height);
}

TEST(PalletHeaderRow, TheCurrentTextTabIsMarkedByTheUnderlineAlone)
{
    tolerateDiagnostic("does not support propagateSizeHints()");
    ScopedPalette palette {ETheme::Light};
    Pallet pallet;
    for (const wchar_t* caption : {L"Summary", L"Hotkeys"}) {
        plix::OwnerPtr<Info> tab = infoOf(caption);
        pallet.rHeader().addTab(tab);
    }
    QtPalletHeader header(&pallet);
    header.resize(300, header.height());
    header.show();
    QCoreApplication::processEvents();
    // The grab includes child widgets, so a single pixel of exactly the accent colour anywhere in
    // the row fails the test.
    const QImage picture = header.grab().toImage();
    const Color& accent = Color::fromCode(ColorCode::B01);
    const QColor mark(accent.red(), accent.green(), accent.blue());
    int marked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            marked += QColor(picture.pixel(x, y)) == mark;
    EXPECT_EQ(marked, 0) << "a second line under the current tab";
    const QWidget* underline = nullptr;
    // The underline is recognised as the visible label two pixels high. A change to its thickness
    // has to be followed here and in the next test's search.
    for (const QLabel* label : header.findChildren<QLabel*>())
        if (label->isVisible() && label->height() == 2)
            underline = label;
    ASSERT_TRUE(underline);
    EXPECT_EQ(underline->geometry().left(), header.tabs()[0]->geometry().left());
    EXPECT_EQ(underline->width(), header.tabs()[0]->width());
}

TEST(PalletHeaderRow, ARowNarrowerThanItsTabsShortensTheirCaptionsAndTheUnderlineFollowsTheCurrentTab)
{
    tolerateDiagnostic("does not support propagateSizeHints()");
    ScopedPalette palette {ETheme::Light};
    Pallet pallet;
    const QStringList captions {
        QStringLiteral("Summary"), QStringLiteral("Hotkeys"), QStringLiteral("Furniture"), QStringLiteral("Schedule")};
    for (const QString& caption : captions) {
        plix::OwnerPtr<Info> tab = infoOf(caption.toStdWString().c_str());
        pallet.rHeader().addTab(tab);
    }
    pallet.rHeader().hasStretch = true;
    // Inside a shell, as a docked pallet's header is: its width is whatever the shell gives.
    QWidget shell;
    QtPalletHeader header(&pallet);
    header.setParent(&shell);
    shell.resize(600, 100);
    shell.show();
    QCoreApplication::processEvents();
    // Makes the last tab current, so the line's position depends on the widths of the three tabs
    // before it and shows at once if it was not moved along with them.
    header.tabs()[3]->click();
    const auto underline = [&header]() -> const QWidget* {
        for (const QLabel* label : header.findChildren<QLabel*>())
            if (label->isVisible() && label->height() == 2)
                return label;
        return nullptr;
    };

    // Narrow, wide and narrow again: at every width each caption shows whole or cut at its end,
    // and the line lies under the current tab.
    for (const int width : {150, 520, 190}) {
        SCOPED_TRACE(width);
        header.setGeometry(0, 0, width, header.height());
        QCoreApplication::processEvents();
        for (int i = 0; i < captions.size(); ++i) {
            const QtPalletButton* tab = header.tabs()[std::size_t(i)];
            const QString shown = tab->text();
            // A caption is either whole or cut with an ellipsis, the character 0x2026. For a tab
            // showing "Furn…", chopping one character leaves "Furn", which is indeed how
            // "Furniture" begins.
            const bool whole = shown == captions[i];
            EXPECT_TRUE(whole || (shown.endsWith(QChar(0x2026)) && captions[i].startsWith(shown.chopped(1))))
                << shown.toStdString();
            EXPECT_LE(tab->fontMetrics().horizontalAdvance(shown), tab->width()) << shown.toStdString();
            // The tooltip gives the full caption only while the tab shows a cut one. Going from
            // 150 to 520 checks that it is emptied again.
            EXPECT_EQ(tab->toolTip(), whole ? QString() : captions[i]);
            // At 520 there is room for all four captions. One still cut here would mean that the
            // row shortened the text left over from 150 instead of starting from the full caption.
            if (width == 520)
                EXPECT_TRUE(whole) << shown.toStdString();
        }
        const QWidget* line = underline();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->geometry().left(), header.tabs()[3]->geometry().left());
        EXPECT_EQ(line->width(), header.tabs()[3]->width());
    }
}

TEST_F(FreePalletTest, AHeaderDragMovesOnlyPastTheStartDistanceAndThenByTheWholeStep)
{
    // The start distance belongs to the whole application, so it is saved here and put back at the
    // end. Fixing it at 4 makes the steps below independent of the platform's default.
    const int distance = QApplication::startDragDistance();
    QApplication::setStartDragDistance(4);
    pallet.setX(300);
    pallet.setY(200);
    pallet.show(false);
    QWidget* window = pallet.qtWidget();
    QWidget* header = pallet.qtPallet()->headerWidget();
    const QPoint press = header->mapToGlobal(QPoint(20, 5));
    // Takes the cursor in global coordinates and maps it at every call, because the header moves
    // along with the window and the same screen point has another local position after each step.
    const auto send = [header](QEvent::Type type, const QPoint& global) {
        QMouseEvent event(type, header->mapFromGlobal(global), global, Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header, &event);
    };
    const QPoint start = window->pos();
    send(QEvent::MouseButtonPress, press);
    struct Step {
        QPoint cursor;
        QPoint moved;  // of the window since the press
    };
    // The distance is the sum of both axes. At 3 the window stays; at 5 it moves by the whole 5,
    // and 5,0 becomes the new press point. The cursor at 7,1 is 2 + 1 = 3 from there and moves
    // nothing; at 7,4 it is 2 + 4 = 6 away, so the window follows by 2,4 and stands at 7,4.
    const Step steps[] = {
        {press + QPoint(3, 0), QPoint(0, 0)}, {press + QPoint(5, 0), QPoint(5, 0)},
        {press + QPoint(7, 1), QPoint(5, 0)},  // 3 from the new press point
        {press + QPoint(7, 4), QPoint(7, 4)},  // the small steps add up
    };
    for (const Step& step : steps) {
        send(QEvent::MouseMove, step.cursor);
        EXPECT_EQ(window->pos() - start, step.moved)
            << step.cursor.x() - press.x() << "," << step.cursor.y() - press.y();
    }
    send(QEvent::MouseButtonRelease, press + QPoint(7, 4));
    // This move still reports the left button as held, so the header has to go by the release it
    // has seen and not by the event's button state.
    send(QEvent::MouseMove, press + QPoint(40, 40));
    EXPECT_EQ(window->pos() - start, QPoint(7, 4)) << "a move after the release drags nothing";
    QApplication::setStartDragDistance(distance);
    pallet.hide(true);
}

TEST(PalletHeaderRow, AHeaderButtonClickIsRecordedWithoutAHandler)
{
    ScopedPalette palette {ETheme::Light};
    tolerateDiagnostic("Pixmap is a null pixmap");
    Pallet pallet;
    pallet.rHeader().caption = L"Caption";
    for (const wchar_t* caption : {L"Pin", L"Close"}) {
        plix::OwnerPtr<Info> button = infoOf(caption);
        pallet.rHeader().addButton(button);
    }
    // No handler is set, so the click has only the pallet's own index to write.
    QtPalletHeader header(&pallet);
    header.headerButtons()[1]->click();
    EXPECT_EQ(pallet.header().clickedButtonIndex, 1);
}

/// A content whose widget is an area pallet's shell, as the panels of the work bench have.
class PalletContent : public ArrangementAreaContent {
public:
    explicit PalletContent(const std::wstring& key) : ArrangementAreaContent(key) { }
    ~PalletContent() override
    {
        // The area was given this object's address and may outlive it, so the link is cut before
        // the content is gone.
        if (arrangementArea())
            arrangementArea()->disconnectFromArrangementAreaContent();
    }
    // Asked for at each call because the shell comes and goes with shows and retirements. Without
    // a pallet there is no widget, which is why tests clear the pointer before they destroy the
    // pallet.
    QWidget* qtWidget() const override { return pallet ? pallet->qtWidget() : nullptr; }
    void onPostGeometryChanged() override
    {
        if (onGeometry)
            onGeometry();
    }
    void onPostParentChanged() override
    {
        // The base class does its part first, because the hook may destroy the pallet.
        ArrangementAreaContent::onPostParentChanged();
        if (onParent)
            onParent();
    }
    void onPostVisibilityChanged() override { }
    void onPostOpacityChanged() override { }
    void onPostConnectedWithArrangementArea() override { }
    void onPreDisconnectedFromArrangementArea() override { }

    Pallet* pallet = nullptr;
    /// What a host does besides, such as destroying the pallet.
    std::function<void()> onGeometry;
    std::function<void()> onParent;
};

class AreaPalletTest : public ::testing::Test {
protected:
    // Builds a column of two areas: the working area at index 0 and the pallet's area, 200 wide,
    // at index 1. Several tests rely on these indices to tell a new docking position from the
    // original one.
    AreaPalletTest() : tree(800, 600)
    {
        tolerateDiagnostic("does not support raise()");
        tolerateDiagnostic("does not support setting window opacity");
        tolerateDiagnostic("Pixmap is a null pixmap");
        column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        working = tree.leaf(column);
        area = column->addArrangementArea(ELayoutPattern::Row);
        area->setArrangementAreaContent(&content);
        area->setExpectedWidth(200);
        // Allows docking at the working area's left edge; the drags below aim there to have a
        // docking place inserted.
        working->setDockingAccepted(ArrangementArea::Left, true);
        tree.desktop->submit();
        pallet.emplace(area, false);
        pallet->rHeader().caption = L"Panel";
        content.pallet = &*pallet;
    }
    ~AreaPalletTest() override
    {
        // The content must stop pointing at the pallet before the pallet goes. The deferred
        // deletes are sent last, after the reset has retired the shell and while the layout tree
        // still exists.
        content.pallet = nullptr;
        pallet.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScopedPalette palette {ETheme::Light};
    LayoutTree tree;
    ArrangementArea* column = nullptr;
    ArrangementArea* working = nullptr;
    ArrangementArea* area = nullptr;
    // Declared after the tree and so destroyed before it: the content's destructor still finds its
    // area alive when it disconnects.
    PalletContent content {L"pallet-test-content"};
    std::optional<Pallet> pallet;
};

TEST_F(AreaPalletTest, DraggingFloatsAtReducedOpacityInsertsADockingPlaceAndDocksThereOnRelease)
{
    pallet->show();
    ASSERT_EQ(area->index(), 1);
    // Starting the drag takes the area out of the column and into a floating parent, which is the
    // one that turns translucent.
    pallet->setDraggingAndMoving(true);
    ASSERT_TRUE(area->isFloating());
    EXPECT_FLOAT_EQ(area->parent()->opacity(), 0.7f);

    const ArrangementArea::Point origin = working->mapToGlobal(working->pos());
    // Five pixels inside the working area's left edge, where docking is accepted.
    const int x = origin.x + 5;
    const int y = origin.y + 100;
    // The first pair is where the cursor was, the second where it is now. The pallet's area has
    // left the column, so the two children counted below are the working area and the new docking
    // place.
    pallet->dragAndMove(x + 200, y, x, y);
    ASSERT_EQ(column->children().size(), 2u) << "a docking place before the working area";
    EXPECT_EQ(column->childAt(0)->type(), ArrangementArea::Docking);

    pallet->dragAndMove(x, y, x, y + 1);  // stays within the place's margin
    EXPECT_EQ(column->childAt(0)->type(), ArrangementArea::Docking);

    pallet->setDraggingAndMoving(false);
    EXPECT_FALSE(area->isFloating());
    EXPECT_EQ(area->parent(), column);
    // The area takes over the docking place before the working area, so it is now at 0 where it
    // began at 1. The place itself is gone, which keeps the column at two children.
    EXPECT_EQ(area->index(), 0);
    EXPECT_FLOAT_EQ(area->opacity(), 1.0f);
    EXPECT_EQ(column->children().size(), 2u);
}

TEST_F(AreaPalletTest, ADoubleClickSendsAFloatingPalletHomeAndLeavesADockedOneAlone)
{
    pallet->show();
    // The pallet is still docked, so the double click has nothing to send home.
    pallet->doubleClickOnHeader();
    EXPECT_EQ(area->parent(), column);

    pallet->setDraggingAndMoving(true);
    pallet->dragAndMove(700, 300, 600, 300);
    // No docking place is under the cursor at this release, so the area stays floating and only
    // its opacity goes back to full.
    pallet->setDraggingAndMoving(false);
    ASSERT_TRUE(area->isFloating());
    EXPECT_FLOAT_EQ(area->parent()->opacity(), 1.0f);
    pallet->doubleClickOnHeader();
    EXPECT_EQ(area->parent(), column);
    // Home is the exact position it left, behind the working area, and not merely the same column.
    EXPECT_EQ(area->index(), 1);
}

TEST_F(AreaPalletTest, APalletDestroyedInMidDragTakesItsDockingPlaceAlong)
{
    pallet->show();
    pallet->setDraggingAndMoving(true);
    const ArrangementArea::Point origin = working->mapToGlobal(working->pos());
    pallet->dragAndMove(origin.x + 300, origin.y + 100, origin.x + 5, origin.y + 100);
    ASSERT_EQ(column->childAt(0)->type(), ArrangementArea::Docking);
    // No release has come, so the docking place still stands in the column. Ending the pallet is
    // then the last chance to take it out.
    content.pallet = nullptr;
    pallet.reset();
    EXPECT_NE(column->childAt(0)->type(), ArrangementArea::Docking);
}

TEST_F(AreaPalletTest, AShellTakenDownWithItsParentHandsBackAContentTheHostKeeps)
{
    QPointer<QLabel> table(new QLabel);
    pallet->setQtContent(table, false);
    pallet->show();
    ASSERT_EQ(table->parentWidget(), pallet->qtWidget());
    auto* window = new QWidget;
    // Puts the shell under another window, whose deletion takes it down by Qt's parent rule
    // without any call to the pallet.
    pallet->qtWidget()->setParent(window);  // as the host's window that holds the desktop
    delete window;
    EXPECT_EQ(pallet->qtWidget(), nullptr);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->parent(), nullptr);
    delete table.data();
}

TEST_F(AreaPalletTest, AHostMayDestroyThePalletFromALayoutHookOfADragStepOrOfTheDockingRelease)
{
    // The layout may call a hook again after the pallet has gone, hence the check. The content's
    // pointer is cleared first, because the layout can ask the content for its widget while the
    // pallet is being destroyed.
    const auto destroy = [this] {
        if (!pallet)
            return;
        content.pallet = nullptr;
        pallet.reset();
    };
    // Leaves a new pallet shown and already in mid-drag, so that the next call is the drag step or
    // release under test.
    const auto newPallet = [this] {
        pallet.emplace(area, false);
        pallet->rHeader().caption = L"Panel";
        content.pallet = &*pallet;
        pallet->show();
        pallet->setDraggingAndMoving(true);
    };
    const auto hasDockingPlace = [this] {
        for (const ArrangementArea::Owner& child : column->children())
            if (child->type() == ArrangementArea::Docking)
                return true;
        return false;
    };
    const ArrangementArea::Point origin = working->mapToGlobal(working->pos());
    const int x = origin.x + 5;
    const int y = origin.y + 100;

    // The floating area follows the cursor, and its pallet's content hears of the new geometry.
    newPallet();
    content.onGeometry = destroy;
    // The hook destroys the pallet while dragAndMove is still running. The step must not use the
    // pallet after that, nor leave a docking place that nobody would remove.
    pallet->dragAndMove(x + 200, y, x, y);
    ASSERT_FALSE(pallet) << "the step ran the hook";
    EXPECT_FALSE(hasDockingPlace());

    // Released over a docking place, the area docks, and its content hears of its new parent.
    content.onGeometry = nullptr;
    newPallet();
    pallet->dragAndMove(x + 200, y, x, y);
    ASSERT_TRUE(hasDockingPlace());
    content.onParent = destroy;
    // The release docks the area first and the hook runs from within that, so the area has to end
    // up in the column with the docking place gone, even though the pallet did not live to see it.
    pallet->setDraggingAndMoving(false);
    ASSERT_FALSE(pallet) << "docking ran the hook";
    EXPECT_EQ(area->parent(), column);
    EXPECT_FALSE(hasDockingPlace());
}

TEST(PalletKinds, EachKindRefusesTheOtherKindsShow)
{
    ScopedPalette palette {ETheme::Light};
    // A free pallet is shown with the modal flag, one bound to an area without it. The wrong
    // overload only warns and builds no shell. Each warning is announced before the call that
    // causes it.
    Pallet free;
    TOVI_EXPECT_WARNING("Try the other Pallet::show() method!");
    free.show();
    EXPECT_EQ(free.qtWidget(), nullptr);
    TOVI_EXPECT_WARNING("The arrangement area is not valid!");
    // The constructor decides the kind, not the area it is given: even with a null area this
    // pallet counts as bound to one and refuses the free pallet's show.
    Pallet orphan(nullptr, false);
    TOVI_EXPECT_WARNING("Try the other Pallet::show() method!");
    orphan.show(true);
    EXPECT_EQ(orphan.qtWidget(), nullptr);
}

}  // namespace
}  // namespace tovi::test

namespace tovi::test {
namespace {

/// Two handled pallets side by side in a column that does not start at the window's left edge.
class PalletHandleTest : public ::testing::Test {
protected:
    PalletHandleTest() : tree(900, 400)
    {
        tolerateDiagnostic("does not support raise()");
        tolerateDiagnostic("does not support setting window masks");
        tolerateDiagnostic("Pixmap is a null pixmap");
        // The outer column holds a leaf 100 wide and then the inner column, which holds a leaf and
        // the two pallet areas of 150 each. Because the inner column starts away from the left
        // edge, a handle placed without the column's own offset would land visibly wrong.
        ArrangementArea* outer = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        tree.leaf(outer)->setExpectedWidth(100);
        column = outer->addArrangementArea(ELayoutPattern::Column);
        tree.leaf(column);
        for (int i = 0; i < 2; ++i) {
            ArrangementArea* area = column->addArrangementArea(ELayoutPattern::Row);
            area->setExpectedWidth(150);
            area->setArrangementAreaContent(&contents[i]);
            areas[i] = area;
            // The true asks for a side handle.
            pallets[i].emplace(area, true);
            contents[i].pallet = &*pallets[i];
        }
        tree.desktop->setGlobalPos(0, 0);
        tree.desktop->setOperative(true);
        tree.desktop->submit();
        for (auto& pallet : pallets)
            pallet->show();
    }
    ~PalletHandleTest() override
    {
        for (int i = 0; i < 2; ++i) {
            contents[i].pallet = nullptr;
            pallets[i].reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QtPalletHandle* handleOf(int i) const
    {
        // The cast relies on the pallet having been built with an area, as all of this fixture's
        // are. The result is null once the handle has been deleted.
        return static_cast<QtPalletWithArrangementArea*>(pallets[i]->qtPallet())->handle();
    }
    /// Where a hidden area would begin: the widths of the shown areas before it, from the
    /// column's own left edge.
    int wouldBeginAt(int i) const
    {
        int x = column->mapToGlobal(column->pos()).x;
        for (ArrangementArea* child : column->rowChildren()) {
            if (child == areas[i])
                break;
            // Only areas meant to be shown take up room. With both pallets hidden, both would
            // begin where the leaf ends; showing the first pushes the second on by the first one's
            // width.
            if (child->expectedVisibility())
                x += child->width();
        }
        return x;
    }

    ScopedPalette palette {ETheme::Light};
    LayoutTree tree;
    ArrangementArea* column = nullptr;
    ArrangementArea* areas[2] = {};
    PalletContent contents[2] {PalletContent(L"handle-test-0"), PalletContent(L"handle-test-1")};
    std::optional<Pallet> pallets[2];
};

TEST_F(PalletHandleTest, SitsRightOfItsPalletHidesItAndFollowsTheLayoutWhileBothAreHidden)
{
    QtPalletHandle* first = handleOf(0);
    QtPalletHandle* second = handleOf(1);
    ASSERT_TRUE(first && second);
    first->refreshAll();
    second->refreshAll();
    EXPECT_EQ(first->side(), QtPalletHandle::eRight);
    const ArrangementArea::Point shown = areas[0]->mapToGlobal(areas[0]->pos());
    // One pixel past the pallet's right edge. Vertically the handle, 32 high, is centred: beside
    // an area 400 high it begins (400 - 32) / 2 = 184 below the top.
    EXPECT_EQ(first->x(), shown.x + areas[0]->width() + 1);
    EXPECT_EQ(first->y(), shown.y + (areas[0]->height() - 32) / 2);

    first->toggleVisibility();
    EXPECT_FALSE(areas[0]->visible());
    // A hidden area has no right edge to stand at, so the handle moves to the spot where the area
    // would begin, this time without the extra pixel.
    EXPECT_EQ(first->x(), wouldBeginAt(0)) << "the column's own x counts";
    second->toggleVisibility();
    EXPECT_FALSE(areas[1]->visible());
    EXPECT_EQ(second->x(), wouldBeginAt(1));

    // Showing the first moves where the second would begin; the second still hears of it.
    first->toggleVisibility();
    EXPECT_TRUE(areas[0]->visible());
    EXPECT_EQ(second->x(), wouldBeginAt(1));
    EXPECT_EQ(first->x(), areas[0]->mapToGlobal(areas[0]->pos()).x + areas[0]->width() + 1);
}

TEST_F(PalletHandleTest, FacesAWorkingAreaShownBeforeItFromItsLeftEdge)
{
    // The key is what makes the first area count as the working area, so it has to be set before
    // the refresh chooses the side.
    areas[0]->setKey(L"WorkingArea");
    QtPalletHandle* handle = handleOf(1);
    ASSERT_TRUE(handle);
    handle->refreshAll();
    EXPECT_EQ(handle->side(), QtPalletHandle::eLeft);
    const ArrangementArea::Point shown = areas[1]->mapToGlobal(areas[1]->pos());
    // The handle is 16 wide. For a pallet beginning at 400 its x is 385 and it covers 385 to 400,
    // the last of which is the pallet's own first column.
    EXPECT_EQ(handle->x(), shown.x - 16 + 1) << "it overlaps the pallet's first column";
    EXPECT_EQ(handle->y(), shown.y + (areas[1]->height() - 32) / 2);

    // A hidden working area is none: the handle goes back to the right edge.
    handleOf(0)->toggleVisibility();
    ASSERT_FALSE(areas[0]->visible());
    handle->refreshAll();
    EXPECT_EQ(handle->side(), QtPalletHandle::eRight);
}

/// The mean lightness of a picture's opaque pixels.
int lightnessOf(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    long sum = 0;
    long count = 0;
    // Pixels with an alpha of 200 or less are left out, so transparent ground and soft edges do
    // not shift the mean.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() > 200) {
                sum += pixel.lightness();
                ++count;
            }
    // Lightness runs from 0 to 255, so -1 stands apart as the answer for a picture without opaque
    // pixels and also avoids a division by zero.
    return count ? int(sum / count) : -1;
}

TEST_F(PalletHandleTest, TakesTheNewThemesPicturesWhenThePalletIsRefreshed)
{
    QtPalletHandle* handle = handleOf(0);
    ASSERT_TRUE(handle);
    handle->refreshAll();
    EXPECT_GT(lightnessOf(handle->pixmap(Qt::ReturnByValue)), 160) << "a light handle in the light theme";

    palette.setTheme(ETheme::Dark);
    // The refresh of the pallet has to reach the handle too, which is a widget beside the shell
    // with a picture of its own. The bounds of 160 and 100 lie apart, so a picture kept from the
    // light theme cannot pass as a dark one.
    pallets[0]->refresh();
    EXPECT_LT(lightnessOf(handle->pixmap(Qt::ReturnByValue)), 100) << "it kept the light theme's picture";
}

TEST_F(PalletHandleTest, HidesWhileTheMainWindowIsMinimisedAlsoWhenItsPalletIsHidden)
{
    QtPalletHandle* first = handleOf(0);
    QtPalletHandle* second = handleOf(1);
    first->refreshAll();
    second->refreshAll();
    second->toggleVisibility();  // the second hears the window through the column
    ASSERT_TRUE(first->isVisible() && second->isVisible());
    // Sent to the desktop at the root of the tree, so it has to travel down to both handles,
    // whether their areas are shown or hidden.
    WindowStateChangedArrangmentAreaEvent(tree.desktop.get(), Qt::WindowMinimized).send();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // Maximised and not plain normal: the handles have to go by the missing minimised state and
    // not wait for a window without any state.
    WindowStateChangedArrangmentAreaEvent(tree.desktop.get(), Qt::WindowMaximized).send();
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
}

TEST_F(PalletHandleTest, AHandleTakenDownByItsParentFirstIsLeftAloneByTheShell)
{
    QPointer<QtPalletHandle> mark = handleOf(0);
    ASSERT_TRUE(mark);
    delete mark.data();  // its parent window goes before the shell, as after a move to another dock
    EXPECT_EQ(handleOf(0), nullptr);
    // The handle observed the area, so its destructor has to sign off there; a later layout change
    // would otherwise call into a deleted object.
    EXPECT_EQ(areas[0]->observer(), nullptr) << "nothing observes the area through a dead handle";
    contents[0].pallet = nullptr;
    // Ending the pallet now takes down a shell whose handle is already gone, and the shell must
    // not delete it a second time.
    pallets[0].reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PalletHandleTest, APressOnTheHandleAfterWhichTheHostEndsThePalletLeavesTheHandleUntilThePressIsDone)
{
    QPointer<QtPalletHandle> handle = handleOf(0);
    ASSERT_TRUE(handle);
    handle->refreshAll();
    // The click below is sent to the native window, so the handle needs one and must be showing.
    ASSERT_TRUE(handle->isVisible() && handle->windowHandle());
    // The press hides the area; the layout's hook hears of it, and the host ends the pallet there,
    // then deletes at once what waits to be deleted, as an event loop of its own may do.
    contents[0].onGeometry = [this] {
        contents[0].onGeometry = nullptr;
        contents[0].pallet = nullptr;
        pallets[0].reset();
        // Sends the deferred deletes while the handle's own press is still being handled. If they
        // took the handle now, the press would return into a deleted object, so its deletion has
        // to wait until the press is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // A right press, after which the window system still asks the handle's window for a context menu.
    QTest::mouseClick(handle->windowHandle(), Qt::RightButton, {}, QPoint(8, 16));
    EXPECT_FALSE(pallets[0]);
    EXPECT_EQ(areas[0]->observer(), nullptr) << "the handle still observes the area";
    // The press is over, so this time the waiting delete goes through.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace tovi::test
