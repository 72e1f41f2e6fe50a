/*
 * Tests layout helpers for rectangles: stretching to the parent, turning offsets into relative
 * anchors, listing corners in the order seen on screen, and computing a rectangle from layout
 * values. Most results are checked through world corners, which reveal any movement that the
 * layout fields alone could hide. Corner results come in pooled arrays, so they pass through
 * CornersOf, which copies them and gives the array back. The corner helpers handle turns of 0 and
 * 180 degrees; for another angle they log an error and keep the rectangle's own order.
 */
#include "kivo/core/utilities/engine/RectTransformUtilities.h"

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Utilities::Engine::RectTransformUtilities;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector3;
using Testing::VectorNear;

class RectTransformUtilitiesTest : public Testing::LoggingTest {
protected:
    // Objects made with CreateUI have a RectTransform as their transform, which is what makes the
    // cast valid. Parenting with false keeps the local layout values instead of the world
    // placement.
    static RectTransform* NewRect(const char* name, RectTransform* parent = nullptr) {
        auto* rect = static_cast<RectTransform*>(GameObject::CreateUI(name)->GetTransform());
        if (parent) rect->SetParent(parent, false);
        return rect;
    }

    // A 100 × 50 rectangle from (10, 20), turned about z.
    static RectTransform* Turned(float degrees) {
        RectTransform* rect = NewRect("Rect");
        // With the pivot in the lower left corner, the local position is that corner and the turn
        // goes around it. Upright, the rectangle reaches (110, 70); turned by 180 degrees it
        // reaches (-90, -30).
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({100, 50});
        rect->SetLocalPosition({10, 20, 0});
        rect->SetLocalRotation(Platform::Quaternion::Euler(0, 0, degrees));
        return rect;
    }

    // Only the first four entries are corners to be compared; the array may be longer. It goes
    // back to its pool here, so the caller must not read it afterwards.
    static std::array<Vector3, 4> CornersOf(const Kivo::Core::Tools::PooledArray<Vector3>& corners) {
        std::array<Vector3, 4> copy{corners[0], corners[1], corners[2], corners[3]};
        corners.Dispose();
        return copy;
    }
};

TEST_F(RectTransformUtilitiesTest, StretchMakesAnyLayoutFillTheParent) {
    RectTransform* parent = NewRect("Parent");
    // Parent and child both get uneven layouts and the parent is turned as well, so the corners
    // can only coincide if the anchors and the offsets were all reset.
    parent->SetPivot({0.1f, 0.9f});
    parent->SetSizeDelta({300, 120});
    parent->SetLocalRotation(Platform::Quaternion::Euler(0, 0, 30));
    RectTransform* child = NewRect("Child");
    child->SetParent(parent, false);
    child->SetAnchorMin({0.7f, 0.2f});
    child->SetAnchorMax({0.8f, 0.3f});
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({-40, 25});
    child->SetSizeDelta({17, 9});

    RectTransformUtilities::Stretch(*child);

    EXPECT_TRUE(VectorNear(child->AnchorMin(), {0, 0}));
    EXPECT_TRUE(VectorNear(child->AnchorMax(), {1, 1}));
    EXPECT_TRUE(VectorNear(child->OffsetMin(), {0, 0}));
    EXPECT_TRUE(VectorNear(child->OffsetMax(), {0, 0}));
    std::array<Vector3, 4> outer = parent->GetWorldCorners();
    std::array<Vector3, 4> inner = child->GetWorldCorners();
    // Corners are compared one by one, so a child covering the same area but flipped or turned
    // would fail.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(VectorNear(inner[i], outer[i], 1e-3f)) << "corner " << i;
    EXPECT_EQ(child->Pivot().x, 0.0f) << "the pivot is left alone";
}

TEST_F(RectTransformUtilitiesTest, StretchingHorizontallyLeavesTheVerticalLayout) {
    RectTransform* parent = NewRect("Parent");
    RectTransform* child = NewRect("Child", parent);
    child->SetAnchorMin({0.3f, 0.2f});
    child->SetAnchorMax({0.6f, 0.4f});
    // Each x and y value is distinct, so a mix-up of axes shows. Afterwards the x anchors are 0
    // and 1 with x offsets of 0, while every y value is the one set here.
    child->SetOffsetMin({5, 7});
    child->SetOffsetMax({-3, 9});
    RectTransformUtilities::StretchHorizontally(*child);
    EXPECT_TRUE(VectorNear(child->AnchorMin(), {0, 0.2f}));
    EXPECT_TRUE(VectorNear(child->AnchorMax(), {1, 0.4f}));
    EXPECT_TRUE(VectorNear(child->OffsetMin(), {0, 7}));
    EXPECT_TRUE(VectorNear(child->OffsetMax(), {0, 9}));
}

