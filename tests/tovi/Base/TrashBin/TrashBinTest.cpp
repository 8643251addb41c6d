/*
 * Checks when the trash bin deletes what was discarded: not while an event of the object or a
 * command is still running, in the order of discarding, and once per object. Most tests let the
 * bin's own timer do the work: they spin the event loop with qWaitFor and watch a weak pointer or
 * a list of names until the object is gone. The bin and the running commands are shared by all
 * tests, so each test ends the commands it starts and sees its trash deleted.
 */
#include "support/Diagnostics.h"
#include "support/TestItems.h"

#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/TrashBin/TrashBin.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/WeakPtr.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tovi::test {
namespace {

constexpr int kPatience = 5000;  // milliseconds; the bin looks once a second

/// Counts the passes of the trash bin: the timer events of a plain `QObject`.
class BinTicks : public QObject {
public:
    // A filter on the application sees the events of the other objects in its thread too, so the
    // bin itself need not be touched.
    BinTicks() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Comparing the meta object's address leaves out subclasses that have a meta object of
        // their own, such as QTimer.
        if (event->type() == QEvent::Timer && watched->metaObject() == &QObject::staticMetaObject)
            ++count;
        // Returning false passes the event on; with true the bin would not get its timer event and
        // would stop working.
        return false;
    }
    int count = 0;
};

/// The timers the bin keeps running.
QList<QAbstractEventDispatcher::TimerInfo> binTimers()
{
    return QAbstractEventDispatcher::instance()->registeredTimers(&TrashBin::get());
}

class Handler : public IItemEventHandler {
public:
    // The function must be set before a click arrives, since calling an empty std::function
    // throws.
    void onClicked(Item* item) override { clicked(item); }
    std::function<void(Item*)> clicked;
};

TEST(TrashBin, AnItemDiscardedInItsOwnEventOutlivesItAndGoesOnlyWhenNoCommandRuns)
{
    Handler handler;
    TestRoot root;
    root.setEventHandler(&handler);
    plix::WeakPtr<Item> item = root.add<TestItem>();
    handler.clicked = [&](Item* clicked) { root.remove(clicked, true); };

    root.eventDispatcher()->onClicked(item.get());
    // The click has returned and the item has left its parent, yet it still exists: its deletion
    // is left to a later pass.
    ASSERT_TRUE(item);
    EXPECT_TRUE(root.children().empty());

    Utility::setExecutingCommand(L"command", true, nullptr);
    BinTicks ticks;
    // Passes must really take place while the command runs; otherwise the item's survival would
    // prove nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count >= 2; }, kPatience));
    EXPECT_TRUE(item);

    Utility::setExecutingCommand(L"command", false, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item; }, kPatience));
}

TEST(TrashBin, AnItemWaitsWhileAnEventIsOpenBelowItWithoutHoldingBackOthers)
{
    Handler handler;
    TestRoot root;
    root.setEventHandler(&handler);
    plix::WeakPtr<Item> busy = root.add<TestItem>();
    plix::WeakPtr<Item> idle = root.add<TestItem>();
    // Sits inside the busy item, so a click on it keeps an event open below that item.
    Item* deep = static_cast<TestItem*>(busy.get())->add<TestItem>();

    handler.clicked = [&](Item*) {
        root.remove(busy.get(), true);
        root.remove(idle.get(), true);
        // The wait runs the event loop inside the click handler, so the bin makes its passes while
        // the click is still open. The idle item, discarded second, goes first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !idle; }, kPatience));
        EXPECT_TRUE(busy);
    };
    root.eventDispatcher()->onClicked(deep);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy; }, kPatience));
}

