/*
 * Covers what value inputs have in common: change hooks, the enabled flag, user data, class
 * queries and groups that own their inputs. A probe logs its hooks along with the value visible at
 * that moment, which shows both whether a hook ran and whether it ran before or after the value
 * was stored. The group tests follow ownership: adding an input empties the caller's pointer, and
 * destroying the group destroys the input.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace tovi;

namespace {

using Log = std::vector<std::string>;

// An input that logs its hooks with the value it sees at that moment.
class Probe : public ValueInput<std::vector<bool>> {
public:
    // Starts with one ticked element, so setting {true} again is no change.
    Probe(Log& log) : ValueInput(7, {true}), log(log) { }
    using ValueInput::setValueNoiselessly;

protected:
    // The held value is still the old one here and next is the coming one; by the time of
    // onPostValueChanged the new value is stored. Going from one element to two logs "pre 1->2",
    // then "post 2".
    void onPreValueChanged(const std::vector<bool>& next) override
    {
        log.push_back("pre " + std::to_string(value().size()) + "->" + std::to_string(next.size()));
    }
    void onPostValueChanged() override { log.push_back("post " + std::to_string(value().size())); }
    void onPostAbilityChanged() override { log.push_back(isEnable() ? "enabled" : "disabled"); }

private:
    Log& log;
};

TEST(ValueInput, RunsItsHooksOnlyForANewValueAndFlag)
{
    Log log;
    Probe input(log);
    input.setValue({true});
    input.setEnable(true);
    EXPECT_TRUE(log.empty());

    input.setValue({true, false});
    // Logs "pre 2->2": the comparison looks at the elements and not just at the size.
    input.setValue({true, true});  // same size, another element
    // Stores the value without running either hook, so no "pre 2->1" shows up in the log.
    input.setValueNoiselessly({false});
    EXPECT_EQ(input.value(), std::vector<bool> {false});
    input.setEnable(false);
    input.setEnable(false);
    EXPECT_EQ(log, (Log {"pre 1->2", "post 2", "pre 2->2", "post 2", "disabled"}));
    EXPECT_FALSE(input.isEnable());
}

TEST(ValueInput, KeepsOnlyTheLastUserDatum)
{
    Log log;
    Probe input(log);
    EXPECT_TRUE(input.userData().empty());
    input.setUserData(std::string("first"));
    input.setUserData(42);
    // The second datum replaces the first even though its type differs; the string is not kept
    // beside the number.
    EXPECT_FALSE(input.userData().is<std::string>());
    EXPECT_EQ(input.userData().cast<int>(), 42);
}

plix::OwnerPtr<Info> named(const wchar_t* caption)
{
    return plix::makeOwner<Info>(caption);
}

TEST(ValueInput, AnswersItsOwnClassAndItsBases)
{
    auto name = named(L"flag");
    BoolValueInput flag(1, false, name);
    ValueInputSet set;
    auto title = named(L"group");
    ValueInputGroup group(2, title);
    Log log;
    Probe plain(log);

    EXPECT_EQ(flag.QueryObject(BoolValueInput::ClassType()), &flag);
    // The cast gives the address of the base part, which is what a query for a base class must
    // return.
    EXPECT_EQ(flag.QueryObject(ValueInputBase::ClassType()), static_cast<ValueInputBase*>(&flag));
    EXPECT_EQ(flag.QueryObject(TextValueInput::ClassType()), nullptr);
    EXPECT_EQ(flag.QueryObject(nullptr), nullptr);
    EXPECT_EQ(flag.ObjectKind(), BoolValueInput::ClassType());
    EXPECT_STREQ(flag.ObjectKind(), "tovi::BoolValueInput");
    // Probe declares no class of its own, so it reports that of its base.
    EXPECT_EQ(plain.ObjectKind(), ValueInputBase::ClassType());

    EXPECT_EQ(set.QueryObject(ValueInputGroup::ClassType()), static_cast<ValueInputGroup*>(&set));
    EXPECT_EQ(set.QueryObject(ValueInputSet::ClassType()), &set);
    // The relation holds one way only: a set answers as a group, but a plain group does not answer
    // as a set.
    EXPECT_EQ(group.QueryObject(ValueInputSet::ClassType()), nullptr);
    EXPECT_EQ(group.QueryObject(ValueInputGroup::ClassType()), &group);
}

TEST(ValueInputGroup, KeepsItsInputsInOrderAndDestroysThemWithItself)
{
    ValueInputSet set;
    EXPECT_EQ(set.id(), 0);
    // A set built without arguments still has an Info, equal to a default one, so callers get no
    // null.
    ASSERT_NE(set.info(), nullptr);
    EXPECT_EQ(*set.info(), Info());
    EXPECT_TRUE(set.contents().empty());

    auto title = named(L"Size");
    auto group = plix::makeOwner<ValueInputGroup>(5, title);
    EXPECT_EQ(title.get(), nullptr);
    EXPECT_EQ(group->info()->caption(), L"Size");
    std::vector<ValueInputBase*> added;
    for (std::uint16_t id : {11, 12, 13}) {
        auto name = named(L"row");
        plix::OwnerPtr<ValueInputBase> input = plix::makeOwner<BoolValueInput>(id, false, name);
        // The address is noted before add, which takes the input over and leaves this pointer
        // empty.
        added.push_back(input.get());
        group->add(input);
        EXPECT_EQ(input.get(), nullptr);
    }
    EXPECT_EQ(group->rawContents(), added);

    // A group is itself an input, so it can be moved into a base pointer and nested in a set.
    plix::OwnerPtr<ValueInputBase> asInput = std::move(group);
    set.add(asInput);
    plix::OwnerPtr<ValueInputBase> nothing;
    set.add(nothing);
    ASSERT_EQ(set.rawContents().size(), 2u);
    // An empty pointer is not dropped but kept as a null entry, so code walking rawContents has to
    // expect null.
    EXPECT_EQ(set.rawContents()[1], nullptr);

    auto owner = std::make_unique<ValueInputSet>();
    auto name = named(L"row");
    plix::OwnerPtr<ValueInputBase> input = plix::makeOwner<BoolValueInput>(1, false, name);
    // Watches without owning, so that it can tell afterwards whether the input died with its set.
    plix::WeakPtr<ValueInputBase> watched(input.get());
    owner->add(input);
    owner.reset();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