TEST_F(RectTransformUtilitiesTest, RelativeAnchorsKeepTheRectangleInPlace) {
    auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Platform::UI::Canvas>();
    // Brings the canvas up to date now, without waiting for a frame, before the layout below it is
    // measured.
    Platform::UI::Canvas::ForceUpdateCanvases();
    RectTransform* parent = NewRect("Parent", static_cast<RectTransform*>(canvas->GetTransform()));
    parent->SetSizeDelta({200, 100});
    RectTransform* child = NewRect("Child", parent);
    child->SetSizeDelta({50, 20});
    child->SetAnchoredPosition({25, -10});
    const std::array<Vector3, 4> before = child->GetWorldCorners();
    // The child is 50 by 20 with its centre at (125, 40) from the parent's lower left corner. It
    // therefore spans x 100 to 150 of 200 and y 30 to 50 of 100, which gives anchors of 0.5 to
    // 0.75 and 0.3 to 0.5.
    RectTransformUtilities::SetRelativeAnchors(*child);
    EXPECT_TRUE(VectorNear(child->AnchorMin(), {0.5f, 0.3f}));
    EXPECT_TRUE(VectorNear(child->AnchorMax(), {0.75f, 0.5f}));
    EXPECT_TRUE(VectorNear(child->OffsetMin(), {0, 0}));
    const std::array<Vector3, 4> after = child->GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(VectorNear(after[i], before[i], 1e-3f)) << "corner " << i;
}

TEST_F(RectTransformUtilitiesTest, RelativeAnchorsLeaveARectangleThatCannotBeExpressedAsItIs) {
    struct Case {
        const char* name;
        Platform::Vector2 parentSize;
        bool hasParent;
        float canvasScale;
    };
    // Relative anchors are fractions of the parent's size. A parent without width or height, a
    // canvas scale of zero or no parent at all gives nothing to divide by, so the child must keep
    // its values.
    for (const Case& c : std::vector<Case>{{"no width", {0, 100}, true, 1},
                                           {"no height", {100, 0}, true, 1},
                                           {"a canvas scaled to nothing", {100, 100}, true, 0},
                                           {"no parent rectangle", {100, 100}, false, 1}}) {
        auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Platform::UI::Canvas>();
        // Here the parent keeps a size of 100 by 100 in its own layout, yet it covers nothing once
        // the canvas scale is applied.
        canvas->GetTransform()->SetLocalScale({c.canvasScale, c.canvasScale, 1});
        RectTransform* parent = NewRect("Parent", static_cast<RectTransform*>(canvas->GetTransform()));
        parent->SetSizeDelta(c.parentSize);
        RectTransform* child = c.hasParent ? NewRect("Child", parent) : NewRect("Child");
        child->SetAnchorMin({0.1f, 0.2f});
        child->SetAnchorMax({0.3f, 0.4f});
        // A nonzero offset is set because a call that gave up halfway could still have cleared it.
        child->SetOffsetMin({1, 2});
        RectTransformUtilities::SetRelativeAnchors(*child);
        EXPECT_TRUE(VectorNear(child->AnchorMin(), {0.1f, 0.2f})) << c.name;
        EXPECT_TRUE(VectorNear(child->AnchorMax(), {0.3f, 0.4f})) << c.name;
        EXPECT_TRUE(VectorNear(child->OffsetMin(), {1, 2})) << c.name;
    }
}

TEST_F(RectTransformUtilitiesTest, OrientedCornersStartAtTheCornerShownLowerLeft) {
    const std::array<Vector3, 4> upright = CornersOf(RectTransformUtilities::GetOrientedWorldCorners(*Turned(0)));
    // Entry 0 is the lower left corner and entry 2 the one diagonally opposite, at (10 + 100, 20 +
    // 50).
    EXPECT_TRUE(VectorNear(upright[0], {10, 20, 0}));
    EXPECT_TRUE(VectorNear(upright[2], {110, 70, 0}));

    RectTransform* upsideDown = Turned(180);
    const std::array<Vector3, 4> own = upsideDown->GetWorldCorners();
    auto oriented = RectTransformUtilities::GetOrientedWorldCorners(*upsideDown);
    // The length has to be read before CornersOf gives the array back. It exceeds the four
    // corners, so callers cannot take the length as the corner count.
    EXPECT_EQ(oriented.Length(), 6);
    const std::array<Vector3, 4> turned = CornersOf(oriented);
    // After half a turn the rectangle's own corner 2 is the one shown lower left, so the sequence
    // is shifted by two: entry 0 is own corner 2 and entry 3 is own corner 1.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(VectorNear(turned[i], own[(i + 2) % 4])) << "entry " << i;
    EXPECT_LT(turned[0].x, turned[2].x);
    EXPECT_LT(turned[0].y, turned[2].y);
}

