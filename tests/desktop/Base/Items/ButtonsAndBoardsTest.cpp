/*
 * Sends real pointer and key input through xdotool to a small window of buttons and checks what
 * the model, the event handler and the screen make of it. A test builds a Stage, adds buttons and
 * board rows to its tree, places a view for each button it needs and only then shows the window.
 * Input comes back through the X server as ordinary events, so nearly every step is followed by a
 * wait on the state it should cause. ResizeSticker and Balloon are reached through get() and
 * shared by the tests, so their state is put back at the end. Most tests run once per theme and
 * save screenshots along the way.
 */
#include "support/ButtonTree.h"
#include "support/ButtonViews.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Screenshots.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonLabel.h>
#include <tovi/Base/Items/Qt/QtButton/QtToolButton.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Layout/ResizeSticker.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <iterator>

using namespace tovi;
using tovi::test::ButtonTreeHandler;
using tovi::test::ButtonTreeRoot;

namespace {

using tovi::test::screenshotFolder;

// Blocks until the tool has exited, but the events it caused still wait in the application's
// queue. Callers therefore have to run the event loop, mostly with qWaitFor, before they look at
// the result.
void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

void moveTo(const QPoint& global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

/// Puts the real pointer on `widget`, again while a board still settles its rows.
bool hoverOnto(QWidget* widget)
{
    // At most five tries of 400 ms, about two seconds in all. The centre is mapped afresh on each
    // try, because the widget may have moved since the last one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        moveTo(widget->mapToGlobal(widget->rect().center()));
        // underMouse() changes only when the enter event is handled, and qWaitFor runs the event
        // loop that handles it.
        if (QTest::qWaitFor([&] { return widget->underMouse(); }, 400))
            return true;
    }
    return false;
}

/// Moves the real pointer onto the centre of `widget` and clicks there, through the window manager.
void clickOn(QWidget* widget)
{
    // Waiting for the hover first lets the widget handle its enter event, and whatever that opens,
    // before the press arrives.
    hoverOnto(widget);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// For spots that are not a widget's centre, such as a blank part of the window. There is no wait
// here, so the caller waits for the effect.
void clickAt(const QPoint& global)
{
    moveTo(global);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

/// Saves what the screen shows around `window` and the boards open beside it.
void screenshot(QWidget* window, const QString& name)
{
    // What was changed last is painted and on the X server before the picture is taken.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // repaint() paints at once, where update() would only queue a paint event for later.
        if (top->isVisible())
            top->repaint();
    }
    // Handles what is still queued; the sync after it then waits until the X server has taken the
    // drawing requests.
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    // Four pixels of margin at the left and top, 260 at the right and bottom for open boards. A
    // frame of 520 by 80 gives a picture of 784 by 344.
    QRect area = window->frameGeometry().adjusted(-4, -4, 260, 260);
    QScreen* screen = window->screen();
    // Window id 0 grabs the screen itself, not one widget, so boards that are windows of their own
    // are in the picture too.
    screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(screenshotFolder() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

QString themeName(ETheme theme)
{
    return theme == ETheme::Dark ? QStringLiteral("dark") : QStringLiteral("light");
}

/// A window with a row of button views over one tree, shown under the window manager.
struct Stage {
    // Members are destroyed in reverse order: the window goes first with the views it owns, then
    // the handler, the tree and last the palette. Buttons a test declares after its stage are
    // destroyed before all of these.
    explicit Stage(ETheme theme) : palette(theme), root(AppearanceSetting::EStyle::MainToolbar)
    {
        root.setEventHandler(&handler);
        window.setWindowTitle(QStringLiteral("Buttons"));
        // Given the window as parent, the layout installs itself there and is owned by it; place()
        // finds it again through window.layout().
        new QHBoxLayout(&window);
        // Leaves the screen's corner free, so that a pointer parked at (5, 5) is off the window.
        window.move(200, 200);
    }
    // An open board turns this shared flag off. A test that stops at a failed ASSERT with its
    // board still open would otherwise hand the flag on to the next test as false.
    ~Stage() { ResizeSticker::get()->m_enabled = true; }

    // The window is the parent and owns the view, so the returned pointer is only borrowed. A test
    // may still delete the view itself, as Qt then takes it off the window and the layout.
    template<class View> View* place(ButtonEx* button)
    {
        auto* view = test::makeButtonView<View>(button, &window, root.appearanceSetting()->buttonAppearanceSetting());
        window.layout()->addWidget(view);
        return view;
    }
    void show()
    {
        // The size is fixed because several tests press close to the right or bottom edge, meaning
        // to hit the window and not a button.
        window.resize(520, 80);
        window.show();
        // A failed ASSERT leaves only this function. The failure is recorded, but the calling test
        // runs on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    test::ScopedPalette palette;
    ButtonTreeRoot root;
    ButtonTreeHandler handler;
    QWidget window;
};

// Writes into the same log as the stage's handler, so one list shows the order of the command and
// the button's own events. The log is held by reference and must outlive the command.
class Command : public IButtonControlHandler {
public:
    explicit Command(std::vector<std::string>& log) : log(log) { }
    void onClicked() override { log.push_back("command"); }
    bool onSupportToSelect() const override { return false; }
    std::vector<std::string>& log;
};

// `keep` owns the button and the returned pointer is borrowed. It stays good when the vector
// grows, since that moves the owning pointers and not the buttons. The cast is sound because the
// kind asked for is PushButton.
PushButton* addPush(Item* parent, std::vector<plix::OwnerPtr<ButtonEx>>& keep, const wchar_t* caption,
    const wchar_t* icon = L":/images/Tool")
{
    keep.push_back(ButtonEx::make(EItemType::PushButton, parent));
    keep.back()->assignInfo(Info(caption, caption, icon));
    return static_cast<PushButton*>(keep.back().get());
}

// The board takes ownership, so the returned pointer is good until the row is removed or the board
// goes. A caller that asks for another kind may cast the result to the matching class.
ButtonEx* addRow(DropDownBoard* board, const wchar_t* caption, EItemType kind = EItemType::PushButton)
{
    plix::OwnerPtr<ButtonEx> row = ButtonEx::make(kind, board);
    row->assignInfo(Info(caption, caption, L":/images/File"));
    // Taken before the move, which leaves `row` without its button.
    ButtonEx* added = row.get();
    board->addMenuItem(plix::OwnerPtr<Item>(std::move(row)));
    return added;
}

class ButtonsAndBoards : public ::testing::TestWithParam<ETheme> { };

// One ButtonControl is subscribed to three buttons and the middle one is clicked. The log shows
// that the command ran once, and disabling the control has to reach all three views.
TEST_P(ButtonsAndBoards, OneCommandInThreeButtonsRunsOnceAndGreysThemAll)
{
    Stage stage(GetParam());
    Command command(stage.handler.log);
    ButtonControl control(&command, plix::makeOwner<Info>(L"Extrude"));
    std::vector<plix::OwnerPtr<ButtonEx>> buttons;
    std::vector<QtButtonEx*> views;
    for (const wchar_t* caption : {L"Extrude", L"Extrude again", L"Extrude once more"}) {
        PushButton* button = addPush(&stage.root, buttons, caption);
        control.subscribe(button);
        views.push_back(stage.place<QtButtonEx>(button));
    }
    stage.show();
    // The number at the end of the name tells views of one kind apart in the order they were made,
    // so three buttons end in #0 to #2.
    EXPECT_TRUE(views[0]->objectName().endsWith(QStringLiteral("/PushButton/QtPushButton#0")));
    EXPECT_TRUE(views[2]->objectName().endsWith(QStringLiteral("/PushButton/QtPushButton#2")));

    clickOn(views[1]);
    // A reference, not a copy, so the wait below sees entries added while it runs the event loop.
    const std::vector<std::string>& log = stage.handler.log;
    // "clicked" is the last entry of the sequence, so once it is there the entries before it can
    // be compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::find(log.begin(), log.end(), "clicked") != log.end(); }));
    // A busy display may let the pointer leave and enter again on its way: the hover reports are
    // its own, the click is reported once, in this order.
    std::vector<std::string> click;
    // For example, hovered, left, hovered, preClicked, command, clicked shrinks to the last three.
    std::copy_if(log.begin(), log.end(), std::back_inserter(click),
        [](const std::string& entry) { return entry != "hovered" && entry != "left"; });
    EXPECT_EQ(log.front(), "hovered");
    EXPECT_EQ(click, (std::vector<std::string> {"preClicked", "command", "clicked"}));
    screenshot(&stage.window, QStringLiteral("buttons-hovered-") + themeName(GetParam()));

    control.setEnabled(false);
    for (QtButtonEx* view : views)
        EXPECT_FALSE(view->isEnabled());
    // Takes the pointer off the window, so that the picture shows the disabled look without any
    // hover.
    moveTo(QPoint(5, 5));
    screenshot(&stage.window, QStringLiteral("buttons-disabled-") + themeName(GetParam()));

    // Rebuilt views are named as the first ones were.
    views[0]->clearQtObjectNames();
    // The buttons stay alive in `buttons`; only their views go, so the first button can be given a
    // new one.
    for (QtButtonEx* view : views)
        view->destroy();
    auto* rebuilt = stage.place<QtButtonEx>(buttons[0].get());
    EXPECT_TRUE(rebuilt->objectName().endsWith(QStringLiteral("/PushButton/QtPushButton#0")));
    rebuilt->clearQtObjectNames();
    // The control is declared before the buttons and outlives them, so they are unsubscribed while
    // they still exist.
    for (auto& button : buttons)
        control.unsubscribe(button.get());
}

// Follows one drop-down from opening to closing: the click, the way down into its rows, a nested
// board opened by hovering, and one press outside that closes it.
TEST_P(ButtonsAndBoards, ADropDownOpensStaysNestsAndClosesOnAnOutsidePress)
{
    Stage stage(GetParam());
    DropDownButton owner(&stage.root);
    owner.assignInfo(Info(L"Snap", L"Snap", L":/images/Search"));
    DropDownBoard* board = owner.dropDownBoard();
    addRow(board, L"To grid");
    addRow(board, L"To ends");
    // The separator takes an index like any row: To grid is 0, To ends 1, the separator 2 and More
    // 3, which is why the nested view is fetched with 3 below.
    board->addSeparator();
    auto* nested = static_cast<DropDownButton*>(addRow(board, L"More", EItemType::DropDownButton));
    addRow(nested->dropDownBoard(), L"To midpoints");
    addRow(nested->dropDownBoard(), L"To centres");
    auto* view = stage.place<QtToolButton>(&owner);
    stage.show();
    QtDropDownBoard* boardView = view->dropDownBoard();

    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boardView->isVisible(); }));
    // While a board is open, resize sticking is off; closing the board must turn it on again, as
    // the last line checks.
    EXPECT_FALSE(ResizeSticker::get()->m_enabled);
    // It stays open while the pointer goes down into it.
    QWidget* firstRow = boardView->qtItemAt(0)->castQWidget();
    ASSERT_TRUE(hoverOnto(firstRow));
    EXPECT_TRUE(boardView->isVisible());

    auto* nestedView = dynamic_cast<QtToolButton*>(boardView->qtItemAt(3));
    ASSERT_TRUE(nestedView);
    ASSERT_TRUE(hoverOnto(nestedView));
    ASSERT_TRUE(QTest::qWaitFor([&] { return nestedView->dropDownBoard()->isVisible(); }));
    // The nested board starts at the right edge of its row, with one pixel of overlap allowed: a
    // row at x 300 that is 120 wide asks for a left edge of 419 or more.
    EXPECT_GE(nestedView->dropDownBoard()->geometry().left(),
        nestedView->mapToGlobal(QPoint(0, 0)).x() + nestedView->width() - 1);
    EXPECT_TRUE(boardView->isVisible());
    screenshot(&stage.window, QStringLiteral("board-nested-") + themeName(GetParam()));

    // Ten pixels in from the lower right corner, a spot meant to lie on the window and on neither
    // board.
    clickAt(stage.window.mapToGlobal(QPoint(stage.window.width() - 10, stage.window.height() - 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boardView->isVisible(); }));
    EXPECT_TRUE(ResizeSticker::get()->m_enabled);
}

// Two cases in one: rows must come back enabled along with their button, and a row may be removed
// from inside the report of its own click.
TEST_P(ButtonsAndBoards, RowsWorkAfterTheirButtonWasDisabledAndARowMayRemoveItself)
{
    Stage stage(GetParam());
    DropDownButton owner(&stage.root);
    owner.assignInfo(Info(L"Views", L"Views", L":/images/File"));
    DropDownBoard* board = owner.dropDownBoard();
    addRow(board, L"Plan");
    ButtonEx* doomed = addRow(board, L"Remove me");
    auto* view = stage.place<QtToolButton>(&owner);
    stage.show();

    // Both calls come before the board is first opened, so the rows have to follow the button
    // without ever having been shown.
    owner.setEnabled(false);
    owner.setEnabled(true);
    EXPECT_TRUE(board->menuItem(0)->enabled() && doomed->enabled());

    std::vector<int> picks;
    // Runs while the click on the row is still being handled, so the board and its view must cope
    // with losing that row midway. The second pick has index 0 and removes nothing.
    stage.handler.onIndex = [&](int index) {
        picks.push_back(index);
        if (index == 1)
            board->removeMenuItem(doomed);
    };
    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->dropDownBoard()->isVisible(); }));
    // QPointer turns null when the widget is deleted, which the wait below uses to learn that the
    // row's view is gone.
    QPointer<QWidget> doomedRow = view->dropDownBoard()->qtItemAt(1)->castQWidget();
    clickOn(doomedRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return doomedRow.isNull(); }));
    EXPECT_EQ(picks, (std::vector<int> {1}));
    EXPECT_EQ(board->menuItemCount(), 1);
    // Taking the row away must not keep the click from closing the board.
    EXPECT_FALSE(view->dropDownBoard()->isVisible());

    // Opens the board again to show that the remaining row still works; `picks` then holds 1 and
    // 0.
    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->dropDownBoard()->isVisible(); }));
    clickOn(view->dropDownBoard()->qtItemAt(0)->castQWidget());
    ASSERT_TRUE(QTest::qWaitFor([&] { return picks.size() == 2; }));
    EXPECT_EQ(picks.back(), 0);
}

