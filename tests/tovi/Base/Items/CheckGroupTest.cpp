/*
 * Check groups are tested here without a Qt view, through the group items, the control they
 * subscribe to and the dispatcher that carries a user's change. Two groups share one root, and
 * separate recorders sit behind the control and the root, so a change in one group can be followed
 * to both recorders and to the other group. A user's change is played in two steps: the group's
 * state is set quietly, then the dispatcher is told. Groups are unsubscribed before their control
 * goes out of scope.
 */
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/RootItem.h>

#include <gtest/gtest.h>

namespace tovi {
namespace {

class GroupRoot : public RootItem {
public:
    GroupRoot() : RootItem("tovi::GroupRoot::GroupRoot", EItemType::Toolbar, nullptr) { }

protected:
    void onDisconnectFromMyQtItem() override { }
};

// Records reports about single entries and discards index changes, so a change of selection leaves
// no trace in `changes`. The state query has a fixed answer: entry 0, off.
struct GroupHandler : ICheckGroupControlHandler {
    std::vector<std::pair<int, bool>> changes;
    std::pair<int, bool> onGetCheckState() override { return {0, false}; }
    void onCurrentIndexChanged(int) override { }
    void onCheckStatusChanged(int index, bool checked) override { changes.emplace_back(index, checked); }
};

struct GroupEvents : IItemEventHandler {
    std::vector<std::pair<int, bool>> changes;
    // Overrides the overload for a group and an entry number; reports about a single Check are not
    // recorded here.
    void onCheckStatusChanged(CheckGroup*, int index, bool checked) override { changes.emplace_back(index, checked); }
};

class CheckGroupTest : public ::testing::Test {
protected:
    CheckGroupTest() { root.setEventHandler(&events); }

    /// A control of `style` with three boxes.
    plix::OwnerPtr<CheckGroupControl> makeControl(ECheckGroupStyle style, ECheckGroupDirection direction)
    {
        plix::OwnerPtr<Info> info = plix::makeOwner<Info>(L"Mode");
        std::vector<plix::OwnerPtr<Info>> entries;
        for (const wchar_t* caption : {L"Line", L"Arc", L"Spline"})
            entries.push_back(plix::makeOwner<Info>(caption));
        // The vector holds three false values, one per caption, so all boxes start off. The
        // control is given the address of the fixture's handler and must not outlive it.
        return plix::makeOwner<CheckGroupControl>(&handler, style, info, entries, std::vector<bool>(3), direction);
    }

