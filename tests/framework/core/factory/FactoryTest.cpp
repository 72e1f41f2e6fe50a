/*
 * Checks four kinds of factory that a context hands out: for plain classes, components, prefab
 * copies and whole child contexts. Each test installs its factories in a host context through
 * Hosting, resolves them and spawns. Items that get initialised write a line to the shared list
 * injected, saying whether their store had been set by then, so one comparison shows both that
 * injection happened and that it came before Initialize. Items of a context factory are the
 * exception: their context is registered but not initialised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/factory/ClassFactory.h"
#include "framework/core/factory/ComponentFactory.h"
#include "framework/core/factory/ContextFactory.h"
#include "framework/core/factory/ObjectFactory.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ContextProxy.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"

namespace FrameworkTests::Factories {

using namespace Velmo::Tamber::ServiceLocator;
using namespace Velmo::Tamber::Factory;

// The dependency the spawned items ask for, and the one key the context factory exposes.
class Store {};
// Registered in the host just like the store but not exposed, so that a proxy has something to
// refuse.
class Secret {};

// Shared by all tests of this file, so SetUp has to clear it before each one.
inline std::vector<std::string> injected;

class Enemy : public IInitializable {
public:
    // A static member can name the private field, so the injector reaches it without it being
    // public.
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Enemy>("Tests.Framework").Field(&Enemy::_store); }
    explicit Enemy(std::string name) : name(std::move(name)) {}
    void Initialize() override { injected.push_back(name + (_store ? " with store" : "")); }
    std::string name;

private:
    Store* _store = nullptr;
};

class EnemyFactory : public ClassFactory<Enemy> {
protected:
    // Only constructs the object; the store is set and Initialize called by the inherited Spawn.
    std::unique_ptr<Enemy> CreateInstance() override { return std::make_unique<Enemy>("grunt"); }
};
class NamedEnemyFactory : public ClassFactory<Enemy, std::string> {
protected:
    std::unique_ptr<Enemy> CreateInstance(const std::string& name) override { return std::make_unique<Enemy>(name); }
};

class Health : public Platform::Component, public IInitializable {
public:
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Health>("Tests.Framework").Field(&Health::_store); }
    void Initialize() override { injected.push_back(std::string("health") + (_store ? " with store" : "")); }

private:
    Store* _store = nullptr;
};
// Needs no code of its own: the component type is enough for the base to add it.
class HealthFactory : public ComponentFactory<Health> {};

class Banner : public Platform::Component {};
class BannerFactory : public ObjectFactory<Banner> {};
class PropFactory : public ObjectFactory<> {};
class RoomFactory : public ContextFactory {};

}  // namespace FrameworkTests::Factories

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using namespace Factories;

class FactoryTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        injected.clear();
        TypeInfoExtensions::RegisterType(Enemy::Descriptor());
        TypeInfoExtensions::RegisterType(Health::Descriptor());
    }

    // Every host has the store and the secret before the test's own registrations run, and is
    // initialised before it is returned, so factories can be resolved at once. The install
    // function is captured by value, so the installer keeps its own copy.
    Context& Hosting(std::function<void(Context&)> install, const std::string& name = "Host") {
        Context& context = Installed(
            [install](Context& c) {
                c.Register<Store>().FromNew();
                c.Register<Secret>().FromNew();
                install(c);
            },
            name);
        context.Initialize();
        return context;
    }
    template <typename T>
    T* Resolved(Context& context) {
        return context.Resolve<T>(TypeId::Of<FactoryTest>());
    }
};

TEST_F(FactoryTest, ClassFactoriesMakeANewInjectedItemAtEverySpawn) {
    Context& context = Hosting([](Context& c) {
        c.RegisterFactory<Enemy, EnemyFactory>();
        c.RegisterFactory<Enemy, std::string, NamedEnemyFactory>("named");
    });
    // Each spawn passes ownership to the caller and makes another object; the factory keeps no
    // single shared item.
    std::unique_ptr<Enemy> first = Resolved<EnemyFactory>(context)->Spawn();
    std::unique_ptr<Enemy> second = Resolved<EnemyFactory>(context)->Spawn();
    EXPECT_NE(first.get(), second.get());
    // The second factory was registered under an id and has to be asked for with it.
    auto* named = context.Resolve<NamedEnemyFactory>(TypeId::Of<FactoryTest>(), "named");
    EXPECT_EQ(named->Spawn("boss")->name, "boss");
    EXPECT_EQ(injected, (std::vector<std::string>{"grunt with store", "grunt with store", "boss with store"}));
}

TEST_F(FactoryTest, AComponentFactoryAddsToTheOwnerOrToANewObjectNamedAfterTheComponent) {
    Context& context = Hosting([](Context& c) { c.RegisterFactory<Health, HealthFactory>(); });
    auto* factory = Resolved<HealthFactory>(context);
    Platform::GameObject* owner = Platform::GameObject::Create("Owner");
    EXPECT_EQ(factory->Spawn(owner)->GetGameObject(), owner);
    // Without an owner a new object is made and named after the component type.
    Health* made = factory->Spawn(nullptr);
    EXPECT_EQ(made->GetGameObject()->Name(), "Health");
    EXPECT_EQ(injected, (std::vector<std::string>{"health with store", "health with store"}));
}

TEST_F(FactoryTest, ObjectFactoriesInstantiateTheirTemplateUnderTheParentKeepingItsLocalPlacement) {
    auto banner = std::make_shared<Platform::Prefab>("Banner", [](Platform::GameObject& root) {
        root.AddComponent<Banner>();
        root.GetTransform()->SetLocalPosition({0, 5, 0});
    });
    Context& context = Hosting([&](Context& c) {
        // A template may be given as a finished prefab, as here, or as a named getter that returns
        // one, as for the prop.
        c.RegisterFactory<Banner, BannerFactory>(banner);
        c.RegisterFactory<PropFactory>(Context::TemplateGetter("LoadProp", [] {
            return std::make_shared<const Platform::Prefab>("Prop", [](Platform::GameObject&) {});
        }));
    });
    Platform::GameObject* wall = Platform::GameObject::Create("Wall");
    // The offset tells the two ways of parenting apart: keeping the local placement leaves (0, 5,
    // 0), while keeping the world position would give (-100, 5, 0).
    wall->GetTransform()->SetPosition({100, 0, 0});
    Banner* made = Resolved<BannerFactory>(context)->Spawn(wall->GetTransform());
    EXPECT_EQ(made->GetTransform()->Parent(), wall->GetTransform());
    EXPECT_EQ(made->GetTransform()->LocalPosition(), (Platform::Vector3{0, 5, 0}));
    // Without a component type the factory returns the game object itself, and a null parent is
    // accepted.
    EXPECT_EQ(Resolved<PropFactory>(context)->Spawn(nullptr)->Name(), "Prop");
}

TEST_F(FactoryTest, AContextFactorySpawnsRegisteredUninitialisedChildrenAndAProxyOverTheExposedKeys) {
    std::vector<std::string> installed;
    // Both lambdas hold the list by reference, so it must outlive every spawn from this prefab.
    auto room = std::make_shared<Platform::Prefab>("Room", [&installed](Platform::GameObject& root) {
        auto* context = root.AddComponent<Context>();
        auto* installer = root.AddComponent<InstallerOf>();
        installer->install = [&installed](Context& c) {
            installed.push_back("room");
            c.Register<Enemy>().FromInstance(std::make_shared<Enemy>("guard"));
        };
        context->SetSceneInstallers({installer});
    });
    Context& host = Hosting([&](Context& c) { c.RegisterFactory<RoomFactory>(ContextTemplate(room)).Expose<Store>(); });
    auto* factory = Resolved<RoomFactory>(host);
    // This call returns null even though a room was made; the new context is reached through the
    // host's children.
    EXPECT_EQ(factory->Spawn(host.GetTransform()), nullptr);
    ASSERT_EQ(host.ChildContexts().size(), 1u);
    Context* child = host.ChildContexts()[0];
    EXPECT_TRUE(child->IsRegistered());
    EXPECT_EQ(installed, (std::vector<std::string>{"room"}));
    EXPECT_FALSE(child->Locator().IsInitialized());
    EXPECT_TRUE(injected.empty()) << "a context factory's items are not injected";

    std::unique_ptr<ContextProxy> proxy;
    EXPECT_EQ(factory->Spawn(host.GetTransform(), proxy), nullptr);
    ASSERT_NE(proxy, nullptr);
    // The room registers only an enemy, so the store must come from the host above it.
    EXPECT_NE(proxy->Resolve<Store>(), nullptr) << "found up the new context's parents";
    // The host does have a secret, so the exception is about exposure and not about a missing
    // registration.
    EXPECT_THROW(proxy->Resolve<Secret>(), ServiceNotExposedException);
    EXPECT_EQ(host.ChildContexts().size(), 2u);
}

}  // namespace
}  // namespace FrameworkTests
