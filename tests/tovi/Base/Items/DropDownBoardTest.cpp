/*
 * Checks a board of menu rows held in groups, first alone and then linked to other boards through
 * a shared control. On its own, a board is tested for numbering, inserting, removing, editing by
 * info and enabling. With a control, adding, ticking or picking on one board has to show on the
 * others, while the command handler hears a user's action once. The hardest cases let that handler
 * change the boards from within its answer, so a nested update runs inside the first. Boards
 * subscribe before rows are added, because a late subscriber does not receive the earlier rows.
 */
#include "support/ButtonTree.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/DropdownMenuControl.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Text.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace tovi;
using tovi::test::ButtonTreeHandler;
using tovi::test::ButtonTreeRoot;

namespace {

struct BoardFixture : ::testing::Test {
    // Groups {A, B}, {C}.
    BoardFixture()
    {
        a = add(L"A");
        b = add(L"B");
        // Starts a new group, so C does not join A and B.
        board.addSeparator();
        c = add(L"C");
    }
    // The row has the board as its parent and is then moved into it. The raw pointer is taken
    // before the move, which leaves the owner empty, and it is good while the board keeps the row.
    Item* add(const wchar_t* caption)
    {
        plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, &board);
        row->assignInfo(Info(caption));
        Item* added = row.get();
        board.addMenuItem(std::move(row));
        return added;
    }
    // Builds the same kind of row but leaves it with the caller, for tests that insert it
    // themselves.
    plix::OwnerPtr<Item> make(const wchar_t* caption)
    {
        plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, &board);
        row->assignInfo(Info(caption));
        return plix::OwnerPtr<Item>(std::move(row));
    }
    // The board's contents are a list of groups, so the start state {A, B}, {C} gives {2, 1}.
    std::vector<std::size_t> groupSizes() const
    {
        std::vector<std::size_t> sizes;
        for (const auto& group : board.rawContents())
            sizes.push_back(group.size());
        return sizes;
    }

    ButtonTreeRoot root;
    // Declared after root and so destroyed before it, while its parent still exists.
    DropDownBoard board {&root};
    Item* a;
    Item* b;
    Item* c;
};

TEST_F(BoardFixture, RowsAreNumberedAcrossGroups)
{
    EXPECT_EQ(board.menuItemCount(), 3);
    // A, B and C are 0, 1 and 2: the separator takes no number, unlike in a ContextMenu.
    EXPECT_EQ(board.menuItem(2), c);
    EXPECT_EQ(board.menuItemIndex(c), 2);
    EXPECT_EQ(board.menuItem(3), nullptr);
    EXPECT_EQ(board.menuItem(-1), nullptr);
    EXPECT_TRUE(board.isLastItemInGroup(c));
    EXPECT_FALSE(board.isLastItemInGroup(a));
}

TEST_F(BoardFixture, InsertGoesInFrontOfTheRowAtTheIndex)
{
    plix::OwnerPtr<Item> x = make(L"X");
    Item* placed = x.get();
    // Index 2 is C, the first row of the second group. X goes in front of it within that group,
    // giving {A, B}, {X, C} and not a longer first group.
    EXPECT_TRUE(board.insertMenuItem(2, std::move(x)));
    EXPECT_EQ(groupSizes(), (std::vector<std::size_t> {2, 2}));
    EXPECT_EQ(board.menuItem(2), placed);
    // With four rows, index 4 equals the count and appends to the last group.
    EXPECT_TRUE(board.insertMenuItem(4, make(L"Y")));
    EXPECT_EQ(groupSizes(), (std::vector<std::size_t> {2, 3}));
    plix::OwnerPtr<Item> z = make(L"Z");
    // Five rows are held now, so 6 lies past the append position and is refused; ownership passes
    // over on success alone.
    EXPECT_FALSE(board.insertMenuItem(6, std::move(z)));
    EXPECT_TRUE(z);  // still the caller's
}

