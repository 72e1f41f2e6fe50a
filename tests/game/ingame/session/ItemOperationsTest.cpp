/*
 * Builds level items and backgrounds through ItemOperations and checks the scene objects that come
 * out: sprite, sorting, depth, colliders, shadow and animator state. The item tests describe an
 * item with MakeItem or TemplateItem, wrap it in Place with its position, order, flip, rotation
 * and scale, and hand it to CreateLevelItem. A sprite item draws on the created object itself,
 * while a template item is an instance below a holder object, so the two are mirrored in different
 * ways. Colliders are judged by point queries on the item layer as well as by their components.
 * The sorting test works on a composite built by hand.
 */
#include "game/ingame/session/ItemOperations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/ingame/LevelItemsTest.h"
#include "game/main/Game.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::GameObject;
using Platform::SpriteRenderer;
using Platform::Vector2;
using Platform::Vector3;
using ZuvodoRazidav::InGame::Session::ItemOperations;
using ZuvodoRazidav::Main::Game;

class ItemOperationsTest : public GameTests::LevelItemsTest {
protected:
    // Whether a query on the item layer finds the object's collider at the point.
    static bool Hits(const GameObject* object, Vector2 point) {
        // Queries see collider positions as of the last sync, and the tests create an object and
        // probe it with no physics step between.
        Platform::Physics2D::SyncTransforms();
        // A hit below the object counts too, because a template item carries its collider on a
        // descendant of the holder. The mask limits the query to the item layer, so a collider
        // left on another layer reads as no hit.
        for (Platform::Collider2D* hit : Platform::Physics2D::OverlapPointAll(point, Config().ItemLayerMask().value))
            if (hit->GetGameObject() == object || hit->GetGameObject()->GetTransform()->IsChildOf(object->GetTransform()))
                return true;
        return false;
    }
    static ZuvodoRazidav::Config::GameConfig& Config() { return *Game::Config(); }
};

TEST_F(ItemOperationsTest, ASpriteItemStandsWhereItsPlacementSaysWithTheChosenSprite) {
    auto own = MakeSprite("Own", 2, 2);
    auto placed = MakeSprite("Placed", 2, 2);
    auto session = MakeSprite("Session", 2, 2);
    auto star = MakeItem("Star", ItemType::Collectible, own);
    struct Case {
        const char* name;
        std::shared_ptr<const Platform::Sprite> overrideSprite, sessionSprite, shown;
    };
    // The third row sets both replacements, which shows their rank: the session's sprite beats the
    // placement's, and that beats the item data's. Sprites are compared by identity, so an equal
    // copy would not pass.
    const Case cases[] = {
        {"the item data's", nullptr, nullptr, own},
        {"the placement's override", placed, nullptr, placed},
        {"the session's replacement first", placed, session, session},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The placement's order 4 is also passed as the highest order, which puts the item at
        // depth 0 and lets the position check expect z = 0.
        GameObject* object = ItemOperations::CreateLevelItem(Place(star, {3, -2}, 4, false, 30, {2, 0.5f}, c.overrideSprite),
                                                             true, 4, nullptr, c.sessionSprite);
        EXPECT_EQ(object->Name(), "Star");
        EXPECT_VECTOR_NEAR(object->GetTransform()->Position(), Vector3(3, -2, 0), 1e-5f);
        EXPECT_NEAR(object->GetTransform()->EulerAngles().z, 30, 1e-3f);
        // The placement's scale has only x and y; z stays 1.
        EXPECT_VECTOR_NEAR(object->GetTransform()->LocalScale(), Vector3(2, 0.5f, 1), 1e-6f);
        EXPECT_EQ(object->GetComponent<SpriteRenderer>()->GetSprite(), c.shown);
        EXPECT_FALSE(object->GetComponent<SpriteRenderer>()->FlipX());
    }
}