    GroupHandler handler;
    GroupEvents events;
    GroupRoot root;
    CheckGroup group {&root};
    CheckGroup other {&root};
};

TEST_F(CheckGroupTest, TheBoundControlDecidesStyleAndDirection)
{
    EXPECT_EQ(-1, group.GetSelectedIndex());
    EXPECT_EQ(ECheckGroupStyle::CheckBoxes, group.GetCheckGroupStyle());
    EXPECT_EQ(ECheckGroupDirection::Vertical, group.GetDirection());
    // `controlDirection` is what the control is built with, `direction` what the group must then
    // return. Each case passes the opposite of the expected value, which shows that the style
    // decides: a ButtonList built as Vertical still yields Horizontal.
    struct Case {
        ECheckGroupStyle style;
        ECheckGroupDirection controlDirection;
        ECheckGroupDirection direction;
    };
    for (Case c :
        {Case {ECheckGroupStyle::CheckBoxes, ECheckGroupDirection::Horizontal, ECheckGroupDirection::Vertical},
            Case {ECheckGroupStyle::RadioButtons, ECheckGroupDirection::Horizontal, ECheckGroupDirection::Vertical},
            Case {ECheckGroupStyle::ButtonList, ECheckGroupDirection::Vertical, ECheckGroupDirection::Horizontal}}) {
        plix::OwnerPtr<CheckGroupControl> control = makeControl(c.style, c.controlDirection);
        control->subscribe(&group);
        EXPECT_EQ(c.style, group.GetCheckGroupStyle());
        EXPECT_EQ(c.direction, group.GetDirection());
        control->unsubscribe(&group);
    }
}

TEST_F(CheckGroupTest, StatesStayWithTheirNumbersAndMissingOnesReadFalse)
{
    for (const wchar_t* caption : {L"a", L"b", L"c"})
        group.AddItem(plix::makeOwner<Info>(caption));
    // State 2 is set while "c" is at position 2. Deleting at 3 is out of range; deleting at 0
    // leaves "b", "c". Inserting at 3 or -1 is then ignored, and inserting at 2 appends "end",
    // which now reads the state once set for "c".
    group.SetCheckStatus(2, true, true);
    EXPECT_FALSE(group.GetCheckStatus(0));
    group.DeleteItemAt(3);
    group.DeleteItemAt(0);
    group.InsertItemAt(3, plix::makeOwner<Info>(L"past"));
    group.InsertItemAt(-1, plix::makeOwner<Info>(L"before"));
    group.InsertItemAt(2, plix::makeOwner<Info>(L"end"));
    // An assertion rather than an expectation, because the next line indexes entry 2.
    ASSERT_EQ(3u, group.GetItemInfos().size());
    EXPECT_EQ(L"end", group.GetItemInfos()[2]->caption());
    EXPECT_TRUE(group.GetCheckStatus(2)) << "deleting an entry moves no state";
}

TEST_F(CheckGroupTest, AUserChangeReachesTheHandlerAndTheOtherGroupsOnce)
{
    plix::OwnerPtr<CheckGroupControl> control
        = makeControl(ECheckGroupStyle::CheckBoxes, ECheckGroupDirection::Vertical);
    control->subscribe(&group);
    control->subscribe(&other);
    group.SetCheckStatus(1, true, false);
    root.eventDispatcher()->onCheckStatusChanged(&group, 1, true);
    // The extra parentheses keep the commas in the template arguments and braces from splitting
    // the macro's arguments.
    EXPECT_EQ((std::vector<std::pair<int, bool>>({{1, true}})), handler.changes);
    EXPECT_EQ((std::vector<std::pair<int, bool>>({{1, true}})), events.changes);
    EXPECT_TRUE(other.GetCheckStatus(1));

    // A change made at the control moves both groups, not just the one that did not start the
    // previous change.
    control->setCurrentIndex(2, nullptr);
    EXPECT_EQ(2, group.GetSelectedIndex());
    EXPECT_EQ(2, other.GetSelectedIndex());
    control->unsubscribe(&group);
    control->unsubscribe(&other);
}

TEST_F(CheckGroupTest, AnExclusiveGroupFollowsTheEntryAnotherGroupOfTheSameInputPicked)
{
    plix::OwnerPtr<CheckGroupControl> control
        = makeControl(ECheckGroupStyle::RadioButtons, ECheckGroupDirection::Vertical);
    // Both groups start on entry 0, so the other group's move to entry 1 can come from nothing but
    // the report below.
    for (CheckGroup* one : {&group, &other}) {
        one->SetExclusive(true);
        one->SetSelectedIndex(0, false);
        control->subscribe(one);
    }
    // What the view does for a click on the second radio button of `group`.
    group.SetSelectedIndex(1, false);
    root.eventDispatcher()->onCheckStatusChanged(&group, 1, true);
    EXPECT_EQ(1, other.GetSelectedIndex()) << "the other group shows the picked entry";
    EXPECT_EQ((std::vector<std::pair<int, bool>>({{1, true}})), handler.changes);

    // A box turned off is no pick: a non-exclusive report of false moves no selection.
    control->setCheckStatus(1, false, nullptr);
    EXPECT_EQ(1, other.GetSelectedIndex());
    control->unsubscribe(&group);
    control->unsubscribe(&other);
}

}  // namespace
}  // namespace tovi
