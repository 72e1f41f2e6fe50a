/*
 * Checks how a context registers, makes, finds and gives up services. A test normally hands
 * Installed a lambda of registrations; where registration itself should throw, it attaches an
 * InstallerOf by hand and calls Register on its own. Services are then resolved by key, a type
 * plus an id, with `tester` as the asking type. A service is made at its first resolution, or
 * during Initialize when marked NonLazy, so the order of installing, initializing and resolving
 * decides what a test observes. Further tests join contexts as parent and child, where a lookup
 * goes up freely but goes down just for exposed keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ContextProxy.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/IDismissible.h"
#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/IRefreshable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"

namespace FrameworkTests::Registry {

using namespace Velmo::Tamber::ServiceLocator;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
// Its greeting interface is not its first base, so a key of that interface holds another address.
class Named {
public:
    virtual ~Named() = default;
    std::string name = "named";
};
// Named comes first among the bases, so converting a Greeter pointer to IGreeter changes the
// address. A registry entry for IGreeter must hold the converted pointer, or a call to Greet would
// go through the wrong part of the object.
class Greeter : public Named, public IGreeter {
public:
    Greeter() = default;
    // Appends times - 1 exclamation marks: ("hey", 3) gives "hey!!" and ("shared", 1) gives
    // "shared". `times` must be at least 1, because a negative count becomes a huge unsigned
    // length.
    Greeter(std::string word, int times) : word(word + std::string(static_cast<std::size_t>(times - 1), '!')) {}
    std::string Greet() const override { return word; }
    std::string word = "hello";
};
// Shares no base with Greeter, so binding a Greeter to it compiles but has to be refused when the
// registration runs.
class Unrelated {};

// Counts what the registry does with it.
class Tracked : public IInitializable, public IRefreshable, public IDismissible {
public:
    // Registered in SetUp; without a known descriptor the class would get no Initialize call.
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Tracked>("Tests.Framework"); }
    void Initialize() override { ++initialized; }
    void Refresh() override { ++refreshed; }
    void Dismiss() override { ++dismissed; }
    int initialized = 0, refreshed = 0, dismissed = 0;
};

// Counts into an integer owned by the test, so the result can be read after the context is
// destroyed. The integer has to outlive the dismissal. The class has no descriptor and is
// dismissed all the same.
class Dismissing : public IDismissible {
public:
    explicit Dismissing(int* dismissals) : dismissals(dismissals) {}
    void Dismiss() override { ++*dismissals; }
    int* dismissals;
};

// Its constructor takes no arguments and fails, which separates an error inside the constructor
// from a mismatch of arguments.
class Throwing {
public:
    Throwing() { throw std::runtime_error("no way"); }
};

// A component, so it has to live on a scene object: one passed as an argument, or one made from a
// template.
class Marker : public Platform::Component {};

// The type the tests resolve as.
struct Asker {};

}  // namespace FrameworkTests::Registry

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using namespace Registry;

class ServiceLocatorTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TypeInfoExtensions::RegisterType(Tracked::Descriptor());
    }

    // Passed as the asking type; the message of a failed resolution names it.
    const TypeId tester = TypeId::Of<Asker>();
};

// That Greeter implements IGreeter does not make it available under that key; a binding has to say
// so. The false argument makes the miss return nullptr instead of throwing.
TEST_F(ServiceLocatorTest, AServiceWithoutBindingIsFoundUnderItsOwnKeyOnly) {
    Context& context = Installed([](Context& c) { c.Register<Greeter>().FromNew(); });
    ASSERT_NE(context.Resolve<Greeter>(tester), nullptr);
    EXPECT_EQ(context.Resolve<IGreeter>(tester, ServiceType::DEFAULT_ID, false), nullptr);
}

// To replaces the service's own key, so Greeter itself can no longer be resolved. Calling Greet
// through the result checks that the stored address is that of the IGreeter part.
TEST_F(ServiceLocatorTest, ToBindsItsKeyAloneWithThePointerAsThatType) {
    Context& context = Installed([](Context& c) { c.Register<Greeter>().To<IGreeter>().FromNew(); });
    IGreeter* greeter = context.Resolve<IGreeter>(tester);
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(greeter->Greet(), "hello");
    EXPECT_EQ(context.Resolve<Greeter>(tester, ServiceType::DEFAULT_ID, false), nullptr);
}

TEST_F(ServiceLocatorTest, AServiceUnderTwoKeysIsMadeOnceAndDismissedTwice) {
    int dismissals = 0;
    Context& context = Installed([&dismissals](Context& c) {
        // ToSelf is needed beside To, which on its own would leave the service without its own
        // key.
        c.Register<Dismissing>().FromNew().WithArguments(&dismissals).ToSelf().To<IDismissible>();
    });
    Dismissing* dismissing = context.Resolve<Dismissing>(tester);
    // The interface pointer is cast back to the class before comparing, which shows that both keys
    // lead to one object.
    EXPECT_EQ(dynamic_cast<Dismissing*>(context.Resolve<IDismissible>(tester)), dismissing);
    Platform::DestroyImmediate(context.GetGameObject());
    // Dismissal runs once per key and not once per object: one service under two keys is told
    // twice, so Dismiss has to bear repeated calls.
    EXPECT_EQ(dismissals, 2);
}

TEST_F(ServiceLocatorTest, ALazyServiceIsMadeAtItsFirstResolutionAndRefreshedFromThen) {
    Context& context = Installed([](Context& c) { c.Register<Tracked>().FromNew(); });
    context.Initialize();
    // These two frames pass before the service exists and must not be counted. It is made by the
    // Resolve below with refreshed at 0, and the three later frames bring it to 3, not 5.
    RunFrames(2);
    Tracked* tracked = context.Resolve<Tracked>(tester);
    EXPECT_EQ(tracked->initialized, 1);
    EXPECT_EQ(tracked->refreshed, 0);
    RunFrames(3);
    // Resolving again returns the same object and adds no refresh.
    EXPECT_EQ(context.Resolve<Tracked>(tester), tracked);
    EXPECT_EQ(tracked->refreshed, 3);
}

TEST_F(ServiceLocatorTest, EagerServicesAreMadeAtInitialisationInTheOrderOfTheirDefinitions) {
    std::vector<std::string> made;
    // The inner lambda copies `name`, since it runs long after `maker` has returned; `made` is
    // held by reference and collects the order.
    auto maker = [&made](std::string name) {
        return Getter<std::shared_ptr<Greeter>>(name, [&made, name] {
            made.push_back(name);
            return std::make_shared<Greeter>();
        });
    };
    Context& context = Installed([&](Context& c) {
        // "b" is defined before "a", so the expected result tells definition order from
        // alphabetical order. "lazy" stands between them and must not appear.
        c.Register<Greeter>("b").FromInstance(maker("b")).NonLazy();
        c.Register<Greeter>("lazy").FromInstance(maker("lazy"));
        c.Register<Greeter>("a").FromInstance(maker("a")).NonLazy();
    });
    // Registration alone makes nothing, not even the NonLazy services; they wait for Initialize.
    EXPECT_TRUE(made.empty());
    context.Initialize();
    EXPECT_EQ(made, (std::vector<std::string>{"b", "a"}));
}

// Binding "x" to its own key keeps it resolvable there. ToSelf("z") moves the other service to
// that id, so its original id "y" finds nothing.
TEST_F(ServiceLocatorTest, ToWithTheMainKeyIsToSelfAndToSelfMayTakeAnotherId) {
    Context& context = Installed([](Context& c) {
        c.Register<Greeter>("x").FromNew().To<Greeter>("x");
        c.Register<Greeter>("y").FromNew().ToSelf("z");
    });
    EXPECT_NE(context.Resolve<Greeter>(tester, "x"), nullptr);
    EXPECT_NE(context.Resolve<Greeter>(tester, "z"), nullptr);
    EXPECT_EQ(context.Resolve<Greeter>(tester, "y", false), nullptr);
}

TEST_F(ServiceLocatorTest, TheLazyEntryOfAKeyBoundBeforeCompletionMakesTheServiceOfTheCompletedDefinition) {
    Context& context = Installed([](Context& c) {
        // The reference matters: the calls below complete the definition that the context holds.
        // To comes before FromNew, so the IGreeter entry is created while the definition has no
        // source yet, and it must still use the later source and arguments. ("hi", 2) gives "hi!".
        auto& incomplete = c.Register<Greeter>();
        incomplete.To<IGreeter>();
        incomplete.FromNew().WithArguments(std::string("hi"), 2);
    });
    EXPECT_EQ(context.Resolve<IGreeter>(tester)->Greet(), "hi!");
}

// Each case pairs an installer with the key and the message its exception must carry. The key is
// compared as well as the text, so callers can rely on the exception's data.
TEST_F(ServiceLocatorTest, RegistrationMistakesAreRefusedWithTheKey) {
    struct Case {
        const char* name;
        std::function<void(Context&)> install;
        ServiceType key;
        std::string message;
    };
    const Case cases[] = {
        {"the same key twice", [](Context& c) {
             c.Register<Greeter>("g").FromNew();
             // Has no source, because the repeated key alone is enough for the refusal.
             c.Register<Greeter>("g");
         },
         ServiceType::Of<Greeter>("g"), "Service 'FrameworkTests.Registry.Greeter (g)' is already registered."},
        {"a context type", [](Context& c) { c.Register<Context>(); }, ServiceType::Of<Context>(),
         "Service type 'Velmo.Tamber.ServiceLocator.Context' cannot be registered with Register method, use other "
         "suitable methods."},
        {"a key bound twice", [](Context& c) { c.Register<Greeter>().FromNew().To<IGreeter>().To<IGreeter>(); },
         ServiceType::Of<IGreeter>(), "Service 'FrameworkTests.Registry.IGreeter' is already registered."},
        {"an interface bound by two definitions", [](Context& c) {
             // The differing ids keep the definitions' own keys apart, so the clash comes from the
             // IGreeter key they share.
             c.Register<Greeter>("1").FromNew().To<IGreeter>();
             c.Register<Greeter>("2").FromNew().To<IGreeter>();
         },
         ServiceType::Of<IGreeter>(), "Service 'FrameworkTests.Registry.IGreeter' is already registered."},
        {"a definition under a key another one is bound to", [](Context& c) {
             c.Register<Greeter>().FromNew().To<IGreeter>();
             // The cast hands over a shared_ptr of the registered type itself, so no further
             // binding is involved and the definition's own key is what collides.
             c.Register<IGreeter>().FromInstance(std::shared_ptr<IGreeter>(std::make_shared<Greeter>()));
         },
         ServiceType::Of<IGreeter>(), "Service 'FrameworkTests.Registry.IGreeter' is already registered."},
        {"a type the service is not", [](Context& c) { c.Register<Greeter>().FromNew().To<Unrelated>("u"); },
         ServiceType::Of<Unrelated>("u"),
         "Register type 'FrameworkTests.Registry.Unrelated (u)' must be assignable from service type "
         "'FrameworkTests.Registry.Greeter'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built by hand because the exception is expected from Register, which runs the installer,
        // and the test has to catch it there.
        Context& context = NewContext(c.name);
        auto* installer = context.GetGameObject()->AddComponent<InstallerOf>();
        installer->install = c.install;
        context.SetSceneInstallers({installer});
        try {
            context.Register();
            // Records the failure without leaving the function, so the remaining cases still run;
            // FAIL would return at once.
            ADD_FAILURE() << "registered";
        } catch (const TamberException& exception) {
            EXPECT_EQ(exception.Message(), c.message);
            // A key that is already taken or not allowed is stored as "Type", while a binding to
            // an unsuitable type is stored as "RegisterType".
            const std::string keyName = exception.Data().Contains("Type") ? "Type" : "RegisterType";
            EXPECT_EQ(exception.Data().Get<ServiceType>(keyName), c.key);
        }
    }
}

// An empty installer is enough here, since having been initialized is what closes a context to
// further registrations.
TEST_F(ServiceLocatorTest, RegisteringAfterInitialisationIsRefusedWithTheKey) {
    Context& context = Installed([](Context&) {});
    context.Initialize();
    try {
        context.Register<Greeter>("late");
        FAIL() << "registered";
    } catch (const ContextAlreadyInitializedException& exception) {
        EXPECT_EQ(exception.Message(),
                  "Cannot register service 'FrameworkTests.Registry.Greeter (late)' after context initialization.");
    }
}

// A definition without a source passes registration. The lazy one even passes Initialize and fails
// when resolved, while the eager one fails inside Initialize, where it is made.
TEST_F(ServiceLocatorTest, AnIncompleteDefinitionFailsWhenItsServiceIsMade) {
    Context& lazy = Installed([](Context& c) { c.Register<Greeter>(); }, "Lazy");
    lazy.Initialize();
    EXPECT_THROW(lazy.Resolve<Greeter>(tester), IncompleteServiceDefinitionException);
    Context& eager = Installed([](Context& c) { c.Register<Greeter>().NonLazy(); }, "Eager");
    EXPECT_THROW(eager.Initialize(), IncompleteServiceDefinitionException);
}

TEST_F(ServiceLocatorTest, ConstructorArgumentsPickTheConstructorOrFailWithTheirTypes) {
    Context& context = Installed([](Context& c) {
        c.Register<Greeter>("two").FromNew().WithArguments("hey", 3);
        // No Greeter constructor takes text and a null, so this fails when the service is made and
        // not when it is registered.
        c.Register<Greeter>("text and null").FromNew().WithArguments("hey", nullptr);
        c.Register<Throwing>().FromNew();
        // A component given no scene object to be added to, so making it fails.
        c.Register<Marker>("none").FromNew();
    });
    EXPECT_EQ(context.Resolve<Greeter>(tester, "two")->Greet(), "hey!!");
    try {
        context.Resolve<Greeter>(tester, "text and null");
        FAIL() << "made";
    } catch (const ServiceCreationFailureException& exception) {
        // The text argument was given as a literal but is reported as std::string, and the null is
        // reported as "null" because it has no useful type name. The name comes from FullTypeName,
        // as the standard library's full name for std::string differs between platforms.
        EXPECT_EQ(exception.Message(),
                  "Service 'FrameworkTests.Registry.Greeter (text and null)' can't be created with the given ctor "
                  "arguments: " +
                      Platform::FullTypeName<std::string>() + ", null");
        EXPECT_EQ(exception.Data().Get<std::vector<std::string>>("ArgumentTypes"),
                  (std::vector<std::string>{Platform::FullTypeName<std::string>(), "null"}));
        // With no matching constructor the inner exception is InvalidOperationException; for
        // Throwing below it is the constructor's own runtime_error.
        EXPECT_THROW(std::rethrow_exception(exception.InnerException()), Platform::InvalidOperationException);
    }
    try {
        context.Resolve<Throwing>(tester);
        FAIL() << "made";
    } catch (const ServiceCreationFailureException& exception) {
        EXPECT_EQ(exception.Message(),
                  "Service 'FrameworkTests.Registry.Throwing' can't be created with the given ctor arguments: (none)");
        EXPECT_THROW(std::rethrow_exception(exception.InnerException()), std::runtime_error);
    }
    try {
        context.Resolve<Marker>(tester, "none");
        FAIL() << "made";
    } catch (const ServiceCreationFailureException& exception) {
        EXPECT_TRUE(exception.Message().ends_with("Given arguments: (none)")) << exception.Message();
    }
}

TEST_F(ServiceLocatorTest, AComponentServiceIsAddedToItsSceneObject) {
    Platform::GameObject* holder = Platform::GameObject::Create("Holder");
    // For a component the argument names the object it is added to and is not passed to a
    // constructor; Marker has none that would take it.
    Context& context = Installed([holder](Context& c) { c.Register<Marker>().FromNew().WithArguments(holder); });
    Marker* marker = context.Resolve<Marker>(tester);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetGameObject(), holder);
}

TEST_F(ServiceLocatorTest, InstancesComeAsPointersSharedObjectsOrBoxedValues) {
    Greeter kept;
    kept.word = "kept";
    // A pointer resolves to the very object that was registered. Values such as the float and the
    // string are held by the context and resolved as pointers to them, hence the dereferencing in
    // the checks below.
    Context& context = Installed([&kept](Context& c) {
        c.Register<Greeter>("pointer").FromInstance(&kept);
        c.Register<Greeter>("shared").FromInstance(std::make_shared<Greeter>("shared", 1));
        c.Register<float>("speed").FromInstance(2.5f);
        c.Register<std::string>("title").FromInstance(Getter<std::string>("Title", [] { return std::string("Spy"); }));
    });
    EXPECT_EQ(context.Resolve<Greeter>(tester, "pointer"), &kept);
    EXPECT_EQ(context.Resolve<Greeter>(tester, "shared")->Greet(), "shared");
    EXPECT_EQ(*context.Resolve<float>(tester, "speed"), 2.5f);
    EXPECT_EQ(*context.Resolve<std::string>(tester, "title"), "Spy");
}

// One getter throws, the other returns null, and both must end in the same kind of exception,
// named after the getter and carrying an inner exception.
TEST_F(ServiceLocatorTest, AGetterThatFailsOrYieldsNothingFailsTheCreationByItsNameAndStaysRegistered) {
    int calls = 0;
    Context& context = Installed([&calls](Context& c) {
        c.Register<Greeter>("throws").FromInstance(Getter<Greeter*>("LoadGreeter", [&calls]() -> Greeter* {
            ++calls;
            throw std::runtime_error("offline");
        }));
        c.Register<Greeter>("nothing").FromInstance(Getter<Greeter*>("FindGreeter", [&calls]() -> Greeter* {
            ++calls;
            return nullptr;
        }));
    });
    struct Case {
        const char* id;
        std::string message;
    };
    for (const Case& c : {Case{"throws", "Service 'FrameworkTests.Registry.Greeter (throws)' can't be created with "
                                         "the given getter: LoadGreeter"},
                          Case{"nothing", "Service 'FrameworkTests.Registry.Greeter (nothing)' can't be created with "
                                          "the given getter: FindGreeter"}}) {
        // The second attempt must call the getter again: two ids times two attempts gives 4 calls.
        // A remembered failure would leave the count at 2.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                context.Resolve<Greeter>(tester, c.id);
                ADD_FAILURE() << c.id << " made";
            } catch (const ServiceCreationFailureException& exception) {
                EXPECT_EQ(exception.Message(), c.message);
                EXPECT_NE(exception.InnerException(), nullptr);
            }
        }
    }
    EXPECT_EQ(calls, 4);
}

// A Getter without a function is refused while registering, unlike one that fails when called,
// which is noticed when the service is made.
TEST_F(ServiceLocatorTest, ANullGetterIsRefusedAtOnce) {
    Context& context = NewContext();
    auto* installer = context.GetGameObject()->AddComponent<InstallerOf>();
    installer->install = [](Context& c) { c.Register<Greeter>().FromInstance(Getter<Greeter*>()); };
    context.SetSceneInstallers({installer});
    try {
        context.Register();
        FAIL() << "registered";
    } catch (const ServiceCreationFailureException& exception) {
        EXPECT_EQ(exception.Message(), "Service 'FrameworkTests.Registry.Greeter' can't be created with null getter.");
    }
}

TEST_F(ServiceLocatorTest, ATemplateServiceIsItsComponentOrFailsAfterTheInstanceWasMade) {
    auto board = std::make_shared<Platform::Prefab>("Board", [](Platform::GameObject& root) { root.AddComponent<Marker>(); });
    auto plain = std::make_shared<Platform::Prefab>("Plain", [](Platform::GameObject&) {});
    Platform::GameObject* parent = Platform::GameObject::Create("Parent");
    Context& context = Installed([&](Context& c) {
        c.Register<Marker>().FromTemplate(board).WithParent(parent->GetTransform());
        c.Register<Marker>("plain").FromTemplate(plain);
        // A scene object service is the template's root itself, so a template without components
        // is enough.
        c.Register<Platform::GameObject>().FromTemplate(plain);
    });
    Marker* marker = context.Resolve<Marker>(tester);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetGameObject()->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(context.Resolve<Platform::GameObject>(tester)->Name(), "Plain");
    // Counted after the successful resolutions, so the difference of 1 below is the instance made
    // by the failing one. The component is looked for on the finished instance, which stays in the
    // scene when the component is missing.
    const int before = Platform::SceneManager::Current().ActiveScene().ObjectCount();
    try {
        context.Resolve<Marker>(tester, "plain");
        FAIL() << "found";
    } catch (const ServiceNotFoundInTemplateException& exception) {
        EXPECT_EQ(exception.Message(), "Template 'Plain' does not contain component 'FrameworkTests.Registry.Marker'.");
    }
    EXPECT_EQ(Platform::SceneManager::Current().ActiveScene().ObjectCount(), before + 1);
}

TEST_F(ServiceLocatorTest, ADestroyedComponentServiceResolvesAsNone) {
    Platform::GameObject* holder = Platform::GameObject::Create("Holder");
    Context& context = Installed([holder](Context& c) { c.Register<Marker>().FromNew().WithArguments(holder); });
    ASSERT_NE(context.Resolve<Marker>(tester), nullptr);
    // Takes the component down with its scene object while the context lives on. The definition is
    // still registered, but the service is not made again: it counts as missing.
    Platform::DestroyImmediate(holder);
    EXPECT_EQ(context.Resolve<Marker>(tester, ServiceType::DEFAULT_ID, false), nullptr);
    EXPECT_THROW(context.Resolve<Marker>(tester), ServiceResolutionException);
}

TEST_F(ServiceLocatorTest, AChildFindsItsParentsServicesAndADestroyedParentEndsTheSearch) {
    Context& parent = Installed([](Context& c) { c.Register<Greeter>().FromNew(); }, "Parent");
    parent.Initialize();
    // The child registers no Greeter of its own, so equal pointers mean that it used the parent's
    // service and made no second one.
    Context& child = StartedContext("Child", &parent);
    EXPECT_EQ(child.Resolve<Greeter>(tester), parent.Resolve<Greeter>(tester));
    EXPECT_EQ(parent.Resolve<Tracked>(tester, ServiceType::DEFAULT_ID, false), nullptr);
    Platform::DestroyImmediate(parent.GetGameObject());
    // With the parent gone the child survives and the search ends there, so the message names the
    // child as the place of the failed lookup.
    try {
        child.Resolve<Greeter>(tester);
        FAIL() << "found";
    } catch (const ServiceResolutionException& exception) {
        EXPECT_EQ(exception.Message(),
                  "Service 'FrameworkTests.Registry.Greeter' can not be resolved by service "
                  "'FrameworkTests.Registry.Asker' located in context 'Child'.");
    }
}

TEST_F(ServiceLocatorTest, AParentFindsAChildsServiceOnlyWhenExposedAndNotOnceTheChildIsGone) {
    // The template carries its own context and installer, so an instance made from it registers
    // its services by itself.
    auto childTemplate = std::make_shared<Platform::Prefab>("Child", [](Platform::GameObject& root) {
        auto* context = root.AddComponent<Context>();
        auto* installer = root.AddComponent<InstallerOf>();
        installer->install = [](Context& c) {
            c.Register<Greeter>().FromNew();
            c.Register<Tracked>().FromNew();
        };
        context->SetSceneInstallers({installer});
    });
    // Only Greeter is exposed; Tracked is registered in the child too, which is why the parent's
    // failure to find it shows that exposure decides.
    Context& parent = Installed([&](Context& c) { c.RegisterContext().FromTemplate(childTemplate).Expose<Greeter>(); });
    parent.Initialize();
    ASSERT_EQ(parent.ChildContexts().size(), 1u);
    Context* child = parent.ChildContexts().front();
    EXPECT_EQ(parent.Resolve<Greeter>(tester), child->Resolve<Greeter>(tester));
    EXPECT_EQ(parent.Resolve<Tracked>(tester, ServiceType::DEFAULT_ID, false), nullptr);
    // The adopted service stays the child's.
    EXPECT_EQ(&Context::GetContextForObject(child->Resolve<Greeter>(tester)), child);
    // Destroying the child must also withdraw the adopted key from the parent, or the parent would
    // still answer with a service of a context that is gone.
    Platform::DestroyImmediate(child->GetGameObject());
    EXPECT_TRUE(parent.ChildContexts().empty());
    EXPECT_EQ(parent.Resolve<Greeter>(tester, ServiceType::DEFAULT_ID, false), nullptr);
}

// A key can enter the parent once, whether through a child's exposure or its own definition. The
// two clashes raise different exceptions.
TEST_F(ServiceLocatorTest, AdoptingAKeyTwiceOrOneThatTheParentDefinesIsRefused) {
    auto exposing = [](const std::string& name) {
        return std::make_shared<Platform::Prefab>(name, [](Platform::GameObject& root) {
            auto* context = root.AddComponent<Context>();
            auto* installer = root.AddComponent<InstallerOf>();
            installer->install = [](Context& c) { c.Register<Greeter>().FromNew(); };
            context->SetSceneInstallers({installer});
        });
    };
    struct Case {
        const char* name;
        std::function<void(Context&)> install;
        // A reference, because type_info cannot be copied; the objects that typeid refers to last
        // until the program ends.
        const std::type_info& refusal;
    };
    const Case cases[] = {
        {"two children", [&](Context& c) {
             c.RegisterContext().FromTemplate(exposing("A")).Expose<Greeter>();
             c.RegisterContext().FromTemplate(exposing("B")).Expose<Greeter>();
         },
         typeid(ServiceAlreadyAdoptedException)},
        {"the parent's own key", [&](Context& c) {
             c.Register<Greeter>().FromNew();
             c.RegisterContext().FromTemplate(exposing("A")).Expose<Greeter>();
         },
         typeid(ServiceAlreadyRegisteredException)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Context& context = NewContext(c.name);
        auto* installer = context.GetGameObject()->AddComponent<InstallerOf>();
        installer->install = c.install;
        context.SetSceneInstallers({installer});
        try {
            context.Register();
            ADD_FAILURE() << "registered";
        } catch (const TamberException& exception) {
            // For a polymorphic exception typeid gives the actual type, so the match is exact and
            // a derived class would not pass.
            EXPECT_EQ(typeid(exception), c.refusal);
        }
    }
}

// "other" is valid in the context but was not given to the proxy, and Named is not registered at
// all. Both raise the same exception, so the proxy's own list decides and not what the context
// could find.
TEST_F(ServiceLocatorTest, AProxyResolvesExactlyTheKeysExposedToIt) {
    Context& context = Installed([](Context& c) {
        c.Register<Greeter>().FromNew().ToSelf().ToSelf("other");
    });
    // The asking type is fixed here, which is why the proxy's Resolve calls do not take one.
    ContextProxy proxy(context, {ServiceType::Of<Greeter>()}, tester);
    EXPECT_EQ(proxy.Resolve<Greeter>(), context.Resolve<Greeter>(tester));
    try {
        proxy.Resolve<Greeter>("other");
        FAIL() << "resolved";
    } catch (const ServiceNotExposedException& exception) {
        EXPECT_EQ(exception.Message(),
                  "Service 'FrameworkTests.Registry.Greeter (other)' can not be found in any of the exposed types in "
                  "context 'Context'.");
    }
    EXPECT_THROW(proxy.Resolve<Named>(), ServiceNotExposedException);
}

}  // namespace
}  // namespace FrameworkTests
