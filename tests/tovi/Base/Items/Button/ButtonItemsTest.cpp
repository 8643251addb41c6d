/*
 * Tests the buttons, the controls that keep several of them in step, and the drop-down boards with
 * their rows. A click or toggle passes from a button through the root's event dispatcher to the
 * control, which tells its command and the other buttons, while the tree handler records what the
 * host hears. Several tests interfere in the middle of that path: a command destroys its button, a
 * host empties a board or sets a row back, or a pick is answered by selecting the same row. Each
 * test builds its items under a ButtonTreeRoot.
 */
#include "support/ButtonTree.h"
#include "support/Diagnostics.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/InputControls/DropdownMenuControl.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QString>

#include <functional>

using namespace tovi;
using tovi::test::ButtonTreeHandler;
using tovi::test::ButtonTreeRoot;

namespace {

// Keeps clicks and toggles apart, so a test can tell by which of the two calls a change reached
// the command.
class Command : public IButtonControlHandler {
public:
    void onClicked() override { ++clicks; }
    void onChecked(bool checked) override { toggles.push_back(checked); }
    bool onSupportToSelect() const override { return false; }
    int clicks = 0;
    std::vector<bool> toggles;
};

// Counts the clicks a button hears from its control.
class CountingButton : public PushButton {
public:
    using PushButton::PushButton;
    void onClicked() override { ++clicks; }
    int clicks = 0;
};

TEST(ButtonControl, AClickReachesTheCommandOnceAndEveryOtherButton)
{
    Command command;
    ButtonControl control(&command, plix::makeOwner<Info>(L"Line"));
    ButtonTreeRoot root;
    CountingButton a(&root), b(&root), c(&root);
    for (ButtonEx* button : {&a, &b, &c})
        control.subscribe(button);

    // Button b is the origin: the command hears the click once, the two other buttons hear it, and
    // b is not told back.
    control.click(&b);
    EXPECT_EQ(command.clicks, 1);
    EXPECT_EQ(a.clicks + b.clicks + c.clicks, 2);
    EXPECT_EQ(b.clicks, 0);

    control.setEnabled(false);
    EXPECT_FALSE(a.enabled() || b.enabled() || c.enabled());
    control.click(nullptr);  // a direct click ignores the enabled flag
    EXPECT_EQ(command.clicks, 2);
}

TEST(ButtonControl, ToggleStateStartsCheckedAndEveryOtherButtonFollowsIt)
{
    Command command;
    ButtonControl control(&command, plix::makeOwner<Info>(L"Snap"));
    ButtonTreeRoot root;
    ButtonTreeHandler handler;
    root.setEventHandler(&handler);
    CheckButton a(&root), b(&root), c(&root);
    for (ButtonEx* button : {&a, &b, &c})
        control.subscribe(button);
    // The control starts at true while its buttons start unchecked. Setting true is therefore no
    // change, and the two sides stay out of step until the first real one.
    control.setChecked(true, nullptr);
    EXPECT_TRUE(command.toggles.empty()) << "the state starts checked";
    EXPECT_FALSE(a.isChecked() || b.isChecked() || c.isChecked()) << "an unchanged state tells no button";

    // Without a source every button follows; with one, every button but the source.
    control.setChecked(false, nullptr);
    control.setChecked(true, nullptr);
    EXPECT_TRUE(a.isChecked() && b.isChecked() && c.isChecked());
    control.setChecked(false, &a);
    EXPECT_TRUE(a.isChecked()) << "the source is not told back";
    EXPECT_FALSE(b.isChecked() || c.isChecked());
    // The control is already false from the call before, so this adds nothing: the toggles stay at
    // three entries, false, true, false.
    control.setChecked(false, nullptr);
    EXPECT_EQ(command.toggles, (std::vector<bool> {false, true, false}));
    EXPECT_FALSE(control.isChecked());

    // A user toggling one button goes through the dispatcher to the control and on to the others.
    a.setCheck(false);
    // The line above only brings a in step with the control, which is already false, so the
    // command hears nothing of it. This call is a real change and becomes the fourth entry.
    b.setCheck(true);
    EXPECT_TRUE(control.isChecked());
    EXPECT_TRUE(a.isChecked() && c.isChecked());
    EXPECT_EQ(command.toggles, (std::vector<bool> {false, true, false, true}));
}

TEST(ButtonControl, EveryButtonGetsItsOwnCopyOfACustomLook)
{
    ButtonControl control(nullptr, plix::makeOwner<Info>(L"Wide"));
    ButtonTreeRoot root;
    PushButton a(&root), b(&root), c(&root);
    for (ButtonEx* button : {&a, &b, &c})
        control.subscribe(button);
    auto look = plix::makeOwner<ButtonAppearanceSetting>();
    look->setWidth(77);
    control.setCustomizeAppearanceSetting(look, &a);
    // The control takes the look over, which leaves the caller's pointer empty.
    EXPECT_FALSE(look);
    EXPECT_FALSE(a.hasCustomizeAppearanceSetting());
    ASSERT_TRUE(b.customizeAppearanceSetting() && c.customizeAppearanceSetting());
    EXPECT_EQ(b.customizeAppearanceSetting()->width(), 77);
    // Different pointers with equal content: each button owns its look, so one button can go or
    // change its look without touching another's.
    EXPECT_NE(b.customizeAppearanceSetting(), c.customizeAppearanceSetting());

    control.setButtonInfo(Info(L"Renamed"), &a);
    EXPECT_EQ(b.info()->caption(), L"Renamed");
    // Still null for two reasons: a was the source of the rename, and subscribing alone does not
    // give a button the control's info.
    EXPECT_EQ(a.info(), nullptr);
    // The new info goes to the buttons only; the control keeps the one it was made with.
    EXPECT_EQ(control.info()->caption(), L"Wide");
}

TEST(ButtonControl, AnArrowPictureReachesTheToolButtonsAndACheckRowsPictureItsRow)
{
    ButtonControl control(nullptr, plix::makeOwner<Info>(L"Offset"));
    ButtonTreeRoot root;
    DropDownButton tool(&root);
    PushButton push(&root);
    control.subscribe(&tool);
    control.subscribe(&push);
    control.setCustomizeArrowIconInfo(Info(L"", L"", L":/images/Arrow/Down"), nullptr);
    ASSERT_TRUE(tool.hasCustomizeArrow());
    // The icon folder is stored with a closing slash that the caller did not write.
    EXPECT_EQ(tool.customizeArrowInfo()->iconDir(), L":/images/Arrow/Down/");
    control.unsubscribe(&tool);
    control.unsubscribe(&push);

    DropdownMenuControlAdpatation& board = *tool.dropDownBoard();
    board.addMenuItem(Info(L"Plain"), DropdownMenuControlAdpatation::PushButtonItem);
    board.addMenuItem(Info(L"Ticked"), DropdownMenuControlAdpatation::CheckButtonItem);
    board.setCustomizeArrowPathforIndexOfButton(0, Info(L"", L"", L":/images/Ticks"));
    board.setCustomizeArrowPathforIndexOfButton(1, Info(L"", L"", L":/images/Ticks"));
    // The cast relies on CheckButtonItem having made a CheckButton for row 1. The same call on row
    // 0, a push button, passes without a warning.
    EXPECT_EQ(static_cast<CheckButton*>(tool.dropDownBoard()->menuItem(1))->checkIconPath(), L":/images/Ticks/");
    TOVI_EXPECT_WARNING("index out of range");
    // The board has two rows, so 2 is the first index out of range.
    board.setCustomizeArrowPathforIndexOfButton(2, Info(L"", L"", L":/images/Ticks"));
}

TEST(ButtonEx, MakesTheKindsItKnows)
{
    ButtonTreeRoot root;
    for (EItemType kind : {EItemType::PushButton, EItemType::CheckButton, EItemType::ColorButton,
             EItemType::DropDownButton, EItemType::ComboBoxButton}) {
        plix::OwnerPtr<ButtonEx> button = ButtonEx::make(kind, &root);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->type(), kind);
        EXPECT_TRUE(itemCast<ButtonEx>(button.get()));
    }
    TOVI_EXPECT_WARNING("Don't support this kind of button!");
    // A check list button is a known item type but not one that make() builds: it warns and
    // returns an empty pointer.
    EXPECT_FALSE(ButtonEx::make(EItemType::CheckListButton, &root));
}