TEST_F(ItemOperationsTest, SortingLayersAndCollidersFollowTheItemType) {
    struct Case {
        ItemType type;
        const char* layer;
        bool collider;
    };
    // Collectible and Custom share the item layer and get a collider, Visual and Extra go to the
    // foreground without one.
    const Case cases[] = {
        {ItemType::Collectible, "Level_Item", true},
        {ItemType::Visual, "Level_Foreground", false},
        {ItemType::Extra, "Level_Foreground", false},
        {ItemType::Custom, "Level_Item", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        GameObject* object = ItemOperations::CreateLevelItem(Place(MakeItem("I", c.type, MakeSprite("S", 2, 2)), {0, 0}, 7),
                                                             true, 7);
        const auto* renderer = object->GetComponent<SpriteRenderer>();
        EXPECT_EQ(renderer->SortingLayerName(), c.layer);
        EXPECT_EQ(renderer->SortingOrder(), 7);
        EXPECT_EQ(object->GetComponent<Platform::PolygonCollider2D>() != nullptr, c.collider);
        // The point lies in the lower left quarter, which the L-shaped outline of the test sprite
        // covers. At (0.5, 0.5), in the missing quarter, even the types with a collider would give
        // no hit.
        EXPECT_EQ(Hits(object, {-0.5f, -0.5f}), c.collider);
        // Every round places its item at the origin, so this one is removed before the next stands
        // there.
        Platform::DestroyImmediate(object);
    }
}

// The outline is an L whose upper right quarter is cut away: mirrored, the cut moves to the
// upper left, where the flipped picture has it too.
TEST_F(ItemOperationsTest, AFlippedSpriteItemDrawsFlippedAndItsColliderFollowsTheMirroredOutline) {
    auto item = MakeItem("Boot", ItemType::Collectible, MakeSprite("Boot", 2, 2));
    GameObject* plain = ItemOperations::CreateLevelItem(Place(item, {10, 0}), true, 0);
    GameObject* flipped = ItemOperations::CreateLevelItem(Place(item, {-10, 0}, 0, true), true, 0);
    EXPECT_TRUE(flipped->GetComponent<SpriteRenderer>()->FlipX());
    // The mirroring sits in FlipX and in the outline's points. A negative x scale on top of FlipX
    // would turn the picture back again.
    EXPECT_VECTOR_NEAR(flipped->GetTransform()->LocalScale(), Vector3(1, 1, 1), 1e-6f) << "no negative scale";
    // The plain item is solid at its upper left (9.5, 0.5) and empty at its upper right (10.5,
    // 0.5). Mirrored about its own centre at x = -10 the two swap: (-10.5, 0.5) is empty and
    // (-9.5, 0.5) solid.
    EXPECT_TRUE(Hits(plain, {10 - 0.5f, 0.5f}));
    EXPECT_FALSE(Hits(plain, {10 + 0.5f, 0.5f}));
    EXPECT_FALSE(Hits(flipped, {-10 - 0.5f, 0.5f}));
    EXPECT_TRUE(Hits(flipped, {-10 + 0.5f, 0.5f}));
    // An L has six corners. Negating x alone would reverse the winding, so the points are also
    // listed backwards: the first, (1, 1), comes from the source's last, (-1, 1), and the last,
    // (1, -1), from the source's first, (-1, -1).
    const std::vector<Vector2> path = flipped->GetComponent<Platform::PolygonCollider2D>()->GetPath(0);
    ASSERT_EQ(path.size(), 6u);
    EXPECT_VECTOR_NEAR(path.front(), Vector2(1, 1), 1e-6f) << "negated and reversed";
    EXPECT_VECTOR_NEAR(path.back(), Vector2(1, -1), 1e-6f);
}

TEST_F(ItemOperationsTest, ASpriteItemWithoutASpriteIsPlacedWithoutAnOutline) {
    // A missing sprite is logged as one error and does not stop the creation. The type still earns
    // the item its polygon collider, but with no path in it no point can hit it.
    GameObject* object = ItemOperations::CreateLevelItem(Place(MakeItem("Ghost", ItemType::Collectible, nullptr), {1, 1}),
                                                         true, 0);
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(ErrorsContaining("Sprite is null"), 1u);
    EXPECT_EQ(object->GetComponent<Platform::PolygonCollider2D>()->PathCount(), 0);
}

TEST_F(ItemOperationsTest, AShadowLiesOneOrderBelowOnTheShadowLayerAndFollowsTheFlip) {
    auto shadowSprite = MakeSprite("BootShadow", 2, 1);
    auto item = MakeItem("Boot", ItemType::Collectible, MakeSprite("Boot", 2, 2), shadowSprite, {0.5f, -1});
    for (bool flipped : {false, true}) {
        GameObject* object = ItemOperations::CreateLevelItem(Place(item, {4, 4}, 5, flipped, 0, {2, 2}), true, 5);
        // The shadow is the item's first child, so it moves, turns and scales with the item.
        Platform::Transform* shadowTransform = object->GetTransform()->GetChild(0);
        const auto* shadow = shadowTransform->GetGameObject()->GetComponent<SpriteRenderer>();
        EXPECT_EQ(shadowTransform->GetGameObject()->Name(), "Shadow");
        EXPECT_EQ(shadow->GetSprite(), shadowSprite);
        EXPECT_EQ(shadow->SortingLayerName(), "Level_Shadow");
        EXPECT_EQ(shadow->SortingOrder(), 4);
        EXPECT_EQ(shadow->FlipX(), flipped);
        // Local scale 1 below a parent scaled by 2 means that the shadow is drawn at double size,
        // like the item.
        EXPECT_VECTOR_NEAR(shadowTransform->LocalScale(), Vector3(1, 1, 1), 1e-6f);
        // The offset (0.5, -1) is in world units, not multiplied by the item's scale: 4 + 0.5 =
        // 4.5 and 4 - 1 = 3, where scaling would give (5, 2). The flip does not mirror it either,
        // since both rounds expect the same point.
        EXPECT_VECTOR_NEAR(Vector2(shadowTransform->Position().x, shadowTransform->Position().y), Vector2(4.5f, 3), 1e-5f);
    }
}

TEST_F(ItemOperationsTest, DepthFollowsTheSortingOrderBelowTheHighest) {
    auto item = MakeItem("Cup", ItemType::Visual, MakeSprite("Cup", 1, 1));
    // The item of the highest order stands at z = 0. Ten orders below it give z = 1, a tenth of a
    // unit per order, so lower orders lie further back.
    EXPECT_FLOAT_EQ(ItemOperations::CreateLevelItem(Place(item, {1, 2}, 20), true, 20)->GetTransform()->Position().z, 0);
    EXPECT_NEAR(ItemOperations::CreateLevelItem(Place(item, {1, 2}, 10), true, 20)->GetTransform()->Position().z, 1.0f, 1e-6f);
    // With the second argument false the order no longer moves the item in depth, although it is
    // still 10.
    EXPECT_FLOAT_EQ(ItemOperations::CreateLevelItem(Place(item, {1, 2}, 10), false, -1)->GetTransform()->Position().z, 0)
        << "unsorted: on the plane";
}

// A template of a picture and, optionally, a circle collider on a child and an animator with one
// looping state on the root.
std::shared_ptr<const Platform::Prefab> MakeTemplate(std::shared_ptr<Platform::Sprite> sprite, bool withCollider,
                                                     bool withAnimator) {
    // The prefab keeps this function and can run it after MakeTemplate has returned. It therefore
    // captures by value; references to the sprite and the two flags would dangle by then.
    return std::make_shared<Platform::Prefab>("Lamp", [=](GameObject& root) {
        GameObject* picture = GameObject::Create("Picture");
        picture->GetTransform()->SetParent(root.GetTransform(), false);
        picture->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        if (withCollider) {
            // Added after the picture, which makes it child 1 of the instance; the holder test
            // finds it by that index.
            GameObject* part = GameObject::Create("Part");
            part->GetTransform()->SetParent(root.GetTransform(), false);
            part->GetTransform()->SetLocalPosition({1, 0, 0});
            part->AddComponent<Platform::CircleCollider2D>()->SetRadius(0.5f);
        }
        if (withAnimator) {
            auto clip = std::make_shared<Platform::AnimationClip>();
            // Both keys hold the value 0, so the clip moves nothing. It only gives the state a
            // length of 2 seconds in which a normalized time has a meaning.
            clip->SetCurve(Platform::AnimationClip::Property::LocalPositionZ,
                           Platform::AnimationCurve({Platform::Keyframe{0, 0}, Platform::Keyframe{2, 0}}));
            clip->SetLooping(true);
            root.AddComponent<Platform::Animator>()->AddState("Idle", clip);
        }
    });
}

std::shared_ptr<ItemOperationsTest::ItemData> TemplateItem(std::shared_ptr<const Platform::Prefab> itemTemplate,
                                                           ItemOperationsTest::ItemType type) {
    ItemOperationsTest::ItemData::Fields fields;
    // The picture comes from the template; the item's own sprite field stays unset.
    fields.Template = std::move(itemTemplate);
    fields.ItemType = type;
    return std::make_shared<ItemOperationsTest::ItemData>("Lamp", std::move(fields));
}

TEST_F(ItemOperationsTest, ATemplateItemIsAHolderOnTheItemLayerMirroredByANegativeScale) {
    auto item = TemplateItem(MakeTemplate(MakeSprite("Lamp", 2, 4), true, false), ItemType::Collectible);
    GameObject* holder = ItemOperations::CreateLevelItem(Place(item, {5, 1}, 3, true, 90, {2, 1}), true, 3);
    EXPECT_EQ(holder->Name(), "Lamp");
    EXPECT_EQ(holder->Layer(), Game::ItemLayer());
    // The holder takes the position and the layer, and the instance below it takes rotation, scale
    // and mirroring. A flip negates the x scale, 2 to -2, which mirrors pictures and colliders of
    // the template together.
    Platform::Transform* instance = holder->GetTransform()->GetChild(0);
    EXPECT_VECTOR_NEAR(instance->LocalScale(), Vector3(-2, 1, 1), 1e-6f);
    EXPECT_NEAR(instance->EulerAngles().z, 90, 1e-3f);
    GameObject* part = instance->GetChild(1)->GetGameObject();
    EXPECT_EQ(part->Layer(), Game::ItemLayer()) << "its own collider put on the item layer";
    // The template brings a collider of its own, so the holder gets no box in addition.
    EXPECT_EQ(holder->GetComponent<Platform::BoxCollider2D>(), nullptr);
    // The part stands 1 unit along the instance's x: scaled by -2 and turned a quarter, at (5, -1).
    EXPECT_TRUE(Hits(holder, {5, -1}));
    // Without the mirroring the part would stand here: x 1 times 2, turned a quarter to (0, 2),
    // added to (5, 1).
    EXPECT_FALSE(Hits(holder, {5, 3}));
}

TEST_F(ItemOperationsTest, ATemplateItemWithoutAColliderGetsABoxOfItsBounds) {
    for (ItemType type : {ItemType::Collectible, ItemType::Visual}) {
        auto item = TemplateItem(MakeTemplate(MakeSprite("Lamp", 2, 4), false, false), type);
        GameObject* holder = ItemOperations::CreateLevelItem(Place(item, {0, 0}), true, 0);
        const auto* box = holder->GetComponent<Platform::BoxCollider2D>();
        // Only the collectible gets a box, so the pointer has to be null for the visual item, and
        // the size below is read only when there is one.
        ASSERT_EQ(box != nullptr, type == ItemType::Collectible);
        if (box) {
            EXPECT_VECTOR_NEAR(box->Size(), Vector2(2, 4), 1e-6f);
        }
    }
}

TEST_F(ItemOperationsTest, ATemplateAnimatorRestartsItsStateAtARandomPoint) {
    // A fixed seed makes the random draws repeatable, so the comparison of the two times at the
    // end cannot fail by chance on some runs.
    Platform::Random::InitState(7);
    auto item = TemplateItem(MakeTemplate(MakeSprite("Lamp", 1, 1), false, true), ItemType::Visual);
    GameObject* first = ItemOperations::CreateLevelItem(Place(item, {0, 0}), true, 0);
    GameObject* second = ItemOperations::CreateLevelItem(Place(item, {0, 0}), true, 0);
    // No frame runs between the creation and this read, so the time seen is the one given at
    // creation and not progress made by playing.
    auto timeOf = [](GameObject* holder) {
        auto* animator = holder->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Platform::Animator>();
        const Platform::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(state.IsName("Idle"));
        return state.normalizedTime;
    };
    const float a = timeOf(first), b = timeOf(second);
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 1);
    EXPECT_NE(a, b);
}

