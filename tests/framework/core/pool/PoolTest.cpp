/*
 * Checks pools of plain classes and pools of scene objects as a context builds and serves them. A
 * test passes an installer to Hosting, which adds a Store, starts the context and returns it; the
 * test then resolves the pool and spawns, despawns or clears. Bullets and their pool write each
 * callback to the shared list told, so the order of injection, reset and spawn can be compared as
 * text. The scene object tests look at parent, active state and local position instead, and flush
 * deferred destroys before judging what is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/pool/ClassPool.h"
#include "framework/core/pool/IDespawnable.h"
#include "framework/core/pool/ISpawnable.h"
#include "framework/core/pool/ObjectPool.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/tools/Function.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace FrameworkTests::Pools {

using namespace Velmo::Tamber::ServiceLocator;
using namespace Velmo::Tamber::Pool;

// Has no content: it exists to be injected into a Bullet, which then reports "with store".
class Store {};

// What the items of a test were told, in order.
inline std::vector<std::string> told;

class Bullet : public IInitializable, public ISpawnable, public IDespawnable {
public:
    // Names _store as the field to inject. The descriptor has to be registered before a context
    // builds bullets, which PoolTest::SetUp does.
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Bullet>("Tests.Framework").Field(&Bullet::_store); }
    explicit Bullet(int number) : number(number) {}
    // Looks at _store at the moment of the call, so the text "with store" proves that the field
    // was filled before Initialize ran.
    void Initialize() override { told.push_back("injected " + std::to_string(number) + (_store ? " with store" : "")); }
    void OnSpawn() override { told.push_back("spawned " + std::to_string(number)); }
    void OnDespawn() override { told.push_back("despawned " + std::to_string(number)); }

    // Given in order of creation from 1 on, so a number in told shows whether an item is new or
    // reused.
    int number;
    int damage = 0;

private:
    Store* _store = nullptr;
};

class BulletPool : public ClassPool<Bullet> {
protected:
    std::unique_ptr<Bullet> CreateInstance() override { return std::make_unique<Bullet>(++_made); }
    // Only records the call; number and damage stay as they were.
    void ResetInstance(Bullet& bullet) override { told.push_back("reset " + std::to_string(bullet.number)); }

private:
    int _made = 0;
};

class DamagedBulletPool : public ClassPool<Bullet, int> {
protected:
    // A new item takes the argument here and a reused one takes it in ResetInstance, so both paths
    // must set damage.
    std::unique_ptr<Bullet> CreateInstance(const int& damage) override {
        auto bullet = std::make_unique<Bullet>(++_made);
        bullet->damage = damage;
        return bullet;
    }
    void ResetInstance(Bullet& bullet, const int& damage) override { bullet.damage = damage; }

private:
    int _made = 0;
};

// An item with no virtual member at all.
struct Spark {
    int heat = 0;
};
class SparkPool : public ClassPool<Spark> {
protected:
    std::unique_ptr<Spark> CreateInstance() override { return std::make_unique<Spark>(); }
    void ResetInstance(Spark& spark) override { spark.heat = 0; }
};

class Marker : public Platform::Component {};
// Hands out the Marker component of each object, whereas CratePool below names no component and
// hands out the GameObject itself.
class MarkerPool : public ObjectPool<Marker> {};
class CratePool : public ObjectPool<> {};

}  // namespace FrameworkTests::Pools

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using namespace Pools;

class PoolTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The list lives at namespace level and outlasts a test, so entries of an earlier one
        // would spoil the comparisons.
        told.clear();
        TypeInfoExtensions::RegisterType(Bullet::Descriptor());
    }

    // A started context whose installer runs install, with a Store to inject.
    Context& Hosting(std::function<void(Context&)> install) {
        // Copies install into the callback, so the parameter itself need not outlive this
        // function; what a caller's lambda captures by reference must last until Initialize has
        // run.
        Context& context = Installed([install](Context& c) {
            c.Register<Store>().FromNew();
            install(c);
        });
        // The minimum counts are made by the time this returns, so tests see the waiting items at
        // once.
        context.Initialize();
        return context;
    }
};

TEST_F(PoolTest, AMinimumCountIsMadeAtBuildAndEachItemIsInjectedOnce) {
    Context& context = Hosting([](Context& c) { c.RegisterPool<Bullet, BulletPool>().WithMinimumCount(3); });
    auto* pool = context.Resolve<BulletPool>(TypeId::Of<PoolTest>());
    EXPECT_EQ(pool->FreeCount(), 3u);
    EXPECT_EQ(pool->MinimumCount(), 3);
    // No shrink period was set at registration, so this is the default.
    EXPECT_EQ(pool->AutoShrinkPeriod(), 60);
    // Filling up to the minimum injects the items but neither resets nor spawns them.
    EXPECT_EQ(told, (std::vector<std::string>{"injected 1 with store", "injected 2 with store", "injected 3 with store"}));
    told.clear();
    // Three spawns use up the free items, each reset before it is told of its spawn. The fourth
    // has to make bullet 4, which is injected and not reset.
    for (int i = 0; i < 4; ++i) pool->Spawn();
    EXPECT_EQ(told, (std::vector<std::string>{"reset 1", "spawned 1", "reset 2", "spawned 2", "reset 3", "spawned 3",
                                              "injected 4 with store", "spawned 4"}));
    EXPECT_EQ(pool->Count(), 4u);
}

TEST_F(PoolTest, FreeItemsComeBackOldestFirstAndAnItemGivenBackTwiceIsFreeOnce) {
    Context& context = Hosting([](Context& c) { c.RegisterPool<Bullet, BulletPool>().WithShrinkPeriod(5); });
    auto* pool = context.Resolve<BulletPool>(TypeId::Of<PoolTest>());
    EXPECT_EQ(pool->AutoShrinkPeriod(), 5);
    Bullet* a = pool->Spawn();
    Bullet* b = pool->Spawn();
    Bullet* c = pool->Spawn();
    pool->Despawn(a);
    pool->Despawn(b);
    pool->Despawn(c);
    // The second return of the same item is logged and changes nothing, so the free count stays 3
    // and not 4.
    pool->Despawn(a);
    EXPECT_EQ(console.Matching("is free already").size(), 1u);
    EXPECT_EQ(pool->FreeCount(), 3u);
    EXPECT_EQ(pool->Spawn(), a);
    EXPECT_EQ(pool->Spawn(), b);
    EXPECT_EQ(pool->Spawn(), c);
    // The three free items are used up by now. Had a been queued twice, it would come out here
    // while already in use.
    EXPECT_NE(pool->Spawn(), a) << "two spawns never hand out one item";
    // None, or an item of someone else's, is left alone.
    Bullet foreign(99);
    pool->Despawn(nullptr);
    // The foreign bullet lives on this function's stack; were it taken in, the pool would keep a
    // pointer to it after the test returned.
    pool->Despawn(&foreign);
    EXPECT_EQ(pool->FreeCount(), 0u);
}

TEST_F(PoolTest, ClearDisposesTheLongestFreeItemsDownToTheMinimumOrAll) {
    Context& context = Hosting([](Context& c) { c.RegisterPool<Bullet, BulletPool>().WithMinimumCount(3); });
    auto* pool = context.Resolve<BulletPool>(TypeId::Of<PoolTest>());
    std::vector<Bullet*> spawned;
    // The minimum gives bullets 1 to 3, and 4 and 5 are made on demand. They are then returned in
    // that order, so 1 has been free the longest.
    for (int i = 0; i < 5; ++i) spawned.push_back(pool->Spawn());
    for (Bullet* bullet : spawned) pool->Despawn(bullet);
    // Five are free and the minimum is 3, so 1 and 2 are disposed of and the next spawn gives 3.
    // The pointers to those two in spawned must not be used after this.
    pool->Clear(false);
    EXPECT_EQ(pool->FreeCount(), 3u);
    EXPECT_EQ(pool->Spawn()->number, 3) << "the two free longest went";
    // With true the minimum no longer holds: 4 and 5 go too, and only bullet 3, still in use, is
    // counted.
    pool->Clear(true);
    EXPECT_EQ(pool->FreeCount(), 0u);
    EXPECT_EQ(pool->Count(), 1u) << "the item in use stays";
}

TEST_F(PoolTest, AnArgumentPoolMakesItsMinimumWithTheDefaultAndResetsWithTheGivenOne) {
    // The 7 is the argument for items made ahead of any Spawn. The one waiting bullet is built
    // with it.
    Context& context = Hosting([](Context& c) { c.RegisterPool<Bullet, int, DamagedBulletPool>(7).WithMinimumCount(1); });
    auto* pool = context.Resolve<DamagedBulletPool>(TypeId::Of<PoolTest>());
    // Reuses bullet 1, so its damage of 7 is replaced by 20 through ResetInstance. The spawn with
    // 30 finds nothing free and goes through CreateInstance.
    Bullet* reused = pool->Spawn(20);
    EXPECT_EQ(reused->number, 1);
    EXPECT_EQ(reused->damage, 20);
    EXPECT_EQ(pool->Spawn(30)->damage, 30) << "a new one";
}

TEST_F(PoolTest, APoolOfPlainStructsResetsWhatItHandsOutAgain) {
    Context& context = Hosting([](Context& c) { c.RegisterPool<Spark, SparkPool>(); });
    auto* pool = context.Resolve<SparkPool>(TypeId::Of<PoolTest>());
    Spark* spark = pool->Spawn();
    // Left dirty on purpose: the same address must come back with heat 0, which only ResetInstance
    // can bring about.
    spark->heat = 9;
    pool->Despawn(spark);
    EXPECT_EQ(pool->Spawn(), spark);
    EXPECT_EQ(spark->heat, 0);
}

class ObjectPoolTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        // The builder reads templateActive through this when it runs, so a test can still change
        // the flag after SetUp, as long as it does so before the pool builds an item.
        marker = std::make_shared<Platform::Prefab>("Marker", [this](Platform::GameObject& root) {
            root.AddComponent<Marker>();
            root.GetTransform()->SetLocalPosition({1, 2, 0});
            root.SetActive(templateActive);
        });
    }

    std::shared_ptr<Platform::Prefab> marker;
    bool templateActive = true;
};

TEST_F(ObjectPoolTest, FreeItemsWaitInactiveUnderTheParentAndSpawnUnderTheirOwnKeepingTheLocalPlacement) {
    Platform::GameObject* shelf = Platform::GameObject::Create("Shelf");
    Context& context = Hosting([&](Context& c) {
        c.RegisterPool<Marker, MarkerPool>(marker).WithMinimumCount(1).WithParent(shelf->GetTransform());
    });
    auto* pool = context.Resolve<MarkerPool>(TypeId::Of<PoolTest>());
    ASSERT_EQ(shelf->GetTransform()->ChildCount(), 1);
    Platform::GameObject* waiting = shelf->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_FALSE(waiting->ActiveSelf());
    Platform::GameObject* holder = Platform::GameObject::Create("Holder");
    // Holder is moved off the origin so that keeping the local position can be told from keeping
    // the world position, which would give other local numbers than {1, 2, 0}.
    holder->GetTransform()->SetPosition({10, 10, 0});
    Marker* item = pool->Spawn(holder->GetTransform());
    EXPECT_EQ(item->GetGameObject(), waiting);
    EXPECT_EQ(item->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(item->GetTransform()->LocalPosition(), (Platform::Vector3{1, 2, 0}));
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
    pool->Despawn(item);
    EXPECT_EQ(item->GetTransform()->Parent(), shelf->GetTransform());
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
}

TEST_F(ObjectPoolTest, AnInactiveTemplateMakesReusedItemsInactiveAndForeignObjectsAreDestroyed) {
    templateActive = false;
    Context& context = Hosting([&](Context& c) { c.RegisterPool<Marker, MarkerPool>(marker); });
    auto* pool = context.Resolve<MarkerPool>(TypeId::Of<PoolTest>());
    Marker* item = pool->Spawn(nullptr);
    EXPECT_EQ(item->GetTransform()->Parent(), nullptr);
    pool->Despawn(item);
    EXPECT_EQ(item->GetTransform()->Parent(), context.GetTransform()) << "a free item waits under the context";
    // Without WithParent the free item waited under the context. Spawning with no parent takes it
    // out again, and it stays inactive because the template is.
    EXPECT_EQ(pool->Spawn(nullptr), item);
    EXPECT_EQ(item->GetTransform()->Parent(), nullptr);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    Marker* foreign = Platform::GameObject::Create("Foreign")->AddComponent<Marker>();
    // Watches the object without relying on the raw pointer, which may not be followed once the
    // object is destroyed.
    Platform::Ref<Marker> watched(foreign);
    pool->Despawn(foreign);
    // Destruction is deferred, so the check after it needs this flush. Unlike the class pool,
    // which leaves a foreign item alone, this pool destroys it.
    Engine().Scenes().FlushDeferredDestroys();
    EXPECT_FALSE(watched.IsAlive());
}

TEST_F(ObjectPoolTest, AFreeItemDestroyedMeanwhileLeavesThePoolAndATemplateGetterThatThrowsFailsTheSpawn) {
    Context& context = Hosting([&](Context& c) {
        c.RegisterPool<CratePool>(std::make_shared<Platform::Prefab>("Crate", [](Platform::GameObject&) {}))
            .WithMinimumCount(1);
        // The context starts although this getter throws: the pool has no minimum count, so no
        // template is needed until the spawn at the end.
        c.RegisterPool<Marker, MarkerPool>(Context::TemplateGetter(
            "LoadMarker", []() -> std::shared_ptr<const Platform::Prefab> { throw std::runtime_error("no template"); }));
    });
    auto* crates = context.Resolve<CratePool>(TypeId::Of<PoolTest>());
    // The waiting crate is the context's first child, as only its pool makes an item ahead of use.
    Platform::GameObject* first = context.GetTransform()->GetChild(0)->GetGameObject();
    Platform::Destroy(first);
    Engine().Scenes().FlushDeferredDestroys();
    Platform::GameObject* crate = crates->Spawn(nullptr);
    EXPECT_NE(crate, nullptr);
    EXPECT_EQ(crate->Name(), "Crate");
    // A count of 1 shows that the destroyed crate was dropped from the books and not counted
    // beside its replacement.
    EXPECT_EQ(crates->Count(), 1u);
    // The getter's runtime_error does not reach the caller; the spawn fails with a
    // NullReferenceException instead.
    EXPECT_THROW(context.Resolve<MarkerPool>(TypeId::Of<PoolTest>())->Spawn(nullptr), Platform::NullReferenceException);
    EXPECT_EQ(console.WithFirstLine("LoadMarker method is broken.").size(), 0u) << "no bridge: no line";
}

}  // namespace
}  // namespace FrameworkTests
