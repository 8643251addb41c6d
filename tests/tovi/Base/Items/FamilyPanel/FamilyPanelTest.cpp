/*
 * Tests a toolbar panel that combines a search box, buttons, a tree and a prompt, and the list of
 * earlier search terms that opens under a line edit. The panel fixture builds items first and the
 * Qt toolbar after them, then drives either side and checks that the other follows. The history
 * fixture sends focus and key events straight to a plain editor, so no real focus change is
 * needed. Both record usage events through a sink that stays registered while its log object
 * lives.
 */
#include "support/Diagnostics.h"
#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/FamilyPanel/FamilyPanel.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtFamilyPanel/HistoryBoard.h>
#include <tovi/Base/Items/Qt/QtFamilyPanel/QtFamilyPanel.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <vop/VopClientUtil.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QTest>
#include <QTreeWidget>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;

/// Keeps the usage events sent while it lives.
struct UsageLog : vop::IUsageSink {
    // The sink is set by a static call and the destructor sets it to null instead of restoring an
    // earlier one, so two logs must not overlap in time.
    UsageLog() { vop::VopClientUtil::SetSink(this); }
    ~UsageLog() override { vop::VopClientUtil::SetSink(nullptr); }
    void Receive(const vop::UsageEvent& event) override
    {
        // The event is stored before the answer runs, so it is already counted if the answer looks
        // at the log or tears objects down.
        events.push_back(event);
        // The exchange empties the member before the call, so an event sent from within the answer
        // does not start it a second time, and the running function lives in a temporary of its
        // own.
        if (answer)
            std::exchange(answer, nullptr)();
    }
    std::vector<vop::UsageEvent> events;
    /// What the host does, once, when it next hears of an event.
    std::function<void()> answer;
};

// Records what the panel reports to its host: the term carried in the clicked item's user data,
// and the texts of finished searches.
struct PanelEvents : IItemEventHandler {
    void onClicked(Item* item) override
    {
        // A click whose user data holds no wide string is logged as "?", which keeps it apart from
        // a click with an empty term, logged as "".
        const std::wstring* term = item->userData().tryCast<std::wstring>();
        clicks.push_back(term ? *term : L"?");
    }
    void onSearchFinished(const std::wstring& text) override { searches.push_back(text); }
    std::vector<std::wstring> clicks;
    std::vector<std::wstring> searches;
};

// The members are destroyed in reverse order, so the window takes its widgets down before the
// toolbar items go. The destructor body runs ahead of both and detaches the items while their
// views still exist.
class FamilyPanelView : public ::testing::Test {
protected:
    FamilyPanelView()
    {
        // The panel's search box has no search icon.
        test::tolerateDiagnostic("searchAction为空");
        test::tolerateDiagnostic("This plugin does not support");
        bar->setEventHandler(&events);
        // The panel is added before the toolbar view is built, because that view creates the
        // widgets for the items it finds. This is also why panelView is read last.
        panel = bar->addContent<FamilyPanel>();
        view = new QtToolbar(bar.root.get(), Direction::Horizontal);
        (new QVBoxLayout(&window))->addWidget(view);
        window.resize(260, 400);
        window.show();
        panelView = panel->qtItem();
    }
    ~FamilyPanelView() override { bar->disconnectFromQtItem(); }

    QtSearchBox* searchView() const { return panel->getSearchBox()->qtItem(); }

    test::StyledToolbar bar {Style::TreeWithSearchBoxAndNodeButtons};
    PanelEvents events;
    UsageLog usage;
    FamilyPanel* panel = nullptr;
    QWidget window;
    QtToolbar* view = nullptr;
    QtFamilyPanel* panelView = nullptr;
};

