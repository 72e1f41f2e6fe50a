/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a
 * rectangle, a local position and world corners. MakeRect builds the elements from a Layout, often
 * under a 200 × 100 parent whose pivot is off centre, so that mixing up the parent's pivot and its
 * middle gives wrong numbers. Other tests cover offsets, resizing, reparenting, root sizing,
 * allocation and the rule that an object's kind of transform is fixed at creation.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "support/AllocationCounter.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Rect;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;
using Testing::VectorNear;

// An empty {} in an initializer gives its field a zero vector, not the default written here:
// MakeParent's anchors are (0, 0), not (0.5, 0.5).
struct Layout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
};

class RectTransformTest : public Testing::PlatformTest {
protected:
    static RectTransform* MakeRect(const char* name, Transform* parent, const Layout& layout) {
        // The cast is unchecked and relies on CreateUI giving a RectTransform, which the last test
        // verifies with dynamic_cast.
        auto* rect = static_cast<RectTransform*>(GameObject::CreateUI(name)->GetTransform());
        rect->SetParent(parent, false);
        rect->SetAnchorMin(layout.anchorMin);
        rect->SetAnchorMax(layout.anchorMax);
        rect->SetPivot(layout.pivot);
        rect->SetAnchoredPosition(layout.anchoredPosition);
        rect->SetSizeDelta(layout.sizeDelta);
        return rect;
    }

    // A 200 × 100 rectangle whose pivot sits a quarter of the way along: (-50, -50) to (150, 50).
    RectTransform* MakeParent() { return MakeRect("Parent", nullptr, {{}, {}, {0.25f, 0.5f}, {}, {200, 100}}); }

    // The rectangle's corners in its parent's space.
    static std::array<Vector2, 2> ParentSpaceCorners(const RectTransform& rect) {
        // The local position is where the pivot lies and GetRect is measured from the pivot, so
        // their sum gives corners in the parent's space. Rotation and scale are left out, so this
        // holds just for unturned, unscaled elements.
        Vector3 at = rect.LocalPosition();
        Rect r = rect.GetRect();
        return {Vector2{at.x, at.y} + r.Min(), Vector2{at.x, at.y} + r.Max()};
    }
};

::testing::AssertionResult CornersNear(const std::array<Vector3, 4>& actual, const std::array<Vector3, 4>& expected) {
    // Corners run lower left, upper left, upper right, lower right along the element's own axes.
    // The first mismatch ends the check and names its index.
    for (std::size_t i = 0; i < 4; ++i)
        if (auto near = VectorNear(actual[i], expected[i], 1e-3f); !near) return near << " at corner " << i;
    return ::testing::AssertionSuccess();
}

struct LayoutCase {
    const char* name;
    Layout layout;
    Rect rect;
    Vector2 localPosition;
    Vector2 offsetMin;
    Vector2 offsetMax;
};

TEST_F(RectTransformTest, LayoutPlacesTheRectangleInItsParents) {
    // The size is the anchor span plus sizeDelta, and the pivot lies at its own fraction of the
    // anchor span plus anchoredPosition. In the last case the anchors span x -10 to 70 and y -50
    // to 50, so the size is (80 + 10, 100 - 10) = (90, 90) and the pivot (1, 0) lands at (70 + 3,
    // -50 + 4) = (73, -46). OffsetMin is then (3 - 10, 4) = (-7, 4) and OffsetMax (3, 4 - 10) =
    // (3, -6).
    const std::vector<LayoutCase> cases{
        {"anchors together in the middle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {40, 30}},
         {-20, -15, 40, 30}, {60, 20}, {-10, 5}, {30, 35}},
        {"anchors and pivot in the top right corner", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 20}},
         {-30, -20, 30, 20}, {145, 45}, {-35, -25}, {-5, -5}},
        {"stretched over the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, {-100, -50, 200, 100}, {50, 0}, {}, {}},
        {"stretched with the pivot at the lower left", {{0, 0}, {1, 1}, {0, 0}, {}, {}}, {0, 0, 200, 100}, {-50, -50},
         {}, {}},
        {"stretched across and inset", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {5, 0}, {-20, 40}}, {-90, -20, 180, 40},
         {55, 0}, {15, -20}, {-5, 20}},
        {"stretched part of the way, pivot at the lower right", {{0.2f, 0}, {0.6f, 1}, {1, 0}, {3, 4}, {10, -10}},
         {-90, 0, 90, 90}, {73, -46}, {-7, 4}, {3, -6}},
    };
    for (const LayoutCase& c : cases) {
        RectTransform* child = MakeRect("Child", MakeParent(), c.layout);
        Rect r = child->GetRect();
        EXPECT_TRUE(VectorNear(r.Min(), c.rect.Min())) << c.name;
        EXPECT_TRUE(VectorNear(r.Size(), c.rect.Size())) << c.name;
        Vector3 local = child->LocalPosition();
        EXPECT_TRUE(VectorNear(Vector2{local.x, local.y}, c.localPosition)) << c.name;
        EXPECT_TRUE(VectorNear(child->OffsetMin(), c.offsetMin)) << c.name;
        EXPECT_TRUE(VectorNear(child->OffsetMax(), c.offsetMax)) << c.name;
    }
}