TEST(ButtonEx, CastsToItsOwnKindAndToEveryButtonOnly)
{
    ButtonTreeRoot root;
    CheckButton check(&root);
    PushButton push(&root);
    CommonLineStyleButton lines(&root);
    DropDownButton dropDown(&root);
    struct Case {
        Item* item;
        bool pushButton, checkButton, comboBox;
    };
    // The drop-down button matches none of the three narrower kinds although it is a button, while
    // the line-style button passes as a combo box.
    for (const Case& c : {Case {&check, false, true, false}, Case {&push, true, false, false},
             Case {&lines, false, false, true}, Case {&dropDown, false, false, false}}) {
        SCOPED_TRACE(c.item->className()->str());
        EXPECT_NE(nullptr, itemCast<ButtonEx>(c.item));
        EXPECT_EQ(c.pushButton, itemCast<PushButton>(c.item) != nullptr);
        EXPECT_EQ(c.checkButton, itemCast<CheckButton>(c.item) != nullptr);
        EXPECT_EQ(c.comboBox, itemCast<ComboBoxButton>(c.item) != nullptr) << "a line-style button is one by kind";
    }
}

TEST(ButtonEx, InfoPixmapAndToggle)
{
    ButtonTreeRoot root;
    PushButton button(&root);
    button.assignInfo(Info(L"Cut", L"Cuts", L":/images/Cut"), L"");
    EXPECT_EQ(button.info()->iconDir(), L":/images/Cut/");
    button.assignInfo(Info(L"Cut", L"Cuts", L":/images/Cut"), L"iVBORw0KGgo=");
    // A button takes its picture from one place: giving it a stream empties the icon folder, even
    // though the info passed in names one.
    EXPECT_TRUE(button.info()->iconDir().empty());
    EXPECT_EQ(button.pixmapStream(), L"iVBORw0KGgo=");

    // There is no second face yet, so toggling has no effect; once one is assigned, toggle()
    // switches back and forth.
    button.toggle();
    EXPECT_FALSE(button.isToggled());
    button.assignToggledInfo(Info(L"Paste"));
    button.toggle();
    EXPECT_TRUE(button.isToggled());
    button.toggle();
    EXPECT_FALSE(button.isToggled());
}

