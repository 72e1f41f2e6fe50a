/*
 * Checks how a bus orders, links and removes the listeners of event types, and how an EventBus
 * calls them. KeyedBus shows the map of a type as sorted pairs of key and listener name, so most
 * tests compare keys rather than calls. A type has to be registered before listeners can follow
 * it, and registering with true also links its event interfaces. The last test sends an event and
 * reads the order of the calls from the fixture's list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/Bus.h"
#include "framework/core/servicelocator/Event.h"
#include "framework/core/servicelocator/EventBus.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Listener.h"

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using Platform::Action;
using Platform::Listener;

// The virtual base lets an event share a single IEvent with other classes that also derive from it
// virtually.
class IScoreEvent : public virtual IEvent {};
// Does not derive from IEvent, which is why the bus makes no link for it although Scored declares
// it.
class IOtherMarker {
public:
    virtual ~IOtherMarker() = default;
};

struct Scored : Event, IScoreEvent, IOtherMarker {
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Scored>("Tests.Framework").Interface<IScoreEvent>().Interface<IEvent>().Interface<IOtherMarker>();
    }
};
struct Missed : Event, IScoreEvent {
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Missed>("Tests.Framework").Interface<IScoreEvent>(); }
};

// The bus base with its listener keys in view.
class KeyedBus : public Bus<Event, IEvent> {
public:
    // The keys of the type's listeners, ascending, with each listener's name.
    std::vector<std::pair<std::int64_t, std::string>> Keys(const TypeId& type) {
        // Stays empty both for a type the bus does not know and for one without listeners; tests
        // use HasType to tell the two apart.
        std::vector<std::pair<std::int64_t, std::string>> keys;
        if (const CallbackMap* map = GetCallbackMap(type))
            for (const auto& [key, listener] : *map) keys.emplace_back(key, listener.Name());
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

// A key is order * Gap + slot, where the slot counts the listeners within one order. The wide gap
// keeps the slots of one order from running into the next.
constexpr std::int64_t Gap = KeyedBus::GAP_FACTOR;

class BusTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The interfaces of an event are declared in its descriptor, so both are registered before
        // a test uses the bus.
        TypeInfoExtensions::RegisterType(Scored::Descriptor());
        TypeInfoExtensions::RegisterType(Missed::Descriptor());
    }

    Action Named(const std::string& name) {
        return Action(name, [this, name] { calls.push_back(name); });
    }

    KeyedBus bus;
    std::vector<std::string> calls;
};

TEST_F(BusTest, KeysSortByOrderAndThenByTheOrderListenersFollowed) {
    bus.Register<Scored>(false);
    bus.Follow<Scored>(Named("first zero"), 0);
    bus.Follow<Scored>(Named("second zero"), 0);
    bus.Follow<Scored>(Named("minus one"), -1);
    bus.Follow<Scored>(Named("five"), 5);
    // Order -1 gives -1 * 2147483649, the two listeners of order 0 take slots 0 and 1, and order 5
    // gives 10737418245.
    EXPECT_EQ(bus.Keys(TypeId::Of<Scored>()),
              (std::vector<std::pair<std::int64_t, std::string>>{
                  {-2147483649LL, "minus one"}, {0, "first zero"}, {1, "second zero"}, {5 * Gap, "five"}}));
    EXPECT_EQ(Gap, 2147483649LL);
}

TEST_F(BusTest, AListenerFollowingAfterARemovalTakesTheLowestFreeSlot) {
    bus.Register<Scored>(false);
    Action a = Named("A"), b = Named("B"), c = Named("C");
    for (const Action& listener : {a, b, c}) bus.Follow<Scored>(listener, 0);
    // Frees key 0, which D then takes instead of 3. D therefore sorts before B and C although it
    // followed last.
    bus.Unfollow<Scored>(a);
    bus.Follow<Scored>(Named("D"), 0);
    EXPECT_EQ(bus.Keys(TypeId::Of<Scored>()),
              (std::vector<std::pair<std::int64_t, std::string>>{{0, "D"}, {1, "B"}, {2, "C"}}));
}

TEST_F(BusTest, TheExtremeOrdersStayWithinSixtyFourBits) {
    bus.Register<Scored>(false);
    // INT32_MIN * Gap is -(2^62 + 2^31), and INT32_MAX * Gap is 2^62 - 1, so the second listener
    // there gets 2^62. All lie well within the signed 64-bit range.
    bus.Follow<Scored>(Named("lowest"), INT32_MIN);
    bus.Follow<Scored>(Named("highest"), INT32_MAX);
    bus.Follow<Scored>(Named("highest again"), INT32_MAX);
    auto keys = bus.Keys(TypeId::Of<Scored>());
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].first, static_cast<std::int64_t>(INT32_MIN) * Gap);
    EXPECT_EQ(keys[1].first, static_cast<std::int64_t>(INT32_MAX) * Gap);
    EXPECT_EQ(keys[2].first, static_cast<std::int64_t>(INT32_MAX) * Gap + 1);
}

TEST_F(BusTest, AListenerAlreadyFollowingIsRefusedAndTheMapStays) {
    bus.Register<Scored>(false);
    Action once = Named("once");
    bus.Follow<Scored>(once, 0);
    // A different order does not help: the listener itself is what may not occur twice, even
    // though the key 3 * Gap is free.
    EXPECT_THROW(bus.Follow<Scored>(once, 3), Platform::ArgumentException);
    EXPECT_EQ(bus.Keys(TypeId::Of<Scored>()), (std::vector<std::pair<std::int64_t, std::string>>{{0, "once"}}));
}

TEST_F(BusTest, RegisteringATypeTwiceIsRefusedAndKeepsItsListeners) {
    bus.Register<Scored>(false);
    bus.Follow<Scored>(Named("kept"), 0);
    try {
        // Asks for interface links this time, and is refused all the same. The exception carries
        // the type in its data.
        bus.Register<Scored>(true);
        FAIL() << "registered twice";
    } catch (const BusAlreadyRegisteredException& exception) {
        EXPECT_EQ(exception.Data().Get<TypeId>("Type"), TypeId::Of<Scored>());
    }
    EXPECT_EQ(bus.Keys(TypeId::Of<Scored>()).size(), 1u);
}

TEST_F(BusTest, AnInterfaceReachesThePayloadTypesLinkedBeforeItWasFollowed) {
    bus.Register<Scored>(true);
    EXPECT_TRUE(bus.HasType<IScoreEvent>());
    // The marker itself and interfaces of other kinds are not linked.
    EXPECT_FALSE(bus.HasType<IEvent>());
    EXPECT_FALSE(bus.HasType<IOtherMarker>());
    Listener<IScoreEvent&> any("AnyScore", [this](IScoreEvent&) { calls.push_back("any"); });
    // Puts the listener into the map of Scored, the one type linked at this moment; the link does
    // not work for types registered later.
    bus.Follow<IScoreEvent>(any, 0);
    bus.Register<Missed>(true);  // after the follow: not reached
    EXPECT_EQ(bus.Keys(TypeId::Of<Scored>()).size(), 1u);
    EXPECT_TRUE(bus.Keys(TypeId::Of<Missed>()).empty());
    // Leaves through the interface as it came, and the entry disappears from the map of Scored.
    bus.Unfollow<IScoreEvent>(any);
    EXPECT_TRUE(bus.Keys(TypeId::Of<Scored>()).empty());
}

TEST_F(BusTest, WithoutInterfacesNoLinkIsMadeAndUnknownTypesAreIgnored) {
    bus.Register<Scored>(false);
    EXPECT_FALSE(bus.HasType<IScoreEvent>());
    Listener<IScoreEvent&> any("AnyScore", [](IScoreEvent&) {});
    // The interface is unknown to the bus because Scored was registered with false, so this call
    // and the two after it change nothing and do not throw.
    bus.Follow<IScoreEvent>(any, 0);
    bus.Follow<Missed>(Named("unregistered"), 0);
    bus.Unfollow<Missed>(Named("unregistered"));
    EXPECT_TRUE(bus.Keys(TypeId::Of<Scored>()).empty());
    EXPECT_FALSE(bus.HasType<Missed>());
}

TEST_F(BusTest, RemoveAllListenersAndResetEmptyTheBus) {
    bus.Register<Scored>(true);
    bus.Follow<Scored>(Named("one"), 0);
    bus.RemoveAllListeners<Scored>();
    EXPECT_TRUE(bus.HasType<Scored>());
    EXPECT_TRUE(bus.Keys(TypeId::Of<Scored>()).empty());
    // Forgets the types and interface links as well, whereas RemoveAllListeners leaves the type
    // registered.
    bus.Reset();
    EXPECT_FALSE(bus.HasType<Scored>());
    EXPECT_FALSE(bus.HasType<IScoreEvent>());
}

TEST_F(BusTest, ASentEventReachesItsListenersAtOnceInKeyOrderWithOrWithoutThePayload) {
    EventBus events;
    events.Register<Scored>(true);
    events.Follow<Scored>(Named("ten"), 10);
    events.Follow<Scored>(Listener<Scored&>("minus ten", [this](Scored&) { calls.push_back("minus ten"); }), -10);
    // Follows third but is called second: the orders -10, 0 and 10 decide, whichever form of
    // listener is used.
    events.Follow<IScoreEvent>(Listener<IScoreEvent&>("by interface", [this](IScoreEvent&) { calls.push_back("by interface"); }), 0);
    // No frame is run before the check, so all three calls must happen inside TrySend.
    events.TrySend(std::make_shared<Scored>());
    EXPECT_EQ(calls, (std::vector<std::string>{"minus ten", "by interface", "ten"}));
    EXPECT_THROW(events.TrySend(std::shared_ptr<Scored>()), Platform::ArgumentNullException);
}

}  // namespace
}  // namespace FrameworkTests
