/*
 * Tests the orthographic camera: its conversions between world, viewport and screen, its share of
 * the screen, and the list of enabled cameras from which the main one is chosen. The conversions
 * run through a table of hand-calculated points, checked in both directions. Screen size is shared
 * state that a camera reads when asked, so changing the resolution changes its answers without
 * touching the camera. The list follows the order in which cameras were enabled, so the order of
 * creation and re-enabling matters in the last tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::Camera;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Rect;
using Platform::Screen;
using Platform::Vector3;
using Testing::VectorNear;

class CameraTest : public Testing::PlatformTest {
protected:
    static Camera* MakeCamera(const char* name, const char* tag = Camera::MainCameraTag) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        // Ten units back from the plane z = 0, so points on that plane have a depth of 10.
        object->GetTransform()->SetPosition({0, 0, -10});
        return object->AddComponent<Camera>();
    }
};

// One camera setup and one point in both spaces. In "off centre", 960 pixels cover 5 units, which
// is 192 pixels a unit, so world (-1, 2) lands at 540 - 192 = 348 and 960 + 384 = 1344.
struct ConversionCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    Vector3 position;
    // Degrees. After a quarter turn the camera's right points along world +y, so a point 2.8125 up
    // lands on the right edge.
    float rotationZ;
    // Half the visible height in world units: 20 shows 40 units, or 48 pixels a unit on a screen
    // 1920 high.
    float size;
    // Share of the screen, from 0 to 1. The middle column starts at pixel 270 and is 540 wide, so
    // it shows 5 * 540 / 1920 = 1.40625 units either side of the camera.
    Rect rect;
    Vector3 world;
    // The z is the distance in front of the camera, negative behind it.
    Vector3 screen;  // worked out by hand
};

// The default camera shows 10 units up and 5.625 across on the 1080 x 1920 screen.
const std::vector<ConversionCase> conversionCases{
    {"centre", 1080, 1920, {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {0, 0, 0}, {540, 960, 10}},
    {"upper right corner", 1080, 1920, {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {2.8125f, 5, 0}, {1080, 1920, 10}},
    {"off centre", 1080, 1920, {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {-1, 2, 0}, {348, 1344, 10}},
    {"behind the camera", 1080, 1920, {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {0, 0, -12}, {540, 960, -2}},
    {"moved and zoomed out", 1080, 1920, {10, -4, -10}, 0, 20, {0, 0, 1, 1}, {4.375f, -14, 5}, {270, 480, 15}},
    {"moved, far corner", 1080, 1920, {10, -4, -10}, 0, 20, {0, 0, 1, 1}, {21.25f, 16, 0}, {1080, 1920, 10}},
    {"upper half of the screen", 1080, 1920, {0, 0, -10}, 0, 5, {0, 0.5f, 1, 0.5f}, {0, 0, 0}, {540, 1440, 10}},
    {"upper half, lower right", 1080, 1920, {0, 0, -10}, 0, 5, {0, 0.5f, 1, 0.5f}, {5.625f, -5, 0}, {1080, 960, 10}},
    {"middle column, right edge", 1080, 1920, {0, 0, -10}, 0, 5, {0.25f, 0, 0.5f, 1}, {1.40625f, 0, 0}, {810, 960, 10}},
    {"middle column, moved", 1080, 1920, {2, 1, -10}, 0, 5, {0.25f, 0, 0.5f, 1}, {1.296875f, 3.5f, 0}, {405, 1440, 10}},
    {"landscape", 1920, 1080, {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {4.444444f, 0, 0}, {1440, 540, 10}},
    {"turned a quarter", 1080, 1920, {0, 0, -10}, 90, 5, {0, 0, 1, 1}, {0, 2.8125f, 0}, {1080, 960, 10}},
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreenAsWorkedOutByHand) {
    Camera* camera = MakeCamera("Camera");
    for (const ConversionCase& c : conversionCases) {
        SCOPED_TRACE(c.name);
        // One camera serves all cases, so each case sets every value it depends on.
        Screen::SetResolution(c.screenWidth, c.screenHeight);
        camera->GetTransform()->SetPosition(c.position);
        camera->GetTransform()->SetRotation(Quaternion::Euler(0, 0, c.rotationZ));
        camera->SetOrthographicSize(c.size);
        camera->SetRect(c.rect);

        EXPECT_TRUE(VectorNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f));
        EXPECT_TRUE(VectorNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f));
        // The table has no viewport column. This point is checked by requiring that the other
        // three conversions agree with it.
        Vector3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_TRUE(VectorNear(camera->ScreenToViewportPoint(c.screen), viewport, 1e-5f));
        EXPECT_TRUE(VectorNear(camera->ViewportToWorldPoint(viewport), c.world, 1e-4f));
        EXPECT_TRUE(VectorNear(camera->ViewportToScreenPoint(viewport), c.screen, 1e-2f));
    }
}

TEST_F(CameraTest, ThePixelRectIsTheCamerasShareOfTheScreenAndSetsTheAspect) {
    Camera* camera = MakeCamera("Camera");
    EXPECT_EQ(camera->PixelRect(), (Rect{0, 0, 1080, 1920}));
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5625f);

    // 270 / 1080 and 480 / 1920 are both 0.25. The aspect follows the pixels covered: 540 / 480 =
    // 1.125.
    camera->SetPixelRect({270, 480, 540, 480});
    EXPECT_EQ(camera->GetRect(), (Rect{0.25f, 0.25f, 0.5f, 0.25f}));
    EXPECT_EQ(camera->PixelWidth(), 540);
    EXPECT_EQ(camera->PixelHeight(), 480);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.125f);

    Screen::SetResolution(540, 960);
    EXPECT_EQ(camera->PixelRect(), (Rect{135, 240, 270, 240})) << "the share stays when the resolution changes";

    // The share runs from 0.5 to 1.5 across and from -0.5 to 0.5 up. Cut to the 540 x 960 screen,
    // that leaves the lower right quarter.
    camera->SetRect({0.5f, -0.5f, 1, 1});
    EXPECT_EQ(camera->PixelRect(), (Rect{270, 0, 270, 480})) << "only the part on the screen counts";
}

TEST_F(CameraTest, ACameraCoveringNoPixelsGivesFiniteAnswers) {
    Camera* camera = MakeCamera("Camera");
    // No width, but 960 pixels of height starting at row 960. The aspect falls back to 1, viewport
    // x becomes 0 without a division by zero, and y still works out as (1000 - 960) / 960.
    camera->SetRect({0.5f, 0.5f, 0, 0.5f});
    EXPECT_FLOAT_EQ(camera->Aspect(), 1);
    Vector3 viewport = camera->ScreenToViewportPoint({700, 1000, 3});
    EXPECT_TRUE(VectorNear(viewport, {0, 40.0f / 960, 3}));
    Vector3 world = camera->ScreenToWorldPoint({700, 1000, 3});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z));
}

TEST_F(CameraTest, RefusesAnOrthographicSizeThatShowsNothing) {
    Camera* camera = MakeCamera("Camera");
    // NaN compares false with everything, so a plain test for size <= 0 would let it through. A
    // refused size leaves the old one in place.
    for (float size : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_THROW(camera->SetOrthographicSize(size), Platform::ArgumentException) << size;
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("Untagged", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr) << "a camera without the tag is never main";
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second) << "re-enabled, it comes after the cameras enabled meanwhile";

    // Deactivating the object takes its camera out of the running just as disabling the camera
    // does.
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    // Takes effect at once, with no frame run. The second camera is still inactive and the third
    // lacks the tag, so none is left.
    Platform::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Camera::main(), nullptr);

    untagged->GetGameObject()->SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::main(), untagged) << "the tag is read when asked";
}

TEST_F(CameraTest, TheCameraListHoldsTheEnabledCamerasInEnablingOrder) {
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B", "Untagged");
    Camera* c = MakeCamera("C");
    b->SetEnabled(false);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{a, c}));
    EXPECT_EQ(Camera::AllCamerasCount(), 2);

    // Enabling appends, so the order is now a, c, b. The call returns how many cameras it wrote,
    // not how many exist.
    b->SetEnabled(true);
    std::array<Camera*, 2> buffer{};
    EXPECT_EQ(Camera::GetAllCameras(buffer), 2);
    EXPECT_EQ(buffer, (std::array<Camera*, 2>{a, c})) << "a short buffer takes the first ones";

    Platform::Destroy(c->GetGameObject());
    // Destroy is deferred, so a frame has to pass before the camera leaves the list.
    RunFrames(1);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{a, b}));
}

}  // namespace
