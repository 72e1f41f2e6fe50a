/*
 * Checks the engine-wide point and circle queries: which colliders they find, in what order, how
 * soon they notice changes and whether they allocate. Most tests place unit boxes with Box and
 * compare the hits with a list, using Sorted where order is not the subject. The engine takes up
 * moved transforms with a frame's first query, so tests that move things run a frame or call
 * SyncTransforms before asking again. The last two tests scatter colliders at random and compare
 * the grid's answers with a plain loop over them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/AllocationCounter.h"
#include "support/PlatformTest.h"

namespace {

using Platform::BoxCollider2D;
using Platform::CircleCollider2D;
using Platform::Collider2D;
using Platform::ContactFilter2D;
using Platform::GameObject;
using Platform::LayerMask;
using Platform::Physics2D;
using Platform::PolygonCollider2D;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;
using Hits = std::vector<Collider2D*>;

constexpr int ItemLayer = 8;

class Physics2DTest : public Testing::PlatformTest {
protected:
    // The base fixture is set up first and torn down last. The layer name is static and would
    // carry over into later tests if TearDown left it.
    void SetUp() override {
        PlatformTest::SetUp();
        LayerMask::SetLayerName(ItemLayer, "Item");
    }
    void TearDown() override {
        LayerMask::SetLayerName(ItemLayer, "");
        PlatformTest::TearDown();
    }

    // A unit box centred on the point, on the layer, at the depth.
    static BoxCollider2D* Box(const char* name, Vector2 center, int layer = 0, float z = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition({center.x, center.y, z});
        return object->AddComponent<BoxCollider2D>();
    }

    // Orders by address, which means nothing in itself but is the same for both sides of a
    // comparison. For tests that do not check the order of hits.
    static Hits Sorted(Hits hits) {
        std::sort(hits.begin(), hits.end());
        return hits;
    }
};

TEST_F(Physics2DTest, LayerMasksChooseWhichLayersAreFound) {
    Collider2D* onDefault = Box("Default", {0, 0}, 0);
    Collider2D* item = Box("Item", {0, 0}, ItemLayer);
    Collider2D* other = Box("Other", {0, 0}, 9);
    struct Case {
        const char* name;
        int mask;
        Hits expected;
    };
    const std::vector<Case> cases{
        {"all layers", Physics2D::AllLayers, {onDefault, item, other}},
        {"the item layer", LayerMask::GetMask({"Item"}), {item}},
        {"two layers", LayerMask::GetMask({"Item", "Default"}), {onDefault, item}},
        {"an unknown name", LayerMask::GetMask({"Missing"}), {}},
        {"no layer", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sorted(Physics2D::OverlapPointAll({0, 0}, c.mask)), Sorted(c.expected));
        Hits filtered;
        ContactFilter2D filter;
        filter.SetLayerMask(c.mask);
        Physics2D::OverlapPoint({0, 0}, filter, filtered);
        EXPECT_EQ(Sorted(filtered), Sorted(c.expected));
        // The circle reaches left to x = 0.4 and the boxes reach right to x = 0.5, so it touches
        // every box and the mask alone decides the answer.
        EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 2.6f, c.mask) != nullptr, !c.expected.empty());
    }
}

TEST_F(Physics2DTest, AnObjectOnALayerOutsideTheThirtyTwoIsFoundByNoMask) {
    // A mask has 32 bits, so layer 40 has none to be matched by, not even in the call without a
    // mask.
    Collider2D* stray = Box("Stray", {0, 0}, 40);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(stray->OverlapPoint({0, 0})) << "the collider itself still has its outline";
}

TEST_F(Physics2DTest, TriggersAreFoundByMasksAndByFiltersThatAdmitThem) {
    Collider2D* solid = Box("Solid", {0, 0});
    Collider2D* trigger = Box("Trigger", {0, 0});
    trigger->SetIsTrigger(true);
    EXPECT_EQ(Sorted(Physics2D::OverlapPointAll({0, 0})), Sorted({solid, trigger}));
    Hits hits;
    // A default filter leaves triggers out, while the mask form above includes them and NoFilter
    // admits them.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, ContactFilter2D{}, hits), 1);
    EXPECT_EQ(hits, Hits{solid});
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, ContactFilter2D::NoFilter(), hits), 2);
}

TEST_F(Physics2DTest, CollidersThatAreOffAreNotFound) {
    Collider2D* box = Box("Box", {0, 0});
    GameObject* parent = GameObject::Create("Parent");
    Collider2D* child = Box("Child", {0, 0});
    child->GetTransform()->SetParent(parent->GetTransform());
    auto found = [] { return Physics2D::OverlapPointAll({0, 0}); };
    ASSERT_EQ(Sorted(found()), Sorted({box, child}));

    // Two ways of being off: the box through its own component, the child through an inactive
    // parent. Both also silence the collider's own OverlapPoint.
    box->SetEnabled(false);
    parent->SetActive(false);
    EXPECT_EQ(found(), Hits{});
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_FALSE(child->OverlapPoint({0, 0}));

    box->SetEnabled(true);
    EXPECT_EQ(found(), Hits{box});
    // The box's component stays enabled here; its inactive object is enough to hide it.
    box->GetGameObject()->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(found(), Hits{child});
}

TEST_F(Physics2DTest, DestroyedCollidersAreNeverReturnedAndTheOthersStay) {
    std::vector<Collider2D*> boxes;
    for (int i = 0; i < 5; ++i) boxes.push_back(Box(("Box" + std::to_string(i)).c_str(), {static_cast<float>(i), 0}));
    // The first goes, then the last (which took its place in the engine's list), then one between.
    Platform::DestroyImmediate(boxes[0]->GetGameObject());
    // This destroys just the collider component, and later than DestroyImmediate would; the frame
    // that follows carries it out.
    Platform::Destroy(boxes[4]);
    RunFrames(1);
    Platform::DestroyImmediate(boxes[2]->GetGameObject());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        bool destroyed = i == 0 || i == 2 || i == 4;
        // The boxes are one unit wide and one unit apart, so each centre lies in one box only and
        // a wrong entry in the list would show.
        EXPECT_EQ(Physics2D::OverlapPoint({static_cast<float>(i), 0}), destroyed ? nullptr : boxes[i]);
    }
    // The circle spans x -3 to 7 and so reaches all five places; only boxes 1 and 3 are left.
    EXPECT_EQ(Physics2D::OverlapCircleAll({2, 0}, 5).size(), 2u);
}

TEST_F(Physics2DTest, HitsComeNearestTheViewerFirstThenInEnablingOrder) {
    Collider2D* back = Box("Back", {0, 0}, 0, 0.2f);
    Collider2D* front = Box("Front", {0, 0}, 0, 0);
    Collider2D* middle = Box("Middle", {0, 0}, 0, 0.1f);
    Collider2D* frontLater = Box("FrontLater", {0, 0}, 0, 0);
    // A smaller z is nearer to the viewer. Front and FrontLater share z = 0, so the one enabled
    // first leads, and Back comes last though it was created first.
    const Hits ordered{front, frontLater, middle, back};

    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), ordered);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), front);
    // The centre lies outside the boxes and the circle reaches x = 0.3, so it overlaps all four.
    // The order is the same as for a point.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.8f, 0}, 0.5f), ordered);
    EXPECT_EQ(Physics2D::OverlapCircle({0.8f, 0}, 0.5f), front);
    Hits hits{back, back, back, back, back, back};
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, ContactFilter2D{}, hits), 4);
    EXPECT_EQ(hits, ordered) << "the list's old content is replaced";

    std::array<Collider2D*, 2> buffer{};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, buffer), 2);
    EXPECT_EQ(buffer, (std::array<Collider2D*, 2>{front, frontLater})) << "a short buffer keeps the first hits";
    std::array<Collider2D*, 6> roomy{};
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.1f, roomy), 4);
    // Compares the four filled slots only; the return value tells the caller how many are valid.
    EXPECT_TRUE(std::equal(ordered.begin(), ordered.end(), roomy.begin()));
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, std::span<Collider2D*>{}), 0);
}

TEST_F(Physics2DTest, ACircleFindsWhatItReachesOnly) {
    Collider2D* box = Box("Box", {0, 0});  // reaches out to x = 0.5
    auto* circle = GameObject::Create("Circle")->AddComponent<CircleCollider2D>();
    circle->GetTransform()->SetPosition({4, 0, 0});  // radius 0.5: from x = 3.5
    struct Case {
        Vector2 center;
        float radius;
        Hits expected;
    };
    // Touching counts: around x = 2 a radius of 1.5 just meets the box at 0.5 and the circle at
    // 3.5, while 1.4 meets neither. A negative radius acts as a point: -3 at x = 0.6 finds
    // nothing, though a radius of 3 would reach both. NaN and infinity find nothing. The square of
    // 1e30 overflows a float, and such a circle must still find both.
    const std::vector<Case> cases{
        {{2, 0}, 1.5f, {box, circle}},
        {{2, 0}, 1.4f, {}},
        {{1.5f, 1.5f}, 1.42f, {box}},  // the box's corner is 1.414 away
        {{1.5f, 1.5f}, 1.40f, {}},
        {{0, 0}, -3, {box}},
        {{0.6f, 0}, -3, {}},
        {{0, 0}, std::numeric_limits<float>::quiet_NaN(), {}},
        {{std::numeric_limits<float>::infinity(), 0}, 1, {}},
        {{0, 0}, 1e30f, {box, circle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.center.x << ", " << c.center.y << ") r " << c.radius);
        EXPECT_EQ(Sorted(Physics2D::OverlapCircleAll(c.center, c.radius)), Sorted(c.expected));
    }
}

TEST_F(Physics2DTest, QueriesSeeMovesFromTheNextFrameOrAfterASync) {
    Collider2D* box = Box("Box", {0, 0});
    GameObject* holder = GameObject::Create("Holder");
    Collider2D* child = Box("Child", {10, 0});
    child->GetTransform()->SetParent(holder->GetTransform());
    // Being the first query, this one also fixes the positions for the rest of the frame, which is
    // why the move below goes unseen until SyncTransforms.
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    box->GetTransform()->SetPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr) << "queried this frame, the box is where it stood";
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

    holder->GetTransform()->SetPosition({0, 3, 0});
    RunFrames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 3}), child) << "a parent's move is seen in the next frame";

    box->GetTransform()->SetPosition({0, 0, 0});
    // The size reaches x = 1.5, so a hit at 1.4 needs both the new size and the move made just
    // before. Changing the collider itself takes up its transform too.
    static_cast<BoxCollider2D*>(box)->SetSize({3, 3});
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0}), box) << "its own change brings it up to date at once";
    EXPECT_EQ(box->GetBounds().center.x, 0);
}

TEST_F(Physics2DTest, TheNonAllocAndFilterFormsAllocateNothingOnceWarm) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "counting needs the sanitizer build";
    // Fills a grid of 8 x 5 boxes one unit apart, the odd ones on the item layer, so that both the
    // masked and unmasked queries have hits.
    for (int i = 0; i < 40; ++i)
        Box("Box", {static_cast<float>(i % 8), static_cast<float>(i / 8)}, i % 2 ? ItemLayer : 0);
    auto* polygon = GameObject::Create("Polygon")->AddComponent<PolygonCollider2D>();
    polygon->SetPathCount(1);
    const std::vector<Vector2> triangle{{0, 0}, {3, 0}, {0, 3}};
    polygon->SetPath(0, triangle);
    std::array<Collider2D*, 8> buffer{};
    Hits hits;
    ContactFilter2D filter;
    filter.SetLayerMask(LayerMask::GetMask({"Item"}));
    // The buffer and the hit list live outside the lambda, so the list keeps its capacity from one
    // round to the next.
    auto queries = [&] {
        Physics2D::OverlapPointNonAlloc({1, 1}, buffer);
        Physics2D::OverlapCircleNonAlloc({2, 2}, 1.5f, buffer, LayerMask::GetMask({"Item"}));
        Physics2D::OverlapPoint({1, 1}, filter, hits);
        Physics2D::OverlapCircle({2, 2}, 1.5f, filter, hits);
        Physics2D::OverlapPoint({3, 3});
        Physics2D::OverlapCircle({3, 3}, 0.7f);
    };
    // Two rounds with a move in between let the lists grow to the size they need, for the rebuild
    // after a move as well.
    queries();
    polygon->GetTransform()->SetPosition({0.5f, 0.5f, 0});
    RunFrames(1);
    queries();
    polygon->GetTransform()->SetPosition({0, 0, 0});
    // No query may come between this frame and the start of counting, or the rebuild would go
    // unmeasured.
    RunFrames(1);

    ASSERT_TRUE(Testing::AllocationCounter::Start());
    queries();  // the frame's first query also takes up the moved polygon and rebuilds the grid
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

// Many colliders of every kind, scattered and piled up, against each collider asked on its own.
TEST_F(Physics2DTest, TheGridFindsExactlyWhatAskingEveryColliderFinds) {
    // A fixed seed repeats the same scene on every run of a build, so a failure can be reproduced.
    std::mt19937 random(12345);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < 240; ++i) {
        GameObject* object = GameObject::Create("Collider");
        bool piled = i % 6 == 0;
        // Every sixth object is piled at (3, -2), 40 in all. As 6 is a multiple of 3, these take
        // case 0 below and are circles.
        object->GetTransform()->SetPosition({piled ? 3.0f : uniform(-20, 20), piled ? -2.0f : uniform(-30, 30), 0});
        object->GetTransform()->SetRotation(Quaternion::Euler(0, 0, uniform(0, 360)));
        object->GetTransform()->SetLocalScale({uniform(0.3f, 3), uniform(0.3f, 3), 1});
        switch (i % 3) {
            case 0: object->AddComponent<CircleCollider2D>()->SetRadius(uniform(0.1f, 2)); break;
            case 1: object->AddComponent<BoxCollider2D>()->SetSize({uniform(0.1f, 3), uniform(0.1f, 3)}); break;
            default: {
                std::vector<Vector2> star;
                // Ten corners a tenth of a turn apart, at radius 1.5 and 0.4 by turns, make a
                // five-pointed star. Its notches lie inside its bounds but outside its outline, so
                // a test of bounds alone would report false hits.
                for (int k = 0; k < 10; ++k) {
                    float angle = static_cast<float>(k) * 0.6283185f;
                    float r = k % 2 ? 0.4f : 1.5f;
                    star.push_back({r * std::cos(angle), r * std::sin(angle)});
                }
                auto* polygon = object->AddComponent<PolygonCollider2D>();
                polygon->SetPathCount(1);
                polygon->SetPath(0, star);
            }
        }
        // Asking for the base class returns whichever kind of collider was added above.
        colliders.push_back(object->GetComponent<Collider2D>());
    }
    auto* level = GameObject::Create("Level")->AddComponent<BoxCollider2D>();
    // Covers x -40 to 40 and y -60 to 60, far more than the others, so one very large collider is
    // mixed with small ones. Some query points fall outside even this.
    level->SetSize({80, 120});
    colliders.push_back(level);
    // Placed nowhere: never found, never in the way.
    auto* lost = GameObject::Create("Lost")->AddComponent<CircleCollider2D>();
    // It is left out of the colliders list, so a query that returned it would fail the comparison.
    lost->GetTransform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});

    for (int q = 0; q < 800; ++q) {
        // Every fifth point is aimed at the pile, where many colliders overlap; the rest are
        // spread a little beyond the level's edges.
        Vector2 point =
            q % 5 == 0 ? Vector2{uniform(2, 4), uniform(-3, -1)} : Vector2{uniform(-45, 45), uniform(-65, 65)};
        Hits expected;
        for (Collider2D* collider : colliders)
            if (collider->OverlapPoint(point)) expected.push_back(collider);
        ASSERT_EQ(Sorted(Physics2D::OverlapPointAll(point)), Sorted(expected)) << point.x << ", " << point.y;
    }
}

// Circle queries over circles, checked against the distance between centres.
TEST_F(Physics2DTest, TheGridFindsEveryCircleACircleReaches) {
    std::mt19937 random(777);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    struct Placed {
        Collider2D* collider;
        Vector2 center;
        float radius;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < 200; ++i) {
        Vector2 center{uniform(-20, 20), uniform(-30, 30)};
        // One circle of radius 60 among radii up to 2 checks that something much larger than its
        // neighbours is found far from its centre.
        float radius = i == 0 ? 60.0f : uniform(0.05f, 2);
        auto* circle = GameObject::Create("Circle")->AddComponent<CircleCollider2D>();
        circle->GetTransform()->SetPosition({center.x, center.y, 0});
        circle->SetRadius(radius);
        placed.push_back({circle, center, radius});
    }
    for (int q = 0; q < 1000; ++q) {
        Vector2 center{uniform(-25, 25), uniform(-35, 35)};
        float radius = uniform(0, 4);
        Hits expected;
        bool tooCloseToCall = false;
        for (const Placed& p : placed) {
            // The free space between the two rims, negative when they overlap. Centres 5 apart
            // with radii 2 and 1.5 leave 1.5 and give no hit; with radii 2 and 4 the gap is -1, a
            // hit.
            float gap = std::sqrt((p.center - center).SqrMagnitude()) - p.radius - radius;
            tooCloseToCall = tooCloseToCall || std::fabs(gap) < 1e-3f;
            if (gap < 0) expected.push_back(p.collider);
        }
        // Within 0.001 of touching, float rounding may decide differently here and in the engine,
        // so one such circle drops the whole query.
        if (tooCloseToCall) continue;
        Hits found = Physics2D::OverlapCircleAll(center, radius);
        ASSERT_EQ(Sorted(found), Sorted(expected)) << center.x << ", " << center.y << " r " << radius;
    }
}

}  // namespace
