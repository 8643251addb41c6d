/*
 * Checks drop-down boards, the tool buttons that open them and the control that fills them, by
 * comparing what the Qt views show with what the items hold. The fixture tests fill a
 * DropDownBoard, build its QtDropDownBoard, then change the board and read the view's rows again,
 * so rows arrive both before and after the view exists. The tool button tests go through a
 * DropDownButton that brings its own board, and cover opening, size, place and arrow. The last
 * test puts two boards under one DropdownMenuControl and counts how often a pick is heard. Views
 * refer to their items, so items are declared first and outlive them.
 */
#include "support/ButtonTree.h"
#include "support/ButtonViews.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/DropdownMenuControl.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtButton/QtToolButton.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

using namespace tovi;
using tovi::test::ButtonTreeRoot;

namespace {

struct BoardViewFixture : ::testing::Test {
    // The plain pointer is taken before the row moves into the board, which owns it from then on;
    // tests use it to name the row for removal.
    Item* add(const wchar_t* caption, EItemType kind = EItemType::PushButton)
    {
        plix::OwnerPtr<ButtonEx> row = ButtonEx::make(kind, &board);
        row->assignInfo(Info(caption));
        Item* added = row.get();
        board.addMenuItem(std::move(row));
        return added;
    }
    // Built on request, so each test decides which rows the view finds at construction and which
    // reach it later. The fixture keeps ownership.
    QtDropDownBoard* makeView()
    {
        view = std::make_unique<QtDropDownBoard>(
            &board, root.appearanceSetting()->dropDownBoardAppearanceSetting(), nullptr);
        return view.get();
    }
    // Gives "-" for whatever is not a button view, which is how a separator shows up in rows(); a
    // tree row would read the same.
    QString captionAt(int position)
    {
        auto* row = view->qtItemAt(position);
        auto* button = row ? dynamic_cast<QtButtonEx*>(row) : nullptr;
        return button ? QString::fromStdWString(button->item()->info()->caption()) : QStringLiteral("-");
    }
    QStringList rows()
    {
        QStringList captions;
        for (int position = 0; position < view->menuItemCount(); ++position)
            captions << captionAt(position);
        return captions;
    }

    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    DropDownBoard board {&root};
    // Declared last, so the view is destroyed before the board, root and palette it was built
    // from.
    std::unique_ptr<QtDropDownBoard> view;
};

TEST_F(BoardViewFixture, GroupsBecomeRowsWithALineBetweenThem)
{
    add(L"A");
    add(L"B");
    board.addSeparator();
    board.addSeparator();
    add(L"C");
    makeView();
    // Neighbouring separators are not merged: three captions and two separators make five
    // positions.
    EXPECT_EQ(rows(), (QStringList {"A", "B", "-", "-", "C"}));
}

TEST_F(BoardViewFixture, ACaptionSetLaterGetsARowAndInsertsStillLandRight)
{
    add(L"A");
    add(L"B");
    board.addSeparator();
    add(L"C");
    makeView();
    EXPECT_EQ(view->getRealIndex(0), 0);
    board.setCaption(L"Snap to");
    // The caption takes the first place in the layout, so menu position 0 now sits at real index
    // 1.
    EXPECT_EQ(view->getRealIndex(0), 1);
    plix::OwnerPtr<ButtonEx> x = ButtonEx::make(EItemType::PushButton, &board);
    x->assignInfo(Info(L"X"));
    // Item indexes skip separators: A is 0, B is 1 and C is 2. Inserting at 2 therefore puts X
    // right before C and behind the line, not at the line's own position.
    board.insertMenuItem(2, plix::OwnerPtr<Item>(std::move(x)));
    EXPECT_EQ(rows(), (QStringList {"A", "B", "-", "X", "C"}));
    EXPECT_EQ(board.menuItemIndex(board.menuItem(2)), 2);
}

TEST_F(BoardViewFixture, RemovingRowsTakesTheirGroupsLinesAlong)
{
    Item* a = add(L"A");
    board.addSeparator();
    add(L"B");
    board.addSeparator();
    Item* c = add(L"C");
    makeView();
    // C was alone in its group, so the line before it goes too and A, line, B remain.
    board.removeMenuItem(c);
    EXPECT_EQ(rows(), (QStringList {"A", "-", "B"}));
    // Here the emptied group is the first one, so it is the line after it that must go.
    board.removeMenuItem(a);
    EXPECT_EQ(rows(), (QStringList {"B"}));
    // A board can itself be a row; emptying the outer board has to clear this one along with the
    // button and the line.
    auto nested = plix::makeOwner<DropDownBoard>(&board);
    board.addSeparator();
    board.addMenuItem(std::move(nested));
    board.removeAllMenuItem();
    EXPECT_EQ(view->menuItemCount(), 0);
}

TEST_F(BoardViewFixture, AScrollingBoardBuildsOnWhenTheHostEmptiesItInTheAnswerToTheReselect)
{
    // A scrolling board picks its stored current row again once it has rows; the host may answer
    // that pick by taking every row away while the view is still being built.
    struct Host : IItemEventHandler {
        DropDownBoard* board = nullptr;
        int told = 0;
        void answer()
        {
            // Only the first notice empties the board. Any notice that the emptying sets off is
            // merely counted, so the answer cannot recurse.
            if (++told == 1)
                board->removeAllMenuItem();
        }
        void onClicked(Item*) override { answer(); }
        void onCurrentIndexChanged(DropDownBoard*, int, Item*) override { answer(); }
    } host;
    host.board = &board;
    root.setEventHandler(&host);
    board.enableScrollBar(true);
    add(L"A");
    add(L"B");
    board.addSeparator();
    add(L"C");
    // Set while there is no view, so the index is stored in the board and the view finds it when
    // it is built.
    board.setCurrentIndex(0);
    makeView();
    EXPECT_GE(host.told, 1) << "the reselect reaches the host";
    EXPECT_EQ(board.menuItemCount(), 0);
    EXPECT_EQ(view->menuItemCount(), 0) << "the view holds rows for items the host took away";
    // The host is local to this test while the root belongs to the fixture and lives on, so the
    // pointer must be cleared before the host goes.
    root.setEventHandler(nullptr);
}

TEST_F(BoardViewFixture, ExclusiveCheckRowsShareOneButtonGroup)
{
    // Goes through the interface a menu control uses, where the kind of row is given as an item
    // type and the board makes the row itself.
    DropdownMenuControlAdpatation& edits = board;
    edits.addMenuItem(Info(L"Left"), DropdownMenuControlAdpatation::ExclusiveCheckButtonItem);
    edits.addMenuItem(Info(L"Right"), DropdownMenuControlAdpatation::ExclusiveCheckButtonItem);
    edits.addMenuItem(Info(L"Grid"), DropdownMenuControlAdpatation::CheckButtonItem);
    makeView();
    // Casts across from the row's view to its Qt button; the result is null when the row is no
    // button, which the assertion below catches before any use.
    auto button = [&](int position) { return dynamic_cast<QAbstractButton*>(view->qtItemAt(position)); };
    ASSERT_TRUE(button(0) && button(1) && button(2));
    EXPECT_TRUE(button(0)->group() && button(0)->group() == button(1)->group());
    EXPECT_EQ(button(2)->group(), nullptr);
    // Ticking one exclusive row clears the other, and the tick itself stays on a second click.
    button(0)->click();
    button(1)->click();
    button(1)->click();
    button(2)->click();
    // Step by step: the first click ticks row 0, the second moves the tick to row 1, the third
    // leaves it there, and the fourth ticks row 2 without touching the exclusive pair.
    EXPECT_EQ((std::vector<bool> {button(0)->isChecked(), button(1)->isChecked(), button(2)->isChecked()}),
        (std::vector<bool> {false, true, true}));
}

TEST_F(BoardViewFixture, RowsOfUnsupportedKindsAreLeftOutWithoutHarm)
{
    add(L"A");
    // Set up ahead of both the adding and the building of the view, so the warning is awaited
    // whichever of the two raises it.
    TOVI_EXPECT_WARNING("暂不支持!!!");
    board.addMenuItem(plix::OwnerPtr<Item>(plix::makeOwner<ComboBoxButton>(&board)));
    makeView();
    EXPECT_EQ(rows(), (QStringList {"A"}));
}

TEST_F(BoardViewFixture, ATreeRowShowsItsTreeInTheBoard)
{
    add(L"A");
    auto tree = plix::makeOwner<TreeBoard>(&board);
    TreeBoard* added = tree.get();
    board.addMenuItem(std::move(tree));
    makeView();
    // A tree is not a button, so rows() would only show "-" for it; the cast proves that the view
    // at position 1 really is the tree.
    auto* shown = dynamic_cast<QtTreeBoard*>(view->qtItemAt(1));
    ASSERT_TRUE(shown);
    EXPECT_EQ(added->qtItem(), shown);
    EXPECT_TRUE(view->isAncestorOf(shown));
    // A tree filled after the board was built shows its rows.
    added->addTree();
    EXPECT_EQ(shown->topLevelItemCount(), 1);
}

TEST_F(BoardViewFixture, ABoardMeasuresItselfBeforeItIsPlaced)
{
    add(L"A first row with a long caption");
    add(L"B");
    makeView();
    // Neither popup() nor show() has run, so the size cannot come from the window being shown.
    view->prepareToPopup();
    EXPECT_GT(view->width(), 60);
    EXPECT_GT(view->height(), 30);
}

TEST_F(BoardViewFixture, AnOpenBoardClosesOnTabOrAloneAltAndOnAPressOutside)
{
    test::tolerateDiagnostic("does not support raise()");
    add(L"A");
    makeView();
    // Stands for the rest of the application: a window of its own, clear of the board's place at
    // 100, 100, that counts the presses it receives.
    struct Pressed : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } elsewhere;
    elsewhere.setGeometry(700, 500, 100, 100);
    elsewhere.show();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    // Tab closes with or without Control, but Shift with Tab arrives as Backtab and does not. Alt
    // closes only as the sole modifier, so adding Control keeps the board open.
    for (const Case& c : {
             Case {Qt::Key_Tab, Qt::NoModifier, true},
             Case {Qt::Key_Tab, Qt::ControlModifier, true},
             Case {Qt::Key_Backtab, Qt::ShiftModifier, false},
             Case {Qt::Key_A, Qt::AltModifier, true},
             Case {Qt::Key_A, Qt::AltModifier | Qt::ControlModifier, false},
             // Escape closes the board and goes nowhere else, as a user expects of a drop-down.
             Case {Qt::Key_Escape, Qt::NoModifier, true},
             Case {Qt::Key_Z, Qt::NoModifier, false},
         }) {
        view->popup(100, 100);
        ASSERT_TRUE(view->isVisible());
        // The key goes to the other window and not to the board, so the board can only react by
        // watching the whole application's events.
        QTest::keyClick(&elsewhere, c.key, c.modifiers);
        EXPECT_EQ(!view->isVisible(), c.closes) << c.key << " " << int(c.modifiers);
        // Ends the cases that left the board open, so the next popup starts from a closed one;
        // after a closing key it must do nothing.
        view->closeBoard();
    }

