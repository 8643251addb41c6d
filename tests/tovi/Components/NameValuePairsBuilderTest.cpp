/*
 * Feeds a set of value inputs through NameValuePairsBuilder into a grid and checks which items
 * come out, in which order and with which state. The set owns the inputs, and the tests keep bare
 * pointers to act as the host; a value changed through such a pointer shows in the row without
 * another build. Rows are disposable: clearing the grid and building again makes new ones from
 * what the inputs hold by then. Pointers to rows taken before a rebuild must therefore be fetched
 * again.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemPath.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/BoolValueInputGroup.h>
#include <tovi/Base/ValueInput/CheckListValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>
#include <tovi/Components/NameValuePairsBuilder.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QWidget>

namespace tovi {
namespace {

plix::OwnerPtr<Info> named(const wchar_t* caption)
{
    return plix::makeOwner<Info>(caption);
}

std::vector<plix::OwnerPtr<Info>> entries(std::initializer_list<const wchar_t*> captions)
{
    std::vector<plix::OwnerPtr<Info>> list;
    for (const wchar_t* caption : captions)
        list.push_back(named(caption));
    return list;
}

// Hands the object over from the derived owner to one of the base type, which is what the sets and
// groups take. The source is left empty, so a bare pointer to the derived input has to be taken
// before this call.
template<class T> plix::OwnerPtr<ValueInputBase> base(plix::OwnerPtr<T> input)
{
    return plix::OwnerPtr<ValueInputBase>(input.release());
}

/// A host's set of inputs and the grid a panel fills from it; `rebuild` shows the panel again.
class Builder : public ::testing::Test {
protected:
    // The toolbar creates the grid; the fixture just keeps a pointer to it.
    Builder() { grid = toolbar.addNameValuePairs(); }

    // The builder is a temporary and is gone when this returns, so rows that go on following their
    // inputs can't rely on it. The inputs are passed as bare pointers and stay with the set.
    void build() { NameValuePairsBuilder(grid).build(set.rawContents(), nullptr); }
    void rebuild()
    {
        grid->clearContents();
        build();
    }
    template<class T> T* valueAt(std::size_t index) const
    {
        // Null means that the entry is no name-value pair or that its value is of another type
        // than asked for. An index past the end throws from at() instead.
        auto* row = itemCast<NameValuePair>(grid->rawContents().at(index));
        return row ? itemCast<T>(row->value()) : nullptr;
    }

    Toolbar toolbar {plix::UniqueString::Find("BuilderTest", true)};
    NameValuePairs* grid = nullptr;
    // Declared last and so destroyed first: the inputs go while the toolbar and its rows still
    // exist.
    ValueInputSet set;
};

TEST_F(Builder, FillsRowsAndOneCollapsibleBlockInTheOrderOfTheSet)
{
    auto flagName = named(L"Visible");
    auto flag = plix::makeOwner<BoolValueInput>(1, true, flagName);
    // The typed pointer is kept for the later calls, as ownership is about to pass through base()
    // into the set.
    BoolValueInput* visible = flag.get();
    auto groupTitle = named(L"Size");
    auto group = plix::makeOwner<ValueInputGroup>(2, groupTitle);
    auto widthName = named(L"Width");
    auto widthOwned = plix::makeOwner<TextValueInput>(3, L"10", false, widthName, L"mm");
    TextValueInput* widthInput = widthOwned.get();
    plix::OwnerPtr<ValueInputBase> width = base(std::move(widthOwned));
    auto idName = named(L"Id");
    plix::OwnerPtr<ValueInputBase> id = base(plix::makeOwner<TextValueInput>(4, L"A7", true, idName, L""));
    group->add(width);
    group->add(id);
    auto units = entries({L"mm", L"cm", L"m", L"km"});
    auto unitName = named(L"Unit");
    // 2 is an index into the units, so "m" is the selected one.
    auto unitOwned = plix::makeOwner<ListValueInput>(5, units, 2, false, unitName);
    ListValueInput* unitInput = unitOwned.get();
    plix::OwnerPtr<ValueInputBase> unit = base(std::move(unitOwned));
    plix::OwnerPtr<ValueInputBase> flagBase = base(std::move(flag));
    plix::OwnerPtr<ValueInputBase> groupBase = base(std::move(group));
    set.add(flagBase);
    set.add(groupBase);
    set.add(unit);
    // Disabled before the build, so the new rows have to read this state from the inputs; enabling
    // one later checks the other way, a change which reaches a row that already exists.
    visible->setEnable(false);
    unitInput->setEnable(false);

    build();

    // Four inputs hold values, but the grid has three entries: "Width" and "Id" lie in the block
    // of their group.
    ASSERT_EQ(grid->rawContents().size(), 3u);
    Check* check = valueAt<Check>(0);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->checkState(), eChecked);
    EXPECT_FALSE(check->enabled());
    // The name of the widget is the path of the parent item with the caption added, so changing a
    // caption changes the name by which the widget can be found.
    EXPECT_EQ(check->qtObjectName(), check->parent()->path().wstr() + L"/Visible");

    auto* block = itemCast<NameValuePairBlock>(grid->rawContents()[1]);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->wantToCollapse());
    ASSERT_TRUE(block->info());
    EXPECT_EQ(block->info()->caption(), L"Size");
    ASSERT_EQ(block->rawContents().size(), 2u);
    auto* widthText = itemCast<Text>(itemCast<NameValuePair>(block->rawContents()[0])->value());
    auto* idText = itemCast<Text>(itemCast<NameValuePair>(block->rawContents()[1])->value());
    ASSERT_TRUE(widthText && idText);
    EXPECT_EQ(widthText->text(), L"10");
    // The unit is kept apart from the value: the text is "10", not "10mm".
    EXPECT_EQ(widthText->suffix(), L"mm");
    EXPECT_FALSE(widthText->isReadOnly());
    EXPECT_TRUE(idText->isReadOnly());

    List* list = valueAt<List>(2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items().size(), 4u);
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    EXPECT_FALSE(list->enabled());
    // The two disabled inputs leave their neighbour alone; being enabled is a matter of each row.
    EXPECT_TRUE(widthText->enabled());

    // The rows follow the host without any call on the grid.
    visible->setValue(false);
    visible->setEnable(true);
    EXPECT_EQ(check->checkState(), eUnchecked);
    EXPECT_TRUE(check->enabled());
    widthInput->setValue(L"12");
    EXPECT_EQ(widthText->text(), L"12");
    // The host sets an index here, not a caption: 0 moves the list from "m" to "mm".
    unitInput->setValue(0);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
}

TEST_F(Builder, AShownAgainPanelTicksWhatTheInputsHoldNow)
{
    auto boxes = entries({L"Top", L"Bottom", L"Side"});
    auto facesName = named(L"Faces");
    auto faces = plix::makeOwner<BoolValueInputGroup>(
        1, boxes, std::vector<bool> {true, false, false}, ECheckGroupStyle::CheckBoxes, facesName);
    BoolValueInputGroup* facesInput = faces.get();
    auto option = plix::makeOwner<CheckListValueInputOption>();
    // The option and the board's property are opposites: not keeping it open makes closeOnClick()
    // true below.
    option->keepOpenOnClick = false;
    // Flags are given for "A" and "B" alone; the build has to cope with "C" having none.
    option->itemsEnabled = {true, false};
    auto layers = plix::makeOwner<CheckListValueInput>(
        2, named(L"Layers"), entries({L"A", L"B", L"C"}), std::vector<bool> {false, false, true}, option);
    CheckListValueInput* layersInput = layers.get();
    plix::OwnerPtr<ValueInputBase> facesBase = base(std::move(faces));
    plix::OwnerPtr<ValueInputBase> layersBase = base(std::move(layers));
    set.add(facesBase);
    set.add(layersBase);

    build();
    CheckListButton* button = valueAt<CheckListButton>(1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getCurrentStatus(), (std::vector<bool> {false, false, true}));
    // The button wears the caption of the ticked entry: {false, false, true} gives "C", and after
    // the host's {true, false, false} it is "A".
    EXPECT_EQ(button->info()->caption(), L"C");
    ASSERT_TRUE(button->dropDownBoard());
    EXPECT_TRUE(button->dropDownBoard()->closeOnClick());

    // One change by the user on the group's row, one by the host on the check list.
    CheckGroup* group = valueAt<CheckGroup>(0);
    ASSERT_NE(group, nullptr);
    // Goes through the control shared by the input and its row, with the row named as the source,
    // as a click on the second box would. The input must take the change in, because the row is
    // thrown away by the rebuild.
    facesInput->checkGroupControl()->setCheckStatus(1, true, group);
    layersInput->setValue({true, false, false});

    rebuild();
    group = valueAt<CheckGroup>(0);
    button = valueAt<CheckListButton>(1);
    ASSERT_TRUE(group && button);
    // The group began as {true, false, false} and the user ticked index 1, so the new row shows
    // {true, true, false}. Rows made from the initial values would miss the second tick.
    EXPECT_TRUE(group->GetCheckStatus(0));
    EXPECT_TRUE(group->GetCheckStatus(1));
    EXPECT_FALSE(group->GetCheckStatus(2));
    EXPECT_EQ(button->getCurrentStatus(), (std::vector<bool> {true, false, false}));
    EXPECT_EQ(button->info()->caption(), L"A");
}

TEST_F(Builder, SkipsWhatItCannotShowAndPlacesAWidgetAtEveryBuild)
{
    auto outerTitle = named(L"Outer");
    auto outer = plix::makeOwner<ValueInputGroup>(1, outerTitle);
    auto innerTitle = named(L"Inner");
    auto inner = plix::makeOwner<ValueInputGroup>(2, innerTitle);
    auto hiddenName = named(L"Hidden");
    // Sits two groups deep, inside "Inner" inside "Outer", to show what becomes of inputs in a
    // nested group.
    plix::OwnerPtr<ValueInputBase> hidden = base(plix::makeOwner<BoolValueInput>(3, false, hiddenName));
    inner->add(hidden);
    plix::OwnerPtr<ValueInputBase> innerBase = base(std::move(inner));
    outer->add(innerBase);
    plix::OwnerPtr<ValueInputBase> outerBase = base(std::move(outer));
    plix::OwnerPtr<ValueInputBase> nothing;
    // Lives on the stack, so no row may ever delete it; a row that took ownership would destroy an
    // object that was not made with new.
    QWidget preview;
    QWidget* widget = &preview;
    auto agentName = named(L"Preview");
    plix::OwnerPtr<ValueInputBase> agent = base(plix::makeOwner<WidgetAgentValueInput>(4, widget, agentName, false));
    set.add(outerBase);
    set.add(nothing);
    set.add(agent);

    // Two are expected for one build, in step with the two things that are left out: the nested
    // group and the empty entry. They have to be announced before build() raises them.
    TOVI_EXPECT_WARNING("false");
    TOVI_EXPECT_WARNING("false");
    build();
    // Three entries went into the set and two come out: the empty one takes no row, and the widget
    // moves up to index 1.
    ASSERT_EQ(grid->rawContents().size(), 2u);
    auto* block = itemCast<NameValuePairBlock>(grid->rawContents()[0]);
    ASSERT_NE(block, nullptr);
    // The outer block is still made, but the inner group is dropped whole; its input is not lifted
    // into the outer block.
    EXPECT_TRUE(block->rawContents().empty());
    WidgetAgent* placed = valueAt<WidgetAgent>(1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->qtWidget(), widget);

    // The row only borrows the widget: the next showing places it again.
    TOVI_EXPECT_WARNING("false");
    TOVI_EXPECT_WARNING("false");
    // Removes the row but must leave the widget alive, since the same pointer is expected in the
    // new row below.
    grid->clearContents();
    build();
    ASSERT_EQ(grid->rawContents().size(), 2u);
    placed = valueAt<WidgetAgent>(1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->qtWidget(), widget);
    // Confirms the loan after the second build: the agent does not claim the widget, so its owner
    // remains the one who deletes it.
    EXPECT_FALSE(placed->transferOwnership());
}

}  // namespace
}  // namespace tovi
