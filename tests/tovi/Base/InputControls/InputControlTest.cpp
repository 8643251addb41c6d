/*
 * Checks how a control spreads one change: first to its handler, then to the subscribed items in
 * subscription order, leaving out the item the change came from. Handler and items write into one
 * shared log, so the order of calls can be compared as a list. Reaction callbacks let a test step
 * into the middle of that walk to destroy the control or an item, or to set a newer value. The
 * drop-down menu tests ask the same of boards and a command that hold whole vectors of states.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/CheckControl.h>
#include <tovi/Base/InputControls/DropdownMenuControl.h>
#include <tovi/Base/InputControls/ListControl.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tovi;

namespace {

using Log = std::vector<std::string>;

// A list item as the control sees it: it records what it is told and may run a reaction.
class ListItem : public ListControlAdpatation {
public:
    ListItem(std::string name, Log& log, const plix::UniqueString* location = nullptr)
        : name(std::move(name)), log(log), location(location)
    {
    }
    ~ListItem() override = default;

    void onAbilityChanged(bool enabled) override
    {
        log.push_back(name + (enabled ? " enabled" : " disabled"));
        // Sampled during the call, because the flag is down again by the time the test regains
        // control.
        notifyingInside = inputControl()->isNotifying();
        // Stored before the reaction runs. A reaction that sets the state again re-enters this
        // method, and its newer value has to be the last one written.
        shownEnabled = enabled;
        if (abilityReaction)
            abilityReaction(enabled);
    }
    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override
    {
        locations.insert(location);
    }
    void onCurrentIndexChanged(int index) override
    {
        log.push_back(name + " " + std::to_string(index));
        notifyingInside = inputControl()->isNotifying();
        // Everything that needs the control happens before the reaction, since the reaction may
        // destroy it; inputControl() is not used afterwards.
        current = index;
        if (reaction)
            reaction();
    }

    std::string name;
    Log& log;
    const plix::UniqueString* location;
    std::function<void()> reaction;
    std::function<void(bool)> abilityReaction;
    bool notifyingInside = false;
    bool shownEnabled = true;
    // Stays at -1 until the first index arrives, which keeps "never told" apart from "told 0".
    int current = -1;
};

class ListHandler : public IListControlHandler {
public:
    explicit ListHandler(Log& log) : log(log) { }
    int onGetCurrentIndex() const override { return 0; }
    void onCurrentIndexChanged(int index) override
    {
        // Logged ahead of the reaction, so a change made from inside it appears later in the log
        // than the change that caused it.
        log.push_back("handler " + std::to_string(index));
        if (reaction)
            reaction(index);
    }
    Log& log;
    std::function<void(int)> reaction;
};

struct ListFixture : ::testing::Test {
    ListFixture()
    {
        // The list stays empty. The indexes the tests send, such as 2 or 7, still reach the items,
        // so they are not checked against the number of entries.
        std::vector<plix::OwnerPtr<Info>> entries;
        plix::OwnerPtr<Info> info;
        control = std::make_unique<ListControl>(&handler, false, entries, info);
        for (ListItem* item : {&a, &b, &c})
            control->subscribe(item);
    }

    // Declaration order matters here. The handler and the items hold references to the log, so it
    // comes first; the control comes last and is therefore destroyed first, while its items still
    // exist.
    Log log;
    ListHandler handler {log};
    ListItem a {"A", log}, b {"B", log}, c {"C", log};
    std::unique_ptr<ListControl> control;
};

TEST_F(ListFixture, ChangeTellsTheHandlerOnceThenEveryItemButTheSourceInSubscriptionOrder)
{
    control->setCurrentIndex(2, &b);
    EXPECT_EQ(log, (Log {"handler 2", "A 2", "C 2"}));
    EXPECT_TRUE(a.notifyingInside);
    EXPECT_FALSE(control->isNotifying());

    log.clear();
    control->setCurrentIndex(1, nullptr);
    EXPECT_EQ(log, (Log {"handler 1", "A 1", "B 1", "C 1"}));
}

TEST_F(ListFixture, StateIsBroadcastToEveryItemEachTimeWithoutFrameOrHandler)
{
    control->setEnabled(false);
    // The repeated value is deliberate: a state is broadcast without being compared to the current
    // one, so two calls on three items give six log lines.
    control->setEnabled(false);
    EXPECT_EQ(log, (Log {"A disabled", "B disabled", "C disabled", "A disabled", "B disabled", "C disabled"}));
    EXPECT_FALSE(a.notifyingInside);
    EXPECT_FALSE(control->isEnabled());
}

TEST_F(ListFixture, WithoutHandlerNobodyIsToldAndTheFrameCloses)
{
    std::vector<plix::OwnerPtr<Info>> entries;
    plix::OwnerPtr<Info> info;
    ListControl lonely(nullptr, false, entries, info);
    // Writes into the same log as the fixture's items, so a stray call to any of them would show
    // up as well.
    ListItem item("D", log);
    lonely.subscribe(&item);
    lonely.setCurrentIndex(3, nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(lonely.isNotifying());
}

TEST_F(ListFixture, BadSubscriptionsAssertAndChangeNothing)
{
    TOVI_EXPECT_WARNING("false");
    control->subscribe(&a);  // twice
    std::vector<plix::OwnerPtr<Info>> entries;
    plix::OwnerPtr<Info> info;
    ListControl other(nullptr, false, entries, info);
    TOVI_EXPECT_WARNING("false");
    other.subscribe(&a);  // bound elsewhere
    // The refused subscription leaves the item bound to its first control.
    EXPECT_EQ(a.inputControl(), control.get());

    // Belongs to a check control, not a list control, so subscribing it has to fail and leave it
    // unbound.
    class CheckItem : public CheckControlAdpatation {
        void onAbilityChanged(bool) override { }
        void onCollectLocation(std::set<const plix::UniqueString*>&) const override { }
        void onCheckStateChanged(bool) override { }
    } check;
    TOVI_EXPECT_WARNING("false");
    control->subscribe(&check);  // another kind
    EXPECT_EQ(check.inputControl(), nullptr);

    ListItem stranger("S", log);
    TOVI_EXPECT_WARNING("false");
    control->unsubscribe(&stranger);
}

TEST_F(ListFixture, LocationsAddToTheCallersSet)
{
    const auto* left = plix::UniqueString::Find("LeftToolbar");
    const auto* right = plix::UniqueString::Find("RightToolbar");
    a.location = left;
    b.location = right;
    c.location = left;
    std::set<const plix::UniqueString*> locations;
    EXPECT_TRUE(control->getLocations(locations));
    // Items A and C share a location and the set keeps it once, so three items yield two
    // locations.
    EXPECT_EQ(locations, (std::set<const plix::UniqueString*> {left, right}));
    EXPECT_TRUE(control->doesLocateAt(right));
    EXPECT_FALSE(control->doesLocateAt(plix::UniqueString::Find("Elsewhere")));

    std::vector<plix::OwnerPtr<Info>> entries;
    plix::OwnerPtr<Info> info;
    ListControl empty(nullptr, false, entries, info);
    // A control without items also answers true and must keep what the caller had put into the
    // set.
    std::set<const plix::UniqueString*> untouched {left};
    EXPECT_TRUE(empty.getLocations(untouched));
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(ListFixture, DyingItemsLeaveAndADyingControlUnbindsItsItems)
{
    {
        // Leaves the scope while still subscribed. Its destruction has to take it off the
        // control's list, or the next change would call a dead item.
        ListItem passing("P", log);
        control->subscribe(&passing);
    }
    control->setCurrentIndex(4, nullptr);
    EXPECT_EQ(log, (Log {"handler 4", "A 4", "B 4", "C 4"}));

    // Runs inside the walk, when A has been told and B and C are still waiting, so the control
    // dies with its own loop open.
    a.reaction = [&] {
        TOVI_EXPECT_WARNING("It is very dangerous to delete the input control that is notifying!");
        control.reset();
    };
    control->setCurrentIndex(5, nullptr);  // must stop at A without touching the dead control
    EXPECT_EQ(a.inputControl(), nullptr);
    EXPECT_EQ(b.inputControl(), nullptr);
    // Still the 4 of the previous change: B never heard the 5, which shows that the walk ended at
    // A.
    EXPECT_EQ(b.current, 4);
}

TEST_F(ListFixture, AnItemThatDestroysAnotherDuringTheWalkSkipsIt)
{
    auto doomed = std::make_unique<ListItem>("D", log);
    control->subscribe(doomed.get());
    // D subscribed last, so it is still ahead in the walk when B destroys it; the walk must notice
    // that and not call it.
    b.reaction = [&] { doomed.reset(); };
    control->setCurrentIndex(7, nullptr);
    EXPECT_EQ(log, (Log {"handler 7", "A 7", "B 7", "C 7"}));
}

TEST_F(ListFixture, ANewerValueSetByTheHandlerIsTheOneEveryItemKeeps)
{
    handler.reaction = [&](int index) {
        // Only a 1 is corrected. The nested call comes back through this handler with 0, and
        // without the condition it would go on without end.
        if (index == 1)
            control->setCurrentIndex(0, nullptr);  // the owner corrects the value
    };
    control->setCurrentIndex(1, &a);
    // A is the source of the 1 and would not be told in that round, but the nested change names no
    // source, so A hears the 0 too. The outer round must not then overwrite B and C with its older
    // 1.
    EXPECT_EQ(a.current, 0);
    EXPECT_EQ(b.current, 0);
    EXPECT_EQ(c.current, 0);
    EXPECT_FALSE(control->isNotifying());
}

TEST_F(ListFixture, AStateAnItemSetsAgainInItsAnswerIsTheOneEveryItemEndsOn)
{
    a.abilityReaction = [&](bool enabled) {
        // Called while B and C still wait for the "disabled" of the outer round. The nested round
        // tells all three "enabled"; if the outer one then carried on with its old value, B and C
        // would end up disabled.
        if (!enabled)
            control->setEnabled(true);
    };
    control->setEnabled(false);
    EXPECT_TRUE(control->isEnabled());
    for (const ListItem* item : {&a, &b, &c})
        EXPECT_TRUE(item->shownEnabled) << item->name << " shows the state that was replaced";
}

// A board of a drop-down menu that shows the ticks it is told, and may answer one.
class CheckBoard : public DropdownMenuControlAdpatation {
public:
    explicit CheckBoard(DropdownMenuControl& control) : ticks(4, false) { control.subscribe(this); }
    void onCollectLocation(std::set<const plix::UniqueString*>&) const override { }
    void onCheckStatusChanged(const std::vector<bool>& statuses) override
    {
        // Copied before the answer runs, because the answer may destroy the vector that the
        // parameter refers to.
        ticks = statuses;
        if (answer)
            answer();
    }
    // Uses at(), so an index beyond the four rows throws instead of writing outside the vector.
    void onCheckStatusChanged(int index, bool checked) override { ticks.at(static_cast<std::size_t>(index)) = checked; }
    void onItemsVisibilityAndAbilityChanged(const std::vector<bool>& visible, const std::vector<bool>&) override
    {
        shown = visible;
        if (answer)
            answer();
    }

    std::vector<bool> ticks;
    std::vector<bool> shown;
    std::function<void()> answer;
};

// The command behind the menu: it holds the ticks and answers each change it hears.
struct CheckCommand : IDropdownMenuControlHandler {
    void onCheckStatusChanged(const std::vector<bool>& statuses) override
    {
        // The command stores the change before it answers, so an answer that changes the ticks
        // again leaves the newer ones in place.
        ticks = statuses;
        if (answerWhole)
            answerWhole();
    }
    void onCheckStatusChanged(int index, bool checked) override
    {
        ticks.at(static_cast<std::size_t>(index)) = checked;
        if (answerRow)
            answerRow();
    }
    std::vector<bool> ticks = std::vector<bool>(4, false);
    std::function<void()> answerWhole;
    std::function<void()> answerRow;
};

TEST(DropdownMenuControl, EveryBoardEndsOnTheTicksTheCommandHoldsWhateverItsAnswerChanges)
{
    struct Case {
        const char* what;
        // Sets up the command's answer and makes the first change, as from the first board.
        void (*run)(DropdownMenuControl& control, CheckCommand& command, CheckBoard& source);
    };
    const Case cases[] = {
        {"a row ticked, answered by a whole-menu change",
            [](DropdownMenuControl& control, CheckCommand& command, CheckBoard& source) {
                command.answerRow = [&] {
                    command.answerRow = nullptr;
                    control.setCheckStatus(std::vector<bool>(4, false), nullptr);
                };
                source.ticks[1] = true;
                // The command first holds {false, true, false, false}, then its answer clears all
                // four. The source has to be told that clearing too, although it was left out of
                // the round for its own tick.
                control.setCheckStatus(1, true, &source);
            }},
        {"a whole-menu change, answered by a row unticked",
            [](DropdownMenuControl& control, CheckCommand& command, CheckBoard& source) {
                command.answerWhole = [&] {
                    command.answerWhole = nullptr;
                    control.setCheckStatus(0, false, nullptr);
                };
                source.ticks.assign(4, true);
                // All four ticks go on, then the answer takes the first one off, so every board
                // should end on {false, true, true, true}.
                control.setCheckStatus(std::vector<bool>(4, true), &source);
            }},
    };
    for (const Case& c : cases) {
        CheckCommand command;
        DropdownMenuControl control(&command, plix::makeOwner<Info>());
        CheckBoard first(control), second(control), third(control);
        c.run(control, command, first);
        // Compared with what the command holds, not with fixed values, so the rule tested is
        // agreement between boards and command.
        for (const CheckBoard* board : {&first, &second, &third})
            EXPECT_EQ(board->ticks, command.ticks) << c.what;
    }
}

TEST(DropdownMenuControl, BoardsToldAfterTheOwnerOfTheStatesWentGetThemAll)
{
    CheckCommand command;
    DropdownMenuControl control(&command, plix::makeOwner<Info>());
    CheckBoard first(control), second(control), third(control);
    // A panel that owns the states, rebuilt by the command's answer and by the first board's.
    auto panel = std::make_unique<std::vector<bool>>(std::vector<bool> {true, false, true, false});
    command.answerWhole = [&] { panel.reset(); };
    // The vector passed in is destroyed by the command's answer, before the first board is told.
    // The boards can show the four values only if they are handed on from a copy made earlier.
    control.setCheckStatus(*panel, nullptr);
    for (const CheckBoard* board : {&first, &second, &third})
        EXPECT_EQ(board->ticks, (std::vector<bool> {true, false, true, false}));

    auto shownRows = std::make_unique<std::vector<bool>>(std::vector<bool> {false, true, true, true});
    first.answer = [&] { shownRows.reset(); };
    control.setItemsVisibleAndEnabled(*shownRows, std::vector<bool>(4, true));
    // The first board destroys the vector after taking its own copy, so the boards that matter are
    // the two told after it.
    for (const CheckBoard* board : {&second, &third})
        EXPECT_EQ(board->shown, (std::vector<bool> {false, true, true, true}));
}

}  // namespace