// Picking a row must change both the label in the view and the caption in the model, so both are
// read at the end.
TEST_P(ButtonsAndBoards, AComboTakesThePickedRowAsItsFace)
{
    Stage stage(GetParam());
    ComboBoxButton combo(&stage.root);
    DropDownBoard* board = combo.dropDownBoard();
    addRow(board, L"Thin");
    addRow(board, L"Bold");
    auto* view = stage.place<QtToolButton>(&combo);
    stage.show();
    EXPECT_EQ(view->textLabel()->fullText(), QStringLiteral("Thin"));  // a scrolling board picks its first row

    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->dropDownBoard()->isVisible(); }));
    screenshot(&stage.window, QStringLiteral("combo-open-") + themeName(GetParam()));
    // Row 1 is Bold, while the combo started with Thin, so the change of face can only come from
    // this click.
    clickOn(view->dropDownBoard()->qtItemAt(1)->castQWidget());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->dropDownBoard()->isVisible(); }));
    EXPECT_EQ(view->textLabel()->fullText(), QStringLiteral("Bold"));
    EXPECT_EQ(combo.info()->caption(), L"Bold");
}

// All three rows start checked. Clicking B unchecks it, and the caption, joined from the checked
// rows, becomes "A,C" while the board is still open.
TEST_P(ButtonsAndBoards, ACheckListReadsItsCheckedRowsAndReportsThemWhenClosed)
{
    Stage stage(GetParam());
    CheckListButton list(&stage.root);
    list.addItem(Info(L"A"), true);
    list.addItem(Info(L"B"), true);
    list.addItem(Info(L"C"), true);
    // Keeps the board open after a click on a row, so the new caption can be read before anything
    // has closed.
    list.dropDownBoard()->setCloseOnClick(false);
    auto* view = stage.place<QtToolButton>(&list);
    stage.show();

    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->dropDownBoard()->isVisible(); }));
    clickOn(view->dropDownBoard()->qtItemAt(1)->castQWidget());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.info()->caption() == L"A,C"; }));
    EXPECT_EQ(view->textLabel()->fullText(), QStringLiteral("A,C"));
    EXPECT_TRUE(view->dropDownBoard()->isVisible());
    screenshot(&stage.window, QStringLiteral("check-list-open-") + themeName(GetParam()));

    clickAt(stage.window.mapToGlobal(QPoint(stage.window.width() - 10, stage.window.height() - 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->dropDownBoard()->isVisible(); }));
    // Closed from an event filter, the board reports once that event has been delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stage.handler.boardStates.empty(); }));
    // One entry per row in row order: A checked, B unchecked, C checked.
    EXPECT_EQ(stage.handler.boardStates, (std::vector<bool> {true, false, true}));
}

