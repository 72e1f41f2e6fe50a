/*
 * Drives a Context through its whole life: installers run on Register, non-lazy services are made
 * on Initialize, refreshes follow per frame, and destruction dismisses what was made. Installers,
 * getters and helper services append to the shared list installs, and the tests compare that list
 * as a whole, so a wrong order fails as surely as a missing entry. A test either configures an
 * empty context and calls Register itself, or takes one from Installed, which has run its
 * installer but has not been initialised. The later tests follow bus calls from a context to its
 * parent and look contexts up by the services they made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/AssetInstaller.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/EventBus.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/IDismissible.h"
#include "framework/core/servicelocator/IRefreshable.h"
#include "framework/core/servicelocator/Installer.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Listener.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"

namespace FrameworkTests::Contexts {

using namespace Velmo::Tamber::ServiceLocator;

// What the installers of a test did, in order.
inline std::vector<std::string> installs;

// Reached by its registered type name instead of a pointer, so the fixture has to register it
// before a context can run it.
class ClassInstaller : public Installer {
public:
    void Install(Context&) override { installs.push_back("class"); }
};
// Install reads name when it runs, not when the component is added, so a test may set it after
// AddComponent. One class can then stand for both the scene and the template installer and still
// be told apart.
class NamedSceneInstaller : public SceneInstaller {
public:
    std::string name;
    void Install(Context&) override { installs.push_back(name); }
};
class Asset : public AssetInstaller {
public:
    void Install(Context&) override { installs.push_back("asset"); }
};

class Service {};
// A service that is also a component, so destroying its game object can end it while the context
// that refreshes it lives on.
class RefreshedComponent : public Platform::Component, public IRefreshable {
public:
    void Refresh() override { installs.push_back("component refreshed"); }
};
// Fails in its constructor, which a context reports as ServiceCreationFailureException and not as
// the runtime_error thrown here.
class Broken {
public:
    Broken() { throw std::runtime_error("broken on purpose"); }
};
// The name goes into the record, so two services of this one type can be told apart when their
// dismissal order is compared.
class Dismissed : public IDismissible {
public:
    explicit Dismissed(std::string name) : name(std::move(name)) {}
    void Dismiss() override { installs.push_back("dismissed " + name); }
    std::string name;
};
class Refreshed : public IRefreshable {
public:
    explicit Refreshed(std::string name) : name(std::move(name)) {}
    void Refresh() override {
        // Recorded before the throw, so a refresh that fails still leaves its entry and its place
        // in the order can be checked.
        installs.push_back("refreshed " + name);
        if (name == "failing") throw std::runtime_error("refresh failed");
    }
    std::string name;
};

// Together with Flow and Tick, one empty type for each kind of bus. Their namespace and names
// appear word for word in the messages expected further down, so moving or renaming one changes
// those texts too.
struct Ping : Event {};
// The type the tests resolve as.
struct Asker {};
struct Flow : Stream {};
struct Tick : Timer {};

}  // namespace FrameworkTests::Contexts

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using namespace Contexts;

// The second argument has to match the one given to Register in SetUp, because the installer is
// looked up, and removed in TearDown, by this combined name.
const std::string classInstallerName = Platform::TypeRegistry::QualifiedName(
    Platform::FullTypeName<ClassInstaller>(), "Tests.Framework");

class ContextTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The list is shared by the whole program, so entries of an earlier test would otherwise
        // show up in this one's comparisons.
        installs.clear();
        Platform::TypeRegistry::Register<ClassInstaller>("Tests.Framework");
    }
    void TearDown() override {
        // The base goes first, so the installer type stays registered while the base tears down.
        // Anything recorded during that is dropped by the next SetUp.
        FrameworkTest::TearDown();
        Platform::TypeRegistry::Unregister(classInstallerName);
    }

    // A template of a context whose installer runs install.
    std::shared_ptr<Platform::Prefab> ContextOf(const std::string& name, std::function<void(Context&)> install) {
        // This lambda builds the objects of an instance and may run long after ContextOf has
        // returned, so it holds install by value. A run adds a fresh context and installer to its
        // own root and links the two, so instances share no component.
        return std::make_shared<Platform::Prefab>(name, [install](Platform::GameObject& root) {
            auto* context = root.AddComponent<Context>();
            auto* installer = root.AddComponent<InstallerOf>();
            installer->install = install;
            context->SetSceneInstallers({installer});
        });
    }

    // Passed as the asking type to Resolve and to the bus verbs, where it ends up as the resolver
    // named in a failure message.
    const TypeId tester = TypeId::Of<Asker>();
};

// The setters are called in the reverse of the expected order, assets first and classes last. The
// result class, scene, template, asset therefore shows that the kind of installer decides the
// order and the sequence of calls does not.
TEST_F(ContextTest, InstallersRunByKindClassesScenesTemplatesAssets) {
    Context& context = NewContext();
    auto* scene = context.GetGameObject()->AddComponent<NamedSceneInstaller>();
    scene->name = "scene";
    auto installerTemplate = std::make_shared<Platform::Prefab>("InstallerTemplate", [](Platform::GameObject& root) {
        root.AddComponent<NamedSceneInstaller>()->name = "template";
    });
    context.SetAssetInstallers({std::make_shared<Asset>()});
    context.SetTemplateInstallers({installerTemplate});
    context.SetSceneInstallers({scene});
    context.SetInstallers({classInstallerName});
    context.Register();
    EXPECT_EQ(installs, (std::vector<std::string>{"class", "scene", "template", "asset"}));
    // The template's instance is under the context's object.
    EXPECT_EQ(context.GetTransform()->ChildCount(), 1);
}

TEST_F(ContextTest, AnInstallerClassThatIsNotInTheBuildIsNamed) {
    Context& context = NewContext();
    context.SetInstallers({"Game.MissingInstaller, Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"});
    // Caught by hand because the text matters as well as the type. FAIL returns from the test at
    // once, and an exception of another type would pass this handler and fail the test.
    try {
        context.Register();
        FAIL() << "registered";
    } catch (const Platform::ArgumentException& exception) {
        EXPECT_NE(std::string(exception.what()).find("Game.MissingInstaller, Game"), std::string::npos);
    }
}

// Both installers record themselves before their Register call. Two entries therefore mean that
// the first one finished and that the duplicate key was noticed while the second was running, with
// the exception coming out of Context::Register.
TEST_F(ContextTest, AKeyTwiceAcrossInstallersFailsInTheSecond) {
    Context& context = NewContext();
    auto* first = context.GetGameObject()->AddComponent<InstallerOf>();
    first->install = [](Context& c) {
        installs.push_back("first");
        c.Register<Service>().FromNew();
    };
    auto* second = context.GetGameObject()->AddComponent<InstallerOf>();
    second->install = [](Context& c) {
        installs.push_back("second");
        c.Register<Service>().FromNew();
    };
    context.SetSceneInstallers({first, second});
    EXPECT_THROW(context.Register(), ServiceAlreadyRegisteredException);
    EXPECT_EQ(installs, (std::vector<std::string>{"first", "second"}));
}

// Traced: second is completed with B before first is completed with A, so B comes first although
// its definition was requested later. Leaf belongs to A and follows it directly, which gives root,
// b, a, leaf.
TEST_F(ContextTest, SubContextsRegisterDepthFirstInTheOrderTheirDefinitionsWereCompleted) {
    auto leaf = ContextOf("Leaf", [](Context&) { installs.push_back("leaf"); });
    auto a = ContextOf("A", [leaf](Context& c) {
        installs.push_back("a");
        c.RegisterContext().FromTemplate(leaf);
    });
    auto b = ContextOf("B", [](Context&) { installs.push_back("b"); });
    Context& root = Installed([&](Context& c) {
        auto& first = c.RegisterContext();
        auto& second = c.RegisterContext();
        second.FromTemplate(b);
        first.FromTemplate(a);
        // Written after both FromTemplate calls, yet expected first in the list. Completing a
        // definition therefore makes nothing yet; the sub-contexts are built once this installer
        // has returned.
        installs.push_back("root");
    });
    EXPECT_EQ(installs, (std::vector<std::string>{"root", "b", "a", "leaf"}));
    std::vector<std::string> children;
    // Covers direct children: Leaf is registered by A and so is missing from the expected B and A.
    for (Context* child : root.ChildContexts()) {
        children.push_back(child->ObjectName());
        EXPECT_EQ(child->ParentContext(), &root);
    }
    EXPECT_EQ(children, (std::vector<std::string>{"B", "A"}));
}

TEST_F(ContextTest, AnIncompleteSubContextFailsTheRegistration) {
    Context& context = NewContext();
    auto* installer = context.GetGameObject()->AddComponent<InstallerOf>();
    // The definition is requested but never given a source, which Register already rejects; the
    // failure does not wait for Initialize.
    installer->install = [](Context& c) { c.RegisterContext(); };
    context.SetSceneInstallers({installer});
    EXPECT_THROW(context.Register(), IncompleteContextDefinitionException);
}

TEST_F(ContextTest, InitialisationMakesTheEagerServicesOfTheTreeWithSendingPausedMeanwhile) {
    auto child = ContextOf("Child", [](Context& c) {
        c.Register<Service>().FromInstance(Getter<std::shared_ptr<Service>>("MakeChildService", [] {
            // Reads the counter while the child's service is being made. Two, for a child one
            // level below the root, shows that pauses nest instead of being a flag, and the zero
            // afterwards shows that as many were lifted.
            installs.push_back("child service, paused " + std::to_string(EventBus::PauseCounter()));
            return std::make_shared<Service>();
        })).NonLazy();
    });
    Context& root = Installed([&](Context& c) { c.RegisterContext().FromTemplate(child); });
    // NonLazy has no effect at registration: the getter has not run before Initialize is called on
    // the root, and that one call also covers the child.
    EXPECT_TRUE(installs.empty());
    root.Initialize();
    EXPECT_EQ(installs, (std::vector<std::string>{"child service, paused 2"}));
    EXPECT_EQ(EventBus::PauseCounter(), 0);
}

TEST_F(ContextTest, AServiceThatFailsDuringInitialisationStillLetsSendingResume) {
    Context& context = Installed([](Context& c) { c.Register<Broken>().FromNew().NonLazy(); });
    EXPECT_THROW(context.Initialize(), ServiceCreationFailureException);
    // The counter is shared by all buses, so a pause left behind by the failed initialisation
    // would hold back sends far outside this context.
    EXPECT_EQ(EventBus::PauseCounter(), 0);
}

TEST_F(ContextTest, ALateChildIsRegisteredButNotInitialised) {
    Context& parent = StartedContext("Parent");
    Context& late = NewContext("Late");
    auto* installer = late.GetGameObject()->AddComponent<InstallerOf>();
    installer->install = [](Context& c) {
        c.Register<Service>().FromInstance(Getter<std::shared_ptr<Service>>("MakeService", [] {
            installs.push_back("made");
            return std::make_shared<Service>();
        })).NonLazy();
    };
    late.SetSceneInstallers({installer});
    // Neither Register nor Initialize is called on late by the test. This call runs its installers
    // and links it to the parent, but leaves its non-lazy service unmade, which the empty list
    // below confirms.
    parent.LateRegisterContext(late);
    EXPECT_EQ(late.ParentContext(), &parent);
    EXPECT_EQ(parent.ChildContexts(), (std::vector<Context*>{&late}));
    EXPECT_TRUE(installs.empty());
    // The first Resolve makes the service on demand, so its entry appears once and not before this
    // point.
    EXPECT_NE(late.Resolve<Service>(tester), nullptr);
    EXPECT_EQ(installs, (std::vector<std::string>{"made"}));
}

// AtRoot names no parent and Inside is put under the context's own transform. CheckPersistence
// accepts both placements and returns without throwing, and both children are still listed after
// the scene load.
TEST_F(ContextTest, ARootKeepsItsChildrenAtTheSceneRootOrUnderItselfAcrossSceneLoads) {
    auto atRoot = ContextOf("AtRoot", [](Context&) {});
    auto inside = ContextOf("Inside", [](Context&) {});
    Context& root = Installed([&](Context& c) {
        c.RegisterContext().FromTemplate(atRoot);
        c.RegisterContext().FromTemplate(inside).WithParent(c.GetTransform());
    });
    root.Initialize();
    root.CheckPersistence();
    Platform::DontDestroyOnLoad(root.GetGameObject());
    Platform::SceneManager::Current().LoadScene("Next");
    RunFrames(1);
    // ASSERT and not EXPECT, because the loop below would read a destroyed context if the root had
    // gone with the old scene.
    ASSERT_TRUE(root.IsAlive());
    std::vector<std::string> children;
    for (Context* child : root.ChildContexts()) children.push_back(child->ObjectName());
    EXPECT_EQ(children, (std::vector<std::string>{"AtRoot", "Inside"}));
}

TEST_F(ContextTest, AChildPlacedElsewhereIsNotKept) {
    Platform::GameObject* elsewhere = Platform::GameObject::Create("Elsewhere");
    auto stray = ContextOf("Stray", [](Context&) {});
    // Installing under an unrelated object succeeds; the placement is rejected later, by
    // CheckPersistence, whose exception carries the name of the child.
    Context& root = Installed([&](Context& c) { c.RegisterContext().FromTemplate(stray).WithParent(elsewhere->GetTransform()); });
    try {
        root.CheckPersistence();
        FAIL() << "kept";
    } catch (const SubcontextImpersistenceException& exception) {
        EXPECT_EQ(exception.Data().Get<std::string>("SubcontextName"), "Stray");
    }
}

TEST_F(ContextTest, ADestroyedContextDismissesItsServicesInOrderAndSaysSoOnce) {
    Context& context = Installed([](Context& c) {
        // Registered before a, so the expected b, a is the order of registration and neither the
        // alphabetical nor the reversed one.
        c.Register<Dismissed>("b").FromNew().WithArguments("b").NonLazy();
        c.Register<Dismissed>("a").FromNew().WithArguments("a").NonLazy();
    });
    context.Initialize();
    int changes = 0;
    Context::OnContextChange.Add([&changes, &context](Context* changed) {
        if (changed == &context) ++changes;
    });
    // Takes effect within the call, so the records, the count and the list of active contexts can
    // be checked without running a frame.
    Platform::DestroyImmediate(context.GetGameObject());
    EXPECT_EQ(installs, (std::vector<std::string>{"dismissed b", "dismissed a"}));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Context::ActiveContexts().empty());
}

TEST_F(ContextTest, AContextWhoseDismissalThrowsStillLeavesTheRegistry) {
    struct Failing : IDismissible {
        void Dismiss() override { throw std::runtime_error("cannot dismiss"); }
    };
    Context& context = Installed([](Context& c) { c.Register<Failing>().FromNew().NonLazy(); });
    context.Initialize();
    // Unlike DestroyImmediate this waits for the frame, hence the RunFrames that follows. The
    // exception does not come out of that frame; it is written to the console once, and the
    // context leaves the active list all the same.
    Platform::Destroy(context.GetGameObject());
    RunFrames(1);
    EXPECT_TRUE(Context::ActiveContexts().empty());
    EXPECT_EQ(console.Matching("cannot dismiss").size(), 1u);
}

TEST_F(ContextTest, EachFrameRefreshesTheServicesInCreationOrderAndOneFailingDoesNotStopTheOthers) {
    Context& context = Installed([](Context& c) {
        c.Register<Refreshed>("first").FromNew().WithArguments("first").NonLazy();
        // Sits between the two others: the entry for last can appear only if the refreshing goes
        // on after this exception.
        c.Register<Refreshed>("failing").FromNew().WithArguments("failing").NonLazy();
        c.Register<Refreshed>("last").FromNew().WithArguments("last").NonLazy();
    });
    context.Initialize();
    RunFrames(1);
    EXPECT_EQ(installs, (std::vector<std::string>{"refreshed first", "refreshed failing", "refreshed last"}));
}

TEST_F(ContextTest, ARefreshableComponentServiceIsNotRefreshedOnceDestroyed) {
    Platform::GameObject* holder = Platform::GameObject::Create("Holder");
    Context& context = Installed([holder](Context& c) {
        // A component service takes the game object that is to carry it as its single argument.
        c.Register<RefreshedComponent>().FromNew().WithArguments(holder).NonLazy();
    });
    context.Initialize();
    RunFrames(1);
    Platform::Destroy(holder);
    // One refresh came from the frame before the Destroy. Destroy is deferred, so the first of
    // these three frames still refreshes the component and the other two do not: 1 + 1 + 0 + 0
    // gives the two expected entries.
    RunFrames(3);
    EXPECT_EQ(installs, (std::vector<std::string>{"component refreshed", "component refreshed"}));
}

TEST_F(ContextTest, BusVerbsGoToTheNearestContextWithTheTypeOrFailNamingTheResolver) {
    // The buses live in the parent alone; the child registers none, so the verbs called on it have
    // to climb to the parent.
    Context& parent = Installed([](Context& c) {
        c.RegisterEvent<Ping>();
        c.RegisterStream<Flow>();
        c.RegisterTimer<Tick>();
    }, "Parent");
    Context& child = Installed([](Context&) {}, "Child", &parent);
    std::vector<std::string> heard;
    // Followed through the child but sent through the parent, so hearing it proves that both calls
    // ended at the same bus.
    child.FollowEvent<Ping>(Platform::Action("Heard", [&heard] { heard.push_back("ping"); }), tester);
    parent.SendEvent(std::make_shared<Ping>(), tester);
    EXPECT_EQ(heard, (std::vector<std::string>{"ping"}));
    auto flow = std::make_shared<Flow>();
    child.FollowStream<Flow>(Platform::Action("Step", [] {}), tester);
    child.PlayStream(flow, tester);
    EXPECT_EQ(flow->State, StreamState::Playing);
    child.PauseStream<Flow>(tester);
    // No frame has run since the pause was asked for, so the request is still pending.
    EXPECT_EQ(flow->State, StreamState::PendingPause);
    child.StopStream<Flow>(tester);
    auto tick = std::make_shared<Tick>();
    child.StartTimer(tick, tester);
    // A timer is known by its type, so a second Tick object collides with the running one. The
    // refused object does not replace the first: the pause by type below still reaches tick.
    EXPECT_THROW(child.StartTimer(std::make_shared<Tick>(), tester), TimerAlreadyStartedException);
    child.PauseTimer<Tick>(tester);
    EXPECT_TRUE(tick->IsPaused());

    // Registers no bus and is given no parent, so the verbs have nowhere to climb to.
    Context& lone = StartedContext("Lone");
    struct Case {
        const char* name;
        std::function<void()> verb;
        std::string message;
    };
    const Case cases[] = {
        {"event", [&] { lone.SendEvent(std::make_shared<Ping>(), tester); },
         "Event 'FrameworkTests.Contexts.Ping' can not be resolved by service 'FrameworkTests.Contexts.Asker' located "
         "in context 'Lone'."},
        {"stream", [&] { lone.StopStream<Flow>(tester); },
         "Stream 'FrameworkTests.Contexts.Flow' can not be resolved by service 'FrameworkTests.Contexts.Asker' located "
         "in context 'Lone'."},
        {"timer", [&] { lone.UnpauseTimer<Tick>(tester); },
         "Timer 'FrameworkTests.Contexts.Tick' can not be resolved by service 'FrameworkTests.Contexts.Asker' located "
         "in context 'Lone'."},
    };
    for (const Case& c : cases) {
        try {
            c.verb();
            // ADD_FAILURE lets the loop go on to the remaining verbs, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.name << " found a bus";
        } catch (const TamberException& exception) {
            EXPECT_EQ(exception.Message(), c.message);
        }
    }
}

TEST_F(ContextTest, ContextsAreFoundForTheirCreatedServicesOnly) {
    Context& first = Installed([](Context& c) { c.Register<Service>().FromNew(); }, "First");
    Context& second = Installed([](Context& c) { c.Register<Service>().FromNew(); }, "Second");
    // Neither service is non-lazy, so resolving is what makes them. That has to come before the
    // lookup, which finds a context by the address of an object it has created.
    Service* firstService = first.Resolve<Service>(tester);
    Service* secondService = second.Resolve<Service>(tester);
    EXPECT_EQ(&Context::GetContextForObject(firstService), &first);
    EXPECT_EQ(&Context::GetContextForObject(secondService), &second);
    // Has the right type but was made by no context, so the lookup cannot be going by type.
    Service stranger;
    EXPECT_THROW(Context::GetContextForObject(&stranger), ServiceNotFoundException);
    EXPECT_EQ(Context::ActiveContexts(), (std::vector<Context*>{&first, &second}));
}

TEST_F(ContextTest, AContextIsRegisteredOnceAndInitialisedOnlyOnceRegistered) {
    Context& context = NewContext();
    EXPECT_THROW(context.Initialize(), Platform::InvalidOperationException);
    // Expected to succeed, so the refused Initialize has left the context fit for registration.
    // The call after it is refused, so installers cannot run a second time on the same context.
    context.Register();
    EXPECT_THROW(context.Register(), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace FrameworkTests