// A host may hand a setter what it read from the same object: the button's own faces, swapped, or
// its own stream.
TEST(ButtonEx, TakesBackItsOwnFacesAndStream)
{
    ButtonTreeRoot root;
    PushButton button(&root);
    button.assignInfo(Info(L"Cut"), L"iVBORw0KGgo=");
    // The stream handed in may be the very string this call overwrites, so its content has to
    // survive the assignment.
    button.assignInfo(Info(L"New"), button.pixmapStream());
    EXPECT_EQ(button.pixmapStream(), L"iVBORw0KGgo=");
    EXPECT_EQ(button.info()->caption(), L"New");

    button.assignInfo(Info(L"Lock", L"Locks", L":/images/Lock"), Info(L"Unlock", L"Unlocks", L":/images/Unlock"));
    // Both arguments refer to faces that this call rewrites. Set one after the other without a
    // copy, the first face would become "Unlock" and the second would then read "Unlock" from it,
    // losing "Lock".
    button.assignInfo(*button.toggledInfo(), *button.info());
    EXPECT_EQ(*button.info(), Info(L"Unlock", L"Unlocks", L":/images/Unlock"));
    EXPECT_EQ(*button.toggledInfo(), Info(L"Lock", L"Locks", L":/images/Lock"));
    button.assignToggledInfo(*button.toggledInfo());
    button.assignInfo(*button.info(), *button.info());
    EXPECT_EQ(*button.toggledInfo(), *button.info());
}

// The control tells one button after the other: what it was given may be the first one's own face.
TEST(ButtonControl, RelaysAButtonsOwnFaceToEveryButton)
{
    ButtonControl control(nullptr, plix::makeOwner<Info>(L"Wide"));
    ButtonTreeRoot root;
    DropDownButton a(&root), b(&root);
    control.subscribe(&a);
    control.subscribe(&b);
    a.assignInfo(Info(L"Move", L"Moves", L":/images/Move"));
    // With no source, a is told as well, and what it is told is its own info. Rewriting a must not
    // spoil the value before b receives it.
    control.setButtonInfo(*a.info(), nullptr);
    EXPECT_EQ(*b.info(), Info(L"Move", L"Moves", L":/images/Move"));
    control.unsubscribe(&a);
    control.unsubscribe(&b);

    DropdownMenuControl menu(nullptr, plix::makeOwner<Info>(L"Views"));
    menu.subscribe(a.dropDownBoard());
    menu.subscribe(b.dropDownBoard());
    menu.addMenuItem(Info(L"Plan"), DropdownMenuControlAdpatation::PushButtonItem, nullptr);
    const auto rowOf = [](DropDownButton& button) { return button.dropDownBoard()->menuItem(0); };
    // Changes only a's row; b's row still says "Plan" until the menu relays the rename below.
    static_cast<ButtonEx*>(rowOf(a))->assignInfo(Info(L"Section", L"Cuts", L":/images/Section"));
    menu.renameMenuItemInfo(0, *rowOf(a)->info(), nullptr);
    EXPECT_EQ(*rowOf(b)->info(), Info(L"Section", L"Cuts", L":/images/Section"));
    // The caption again belongs to a's row, which the rename rewrites first. It already reads
    // "Section" on both boards, so the check is that it arrives undamaged.
    menu.renameMenuItem(0, rowOf(a)->info()->caption(), nullptr);
    EXPECT_EQ(rowOf(b)->info()->caption(), L"Section");
    menu.unsubscribe(a.dropDownBoard());
    menu.unsubscribe(b.dropDownBoard());
}