    view->popup(100, 100);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(view->isVisible()) << "a press inside";
    EXPECT_EQ(elsewhere.presses, 0);
    QTest::mouseClick(&elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(view->isVisible()) << "a press outside";
    EXPECT_EQ(elsewhere.presses, 1) << "the press that closes the board still reaches its widget";
    // Closed, the board no longer watches the application: shown again by other means than a
    // popup, it stays up through a Tab.
    view->show();
    // The same key closed the board in the first case above, where popup() had opened it.
    QTest::keyClick(&elsewhere, Qt::Key_Tab);
    EXPECT_TRUE(view->isVisible());
    view->hide();
}

TEST(QtDropDownBoard, AHostMayDeleteThePressedWidgetWhenItHearsThatThePressClosedTheBoard)
{
    test::tolerateDiagnostic("does not support raise()");
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    CheckListButton owner(&root);
    DropDownBoard* board = owner.dropDownBoard();
    // Made on the heap with no parent, because the host deletes it; the test must not touch it
    // after the report.
    auto* elsewhere = new QWidget;
    elsewhere->setGeometry(700, 500, 100, 100);
    elsewhere->show();
    struct Host : IItemEventHandler {
        QWidget* doomed = nullptr;
        void onCheckStatusChanged(DropDownBoard*, const std::vector<bool>&) override
        {
            // Clearing the pointer makes a second report harmless, since deleting null does
            // nothing, and gives the test its sign that the report came.
            delete doomed;
            doomed = nullptr;
        }
    } host;
    host.doomed = elsewhere;
    root.setEventHandler(&host);
    QtDropDownBoard view(board, root.appearanceSetting()->dropDownBoardAppearanceSetting(), nullptr);
    view.popup(100, 100);
    // A check-list board reports its ticks when it closes; the press that closed it reaches its
    // widget before the host hears of it.
    QTest::mouseClick(elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(view.isVisible());
    // The report comes after the press has been delivered, so the event loop has to run for it.
    // Were it sent during the press, the widget would be deleted while still handling its own
    // event.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.doomed; }));
}

TEST(QtToolButton, ARowInANestedBoardOpensToTheRight)
{
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    DropDownButton owner(&root);
    owner.assignInfo(Info(L"Snap"));
    DropDownBoard* board = owner.dropDownBoard();
    // The row is itself a button with a board, so the outer board's view has to build a tool
    // button for it.
    board->addMenuItem(plix::OwnerPtr<Item>(plix::makeOwner<DropDownButton>(board)));
    QWidget window;
    auto* view = test::makeButtonView<QtToolButton>(
        &owner, &window, root.appearanceSetting()->buttonAppearanceSetting(), QtButtonEx::Horizontal);
    ASSERT_TRUE(view->dropDownBoard());
    EXPECT_FALSE(view->dropDownBoard()->isVisible());
    auto* nested = dynamic_cast<QtToolButton*>(view->dropDownBoard()->qtItemAt(0));
    ASSERT_TRUE(nested);
    // A board opened from a row goes to the side, while the outer button's opens below it; each
    // arrow follows its own button's place.
    EXPECT_EQ(nested->arrowInfo().iconDir(), L":/images/Arrow/Right/");
    EXPECT_EQ(view->arrowInfo().iconDir(), L":/images/Arrow/Down/");
}

TEST(QtToolButton, AButtonWhoseBoardHasNoRowsPopsNothingUntilItGetsOne)
{
    test::tolerateDiagnostic("does not support raise()");
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    DropDownButton owner(&root);
    owner.assignInfo(Info(L"File"));
    QWidget window;
    auto* view = test::makeButtonView<QtToolButton>(
        &owner, &window, root.appearanceSetting()->buttonAppearanceSetting(), QtButtonEx::Horizontal);
    window.show();
    ASSERT_TRUE(view->dropDownBoard());
    view->popup();
    EXPECT_FALSE(view->dropDownBoard()->isVisible()) << "an empty strip under the button";

    // The row arrives after the button's view was built and after a popup that showed nothing, so
    // emptiness has to be judged at each popup.
    plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, owner.dropDownBoard());
    row->assignInfo(Info(L"Open"));
    owner.dropDownBoard()->addMenuItem(plix::OwnerPtr<Item>(std::move(row)));
    // Far wider than a board with the single row "Open" needs, so a width of 400 can only come
    // from the button.
    view->setFixedWidth(400);
    view->popup();
    EXPECT_TRUE(view->dropDownBoard()->isVisible());
    EXPECT_EQ(view->dropDownBoard()->width(), 400) << "a board narrower than its button is as wide as the button";
    view->closeDropWidget();
}

TEST(QtToolButton, FollowsAnOwnLookGivenAfterItWasBuilt)
{
    test::tolerateDiagnostic("does not support raise()");
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    DropDownButton owner(&root);
    owner.assignInfo(Info(L"File"));
    plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, owner.dropDownBoard());
    row->assignInfo(Info(L"Open"));
    owner.dropDownBoard()->addMenuItem(plix::OwnerPtr<Item>(std::move(row)));
    QWidget window;
    auto* view = test::makeButtonView<QtToolButton>(
        &owner, &window, root.appearanceSetting()->buttonAppearanceSetting(), QtButtonEx::Horizontal);
    view->move(40, 10);
    // A host gives the button a look of its own once its toolbar is built, before it shows.
    plix::OwnerPtr<ButtonAppearanceSetting> own = root.appearanceSetting()->buttonAppearanceSetting()->clone();
    // Works on a clone, so the settings shared through the root stay as they are for other
    // buttons.
    own->setArrowVisible(false);
    own->setClickedPopup(true);
    own->setPopupAlignRight(true);
    // Hands the settings over while the view already exists; arrow, click behaviour and alignment
    // must all follow without a rebuild.
    owner.assignCustomizeAppearanceSetting(std::move(own));
    window.show();
    QTest::mouseMove(view, view->rect().center());
    QMouseEvent move(QEvent::MouseMove, QPointF(view->rect().center()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the view, so its hover handling runs even if moving the cursor produced no
    // event.
    QApplication::sendEvent(view, &move);
    EXPECT_FALSE(view->dropDownBoard()->isVisible()) << "a board that opens on click does not open on hover";
    ASSERT_NE(view->arrowLabel(), nullptr);
    // Hiding the arrow keeps its label but leaves it no room.
    EXPECT_EQ(view->arrowLabel()->width(), 0);
    view->click();
    ASSERT_TRUE(view->dropDownBoard()->isVisible());
    // Qt puts a rectangle's right edge at left + width - 1; both sides of the comparison below use
    // that rule, so no pixel has to be added.
    const QPoint corner = view->mapToGlobal(view->rect().bottomRight());
    EXPECT_EQ(view->dropDownBoard()->geometry().right(), corner.x()) << "it ends under the button's right edge";
    view->closeDropWidget();
}

TEST(QtToolButton, AnUprightButtonShowsItsArrowInTheBottomRightCornerOfItsIcon)
{
    test::tolerateDiagnostic("does not support raise()");
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    DropDownButton owner(&root);
    owner.assignInfo(Info(L"Snap", L"", L":/images/Arrow/Down"));
    QWidget window;
    const ButtonAppearanceSetting* setting = root.appearanceSetting()->buttonAppearanceSetting();
    auto* view = test::makeButtonView<QtToolButton>(&owner, &window, setting, QtButtonEx::Vertical);
    window.show();
    // A horizontal button has a label for the arrow; an upright one has none and paints the arrow
    // into its icon picture.
    EXPECT_EQ(view->arrowLabel(), nullptr) << "the arrow lies in the icon";

    // As a view shows a picture: at most the size asked for.
    const auto picture = [](const wchar_t* dir, int width, int height) {
        QIcon icon;
        icon.addPixmap(QPixmap(QString::fromStdWString(Icon(dir).get(width, height, EIconStatus::Normal, true))),
            QIcon::Normal, QIcon::On);
        // QIcon scales down but never up, so the result can be smaller than asked; the drawing
        // below therefore uses the pictures' real sizes and not the settings.
        return icon.pixmap(QSize(width, height), QIcon::Normal, QIcon::On);
    };
    const QPixmap icon = picture(L":/images/Arrow/Down", setting->iconWidthPixel(), setting->iconHeightPixel());
    const int side = setting->arrowPixelSize();
    const QPixmap arrow = picture(L":/images/Arrow/Foot", side, side);
    ASSERT_FALSE(icon.isNull());
    ASSERT_FALSE(arrow.isNull());
    QImage expected(icon.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, icon);
    // Right and bottom edges meet: with an icon 24 pixels wide and high and an arrow of 8, the
    // arrow would start at 16, 16.
    painter.drawPixmap(icon.width() - arrow.width(), icon.height() - arrow.height(), arrow);
    painter.end();
    // Converted to the format of the expected image, because QImage's comparison should meet the
    // same pixel layout on both sides.
    const QImage shown
        = view->iconLabel()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, expected);
}

}  // namespace

