/*
 * Checks conversions of positions, lengths and scales between cameras, canvases and the screen
 * against results worked out by hand. The tests build scene objects through the platform, and
 * MakeCamera supplies cameras with a chosen position and orthographic size. That size is half the
 * visible height, which the pixel-to-unit figures depend on.
 */
#include "kivo/core/utilities/engine/CameraUtilities.h"

#include <gtest/gtest.h>

#include "kivo/core/utilities/engine/CanvasUtilities.h"
#include "kivo/core/utilities/engine/MiscEngineUtilities.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Utilities::Engine::CameraUtilities;
using Kivo::Core::Utilities::Engine::CanvasUtilities;
using Kivo::Core::Utilities::Engine::MiscEngineUtilities;
using Platform::Camera;
using Platform::Vector2;
using Platform::Vector3;
using Testing::VectorNear;

// The test screen is 1080 × 1920 pixels.
class CameraUtilitiesTest : public Testing::PlatformTest {
protected:
    static Camera* MakeCamera(Vector3 position, float size) {
        auto* camera = Platform::GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition(position);
        camera->SetOrthographicSize(size);
        return camera;
    }
};

TEST_F(CameraUtilitiesTest, PixelsAreWorldUnitsOfTheCamerasHeight) {
    // A size of 8 shows 16 units over 1920 pixels, so 240 pixels are 240 * 16 / 1920 = 2 units.
    EXPECT_FLOAT_EQ(CameraUtilities::PixelsToWorldUnits(*MakeCamera({}, 8), 240), 2.0f);
}

TEST_F(CameraUtilitiesTest, APositionIsCarriedFromOneCamerasViewToTheOthersAtTheirSizeRatio) {
    Camera* from = MakeCamera({10, 0, -10}, 5);
    Camera* to = MakeCamera({-100, 50, -10}, 10);
    // The offset from the first camera, (2, 1, 10), is doubled by the size ratio 10 / 5 and added
    // to the second camera's position: (-100 + 4, 50 + 2, -10 + 20). The last call below passes a
    // ratio of 1 instead, which carries the offset over unscaled.
    auto [mapped, ratio] = CameraUtilities::GetOrthographicCameraMovementModifications(*from, *to, {12, 1, 0});
    EXPECT_FLOAT_EQ(ratio, 2.0f);
    EXPECT_TRUE(VectorNear(mapped, {-96, 52, 10}));
    EXPECT_TRUE(VectorNear(CameraUtilities::OrtCamWorldPosToOrtCamWorldPos(*from, *to, {12, 1, 0}), mapped));
    EXPECT_TRUE(VectorNear(CameraUtilities::OrtCamWorldPosToOrtCamWorldPos(*from, *to, {12, 1, 0}, 1), {-98, 51, 0}));
}

TEST_F(CameraUtilitiesTest, AnOverlayScreenPositionLandsAroundTheOverlayCamera) {
    auto* canvas = Platform::GameObject::CreateUI("Canvas")->AddComponent<Platform::UI::Canvas>();
    canvas->SetScaleFactor(2);
    Platform::UI::Canvas::ForceUpdateCanvases();
    Camera* overlay = MakeCamera({100, 200, -5}, 5);
    // The canvas's transform scales by its factor; the display is the screen.
    const Vector3 placed = CameraUtilities::ScreenOverlayScreenPosToCamOverlayPos({540 + 10, 960 - 20, 99}, *canvas, *overlay);
    // The offset from the screen's centre, (10, -20), is doubled by the canvas scale to (20, -40)
    // and added to the camera's x and y. The z is the camera's own, and the 99 passed in is
    // ignored.
    EXPECT_TRUE(VectorNear(placed, {120, 160, -5}));
}

TEST_F(CameraUtilitiesTest, ScreenLengthsAreDividedByTheCanvasScaleFactor) {
    auto* canvas = Platform::GameObject::CreateUI("Canvas")->AddComponent<Platform::UI::Canvas>();
    canvas->SetScaleFactor(4);
    // The ScreenToCanvasPos forms return the converted value, while the Convert forms below
    // overwrite their argument.
    EXPECT_EQ(CanvasUtilities::ScreenToCanvasPos(*canvas, Vector2{8, 12}), (Vector2{2, 3}));
    EXPECT_EQ(CanvasUtilities::ScreenToCanvasPos(*canvas, 10.0f), 2.5f);
    Vector3 position{4, 8, 12};
    CanvasUtilities::ConvertScreenToCanvasPos(position, *canvas);
    EXPECT_EQ(position, (Vector3{1, 2, 3})) << "z too";
    float length = 2;
    CanvasUtilities::ConvertScreenToCanvasPos(length, *canvas);
    EXPECT_EQ(length, 0.5f);
}

TEST_F(CameraUtilitiesTest, TheUniformScaleFillsTheLargestRectangleOfTheSourcesAspect) {
    // 1920 pixels over a camera of size 5 are 192 pixels a unit. A 2 × 1 source in at most
    // 400 × 300 reference units at factor 2 is 800 wide over 400 high: height-bound by width.
    EXPECT_FLOAT_EQ(MiscEngineUtilities::GetUniformScaleToFitScreenRect({400, 300}, {2, 1}, 2, MakeCamera({}, 5)),
                    400.0f / 192.0f);
    // Taller than it may be by width: the height bounds it.
    EXPECT_FLOAT_EQ(MiscEngineUtilities::GetUniformScaleToFitScreenRect({400, 100}, {2, 1}, 2, nullptr, 5.0f),
                    200.0f / 192.0f);
    // With neither a camera nor a size there is no pixels-per-unit figure to divide by, so the
    // call has to fail.
    EXPECT_THROW(MiscEngineUtilities::GetUniformScaleToFitScreenRect({400, 100}, {2, 1}, 2),
                 Platform::InvalidOperationException);
    // Using this camera's size of 1 would mean 960 pixels a unit and a result of 200 / 960, so the
    // expected 200 / 192 shows that the size argument was used.
    Camera* gone = MakeCamera({}, 1);
    Platform::DestroyImmediate(gone->GetGameObject());
    EXPECT_FLOAT_EQ(MiscEngineUtilities::GetUniformScaleToFitScreenRect({400, 100}, {2, 1}, 2, gone, 5.0f),
                    200.0f / 192.0f)
        << "a destroyed camera gives way to the size given";
}

}  // namespace