TEST(ButtonEx, ASelectedButtonSelectsTheButtonThatOwnsItsBoardOrHoldsIt)
{
    ButtonTreeRoot root;
    DropDownButton owner(&root);
    owner.dropDownBoard()->addMenuItem(ButtonEx::make(EItemType::PushButton, owner.dropDownBoard()));
    auto* row = static_cast<ButtonEx*>(owner.dropDownBoard()->menuItem(0));
    // The selection climbs from the row to the button that owns the board, and clearing it on the
    // row clears it on the owner too.
    row->setSelected(true);
    EXPECT_TRUE(owner.isSelected());
    row->setSelected(false);
    EXPECT_FALSE(owner.isSelected());

    // Declared after its owner, so it is destroyed before the button that holds it.
    PushButton inner(&owner);  // a button held by a button, outside any board
    inner.setSelected(true);
    EXPECT_TRUE(owner.isSelected());
}

TEST(ButtonEx, TheOwnerOfABoardIsEnabledWhileAnyRowIs)
{
    ButtonTreeRoot root;
    DropDownButton owner(&root);
    DropDownBoard* board = owner.dropDownBoard();
    board->addMenuItem(ButtonEx::make(EItemType::PushButton, board));
    board->addMenuItem(ButtonEx::make(EItemType::PushButton, board));
    // The owner's state follows from its rows: one of two disabled leaves it on, both disabled
    // switch it off, and enabling a single one brings it back.
    board->menuItem(0)->setEnabled(false);
    EXPECT_TRUE(owner.enabled());
    board->menuItem(1)->setEnabled(false);
    EXPECT_FALSE(owner.enabled());
    board->menuItem(0)->setEnabled(true);
    EXPECT_TRUE(owner.enabled());
}

TEST(ButtonEx, DisablingTheRowsOfAnInlineBoardLeavesTheOuterMenuAlone)
{
    ButtonTreeRoot root;
    DropDownButton owner(&root);
    DropDownBoard* outer = owner.dropDownBoard();
    auto inner = plix::makeOwner<DropDownBoard>(outer);
    inner->setIsInline(true);
    // The plain pointer is taken before the move, because inner is empty afterwards and the board
    // lives on as an entry of the outer one.
    DropDownBoard* innerBoard = inner.get();
    outer->addMenuItem(std::move(inner));
    innerBoard->addMenuItem(ButtonEx::make(EItemType::PushButton, innerBoard));
    // This is the inner board's only row, so the rule that switches an owner off with its last
    // enabled row applies to it. The effect must not climb on to the outer board and its button.
    innerBoard->menuItem(0)->setEnabled(false);
    EXPECT_TRUE(outer->enabled());
    EXPECT_TRUE(owner.enabled());
}