namespace {

TEST(DropDownBoard, AKeyedBoardMakesAndOwnsItsViewInTheContextMenuLook)
{
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root;  // no appearance: the board looks like a context menu
    {
        // Given a key, the board makes its view in its own constructor; the tests above had to
        // build one by hand.
        DropDownBoard board(plix::UniqueString::Find("ContextBoard"), &root);
        ASSERT_TRUE(board.qtItem());
        // With no parent widget, nothing in Qt would delete this view, so that is left to the
        // board.
        EXPECT_FALSE(board.qtItem()->parentWidget());
        EXPECT_TRUE(board.qtItem()->appearanceSetting());
        plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, &board);
        row->assignInfo(Info(L"Copy"));
        board.addMenuItem(plix::OwnerPtr<Item>(std::move(row)));
        EXPECT_EQ(board.qtItem()->menuItemCount(), 1);
    }
    // The board is gone by now, and no event loop runs here to carry out deletions put off with
    // deleteLater(). Doing it at this point lets them finish while root and palette still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

namespace {

// The road of a shown board: a row selected to show a pick clicks its view, whose click comes
// back to the row; the command still hears the user's pick once.
TEST(QtDropDownBoard, ARowSelectedOnEveryShownBoardFromTheAnswerToAPickIsPickedOnce)
{
    // Answers each pick by selecting the same row on every board, which is the case where a pick
    // could be heard again.
    struct Selecting : IDropdownMenuControlHandler {
        void onCurrentIndexChanged(int index, Item*) override
        {
            picks.push_back(index);
            if (picks.size() < 10)  // the cap keeps a recursion from overflowing the stack
                control->selectMenuItem(index, nullptr);
        }
        std::vector<int> picks;
        DropdownMenuControl* control = nullptr;
    } command;
    test::ScopedPalette palette {ETheme::Light};
    DropdownMenuControl control(&command, plix::makeOwner<Info>());
    // Control and command refer to each other; the command is built first, so its pointer can only
    // be filled in here, before any pick.
    command.control = &control;
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    tovi::test::ButtonTreeHandler host;
    root.setEventHandler(&host);
    DropDownBoard first(&root), second(&root);
    const auto& look = root.appearanceSetting()->dropDownBoardAppearanceSetting();
    QtDropDownBoard firstView(&first, look, nullptr), secondView(&second, look, nullptr);
    // Both boards subscribe before the entries are added, so each addition reaches them both.
    control.subscribe(&first);
    control.subscribe(&second);
    for (const wchar_t* caption : {L"Thin", L"Bold"})
        control.addMenuItem(Info(caption), DropdownMenuControlAdpatation::PushButtonItem, nullptr);
    // The second board's row must have a view, or selecting it could not take the road through a
    // view's click that is tested here.
    ASSERT_TRUE(static_cast<ButtonEx*>(second.menuItem(1))->qtItem());

    // The click reports index 1, and the answer selects row 1 on both boards. Neither selection
    // may come back as a pick, so the list holds a single 1 instead of growing to the cap of 10.
    static_cast<ButtonEx*>(first.menuItem(1))->click();
    EXPECT_EQ(command.picks, (std::vector<int> {1}));
    EXPECT_EQ(host.log, (std::vector<std::string> {"preClicked", "index 1", "clicked"})) << "the user's row alone";

    // A select of the command's own, outside any answer, is a click of the row it reaches.
    command.picks.clear();
    host.log.clear();
    // Naming a board limits the selection to it. The command again answers by selecting row 0
    // everywhere, and again only one pick may be heard.
    control.selectMenuItem(0, &first);
    EXPECT_EQ(command.picks, (std::vector<int> {0}));
    EXPECT_EQ(host.log, (std::vector<std::string> {"preClicked", "index 0", "clicked"}));
    // The boards are declared after the control and so destroyed before it; unsubscribing keeps
    // the control from holding boards that are gone.
    control.unsubscribe(&first);
    control.unsubscribe(&second);
}

}  // namespace