// The cloud button mirrors the search box: its caption tells whether there is a term, and a click
// hands the host that term without its outer blanks.
TEST_F(FamilyPanelView, GathersItsPartsAndCarriesTheTrimmedTermToTheHost)
{
    // The panel's parts are contents of the toolbar itself, listed ahead of the panel, so their
    // indices are fixed here: the parts at 0 to 4 and the panel at 5.
    const std::vector<Item*> contents = bar->rawContents();
    ASSERT_EQ(contents.size(), 6u);
    EXPECT_EQ(contents[0], panel->getSearchBox());
    EXPECT_EQ(contents[1], panel->getCloudButton());
    EXPECT_EQ(contents[2], panel->getContextButton());
    EXPECT_EQ(contents[3], panel->getFamilyTree());
    EXPECT_EQ(contents[4], panel->getPrompt());
    EXPECT_EQ(contents[5], panel);
    ASSERT_NE(panelView, nullptr);
    EXPECT_TRUE(panelView->isAncestorOf(searchView()));
    EXPECT_TRUE(panelView->isAncestorOf(panel->getFamilyTree()->qtItem()));
    EXPECT_TRUE(panel->getFamilyTree()->enabledHover());
    EXPECT_EQ(panel->getCloudButton()->info()->caption(), L"云构件库...");

    // The blanks around the term test the trimming: "  abc " changes the caption and reaches the
    // host as "abc".
    searchView()->setText(QStringLiteral("  abc "));
    EXPECT_EQ(panel->getCloudButton()->info()->caption(), L"搜索云构件...");
    EXPECT_EQ(panel->getCloudButton()->info()->tooltip(), L"搜索云构件...");
    QTest::mouseClick(panel->getCloudButton()->qtItem(), Qt::LeftButton);
    searchView()->clear();
    EXPECT_EQ(panel->getCloudButton()->info()->caption(), L"云构件库...");
    // With an empty box the click still reaches the host, carrying an empty term and not a missing
    // one.
    QTest::mouseClick(panel->getCloudButton()->qtItem(), Qt::LeftButton);
    EXPECT_EQ(events.clicks, (std::vector<std::wstring> {L"abc", L""}));
    // Two clicks give two events, so neither typing nor clearing the box logs anything.
    ASSERT_EQ(usage.events.size(), 2u);
    EXPECT_EQ(usage.events[0].name, L"droxLogEventTrackingSearchCloudComponentLibrary");
    EXPECT_EQ(usage.events[0].group, L"noGroup");
    EXPECT_TRUE(usage.events[0].flag);
    EXPECT_TRUE(usage.events[0].texts.empty() && usage.events[0].values.empty());

    panel->search(L"chair");
    EXPECT_EQ(events.searches.back(), L"chair");
}

// The prompt takes its visibility from the tree's widget, with no call on the panel in between.
TEST_F(FamilyPanelView, ShowsThePromptWhileTheTreeIsHidden)
{
    QFrame* prompt = panelView->promptFrame();
    QWidget* tree = panel->getFamilyTree()->qtItem();
    EXPECT_FALSE(prompt->isVisible());
    tree->hide();
    EXPECT_TRUE(prompt->isVisible());
    // Its lines stand in the middle of the panel, not against the panel's edge.
    prompt->layout()->activate();
    // Both rectangles are in the prompt frame's coordinates, so the centres compare directly; the
    // two pixels leave room for rounding. The layout has to be activated first, or the geometry
    // could be stale.
    const QRect text = panel->getPrompt()->qtItem()->geometry();
    EXPECT_GT(text.left(), 0);
    EXPECT_NEAR(text.center().x(), prompt->rect().center().x(), 2);
    // Hiding and showing the window also sends hide and show events to its visible children. The
    // tree was hidden explicitly and stays hidden, so the prompt must survive the round trip.
    window.hide();
    window.show();
    EXPECT_TRUE(prompt->isVisible());
    tree->show();
    EXPECT_FALSE(prompt->isVisible());
}

