/*
 * Checks how the shared notification centre delivers arguments to the handlers of a channel, and
 * how argument classes answer type tests. Handlers write into a journal, so its contents show who
 * was called and in what order. The delivery tests change the subscriptions, destroy handlers or
 * send again from inside a handler, because a delivery has to survive all of that. The centre
 * outlives each test, so handlers that go out of scope must drop out of it without unsubscribing.
 */
#include "support/Diagnostics.h"

#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/WorkStageSwitchedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace tovi;

namespace {

/// Writes its name into a shared journal for every event, then runs what the test gave it. It
/// never unsubscribes: the centre must skip and drop it once it is gone.
class Recorder : public INotificationCenterEventHandler {
public:
    // The journal is held by reference, so it has to be declared before the recorders that write
    // to it.
    Recorder(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) { }

    void onEvent(INotificationCenterEventArgs* args) override
    {
        m_journal.push_back(m_name);
        lastArgs = args;
        // The name is already in the journal when this runs, so an action that sends again or
        // destroys another handler shows up after this entry.
        if (then)
            then();
    }

    std::function<void()> then;
    INotificationCenterEventArgs* lastArgs = nullptr;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

void listen(ENotificationChannel channel, Recorder& recorder)
{
    NotificationCenter::get()->subscribe(channel, &recorder);
}

void send(ENotificationChannel channel, INotificationCenterEventArgs* args)
{
    NotificationCenter::get()->send(channel, args);
}

/// Declares the trio in a private section: the trio and what follows it stay private.
class PrivateTrio : public INotificationCenterEventArgs {
    // hidden() stands right after the macro, so an access specifier left behind by the macro would
    // make it reachable from outside.
    TOVI_CLASS_TYPE_DECLARE()
    int hidden() const { return 0; }
};

// Access checks are part of template substitution. A private member therefore makes the
// specialisation below drop out, and this false case is chosen without a compile error.
template<class T, class = void> struct HasVisibleHidden : std::false_type {
};
template<class T>
struct HasVisibleHidden<T, std::void_t<decltype(std::declval<const T&>().hidden())>> : std::true_type {
};
template<class T, class = void> struct HasVisibleClassType : std::false_type {
};
template<class T> struct HasVisibleClassType<T, std::void_t<decltype(T::ClassType())>> : std::true_type {
};

static_assert(!HasVisibleHidden<PrivateTrio>::value, "the type-test macro opened the lines after it to everyone");
static_assert(!HasVisibleClassType<PrivateTrio>::value, "the type-test macro changed the access it stands in");
// The opposite case proves that the detector can answer true; otherwise the two checks above would
// also pass with a detector that is broken.
static_assert(HasVisibleClassType<CloseDesktopEventArgs>::value, "an argument class hides its type test");

}  // namespace

TOVI_CLASS_TYPE_DEFINE(PrivateTrio, INotificationCenterEventArgs)

TEST(NotificationCenter, CallsHandlersOnceEachInSubscriptionOrderAndStampsTheChannel)
{
    std::vector<std::string> journal;
    Recorder first("first", journal), second("second", journal);
    listen(ENotificationChannel::eOutput, first);
    listen(ENotificationChannel::eOutput, second);
    // Subscribing the same handler again to the same channel neither adds a second call nor moves
    // it behind the second one.
    listen(ENotificationChannel::eOutput, first);
    listen(ENotificationChannel::eInput, second);

    CloseDesktopEventArgs args;
    // The arguments know no event until they have been sent.
    EXPECT_EQ(args.event(), nullptr);
    send(ENotificationChannel::eOutput, &args);
    EXPECT_EQ(journal, (std::vector<std::string> {"first", "second"}));

    const INotificationCenterEvent* output = args.event();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->owner(), NotificationCenter::get());
    send(ENotificationChannel::eInput, &args);
    // The same object is sent again on another channel, and the stamp is replaced by that
    // channel's event.
    EXPECT_NE(args.event(), output);
    EXPECT_EQ(journal.back(), "second");
}

TEST(NotificationCenter, AHandlerDestroyedByAnEarlierOneIsSkipped)
{
    std::vector<std::string> journal;
    Recorder first("first", journal), third("third", journal);
    auto second = std::make_unique<Recorder>("second", journal);
    listen(ENotificationChannel::eOutput, first);
    listen(ENotificationChannel::eOutput, *second);
    listen(ENotificationChannel::eOutput, third);
    // Destroys the second handler while the centre is still walking the channel, just before its
    // turn.
    first.then = [&] { second.reset(); };

    send(ENotificationChannel::eOutput, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string> {"first", "third"}));
    // Null arguments are passed on as they are, so a handler has to expect them.
    EXPECT_EQ(third.lastArgs, nullptr);
}

