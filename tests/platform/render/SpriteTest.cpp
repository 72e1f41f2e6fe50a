/*
 * Checks how a sprite turns its pixel rectangle into bounds and an outline measured in units. Each
 * test takes a fresh sprite from the shared helper, changes the one field it is about, and
 * compares the results with values worked out by hand. The sprite is read after the fields are
 * set, so the results have to follow the current pivot, scale and shapes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/render/Sprite.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::Sprite;
using Platform::Vector2;
using Platform::Vector3;
using Testing::VectorNear;

// Sprites are engine objects, made on the heap and never copied.
std::unique_ptr<Sprite> MakeSprite(Vector2 pivot) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = "chest";
    // 200 by 100 pixels at 100 pixels per unit is 2 by 1 units. The offset (10, 20) does not show
    // up in any expected value below.
    sprite->rect = {10, 20, 200, 100};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = 100;
    return sprite;
}

TEST(SpriteTest, ItsBoundsAreItsRectInUnitsAroundThePivot) {
    struct Case {
        Vector2 pivot;
        float pixelsPerUnit;
        Vector3 center;
        Vector3 extents;
    };
    // In the third row the rectangle is 4 by 2 units at 50 pixels per unit. Its pivot lies (4,
    // 0.5) from the lower left corner and its middle (2, 1), so the centre is (-2, 0.5). A scale
    // of zero or less gives empty bounds at the origin, not a division by zero.
    const std::vector<Case> cases{
        {{0.5f, 0.5f}, 100, {0, 0, 0}, {1, 0.5f, 0}},
        {{0, 0}, 100, {1, 0.5f, 0}, {1, 0.5f, 0}},
        {{1, 0.25f}, 50, {-2, 0.5f, 0}, {2, 1, 0}},
        {{0.5f, 0.5f}, 0, {0, 0, 0}, {0, 0, 0}},
        {{0.5f, 0.5f}, -100, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto made = MakeSprite(c.pivot);
        Sprite& sprite = *made;
        sprite.pixelsPerUnit = c.pixelsPerUnit;
        SCOPED_TRACE(testing::PrintToString(c.pivot) + " at " + std::to_string(c.pixelsPerUnit));
        EXPECT_TRUE(VectorNear(sprite.GetBounds().center, c.center));
        EXPECT_TRUE(VectorNear(sprite.GetBounds().extents, c.extents));
    }
}

TEST(SpriteTest, WithoutAPhysicsShapeItsRectangleIsItsOutline) {
    auto made = MakeSprite({0.25f, 0.5f});
    Sprite& sprite = *made;
    // The stray point must be gone afterwards: the call replaces what the list held.
    std::vector<Vector2> points{{9, 9}};
    ASSERT_EQ(sprite.GetPhysicsShapeCount(), 1);
    EXPECT_EQ(sprite.GetPhysicsShapePointCount(0), 4);
    EXPECT_EQ(sprite.GetPhysicsShape(0, points), 4);
    // The pivot is 0.25 * 2 = 0.5 units from the left edge, so x runs from -0.5 to 1.5,
    // counter-clockwise from the lower left.
    EXPECT_EQ(points, (std::vector<Vector2>{{-0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {-0.5f, 0.5f}}));
}

TEST(SpriteTest, GivesItsOwnPhysicsShapesAndRefusesIndicesItDoesNotHave) {
    auto made = MakeSprite({0.5f, 0.5f});
    Sprite& sprite = *made;
    sprite.physicsShape = {{{0, 0}, {1, 0}, {0, 1}}, {{2, 2}, {3, 2}, {3, 3}, {2, 3}, {2.5f, 3.5f}}};
    std::vector<Vector2> points;
    ASSERT_EQ(sprite.GetPhysicsShapeCount(), 2);
    EXPECT_EQ(sprite.GetPhysicsShape(1, points), 5);
    EXPECT_EQ(points, sprite.physicsShape[1]);
    EXPECT_EQ(sprite.GetPhysicsShapePointCount(0), 3);
    EXPECT_THROW(sprite.GetPhysicsShape(2, points), Platform::ArgumentException);
    EXPECT_THROW(sprite.GetPhysicsShapePointCount(-1), Platform::ArgumentException);
}

}  // namespace