// The handler deletes the view in the middle of the report that the closing board sends. The
// report must still be complete and come only once.
TEST_P(ButtonsAndBoards, AHostMayDeleteACheckListsViewWhenItsBoardClosesAsThePointerLeaves)
{
    Stage stage(GetParam());
    CheckListButton list(&stage.root);
    list.addItem(Info(L"A"), true);
    list.addItem(Info(L"B"), false);
    // Turns null when the handler deletes the view, so the test can wait for that without touching
    // a dead widget.
    QPointer<QtToolButton> view = stage.place<QtToolButton>(&list);
    stage.show();
    // Should it run again, data() would be null and deleting null does nothing.
    stage.handler.onStates = [&] { delete view.data(); };

    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->dropDownBoard()->isVisible(); }));
    // Over the window's empty end the button's own watch closes the board, not the board's.
    const QPoint away = stage.window.mapToGlobal(QPoint(stage.window.width() - 10, 10));
    moveTo(away);
    // A second, different point makes sure that there is another pointer movement outside the
    // button and its board.
    moveTo(away + QPoint(0, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view; }));
    EXPECT_EQ(stage.handler.boardStates, (std::vector<bool> {true, false}));
    // A second report, sent on the way out of the deleted view, would make this 2.
    EXPECT_EQ(std::count(stage.handler.log.begin(), stage.handler.log.end(), "boardStates"), 1);
}

