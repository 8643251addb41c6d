/*
 * Covers the Item tree: the order and lifetime of children, unique keys, change hooks, walks over
 * the tree, services found through the root, and kind tests. Items are built with add() under a
 * TestRoot or alone on a null parent, and hooks write "key:hook" entries to a HookLog, so the
 * order of a walk can be compared as a list. Several tests let a hook destroy part of the tree, or
 * all of it, while a walk is under way; a walk must not touch an item again once it is gone.
 */
#include "support/Diagnostics.h"
#include "support/TestItems.h"

#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/ItemInteriorEvent.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace tovi::test {
namespace {

// Copies the pointers out, so that a test can compare the children with a plain list.
std::vector<Item*> childrenOf(const Item& item)
{
    return {item.children().begin(), item.children().end()};
}

TEST(Item, ChildrenKeepTheOrderOfConstructionAndLeaveWhenDestroyed)
{
    TestRoot root;
    auto* first = root.add<TestItem>();
    auto* middle = root.add<TestItem>();
    auto* last = root.add<TestItem>();
    EXPECT_EQ(childrenOf(root), (std::vector<Item*> {first, middle, last}));
    EXPECT_EQ(middle->parent(), &root);
    EXPECT_EQ(middle->root(), &root);

    root.remove(middle);
    EXPECT_EQ(childrenOf(root), (std::vector<Item*> {first, last}));
    EXPECT_EQ(root.add<TestItem>()->parent(), &root);
    EXPECT_EQ(root.children().size(), 3u);
}

// A parent passed to a root is ignored: the root does not become a child of `other`.
TEST(Item, ARootHasNoParentWhateverItIsGiven)
{
    TestRoot other;
    TestRoot root("tovi::TestRoot::TestRoot", &other);
    EXPECT_TRUE(root.isRoot());
    EXPECT_TRUE(other.children().empty());
}

// Both items are plain heap objects, so the parent can be deleted first, against the usual order.
// That warns, yet it must also clear the child's parent pointer; otherwise deleting the child
// would reach into freed memory.
TEST(Item, ChildrenOutlivingTheirParentAreToldItIsGone)
{
    auto* parent = new TestItem(nullptr);
    auto* child = new TestItem(parent);
    TOVI_EXPECT_WARNING("m_children.empty()");
    delete parent;
    EXPECT_EQ(child->parent(), nullptr);
    delete child;
}

TEST(Item, AUniqueKeyIsSetOnceAndFreedWithItsItem)
{
    const plix::UniqueString* key = plix::UniqueString::Find("ItemTest.UniqueKey");
    TestRoot root;
    auto* first = root.add<TestItem>();
    auto* second = root.add<TestItem>();
    first->setUniqueKey(key);
    EXPECT_EQ(first->uniqueKey(), key);

    // Refused because `first` still holds this key; a key belongs to one item at a time.
    TOVI_EXPECT_WARNING("An invalid unique key!");
    second->setUniqueKey(key);
    // Refused because `first` already has a key, even though the new one is free.
    TOVI_EXPECT_WARNING("An invalid unique key!");
    first->setUniqueKey(plix::UniqueString::Find("ItemTest.Another"));
    TOVI_EXPECT_WARNING("An invalid unique key!");
    second->setUniqueKey(plix::UniqueString::Find(""));
    EXPECT_EQ(first->uniqueKey(), key);
    EXPECT_EQ(second->uniqueKey(), nullptr);

    root.remove(first);
    // The very key refused above is accepted now, since destroying its holder released it.
    second->setUniqueKey(key);
    EXPECT_EQ(second->uniqueKey(), key);
}

TEST(Item, CannotBeCopiedSoNoCopyTakesTheOriginalsPlaceOrKey)
{
    // A host's own item of nothing but plain members: a copy would carry the original's parent and
    // unique key, and its end would unlink the original from its parent and free the key.
    struct HostItem : Item {
        explicit HostItem(Item* parent) : Item("tovi::HostItem::HostItem", EItemType::Block, parent) { }
        void onDisconnectFromMyQtItem() override { }
    };
    // Checked as ordinary expectations, so a copyable Item shows up as a failed test and not as a
    // broken build.
    EXPECT_FALSE(std::is_copy_constructible_v<HostItem>);
    EXPECT_FALSE(std::is_copy_assignable_v<HostItem>);
}

TEST(Item, SettersCallTheirHookOnlyWhenTheValueChanges)
{
    struct Case {
        const char* hook;
        std::function<void(Item&)> setSame;
        std::function<void(Item&)> setOther;
    };
    const int info = 0;  // any address stands for an info
    const Case cases[] = {
        {"visibility", [](Item& item) { item.setVisible(true); }, [](Item& item) { item.setVisible(false); }},
        {"ability", [](Item& item) { item.setEnabled(true); }, [](Item& item) { item.setEnabled(false); }},
        {"badge", [](Item& item) { item.setBadgeVisible(false); }, [](Item& item) { item.setBadgeVisible(true); }},
        {"info", [](Item& item) { item.setInfo(nullptr); },
            [&](Item& item) { item.setInfo(reinterpret_cast<const Info*>(&info)); }},
    };
    for (const Case& test : cases) {
        HookLog log;
        TestItem item(nullptr);
        item.setKey(L"item");
        // Attached after the key is set, so that the log holds only what the setters under test
        // cause.
        item.setLog(&log);
        // A new item is visible and enabled and has no badge and no info, so this call repeats the
        // current value and must stay silent.
        test.setSame(item);
        EXPECT_TRUE(log.empty()) << test.hook;
        test.setOther(item);
        // The repeat must add nothing: the log ends with one entry for two calls.
        test.setOther(item);
        EXPECT_EQ(log, HookLog {std::string("item:") + test.hook});
    }
}

TEST(Item, AnAppearanceChangeReachesEachItemAfterItsChildren)
{
    HookLog log;
    TestRoot root;
    root.setKey(L"root");
    auto* a = root.add<TestItem>();
    a->setKey(L"A");
    auto* a1 = a->add<TestItem>();
    a1->setKey(L"A1");
    auto* b = root.add<TestItem>();
    b->setKey(L"B");
    for (TestItem* item : {a, a1, b})
        item->setLog(&log);
    root.setLog(&log);

    // Starts at a non-null dummy, so that reading null afterwards proves the change was called,
    // and called with null, as this root has no appearance setting.
    AppearanceSetting* seen = reinterpret_cast<AppearanceSetting*>(1);
    root.changeAppearanceSetting([&](AppearanceSetting* setting) { seen = setting; });
    EXPECT_EQ(seen, nullptr);
    // A1 comes before its parent A, then the sibling B, and the root last. A parent's hook can
    // therefore count on its children having been told.
    EXPECT_EQ(log, (HookLog {"A1:appearance", "A:appearance", "B:appearance", "root:appearance"}));
    // The change is called without a check for emptiness, so callers have to pass a real function.
    EXPECT_THROW(root.changeAppearanceSetting({}), std::bad_function_call);
}

/// An item whose appearance hook runs what the test gives it, as a host's item class may.
class HookedItem : public TestItem {
public:
    using TestItem::TestItem;
    // Left empty by default; then the hook does nothing.
    std::function<void()> onAppearance;

protected:
    void onPostAppearanceSettingChanged() override
    {
        if (onAppearance)
            onAppearance();
    }
};

TEST(Item, AnAppearanceChangeSurvivesHooksThatDestroyWhatItWalks)
{
    struct Case {
        const char* what;
        // Given the heap root, its child A and A's hooked child: makes the hook or the change
        // destroy something the walk would still reach.
        std::function<std::function<void(AppearanceSetting*)>(TestRoot*&, TestItem*, HookedItem*)> arrange;
    };
    const std::function<void(AppearanceSetting*)> nothing = [](AppearanceSetting*) {};
    const Case cases[] = {
        {"a hook that destroys its parent",
            [&](TestRoot*& root, TestItem* a, HookedItem* hooked) {
                // Removing A also destroys the hooked child whose hook is running, so the walk
                // comes back to find both the item and its parent gone.
                hooked->onAppearance = [root, a] { root->remove(a); };
                return nothing;
            }},
        {"a hook that destroys the whole tree",
            [&](TestRoot*& root, TestItem*, HookedItem* hooked) {
                // The root is captured by reference and nulled before the delete, so the loop
                // below can tell that the tree no longer exists.
                hooked->onAppearance = [&root] { delete std::exchange(root, nullptr); };
                return nothing;
            }},
        {"a change that destroys the root",
            [](TestRoot*& root, TestItem*, HookedItem*) {
                // Here the root dies in the change itself, before a hook has run, so the walk must
                // not start.
                return std::function<void(AppearanceSetting*)>(
                    [&root](AppearanceSetting*) { delete std::exchange(root, nullptr); });
            }},
    };
    for (const Case& test : cases) {
        auto* root = new TestRoot;
        auto* a = root->add<TestItem>();
        auto* hooked = a->add<HookedItem>();
        const auto change = test.arrange(root, a, hooked);
        root->changeAppearanceSetting(change);
        // Null when the case destroyed the root. Where it survives, A was its only child, so no
        // children may be left.
        if (root)
            EXPECT_TRUE(root->children().empty()) << test.what;
        delete root;
    }
}

/// An item that logs its key when it handles an interior event and then runs what the test gives it.
class InteriorItem : public TestItem {
public:
    // The log is kept by reference and must outlive the item; the loop below declares it before
    // the tree.
    InteriorItem(Item* parent, const wchar_t* key, HookLog& log) : TestItem(parent), m_log(log) { setKey(key); }
    std::function<void()> onInterior;

protected:
    void onInteriorEvent(ItemInteriorEvent*) override
    {
        // Logged before the callback runs, because the callback may destroy this item and its key
        // with it.
        m_log.push_back(plix::StringUtil::ToString(key()));
        if (onInterior)
            onInterior();
    }

private:
    HookLog& m_log;
};

TEST(Item, AnInteriorEventSurvivesHandlersThatDestroyWhatItWalks)
{
    struct Case {
        const char* what;
        bool preOrder;
        // Given the heap root, its child A, A's child B and A's sibling C: makes one handler
        // destroy something the walk would still reach.
        std::function<void(TestRoot*&, InteriorItem*, InteriorItem*, InteriorItem*)> arrange;
        HookLog handled;
    };
    const Case cases[] = {
        {"children first, a handler that destroys its parent", false,
            [](TestRoot*& root, InteriorItem* a, InteriorItem* b, InteriorItem*) {
                // With children first, B runs before A. Removing A takes B along, so A never gets
                // its turn, but the walk must still go on to C: "B", "C".
                b->onInterior = [root, a] { root->remove(a); };
            },
            {"B", "C"}},
        {"children first, a handler that destroys the whole tree", false,
            [](TestRoot*& root, InteriorItem*, InteriorItem* b, InteriorItem*) {
                // Nothing is left to visit after B, so the log stops there.
                b->onInterior = [&root] { delete std::exchange(root, nullptr); };
            },
            {"B"}},
        {"parents first, a handler that destroys itself", true,
            [](TestRoot*& root, InteriorItem* a, InteriorItem*, InteriorItem*) {
                // With parents first, A runs before B and removes itself together with B. The walk
                // skips B and continues with C: "A", "C".
                a->onInterior = [root, a] { root->remove(a); };
            },
            {"A", "C"}},
        {"parents first, a handler that destroys the whole tree", true,
            [](TestRoot*& root, InteriorItem* a, InteriorItem*, InteriorItem*) {
                a->onInterior = [&root] { delete std::exchange(root, nullptr); };
            },
            {"A"}},
    };
    for (const Case& test : cases) {
        HookLog handled;
        auto* root = new TestRoot;
        auto* a = root->add<InteriorItem>(L"A", handled);
        auto* b = a->add<InteriorItem>(L"B", handled);
        auto* c = root->add<InteriorItem>(L"C", handled);
        test.arrange(root, a, b, c);
        // The last argument sets the order: true visits parents before children, false children
        // before parents. The root is a plain TestRoot and writes nothing to this log.
        ItemInteriorEvent event(root, ItemInteriorEvent::eThemePreferenceChanged, test.preOrder);
        root->sendInteriorEvent(&event);
        EXPECT_EQ(handled, test.handled) << test.what;
        delete root;
    }
}

TEST(Item, TreeServicesComeFromARootItemOnly)
{
    IItemEventHandler handler;
    TestRoot root;
    root.setEventHandler(&handler);
    auto* grandchild = root.add<TestItem>()->add<TestItem>();
    EXPECT_NE(grandchild->eventDispatcher(), nullptr);
    // The whole tree shares one dispatcher, found through the root and not stored per item.
    EXPECT_EQ(grandchild->eventDispatcher(), root.eventDispatcher());
    // Without a handler there is no dispatcher either, so callers must be ready for null.
    root.setEventHandler(nullptr);
    EXPECT_EQ(grandchild->eventDispatcher(), nullptr);

    // Having no parent is not enough: a plain item at the top of a tree offers neither a
    // dispatcher nor an appearance setting.
    TestItem plainRoot(nullptr);
    auto* child = plainRoot.add<TestItem>();
    EXPECT_EQ(child->eventDispatcher(), nullptr);
    EXPECT_FALSE(child->appearanceSetting());
}

/// The general kind of a family of items, like the buttons.
class GeneralItem : public TestItem {
public:
    static constexpr EItemType Type = EItemType::ButtonEx;
    explicit GeneralItem(Item* parent, EItemType type = Type) : TestItem(parent, type) { }
};

/// A kind of its own that also stands for the general kind.
class WideItem : public GeneralItem {
public:
    // Hides GeneralItem::Type, so the class has a kind of its own, which it also passes down as
    // its stored kind.
    static constexpr EItemType Type = EItemType::PushButton;
    explicit WideItem(Item* parent) : GeneralItem(parent, Type) { }

protected:
    // Lets a cast to GeneralItem succeed although the stored kind is PushButton.
    bool onIsA(EItemType type) const override { return type == GeneralItem::Type; }
};

TEST(Item, KindTestsOfAncestorsReadTheStoredKindWhileCastsAskTheItem)
{
    TestRoot root;
    auto* wide = root.add<WideItem>();
    auto* child = wide->add<TestItem>();
    EXPECT_TRUE(child->parentIsA(EItemType::PushButton));
    // Only the stored kind counts here; the item's onIsA, which would say yes to ButtonEx, is not
    // asked.
    EXPECT_FALSE(child->parentIsA(EItemType::ButtonEx));
    EXPECT_TRUE(child->grandparentIsA(EItemType::Toolbar));
    // The grandparent is the root, so there is no great-grandparent, and the answer is a plain
    // false.
    EXPECT_FALSE(child->greatgrandparentIsA(EItemType::Toolbar));

    Item* general = root.add<GeneralItem>();
    EXPECT_EQ(itemCast<TestItem>(static_cast<Item*>(child)), child);
    // Casts go by kind and not by C++ inheritance: `wide` derives from TestItem, but does not
    // answer to TestItem's kind.
    EXPECT_EQ(itemCast<TestItem>(static_cast<Item*>(wide)), nullptr);
    EXPECT_EQ(itemCast<WideItem>(static_cast<Item*>(wide)), wide);
    EXPECT_EQ(itemCast<GeneralItem>(static_cast<Item*>(wide)), wide);
    // The relation runs one way: a general item does not pass for the wider kind.
    EXPECT_EQ(itemCast<WideItem>(general), nullptr);
    EXPECT_EQ(itemCast<TestItem>(static_cast<Item*>(nullptr)), nullptr);
}

TEST(Item, ClosingAnEventThatWasNeverOpenedWarns)
{
    TestItem item(nullptr);
    TOVI_EXPECT_WARNING("This item is not on any event!");
    item.setOnEvent(false);
    // The unmatched close is only reported; the item still counts as off event.
    EXPECT_FALSE(item.isOnEvent());
}

}  // namespace
}  // namespace tovi::test
