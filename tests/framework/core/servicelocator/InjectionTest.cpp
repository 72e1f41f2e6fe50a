/*
 * Injects small fixture objects through a context and checks what lands in their fields, whether
 * Initialize runs and which exceptions come out. The fixture types list their injectable fields in
 * a static Descriptor, which SetUp registers before a test builds its context. A test then gets a
 * context from WithStores, Complete or Installed and either passes a stack object to
 * FulfillDependencies or resolves registered services. The module name in a descriptor takes part
 * in the outcome: types of a module that does not reference the framework are skipped.
 * Player::SharedStore_ is static state, so SetUp also clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ContextExtensions.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/Lazy.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Listener.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"

namespace FrameworkTests::Injection {

using namespace Velmo::Tamber::ServiceLocator;

// SetUp registers this module with a reference list that lacks the core module, which is what
// makes injection pass over the types described under it.
constexpr const char* Outside = "Tests.Outside";

// Player asks for this interface and not for Clock, so a registration has to bind it with
// To<IClock>() or be made for IClock directly.
class IClock {
public:
    virtual ~IClock() = default;
};
class Clock : public IClock {};
// Registered by address, so tests can compare an injected pointer with &main instead of comparing
// contents.
class Store {
public:
    std::string name;
};
// No context here registers one, so Player's optional _badge has to stay unset.
class Badge : public Platform::Component {};

// Top of the chain Player, Middle, Root. It belongs to a framework module, yet its field is filled
// when a Root itself is injected and not when the walk would have to pass through Middle.
class Root {
public:
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Root>("Tests.Framework").Field(&Root::_rootStore); }
    Store* RootStore() const { return _rootStore; }

private:
    Store* _rootStore = nullptr;
};
// Of a module that does not reference the framework.
class Middle : public Root {
public:
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Middle>(Outside).Base<Root>().Field(&Middle::_middleStore);
    }
    Store* MiddleStore() const { return _middleStore; }

private:
    Store* _middleStore = nullptr;
};

// Gathers the field kinds in one class: plain pointer, optional pointer, interface, lazy, value,
// component reference and static.
class Player : public Middle, public IInitializable {
public:
    // ResolveAttribute gives a field its id, and false makes it optional. A field without it is
    // required under the default id. The order counts: _store stands before _clock and _speed
    // after it, so when the clock is missing, _store is already filled while _speed is still 0.
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Player>("Tests.Framework")
            .Base<Middle>()
            .Field(&Player::_store)
            .Field(&Player::_backup, ResolveAttribute("backup", false))
            .Field(&Player::_clock)
            .Field(&Player::_lazyClock, ResolveAttribute("spare"))
            .Field(&Player::_speed, ResolveAttribute("speed"))
            .Field(&Player::_badge, ResolveAttribute(false))
            .StaticField(&Player::SharedStore_);
    }
    void Initialize() override { ++initialized; }

    Store* _store = nullptr;
    // Optional, and no store is registered as "backup". Reading nullptr afterwards therefore
    // proves that injection wrote the field and did not merely skip it.
    Store* _backup = reinterpret_cast<Store*>(&initialized);  // a value the injection replaces
    IClock* _clock = nullptr;
    // Injection leaves this unresolved; the clock is looked up when the field is first read.
    Lazy<IClock> _lazyClock;
    float _speed = 0;
    Platform::Ref<Badge> _badge;
    static inline Store* SharedStore_ = nullptr;
    int initialized = 0;
};

// Reaches its context from its own Initialize.
class Item : public IInitializable {
public:
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Item>("Tests.Framework"); }
    // The failure check comes first, so a failing item throws before it asks the context for
    // anything. The Resolve call depends on the context that is injecting this object at that
    // moment.
    void Initialize() override {
        if (fail) throw std::runtime_error("broken item");
        resolved = ContextExtensions::Resolve<Store>(this);
    }
    bool fail = false;
    Store* resolved = nullptr;
};

// Has the shape of an injectable class but no Descriptor, so nothing about its field can be
// registered.
class NoDescriptor : public IInitializable {
public:
    void Initialize() override { ++initialized; }
    Store* _store = nullptr;
    int initialized = 0;
};
// Described and registered, unlike NoDescriptor, so its module alone is what keeps it from being
// injected.
class OutsideModule : public IInitializable {
public:
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<OutsideModule>(Outside).Field(&OutsideModule::_store);
    }
    void Initialize() override { ++initialized; }
    Store* _store = nullptr;
    int initialized = 0;
};

// Exposes an admin method to testers.
class Tunable {
public:
    // The admin entry in the descriptor is what sets this class apart from Root when a context
    // announces a change.
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Tunable>("Tests.Framework").AdminMethod(&Tunable::Update, "Example/Update");
    }
    void Update() {}
};

struct Nudge : Event {};

// First holds just a pointer to it, so a declaration is enough there. First::Initialize reads a
// member of Second and therefore has to be defined after that class.
class Second;
// Two services that need each other.
class First : public IInitializable {
public:
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<First>("Tests.Framework").Field(&First::_second); }
    void Initialize() override;
    Second* _second = nullptr;
    bool initialized = false;
    // Must be set before the service is made, because Initialize writes to it without checking for
    // null.
    std::vector<std::string>* log = nullptr;
};
class Second : public IInitializable {
public:
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Second>("Tests.Framework").Field(&Second::_first); }
    // Relies on _first having been injected already; whether that object has also been initialized
    // is what the log line records.
    void Initialize() override {
        log->push_back(std::string("second sees first ") + (_first->initialized ? "ready" : "not ready"));
        initialized = true;
    }
    First* _first = nullptr;
    bool initialized = false;
    std::vector<std::string>* log = nullptr;
};
void First::Initialize() {
    log->push_back(std::string("first sees second ") + (_second->initialized ? "ready" : "not ready"));
    initialized = true;
}

}  // namespace FrameworkTests::Injection

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using namespace Injection;

class InjectionTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Declared ahead of the tests' injections, since the answer whether a module references
        // the framework is kept once it has been given.
        TypeInfoExtensions::RegisterModule(Outside, {"Some.Other.Module"});
        // The elements of an initializer list are const, so the loop takes a copy of each
        // descriptor and moves from that copy.
        for (TypeDescriptor descriptor : {Root::Descriptor(), Middle::Descriptor(), Player::Descriptor(),
                                          Item::Descriptor(), OutsideModule::Descriptor(), First::Descriptor(),
                                          Second::Descriptor(), Tunable::Descriptor()})
            TypeInfoExtensions::RegisterType(std::move(descriptor));
        // A static outlives the fixture, so without this reset a test could see the address of a
        // previous fixture's store.
        Player::SharedStore_ = nullptr;
    }

    // A context with every service a player needs but its clock.
    Context& WithStores(std::function<void(Context&)> more = {}) {
        // The closure keeps its own copy of `more` and takes the address of `main` through `this`.
        // The check before the call is needed because the default `more` is empty, and calling an
        // empty std::function throws.
        return Installed([this, more](Context& c) {
            c.Register<Store>().FromInstance(&main);
            c.Register<float>("speed").FromInstance(1.5f);
            if (more) more(c);
        });
    }
    // Adds the default clock and the one under the id "spare", which _clock and _lazyClock ask for
    // respectively.
    Context& Complete() {
        return WithStores([](Context& c) {
            c.Register<Clock>().FromNew().To<IClock>();
            c.Register<Clock>("spare").FromNew().To<IClock>("spare");
        });
    }

    Store main{"main"};
    // Given as the asking type where a test calls Resolve directly.
    const TypeId tester = TypeId::Of<Store>();
};

TEST_F(InjectionTest, FieldsAreFilledFromTheirKeysAndAnOptionalOneWithoutServiceIsCleared) {
    Context& context = Complete();
    Player player;
    context.FulfillDependencies(&player);
    EXPECT_EQ(player._store, &main);
    EXPECT_EQ(player._backup, nullptr);
    // A second resolution has to return the same object, otherwise this comparison would fail.
    EXPECT_EQ(player._clock, context.Resolve<IClock>(tester));
    EXPECT_EQ(player._speed, 1.5f);
    EXPECT_FALSE(player._badge.IsSet());
    EXPECT_EQ(Player::SharedStore_, &main);
    EXPECT_EQ(player.initialized, 1);
}

// WithStores leaves the clock out. Fields are handled in descriptor order: _store is set, _clock
// throws, _speed is never reached and stays 0. What was set before the failure is not rolled back.
TEST_F(InjectionTest, ARequiredFieldFoundNowhereStopsInjectionBeforeInitialize) {
    Context& context = WithStores();
    Player player;
    try {
        context.FulfillDependencies(&player);
        FAIL() << "injected";
    } catch (const ServiceResolutionException& exception) {
        EXPECT_EQ(exception.Message(),
                  "Service 'FrameworkTests.Injection.IClock' can not be resolved by service "
                  "'FrameworkTests.Injection.Player' located in context 'Context'.");
    }
    EXPECT_EQ(player._store, &main);
    EXPECT_EQ(player._speed, 0.0f);
    EXPECT_EQ(player.initialized, 0);
}

TEST_F(InjectionTest, ALazyFieldResolvesOnItsFirstReadWithItsIdAndTheObjectsType) {
    int made = 0;
    Context& context = WithStores([&made](Context& c) {
        c.Register<Clock>().FromNew().To<IClock>();
        // The getter runs when the service is made, so `made` shows the moment of resolution: 0
        // after injection, 1 after the first read.
        c.Register<IClock>("spare").FromInstance(Getter<std::shared_ptr<IClock>>("MakeClock", [&made] {
            ++made;
            return std::make_shared<Clock>();
        }));
    });
    Player player;
    context.FulfillDependencies(&player);
    EXPECT_EQ(made, 0);
    IClock* spare = player._lazyClock.Value();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(spare, context.Resolve<IClock>(tester, "spare"));
    EXPECT_EQ(static_cast<IClock*>(player._lazyClock), spare);
}

TEST_F(InjectionTest, ALazyFieldForAMissingServiceThrowsOnEachReadUnlessToldNotTo) {
    Context& context = WithStores([](Context& c) { c.Register<Clock>().FromNew().To<IClock>(); });
    Player throwing;
    context.FulfillDependencies(&throwing);
    // Read twice because a failure must not be remembered: the second read throws as the first
    // did.
    for (int read = 0; read < 2; ++read) EXPECT_THROW(throwing._lazyClock.Value(), ServiceResolutionException);
    // A fresh player, since the answer is kept per lazy field and this one starts with the
    // non-throwing read.
    Player quiet;
    context.FulfillDependencies(&quiet);
    EXPECT_EQ(quiet._lazyClock.GetValue(false), nullptr);
    // The answer without throwing is kept.
    EXPECT_EQ(quiet._lazyClock.Value(), nullptr);
    // A lazy field that was never injected fails with a different exception from one whose service
    // is missing.
    EXPECT_THROW(Lazy<IClock>().Value(), Platform::NullReferenceException);
}

// From Player the walk meets Middle, whose module is Outside, and ends there, so Root is not
// reached although its own module qualifies. Middle injected directly gets nothing either, while
// Root injected directly gets its store.
TEST_F(InjectionTest, TheBaseWalkStopsAtTheFirstBaseOfAModuleOutsideTheFramework) {
    Context& context = Complete();
    Player player;
    context.FulfillDependencies(&player);
    EXPECT_EQ(player.MiddleStore(), nullptr);
    EXPECT_EQ(player.RootStore(), nullptr);
    Middle middle;
    context.FulfillDependencies(&middle);
    EXPECT_EQ(middle.MiddleStore(), nullptr);
    Root root;
    context.FulfillDependencies(&root);
    EXPECT_EQ(root.RootStore(), &main);
}

// Both classes implement IInitializable, so a count of 0 means the call was withheld and not that
// there was nothing to call.
TEST_F(InjectionTest, AClassWithoutADescriptorOrOutsideTheFrameworkGetsNoInjectionAndNoInitialize) {
    Context& context = Complete();
    NoDescriptor plain;
    OutsideModule outside;
    context.FulfillDependencies(&plain);
    context.FulfillDependencies(&outside);
    EXPECT_EQ(plain._store, nullptr);
    EXPECT_EQ(plain.initialized, 0);
    EXPECT_EQ(outside._store, nullptr);
    EXPECT_EQ(outside.initialized, 0);
}

// "Tests.Late" is asked about before it is registered and gets false. Registering it afterwards
// with the core module does not change that, so modules have to be registered before the first
// question.
TEST_F(InjectionTest, AModulesAnswerIsKeptOnceGiven) {
    EXPECT_TRUE(TypeInfoExtensions::IsTamberReferencingAssembly(TypeInfoExtensions::CORE_MODULE));
    EXPECT_TRUE(TypeInfoExtensions::IsTamberReferencingAssembly("Tests.Framework"));
    EXPECT_FALSE(TypeInfoExtensions::IsTamberReferencingAssembly("Tests.Late"));
    TypeInfoExtensions::RegisterModule("Tests.Late", {std::string(TypeInfoExtensions::CORE_MODULE)});
    EXPECT_FALSE(TypeInfoExtensions::IsTamberReferencingAssembly("Tests.Late"));
}

TEST_F(InjectionTest, TwoServicesThatNeedEachOtherResolveToEachOther) {
    std::vector<std::string> log;
    // Sets the log before the object is handed to the registration, as both Initialize methods
    // need it.
    auto made = [&log](auto service) {
        service->log = &log;
        return service;
    };
    Context& context = Installed([&](Context& c) {
        c.Register<First>().FromInstance(made(std::make_shared<First>())).NonLazy();
        c.Register<Second>().FromInstance(made(std::make_shared<Second>()));
    });
    // Making the eager First requires Second, which is made in turn and receives a First that is
    // not yet initialized. Second's Initialize therefore finishes before First's starts, which
    // gives the two log lines their order.
    context.Initialize();
    First* first = context.Resolve<First>(tester);
    Second* second = context.Resolve<Second>(tester);
    EXPECT_EQ(first->_second, second);
    EXPECT_EQ(second->_first, first);
    EXPECT_EQ(log, (std::vector<std::string>{"second sees first not ready", "first sees second ready"}));
}

TEST_F(InjectionTest, AnObjectFindsItsContextDuringItsOwnInitializeOnly) {
    Context& context = Complete();
    Item item;
    context.FulfillDependencies(&item);
    EXPECT_EQ(item.resolved, &main);
    // The item is not a registered service, so its tie to the context ends with
    // FulfillDependencies.
    try {
        Context::GetContextForObject(&item);
        FAIL() << "found";
    } catch (const ServiceNotFoundException& exception) {
        EXPECT_EQ(exception.Message(),
                  "Service 'FrameworkTests.Injection.Item' can not be found in any of the active contexts.");
    }
}

TEST_F(InjectionTest, AnInitializeThatThrowsLeavesNoTraceOfTheObjectInTheContext) {
    Context& context = Complete();
    Item item;
    item.fail = true;
    EXPECT_THROW(context.FulfillDependencies(&item), std::runtime_error);
    // The tie is removed on the failing path too; otherwise the context would still be found for
    // the item here.
    EXPECT_THROW(Context::GetContextForObject(&item), ServiceNotFoundException);
}

TEST_F(InjectionTest, AServiceReachesItsContextsServicesByItself) {
    Context& context = Complete();
    context.Initialize();
    Store* store = context.Resolve<Store>(tester);
    // Unlike an Item, a service stays tied to its context after it has been made.
    EXPECT_EQ(&Context::GetContextForObject(store), &context);
    EXPECT_NE(ContextExtensions::Resolve<IClock>(store), nullptr);
    EXPECT_NE(ContextExtensions::Resolve<IClock>(store, "spare"), nullptr);
    // Player is not registered, and false turns the failed lookup into nullptr where it would
    // otherwise throw.
    EXPECT_EQ(ContextExtensions::Resolve<Player>(store, false), nullptr);
}

TEST_F(InjectionTest, AnObjectWithAdminMembersMakesItsContextSaySoAndOneWithoutDoesNot) {
    Context& context = Complete();
    std::vector<Context*> changes;
    // Added after the context is built, so the list holds what the two injections cause: one entry
    // for `tunable`, none for `root`.
    Context::OnContextChange.Add([&changes](Context* changed) { changes.push_back(changed); });
    Tunable tunable;
    Root root;
    context.FulfillDependencies(&tunable);
    context.FulfillDependencies(&root);
    EXPECT_EQ(changes, (std::vector<Context*>{&context}));
}

TEST_F(InjectionTest, AServiceUsesTheBusesUpItsChainAndAStrangerIsRefused) {
    // The event is registered in the parent while the store lives in the child, so following and
    // sending both have to go up the chain.
    Context& parent = Installed([](Context& c) { c.RegisterEvent<Nudge>(); }, "Parent");
    Context& child = Installed([this](Context& c) { c.Register<Store>().FromInstance(&main); }, "Child", &parent);
    Store* store = child.Resolve<Store>(tester);
    int heard = 0;
    Platform::Listener<Nudge&> listener("Heard", [&heard](Nudge&) { ++heard; });
    ContextExtensions::FollowEvent<Nudge>(store, listener);
    ContextExtensions::SendEvent(store, std::make_shared<Nudge>());
    ContextExtensions::UnfollowEvent<Nudge>(store, listener);
    // Sent after the listener was removed, so the count stays at 1 although two events went out.
    ContextExtensions::SendEvent(store, std::make_shared<Nudge>());
    EXPECT_EQ(heard, 1);
    // Has the type of a registered service but is another object, so the refusal depends on the
    // instance and not on the type.
    Store stranger;
    try {
        ContextExtensions::SendEvent(&stranger, std::make_shared<Nudge>());
        FAIL() << "sent";
    } catch (const ServiceNotFoundException& exception) {
        EXPECT_EQ(exception.Data().Get<TypeId>("Type"), TypeId::Of<Store>());
    }
}

}  // namespace
}  // namespace FrameworkTests