TEST_F(BoardFixture, RemovingWorksWithoutViewAndDropsTheEmptiedGroup)
{
    // C is the sole row of its group, so the group goes with it and {2} remains instead of {2, 0}.
    EXPECT_TRUE(board.removeMenuItem(c));
    EXPECT_EQ(groupSizes(), (std::vector<std::size_t> {2}));
    EXPECT_FALSE(board.removeMenuItem(c));
    board.removeAllMenuItem();
    EXPECT_EQ(board.menuItemCount(), 0);
    EXPECT_TRUE(board.rawContents().empty());
}

TEST_F(BoardFixture, MenuEditsByInfo)
{
    TOVI_EXPECT_WARNING("暂不支持");
    TOVI_EXPECT_WARNING("create menu item failed");
    // The edits go through the interface, as those of a control do. It takes an info and a type
    // and the board makes the row, whereas the fixture hands over finished rows.
    DropdownMenuControlAdpatation& edits = board;
    // Type 3 draws both warnings and type 7 just the second. Neither may leave a half-made row
    // behind, so the count stays at 3.
    edits.addMenuItem(Info(L"Tree"), static_cast<DropdownMenuControlAdpatation::MenuItemType>(3));
    TOVI_EXPECT_WARNING("create menu item failed");
    edits.addMenuItem(Info(L"Odd"), static_cast<DropdownMenuControlAdpatation::MenuItemType>(7));
    EXPECT_EQ(board.menuItemCount(), 3);

    edits.addMenuItem(Info(L"Grid"), DropdownMenuControlAdpatation::ExclusiveCheckButtonItem);
    auto* check = itemCast<CheckButton>(board.menuItem(3));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->checkType(), CheckButton::Exclusive);

    // Given an empty tooltip, so the checks show that renaming fills in caption and tooltip alike
    // and leaves the icon folder alone. The folder reads back with a closing slash.
    static_cast<ButtonEx*>(a)->assignInfo(Info(L"A", L"", L":/images/Cut"));
    edits.renameMenuItem(0, L"Trim");
    EXPECT_EQ(a->info()->caption(), L"Trim");
    EXPECT_EQ(a->info()->tooltip(), L"Trim");
    EXPECT_EQ(a->info()->iconDir(), L":/images/Cut/");
    TOVI_EXPECT_WARNING("index out of range");
    // The board holds indexes 0 to 3, so 9 draws a warning both for renaming and for removing.
    edits.renameMenuItem(9, L"Nothing");
    TOVI_EXPECT_WARNING("index out of range");
    edits.removeMenuItem(9);
}

TEST_F(BoardFixture, CaptionIsMadeOnceAndNeverCleared)
{
    // An empty text creates no caption item, and further down it does not clear the one that
    // exists either.
    board.setCaption(L"");
    EXPECT_FALSE(board.hasCaption());
    board.setCaption(L"Snap");
    board.setCaption(L"");
    EXPECT_EQ(board.caption(), L"Snap");
    EXPECT_TRUE(board.captionItem()->isReadOnly());
}

TEST_F(BoardFixture, EnablingTheBoardReachesEveryButtonRow)
{
    DropdownMenuControlAdpatation& edits = board;
    // One call on the board is passed down to the rows of both groups; switching back on must undo
    // it for the rows as well.
    edits.setBoardEnable(false);
    EXPECT_FALSE(board.enabled() || a->enabled() || b->enabled() || c->enabled());
    edits.setBoardEnable(true);
    EXPECT_TRUE(board.enabled() && a->enabled() && c->enabled());
}

TEST_F(BoardFixture, ARowWhoseClickRemovesItWaitsForItsEventToEnd)
{
    ButtonTreeHandler handler;
    root.setEventHandler(&handler);
    plix::WeakPtr<Item> removed(b);
    // Called while B's click is still running, so the board has to let go of the row without
    // destroying it on the spot.
    handler.onIndex = [&](int index) {
        if (index == 1)
            board.removeMenuItem(b);
    };
    static_cast<ButtonEx*>(b)->click();
    EXPECT_EQ(handler.log, (std::vector<std::string> {"index 1"}));
    EXPECT_EQ(board.menuItemCount(), 2);
    EXPECT_TRUE(removed);  // in the trash bin, not destroyed under its own event
    // The row counts as being on an event while click() runs; that state must end even though the
    // row has left the board meanwhile.
    EXPECT_FALSE(removed->isOnEvent());
}

