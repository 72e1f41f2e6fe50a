/*
 * Renders a red sprite with a green outline and samples single pixels to see where the outline
 * shows. The outline draws around the renderers in its list, and needs both its parameters and the
 * component itself switched on. Destroying it must also detach it from the sprite.
 */
#include "platform/vendors/outline/Outline.h"

#include <gtest/gtest.h>

#include "platform/render/SceneTestSupport.h"
#include "platform/scene/SceneManager.h"

namespace {

using Platform::Color;
using Platform::Vendors::Outline::Outline;
using RenderTests::Byte;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

class OutlineTest : public RenderTests::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // 4 units square at the centre: 40 pixels at the camera's 10 pixels a unit, x 80 to 120.
        sprite = MakeSprite("Item", Red, {0, 0, 0});
        outline = sprite->GetGameObject()->AddComponent<Outline>();
        outline->Renderers().emplace_back(sprite);
        outline->SetOutlineColor(Green);
        outline->SetDilateShift(1);  // 4 pixels
    }
    // The sprite ends at x 120 and the dilate reaches four pixels further, so 122 lies inside the
    // outline's band. Each call renders anew and shows the current state.
    Platform::Color32 Beside() { return Render().GetPixel(122, 50); }

    Platform::SpriteRenderer* sprite = nullptr;
    Outline* outline = nullptr;
};

TEST_F(OutlineTest, TheOutlineIsDrawnAroundTheSpriteOnlyWhileSwitchedOnAndEnabled) {
    EXPECT_EQ(Beside(), Byte(Backdrop)) << "parameters off by default";
    outline->SetOutlineParametersEnabled(true);
    EXPECT_TRUE(outline->IsDrawn());
    EXPECT_EQ(Beside(), Byte(Green));
    EXPECT_EQ(Render().GetPixel(100, 50), Byte(Red)) << "the sprite over its outline";
    EXPECT_EQ(Render().GetPixel(130, 50), Byte(Backdrop)) << "no wider than the dilate";
    // The parameters stay on here, so this shows that disabling the component hides the outline by
    // itself, and enabling it brings the outline back without setting anything again.
    outline->SetEnabled(false);
    EXPECT_EQ(Beside(), Byte(Backdrop));
    outline->SetEnabled(true);
    EXPECT_EQ(Beside(), Byte(Green));
    outline->SetOutlineParametersEnabled(false);
    EXPECT_FALSE(outline->IsDrawn());
    EXPECT_EQ(Beside(), Byte(Backdrop));
}

TEST_F(OutlineTest, ADestroyedOutlineLeavesItsRenderersPlain) {
    outline->SetOutlineParametersEnabled(true);
    ASSERT_NE(sprite->Outline(), nullptr);
    Platform::DestroyImmediate(outline);
    // The sprite holds a pointer to its outline, which would dangle if destruction did not clear
    // it. The fixture's outline pointer must not be used from here on.
    EXPECT_EQ(sprite->Outline(), nullptr);
    EXPECT_EQ(Beside(), Byte(Backdrop));
}

}  // namespace
