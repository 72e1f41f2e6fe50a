/*
 * Drives a CameraController through simulated frames and finger input on a real scene camera. The
 * fixture builds the camera, the margin rectangle and a shared config; tests adjust the config
 * first and then make a controller, whose per-frame step reads the injected touches. Expected
 * values are worked out from the screen size, the level bounds and the bottom margin, with the
 * orthographic size being half the visible height. Sizes and positions are clamped, so most
 * gesture tests use a large 400 x 400 level to stay clear of its edges.
 */
#include "game/ingame/ingamecamera/CameraController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

#include "game/BareUi.h"
#include "game/GameTest.h"
#include "game/config/GameConfig.h"
#include "kivo/core/tools/OrientationChangeHandler.h"
#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/inputsystem/InputLayer.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/input/InputInjection.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasTestSupport.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Systems::InputSystem::InputAdmin;
using Kivo::Systems::TweenSystem::TweenSettings;
using Platform::InputInjection;
using Platform::Vector2;
using Platform::Vector3;
using ZuvodoRazidav::InGame::InGameCamera::CameraController;
using ZuvodoRazidav::InGame::InGameCamera::CameraControllerConfig;

// The screen is 1080 x 1920 pixels (aspect 0.5625); the bottom-margin rectangle's top edge is
// at 300 pixels, so the margin is 280 pixels.
class CameraControllerTest : public GameTests::GameTest {
protected:
    static constexpr float MarginPixels = 280;

    // The base fixture comes first, then the input and tween systems, so that they are running
    // before a test creates a controller.
    void SetUp() override {
        GameTest::SetUp();
        Kivo::Systems::InputSystem::InputLayer::Initialize();
        // 10 pixels: InputAdmin's own drag flag plays no part in the camera.
        InputAdmin::Initialize(Kivo::Core::Tools::PhysicalDistanceCalculator::PixelsToCentimeters(10));
        Kivo::Systems::TweenSystem::Main::TweenAdmin::Initialize();
        Platform::GameObject* object = Platform::GameObject::Create("LevelCamera");
        // Away from the origin and at depth -10, so a test can tell that the controller keeps the
        // depth when it places the camera.
        object->GetTransform()->SetPosition({3, 4, -10});
        camera = object->AddComponent<Platform::Camera>();
        camera->SetOrthographicSize(5);
        Platform::UI::Canvas* canvas = UiTests::MakeCanvas("Canvas");
        margin = UiTests::MakeImage("BottomMargin", canvas->GetGameObject(), {0, 0, 1080, 300})->GetRectTransform();
        config = std::make_shared<CameraControllerConfig>();
        // Linear and short, so that a fixed number of frames is sure to finish them.
        config->InitialZoomTweenSettings_ = TweenSettings::Linear(0.5f);
        config->MarginRecalculationTweenSettings_ = TweenSettings::Linear(0.25f);
    }

    // A level of that size around the origin.
    std::unique_ptr<CameraController> Make(float width, float height) {
        // Bounds takes a centre and half sizes: a 400 x 60 level has extents {200, 30, 0}.
        return std::make_unique<CameraController>(camera, Platform::Bounds{{}, {width / 2, height / 2, 0}}, config, margin);
    }
    // A level whose largest size is decided by its height (46 at the full config).
    std::unique_ptr<CameraController> MakeSettled(float width = 400, float height = 60) {
        auto controller = Make(width, height);
        // Forty frames of a sixtieth of a second are about 0.67 s, longer than the 0.5 s opening
        // zoom. Without this wait the size, and with it the pixel-to-world ratio, would still
        // change during a test.
        RunFrames(40);
        return controller;
    }
    // Reads the transform itself, to be compared with the position the controller reports.
    Vector2 CameraXY() const {
        const Vector3 p = camera->GetTransform()->Position();
        return {p.x, p.y};
    }
    // One frame with the finger at a screen point (pressed when it was not).
    void Finger(Vector2 at, double dt = 1.0 / 60.0) {
        if (!down) InputInjection::PressFinger(0, at);
        else InputInjection::MoveFinger(0, at);
        down = true;
        RunFrames(1, dt);
    }
    // The frame run here is already the first one of a glide, which the frame counts and expected
    // positions have to include.
    void Lift(double dt = 1.0 / 60.0) {
        InputInjection::ReleaseFinger(0);
        down = false;
        RunFrames(1, dt);
    }