TEST(DropDownBoardControl, EditsReachEveryOtherBoardAndPicksTheHandlerFirst)
{
    struct Handler : IDropdownMenuControlHandler {
        void onCurrentIndexChanged(int index, Item* item) override
        {
            picks.push_back(index);
            EXPECT_EQ(item, nullptr);
        }
        std::vector<int> picks;
    } handler;
    DropdownMenuControl control(&handler, plix::makeOwner<Info>());
    ButtonTreeRoot root;
    DropDownBoard first(&root), second(&root);
    control.subscribe(&first);
    control.subscribe(&second);
    // With nullptr as the source, no board is left out and both receive the row.
    control.addMenuItem(Info(L"Top"), DropdownMenuControlAdpatation::PushButtonItem, nullptr);
    // The board named as the source is skipped, since the edit is taken to come from it. That
    // leaves one row on the first board and two on the second.
    control.addMenuItem(Info(L"Side"), DropdownMenuControlAdpatation::CheckButtonItem, &first);
    EXPECT_EQ(first.menuItemCount(), 1);
    EXPECT_EQ(second.menuItemCount(), 2);
    // Subscribing does not replay earlier edits, so the new board stays empty.
    DropDownBoard late(&root);
    control.subscribe(&late);
    EXPECT_EQ(late.menuItemCount(), 0);
    // The handler is told even though the named board has just row 0: the control passes the index
    // on without needing a row for it there.
    control.setCurrentIndex(1, &first);
    EXPECT_EQ(handler.picks, (std::vector<int> {1}));
}

TEST(DropDownBoardControl, ARowTickedOnOneBoardShowsOnTheOthersAndIsToldOnce)
{
    struct Handler : IDropdownMenuControlHandler {
        void onCheckStatusChanged(int index, bool checked) override { ticks.emplace_back(index, checked); }
        std::vector<std::pair<int, bool>> ticks;
    } handler;
    DropdownMenuControl control(&handler, plix::makeOwner<Info>());
    ButtonTreeRoot root;
    ButtonTreeHandler host;
    root.setEventHandler(&host);
    DropDownBoard first(&root), second(&root);
    control.subscribe(&first);
    control.subscribe(&second);
    control.addMenuItem(Info(L"Grid"), DropdownMenuControlAdpatation::PushButtonItem, nullptr);
    control.addMenuItem(Info(L"Snap"), DropdownMenuControlAdpatation::CheckButtonItem, nullptr);

    // What a row's view does when the user ticks it on the first board.
    static_cast<CheckButton*>(first.menuItem(1))->setCheck(true);
    EXPECT_TRUE(static_cast<CheckButton*>(second.menuItem(1))->isChecked()) << "the other board follows";
    EXPECT_EQ(handler.ticks, (std::vector<std::pair<int, bool>> {{1, true}}));
    EXPECT_EQ(host.log, (std::vector<std::string> {"checkButton"})) << "only the user's row is reported";

    // No source is named, so the first board, where the tick began, is cleared too.
    control.setCheckStatus(1, false, nullptr);
    EXPECT_FALSE(static_cast<CheckButton*>(first.menuItem(1))->isChecked());
    EXPECT_FALSE(static_cast<CheckButton*>(second.menuItem(1))->isChecked());
    control.setCheckStatus(0, true, nullptr);
    control.setCheckStatus(5, true, nullptr);  // a push-button row and no row: nothing to show
    control.unsubscribe(&first);
    control.unsubscribe(&second);
}

