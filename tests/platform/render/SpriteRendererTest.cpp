/*
 * Checks a sprite renderer's world bounds and the way it is sorted. Bounds start from the sprite's
 * size in units and its pivot, are mirrored by the flips, and then pass through the scale,
 * rotation and position of the object and its parents. Sorting goes through the static
 * SortingLayer list, which the fixture's TearDown returns to the lone Default before the base
 * class tears down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/ColorAssertions.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::SortingLayer;
using Platform::Sprite;
using Platform::SpriteRenderer;
using Platform::Vector2;
using Platform::Vector3;
using Testing::VectorNear;

class SpriteRendererTest : public Testing::PlatformTest {
protected:
    void TearDown() override {
        SortingLayer::SetLayers({{"Default", 0}});
        PlatformTest::TearDown();
    }

    // 200 x 100 pixels at 100 per unit: 2 x 1 units.
    static std::shared_ptr<Sprite> MakeSprite(Vector2 pivot) {
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = {0, 0, 200, 100};
        sprite->pivot = pivot;
        return sprite;
    }

    SpriteRenderer* MakeRenderer() { return GameObject::Create("Item")->AddComponent<SpriteRenderer>(); }
};

TEST_F(SpriteRendererTest, BoundsFollowPivotFlipRotationAndScale) {
    struct Case {
        const char* name;
        Vector2 pivot;
        Vector3 position;
        float rotationZ;
        Vector3 scale;
        bool flipX;
        bool flipY;
        Vector3 min;
        Vector3 max;
    };
    // 1.5 / sqrt 2: half the 2 x 1 box's extent once turned 45 degrees.
    constexpr float d45 = 1.0606602f;
    const Vector3 low45{1 - d45, 1 - d45, 0}, high45{1 + d45, 1 + d45, 0};
    // In the last case the flip gives x from -2 to 0 and y from 0 to 1. Scaling doubles x to -4 to
    // 0, and the quarter turn sends (x, y) to (-y, x), so x ends at -1 to 0 and y at -4 to 0.
    const std::vector<Case> cases{
        {"centred", {0.5f, 0.5f}, {3, 4, 0}, 0, {1, 1, 1}, false, false, {2, 3.5f, 0}, {4, 4.5f, 0}},
        {"pivot lower left", {0, 0}, {3, 4, 0}, 0, {1, 1, 1}, false, false, {3, 4, 0}, {5, 5, 0}},
        {"flipped across the pivot", {0, 0}, {3, 4, 0}, 0, {1, 1, 1}, true, false, {1, 4, 0}, {3, 5, 0}},
        {"flipped upside down", {0, 0}, {3, 4, 0}, 0, {1, 1, 1}, false, true, {3, 3, 0}, {5, 4, 0}},
        {"flipped both ways", {0.25f, 0}, {0, 0, 0}, 0, {1, 1, 1}, true, true, {-1.5f, -1, 0}, {0.5f, 0, 0}},
        {"a quarter turn", {0.5f, 0.5f}, {0, 0, 0}, 90, {1, 1, 1}, false, false, {-0.5f, -1, 0}, {0.5f, 1, 0}},
        {"turned 45 degrees", {0.5f, 0.5f}, {1, 1, 0}, 45, {1, 1, 1}, false, false, low45, high45},
        {"stretched", {0, 0}, {0, 0, 2}, 0, {2, 3, 1}, false, false, {0, 0, 2}, {4, 3, 2}},
        {"mirrored by scale", {0, 0}, {0, 0, 0}, 0, {-1, 1, 1}, false, false, {-2, 0, 0}, {0, 1, 0}},
        {"turned and stretched", {0, 0}, {0, 0, 0}, 90, {2, 1, 1}, true, false, {-1, -4, 0}, {0, 0, 0}},
    };
    // One renderer serves all cases, so the loop has to set the sprite, both flips and the whole
    // transform each time, or a value from the case before would remain.
    SpriteRenderer* renderer = MakeRenderer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->SetSprite(MakeSprite(c.pivot));
        renderer->SetFlipX(c.flipX);
        renderer->SetFlipY(c.flipY);
        auto* transform = renderer->GetTransform();
        transform->SetPosition(c.position);
        transform->SetRotation(Quaternion::Euler(0, 0, c.rotationZ));
        transform->SetLocalScale(c.scale);
        EXPECT_TRUE(VectorNear(renderer->GetBounds().Min(), c.min));
        EXPECT_TRUE(VectorNear(renderer->GetBounds().Max(), c.max));
    }
}

TEST_F(SpriteRendererTest, BoundsComeThroughTheParentsPlacement) {
    GameObject* parent = GameObject::Create("Holder");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    SpriteRenderer* renderer = MakeRenderer();
    // With false the child's local values are kept as they are and read in the parent's space,
    // instead of being adjusted to hold its world place.
    renderer->GetTransform()->SetParent(parent->GetTransform(), false);
    renderer->GetTransform()->SetLocalPosition({1, 1, 0});
    renderer->SetSprite(MakeSprite({0.5f, 0.5f}));
    // The parent doubles the local (1, 1) and adds 10 to x, which gives (12, 2). The sprite's half
    // size of 1 x 0.5 doubles to 2 x 1.
    EXPECT_TRUE(VectorNear(renderer->GetBounds().center, {12, 2, 0}));
    EXPECT_TRUE(VectorNear(renderer->GetBounds().extents, {2, 1, 0}));
}

// With no sprite there is no size to place, so the centre is the object's position and the extents
// are zero. An untouched renderer is also expected to be opaque white.
TEST_F(SpriteRendererTest, WithoutASpriteTheBoundsAreAPointAtTheObject) {
    SpriteRenderer* renderer = MakeRenderer();
    renderer->GetTransform()->SetPosition({1, 2, 3});
    EXPECT_TRUE(VectorNear(renderer->GetBounds().center, {1, 2, 3}));
    EXPECT_TRUE(VectorNear(renderer->GetBounds().extents, {0, 0, 0}));
    EXPECT_TRUE(Testing::ColorNear(renderer->GetColor(), {1, 1, 1, 1}));
}

TEST_F(SpriteRendererTest, SortsOnALayerByIdOrNameAndKeepsItsOrderInRange) {
    SortingLayer::SetLayers({{"Default", 0}, {"Level_Map", 11}, {"Level_Item", 3}});
    SpriteRenderer* renderer = MakeRenderer();
    EXPECT_EQ(renderer->SortingLayerID(), 0);
    EXPECT_EQ(renderer->SortingLayerName(), "Default");

    renderer->SetSortingLayerName("Level_Item");
    EXPECT_EQ(renderer->SortingLayerID(), 3);
    renderer->SetSortingLayerID(11);
    EXPECT_EQ(renderer->SortingLayerName(), "Level_Map");
    // The renderer is on layer 11 at this point, so the 0 below shows that an unknown name moves
    // it to Default and does not leave it where it was.
    renderer->SetSortingLayerName("Level_Shadow");
    EXPECT_EQ(renderer->SortingLayerID(), 0) << "a name not in the list is the default layer";
    renderer->SetSortingLayerID(42);
    EXPECT_EQ(renderer->SortingLayerName(), "");

    // Orders are held to the signed 16-bit range by clamping. Wrapping round would turn 40000 into
    // -25536 and draw the sprite on the wrong side of the others.
    for (auto [given, kept] : std::vector<std::pair<int, int>>{{-1, -1}, {40000, 32767}, {-40000, -32768}}) {
        renderer->SetSortingOrder(given);
        EXPECT_EQ(renderer->SortingOrder(), kept) << given;
    }
}

}  // namespace