    // Owned by its game object, not by the fixture; after a test destroys that object this pointer
    // must not be used.
    Platform::Camera* camera = nullptr;
    Platform::RectTransform* margin = nullptr;
    // Shared with the controllers, so a test can change a setting and see which later steps pick
    // it up.
    std::shared_ptr<CameraControllerConfig> config;
    // Follows finger 0 as moved by Finger and Lift. The pinch test injects touches directly and
    // leaves it unchanged.
    bool down = false;
};

TEST_F(CameraControllerTest, TheLargestSizeComesFromTheBoundsAndTheMarginCappedByTheSettings) {
    struct Case {
        const char* name;
        float width, height, maxSetting;
        float expected;
    };
    // The margin strip may hang below the level, so the level's height has to fill just 1640 of
    // 1920 pixels. The factor is about 1.171, which turns half of 60 into a size of about 35.1.
    const float heightFactor = 1920.0f / (1920.0f - MarginPixels);
    // The smallest of three limits wins. For 36 x 400 the width gives 18 / 0.5625 = 32, far below
    // the 234 the height would allow; for 400 x 400 both limits lie above the setting of 46.
    const Case cases[] = {
        {"height decides", 400, 60, 46, 0.5f * 60 * heightFactor},
        {"width decides", 36, 400, 46, 0.5f * 36 / 0.5625f},
        {"the setting decides", 400, 400, 46, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->MaxSize_ = c.maxSetting;
        auto controller = Make(c.width, c.height);
        EXPECT_NEAR(controller->MaxSize(), c.expected, 1e-3);
        EXPECT_EQ(controller->BottomMarginInPixels(), MarginPixels);
        EXPECT_EQ(controller->MinSize(), 6.0f);
        EXPECT_EQ(camera->GetTransform()->Position().z, -10) << "the depth is kept";
    }
}

TEST_F(CameraControllerTest, ALevelStartsZoomedOutByATifthAndZoomsToTheInitialSize) {
    config->InitialSize_ = 20;
    auto controller = Make(400, 400);
    // The opening size is 1.2 times the initial one, 20 * 1.2 = 24, before any frame has run.
    EXPECT_NEAR(camera->OrthographicSize(), 24, 1e-4);
    RunFrames(60);
    EXPECT_NEAR(camera->OrthographicSize(), 20, 1e-4);
    EXPECT_TRUE(controller->IsActive());

    // At the largest size, the start and the target are both clamped: no visible zoom.
    config->InitialSize_ = 46;
    controller = Make(400, 400);
    EXPECT_NEAR(camera->OrthographicSize(), 46, 1e-4);
}

// A level smaller than the closest zoom: the empty range [6, 4.7] gives its upper bound, so the
// view never shows space outside the level.
TEST_F(CameraControllerTest, ALevelSmallerThanTheClosestZoomKeepsItsLargestSize) {
    auto controller = Make(8, 8);
    // Height decides: 4 * 1920 / 1640 is about 4.68, while the width alone would allow 7.11. The
    // upper limit therefore has to be applied last, or the minimum of 6 would win.
    const float largest = controller->MaxSize();
    ASSERT_LT(largest, controller->MinSize());
    for (float asked : {1.0f, 6.0f, 100.0f}) {
        controller->SetZoom(asked);
        EXPECT_EQ(camera->OrthographicSize(), largest) << asked;
        EXPECT_EQ(controller->GetValidZoom(asked), largest) << asked;
    }
}

TEST_F(CameraControllerTest, PositionsAreClampedIntoTheCentreBoxAboveTheMargin) {
    auto controller = MakeSettled();
    const float size = camera->OrthographicSize();
    EXPECT_NEAR(size, controller->MaxSize(), 1e-4) << "the height decides, so no vertical room";
    controller->SetPosition({0, 50});
    // World units per pixel: the visible height, twice the size, spread over 1920 pixels.
    const float ratio = 2 * size / 1920;
    const float marginWorld = MarginPixels * ratio;
    // At size 35.12 the view is 70.24 high, of which the margin takes 10.24. The remaining 60
    // equals the level's height, so y has one possible value, -5.12, whatever is asked for.
    EXPECT_NEAR(controller->Position().y, -marginWorld / 2, 1e-3) << "the view may hang below by the margin only";
    controller->SetPosition({1000, 0});
    // The view is 2 * 35.12 * 0.5625 = 39.5 wide, so the centre can go (400 - 39.5) / 2, about
    // 180.2, to the right.
    EXPECT_NEAR(controller->Position().x, (400 - 2 * size * 0.5625f) / 2, 1e-3);
    EXPECT_TRUE(Testing::VectorNear(CameraXY(), controller->Position(), 1e-4f));
    // The size is an argument here, so a position can be checked for a zoom the camera does not
    // have yet. At size 10 the view is 11.25 wide and 20 high, which limits the centre to x =
    // -194.375 and y = 20, where the top of the view meets the level's top at 30.
    EXPECT_TRUE(Testing::VectorNear(controller->GetValidPosition({-1000, 1000}, 10.0f),
                                    {-(400 - 20 * 0.5625f) / 2, (60 - 20 + 10 * 2.0f / 1920 * MarginPixels) / 2 -
                                                                   10 * 2.0f / 1920 * MarginPixels / 2},
                                    1e-3f));
    // The reported area leaves out the strip behind the margin, so its half height is 30, half the
    // level, and not the camera's 35.12.
    const Platform::Bounds seen = controller->WorldBounds();
    EXPECT_NEAR(seen.extents.y, (2 * size - marginWorld) / 2, 1e-3);
}

TEST_F(CameraControllerTest, PanFollowsTheFingerOnlyPastTheDragStartDistance) {
    config->InitialSize_ = 10;
    config->MinSize_ = 6;
    auto controller = MakeSettled(400, 400);
    const Vector2 start = controller->Position();
    const float ratio = controller->ScreenToWorldRatio();
    Finger({500, 900});
    Finger({503, 903});  // 4.2 pixels: under 5
    EXPECT_EQ(controller->Position(), start);
    EXPECT_FALSE(controller->IsDragging());
    // The finger is now 20 pixels from the press, but the view moves by the 17 since the last
    // frame. The pixels used up below the threshold are not made up for, which avoids a jump when
    // the drag begins.
    Finger({520, 900});  // past it: the view moves against the finger by this frame's movement
    EXPECT_TRUE(controller->IsDragging());
    EXPECT_NEAR(controller->Position().x, start.x - 17 * ratio, 1e-4);
    EXPECT_NEAR(controller->Position().y, start.y + 3 * ratio, 1e-4);
    const Vector2 dragged = controller->Position();
    // The distance is measured from the press point in each frame, so 2.2 pixels is under the
    // limit again even though the finger moved 18 in this frame.
    Finger({502, 901});  // back near the press: it stops following
    EXPECT_EQ(controller->Position(), dragged);
}

TEST_F(CameraControllerTest, AReleasedDragGlidesDampedUntilItsSpeedFallsBelowTheThreshold) {
    config->InitialSize_ = 10;
    auto controller = MakeSettled(400, 400);
    Finger({500, 900});
    Finger({530, 900});
    Finger({560, 900});  // the last frame moved 30 pixels
    const float ratio = controller->ScreenToWorldRatio();
    // At size 10 a pixel is 20 / 1920 units, so 30 pixels are 0.3125 units per frame, or 18.75 per
    // second.
    const float perFrame = 30 * ratio;
    const Vector2 before = controller->Position();
    Lift();
    EXPECT_TRUE(controller->IsAutoMoving());
    // Damping at a rate of 10 per second acts before the first glide step: 18.75 * exp(-1/6) is
    // about 15.9, and the position moves by a sixtieth of that in the frame of the release.
    const float speed = perFrame * 60 * std::exp(-10.0f / 60);
    EXPECT_NEAR(controller->Velocity().x, -speed, 1e-3);
    EXPECT_NEAR(controller->Position().x, before.x - speed / 60, 1e-4);
    // Starts at 1 because Lift has run the first glide frame. The limit of 600 ends the loop if
    // the glide never stops.
    int frames = 1;
    while (controller->IsAutoMoving() && frames < 600) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_FALSE(controller->IsAutoMoving());
    // The speed is set to exactly zero at the end, not left at a small remainder.
    EXPECT_EQ(controller->Velocity(), (Vector2{0, 0}));
    // |v| drops below 0.1 after ln(speed / 0.1) / 10 seconds.
    const float expectedFrames = std::log(perFrame * 60 / 0.1f) / 10 * 60;
    EXPECT_NEAR(frames, expectedFrames, 2);
}

// Fault: a release in a frame of no time divided the speed by zero and the position became NaN.
TEST_F(CameraControllerTest, AReleaseInAFrameOfNoTimeDoesNotGlide) {
    config->InitialSize_ = 10;
    auto controller = MakeSettled(400, 400);
    Finger({500, 900});
    Finger({530, 900});
    Finger({560, 900});
    // The finger has the same 30 pixels of movement behind it as in the test above, but no time
    // passes, so no speed can be derived and it must remain zero.
    Lift(0.0);
    EXPECT_EQ(controller->Velocity(), (Vector2{0, 0}));
    EXPECT_TRUE(std::isfinite(controller->Position().x));
    EXPECT_TRUE(std::isfinite(CameraXY().x));
    // Normal frames afterwards must not start the glide late.
    RunFrames(3);
    EXPECT_FALSE(controller->IsAutoMoving());
}

TEST_F(CameraControllerTest, APinchZoomsAboutItsCentreWithinTheAllowedSizes) {
    config->InitialSize_ = 20;
    auto controller = MakeSettled(400, 400);
    // Off the screen's centre at {540, 960} on purpose: there a change of size alone would shift
    // the point under the fingers, so the position has to be corrected with it.
    const Vector2 centre{700, 1200};
    auto worldUnder = [&](Vector2 screen) {
        const Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        return Vector2{w.x, w.y};
    };
    const Vector2 anchor = worldUnder(centre);
    InputInjection::PressFinger(0, {600, 1200});
    InputInjection::PressFinger(1, {800, 1200});
    // The first pinch frame has no earlier distance to compare with, so it must not change the
    // size.
    RunFrames(2);  // the press, then the first pinch frame (ratio 1)
    ASSERT_NEAR(camera->OrthographicSize(), 20, 1e-4);
    InputInjection::MoveFinger(0, {598, 1200});
    // The distance grows from 200 to 204 pixels, so the size is divided by 1.02 and becomes about
    // 19.6.
    InputInjection::MoveFinger(1, {802, 1200});  // 2 % wider
    RunFrames(1);
    EXPECT_NEAR(camera->OrthographicSize(), 20 / 1.02f, 1e-3);
    EXPECT_TRUE(Testing::VectorNear(worldUnder(centre), anchor, 0.01f)) << "the point under the pinch stays";

    // Two sudden jumps, from 204 pixels apart to 1000 and then to 4, put extreme ratios through
    // the step before the limits are checked.
    for (float spread : {1000.0f, 4.0f}) {
        InputInjection::MoveFinger(0, {700 - spread / 2, 1200});
        InputInjection::MoveFinger(1, {700 + spread / 2, 1200});
        RunFrames(1);
    }
    // Spreads the fingers gradually from 2 to 40 pixels. Without a limit, twenty times the
    // distance would take even the largest size of 46 down to 2.3, below the minimum of 6.
    for (float i = 0; i < 20; ++i) {
        InputInjection::MoveFinger(0, {699 - i, 1200});
        InputInjection::MoveFinger(1, {701 + i, 1200});
        RunFrames(1);
    }
    EXPECT_GE(camera->OrthographicSize(), controller->MinSize());
    // Closing from 40 to 2 pixels in one frame asks for a size twenty times larger, which checks
    // the upper limit.
    InputInjection::MoveFinger(0, {699, 1200});
    InputInjection::MoveFinger(1, {701, 1200});
    RunFrames(1);
    EXPECT_LE(camera->OrthographicSize(), controller->MaxSize());
}

TEST_F(CameraControllerTest, SwitchedOffTheStepMovesNothingAndTheGlideResumesAfterwards) {
    config->InitialSize_ = 10;
    auto controller = MakeSettled(400, 400);
    Finger({500, 900});
    Finger({530, 900});
    Finger({560, 900});
    Lift();
    ASSERT_TRUE(controller->IsAutoMoving());
    // Switching off pauses the glide and does not end it: the velocity survives, so movement goes
    // on once the controller is active again.
    controller->SetIsActive(false);
    const Vector2 frozen = controller->Position();
    RunFrames(5);
    EXPECT_EQ(controller->Position(), frozen);
    controller->SetIsActive(true);
    RunFrames(1);
    EXPECT_NE(controller->Position(), frozen);

    // The glide has to be stopped first, otherwise it would move the view and hide whether panning
    // is really off. The 100-pixel drag is far past the start distance.
    controller->StopMoving();
    controller->SetIsPanActive(false);
    const Vector2 still = controller->Position();
    Finger({500, 900});
    Finger({600, 900});
    EXPECT_EQ(controller->Position(), still) << "panning off";
}

// The gameplay screen and a popup over it, shown without transitions.
class GameplayScreen : public Kivo::Systems::UISystem::ViewController<> {
    void Initialize() override {}
};
class SomePopup : public Kivo::Systems::UISystem::ViewController<> {
    void Initialize() override {}
};

TEST_F(CameraControllerTest, APopupFreezesTheGlideUntilItCloses) {
    using Kivo::Systems::UISystem::UIAdmin;
    GameTests::StartBareUi({GameTests::BareScreen<GameplayScreen>("Gameplay"), GameTests::BareScreen<SomePopup>("Popup")});
    UIAdmin::Show<GameplayScreen>();
    RunFrames(2);
    // A screen alone does not count as a popup; if it did, the camera would be frozen from the
    // start.
    ASSERT_FALSE(UIAdmin::IsPopupActive());

    config->InitialSize_ = 10;
    auto controller = MakeSettled(400, 400);
    Finger({500, 900});
    Finger({530, 900});
    Finger({560, 900});
    Lift();
    ASSERT_TRUE(controller->IsAutoMoving());
    auto* popup = UIAdmin::Show<SomePopup>();
    ASSERT_TRUE(UIAdmin::IsPopupActive());
    const Vector2 frozen = controller->Position();
    // Frames pass with the popup open. Neither the controller's position nor the camera moves, yet
    // IsAutoMoving stays true, because the glide is held and not cancelled.
    RunFrames(5);
    EXPECT_EQ(controller->Position(), frozen);
    EXPECT_EQ(CameraXY(), frozen);
    EXPECT_TRUE(controller->IsAutoMoving());

    UIAdmin::Hide(popup);
    // Waits for the popup to be gone, for at most 30 frames, instead of relying on it closing at
    // once.
    for (int frame = 0; frame < 30 && UIAdmin::IsPopupActive(); ++frame) RunFrames(1);
    ASSERT_FALSE(UIAdmin::IsPopupActive());
    RunFrames(1);
    EXPECT_NE(controller->Position(), frozen) << "the glide resumes";
    // UIAdmin keeps its state in statics, so the views registered here are cleared for the tests
    // that follow.
    UIAdmin::ResetForTests();
}

TEST_F(CameraControllerTest, DisposeRemovesTheStepAndDestroyingTheCameraDisposes) {
    config->InitialSize_ = 10;
    auto controller = MakeSettled(400, 400);
    controller->Dispose();
    // A second Dispose must do no harm, since the owner and the camera's destruction can both lead
    // to one.
    controller->Dispose();
    const Vector2 still = controller->Position();
    Finger({500, 900});
    Finger({600, 900});
    EXPECT_EQ(controller->Position(), still);
    // Releases the finger so that the second controller does not begin with a touch already held.
    Lift();

    auto second = MakeSettled(400, 400);
    // The controller is not told directly; it has to notice that its camera's object is gone,
    // dispose itself and drop the pointer. The frame after this line gives the destruction time to
    // take effect.
    Platform::Destroy(camera->GetGameObject());
    RunFrames(1);
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_EQ(second->Camera(), nullptr);
    Finger({500, 900});
    Finger({600, 900});  // nothing touches the gone camera
}

TEST_F(CameraControllerTest, HidingTheBarAtTheLargestSizeZoomsInToTheNewLargestSize) {
    auto controller = MakeSettled();  // at the height-decided largest size
    const float newMargin = MarginPixels - 200;
    // With a margin of 80 pixels the level must fill 1840 of them, so the limit falls from 35.1 to
    // 30 * 1920 / 1840, about 31.3. A camera resting at the old limit would show space outside the
    // level and has to follow it down.
    const float expected = std::min(0.5f * 60 * 1920 / (1920 - newMargin), 46.0f);
    controller->SetBottomMarginAnimated(newMargin, 0.01f);
    // Thirty frames are half a second, twice the recalculation tween's 0.25 s.
    RunFrames(30);
    EXPECT_NEAR(camera->OrthographicSize(), expected, 1e-3);
    EXPECT_NEAR(controller->BottomMarginInPixels(), newMargin, 1e-3);
    EXPECT_NEAR(controller->MaxSize(), expected, 1e-3);
}

TEST_F(CameraControllerTest, AnOrientationChangeReadsTheMarginAgainOneFrameLater) {
    auto controller = MakeSettled();
    margin->SetSizeDelta({margin->SizeDelta().x, margin->SizeDelta().y + 100});
    Kivo::Core::Tools::OrientationChangeHandler::DidChangeOrientation.Invoke(Platform::DeviceOrientation::Portrait);
    // Nothing may change inside the event call itself; the new margin is taken up in the frames
    // that follow.
    EXPECT_EQ(controller->BottomMarginInPixels(), MarginPixels);
    RunFrames(2);
    EXPECT_NEAR(controller->BottomMarginInPixels(), MarginPixels + 100, 1e-3);
    // The margin is now 380 pixels, which leaves 1540 for the level and raises the largest size to
    // about 37.4.
    EXPECT_NEAR(controller->MaxSize(), 0.5f * 60 * 1920 / (1920 - MarginPixels - 100), 1e-3);
    EXPECT_LE(camera->OrthographicSize(), controller->MaxSize());

    controller->Dispose();
    // The event is static and outlives the controller, so Dispose has to end the subscription. The
    // rectangle grows again here, but the reported margin stays at the last value read.
    Kivo::Core::Tools::OrientationChangeHandler::DidChangeOrientation.Invoke(Platform::DeviceOrientation::Portrait);
    margin->SetSizeDelta({margin->SizeDelta().x, margin->SizeDelta().y + 100});
    RunFrames(2);
    EXPECT_NEAR(controller->BottomMarginInPixels(), MarginPixels + 100, 1e-3) << "a disposed camera no longer listens";
}

TEST_F(CameraControllerTest, TheDeveloperThresholdReadsAndWritesTheGamesSettings) {
    auto gameConfig = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
    // The accessors are static and reach the settings through the game config, so the fixture's
    // config is placed there to make their writes visible in it.
    gameConfig->CameraControllerConfig_ = config;
    SetGameConfig(gameConfig);
    EXPECT_EQ(CameraController::Dev_DragThreshold(), "5");
    CameraController::SetDev_DragThreshold("12.5");
    EXPECT_EQ(config->DragStartDistanceThreshold(), 12.5f);
    EXPECT_EQ(CameraController::Dev_DragThreshold(), "12.5");
    // Text that is not a number leaves the stored threshold as it was and logs one error, which
    // quotes the text.
    CameraController::SetDev_DragThreshold("far");
    EXPECT_EQ(config->DragStartDistanceThreshold(), 12.5f);
    ASSERT_EQ(ErrorsContaining("Invalid drag threshold value: far"), 1u);
}

TEST_F(CameraControllerTest, TheShippedSettingsAndBadNumbers) {
    auto shipped = Platform::SettingsAssets::Load<CameraControllerConfig>("Config/CameraControllerConfig");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->MaxSize(), 46);
    EXPECT_EQ(shipped->MinSize(), 6);
    EXPECT_EQ(shipped->InitialSize(), 46);
    EXPECT_EQ(shipped->DragStartDistanceThreshold(), 5);
    EXPECT_GT(shipped->InitialZoomTweenSettings().Duration(), 0);

    // A default-constructed config has to agree with the shipped asset on these four numbers, so
    // both are checked against the same values.
    const CameraControllerConfig defaults;
    EXPECT_EQ(defaults.MaxSize(), 46);
    EXPECT_EQ(defaults.MinSize(), 6);
    EXPECT_EQ(defaults.InitialSize(), 46);
    EXPECT_EQ(defaults.DragStartDistanceThreshold(), 5);
    // 1e39 is a valid JSON number and fits a double, but it is above the float maximum of about
    // 3.4e38. Loading refuses it instead of storing infinity.
    EXPECT_THROW(CameraControllerConfig::FromJson(nlohmann::json::parse(R"({"_MaxSize": 1e39})")),
                 Platform::FormatException);
}

}  // namespace