TEST(NotificationCenter, ChangesDuringADeliveryCountFromTheNextOne)
{
    std::vector<std::string> journal;
    Recorder first("first", journal), second("second", journal), late("late", journal);
    listen(ENotificationChannel::eOutput, first);
    listen(ENotificationChannel::eOutput, second);
    // One handler removes itself, removes the next one and adds a third, all within a single
    // delivery.
    first.then = [&] {
        NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, &first);
        NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, &second);
        listen(ENotificationChannel::eOutput, late);
    };

    send(ENotificationChannel::eOutput, nullptr);
    // The delivery under way keeps the handlers it began with: second is still called although it
    // was unsubscribed, and late has to wait. Only destruction takes a handler out at once, as the
    // test before this one shows.
    EXPECT_EQ(journal, (std::vector<std::string> {"first", "second"}));
    journal.clear();
    send(ENotificationChannel::eOutput, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string> {"late"}));
}

TEST(NotificationCenter, NestedSendCompletesBeforeTheOuterGoesOn)
{
    std::vector<std::string> journal;
    Recorder outer("outer", journal), inner("inner", journal), after("after", journal);
    listen(ENotificationChannel::eOutput, outer);
    listen(ENotificationChannel::eInput, inner);
    listen(ENotificationChannel::eOutput, after);
    // Sends on the other channel from within the first handler. The inner delivery runs to its end
    // there, so its entry lands between outer and after.
    outer.then = [] { send(ENotificationChannel::eInput, nullptr); };

    send(ENotificationChannel::eOutput, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string> {"outer", "inner", "after"}));
}

TEST(NotificationCenter, UnknownChannelAssertsAndDoesNothing)
{
    std::vector<std::string> journal;
    Recorder handler("handler", journal);
    // The expectation has to be in place before the send that sets off the warning.
    TOVI_EXPECT_WARNING("false");
    // The value 7 names no channel, and the call returns without reaching a handler.
    send(static_cast<ENotificationChannel>(7), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST(NotificationCenter, TypeTestsCompareInternedAddressesAndKnowTheBases)
{
    WorkStagePreSwitchedEventArgs args(nullptr, EWorkStage::WelcomePanel, EWorkStage::Desktop);
    INotificationCenterEventArgs* base = &args;

    // Asked through the base pointer, the object reports its most derived class, not the static
    // type of the pointer.
    EXPECT_EQ(base->ObjectKind(), WorkStagePreSwitchedEventArgs::ClassType());
    EXPECT_EQ(base->QueryObject(WorkStagePreSwitchedEventArgs::ClassType()), &args);
    EXPECT_EQ(
        base->QueryObject(WorkStageSwitchedEventArgs::ClassType()), static_cast<WorkStageSwitchedEventArgs*>(&args));
    EXPECT_EQ(base->QueryObject(INotificationCenterEventArgs::ClassType()), base);
    // The sibling class shares the same base but is not in this object's chain, so the query gives
    // null.
    EXPECT_EQ(base->QueryObject(WorkStagePostSwitchedEventArgs::ClassType()), nullptr);
    // The copy holds the same characters at another address. The null answer below shows that
    // addresses are compared, not text, so callers must pass what ClassType() returns.
    const std::string copy = WorkStagePreSwitchedEventArgs::ClassType();
    EXPECT_EQ(copy, "WorkStagePreSwitchedEventArgs");
    EXPECT_EQ(base->QueryObject(copy.c_str()), nullptr);
    EXPECT_EQ(base->QueryObject(nullptr), nullptr);
    EXPECT_EQ(args.oldWorkStage(), EWorkStage::WelcomePanel);

    // A private trio still answers through the base.
    PrivateTrio probe;
    // ClassType() of the probe is private, so its kind can only be obtained through the virtual
    // call on the base.
    const INotificationCenterEventArgs& probeBase = probe;
    EXPECT_NE(probeBase.ObjectKind(), INotificationCenterEventArgs::ClassType());
    EXPECT_EQ(probeBase.QueryObject(probeBase.ObjectKind()), &probe);
}
