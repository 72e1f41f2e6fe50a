/*
 * Checks the item value type: identity, listening for clicks, collecting, the collect particle,
 * and cleanup at process exit. An instance is a copyable value that refers to a scene object and,
 * for interactable types, to a listener component on that object. Clicks are sent straight to the
 * listener here, with no finger input or controller. Copies share their state through the id, so a
 * const instance can be collected and then reports a null scene object and listener.
 */
#include "game/ingame/item/ItemInstance.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unordered_set>

#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/item/ItemTapTest.h"
#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/ingame/session/ItemOperations.h"
#include "game/main/Game.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/Transform.h"
#include "support/AllocationCounter.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using ZuvodoRazidav::InGame::Item::ItemInputListener;

class ItemInstanceTest : public GameTests::ItemTapTest {};

TEST_F(ItemInstanceTest, InstancesAreEqualByIdAndOnlyInteractableOnesListen) {
    auto star = MakeItem("Star", ItemType::Collectible, MakeSprite("Star", 1, 1));
    const LevelItemData placement = Place(star, {0, 0});
    const ItemInstance item = PlaceItem(placement);
    const ItemInstance copy = item;
    // The same item data at the same point, but a second call to Place gives a new id, so the two
    // instances differ.
    const ItemInstance other = PlaceItem(Place(star, {0, 0}));
    EXPECT_EQ(item, copy);
    EXPECT_NE(item, other);
    // Three values go in and two remain, so the hash has to agree with equality: `item` and `copy`
    // fall together.
    EXPECT_EQ(std::unordered_set<ItemInstance>({item, copy, other}).size(), 2u);
    EXPECT_EQ(item.ToString(), "ItemInstance: Star " + placement.Id().ToString());
    ASSERT_NE(item.InputListener(), nullptr);
    // The listener keeps its own copy of the instance, and that copy must lead back to the same
    // listener.
    EXPECT_EQ(item.InputListener()->ItemInstance(), item);
    EXPECT_EQ(item.InputListener()->ItemInstance().InputListener(), item.InputListener()) << "the copy knows it";

    struct Case {
        ItemType type;
        bool listens;
    };
    // The scene object is checked as well as the instance: Visual and Extra items must not carry
    // the component at all, rather than carry an inactive one.
    for (const Case& c : {Case{ItemType::Collectible, true}, Case{ItemType::Visual, false}, Case{ItemType::Extra, false},
                          Case{ItemType::Custom, true}}) {
        const ItemInstance placed = PlaceItem(Place(MakeItem("I", c.type, MakeSprite("S", 1, 1)), {0, 0}));
        EXPECT_EQ(placed.InputListener() != nullptr, c.listens);
        EXPECT_EQ(placed.SceneObject()->GetComponent<ItemInputListener>() != nullptr, c.listens);
    }
}

TEST_F(ItemInstanceTest, ClicksReachTheSessionWithTheInstanceAndTheLog) {
    auto star = MakeItem("Star", ItemType::Collectible, MakeSprite("Star", 1, 1));
    const ItemInstance item = PlaceItem(Place(star, {0, 0}));
    ItemInputListener* listener = item.InputListener();
    std::vector<Vector3> positions;
    // A click has two receivers, the session callback that fills `clicks` and the subscribers of
    // DidClick. Both must hear the first click and neither the second, made while the listener is
    // inactive.
    listener->DidClick.Add([&](Vector3 at) { positions.push_back(at); });
    listener->SimulateClick({1, 2, 0});
    listener->SetIsActive(false);
    listener->SimulateClick({3, 4, 0});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], item);
    EXPECT_EQ(positions, (std::vector<Vector3>{{1, 2, 0}}));
    EXPECT_EQ(LogLines("Item clicked: Star, isCollectable: True").size(), 1u);

    listener->OnPointerDown();
    EXPECT_TRUE(listener->IsDown());
    listener->OnPointerUp();
    EXPECT_FALSE(listener->IsDown());
    // Custom items do have a listener and can be clicked, yet pointer-down leaves them unmarked.
    const ItemInstance coin = PlaceItem(Place(MakeItem("Coin", ItemType::Custom, MakeSprite("C", 1, 1)), {0, 0}));
    coin.InputListener()->OnPointerDown();
    EXPECT_FALSE(coin.InputListener()->IsDown()) << "only collectibles are marked pressed";
}

TEST_F(ItemInstanceTest, AClickAfterTheFirstAllocatesNothingWhereItIsTapped) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    auto star = MakeItem("Star", ItemType::Collectible, MakeSprite("Star", 1, 1));
    const ItemInstance first = PlaceItem(Place(star, {0, 0}));
    const ItemInstance second = PlaceItem(Place(star, {0, 0}));
    // Two warm-up clicks and the measured one make three. Without the reserve, the fixture's
    // push_back could grow the vector and be counted as an allocation.
    clicks.reserve(3);
    // Each warm-up line goes to one of the log's two sets of hand-in slots.
    for (int i = 0; i < 2; ++i) {
        first.InputListener()->SimulateClick({0, 0, 0});
        // Lets the log's background work finish, so that it doesn't run into the next click or the
        // counted stretch.
        WaitForThreadPool();
    }
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // The measured click goes to the other item, so the item's own first click must be free of
    // allocations too, not just a repeated one.
    second.InputListener()->SimulateClick({0, 0, 0});
    // The counter stops before any other check, because the log search and test messages may
    // allocate.
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[2], second);
    EXPECT_EQ(LogLines("Item clicked: Star, isCollectable: True").size(), 3u);
}

