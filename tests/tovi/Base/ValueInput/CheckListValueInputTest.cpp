/*
 * Checks how a CheckListValueInput and a CheckListButton follow each other once the button's
 * drop-down board subscribes to the input's control. A host value travels from the input through
 * that control to the board's rows and the button's caption, without raising an event. Ticks made
 * on the rows travel back when the board is reported closed, and that is when the change is
 * announced. Each test starts from three layers with the first one ticked.
 */
#include "support/ButtonTree.h"
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/ValueInput/CheckListValueInput.h>
#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <vector>

using namespace tovi;

namespace {

class ChangeCounter : public INotificationCenterEventHandler {
public:
    // The destructor takes the same pointer off the same channel, so the notification centre is
    // not left with a handler that no longer exists.
    ChangeCounter() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
    ~ChangeCounter() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
    void onEvent(INotificationCenterEventArgs* args) override
    {
        if (args && args->QueryObject(ValueInputChangeEventArgs::ClassType()))
            ++changes;
    }
    int changes = 0;
};

std::vector<plix::OwnerPtr<Info>> layers()
{
    std::vector<plix::OwnerPtr<Info>> infos;
    for (const wchar_t* caption : {L"Walls", L"Doors", L"Roof"})
        infos.push_back(plix::makeOwner<Info>(caption));
    return infos;
}

// The row of a panel: a check-list button filled from the input and its board bound to it.
struct CheckListRow : ::testing::Test {
    CheckListRow()
    {
        root.setEventHandler(&handler);
        // The counter is a member, so it already listens while this body runs. Filling and binding
        // the button must raise no event, or the counts of 0 and 1 expected by the tests would be
        // off.
        const std::vector<bool>& statuses = input.listControl()->getCheckStatus();
        for (std::size_t row = 0; row < statuses.size(); ++row)
            button.addItem(*input.listControl()->getList()[row], statuses[row]);
        input.listControl()->dropdownMenuControl()->subscribe(button.dropDownBoard());
    }

    plix::OwnerPtr<CheckListValueInputOption> option = plix::makeOwner<CheckListValueInputOption>();
    CheckListValueInput input {9, plix::makeOwner<Info>(L"Layers"), layers(), {true, false, false}, option};
    test::ButtonTreeRoot root;
    test::ButtonTreeHandler handler;
    CheckListButton button {&root};
    ChangeCounter counter;
};

TEST_F(CheckListRow, AHostValueShowsOnTheRowsAndTheFaceWithoutAnEvent)
{
    EXPECT_EQ(button.info()->caption(), L"Walls");
    input.setValue({false, true, true});
    EXPECT_EQ(button.getCurrentStatus(), (std::vector<bool> {false, true, true}));
    // The face joins the captions of the ticked rows in row order: statuses 0, 1, 1 give
    // "Doors,Roof".
    EXPECT_EQ(button.info()->caption(), L"Doors,Roof");
    EXPECT_EQ(counter.changes, 0);
}

TEST_F(CheckListRow, TheClosedBoardIsAnnouncedOnce)
{
    button.setItemStatus(2, true, true);
    // The rows now stand at 1, 0, 1 against the initial 1, 0, 0; closing the board hands that set
    // to the input and raises the single event.
    button.onDropDownBoardClosed(button.dropDownBoard());
    EXPECT_EQ(input.value(), (std::vector<bool> {true, false, true}));
    EXPECT_EQ(counter.changes, 1);
}

TEST_F(CheckListRow, DisablingTheInputDisablesTheButtonAndKeepsTheRowsOwnFlags)
{
    button.setItemEnabled(1, false);
    input.setEnable(false);
    EXPECT_FALSE(button.enabled());
    input.setEnable(true);
    EXPECT_TRUE(button.enabled());
    const DropDownBoard& board = *button.dropDownBoard();
    EXPECT_TRUE(board.menuItem(0)->enabled());
    // Row 1 was disabled on its own before the input was, so enabling the input again must not
    // enable it.
    EXPECT_FALSE(board.menuItem(1)->enabled());
}

TEST_F(CheckListRow, TheSelectAllRowFollowsAHostValue)
{
    button.enableSelectAll(true, L"Every layer");
    // The select-all row takes index 0 of the board. The same pointer is read after each setValue,
    // so the row has to be updated in place and not rebuilt.
    auto* all = itemCast<CheckButton>(button.dropDownBoard()->menuItem(0));
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(all->isChecked());
    input.setValue({true, true, true});
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(button.info()->caption(), L"Every layer");
    input.setValue({true, false, true});
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(button.info()->caption(), L"Walls,Roof");
    EXPECT_EQ(counter.changes, 0);
}

TEST_F(CheckListRow, AHostValueReachesARowTheUserCannotChangeAndSurvivesTheBoardClosing)
{
    button.setItemEnabled(1, false);
    input.setValue({true, true, false});
    EXPECT_EQ(button.getCurrentStatus(), (std::vector<bool> {true, true, false}));
    // Closing reports the rows back to the input. If the disabled row 1 were left out of that
    // report, the host's 1, 1, 0 would fall back to 1, 0, 0.
    button.onDropDownBoardClosed(button.dropDownBoard());
    EXPECT_EQ(input.value(), (std::vector<bool> {true, true, false}));
}

}  // namespace