TEST(ComboBoxButton, APickedRowBecomesTheFaceAndTheOnlySelectedRow)
{
    ButtonTreeRoot root;
    ButtonTreeHandler handler;
    root.setEventHandler(&handler);
    ComboBoxButton combo(&root);
    DropDownBoard* board = combo.dropDownBoard();
    EXPECT_TRUE(board->hasScrollBar());
    // The current index is 0 even while the board has no rows.
    EXPECT_EQ(board->getCurrentIndex(), 0);
    for (const wchar_t* caption : {L"Thin", L"Bold"}) {
        plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, board);
        row->assignInfo(Info(caption, std::wstring(caption) + L" line", L":/images/Line"));
        board->addMenuItem(std::move(row));
    }
    // Selecting the first row beforehand gives the later pick something to deselect.
    static_cast<ButtonEx*>(board->menuItem(0))->setSelected(true);
    // Drops whatever the set-up reported, so the log below holds only the pick.
    handler.log.clear();

    combo.setCurrentItem(board->menuItem(1));
    EXPECT_EQ(combo.info()->caption(), L"Bold");
    EXPECT_EQ(combo.info()->tooltip(), L"Bold line");
    EXPECT_EQ(combo.info()->iconDir(), L":/images/Line/");
    EXPECT_FALSE(static_cast<ButtonEx*>(board->menuItem(0))->isSelected());
    EXPECT_TRUE(static_cast<ButtonEx*>(board->menuItem(1))->isSelected());
    // A picked row shows as the face of the combo box but does not mark the box itself as
    // selected, unlike a drop-down button, which follows its row.
    EXPECT_FALSE(combo.isSelected());
    EXPECT_EQ(handler.log, (std::vector<std::string> {"index 1"}));

    TOVI_EXPECT_WARNING("index out of range");
    PushButton stranger(&root);
    // The stranger is not on the board, so no index is found for it; the call warns and leaves the
    // face as it was.
    combo.setCurrentItem(&stranger);
    EXPECT_EQ(combo.info()->caption(), L"Bold");
}

class LineStyles : public CommonLineStyleButtonModel {
public:
    explicit LineStyles(int rows, bool valid = true) : rows(rows), valid(valid) { }
    // Only adds rows and never clears any, so a count that shrinks with a new model shows that the
    // button emptied the board first.
    void fillDropDownBoard(DropDownBoard* board) override
    {
        for (int row = 0; row < rows; ++row)
            board->addMenuItem(ButtonEx::make(EItemType::PushButton, board));
    }
    bool isValid() override { return valid; }
    int rows;
    bool valid;
};

TEST(CommonLineStyleButton, OnlyANewValidModelRefillsTheBoard)
{
    ButtonTreeRoot root;
    CommonLineStyleButton button(&root);
    EXPECT_EQ(button.type(), EItemType::ComboBoxButton);
    LineStyles three(3), two(2), broken(5, false);
    button.setModel(&three);
    EXPECT_EQ(button.dropDownBoard()->menuItemCount(), 3);
    button.setModel(&three);
    // Each of these calls leaves the three rows alone: the same model again, no model, and one
    // that calls itself invalid and would have brought five.
    button.setModel(nullptr);
    button.setModel(&broken);
    EXPECT_EQ(button.dropDownBoard()->menuItemCount(), 3);
    button.setModel(&two);
    // Two and not five: a new valid model replaces the old rows.
    EXPECT_EQ(button.dropDownBoard()->menuItemCount(), 2);
    button.setSelected(true);
    EXPECT_FALSE(button.isSelected());
}

struct CheckListFixture : ::testing::Test {
    CheckListFixture()
    {
        root.setEventHandler(&handler);
        // Every test in this fixture starts from A and C checked and B unchecked, which is {true,
        // false, true}.
        list.addItem(Info(L"A"), true);
        list.addItem(Info(L"B"), false);
        list.addItem(Info(L"C"), true);
    }
    // Takes a position on the board, which also counts the select-all row. While that row is
    // shown, B is item 1 for the list but row 2 here.
    CheckButton* row(int boardIndex) { return static_cast<CheckButton*>(list.dropDownBoard()->menuItem(boardIndex)); }
    void clickRow(int boardIndex)
    {
        // The tick is flipped first because click() does not flip it; it only reports the click,
        // and the list acts on the state it then finds.
        row(boardIndex)->setCheck(!row(boardIndex)->isChecked());
        row(boardIndex)->click();
    }

    ButtonTreeRoot root;
    ButtonTreeHandler handler;
    CheckListButton list {&root};
};