// An inline board lies inside another board as one of its items. The test shows that a pick in it
// closes the whole popup, and that moving the window does so too.
TEST_P(ButtonsAndBoards, ARowOfAnInlineBoardClosesThePopupAndMovingTheWindowClosesItToo)
{
    Stage stage(GetParam());
    DropDownButton owner(&stage.root);
    owner.assignInfo(Info(L"Insert", L"Insert", L":/images/Tool"));
    owner.dropDownBoard()->setCloseOnClick(true);
    DropDownBoard* board = owner.dropDownBoard();
    addRow(board, L"Wall");
    board->addSeparator();
    // Created with the outer board as parent and marked inline before it is added, so the outer
    // board receives it already in that state.
    auto inline_ = plix::makeOwner<DropDownBoard>(board);
    inline_->setIsInline(true);
    // Kept because the next line moves the ownership into the outer board, while the rows are
    // added only after that.
    DropDownBoard* inner = inline_.get();
    board->addMenuItem(plix::OwnerPtr<Item>(std::move(inline_)));
    addRow(inner, L"Door");
    addRow(inner, L"Window");
    auto* view = stage.place<QtToolButton>(&owner);
    stage.show();

    std::vector<int> picks;
    stage.handler.onIndex = [&](int index) { picks.push_back(index); };
    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->dropDownBoard()->isVisible(); }));
    // Wall is 0 and the separator 1, so the inline board is item 2. The cast yields null if that
    // item is not a board's view.
    auto* innerView = dynamic_cast<QtDropDownBoard*>(view->dropDownBoard()->qtItemAt(2));
    ASSERT_TRUE(innerView);
    // It is a child widget inside the popup, not a top-level window.
    EXPECT_FALSE(innerView->isWindow());
    screenshot(&stage.window, QStringLiteral("board-inline-") + themeName(GetParam()));
    clickOn(innerView->qtItemAt(1)->castQWidget());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->dropDownBoard()->isVisible(); }));
    // The index counts within the inline board: Door is 0 and Window is 1, whatever stands above
    // them in the outer board.
    EXPECT_EQ(picks, (std::vector<int> {1}));
    // isVisibleTo() asks whether the inner board would show if the popup did. Closing must hide
    // the popup alone, or the inline rows would be missing the next time it opens.
    EXPECT_TRUE(innerView->isVisibleTo(view->dropDownBoard()));

    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->dropDownBoard()->isVisible(); }));
    stage.window.move(stage.window.pos() + QPoint(40, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->dropDownBoard()->isVisible(); }));
    EXPECT_TRUE(ResizeSticker::get()->m_enabled);
}

