/*
 * Pins down how an ItemEventDispatcher wraps handler calls in ItemEvent frames: who is marked as
 * on event, how nested dispatches restore the outer frame, and what happens when the sender dies
 * or an item is null. The fixture sets one recording handler on the root, and the tests call the
 * dispatcher directly. Most assertions run inside the handler's `during` callback, because a frame
 * can be inspected only while it is open. The last test replaces the tree's handler from a
 * control's command in mid-dispatch.
 */
#include "support/Diagnostics.h"
#include "support/TestItems.h"

#include <tovi/Base/Items/ItemEvent.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/CheckControl.h>
#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/Text.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace tovi::test {
namespace {

/// Records the events it hears and runs `during` inside each.
class RecordingHandler : public IItemEventHandler {
public:
    void onPreClicked(Item* item) override { hear("preClicked", item); }
    void onClicked(Item* item) override { hear("clicked", item); }
    void onHovered(Item* item, bool, void*) override { hear("hovered", item); }
    bool onKeyDown(Item* item, int, bool, bool, bool, bool) override
    {
        hear("keyDown", item);
        return true;
    }
    void onSearchFinished(const std::wstring&) override { hear("searchFinished", nullptr); }
    // Yes to every question, so that a null item's no comes from the dispatcher.
    bool onDragOff(Tab*) override { return yes("dragOffTab"); }
    bool onDragOff(TreeNode*) override { return yes("dragOffNode"); }
    bool onDoesApproveOfSwitching(WorkspaceTabBar*, WorkspaceTab*, WorkspaceTab*) override
    {
        return yes("approveSwitch");
    }
    bool onValidateText(Text*, const std::wstring&, std::wstring*) override { return yes("validate"); }

    std::vector<std::string> heard;
    // Optional. It receives the event's name, so a test can act in one event and leave the others
    // alone.
    std::function<void(const std::string&)> during;

private:
    bool yes(const std::string& what)
    {
        hear(what, nullptr);
        return true;
    }
    // The item is ignored; tests read the sender from the open frame. The name is logged before
    // `during` runs, so events dispatched from inside `during` come later in the log than the
    // event that caused them.
    void hear(const std::string& what, Item*)
    {
        heard.push_back(what);
        if (during)
            during(what);
    }
};

class ItemEventTest : public ::testing::Test {
protected:
    // The handler is set on the root alone; `item`, two levels down, gets its dispatcher through
    // the tree.
    ItemEventTest()
    {
        root.setEventHandler(&handler);
        parent = root.add<TestItem>();
        item = parent->add<TestItem>();
    }
    ItemEventDispatcher& dispatcher() { return *item->eventDispatcher(); }

    // Declared before `root` so that it is destroyed after the tree that points to it.
    RecordingHandler handler;
    TestRoot root;
    TestItem* parent = nullptr;
    TestItem* item = nullptr;
};

TEST_F(ItemEventTest, AnOpenFrameNamesItsEventAndKeepsTheSenderAndItsAncestorsOnEvent)
{
    // Proves that the callback ran. An ASSERT that fails in the lambda leaves only the lambda, so
    // this flag would stay false and fail the test too.
    bool checked = false;
    handler.during = [&](const std::string&) {
        ItemEvent* frame = ItemEvent::current();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->sender(), item);
        EXPECT_EQ(frame->whatsThis(), "tovi::ItemEventDispatcher::onHovered");
        EXPECT_TRUE(item->isOnEvent());
        EXPECT_TRUE(root.isOnEvent());
        // A new child of the root is neither the sender nor one of its ancestors, so it must not
        // be marked although its parent is.
        EXPECT_FALSE(root.add<TestItem>()->isOnEvent());
        checked = true;
    };
    dispatcher().onHovered(item, true, nullptr);
    EXPECT_TRUE(checked);
    EXPECT_EQ(ItemEvent::current(), nullptr);
    EXPECT_FALSE(root.isOnEvent());
}

TEST_F(ItemEventTest, AClickAcceptedBeforeItIsForwardedStopsThere)
{
    dispatcher().onClicked(item);
    // An unaccepted click reaches the handler in two steps, and accepting it in the first must
    // suppress the second.
    EXPECT_EQ(handler.heard, (std::vector<std::string> {"preClicked", "clicked"}));

    handler.heard.clear();
    handler.during = [](const std::string& what) {
        if (what == "preClicked")
            ItemEvent::current()->setAccepted();
    };
    dispatcher().onClicked(item);
    EXPECT_EQ(handler.heard, (std::vector<std::string> {"preClicked"}));
}