TEST_F(CheckListFixture, TheFaceNamesTheCheckedRows)
{
    EXPECT_EQ(list.info()->caption(), L"A,C");
    EXPECT_EQ(list.info()->tooltip(), L"A,C");
    // With false no extra row is added, but the text still serves as the face when all rows are
    // checked, which clicking B brings about.
    list.enableSelectAll(false, L"Every side");
    clickRow(1);
    EXPECT_EQ(list.info()->caption(), L"Every side");
    list.enableSelectAll(false, L"All sides");  // a face showing the text takes the new one at once
    EXPECT_EQ(list.info()->caption(), L"All sides");
    list.setItemStatus(0, false, true);
    list.setItemStatus(1, false, true);
    list.setItemStatus(2, false, true);
    EXPECT_EQ(list.info()->caption(), L"");  // no checked row: the face must not keep naming one
    EXPECT_EQ(list.info()->tooltip(), L"");
    TOVI_EXPECT_WARNING("index is invalid");
    // The list holds items 0 to 2, so 3 is the first invalid index.
    list.setItemStatus(3, true, true);
}

TEST_F(CheckListFixture, ARowIsOnTheBoardBeforeItsCheckIsReported)
{
    struct Handler : IDropdownMenuControlHandler {
        void onCheckStatusChanged(int index, bool checked) override { reports.emplace_back(index, checked); }
        std::vector<std::pair<int, bool>> reports;
    } rows;
    DropdownMenuControl reporting(&rows, plix::makeOwner<Info>());
    reporting.subscribe(list.dropDownBoard());
    list.addItem(Info(L"D"), true);
    // The new row is the fourth, hence index 3. Reported before the row was added, that index
    // would point at nothing on the board.
    EXPECT_EQ(rows.reports, (std::vector<std::pair<int, bool>> {{3, true}}));
    reporting.unsubscribe(list.dropDownBoard());
}

TEST_F(CheckListFixture, SelectAllChecksEveryEnabledRowAndGoesAwayWhenSwitchedOff)
{
    list.enableSelectAll(true, L"All");
    // Three items and the select-all row, which takes position 0 and moves A, B and C to 1, 2 and
    // 3.
    ASSERT_EQ(list.dropDownBoard()->menuItemCount(), 4);
    EXPECT_EQ(row(0)->info()->caption(), CheckListButton::selectAllCaption());
    EXPECT_FALSE(row(0)->isChecked());
    // This index counts items and not board rows, so 1 is B with or without the select-all row.
    list.setItemEnabled(1, false);  // B
    clickRow(0);
    EXPECT_EQ(list.getCurrentStatus(), (std::vector<bool> {true, false, true}));
    EXPECT_EQ(list.info()->caption(), L"A,C");
    // B is unchecked but disabled, and disabled rows do not count: with A and C checked,
    // select-all shows as complete.
    EXPECT_TRUE(row(0)->isChecked());
    clickRow(3);  // C
    EXPECT_FALSE(row(0)->isChecked());
    clickRow(3);
    EXPECT_TRUE(row(0)->isChecked());
    // Unticking select-all clears the rows again, so all three states become false.
    clickRow(0);
    EXPECT_EQ(list.getCurrentStatus(), (std::vector<bool> {false, false, false}));

    list.enableSelectAll(false, L"All");
    EXPECT_EQ(list.dropDownBoard()->menuItemCount(), 3);
    // With the select-all row gone, item 0 and board row 0 are both A again.
    list.setItemStatus(0, false, true);
    EXPECT_FALSE(row(0)->isChecked());
}

/// Writes down each row tick a check list reports, and may act on it.
struct RowTicks : ButtonTreeHandler {
    void onCheckStatusChanged(CheckButton* row) override
    {
        // Records the row's caption with the state it has at that moment, so the order and the
        // direction of the ticks can both be checked.
        ticks.push_back(
            QString::fromStdWString(row->info()->caption()).toStdString() + (row->isChecked() ? " on" : " off"));
        if (onTick)
            onTick();
    }
    std::vector<std::string> ticks;
    std::function<void()> onTick;
};

TEST_F(CheckListFixture, SelectAllTicksEachRowOnceAndItselfOnlyAtTheEnd)
{
    list.enableSelectAll(true, L"All");
    // Ticked before the host is installed, so this tick does not count among those the host
    // records.
    row(0)->setCheck(true);
    RowTicks host;
    root.setEventHandler(&host);
    row(0)->click();
    const std::string all = QString::fromStdWString(CheckListButton::selectAllCaption()).toStdString();
    // A and C are checked already, so B is the only row that changes. Select-all must not be
    // unticked and ticked again while the rows are still incomplete.
    EXPECT_EQ(host.ticks, (std::vector<std::string> {"B on"})) << "no untick of " << all << " on the way";
    EXPECT_TRUE(row(0)->isChecked());
    EXPECT_EQ(host.log, (std::vector<std::string> {"index 0"}));
}