// There is no wait between the delete and the check, so the flag has to be restored while the view
// is being destroyed and not by a later event.
TEST_P(ButtonsAndBoards, ABoardDestroyedWhileOpenAllowsResizeSticksAgain)
{
    Stage stage(GetParam());
    DropDownButton owner(&stage.root);
    owner.assignInfo(Info(L"Open", L"Open", L":/images/File"));
    addRow(owner.dropDownBoard(), L"Recent");
    auto* view = stage.place<QtToolButton>(&owner);
    stage.show();
    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->dropDownBoard()->isVisible(); }));
    EXPECT_FALSE(ResizeSticker::get()->m_enabled);
    delete view;
    EXPECT_TRUE(ResizeSticker::get()->m_enabled);
}

TEST_P(ButtonsAndBoards, QtsTooltipStaysAwayWhileABalloonSpeaksForTheButton)
{
    Stage stage(GetParam());
    std::vector<plix::OwnerPtr<ButtonEx>> buttons;
    auto* view = stage.place<QtButtonEx>(addPush(&stage.root, buttons, L"Measure"));
    stage.show();
    const QPoint corner = view->mapToGlobal(QPoint(0, 0));
    // Built by hand and sent straight to the view, so the test depends neither on the pointer nor
    // on Qt's tooltip delay.
    QHelpEvent help(QEvent::ToolTip, view->rect().center(), view->mapToGlobal(view->rect().center()));
    // First without a balloon: the tooltip must show here, otherwise its absence further down
    // would prove nothing.
    QApplication::sendEvent(view, &help);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

    Balloon* balloon = Balloon::get();
    balloon->hide();
    // The balloon is only aimed at the button's rectangle in screen coordinates and never shown.
    // Being set on the button is enough to hold Qt's tooltip back.
    balloon->setPlanet(corner.x(), corner.y(), view->width(), view->height());
    balloon->setCaption(L"Measure");
    QApplication::sendEvent(view, &help);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
    balloon->hide();
}