// A command may refuse a tick by setting the row back from its answer: every board ends on the
// command's state, whichever board the user ticked. An answer that sets another row does not cut
// the walk of the ticked row short.
TEST(DropDownBoardControl, EveryBoardEndsOnTheStateACommandAnswersATickWith)
{
    struct Answering : IDropdownMenuControlHandler {
        void onCheckStatusChanged(int index, bool checked) override
        {
            ticks.emplace_back(index, checked);
            // The answer is taken out before it is called. The status change it makes reports
            // again, and this nested report finds no answer, so the exchange ends after one round.
            if (answer)
                std::exchange(answer, nullptr)(index, checked);
        }
        std::vector<std::pair<int, bool>> ticks;
        std::function<void(int, bool)> answer;
    } command;
    DropdownMenuControl control(&command, plix::makeOwner<Info>());
    ButtonTreeRoot root;
    ButtonTreeHandler host;
    root.setEventHandler(&host);
    DropDownBoard first(&root), second(&root), third(&root);
    const std::vector<DropDownBoard*> boards {&first, &second, &third};
    for (DropDownBoard* board : boards)
        control.subscribe(board);
    control.addMenuItem(Info(L"Grid"), DropdownMenuControlAdpatation::CheckButtonItem, nullptr);
    control.addMenuItem(Info(L"Snap"), DropdownMenuControlAdpatation::CheckButtonItem, nullptr);
    // The cast is unchecked, so it is meant for check rows; both rows added above are of that
    // type.
    const auto row = [](DropDownBoard* board, int index) { return static_cast<CheckButton*>(board->menuItem(index)); };
    using Ticks = std::vector<std::pair<int, bool>>;

    // Each board takes a turn as the starting point, because the boards still waiting for the
    // update differ with the one that was ticked.
    for (std::size_t ticked = 0; ticked < boards.size(); ++ticked) {
        command.ticks.clear();
        // Answers true with false while true is still being spread. If the outer walk went on with
        // its old value, the boards it reaches after the answer would end ticked.
        command.answer = [&](int index, bool checked) { control.setCheckStatus(index, !checked, nullptr); };
        row(boards[ticked], 1)->setCheck(true);
        for (DropDownBoard* board : boards)
            EXPECT_FALSE(row(board, 1)->isChecked()) << "ticked on board " << ticked;
        EXPECT_EQ(command.ticks, (Ticks {{1, true}, {1, false}})) << ticked;
    }

    command.ticks.clear();
    // The nested change now concerns row 0, so the walk for row 1 has to go on. Dropping it as
    // outdated would leave row 1 unticked on some boards.
    command.answer = [&](int, bool) { control.setCheckStatus(0, true, nullptr); };
    row(&first, 1)->setCheck(true);
    for (DropDownBoard* board : boards) {
        EXPECT_TRUE(row(board, 0)->isChecked());
        EXPECT_TRUE(row(board, 1)->isChecked());
    }
    // The outer report is logged before its answer runs, so {1, true} precedes {0, true}.
    EXPECT_EQ(command.ticks, (Ticks {{1, true}, {0, true}}));
    for (DropDownBoard* board : boards)
        control.unsubscribe(board);
}

