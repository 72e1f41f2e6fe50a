/*
 * Checks the outlines of circle, box and polygon colliders against points and bounds worked out by
 * hand. Make builds an object from a Placement, and AddShape gives it one of four fixed outlines.
 * The same world point is then put to the collider itself and to the engine-wide Physics2D query,
 * and both answers must agree. Further tests cover parents that move, turn, scale or mirror the
 * collider, the paths a polygon takes from a sprite, and the checks on path indices.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/object/Exceptions.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::BoxCollider2D;
using Platform::CircleCollider2D;
using Platform::Collider2D;
using Platform::GameObject;
using Platform::Physics2D;
using Platform::PolygonCollider2D;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;
using Testing::VectorNear;

enum class Shape { Circle, Box, LShape, Ring };

// The defaults mean no move, no turn and no scaling, so a case names only what it changes: {{},
// 90} is a quarter turn about the origin.
struct Placement {
    Vector3 position;
    float rotationZ = 0;
    Vector3 scale{1, 1, 1};
};

class ColliderTest : public Testing::PlatformTest {
protected:
    // Circle: radius 1 around (0.5, 0). Box: 2 x 1 over (0, 0)..(2, 1). L: the unit square at
    // (1, 1) cut out of the 2 x 2 square. Ring: a 4 x 4 square with a 2 x 2 hole, both centred on
    // (1, 1).
    static Collider2D* AddShape(GameObject* object, Shape shape) {
        switch (shape) {
            case Shape::Circle: {
                auto* circle = object->AddComponent<CircleCollider2D>();
                circle->SetRadius(1);
                circle->SetOffset({0.5f, 0});
                return circle;
            }
            case Shape::Box: {
                auto* box = object->AddComponent<BoxCollider2D>();
                box->SetSize({2, 1});
                box->SetOffset({1, 0.5f});
                return box;
            }
            case Shape::LShape: {
                auto* polygon = object->AddComponent<PolygonCollider2D>();
                polygon->SetPathCount(1);
                const std::vector<Vector2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
                polygon->SetPath(0, l);
                return polygon;
            }
            case Shape::Ring: {
                auto* polygon = object->AddComponent<PolygonCollider2D>();
                polygon->SetPathCount(2);
                const std::vector<Vector2> outer{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
                // Both paths run the same way round, so the hole comes from lying inside two
                // outlines, not from a reversed winding. Points on the hole's edge still count as
                // covered.
                const std::vector<Vector2> hole{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                polygon->SetPath(0, outer);
                polygon->SetPath(1, hole);
                polygon->SetOffset({1, 1});
                return polygon;
            }
        }
        return nullptr;
    }

    // The transform is set before the collider is added, so callers can query at once without
    // running a frame.
    static Collider2D* Make(Shape shape, const Placement& placement) {
        GameObject* object = GameObject::Create("Collider");
        object->GetTransform()->SetPosition(placement.position);
        object->GetTransform()->SetRotation(Quaternion::Euler(0, 0, placement.rotationZ));
        object->GetTransform()->SetLocalScale(placement.scale);
        return AddShape(object, shape);
    }
};

// The point is in world space. Example: the box point (2, 0.5) doubled is (4, 1), and turned by 30
// degrees it is (2.96410, 2.86603), the edge case in the table. A circle takes the larger of its x
// and y scales for its radius, while its offset follows each axis: with scale (2, 1) the centre is
// at x = 1, the radius is 2 and the rim is at x = 3.
struct PointCase {
    const char* name;
    Shape shape;
    Placement placement;
    Vector2 point;
    bool inside;
};

// World points worked out by hand from each shape's own outline.
const std::vector<PointCase> pointCases{
    {"circle rim", Shape::Circle, {}, {1.5f, 0}, true},
    {"circle outside", Shape::Circle, {}, {1.6f, 0}, false},
    {"circle inside", Shape::Circle, {}, {0.5f, 0.99f}, true},
    {"turned circle rim", Shape::Circle, {{3, 0, 0}, 90}, {3, 1.5f}, true},
    {"turned circle outside", Shape::Circle, {{3, 0, 0}, 90}, {3, 1.6f}, false},
    {"turned circle inside", Shape::Circle, {{3, 0, 0}, 90}, {3.99f, 0.5f}, true},
    {"circle grows by the larger scale, rim", Shape::Circle, {{}, 0, {2, 1, 1}}, {3, 0}, true},
    {"circle grows by the larger scale, across", Shape::Circle, {{}, 0, {2, 1, 1}}, {1, 1.99f}, true},
    {"circle grows by the larger scale, outside", Shape::Circle, {{}, 0, {2, 1, 1}}, {3.05f, 0}, false},
    {"circle scaled up its y, rim", Shape::Circle, {{}, 0, {0.5f, 3, 1}}, {0.25f, 3}, true},
    {"circle scaled up its y, outside", Shape::Circle, {{}, 0, {0.5f, 3, 1}}, {0.25f, 3.1f}, false},

    {"box right edge", Shape::Box, {}, {2, 0.5f}, true},
    {"box past the right edge", Shape::Box, {}, {2.01f, 0.5f}, false},
    {"box bottom edge", Shape::Box, {}, {1, 0}, true},
    {"box under the bottom edge", Shape::Box, {}, {1, -0.01f}, false},
    {"box inside", Shape::Box, {}, {1.9f, 0.9f}, true},
    {"turned box inside", Shape::Box, {{}, 90}, {-0.5f, 1.9f}, true},
    {"turned box where it was", Shape::Box, {{}, 90}, {0.5f, 1}, false},
    {"turned box edge", Shape::Box, {{}, 90}, {-1, 1}, true},
    {"turned box outside", Shape::Box, {{}, 90}, {-0.5f, -0.01f}, false},
    {"mirrored box inside", Shape::Box, {{}, 0, {-1, 1, 1}}, {-1.9f, 0.5f}, true},
    {"mirrored box where it was", Shape::Box, {{}, 0, {-1, 1, 1}}, {1, 0.5f}, false},
    {"mirrored box edge", Shape::Box, {{}, 0, {-1, 1, 1}}, {-2, 0.5f}, true},
    {"box turned 30 and doubled, inside", Shape::Box, {{}, 30, {2, 2, 1}}, {2.34090f, 3.54545f}, true},
    {"box turned 30 and doubled, outside", Shape::Box, {{}, 30, {2, 2, 1}}, {3.05070f, 2.91603f}, false},
    {"box turned 30 and doubled, edge", Shape::Box, {{}, 30, {2, 2, 1}}, {2.96410f, 2.86603f}, true},

    {"L arm", Shape::LShape, {}, {0.5f, 1.5f}, true},
    {"L notch", Shape::LShape, {}, {1.5f, 1.5f}, false},
    {"L notch floor", Shape::LShape, {}, {1.5f, 1}, true},
    {"L notch wall", Shape::LShape, {}, {1, 1.5f}, true},
    {"L corner", Shape::LShape, {}, {0, 0}, true},
    {"L outside", Shape::LShape, {}, {2.01f, 0.5f}, false},
    {"turned L notch", Shape::LShape, {{5, 0, 0}, 90}, {3.5f, 1.5f}, false},
    {"turned L arm", Shape::LShape, {{5, 0, 0}, 90}, {3.5f, 0.5f}, true},
    {"turned L foot", Shape::LShape, {{5, 0, 0}, 90}, {4.5f, 1.5f}, true},
    {"L stretched and flipped, arm", Shape::LShape, {{}, 0, {2, -1, 1}}, {1, -1.5f}, true},
    {"L stretched and flipped, notch", Shape::LShape, {{}, 0, {2, -1, 1}}, {3, -1.5f}, false},
    {"L stretched and flipped, edge", Shape::LShape, {{}, 0, {2, -1, 1}}, {4, -0.5f}, true},

    {"ring hole", Shape::Ring, {}, {1, 1}, false},
    {"ring band", Shape::Ring, {}, {2.5f, 1}, true},
    {"ring hole edge", Shape::Ring, {}, {0, 1}, true},
    {"ring outside", Shape::Ring, {}, {3.01f, 1}, false},
    {"turned and halved ring hole", Shape::Ring, {{}, 90, {0.5f, 0.5f, 1}}, {-0.5f, 0.5f}, false},
    {"turned and halved ring band", Shape::Ring, {{}, 90, {0.5f, 0.5f, 1}}, {-0.5f, 1.25f}, true},
};

TEST_F(ColliderTest, PointsInsideOnTheOutlineAndOutsideUnderTurnsAndScales) {
    for (const PointCase& c : pointCases) {
        SCOPED_TRACE(c.name);
        Collider2D* collider = Make(c.shape, c.placement);
        EXPECT_EQ(collider->OverlapPoint(c.point), c.inside);
        // With one collider in the scene, the engine-wide query must return exactly this one or
        // null.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.inside ? collider : nullptr);
        // Removed at once, not at the end of the frame, so that the next case does not find this
        // collider as well.
        Platform::DestroyImmediate(collider->GetGameObject());
    }
}

TEST_F(ColliderTest, FollowsEveryTransformAboveIt) {
    GameObject* parent = GameObject::Create("Holder");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));
    GameObject* child = GameObject::Create("Item");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    child->GetTransform()->SetLocalScale({2, 2, 1});
    auto* box = child->AddComponent<BoxCollider2D>();

    // The parent's quarter turn carries the child's local (1, 0) to (10, 1) in the world, and the
    // scale makes the unit box 2 x 2. It therefore covers x 9 to 11 and y 0 to 2, and x = 11 is
    // just on the edge.
    EXPECT_TRUE(box->OverlapPoint({11, 1}));
    EXPECT_FALSE(box->OverlapPoint({11.1f, 1}));
    EXPECT_TRUE(box->OverlapPoint({10, 1.9f}));
    EXPECT_TRUE(VectorNear(box->GetBounds().center, {10, 1, 0}));
    EXPECT_TRUE(VectorNear(box->GetBounds().extents, {1, 1, 0}));
}

TEST_F(ColliderTest, BoundsBoxTheWorldOutlineAtTheObjectsDepth) {
    Collider2D* circle = Make(Shape::Circle, {{1, 2, 0.5f}, 0, {2, 1, 1}});
    // The offset 0.5 is doubled to 1, which puts the centre at (2, 2), and the larger scale makes
    // the radius 2, so both axes span 0 to 4. The depth is the object's z.
    EXPECT_TRUE(VectorNear(circle->GetBounds().Min(), {0, 0, 0.5f}));
    EXPECT_TRUE(VectorNear(circle->GetBounds().Max(), {4, 4, 0.5f}));
    Collider2D* box = Make(Shape::Box, {{}, 90});
    // A quarter turn takes (x, y) to (-y, x), so the 2 x 1 box now spans x -1 to 0 and y 0 to 2.
    EXPECT_TRUE(VectorNear(box->GetBounds().Min(), {-1, 0, 0}));
    EXPECT_TRUE(VectorNear(box->GetBounds().Max(), {0, 2, 0}));

    GameObject* empty = GameObject::Create("Empty");
    empty->GetTransform()->SetPosition({4, 5, 6});
    auto* polygon = empty->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(polygon->PathCount(), 0);
    // Without paths the bounds shrink to a point at the object's position.
    EXPECT_TRUE(VectorNear(polygon->GetBounds().center, {4, 5, 6}));
    EXPECT_TRUE(VectorNear(polygon->GetBounds().extents, {0, 0, 0}));
    EXPECT_FALSE(polygon->OverlapPoint({4, 5})) << "no outline, nothing to hit";
}

TEST_F(ColliderTest, APolygonStartsWithTheSpritesPhysicsShape) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->rect = {0, 0, 100, 100};
    sprite->physicsShape = {{{0, 0}, {1, 0}, {0, 1}}, {{2, 2}, {3, 2}, {3, 3}}};
    GameObject* object = GameObject::Create("Item");
    // The renderer must have its sprite before the polygon is added, because the polygon takes its
    // first paths from the sprite at that moment.
    object->AddComponent<Platform::SpriteRenderer>()->SetSprite(sprite);
    auto* polygon = object->AddComponent<PolygonCollider2D>();
    ASSERT_EQ(polygon->PathCount(), 2);
    EXPECT_EQ(polygon->GetPath(1), sprite->physicsShape[1]);
    EXPECT_EQ(polygon->GetTotalPointCount(), 6);

    sprite->physicsShape.clear();
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<Platform::SpriteRenderer>()->SetSprite(sprite);
    auto* fromRect = plain->AddComponent<PolygonCollider2D>();
    // The 100 x 100 rectangle becomes a unit square around the object's origin, listed
    // counterclockwise from the lower left corner.
    EXPECT_EQ(fromRect->GetPath(0), (std::vector<Vector2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}))
        << "a sprite without a physics shape gives its rectangle";
}

TEST_F(ColliderTest, PathsAreCheckedAndReplacedWhole) {
    auto* polygon = GameObject::Create("Item")->AddComponent<PolygonCollider2D>();
    EXPECT_THROW(polygon->SetPathCount(-1), Platform::ArgumentException);
    polygon->SetPathCount(1);
    const std::vector<Vector2> triangle{{0, 0}, {1, 0}, {0, 1}};
    // The path count is 1, so 0 is the one valid index. SetPath does not extend the list;
    // SetPathCount has to come first.
    EXPECT_THROW(polygon->SetPath(1, triangle), Platform::ArgumentException);
    EXPECT_THROW(polygon->GetPath(-1), Platform::ArgumentException);
    polygon->SetPath(0, triangle);
    // Starts longer than the path and with other points, so the comparison shows that the list is
    // both overwritten and cut down to three.
    std::vector<Vector2> read{{7, 7}, {8, 8}, {9, 9}, {10, 10}};
    EXPECT_EQ(polygon->GetPath(0, read), 3);
    EXPECT_EQ(read, triangle);
    EXPECT_TRUE(polygon->OverlapPoint({0.2f, 0.2f}));
    // Dropping the paths takes effect on the next point test, with no frame in between.
    polygon->SetPathCount(0);
    EXPECT_FALSE(polygon->OverlapPoint({0.2f, 0.2f}));
}

}  // namespace

namespace {

// A mirrored template item: a holder at a place, the instance under it with a negative x scale and
// a turn, the collider on a child of the instance. It must cover what the same outline mirrored by
// hand (x negated, order reversed) covers without the negative scale.
TEST_F(ColliderTest, FollowsAParentMirroredByANegativeScale) {
    const std::vector<Vector2> outline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<Vector2> mirrored;
    // Negating x turns the winding round, and walking the outline backwards restores it. The
    // mirrored polygon thus runs counterclockwise like the original.
    for (auto point = outline.rbegin(); point != outline.rend(); ++point) mirrored.push_back({-point->x, point->y});

    auto place = [](Vector3 scale, Vector3 partPosition, const std::vector<Vector2>& path, int layer) {
        GameObject* holder = GameObject::Create("Holder");
        holder->GetTransform()->SetPosition({5, 2, 0});
        GameObject* instance = GameObject::Create("Instance");
        instance->GetTransform()->SetParent(holder->GetTransform(), false);
        instance->GetTransform()->SetLocalScale(scale);
        // The turn acts after the scale, so both versions can use the same angle. Before the turn,
        // the part's x of 0.5 under scale -1.5 gives -0.75, just as -0.5 under scale 1.5 does.
        instance->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 30));
        GameObject* part = GameObject::Create("Part");
        // The two versions lie on top of each other, so separate layers let the engine-wide query
        // ask for one at a time.
        part->SetLayer(layer);
        part->GetTransform()->SetParent(instance->GetTransform(), false);
        part->GetTransform()->SetLocalPosition(partPosition);
        auto* polygon = part->AddComponent<PolygonCollider2D>();
        polygon->SetPathCount(1);
        polygon->SetPath(0, path);
        auto* circle = part->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.4f);
        circle->SetOffset({-1.5f, 0.5f});
        return std::pair{polygon, circle};
    };
    // By hand, everything below the instance is mirrored instead: the part's place and the circle's offset too.
    auto [negative, negativeCircle] = place({-1.5f, 1.5f, 1}, {0.5f, 0.25f, 0}, outline, 8);
    auto [byHand, byHandCircle] = place({1.5f, 1.5f, 1}, {-0.5f, 0.25f, 0}, mirrored, 9);
    byHandCircle->SetOffset({1.5f, 0.5f});

    int inside = 0;
    // The step 0.125 is exact in binary, so the loop does not drift and visits 81 x 81 points,
    // both ends included.
    for (float x = 0; x <= 10; x += 0.125f) {
        for (float y = -3; y <= 7; y += 0.125f) {
            const Vector2 point{x, y};
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            // An ASSERT ends the test at the first differing point instead of reporting thousands
            // of them.
            ASSERT_EQ(negative->OverlapPoint(point), byHand->OverlapPoint(point));
            ASSERT_EQ(negativeCircle->OverlapPoint(point), byHandCircle->OverlapPoint(point));
            // Either collider of the part may answer here, so this compares the polygon and circle
            // together, through the layer mask.
            ASSERT_EQ(Physics2D::OverlapPoint(point, 1 << 8) != nullptr, Physics2D::OverlapPoint(point, 1 << 9) != nullptr);
            inside += negative->OverlapPoint(point) ? 1 : 0;
        }
    }
    // Guards against two outlines that agree because neither covers a point. The L has area 3 *
    // 1.5 * 1.5 = 6.75, and with one point per 0.125 x 0.125 cell that is about 432 hits.
    EXPECT_GT(inside, 100) << "the outline covers part of the grid";
    EXPECT_TRUE(VectorNear(negative->GetBounds().center, byHand->GetBounds().center, 1e-4f));
    EXPECT_TRUE(VectorNear(negative->GetBounds().extents, byHand->GetBounds().extents, 1e-4f));
}

}  // namespace