/// Shows the balloon on `widget` as a component's hover handler does: below it, with its arrow,
/// after `delay` milliseconds.
void showBalloonOn(QWidget* widget, int delay = -1)
{
    // The same balloon serves every caller, so it is hidden first and its place, text, arrow and
    // delay are all set anew. With the default delay, callers expect it to be visible as soon as
    // this returns.
    Balloon* balloon = Balloon::get();
    balloon->hide();
    balloon->setPlanet(*widget);
    balloon->setCaption(L"Opens a recent plan");
    balloon->setShowArrow(true);
    balloon->setDelayToShow(delay);
    balloon->show();
}

// Goes through four openings: a click, a click while the tip still waits for its delay, a hover,
// and a popup of Qt's own. In each the balloon must be gone once the popup is there.
TEST(ButtonsAndBoardsBalloon, GoesWhenABoardOrAPopupOpens)
{
    Stage stage(ETheme::Light);
    DropDownButton clicked(&stage.root);
    clicked.assignInfo(Info(L"Open", L"Open", L":/images/File"));
    // A copy, so that opening on a click applies to this one button and the shared setting still
    // lets the other open on hover.
    plix::OwnerPtr<ButtonAppearanceSetting> look = stage.root.appearanceSetting()->buttonAppearanceSetting()->clone();
    look->setClickedPopup(true);
    clicked.assignCustomizeAppearanceSetting(std::move(look));
    addRow(clicked.dropDownBoard(), L"Recent");
    DropDownButton hovered(&stage.root);
    hovered.assignInfo(Info(L"Import", L"Import", L":/images/File"));
    addRow(hovered.dropDownBoard(), L"Plan");
    auto* clickedView = stage.place<QtToolButton>(&clicked);
    auto* hoveredView = stage.place<QtToolButton>(&hovered);
    auto* combo = new QComboBox(&stage.window);
    combo->addItems({QStringLiteral("Plan"), QStringLiteral("Section")});
    stage.window.layout()->addWidget(combo);
    stage.show();
    Balloon* balloon = Balloon::get();
    const auto closeBoard = [&](QtToolButton* view) {
        // Two pixels in from the lower left corner, (2, 78) in a window 80 high, which lies in the
        // layout's margin and not on a button.
        clickAt(stage.window.mapToGlobal(QPoint(2, stage.window.height() - 2)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->dropDownBoard()->isVisible(); }));
    };

    // The tip of a hovered drop-down, which then opens on a click.
    ASSERT_TRUE(hoverOnto(clickedView));
    showBalloonOn(clickedView);
    ASSERT_TRUE(balloon->visible());
    clickOn(clickedView);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clickedView->dropDownBoard()->isVisible(); }));
    EXPECT_FALSE(balloon->visible());
    screenshot(&stage.window, QStringLiteral("board-opened-from-under-a-balloon"));
    closeBoard(clickedView);

    // A tip still waiting for its delay does not come up over the board either.
    ASSERT_TRUE(hoverOnto(clickedView));
    showBalloonOn(clickedView, 300);
    clickOn(clickedView);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clickedView->dropDownBoard()->isVisible(); }));
    // Longer than the 300 ms delay, so a tip that was still pending would have come up by now.
    QTest::qWait(500);
    EXPECT_FALSE(balloon->visible());
    closeBoard(clickedView);

    // A drop-down that opens as the pointer moves over it.
    showBalloonOn(hoveredView);
    // The tip is shown before the pointer arrives, because the hover itself opens this board and
    // would leave no time for it.
    ASSERT_TRUE(balloon->visible());
    ASSERT_TRUE(hoverOnto(hoveredView));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hoveredView->dropDownBoard()->isVisible(); }));
    EXPECT_FALSE(balloon->visible());
    // Nor does Qt's own tooltip take the balloon's place while the pointer rests on the button.
    QTest::qWait(1500);
    EXPECT_FALSE(QToolTip::isVisible());
    closeBoard(hoveredView);

    // Qt's own popups: the list of a combo box.
    ASSERT_TRUE(hoverOnto(combo));
    showBalloonOn(combo);
    ASSERT_TRUE(balloon->visible());
    clickOn(combo);
    // activePopupWidget() also reports popups the test has no pointer to, such as the combo's
    // private list.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_FALSE(balloon->visible());
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    balloon->hide();
}