TEST_F(RectTransformTest, AnOffsetIsACornersDistanceFromItsAnchorAndSettingItMovesOnlyThatCorner) {
    const std::vector<Layout> layouts{
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {40, 30}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {3, -2}, {-10, -10}},
        {{0.1f, 0.3f}, {0.9f, 0.4f}, {1, 0.25f}, {-7, 6}, {12, 8}},
    };
    for (const Layout& layout : layouts) {
        RectTransform* child = MakeRect("Child", MakeParent(), layout);
        // The anchors as points of the parent's rectangle, (-50, -50) to (150, 50).
        auto anchorPoint = [](Vector2 anchor) { return Vector2{-50 + 200 * anchor.x, -50 + 100 * anchor.y}; };
        auto [min, max] = ParentSpaceCorners(*child);
        EXPECT_TRUE(VectorNear(min, anchorPoint(layout.anchorMin) + child->OffsetMin()));
        EXPECT_TRUE(VectorNear(max, anchorPoint(layout.anchorMax) + child->OffsetMax()));

        // Moving one corner changes both size delta and anchored position. In the first layout the
        // offsets start as (10, 20) and (50, 50); after this call the size delta is (49, 48) and,
        // with the pivot at the lower left, the anchored position is (1, 2).
        child->SetOffsetMin({1, 2});
        EXPECT_TRUE(VectorNear(ParentSpaceCorners(*child)[0], anchorPoint(layout.anchorMin) + Vector2{1, 2}));
        EXPECT_TRUE(VectorNear(ParentSpaceCorners(*child)[1], max)) << "the upper-right corner stays";
        // In the first layout both anchors coincide, so this puts the upper-right corner below and
        // left of the other one: the size becomes (-4, -6) and must be neither clamped nor have
        // its corners swapped.
        child->SetOffsetMax({-3, -4});
        EXPECT_TRUE(VectorNear(ParentSpaceCorners(*child)[1], anchorPoint(layout.anchorMax) + Vector2{-3, -4}));
        EXPECT_TRUE(VectorNear(ParentSpaceCorners(*child)[0], anchorPoint(layout.anchorMin) + Vector2{1, 2}))
            << "the lower-left corner stays";
        EXPECT_TRUE(VectorNear(child->OffsetMin(), {1, 2}));
        EXPECT_TRUE(VectorNear(child->OffsetMax(), {-3, -4}));
    }
}

struct CornersCase {
    const char* name;
    Layout layout;
    Quaternion rotation;
    float scale;
    std::array<Vector3, 4> corners;
};

TEST_F(RectTransformTest, WorldCornersFollowTheTurnsAndScalesAbove) {
    // Parent: at (100, 50), a quarter turn about z, doubled; a plain transform, so the
    // rectangles inside it are laid out in a zero-size rectangle at its origin.
    const std::vector<CornersCase> cases{
        {"pivot at the lower left", {{}, {}, {0, 0}, {}, {40, 20}}, Quaternion::Identity(), 1,
         {Vector3{100, 50, 0}, {60, 50, 0}, {60, 130, 0}, {100, 130, 0}}},
        {"turned half about its own pivot and halved", {{}, {}, {0.5f, 0.5f}, {10, 0}, {40, 20}},
         Quaternion::Euler(0, 0, 180), 0.5f, {Vector3{90, 90, 0}, {110, 90, 0}, {110, 50, 0}, {90, 50, 0}}},
    };
    // Second case, corner 0: (-20, -10) from the pivot is halved and half turned to (10, 5),
    // shifted by the anchored position to (20, 5), doubled to (40, 10), quarter turned to (-10,
    // 40) and moved to (90, 90). Corner 0 therefore need not be the lower left one in the world.
    for (const CornersCase& c : cases) {
        Transform* parent = GameObject::Create("Parent")->GetTransform();
        parent->SetLocalPosition({100, 50, 0});
        parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
        parent->SetLocalScale({2, 2, 2});
        RectTransform* child = MakeRect("Child", parent, c.layout);
        child->SetLocalRotation(c.rotation);
        child->SetLocalScale({c.scale, c.scale, c.scale});
        EXPECT_TRUE(CornersNear(child->GetWorldCorners(), c.corners)) << c.name;
    }
}