TEST(TrashBin, AnObjectGoesIntoTheBinOnce)
{
    plix::OwnerPtr<TestItem> owner = plix::makeOwner<TestItem>(nullptr);
    plix::WeakPtr<Item> item = owner.get();
    TestItem* raw = owner.get();
    Trash::deleteLater(owner);
    EXPECT_FALSE(owner);
    // The raw pointer is still valid, since no event loop has run since the object went into the
    // bin.
    EXPECT_TRUE(raw->isDiscarded());

    TOVI_EXPECT_WARNING("Discarded, already!");
    raw->discard();
    TOVI_EXPECT_WARNING("An invalid trash!");
    // The owner was emptied by the first call, so this one has nothing to hand over and warns.
    Trash::deleteLater(owner);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item; }, kPatience));
}

/// A piece of trash that writes its name when it goes and may discard another from its destructor.
class Litter : public Trash {
public:
    Litter(std::string name, std::vector<std::string>& gone) : m_name(std::move(name)), m_gone(gone) { }
    // Writes the name before discarding the next piece, so the list shows the order in which
    // deletions began.
    ~Litter() override
    {
        m_gone.push_back(m_name);
        if (next)
            next->discard();
        if (whenGone)
            whenGone();
    }
    bool allowed = true;
    Litter* next = nullptr;
    std::function<void()> whenGone;

protected:
    void onDiscarded() override { }
    bool onAllowToDelete() const override { return allowed; }

private:
    std::string m_name;
    std::vector<std::string>& m_gone;
};

TEST(TrashBin, DeletesInOrderOfDiscardingAndReachesWhatADestructorDiscardsInTheSamePass)
{
    std::vector<std::string> gone;
    auto* held = new Litter("held", gone);
    auto* first = new Litter("first", gone);
    auto* second = new Litter("second", gone);
    second->next = new Litter("left by second", gone);
    held->allowed = false;
    for (Litter* litter : {held, first, second})
        litter->discard();

    BinTicks ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.size() >= 2; }, kPatience));
    const int passes = ticks.count;
    // Held was discarded first but does not block those behind it, and the piece discarded by
    // second's destructor goes in the same pass.
    EXPECT_EQ(gone, (std::vector<std::string> {"first", "second", "left by second"}));

    // The bin keeps looking while it holds something, and a later discard is reached too.
    held->allowed = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.size() == 4; }, kPatience));
    EXPECT_GT(ticks.count, passes);
    (new Litter("later", gone))->discard();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.size() == 5; }, kPatience));
    EXPECT_EQ(gone.back(), "later");
    // Empty, the bin stops looking until something is discarded again.
    EXPECT_TRUE(QTest::qWaitFor([] { return binTimers().isEmpty(); }, kPatience));
    (new Litter("last", gone))->discard();
    EXPECT_EQ(binTimers().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.size() == 6 && binTimers().isEmpty(); }, kPatience));
}

TEST(TrashBin, APassRunFromADestructorDuringAPassLeavesTheOuterPassWhole)
{
    std::vector<std::string> gone;
    auto* calling = new Litter("calling", gone);
    // Starts a second pass from within the destructor that the first pass is running.
    calling->whenGone = [] { TrashBin::get().clear(); };
    calling->discard();
    (new Litter("behind", gone))->discard();
    // From inside the outer pass, the inner one meets the entry of the object being deleted.
    EXPECT_TRUE(TrashBin::get().clear());
    // Each name appears once, so neither pass deleted an object again or passed one over.
    EXPECT_EQ(gone, (std::vector<std::string> {"calling", "behind"}));
}

TEST(Utility, CommandsEndLastInFirstOut)
{
    EXPECT_FALSE(Utility::isExecutingCommand());
    Utility::setExecutingCommand(L"A", true, nullptr);
    Utility::setExecutingCommand(L"A", true, nullptr);
    Utility::setExecutingCommand(L"B", true, nullptr);
    Utility::setExecutingCommand(L"A", false, nullptr);  // not last: stays
    Utility::setExecutingCommand(L"B", false, nullptr);
    EXPECT_TRUE(Utility::isExecutingCommand());
    // One end is enough for the two starts of A in a row.
    Utility::setExecutingCommand(L"A", false, nullptr);
    EXPECT_FALSE(Utility::isExecutingCommand());
}

}  // namespace
}  // namespace tovi::test
