/*
 * Checks the order in which an event bus hands sends to listeners, and what becomes of that order
 * when a listener sends, follows, leaves or throws. The pause counter and the invoking flag are
 * static, so they are shared by all buses and not owned by the one in the fixture. Listeners made
 * with Listen write their name into heard before doing anything else, so heard traces the calls in
 * the order they began.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/Event.h"
#include "framework/core/servicelocator/EventBus.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/object/Listener.h"

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using Platform::Action;

class ILetter : public virtual IEvent {};
struct A : Event, ILetter {
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<A>("Tests.Framework").Interface<ILetter>(); }
};
struct B : Event {};
struct C : Event {};
struct D : Event {};
struct E : Event {};

// Release and development builds alike, with the dispatches written down in order.
class EventBusTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Makes the link from A to ILetter known before the bus registers A. A is the one type
        // registered with true, and ILetter is then present on the bus without a registration of
        // its own.
        TypeInfoExtensions::RegisterType(A::Descriptor());
        bus.Register<A>(true);
        bus.Register<B>(false);
        bus.Register<C>(false);
        bus.Register<D>(false);
        bus.Register<E>(false);
    }

    // A listener of T that writes its name and then runs then.
    template <typename T>
    void Listen(const std::string& name, std::function<void()> then = {}, int order = 0) {
        bus.Follow<T>(Action(name, [this, name, then] {
                          heard.push_back(name);
                          // Calling an empty std::function throws, and listeners that just record
                          // their name pass none.
                          if (then) then();
                      }),
                      order);
    }
    template <typename T>
    std::function<void()> Sending() {
        // Makes a new event on each call, so repeated dispatches never share a payload.
        return [this] { bus.TrySend(std::make_shared<T>()); };
    }

    EventBus bus;
    std::vector<std::string> heard;
};

// Traced: A1 queues B and C, A2 queues D, and none runs until both A listeners are done. B then
// queues E, which goes ahead of the waiting C and D, giving A1, A2, B, E, C, D.
TEST_F(EventBusTest, SendsMadeDuringADispatchRunAfterItDepthFirst) {
    Listen<A>("A1", [this] {
        bus.TrySend(std::make_shared<B>());
        bus.TrySend(std::make_shared<C>());
    });
    Listen<A>("A2", Sending<D>());
    Listen<B>("B", Sending<E>());
    Listen<C>("C");
    Listen<D>("D");
    Listen<E>("E");
    bus.TrySend(std::make_shared<A>());
    EXPECT_EQ(heard, (std::vector<std::string>{"A1", "A2", "B", "E", "C", "D"}));
    EXPECT_FALSE(EventBus::IsInvoking());
}

TEST_F(EventBusTest, PausedSendsWaitAndANestedUnpausePutsLaterSendsFirst) {
    Listen<A>("A");
    Listen<B>("B");
    EventBus::PauseSending();
    bus.TrySend(std::make_shared<A>());
    bus.TrySend(std::make_shared<B>());
    EXPECT_TRUE(heard.empty());
    EventBus::UnpauseSending();
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));

    heard.clear();
    EventBus::PauseSending();
    EventBus::PauseSending();
    bus.TrySend(std::make_shared<A>());
    // Takes the counter from 2 to 1, so nothing is sent yet, but B, sent after it, is placed in
    // front of the waiting A. The final unpause delivers B, A.
    EventBus::UnpauseSending();
    bus.TrySend(std::make_shared<B>());
    EXPECT_TRUE(heard.empty());
    EventBus::UnpauseSending();
    EXPECT_EQ(heard, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EventBusTest, TheSendsOfADispatchThatEndsAPauseQueueAsAnyDispatchsDo) {
    Listen<A>("A1", Sending<C>());
    Listen<A>("A2");
    Listen<B>("B");
    Listen<C>("C");
    EventBus::PauseSending();
    bus.TrySend(std::make_shared<A>());
    bus.TrySend(std::make_shared<B>());
    EventBus::UnpauseSending();
    // C waits for A's dispatch to end, and goes before B, which was queued earlier.
    EXPECT_EQ(heard, (std::vector<std::string>{"A1", "A2", "C", "B"}));
    // An unpause without a pause neither counts below zero nor holds later sends.
    EventBus::UnpauseSending();
    EXPECT_EQ(EventBus::PauseCounter(), 0);
    bus.TrySend(std::make_shared<B>());
    EXPECT_EQ(heard.back(), "B");
    // Four entries from the pause above plus the one B, so nothing was delivered twice.
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(EventBusTest, ListenersRunInKeyOrderWithThePayloadWhenTheyTakeIt) {
    std::vector<const A*> payloads;
    // The keys -10, 0 and 10 are added in another order than they run. This listener stores the
    // address it is given, which shows that it gets the sent object itself and not a copy. The
    // ILetter listener is sorted among those of A.
    bus.Follow<A>(Platform::Listener<A&>("Takes", [&](A& a) { payloads.push_back(&a); }), 10);
    Listen<A>("minus ten", {}, -10);
    bus.Follow<ILetter>(Platform::Listener<ILetter&>("Letter", [this](ILetter&) { heard.push_back("letter"); }), 0);
    auto sent = std::make_shared<A>();
    bus.TrySend(sent);
    EXPECT_EQ(heard, (std::vector<std::string>{"minus ten", "letter"}));
    EXPECT_EQ(payloads, (std::vector<const A*>{sent.get()}));
}

TEST_F(EventBusTest, ListenersFollowingOrLeavingDuringADispatchChangeTheNextOne) {
    // Kept in a variable, like leaving, because Unfollow has to be given the action that was
    // followed.
    Action late("Late", [this] { heard.push_back("late"); });
    Action leaving("Leaving", [this] { heard.push_back("leaving"); });
    bool first = true;
    Listen<A>("first", [&] {
        // Limits the changes to the first dispatch; without the flag the second one would follow
        // late again.
        if (!first) return;
        first = false;
        bus.Follow<A>(late, 5);
        bus.Unfollow<A>(leaving);
    });
    bus.Follow<A>(leaving, 1);
    bus.TrySend(std::make_shared<A>());
    // Although leaving was removed while first ran, it is still called, and late, with key 5, is
    // not: the dispatch in progress keeps the listeners it started with.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "leaving"}));
    heard.clear();
    bus.TrySend(std::make_shared<A>());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventBusTest, ALinkedInterfaceDeliversToNobodyAndTheQueueGoesOn) {
    Listen<B>("B");
    bus.Follow<ILetter>(Action("Letter", [this] { heard.push_back("letter"); }), 0);
    ASSERT_TRUE(bus.HasType<ILetter>());
    // Sent under the interface's own id and not that of A, the event does not even reach the
    // listener following ILetter. The dispatch still has to end properly, or the B below would
    // stay queued.
    bus.TrySend(TypeId::Of<ILetter>(), std::make_shared<A>());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(EventBus::IsInvoking());
    bus.TrySend(std::make_shared<B>());
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
}

TEST_F(EventBusTest, ASendQueuedForABusThatIsGoneGoesToNobody) {
    auto other = std::make_unique<EventBus>();
    other->Register<B>(false);
    other->Follow<B>(Action("Gone", [this] { heard.push_back("gone"); }), 0);
    Listen<C>("C");
    EventBus::PauseSending();
    other->TrySend(std::make_shared<B>());
    bus.TrySend(std::make_shared<C>());
    // Destroys the bus while its B is still queued. The unpause must pass over that entry and go
    // on to C, which was queued behind it on another bus.
    other.reset();
    EventBus::UnpauseSending();
    EXPECT_EQ(heard, (std::vector<std::string>{"C"}));
}

// Same bus and listeners with the development build switched on, for the cases where a listener's
// exception is expected to reach the caller.
class EventBusFailureTest : public EventBusTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = EventBusTest::MakeOptions();
        options.developmentBuild = true;
        return options;
    }
};

TEST_F(EventBusFailureTest, ADispatchThatThrowsReachesTheSenderAndLeavesTheQueueUsable) {
    Listen<A>("A", [this] {
        bus.TrySend(std::make_shared<B>());
        // Thrown after B was queued, so the queue still holds an entry when the exception unwinds.
        throw std::runtime_error("A failed");
    });
    Listen<B>("B");
    Listen<C>("C");
    EXPECT_THROW(bus.TrySend(std::make_shared<A>()), std::runtime_error);
    EXPECT_FALSE(EventBus::IsInvoking());
    // The send the failing dispatch queued still runs, after the next top-level send.
    bus.TrySend(std::make_shared<C>());
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(EventBusFailureTest, AFailureOfASendHeldByAnInitialisationReachesItsCaller) {
    struct Service {};
    Context& context = Installed([](Context& c) {
        c.RegisterEvent<B>();
        c.Register<Service>()
            .FromInstance(Getter<std::shared_ptr<Service>>("MakeService", [context = &c] {
                context->SendEvent(std::make_shared<B>(), TypeId::Of<Service>());
                return std::make_shared<Service>();
            }))
            .NonLazy();
    });
    // Has to follow before Initialize. The getter's send is held while services are made and
    // delivered when the pause ends, so the throw comes from that delivery and passes out of
    // Initialize with the counter back at zero.
    context.FollowEvent<B>(Action("Throws", [] { throw std::runtime_error("B failed"); }), TypeId::Of<Service>());
    EXPECT_THROW(context.Initialize(), std::runtime_error);
    EXPECT_EQ(EventBus::PauseCounter(), 0);
    EXPECT_FALSE(EventBus::IsInvoking());
}

}  // namespace
}  // namespace FrameworkTests
