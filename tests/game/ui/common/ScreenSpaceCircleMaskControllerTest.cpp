/*
 * Exercises a controller that feeds circles and a dim level into the material of a UI graphic.
 * Make builds the graphic with its material first and adds the controller to the same object last,
 * and the tests then call the controller and read the material back. Circles reach the material
 * when a frame runs, so those tests call RunFrames before checking, while the background alpha is
 * checked straight after it is set. The last two tests cover a controller with no graphic and one
 * that is handed a graphic on another object.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/common/ScreenSpaceCircleMaskController.h"
#include "platform/render/CircleMaskShader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/PlatformTest.h"

namespace CircleMaskTests {
namespace {

namespace Shader = Platform::CircleMaskShader;
using Platform::Vector4;
using ZuvodoRazidav::UI::Common::ScreenSpaceCircleMaskController;

class ScreenSpaceCircleMaskControllerTest : public Testing::PlatformTest {
protected:
    // A dim graphic whose material is designed with the given alpha, and its controller.
    ScreenSpaceCircleMaskController* Make(float designedAlpha) {
        Platform::GameObject* object = Platform::GameObject::CreateUI("Dim");
        // Kept in the fixture so that the test bodies can read the material; a second Make points
        // it at the newer graphic.
        image = object->AddComponent<Platform::UI::Image>();
        Platform::Material material{std::string(Shader::Name)};
        material.SetColor(Shader::BackgroundColor, {0.1f, 0.2f, 0.3f, designedAlpha});
        image->SetMaterial(material);
        return object->AddComponent<ScreenSpaceCircleMaskController>();
    }
    static void ExpectCircle(const Vector4& actual, const Vector4& expected, int index) {
        EXPECT_TRUE(actual == expected) << "circle " << index << " is (" << actual.x << ", " << actual.y << ", "
                                        << actual.z << ", " << actual.w << ")";
    }
    Vector4 CircleOnMaterial(int index) const {
        return image->GetMaterial().GetVector(Shader::Circles[static_cast<std::size_t>(index)]);
    }

    Platform::UI::Image* image = nullptr;
};

TEST_F(ScreenSpaceCircleMaskControllerTest, CirclesReachTheMaterialEachFrameAndIndicesOutsideTheFiveAreIgnored) {
    ScreenSpaceCircleMaskController* mask = Make(0.8f);
    mask->SetCircle(0, {10, 20}, 30);
    mask->SetCircle(4, {1, 2}, 3);
    // 5 and -1 lie just outside the valid indices 0 to 4. These calls must neither fail nor
    // disturb circles 0 and 4, which are checked after the frame.
    mask->SetCircle(5, {7, 7}, 7);
    mask->SetCircle(-1, {7, 7}, 7);
    mask->DisableCircle(-1);
    mask->DisableCircle(5);
    // Nothing is written before the frame.
    EXPECT_FALSE(image->GetMaterial().HasVector(Shader::Circles[0]));
    RunFrames(1);
    // A set circle is stored as x, y, radius and 1, so (10, 20) with radius 30 becomes (10, 20,
    // 30, 1). A disabled one is all zeros.
    ExpectCircle(CircleOnMaterial(0), Vector4(10, 20, 30, 1), 0);
    ExpectCircle(CircleOnMaterial(4), Vector4(1, 2, 3, 1), 4);
    for (int i = 1; i < 4; ++i) ExpectCircle(CircleOnMaterial(i), Vector4(), i);

    mask->DisableCircle(0);
    RunFrames(1);
    ExpectCircle(CircleOnMaterial(0), Vector4(), 0);
    ExpectCircle(CircleOnMaterial(4), Vector4(1, 2, 3, 1), 4);
    mask->DisableAllCircles();
    RunFrames(1);
    ExpectCircle(CircleOnMaterial(4), Vector4(), 4);
}

TEST_F(ScreenSpaceCircleMaskControllerTest, TheBackgroundAlphaIsAFractionOfTheDesignedOne) {
    struct Case {
        float designed;
        float set;
        // The product of the first two: 0.8 designed and 0.5 set writes 0.4, and reading back
        // gives 0.4 / 0.8 = 0.5. A factor above 1 is not clamped, so 0.5 and 1.5 give 0.75.
        float written;
        float read;
    };
    // A material designed without dim reads 0, not the NaN of 0 / 0.
    for (const Case c : {Case{0.8f, 0.5f, 0.4f, 0.5f}, Case{0.8f, 0, 0, 0}, Case{0.5f, 1.5f, 0.75f, 1.5f},
                         Case{0, 0.5f, 0, 0}}) {
        ScreenSpaceCircleMaskController* mask = Make(c.designed);
        mask->SetBackgroundAlpha(c.set);
        const Platform::Color written = image->GetMaterial().GetColor(Shader::BackgroundColor);
        EXPECT_FLOAT_EQ(written.a, c.written) << c.designed << " " << c.set;
        // Only the alpha is scaled; the designed colour must survive.
        EXPECT_FLOAT_EQ(written.b, 0.3f);
        EXPECT_FLOAT_EQ(mask->GetBackgroundAlpha(), c.read) << c.designed << " " << c.set;
    }
}

TEST_F(ScreenSpaceCircleMaskControllerTest, WithoutAGraphicItStaysInert) {
    auto* mask = Platform::GameObject::CreateUI("Empty")->AddComponent<ScreenSpaceCircleMaskController>();
    mask->SetCircle(0, {1, 1}, 1);
    mask->SetBackgroundAlpha(1);
    EXPECT_NO_THROW(RunFrames(1));
    EXPECT_EQ(mask->GetBackgroundAlpha(), 0);
}

TEST_F(ScreenSpaceCircleMaskControllerTest, ATargetGraphicElsewhereIsTheOneItFeeds) {
    auto* target = Platform::GameObject::CreateUI("Dim")->AddComponent<Platform::UI::Image>();
    Platform::Material material{std::string(Shader::Name)};
    material.SetColor(Shader::BackgroundColor, {0, 0, 0, 0.5f});
    target->SetMaterial(material);
    // The target is passed in because the controller's own object has no graphic.
    auto* mask = Platform::GameObject::CreateUI("Controller")->AddComponent<ScreenSpaceCircleMaskController>(target);
    mask->SetCircle(2, {5, 6}, 7);
    mask->SetBackgroundAlpha(0.5f);
    RunFrames(1);
    ExpectCircle(target->GetMaterial().GetVector(Shader::Circles[2]), Vector4(5, 6, 7, 1), 2);
    EXPECT_FLOAT_EQ(target->GetMaterial().GetColor(Shader::BackgroundColor).a, 0.25f);
    // The target's object destroyed leaves the controller inert.
    Platform::DestroyImmediate(target->GetGameObject());
    // The controller outlives its target here, so both the frame update and the getter must cope
    // with a graphic that is gone.
    EXPECT_NO_THROW(RunFrames(1));
    EXPECT_EQ(mask->GetBackgroundAlpha(), 0);
}

}  // namespace
}  // namespace CircleMaskTests
