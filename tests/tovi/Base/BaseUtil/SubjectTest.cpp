/*
 * Drives a Subject through a small Registry whose tell sends the text x to Observer::told on one
 * channel. Each Observer appends its name and the text to the fixture's shared vector, so one
 * comparison checks who was told, how often and in what order. The onTold hook runs code in the
 * middle of a walk, which is how the tests change or destroy the registry while it is notifying.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Subject.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovi::test {
namespace {

struct Observer {
    void told(const std::string& what)
    {
        // Recorded before the hook runs, so the entry stands whatever the hook does to the
        // registry.
        heard->push_back(name + ":" + what);
        if (onTold)
            onTold();
    }
    std::string name;
    std::vector<std::string>* heard = nullptr;
    std::function<void()> onTold;
};

class Registry : public Subject<Observer> {
public:
    void tell(Channel channel, Observer* except = nullptr) const
    {
        notify(&Observer::told, std::string("x"), except, channel);
    }
};

using Level = Registry::PriorityLevel;

class SubjectTest : public ::testing::Test {
protected:
    // Tests subscribe the observer by its address, so it has to stay in a local that outlives the
    // calls to tell.
    Observer make(const std::string& name) { return Observer {name, &heard, {}}; }
    std::vector<std::string> heard;
    Registry registry;
};

TEST_F(SubjectTest, TellsByLevelOncePerLevelAndLeavesOutWhomItIsAsked)
{
    Observer a = make("a"), b = make("b"), c = make("c");
    registry.subscribe(&a, Registry::eChannel2, Level(10));
    registry.subscribe(&b, Registry::eChannel2, Level(20));
    registry.subscribe(&c, Registry::eChannel2, Level(0));
    // The repeat of level 0 adds nothing while level -1 counts apart, so c is told twice, at -1
    // and at 0, both before a at 10 and b at 20.
    registry.subscribe(&c, Registry::eChannel2, Level(0));
    registry.subscribe(&c, Registry::eChannel2, Level(-1));
    registry.tell(Registry::eChannel2);
    EXPECT_EQ(heard, (std::vector<std::string> {"c:x", "c:x", "a:x", "b:x"}));

    heard.clear();
    registry.tell(Registry::eChannel2, &c);
    EXPECT_EQ(heard, (std::vector<std::string> {"a:x", "b:x"}));
}

TEST_F(SubjectTest, ChannelsAreApartAndUnknownOnesChangeNothing)
{
    Observer a = make("a"), never = make("never");
    registry.subscribe(&a, Registry::eChannel1, Registry::eNormal);
    registry.subscribe(&a, Registry::eChannel2, Registry::eNormal);
    // Neither this nor the null observer adds anything, and removing never leaves a in place.
    registry.subscribe(&a, Registry::Channel(3), Registry::eNormal);
    registry.subscribe(nullptr, Registry::eChannel2, Registry::eNormal);
    registry.unsubscribe(&a, Registry::eChannel1);
    registry.unsubscribe(&never, Registry::eChannel2);
    registry.unsubscribe(&a, Registry::Channel(3));
    registry.tell(Registry::eChannel1);
    registry.tell(Registry::eChannel2);
    registry.tell(Registry::Channel(3));
    EXPECT_EQ(heard, std::vector<std::string> {"a:x"});

    heard.clear();
    const Registry copy = registry;
    copy.tell(Registry::eChannel2);
    EXPECT_EQ(heard, std::vector<std::string> {"a:x"});
}

TEST_F(SubjectTest, AnObserverUnsubscribedDuringTheWalkIsNotToldAfter)
{
    Observer first = make("first"), second = make("second"), late = make("late");
    registry.subscribe(&first, Registry::eChannel0, Registry::eFirst);
    registry.subscribe(&second, Registry::eChannel0, Registry::eLast);
    first.onTold = [&] {
        // second is still ahead in the walk when first removes it, and late joins at a level
        // between the two.
        registry.unsubscribe(&second, Registry::eChannel0);
        registry.subscribe(&late, Registry::eChannel0, Registry::eNormal);
    };
    registry.tell(Registry::eChannel0);
    EXPECT_EQ(heard, std::vector<std::string> {"first:x"});
}

TEST_F(SubjectTest, AnObserverThatDestroysTheRegistryEndsTheWalk)
{
    // As a host may delete its work bench from the observer that hears it started.
    auto* owned = new Registry;
    Observer first = make("first"), second = make("second");
    owned->subscribe(&first, Registry::eChannel2, Registry::eFirst);
    owned->subscribe(&second, Registry::eChannel2, Registry::eLast);
    // The walk runs inside a member of the object deleted here, so nothing of that object may be
    // read once the hook returns.
    first.onTold = [&] { delete owned; };
    owned->tell(Registry::eChannel2);
    EXPECT_EQ(heard, std::vector<std::string> {"first:x"});
}

}  // namespace
}  // namespace tovi::test