TEST_F(RectTransformUtilitiesTest, AnyOtherTurnIsLoggedAndGivesTheRectanglesOwnOrder) {
    Testing::ConsoleCapture console;
    // A tenth of a degree short of a half turn is already treated as another angle; there is no
    // rounding to the nearest handled turn.
    RectTransform* rect = Turned(179.9f);
    const std::array<Vector3, 4> own = rect->GetWorldCorners();
    const std::array<Vector3, 4> oriented = CornersOf(RectTransformUtilities::GetOrientedWorldCorners(*rect));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(VectorNear(oriented[i], own[i])) << "entry " << i;
    const auto errors = console.ErrorTexts();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Unhandled rotation value: 179.9. EnterScreenViewController only handles 0 and 180 "
                             "degree z rotations."),
              std::string::npos)
        << errors[0];
    // The corners are not needed here, but passing them through CornersOf returns the array. The
    // count below includes the earlier error, so it stays at one.
    CornersOf(RectTransformUtilities::GetOrientedWorldCorners(*Turned(0)));
    EXPECT_EQ(console.ErrorTexts().size(), 1u) << "no turn logs nothing";
}

TEST_F(RectTransformUtilitiesTest, TheLocalTurnDecidesNotTheParents) {
    RectTransform* parent = NewRect("Parent");
    // The parent's half turn puts the child upside down in the world, but its own local turn is 0,
    // so its corners are not reordered.
    parent->SetLocalRotation(Platform::Quaternion::Euler(0, 0, 180));
    RectTransform* child = NewRect("Child", parent);
    const std::array<Vector3, 4> own = child->GetWorldCorners();
    const std::array<Vector3, 4> oriented = CornersOf(RectTransformUtilities::GetOrientedWorldCorners(*child));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(VectorNear(oriented[i], own[i])) << "entry " << i;
}

TEST_F(RectTransformUtilitiesTest, ScreenCornersComeThroughTheCamera) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Platform::Camera>();
    // The camera is moved back so that the rectangle, which lies at z = 0, is in front of it.
    camera->GetTransform()->SetPosition({0, 0, -10});
    RectTransform* rect = Turned(180);
    const std::array<Vector3, 4> world = CornersOf(RectTransformUtilities::GetOrientedWorldCorners(*rect));
    // Screen corners keep the reordered sequence: each entry is the projection of the world corner
    // with the same index. The wider tolerance allows for coordinates in pixels.
    const std::array<Vector3, 4> screen = CornersOf(RectTransformUtilities::GetOrientedScreenCorners(*rect, camera));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(VectorNear(screen[i], camera->WorldToScreenPoint(world[i]), 1e-2f)) << "entry " << i;
    // Without a camera the world corners are returned as they are, as suits an overlay canvas
    // where world units are pixels.
    const std::array<Vector3, 4> overlay = CornersOf(RectTransformUtilities::GetOrientedScreenCorners(*rect, nullptr));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(VectorNear(overlay[i], world[i])) << "entry " << i;
}

TEST_F(RectTransformUtilitiesTest, TheRelativeRectComesFromTheLayoutAlone) {
    RectTransform* parent = NewRect("Parent");
    parent->SetSizeDelta({200, 100});
    RectTransform* child = NewRect("Child", parent);
    child->SetAnchorMin({0.25f, 0});
    child->SetAnchorMax({0.75f, 1});
    child->SetSizeDelta({-20, -10});
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({5, 6});
    child->SetLocalScale({3, 3, 3});
    // The anchors span half of 200 and all of 100, so the size is 100 - 20 = 80 by 100 - 10 = 90.
    // Starting from the midpoint of the anchors, x is 100 + 5 - 0 * 80 = 105 and y is 50 + 6 - 1 *
    // 90 = -34. The local scale of 3 has no part in it.
    EXPECT_EQ(RectTransformUtilities::GetRelativeRectIgnoreScale(*child), (Platform::Rect{105, -34, 80, 90}));
    parent->SetSizeDelta({0, 100});
    // A parent without width gives an entirely zero rectangle, although the height could still be
    // computed.
    EXPECT_EQ(RectTransformUtilities::GetRelativeRectIgnoreScale(*child), (Platform::Rect{0, 0, 0, 0}));
    // With no parent to be relative to, the rectangle's own rect is the answer.
    RectTransform* alone = NewRect("Alone");
    EXPECT_EQ(RectTransformUtilities::GetRelativeRectIgnoreScale(*alone), alone->GetRect());
}

}  // namespace