TEST_F(CheckListFixture, AHostThatEmptiesTheBoardWhileSelectAllTicksTheRowsEndsTheClickThere)
{
    list.enableSelectAll(true, L"All");
    row(0)->setCheck(true);
    RowTicks host;
    // Runs at the tick of the first row that changes, while the list is still going through the
    // rows, and removes them all, including the select-all row being clicked.
    host.onTick = [&] { list.dropDownBoard()->removeAllMenuItem(); };
    root.setEventHandler(&host);
    // A weak pointer, because the row is expected to be gone when the click returns.
    plix::WeakPtr<Item> selectAll(row(0));
    test::tolerateDiagnostic("item is nullptr");
    row(0)->click();
    EXPECT_FALSE(selectAll) << "the select-all row had no event open on it";
    EXPECT_EQ(list.dropDownBoard()->menuItemCount(), 0);
    EXPECT_TRUE(host.log.empty()) << "no pick is reported for a row that is gone";
    // Taken out before the next row is added: "D" arrives ticked, and its report would otherwise
    // empty the board again.
    host.onTick = nullptr;
    list.addItem(Info(L"D"), true);
    // Only "D" is there; the select-all row does not come back with it.
    EXPECT_EQ(list.dropDownBoard()->menuItemCount(), 1);
}

TEST_F(CheckListFixture, ARowTheHostSetsBackInItsAnswerIsStoredAsItShows)
{
    // The host refuses every tick of B, on each road a tick takes.
    RowTicks host;
    host.onTick = [&] {
        for (int index = 0; index < list.dropDownBoard()->menuItemCount(); ++index) {
            CheckButton* each = row(index);
            // Rows are found by caption because their positions shift with the select-all row. The
            // isChecked() test also ends the recursion: unticking B is reported to this host in
            // turn, which then finds nothing left to undo.
            if (each->info()->caption() == L"B" && each->isChecked())
                each->setCheck(false);
        }
    };
    root.setEventHandler(&host);
    // The host unticks B while this call is still reporting it. The list therefore has to store
    // what the row shows after the report, not the true it was given.
    list.setItemStatus(1, true, true);
    EXPECT_FALSE(row(1)->isChecked());
    EXPECT_EQ(list.getCurrentStatus(), (std::vector<bool> {true, false, true})) << "set by the host";
    EXPECT_EQ(list.info()->caption(), L"A,C");

    list.enableSelectAll(true, L"All");
    row(0)->setCheck(true);
    row(0)->click();
    EXPECT_EQ(list.getCurrentStatus(), (std::vector<bool> {true, false, true})) << "ticked by select-all";
    // B is enabled and unticked, so the rows are not complete and select-all has to lose the tick
    // it was clicked with.
    EXPECT_FALSE(row(0)->isChecked()) << "select-all shows ticked with B unticked";

    // The fourth item bears the same caption, so the host refuses it too. The result has four
    // entries, as the select-all row has no status of its own.
    list.addItem(Info(L"B"), true);
    EXPECT_EQ(list.getCurrentStatus(), (std::vector<bool> {true, false, true, false})) << "added ticked";
}

TEST_F(CheckListFixture, ASwitchedOffListStaysOffWhileItsRowsChange)
{
    DropdownMenuControlAdpatation& board = *list.dropDownBoard();
    // An explicit switch-off, as opposed to the state that follows from the rows; the two must not
    // be mixed up when a row changes.
    board.setBoardEnable(false);
    ASSERT_FALSE(list.enabled());
    list.setItemEnabled(1, false);
    // Enabling a row is what would switch an owner back on if only its rows counted; here the
    // explicit switch-off outweighs it.
    list.setItemEnabled(1, true);
    EXPECT_FALSE(list.enabled()) << "a row that can be changed again does not switch the list on";
    board.setBoardEnable(true);
    EXPECT_TRUE(list.enabled());
    list.setItemEnabled(0, false);
    // B and C are still enabled, so losing A does not switch the list off.
    EXPECT_TRUE(list.enabled());
}

TEST_F(CheckListFixture, ClosingItsBoardReportsEveryState)
{
    list.dropDownBoard()->onClosed();
    // The states come in item order, for A, B and C, and include the unchecked one.
    EXPECT_EQ(handler.boardStates, (std::vector<bool> {true, false, true}));
    DropDownBoard other(&root);
    TOVI_EXPECT_WARNING("invaild board pointer");
    // The list accepts the closing of its own board only; another one draws the warning.
    list.onDropDownBoardClosed(&other);
}

