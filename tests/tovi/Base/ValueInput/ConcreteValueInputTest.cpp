/*
 * Pins down the order in which each kind of value input stores a change, announces it and passes
 * it on to its rows. Fake rows subscribe to an input's control and a recorder subscribes to the
 * notification centre; both write to one shared log, so a single comparison shows who was told,
 * what, and in which order. A change enters either through the input, as a host makes it, or
 * through the control together with the row that made it. Further cases cover inputs without a
 * control, an input destroyed while it notifies, a widget handed over, and a host that answers an
 * edit with another value.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/BoolValueInputGroup.h>
#include <tovi/Base/ValueInput/CheckListValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>
#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

using namespace tovi;

namespace {

using Log = std::vector<std::string>;

// Every value-input change event, with what the row showed at that moment.
class ChangeRecorder : public INotificationCenterEventHandler {
public:
    explicit ChangeRecorder(Log& log) : log(log)
    {
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this);
    }
    ~ChangeRecorder() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }

    void onEvent(INotificationCenterEventArgs* args) override
    {
        // QueryObject yields null for an event of another class, so such events leave neither a
        // log line nor an entry in inputs.
        auto* change = args
            ? static_cast<ValueInputChangeEventArgs*>(args->QueryObject(ValueInputChangeEventArgs::ClassType()))
            : nullptr;
        if (!change)
            return;
        // Tests compare these pointers by address only; the input may be gone by the time they are
        // read.
        inputs.push_back(change->valueInput());
        log.push_back("event");
        // Runs after the line is logged, so an event raised by the reaction itself is logged
        // behind this one. The reaction may destroy the input, so nothing here touches it
        // afterwards.
        if (reaction)
            reaction();
    }

    Log& log;
    std::vector<ValueInputBase*> inputs;
    std::function<void()> reaction;
};

// Base of the fake rows: wraps a control's adaptation interface and turns each callback into a log
// line that starts with the row's name, which tells two rows of one control apart.
template<class Adaptation> class Row : public Adaptation {
public:
    Row(std::string name, Log& log) : name(std::move(name)), log(log) { }
    void onAbilityChanged(bool enabled) override { log.push_back(name + (enabled ? " enabled" : " disabled")); }
    void onCollectLocation(std::set<const plix::UniqueString*>&) const override { }

protected:
    void say(const std::string& what) { log.push_back(name + " " + what); }

    std::string name;
    Log& log;
};

struct CheckRow : Row<CheckControlAdpatation> {
    using Row::Row;
    void onCheckStateChanged(bool checked) override { say(checked ? "on" : "off"); }
};
struct GroupRow : Row<CheckGroupControlAdpatation> {
    using Row::Row;
    void onCurrentIndexChanged(int index) override { say("index " + std::to_string(index)); }
    void onCheckStatusChanged(int index, bool checked) override
    {
        say("box " + std::to_string(index) + (checked ? " on" : " off"));
    }
};
struct ListRow : Row<ListControlAdpatation> {
    using Row::Row;
    void onCurrentIndexChanged(int index) override { say("index " + std::to_string(index)); }
};
struct TextRow : Row<TextControlAdpatation> {
    using Row::Row;
    // Converts character by character to narrow characters, which is enough for the plain digits
    // used here.
    void onTextChanged(const std::wstring& text) override { say(std::string(text.begin(), text.end())); }
};
struct BoardRow : Row<DropdownMenuControlAdpatation> {
    using Row::Row;
    void onCheckStatusChanged(const std::vector<bool>& statuses) override
    {
        // One digit for each row, in row order: false, true, true becomes "011". This tells the
        // callback for the whole set apart from the one for a single row, which logs "row 0 on".
        std::string ticks;
        for (bool status : statuses)
            ticks += status ? '1' : '0';
        say("ticks " + ticks);
    }
    void onCheckStatusChanged(int index, bool checked) override
    {
        say("row " + std::to_string(index) + (checked ? " on" : " off"));
    }
    void setBoardEnable(bool enabled) override { say(enabled ? "board enabled" : "board disabled"); }
};

plix::OwnerPtr<Info> named(const wchar_t* caption)
{
    return plix::makeOwner<Info>(caption);
}

// The entries share one caption because the tests tell them apart by index.
std::vector<plix::OwnerPtr<Info>> entries(int count)
{
    std::vector<plix::OwnerPtr<Info>> infos;
    for (int i = 0; i < count; ++i)
        infos.push_back(named(L"entry"));
    return infos;
}

struct ValueInputs : ::testing::Test {
    // Must stay ahead of recorder, which is built with a reference to it and is destroyed first.
    Log log;
    ChangeRecorder recorder {log};
};

// A host's setValue is announced once, before the rows follow; a row's edit is stored and
// announced once, and every row but the one that changed follows.
TEST_F(ValueInputs, FlagAnnouncesEachChangeOnceBeforeTheRowsFollow)
{
    auto name = named(L"Visible");
    BoolValueInput input(1, false, name);
    CheckRow a("a", log), b("b", log);
    input.checkControl()->subscribe(&a);
    input.checkControl()->subscribe(&b);

    input.setValue(true);
    // The value is already true, so this second call adds nothing to the log.
    input.setValue(true);
    EXPECT_EQ(log, (Log {"event", "a on", "b on"}));

    log.clear();
    // The second argument names the row that made the change. It already shows the new state, so
    // only b is told.
    input.checkControl()->check(false, &a);
    EXPECT_FALSE(input.value());
    EXPECT_EQ(log, (Log {"event", "b off"}));

    log.clear();
    // The flag is already false, yet the report still raises an event and reaches a. The check
    // against the present value made by setValue does not apply to changes coming from a row.
    input.checkControl()->check(false, &b);  // an item reports the value it already had
    EXPECT_EQ(log, (Log {"event", "a off"}));
    // Three events in all: one from the two setValue calls and one from each row's report.
    EXPECT_EQ(recorder.inputs, (std::vector<ValueInputBase*>(3, &input)));

    log.clear();
    input.setEnable(false);
    EXPECT_EQ(log, (Log {"a disabled", "b disabled"}));
}

TEST_F(ValueInputs, ListTextAndGroupAnnounceEachChangeOnce)
{
    auto listName = named(L"Unit");
    auto listEntries = entries(3);
    ListValueInput list(2, listEntries, 0, false, listName);
    ListRow listRow("list", log);
    list.listControl()->subscribe(&listRow);

    auto textName = named(L"Width");
    TextValueInput text(3, L"10", false, textName, L"mm");
    TextRow textRow("text", log);
    text.textControl()->subscribe(&textRow);

    auto groupName = named(L"Sides");
    auto boxes = entries(2);
    BoolValueInputGroup group(4, boxes, {true, false}, ECheckGroupStyle::CheckBoxes, groupName);
    // The value is a pair of a box index and its state; with boxes 1, 0 it starts as box 0,
    // ticked.
    EXPECT_EQ(group.value(), std::make_pair(0, true));
    EXPECT_FALSE(group.IsExclusive());
    GroupRow groupRow("group", log);
    group.checkGroupControl()->subscribe(&groupRow);

    list.setValue(2);
    text.setValue(L"12");
    // Box 1 is already unticked, but the pair {1, false} differs from the held {0, true}, so it
    // counts as a change: one event and one call to the row.
    group.setValue({1, false});
    EXPECT_EQ(log, (Log {"event", "list index 2", "event", "text 12", "event", "group box 1 off"}));
    EXPECT_EQ(text.textSuffix(), L"mm");

    log.clear();
    // Each control has a single row, and that row is the sender, so the log holds three events and
    // no row lines. The list already stands at 2 and is announced all the same.
    list.listControl()->setCurrentIndex(2, &listRow);
    text.textControl()->setText(L"14", &textRow);
    group.checkGroupControl()->setCheckStatus(1, true, &groupRow);
    EXPECT_EQ(log, (Log {"event", "event", "event"}));
    EXPECT_EQ(list.value(), 2);
    EXPECT_EQ(text.value(), L"14");
    EXPECT_EQ(group.value(), std::make_pair(1, true));

    log.clear();
    list.setEnable(false);
    EXPECT_EQ(log, (Log {"list disabled"}));
}

TEST_F(ValueInputs, ExclusiveGroupChoosesOneBoxAndRefusesAnIndexOutsideItsBoxes)
{
    auto name = named(L"Align");
    auto boxes = entries(3);
    BoolValueInputGroup radios(5, 2, boxes, ECheckGroupStyle::RadioButtons, name);
    ASSERT_NE(radios.checkGroupControl(), nullptr);
    EXPECT_TRUE(radios.IsExclusive());
    // The exclusive constructor takes the chosen index instead of a list of states: 2 of three
    // boxes gives 0, 0, 1.
    EXPECT_EQ(radios.checkGroupControl()->GetCheckStatus(), (std::vector<bool> {false, false, true}));
    GroupRow row("radios", log);
    radios.checkGroupControl()->subscribe(&row);
    radios.setValue({0, true});
    EXPECT_EQ(log, (Log {"event", "radios index 0"}));

    // Valid indexes for three boxes are 0 to 2, so this tries one past the end and one below the
    // start. The input then has no control, and setValue and setEnable must still work on the
    // input's own state.
    for (int bad : {3, -1}) {
        auto badName = named(L"Align");
        auto badBoxes = entries(3);
        TOVI_EXPECT_WARNING("status[value]不存在");
        BoolValueInputGroup broken(6, bad, badBoxes, ECheckGroupStyle::RadioButtons, badName);
        EXPECT_EQ(broken.checkGroupControl(), nullptr);
        broken.setValue({1, true});
        broken.setEnable(false);
        EXPECT_EQ(broken.value(), std::make_pair(1, true));
        EXPECT_FALSE(broken.isEnable());
    }
}

TEST_F(ValueInputs, CheckListShowsAHostValueSilentlyAndAnnouncesTheClosedBoard)
{
    auto option = plix::makeOwner<CheckListValueInputOption>();
    option->itemsEnabled = {true, false};
    // The constructor takes the option over and leaves the owner empty, so the raw pointer is
    // taken beforehand. It is used below only while the input is alive.
    const CheckListValueInputOption* kept = option.get();
    CheckListValueInput input(7, named(L"Layers"), entries(3), {true, false, false}, option);
    EXPECT_EQ(option.get(), nullptr);
    EXPECT_EQ(input.listControl()->inputControlHandler(), static_cast<IInputControlHandler*>(&input));
    BoardRow a("a", log), b("b", log);
    DropdownMenuControl* rows = input.listControl()->dropdownMenuControl();
    rows->subscribe(&a);
    rows->subscribe(&b);

    input.setValue({false, true, true});
    EXPECT_EQ(input.value(), (std::vector<bool> {false, true, true}));
    // Unlike the flag, list, text and group inputs, this one raises no event for a host value; the
    // rows still get the whole set.
    EXPECT_EQ(log, (Log {"a ticks 011", "b ticks 011"}));

    log.clear();
    rows->setCheckStatus(0, true, &a);  // a row ticked while the board is open
    rows->setCheckStatus({true, true, true}, &a);  // the board closed
    // A tick on an open board only goes to the other board, as a single row. The closing report
    // with the complete set is what raises the event, and only then is b sent "111".
    EXPECT_EQ(log, (Log {"b row 0 on", "event", "b ticks 111"}));
    EXPECT_EQ(input.value(), (std::vector<bool> {true, true, true}));

    log.clear();
    input.setEnable(false);
    input.setEnable(true);
    // The boards are told through setBoardEnable and not through onAbilityChanged, which would
    // have logged "a disabled".
    EXPECT_EQ(log, (Log {"a board disabled", "b board disabled", "a board enabled", "b board enabled"}));
    EXPECT_TRUE(input.listControl()->isEnabled());

    const auto* answered = static_cast<const ICheckListControlHandler&>(input).onGetListControlAdaptationOption();
    EXPECT_EQ(answered, kept);
    EXPECT_TRUE(kept->isItemEnabled(0));
    EXPECT_FALSE(kept->isItemEnabled(1));
    EXPECT_TRUE(kept->isItemEnabled(2));  // no entry: the row may be changed
    // An option without any flags also leaves its rows changeable.
    EXPECT_TRUE(CheckListValueInputOption().isItemEnabled(0));
}

TEST_F(ValueInputs, AnInputDestroyedByTheHostsHandlerEndsTheChangeQuietly)
{
    auto name = named(L"Visible");
    // Held by pointer so that the reaction can destroy it in the middle of setValue.
    auto input = std::make_unique<BoolValueInput>(1, false, name);
    CheckRow row("row", log);
    input->checkControl()->subscribe(&row);
    recorder.reaction = [&] { input.reset(); };
    TOVI_EXPECT_WARNING("delete the input control that is notifying");
    input->setValue(true);
    EXPECT_EQ(input, nullptr);
    // The event is raised before the rows are told, so once the input is gone the row must not get
    // its "on".
    EXPECT_EQ(log, (Log {"event"}));
}

TEST_F(ValueInputs, WidgetAgentHandsItsWidgetOnOnce)
{
    // Lives on the stack, so nobody else may delete it; the false passed to the input comes back
    // as transferOwnership().
    QWidget widget;
    auto name = named(L"Preview");
    WidgetAgentValueInput input(8, &widget, name, false);
    WidgetAgentControl* control = input.widgetAgentControl();
    EXPECT_FALSE(control->transferOwnership());
    EXPECT_EQ(control->info()->caption(), L"Preview");
    EXPECT_EQ(control->takeAwayQtWidget(), &widget);
    // The first call gives the widget away, and a later one gets null instead of the same pointer
    // again.
    EXPECT_EQ(control->takeAwayQtWidget(), nullptr);
}

// A host may answer a row's edit by setting the group's value back: the other row ends on the
// host's value, not on the edit it refused.
TEST_F(ValueInputs, AGroupsRowsEndOnTheValueTheHostAnswersAnEditWith)
{
    for (const bool exclusive : {false, true}) {
        auto name = named(L"Sides");
        auto boxes = entries(2);
        auto group = exclusive
            ? std::make_unique<BoolValueInputGroup>(4, 0, boxes, ECheckGroupStyle::RadioButtons, name)
            : std::make_unique<BoolValueInputGroup>(
                4, boxes, std::vector<bool> {true, false}, ECheckGroupStyle::CheckBoxes, name);
        GroupRow a("a", log), b("b", log);
        CheckGroupControl* control = group->checkGroupControl();
        control->subscribe(&a);
        control->subscribe(&b);
        // The log belongs to the fixture, so on the second pass it still holds the lines of the
        // first.
        log.clear();
        // The host keeps box 0 ticked: an untick, or a choice of box 1, is answered with box 0.
        recorder.reaction = [&] { group->setValue({0, true}); };
        // Row a makes the edit, which raises the first event. The reaction sets box 0 ticked,
        // which raises the second and runs the reaction again; that third request equals the held
        // value, so the nesting ends there.
        if (exclusive)
            control->setCheckStatus(1, true, &a);
        else
            control->setCheckStatus(0, false, &a);
        // The reaction refers to group, which is destroyed at the end of this pass.
        recorder.reaction = nullptr;

        EXPECT_EQ(group->value(), std::make_pair(0, true)) << exclusive;
        EXPECT_EQ(control->GetCheckStatus(), (std::vector<bool> {true, false})) << exclusive;
        const std::string answer = exclusive ? "index 0" : "box 0 on";
        // Row a is told as well, although it made the edit, because the answer comes from the host
        // and a still shows the refused state. No line for the refused edit may reach b.
        EXPECT_EQ(log, (Log {"event", "event", "a " + answer, "b " + answer})) << exclusive;
    }
}

}  // namespace