TEST_F(ItemEventTest, NestedFramesRestoreTheOuterOneAndAnEventWithoutItemMarksNothing)
{
    std::vector<ItemEvent*> inner;
    // The nested dispatches re-enter this same lambda and take the else branch. So `inner` gets
    // the click's frame from preClicked, then the frame seen in hovered, then the one seen in
    // searchFinished.
    handler.during = [&](const std::string& what) {
        if (what == "clicked") {
            ItemEvent* outer = ItemEvent::current();
            dispatcher().onHovered(parent, true, nullptr);
            dispatcher().onSearchFinished(L"text");
            EXPECT_EQ(ItemEvent::current(), outer);
        } else {
            inner.push_back(ItemEvent::current());
        }
    };
    dispatcher().onClicked(item);
    ASSERT_EQ(inner.size(), 3u);  // preClicked, hovered, searchFinished
    EXPECT_NE(inner[1], inner[0]);
    // A hover has a sender and opens a frame of its own. A finished search has no item, so its
    // handler still sees the click's frame as the current one.
    EXPECT_EQ(inner[2], inner[0]);
}

TEST_F(ItemEventTest, NullItemsAreIgnoredAndAnswerFalse)
{
    // The casts choose between the two onDragOff overloads, which a bare nullptr would leave
    // ambiguous.
    const std::pair<const char*, std::function<bool(ItemEventDispatcher&)>> questions[] = {
        {"key down", [](ItemEventDispatcher& d) { return d.onKeyDown(nullptr, 0, false, false, false, false); }},
        {"drag off a tab", [](ItemEventDispatcher& d) { return d.onDragOff(static_cast<Tab*>(nullptr)); }},
        {"drag off a node", [](ItemEventDispatcher& d) { return d.onDragOff(static_cast<TreeNode*>(nullptr)); }},
        {"approve a switch",
            [](ItemEventDispatcher& d) { return d.onDoesApproveOfSwitching(nullptr, nullptr, nullptr); }},
        {"validate a text", [](ItemEventDispatcher& d) { return d.onValidateText(nullptr, L"", nullptr); }},
    };
    for (const auto& [what, ask] : questions)
        EXPECT_FALSE(ask(dispatcher())) << what;
    dispatcher().onClicked(nullptr);
    EXPECT_TRUE(handler.heard.empty());
    // The counter-check: with a real item the handler's yes comes through, so the answers above
    // were false because of the null item.
    EXPECT_TRUE(dispatcher().onKeyDown(item, 0, false, false, false, false));
}

TEST_F(ItemEventTest, ASenderDestroyedDuringItsEventIsNotTouchedAgain)
{
    handler.during = [&](const std::string&) {
        TOVI_EXPECT_WARNING("This item is on event!");
        parent->remove(item);
        // The frame outlives its sender and reports null instead of a dangling pointer. Handlers
        // that may destroy the item have to check for that.
        EXPECT_EQ(ItemEvent::current()->sender(), nullptr);
    };
    dispatcher().onHovered(item, true, nullptr);
    // The ancestors outlive the sender, so closing the frame must still clear their marks.
    EXPECT_FALSE(root.isOnEvent());
    EXPECT_EQ(ItemEvent::current(), nullptr);
}

/// Hears a control's changes and runs what the test gave it, as a command may.
struct ControlHandler : ITextControlHandler, ICheckControlHandler {
    void onTextChanged(const std::wstring&) override { during(); }
    void onCheckStateChanged(bool) override { during(); }
    // Must be set before a change is dispatched: the overrides call it unchecked, and an empty
    // std::function throws.
    std::function<void()> during;
};

/// Hears the mirrored events that reach the tree's handler.
struct TreeHandler : IItemEventHandler {
    void onTextChanged(Text*) override { ++heard; }
    void onCheckStatusChanged(Check*, bool) override { ++heard; }
    int heard = 0;
};

TEST(ItemEventDispatcher, AControlThatReplacesTheTreesHandlerMidEventEndsTheOldDispatch)
{
    TreeHandler before;
    TreeHandler after;
    TestRoot root;
    auto* text = root.add<Text>();
    auto* check = root.add<Check>();
    ControlHandler commands;
    // Runs from within the control's reaction to the event, which is how the handler changes while
    // the dispatcher is still working.
    commands.during = [&] { root.setEventHandler(&after); };
    TextControl textControl(&commands, false, plix::makeOwner<Info>(L"Name"));
    CheckControl checkControl(&commands, plix::makeOwner<Info>(L"Snap"));
    textControl.subscribe(text);
    checkControl.subscribe(check);

    const std::pair<const char*, std::function<void(ItemEventDispatcher&)>> events[] = {
        {"text", [&](ItemEventDispatcher& dispatcher) { dispatcher.onTextChanged(text); }},
        {"check", [&](ItemEventDispatcher& dispatcher) { dispatcher.onCheckStatusChanged(check, true); }},
    };
    for (const auto& [what, dispatch] : events) {
        // Each round ends with `after` installed, so the next one has to put `before` back.
        root.setEventHandler(&before);
        dispatch(*root.eventDispatcher());
        // The old handler hears nothing because the command replaced it before its turn came; the
        // new one hears nothing because the dispatch ends instead of carrying on with it.
        EXPECT_EQ(before.heard, 0) << what;
        EXPECT_EQ(after.heard, 0) << what;
    }
    // Unsubscribed while both ends exist; the controls are declared after `root` and so are
    // destroyed before its items.
    textControl.unsubscribe(text);
    checkControl.unsubscribe(check);
}

}  // namespace
}  // namespace tovi::test