TEST_F(ItemOperationsTest, TheBackgroundStandsAtTheOriginOnTheMapLayer) {
    auto sprite = MakeSprite("Meadow", 40, 60);
    for (bool flipped : {false, true}) {
        GameObject* background = ItemOperations::CreateLevelBackground(sprite, flipped);
        EXPECT_EQ(background->Name(), "Meadow");
        // The tolerance is 0: the background has to stand at the origin exactly, flipped or not.
        EXPECT_VECTOR_NEAR(background->GetTransform()->Position(), Vector3(0, 0, 0), 0);
        const auto* renderer = background->GetComponent<SpriteRenderer>();
        EXPECT_EQ(renderer->SortingLayerName(), "Level_Map");
        EXPECT_EQ(renderer->FlipX(), flipped);
        EXPECT_EQ(renderer->GetSprite(), sprite);
    }
}

TEST_F(ItemOperationsTest, SortingAnObjectKeepsTheRelativeOrderOfItsRenderers) {
    GameObject* root = GameObject::Create("Composite");
    // The children are added with orders 5, 9 and 7, so child order and sorting order disagree.
    // Numbering by child order would give Front 101 instead of 103.
    auto add = [&](const char* name, int order, bool active) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform()->SetParent(root->GetTransform(), false);
        child->SetActive(active);
        auto* renderer = child->AddComponent<SpriteRenderer>();
        renderer->SetSortingOrder(order);
        return renderer;
    };
    SpriteRenderer* back = add("Back", 5, true);
    SpriteRenderer* front = add("Front", 9, false);
    SpriteRenderer* middle = add("Middle", 7, true);
    GameObject* sparkle = GameObject::Create("Sparkle");
    sparkle->GetTransform()->SetParent(root->GetTransform(), false);
    auto* particles = sparkle->AddComponent<Platform::ParticleSystem>();
    particles->SetSortingOrder(7);

    // The orders 5, 7, 7, 9 become 100, 101, 102, 103: counting starts at the base, gaps close up
    // and equal orders are split. Null item data selects the item layer.
    ItemOperations::SetObjectSortingOrder(*root, 100, nullptr);
    EXPECT_EQ(back->SortingOrder(), 100);
    EXPECT_EQ(middle->SortingOrder(), 101);
    EXPECT_EQ(particles->SortingOrder(), 102) << "after the sprite renderer of the same order";
    EXPECT_EQ(front->SortingOrder(), 103) << "inactive ones too";
    EXPECT_EQ(front->SortingLayerName(), "Level_Item");

    auto visual = MakeItem("Deco", ItemType::Visual, nullptr);
    // The second pass starts from the orders the first one left, 100 to 103, and moves them down
    // to 0 to 3. The item's type now decides the layer, for particles as for sprites.
    ItemOperations::SetObjectSortingOrder(*root, 0, visual.get());
    EXPECT_EQ(particles->SortingLayerName(), "Level_Foreground");
    EXPECT_EQ(front->SortingOrder(), 3);

    // The filter is asked about the game object that carries the renderer. The list is pooled, so
    // its entries are not to be read after Dispose.
    auto onlyParticles = ItemOperations::GetSortablesPooled(*root, [](const GameObject& o) { return o.Name() == "Sparkle"; });
    ASSERT_EQ(onlyParticles.Length(), 1);
    EXPECT_FALSE(onlyParticles[0].IsSpriteRenderer());
    onlyParticles.Dispose();
}

}  // namespace