TEST_F(ItemInstanceTest, CollectingEndsTheItemInTheSameFrameAndTheShadowAtItsEnd) {
    auto star = MakeItem("Star", ItemType::Collectible, MakeSprite("Star", 1, 1));
    const ItemInstance collected = PlaceItem(Place(star, {0, 0}));
    const ItemInstance restored = PlaceItem(Place(star, {0, 0}));
    // A Ref can be asked whether its object still lives, which a raw pointer can't. It must report
    // the listener dead in this same frame, before any RunFrames.
    const Platform::Ref<ItemInputListener> listener(restored.InputListener());
    collected.Collect();
    // Collect and SetCollected are two ways to the same end state, so the checks below treat both
    // items alike.
    restored.SetCollected();
    EXPECT_TRUE(collected.IsCollected());
    EXPECT_TRUE(restored.IsCollected());
    EXPECT_EQ(collected.SceneObject(), nullptr);
    EXPECT_EQ(collected.InputListener(), nullptr);
    // A default-made instance has no scene object and counts as collected, so callers can treat it
    // like an item that is gone.
    EXPECT_TRUE(ItemInstance().IsCollected());
    EXPECT_FALSE(listener.IsAlive());

    GameObject* shadow = GameObject::Create("Shadow");
    const LevelItemData placement = Place(star, {0, 0});
    GameObject* object = GameObject::Create("Star");
    // PlaceItem passes no shadow, so this instance is built directly, with an empty click
    // callback.
    const ItemInstance withShadow(object, placement, &dictionary, {}, shadow, &pool);
    const Platform::Ref<GameObject> shadowRef(shadow);
    withShadow.Destroy();
    EXPECT_TRUE(withShadow.IsCollected());
    EXPECT_TRUE(shadowRef.IsAlive()) << "until the end of the frame";
    // The shadow's destruction is deferred to the end of the frame, so one frame has to pass
    // before its Ref goes dead.
    RunFrames(1);
    EXPECT_FALSE(shadowRef.IsAlive());
    EXPECT_EQ(LogLines("Destroying shadow for: Star").size(), 1u);
}

// The particle takes the larger side of the item's sprite bounds, never less than the item bar's
// minimum.
TEST_F(ItemInstanceTest, TheCollectParticleScalesToTheItemAndAtLeastTheMinimum) {
    struct Case {
        float width, height, itemScale, minimum, expected;
    };
    // The expected scale is max(larger side * item scale, minimum). The first case gives 0.5 * 1 =
    // 0.5, above 0.3; the second also gives 0.5 but is raised to 1; the third gives 2 * 3 = 6,
    // where the width is the larger side.
    const Case cases[] = {{0.2f, 0.5f, 1, 0.3f, 0.5f}, {0.2f, 0.5f, 1, 1, 1}, {2, 1, 3, 1.2f, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case gets a new config, set before Collect, which is where the minimum takes
        // effect.
        Config().ItemBar_ = std::make_shared<ZuvodoRazidav::InGame::ItemBar::ItemBarConfig>();
        Config().ItemBar_->CollectParticleMinSize_ = c.minimum;
        auto item = MakeItem("Gem", ItemType::Collectible, MakeSprite("Gem", c.width, c.height));
        const ItemInstance gem = PlaceItem(Place(item, {2, 3}, 100, false, 0, {c.itemScale, c.itemScale}));
        gem.Collect();
        GameObject* particle = nullptr;
        for (Platform::ParticleSystem* system : Platform::FindObjectsOfType<Platform::ParticleSystem>())
            if (system->GetGameObject()->Name() == "Level/CollectParticle") particle = system->GetGameObject();
        ASSERT_NE(particle, nullptr);
        // The scale is the same on all three axes, though the sprite isn't square, so the particle
        // keeps its proportions.
        EXPECT_VECTOR_NEAR(particle->GetTransform()->LocalScale(), Vector3(c.expected, c.expected, c.expected), 1e-4f);
        EXPECT_VECTOR_NEAR(particle->GetTransform()->Position(), Vector3(2, 3, 0), 1e-5f);
        EXPECT_TRUE(particle->GetComponent<Platform::ParticleSystem>()->IsPlaying());
        RunFrames(120);  // back to the pool, switched off
    }
}

}  // namespace

// Level items left to an engine that lives until the process exits: the item values, and the item
// data only they hold, go first (made after the engine), then the engine with the scene objects.
TEST_F(ItemInstanceTest, LevelItemsLeftToTheEngineAtExitEndCleanly) {
    // The threadsafe style starts the test program anew for the child process, so the statement
    // runs in a process with an engine of its own and leaves this one untouched.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LeaveEngineToExit();
            static ItemInstance::ItemDictionary items;
            auto gem = MakeItem("Gem", ItemType::Collectible, MakeSprite("Gem", 1, 1), MakeSprite("GemShadow", 1, 1),
                                {0.1f, -0.1f});
            for (float x : {-2.0f, 0.0f, 2.0f}) {
                const LevelItemData placement = Place(gem, {x, 0});
                GameObject* object = ZuvodoRazidav::InGame::Session::ItemOperations::CreateLevelItem(placement, true, 200);
                // Every instance points back to the map that holds it, which is static and so
                // outlives the loop. There is no click callback, shadow or pool, so nothing refers
                // to the fixture's members.
                items.emplace(placement.Id(), ItemInstance(object, placement, &items, {}, nullptr, nullptr));
            }
            Platform::Engine::Instance().RunFrames(1, 1.0 / 60.0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