TEST(CheckButton, CheckIconFolderEndsWithASeparator)
{
    ButtonTreeRoot root;
    CheckButton button(&root);
    EXPECT_EQ(button.checkIconPath(), L":/images/CheckBox/");
    button.setCheckIconPath(L":/images/Ticks");
    EXPECT_EQ(button.checkIconPath(), L":/images/Ticks/");
    button.setCheckIconPath(L"C:\\ticks\\");
    // A path that already ends in a backslash stays as it is and gets no slash added.
    EXPECT_EQ(button.checkIconPath(), L"C:\\ticks\\");
}

}  // namespace

namespace {

TEST(ItemEventDispatcher, ACommandThatDestroysItsButtonEndsTheClickThere)
{
    ButtonTreeRoot root;
    ButtonTreeHandler handler;
    root.setEventHandler(&handler);
    struct Rebuild : IButtonControlHandler {
        // Destroys the button from inside its own click, while the dispatcher still has work to do
        // on it.
        void onClicked() override { button.reset(); }
        bool onSupportToSelect() const override { return false; }
        // The command owns the button, so it can destroy it in its answer.
        plix::OwnerPtr<ButtonEx> button;
    } command;
    ButtonControl control(&command, plix::makeOwner<Info>(L"Rebuild"));
    command.button = ButtonEx::make(EItemType::PushButton, &root);
    control.subscribe(command.button.get());
    // Comes from destroying an item that still has an event open on it.
    TOVI_EXPECT_WARNING("This item is on event!");
    root.eventDispatcher()->onClicked(command.button.get());
    // The host hears the step before the command runs. The later steps are dropped, because the
    // button they would report no longer exists.
    EXPECT_EQ(handler.log, (std::vector<std::string> {"preClicked"}));
}

TEST(ItemEventDispatcher, AHandlerReplacedDuringAClickHearsNoMore)
{
    ButtonTreeRoot root;
    ButtonTreeHandler first, second;
    root.setEventHandler(&first);
    PushButton button(&root);
    first.onClick = [] {};
    struct Swap : IButtonControlHandler {
        // Replaces the host's handler halfway through the click, after the first one has heard
        // "preClicked".
        void onClicked() override { root->setEventHandler(next); }
        bool onSupportToSelect() const override { return false; }
        ButtonTreeRoot* root;
        IItemEventHandler* next;
    } command;
    command.root = &root;
    command.next = &second;
    ButtonControl control(&command, plix::makeOwner<Info>(L"Swap"));
    control.subscribe(&button);
    root.eventDispatcher()->onClicked(&button);
    EXPECT_EQ(first.log, (std::vector<std::string> {"preClicked"}));
    // The new handler is not given the rest of a click whose beginning it never heard.
    EXPECT_TRUE(second.log.empty());
    control.unsubscribe(&button);
}

}  // namespace

// A command that answers each pick by selecting the picked row on every board of its menu, as a
// display of its state. A board selects a row by clicking it.
TEST(ButtonEx, ARowSelectedFromTheAnswerToItsOwnPickIsNotPickedAgain)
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
    command.control = &control;
    ButtonTreeRoot root;
    ButtonTreeHandler component;
    root.setEventHandler(&component);
    DropDownBoard board(&root);
    control.subscribe(&board);
    control.addMenuItem(Info(L"Grid"), DropdownMenuControlAdpatation::PushButtonItem, nullptr);
    control.addMenuItem(Info(L"Snap"), DropdownMenuControlAdpatation::PushButtonItem, nullptr);
    static_cast<ButtonEx*>(board.menuItem(1))->click();
    // One pick only. If the answer's select counted as a pick, each would cause the next until the
    // cap, leaving ten entries.
    EXPECT_EQ(command.picks, (std::vector<int> {1}));
    // Row 0 is picked and answered in the same way, so it also adds just one entry. The block
    // lasts only as long as the answer to the pick, which is why this later select gets through.
    control.selectMenuItem(0, nullptr);
    EXPECT_EQ(command.picks, (std::vector<int> {1, 0})) << "a later select is a click again";
    // The component sits on the other side of the board and hears each pick once too, in the same
    // order as the command.
    EXPECT_EQ(component.log, (std::vector<std::string> {"index 1", "index 0"}));
}