// A command that shows each pick by selecting the row on every board of its menu hears one pick
// per click of the user, however many boards show the menu.
TEST(DropDownBoardControl, ARowACommandSelectsOnEveryBoardFromItsAnswerIsPickedOnce)
{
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
    DropdownMenuControl control(&command, plix::makeOwner<Info>());
    // The control takes the handler in its constructor, so the handler's way back to it can be set
    // only afterwards.
    command.control = &control;
    ButtonTreeRoot root;
    ButtonTreeHandler host;
    root.setEventHandler(&host);
    ComboBoxButton first(&root), second(&root);
    control.subscribe(first.dropDownBoard());
    control.subscribe(second.dropDownBoard());
    for (const wchar_t* caption : {L"Thin", L"Bold"})
        control.addMenuItem(Info(caption), DropdownMenuControlAdpatation::PushButtonItem, nullptr);

    // The click reports pick 1, and the command answers by selecting row 1 on both boards. Those
    // selections belong to the same pick, so neither the command nor the host hears of them again.
    static_cast<ButtonEx*>(first.dropDownBoard()->menuItem(1))->click();
    EXPECT_EQ(command.picks, (std::vector<int> {1}));
    EXPECT_EQ(host.log, (std::vector<std::string> {"index 1"}));
    // The next line dereferences the info, so the test has to stop here if the pick never reached
    // the second combo box.
    ASSERT_TRUE(second.info());
    EXPECT_EQ(second.info()->caption(), L"Bold") << "the other board shows the pick";

    // A select of its own, outside any answer, is a pick of every board it reaches.
    command.picks.clear();
    host.log.clear();
    // Moves from row 1 to row 0. The command answers this one with a selection on every board as
    // well, yet one pick is recorded and both faces change to Thin.
    control.selectMenuItem(0, first.dropDownBoard());
    EXPECT_EQ(command.picks, (std::vector<int> {0}));
    EXPECT_EQ(host.log, (std::vector<std::string> {"index 0"}));
    EXPECT_EQ(first.info()->caption(), L"Thin");
    EXPECT_EQ(second.info()->caption(), L"Thin");
    control.unsubscribe(first.dropDownBoard());
    control.unsubscribe(second.dropDownBoard());
}

TEST(DropDownBoardControl, ARowPickedInOneComboBoxBecomesTheFaceOfTheOthers)
{
    // Needs no overrides: what matters here is the state of the second combo box and what the host
    // hears.
    struct Handler : IDropdownMenuControlHandler {
    } handler;
    DropdownMenuControl control(&handler, plix::makeOwner<Info>());
    ButtonTreeRoot root;
    ButtonTreeHandler host;
    // Both combo boxes sit under this root, so a second box that reported its own following would
    // add another entry to the host's log.
    root.setEventHandler(&host);
    ComboBoxButton first(&root), second(&root);
    control.subscribe(first.dropDownBoard());
    control.subscribe(second.dropDownBoard());
    for (const wchar_t* caption : {L"Thin", L"Bold"})
        control.addMenuItem(Info(caption), DropdownMenuControlAdpatation::PushButtonItem, nullptr);

    // Set from code and not by a click; the second box has to take over the caption as its face
    // and select its own row 1 too.
    first.setCurrentItem(first.dropDownBoard()->menuItem(1));
    ASSERT_TRUE(second.info());
    EXPECT_EQ(second.info()->caption(), L"Bold");
    EXPECT_TRUE(static_cast<ButtonEx*>(second.dropDownBoard()->menuItem(1))->isSelected());
    EXPECT_EQ(host.log, (std::vector<std::string> {"index 1"})) << "the pick is reported once";
    control.unsubscribe(first.dropDownBoard());
    control.unsubscribe(second.dropDownBoard());
}

}  // namespace

namespace {

TEST(ContextBoard, TakesTheColoursOfTheThemeInUseWhenItIsMade)
{
    tovi::test::tolerateDiagnostic("This plugin does not support");
    tovi::test::ScopedPalette palette(ETheme::Light);
    // Makes a new board on each call, since the colours are expected to be those of the theme at
    // that moment. The sheet is returned by value and outlives the board and its view.
    const auto sheetOf = [](const char* key) {
        DropDownBoard board(plix::UniqueString::Find(key), nullptr);
        QWidget* view = board.qtItem();
        view->show();
        const QString sheet = view->styleSheet();
        view->hide();
        return sheet;
    };
    // Looks the code up in the theme in use, so the same code gives another value after
    // setTheme(); call it after the switch.
    const auto hexOf = [](ColorCode code) { return QString::fromStdString(Color::fromCode(code, false).hex(true)); };

    const QString light = hexOf(ColorCode::Panel02);
    ASSERT_TRUE(sheetOf("ContextBoard.Light").contains(light));
    palette.setTheme(ETheme::Dark);
    const QString dark = hexOf(ColorCode::Panel02);
    // If both themes shared this colour, the last check would pass even for a board that kept the
    // light one.
    ASSERT_NE(dark, light);
    EXPECT_TRUE(sheetOf("ContextBoard.Dark").contains(dark));
}

}  // namespace