// Here the handler shows a tip on every hover, as an application would. The tip must appear for
// rows of the open board, stay away from the button that owns it, and work for that button again
// after closing.
TEST(ButtonsAndBoardsBalloon, DoesNotRiseOverAnOpenBoardWhenThePointerComesBackOntoItsButton)
{
    Stage stage(ETheme::Light);
    DropDownButton owner(&stage.root);
    owner.assignInfo(Info(L"Open", L"Open", L":/images/File"));
    addRow(owner.dropDownBoard(), L"Recent");
    addRow(owner.dropDownBoard(), L"Plans");
    // A component's hover handler: the tip of whatever the pointer enters.
    struct Hover : ButtonTreeHandler {
        void onHovered(Item*, bool hovered, void* context) override
        {
            // Leaving reports false and is ignored. The context arrives as a void pointer and is
            // read back as a QtButtonEx.
            if (hovered && context)
                showBalloonOn(static_cast<QtButtonEx*>(context));
        }
    } hover;
    stage.root.setEventHandler(&hover);
    auto* view = stage.place<QtToolButton>(&owner);
    stage.show();
    QtDropDownBoard* board = view->dropDownBoard();
    Balloon* balloon = Balloon::get();

    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->isVisible(); }));
    // The board's own rows keep their tips.
    ASSERT_TRUE(hoverOnto(board->qtItemAt(0)->castQWidget()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return balloon->visible(); }));
    balloon->hide();
    ASSERT_TRUE(hoverOnto(view));
    ASSERT_TRUE(board->isVisible());
    // Leaves time for a late tip to appear, since a check made at once could pass too early.
    QTest::qWait(300);
    screenshot(&stage.window, QStringLiteral("balloon-over-an-open-board"));
    EXPECT_FALSE(balloon->visible());

    // Once the board is closed, the tip comes up again. The pointer stays off the button, which
    // would open its board again.
    clickAt(stage.window.mapToGlobal(QPoint(2, stage.window.height() - 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isVisible(); }));
    balloon->hide();
    showBalloonOn(view);
    EXPECT_TRUE(balloon->visible());
    balloon->hide();
    // `hover` is a local and is destroyed before the tree, so the tree is given back a handler
    // that lives as long as the stage.
    stage.root.setEventHandler(&stage.handler);
}

// Runs each TEST_P above in both themes; the lambda makes the test names end in Light or Dark in
// place of an index.
INSTANTIATE_TEST_SUITE_P(Themes, ButtonsAndBoards, ::testing::Values(ETheme::Light, ETheme::Dark),
    [](const ::testing::TestParamInfo<ETheme>& info) { return info.param == ETheme::Dark ? "Dark" : "Light"; });

}  // namespace