// The panel view is on only while both the panel's own switch and the tree's switch are on. The
// steps run through the orders in which the two can change.
TEST_F(FamilyPanelView, FollowsTheTreesSwitchBothWaysAndItsButtonsFollowThePanel)
{
    TreeBoard* tree = panel->getFamilyTree();
    // The tree sits inside the panel view, so switching the tree off acts upwards on its parent,
    // and from there Qt disables the buttons.
    tree->setEnabled(false);
    EXPECT_FALSE(panelView->isEnabled());
    EXPECT_FALSE(panel->getCloudButton()->qtItem()->isEnabled());
    // Qt keeps a child of a disabled parent disabled even after setEnabled(true), so the tree's
    // isEnabled() stays false here until the panel is on. The panel has to go by the tree's own
    // switch.
    tree->setEnabled(true);
    EXPECT_TRUE(panelView->isEnabled()) << "an enabled tree inside the disabled panel enables it again";
    EXPECT_TRUE(panel->getContextButton()->qtItem()->isEnabled());

    // The panel's own switch is not undone by its tree.
    panel->setEnabled(false);
    EXPECT_FALSE(panelView->isEnabled());
    tree->setEnabled(true);
    EXPECT_FALSE(panelView->isEnabled());
    panel->setEnabled(true);
    EXPECT_TRUE(panelView->isEnabled());

    // A tree switched off while the panel was off still holds the panel once it is back on.
    panel->setEnabled(false);
    // The tree's switch changes while the panel is already off, so nothing visible happens yet. It
    // has to be taken into account when the panel comes back.
    tree->setEnabled(false);
    panel->setEnabled(true);
    EXPECT_FALSE(panelView->isEnabled()) << "the panel came back on over a disabled tree";
    EXPECT_FALSE(panel->getCloudButton()->qtItem()->isEnabled());
    tree->setEnabled(true);
    EXPECT_TRUE(panelView->isEnabled());
    EXPECT_TRUE(panel->getCloudButton()->qtItem()->isEnabled());
}

// A host may switch the tree's widget off itself; the panel follows that as well.
TEST_F(FamilyPanelView, FollowsTheTreesWidgetSwitchedOff)
{
    // This goes past the tree item to the plain widget call, so the item is not the one that was
    // switched.
    QWidget* tree = panel->getFamilyTree()->qtItem()->castQWidget();
    tree->setEnabled(false);
    EXPECT_FALSE(panelView->isEnabled());
    EXPECT_FALSE(panel->getCloudButton()->qtItem()->isEnabled());
    // Switching the panel off and on makes it work out its state again, and the widget's own
    // disabled state must still count then.
    panel->setEnabled(false);
    panel->setEnabled(true);
    EXPECT_FALSE(panelView->isEnabled()) << "the panel came back on over a tree whose widget is off";
}

// Covers a change for which Qt gives no notice, made once through the tree item and once through
// its widget.
TEST_F(FamilyPanelView, FollowsATreeSwitchedOffWhileTheWindowAboveWasOff)
{
    // Both rounds share one fixture, so a round has to end with the tree, the panel and the window
    // switched on again.
    for (const bool byWidget : {false, true}) {
        auto switchTree = [&](bool on) {
            if (byWidget)
                panel->getFamilyTree()->qtItem()->setEnabled(on);
            else
                panel->getFamilyTree()->setEnabled(on);
        };
        // Under a disabled window the tree is disabled already. Switching it off then changes no
        // effective state, so Qt sends it no EnabledChange event, and the panel has to find out
        // when the window comes back.
        window.setEnabled(false);  // the host's window, busy with a long task
        switchTree(false);
        window.setEnabled(true);
        EXPECT_FALSE(panelView->isEnabled()) << "the panel came back on over its tree, off; by widget " << byWidget;
        EXPECT_FALSE(panel->getCloudButton()->qtItem()->isEnabled()) << byWidget;

        // The way back: with the tree on again, a fresh switch of the panel must not hold on to
        // the earlier off state.
        switchTree(true);
        panel->setEnabled(false);
        panel->setEnabled(true);
        EXPECT_TRUE(panelView->isEnabled()) << byWidget;
        EXPECT_TRUE(panel->getContextButton()->qtItem()->isEnabled()) << byWidget;
    }
}