TEST_F(RectTransformTest, AStretchedChildFollowsItsParentsResize) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent, {{0, 0}, {1, 1}, {0.3f, 0.8f}, {}, {}});
    child->SetOffsetMin({10, 10});
    child->SetOffsetMax({-10, -10});
    // The parent grows about its pivot, so its lower-left corner moves from (-50, -50) to (-100,
    // -150); the child has to keep its inset of 10 from there.
    parent->SetSizeDelta({400, 300});
    std::array<Vector3, 4> outer = parent->GetWorldCorners();
    std::array<Vector3, 4> inner = child->GetWorldCorners();
    EXPECT_TRUE(VectorNear(inner[0], outer[0] + Vector3{10, 10, 0}));
    EXPECT_TRUE(VectorNear(inner[2], outer[2] - Vector3{10, 10, 0}));
    EXPECT_TRUE(VectorNear(child->GetRect().Size(), {380, 280}));
}

TEST_F(RectTransformTest, ARootIsLaidOutInARectangleOfItsRootSizeFromTheOrigin) {
    RectTransform* root = MakeRect("Root", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    EXPECT_TRUE(VectorNear(root->GetRect().Size(), {0, 0})) << "zero until something sizes it";
    // A root has no parent rectangle to stretch over; this size takes that role. The centre pivot
    // therefore lands at (540, 960).
    root->SetRootRectSize({1080, 1920});
    EXPECT_TRUE(CornersNear(root->GetWorldCorners(),
                            {Vector3{0, 0, 0}, {0, 1920, 0}, {1080, 1920, 0}, {1080, 0, 0}}));
    EXPECT_TRUE(VectorNear(root->Position(), {540, 960, 0}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredLayoutAsAsked) {
    RectTransform* from = MakeParent();
    RectTransform* to = MakeRect("To", nullptr, {{}, {}, {0, 0}, {300, 300}, {50, 50}});
    to->SetLocalScale({2, 2, 2});
    const Layout layout{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {30, 30}};

    RectTransform* kept = MakeRect("Kept", from, layout);
    kept->SetLocalPosition({kept->LocalPosition().x, kept->LocalPosition().y, 7});
    Vector3 world = kept->Position();
    // The world place is (130, 40, 7), with the z set by hand because the anchored layout has
    // none. Under To, at (300, 300) and doubled, it becomes local position (-85, -130, 3.5) with
    // local scale 0.5.
    kept->SetParent(to, true);
    EXPECT_TRUE(VectorNear(kept->Position(), world));
    EXPECT_TRUE(VectorNear(kept->LocalScale(), {0.5f, 0.5f, 0.5f}));

    RectTransform* anchored = MakeRect("Anchored", from, layout);
    anchored->SetParent(to, false);
    EXPECT_TRUE(VectorNear(anchored->AnchoredPosition(), layout.anchoredPosition));
    // The upper-right anchor of a 50 × 50 rectangle with its pivot at the lower left.
    EXPECT_TRUE(VectorNear(anchored->LocalPosition(), {50 - 20, 50 - 10, 0}));
}

TEST_F(RectTransformTest, MovingAndReadingANestedElementAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    RectTransform* child = MakeRect("Child", MakeParent(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    // Counting begins after the objects are built, so that creating them isn't included.
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    child->SetPosition(child->Position() + Vector3{1, 0, 0});
    // A factor of 1.2 goes past the target: from no turn towards 30 degrees it gives 36.
    child->SetRotation(Quaternion::SlerpUnclamped(child->Rotation(), Quaternion::Euler(0, 0, 30), 1.2f));
    child->SetLocalScale(child->LossyScale());
    static_cast<void>(child->GetWorldCorners());
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

TEST_F(RectTransformTest, AnObjectGetsItsKindOfTransformOnceAndForAll) {
    GameObject* ui = GameObject::CreateUI("Panel");
    auto* rect = dynamic_cast<RectTransform*>(ui->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(ui->GetComponent<RectTransform>(), rect);
    EXPECT_THROW(ui->AddComponent<Transform>(), Platform::InvalidOperationException);

    GameObject* plain = GameObject::Create("Thing");
    Transform* transform = plain->GetTransform();
    EXPECT_THROW(plain->AddComponent<RectTransform>(), Platform::InvalidOperationException);
    // The refused add must leave the existing transform in place, so pointers to it stay good.
    EXPECT_EQ(plain->GetTransform(), transform);
    EXPECT_EQ(plain->GetComponent<RectTransform>(), nullptr);
}

}  // namespace
