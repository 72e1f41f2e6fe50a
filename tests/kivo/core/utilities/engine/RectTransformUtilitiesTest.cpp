#include "kivo/core/utilities/engine/RectTransformUtilities.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Utilities::Engine::RectTransformUtilities;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector3;
using Testing::VectorNear;

class RectTransformUtilitiesTest : public Testing::PlatformTest {
protected:
    static RectTransform* NewRect(const char* name) {
        return static_cast<RectTransform*>(GameObject::CreateUI(name)->GetTransform());
    }
};

TEST_F(RectTransformUtilitiesTest, StretchMakesAnyLayoutFillTheParent) {
    RectTransform* parent = NewRect("Parent");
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
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(VectorNear(inner[i], outer[i], 1e-3f)) << "corner " << i;
    EXPECT_EQ(child->Pivot().x, 0.0f) << "the pivot is left alone";
}

}  // namespace

TEST_F(RectTransformUtilitiesTest, OrientedScreenCornersStartAtTheLowerLeftAlsoUpsideDown) {
    for (float turn : {0.0f, 180.0f}) {
        RectTransform* rect = NewRect("Rect");
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({100, 50});
        rect->SetLocalPosition({10, 20, 0});
        rect->SetLocalRotation(Platform::Quaternion::Euler(0, 0, turn));
        auto corners = RectTransformUtilities::GetOrientedScreenCorners(*rect, nullptr);
        Vector3 lowerLeft = corners[0];
        Vector3 upperRight = corners[2];
        corners.Dispose();
        EXPECT_LT(lowerLeft.x, upperRight.x) << turn;
        EXPECT_LT(lowerLeft.y, upperRight.y) << turn;
        EXPECT_NEAR(upperRight.x - lowerLeft.x, 100, 1e-3) << turn;
        EXPECT_NEAR(upperRight.y - lowerLeft.y, 50, 1e-3) << turn;
    }
}