// A host may retire one part's view alone, to rebuild that part; the panel goes on without it.
TEST_F(FamilyPanelView, GoesOnOnceAPartsViewWasRetiredAlone)
{
    // Objects given to deleteLater() are freed by an event loop, which this test does not run.
    // Sending the deferred deletes by hand makes the view really gone before the next step.
    auto retire = [](QtItem* view) {
        view->destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    retire(panel->getFamilyTree()->qtItem());
    // Switching and showing both consult the tree's view in normal use, so these calls go through
    // the paths that now find none.
    panel->setEnabled(false);
    panel->setEnabled(true);
    window.hide();
    window.show();

    retire(panel->getCloudButton()->qtItem());
    // Typing normally changes the cloud button's caption. With that button's view gone, the change
    // has to pass without it, and the context button must still follow the panel.
    searchView()->setText(QStringLiteral("xy"));
    panel->setEnabled(false);
    EXPECT_FALSE(panel->getContextButton()->qtItem()->isEnabled());
    panel->setEnabled(true);
    EXPECT_TRUE(panel->getContextButton()->qtItem()->isEnabled());
}

// Here the switch is thrown while no widget exists, so the view has to read the state from the
// items when it is built, whether the panel or its tree was switched.
TEST(FamilyPanelItem, AViewBuiltAfterThePanelOrItsTreeWasSwitchedOffStartsOff)
{
    test::tolerateDiagnostic("searchAction为空");
    test::tolerateDiagnostic("This plugin does not support");
    for (const bool treeOff : {false, true}) {
        test::StyledToolbar bar(Style::TreeWithSearchBoxAndNodeButtons);
        FamilyPanel* panel = bar->addContent<FamilyPanel>();
        if (treeOff)
            panel->getFamilyTree()->setEnabled(false);
        else
            panel->setEnabled(false);
        QWidget window;
        (new QVBoxLayout(&window))->addWidget(new QtToolbar(bar.root.get(), Direction::Horizontal));
        window.show();
        EXPECT_FALSE(panel->qtItem()->isEnabled()) << treeOff;
        EXPECT_FALSE(panel->getCloudButton()->qtItem()->isEnabled()) << treeOff;
        // Switched on again, the panel comes back whole.
        if (treeOff)
            panel->getFamilyTree()->setEnabled(true);
        else
            panel->setEnabled(true);
        EXPECT_TRUE(panel->qtItem()->isEnabled()) << treeOff;
        EXPECT_TRUE(panel->getContextButton()->qtItem()->isEnabled()) << treeOff;
        // The items let go of their widgets while both sides still exist; the window is destroyed
        // right after this, and the toolbar after the window.
        bar->disconnectFromQtItem();
    }
}

// Covers a panel without a toolbar above it, and one on a toolbar that has neither an event
// handler nor a view.
TEST(FamilyPanelItem, MakesNoPartsOutsideAToolbarAndStaysQuietWithoutHandlerOrView)
{
    test::StyledToolbar bar(Style::TreeWithSearchBoxAndNodeButtons);
    TOVI_EXPECT_WARNING("toolBar is nullptr");
    // The block hangs directly under the root, so the panel finds no toolbar to add its parts to.
    // It warns once and its getters return null.
    FamilyPanel orphan(bar.root.get()->addBlock());
    EXPECT_EQ(orphan.getSearchBox(), nullptr);
    EXPECT_EQ(orphan.getPrompt(), nullptr);
    FamilyPanel* panel = bar->addContent<FamilyPanel>();
    // Nothing is asserted after these two calls; getting through them without a handler or a
    // widget is the test.
    panel->search(L"x");
    panel->onDragMove();
}

/// A history board over a plain line edit, told of focus changes as the editor would be.
class History : public ::testing::Test {
protected:
    History()
    {
        test::tolerateDiagnostic("This plugin does not support");
        window.show();
    }

    // One whole visit to the box. The text is still there when the focus leaves, which is when the
    // board takes the term. Clearing comes last, because emptying the box during a visit would
    // open the list.
    void enter(const QString& term)
    {
        focusIn();
        editor->setText(term);
        focusOut();
        editor->clear();
    }
    // The event goes straight to the editor, so it works even if the window is not active. It does
    // not change what hasFocus() answers.
    void focusIn()
    {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(editor, &in);
    }
    void focusOut()
    {
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(editor, &out);
    }
    void key(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(editor, &press);
    }

    test::ScopedPalette palette {ETheme::Light};
    UsageLog usage;
    QWidget window;
    QLineEdit* editor = new QLineEdit(&window);
    // Declared last, so the board is destroyed before the window deletes the editor it works on.
    HistoryBoard board {editor};
};

// A term entered again moves to the front and is not stored twice. Sending does not depend on
// whether the list changed.
TEST_F(History, KeepsTenDistinctTermsNewestFirstAndLogsAllButTheFirst)
{
    // The first term goes into the list without an event. From here "b", "a" and "a" again give
    // three events and leave the list as a, b.
    enter(QStringLiteral("a"));
    EXPECT_TRUE(usage.events.empty());
    enter(QStringLiteral("b"));
    enter(QStringLiteral("a"));
    EXPECT_EQ(board.terms(), (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    enter(QStringLiteral("a"));
    EXPECT_EQ(usage.events.size(), 3u) << "also for the term already on top";
    // A term of blanks counts as no term: it is neither logged nor listed.
    enter(QStringLiteral("   "));
    EXPECT_EQ(usage.events.size(), 3u);

    // The list keeps the text as typed. In the logged value both the plain and the full-width
    // comma become blanks, so "x,y，z<b>" is sent as "x y z<b>".
    enter(QStringLiteral("x,y，z<b>"));
    EXPECT_EQ(board.terms().front(), QStringLiteral("x,y，z<b>"));
    ASSERT_EQ(usage.events.back().values.count(L"searchterm"), 1u);
    EXPECT_EQ(usage.events.back().values.at(L"searchterm").cast<std::wstring>(), L"x y z<b>");
    EXPECT_EQ(usage.events.back().name, L"droxLogEventTrackingSearchComponent");
    // Qt renders tooltips that look like markup as rich text, so the term must not appear there
    // with its raw tag.
    EXPECT_FALSE(board.list()->topLevelItem(0)->toolTip(0).contains(QStringLiteral("<b>")));

    // Eleven new terms, 0 to 10, overfill the list by one. The older ones and "0" drop off the
    // end, leaving "10" in front and "1" last.
    for (int index = 0; index < 11; ++index)
        enter(QString::number(index));
    EXPECT_EQ(board.terms().size(), HistoryBoard::kLimit);
    EXPECT_EQ(board.terms().front(), QStringLiteral("10"));
    EXPECT_EQ(board.terms().back(), QStringLiteral("1"));
}

// An empty box opens the list only during a visit. The same setText and clear pair is run outside
// and inside one to show the difference.
TEST_F(History, ABoxEmptiedWhileItHasNoFocusKeepsTheListClosed)
{
    enter(QStringLiteral("a"));
    EXPECT_FALSE(board.board()->isVisible()) << "cleared after the box lost the focus";
    editor->setText(QStringLiteral("b"));
    editor->clear();
    EXPECT_FALSE(board.board()->isVisible()) << "emptied by the program, not by the user";
    focusIn();
    EXPECT_TRUE(board.board()->isVisible());
    editor->setText(QStringLiteral("c"));
    editor->clear();
    EXPECT_TRUE(board.board()->isVisible()) << "emptied while the user is in the box";
}

// The terms are entered b first, so the list reads a, b from the top. An empty box shows the list,
// and text in the box hides it.
TEST_F(History, OpensUnderAnEmptyBoxAndWalksItsTermsWithTheKeys)
{
    enter(QStringLiteral("b"));
    enter(QStringLiteral("a"));
    focusIn();
    ASSERT_TRUE(board.board()->isVisible());
    EXPECT_EQ(board.board()->pos(), editor->mapToGlobal(QPoint(0, editor->height())));
    EXPECT_EQ(board.board()->height(), 42);
    editor->setText(QStringLiteral("c"));
    EXPECT_FALSE(board.board()->isVisible());
    editor->clear();
    EXPECT_TRUE(board.board()->isVisible());

    // With no term current, Up selects nothing and does not wrap round to the last term.
    key(Qt::Key_Up);
    EXPECT_EQ(board.list()->currentItem(), nullptr);
    // Three presses on two terms: a, b, and b again, since the walk stops at the end. One Up then
    // returns to a, which Return puts into the box.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(board.list()->currentItem()->text(0), QStringLiteral("b"));
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    EXPECT_EQ(editor->text(), QStringLiteral("a"));
    EXPECT_FALSE(board.board()->isVisible());

    // Reopening must forget the term picked before. Otherwise the Return below would put "a" back
    // into the box.
    editor->clear();
    EXPECT_TRUE(board.board()->isVisible());
    key(Qt::Key_Return);
    EXPECT_TRUE(editor->text().isEmpty()) << "Return without a current term only closes";
    EXPECT_FALSE(board.board()->isVisible());

    // Escape takes the list down with a term current, and puts no term into the box.
    focusOut();
    // Return closed the list with the box still empty, so a new visit is needed to open it again.
    focusIn();
    ASSERT_TRUE(board.board()->isVisible());
    // A term has to be current here, or Escape could not be told apart from a Return that has
    // nothing to take.
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    EXPECT_FALSE(board.board()->isVisible()) << "Escape leaves the list up";
    EXPECT_TRUE(editor->text().isEmpty());
}

// The list is framed as the library's boards are, in each theme's line colour, with no dark rim
// around it.
TEST_F(History, IsFramedInTheThemesLineColour)
{
    enter(QStringLiteral("a"));
    for (const ETheme theme : {ETheme::Light, ETheme::Dark}) {
        // The theme is switched before the list opens, so a frame colour kept from the first round
        // would show up in the second.
        test::ScopedPalette themed {theme};
        focusIn();
        ASSERT_TRUE(board.board()->isVisible());
        EXPECT_EQ(board.list()->geometry(), board.board()->rect()) << "a margin around the list";
        const QImage picture = board.list()->grab().toImage();
        // The expected colour is read while this round's palette is active, so it differs with the
        // theme and is not a fixed value.
        const QColor line(QString::fromStdString(Color::fromCode(ColorCode::Line01, false).hex(false)));
        // The middle of the left, top and right sides, away from the corners where two sides meet.
        for (const QPoint edge : {QPoint(0, picture.height() / 2), QPoint(picture.width() / 2, 0),
                 QPoint(picture.width() - 1, picture.height() / 2)})
            EXPECT_EQ(QColor(picture.pixel(edge)), line) << int(theme) << " at " << edge.x() << "," << edge.y();
        focusOut();
    }
}

// The usage event is delivered synchronously, so the host's answer runs while the board is still
// inside its focus-out handling. It may destroy the board or delete the rows under it.
TEST(HistoryOfSearches, ALeaveSurvivesTheHostDroppingTheBoardOrItsTermsInItsUsageAnswer)
{
    const test::ScopedPalette palette {ETheme::Light};
    for (const bool dropBoard : {true, false}) {
        SCOPED_TRACE(dropBoard ? "board dropped" : "terms dropped");
        UsageLog usage;
        QWidget window;
        auto* editor = new QLineEdit(&window);
        auto board = std::make_unique<HistoryBoard>(editor);
        const auto leaveWith = [editor](const QString& term) {
            editor->setText(term);
            QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(editor, &out);
        };
        // The first term sends no event, so the answer set below is first triggered by the second
        // term.
        leaveWith(QStringLiteral("first"));
        usage.answer = [&] {
            if (dropBoard)
                board.reset();
            else
                board->list()->clear();
        };
        leaveWith(QStringLiteral("second"));
        EXPECT_EQ(usage.events.size(), 1u);
        // Clearing the list in the answer removes "first". "second" is still there afterwards, so
        // it has to be added once the event has been sent.
        if (!dropBoard)
            EXPECT_EQ(board->terms(), QStringList {QStringLiteral("second")}) << "the term left after the others went";
    }
}

}  // namespace
}  // namespace tovi
