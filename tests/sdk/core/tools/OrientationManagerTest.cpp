/*
 * Turns a simulated device, flips the system's rotation switch, resizes the screen and changes
 * scenes, then reads back what OrientationManager made of it: the autorotation flags, the calls
 * its listeners got and the spacing of a layout. Start writes the app's flags before the manager's
 * Init and runs a frame once the first scene is loaded. Listeners append text to one shared list,
 * which is cleared between steps so that a comparison covers the latest step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "sdk/SdkTest.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/AutoRotationDetectorAndroid.h"
#include "sdk/core/tools/AutoRotationDetectorPlaceholder.h"
#include "sdk/core/tools/OrientationManager.h"
#include "sdk/privacy/PreATTContentSizeFitter.h"

namespace SdkTests {
namespace {

using Platform::DeviceOrientation;
using Platform::Input;
using Platform::Screen;
using Platform::ScreenOrientation;
using Platform::Vector2;
using Velmo::Ostrel::Tools::OrientationManager;

// The screen's four flags, in ScreenOrientation's order.
std::vector<bool> Flags() {
    return {Screen::AutorotateToPortrait(), Screen::AutorotateToPortraitUpsideDown(), Screen::AutorotateToLandscapeLeft(),
            Screen::AutorotateToLandscapeRight()};
}

class OrientationManagerTest : public SdkTest {
protected:
    // The device orientation is set through a static call, so it goes back to portrait here; a
    // test that ends in landscape could otherwise leave the next one starting sideways.
    void TearDown() override {
        Input::SetDeviceOrientation(DeviceOrientation::Portrait);
        SdkTest::TearDown();
    }
    // The app's orientations, then the manager's start-up step and the first scene.
    void Start(bool portrait, bool upsideDown, bool left, bool right) {
        Screen::SetAutorotateToPortrait(portrait);
        Screen::SetAutorotateToPortraitUpsideDown(upsideDown);
        Screen::SetAutorotateToLandscapeLeft(left);
        Screen::SetAutorotateToLandscapeRight(right);
        Velmo::Ostrel::Core::AppPauseTracker::Init();
        OrientationManager::Init();
        Engine().Scenes().LoadFirstScene("Main");
        RunFrames(1);
    }
    // What the listeners heard, scene-scoped ones marked "scene".
    void Listen() {
        OrientationManager::AddListener({"Scene", [this](ScreenOrientation o, Vector2 size) { Heard("scene", o, size); }});
        OrientationManager::AddPersistentListener(
            {"Lasting", [this](ScreenOrientation o, Vector2 size) { Heard("lasting", o, size); }});
    }
    // Keeps a call as text such as "scene LandscapeLeft 1920x1080", so one vector comparison
    // checks the list, the orientation, the size and the order of calls. The casts drop any
    // fraction of a pixel.
    void Heard(const char* list, ScreenOrientation orientation, Vector2 size) {
        heard.push_back(std::string(list) + " " + Platform::ScreenOrientationName(orientation) + " " +
                        std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    }

    std::vector<std::string> heard;
};

TEST_F(OrientationManagerTest, APortraitOnlyAppRunsNoCheckerAndKeepsItsFlags) {
    Start(true, true, false, false);
    EXPECT_FALSE(OrientationManager::IsCheckingLock());
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false, false}));
    // With both landscape flags off, turning the device must not turn the screen.
    Input::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    RunFrames(2);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(OrientationManager::CurrentOrientation(), ScreenOrientation::Portrait);
}

TEST_F(OrientationManagerTest, RotationFollowsTheSystemSwitchWithinASecondUnlessLockedOnRequest) {
    // Set before Start, so that the manager's first look already finds the switch off and clears
    // the two landscape flags.
    Screen::SetSystemAutoRotation(false);
    Start(true, true, true, true);
    EXPECT_TRUE(OrientationManager::IsCheckingLock());
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false, false})) << "held in portrait";

    Screen::SetSystemAutoRotation(true);
    // By the messages below, 60 frames make a second. After 30 frames the change is still unseen;
    // 30 + 32 = 62 frames is just over a second, enough for one more look at the switch.
    RunFrames(30);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false, false})) << "half a second later";
    RunFrames(32);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, true, true})) << "noticed within about a second";

    // Takes effect inside the call, with no frame in between. The 70 frames that follow outlast a
    // full interval of the checker while the system switch is on, which shows that the checker
    // does not undo a lock made on request.
    OrientationManager::SetAutoRotation(false);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false, false})) << "locked whatever the switch says";
    RunFrames(70);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false, false}));
    OrientationManager::SetAutoRotation(true);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, true, true}));

    Engine().Scenes().LoadScene("Next");
    EXPECT_TRUE(OrientationManager::IsCheckingLock()) << "started again at the load";
    // The four-flag form narrows the set to portrait alone, again without waiting for a frame.
    OrientationManager::SetAutoRotation(true, false, false, false);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(OrientationManagerTest, ListenersHearANewShapeOrSizeButNotAHalfTurn) {
    Start(true, true, true, true);
    // Added after Start, so nothing from the start-up frames is in the list.
    Listen();
    Input::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"scene LandscapeLeft 1920x1080", "lasting LandscapeLeft 1920x1080"}));
    EXPECT_EQ(OrientationManager::CurrentOrientation(), ScreenOrientation::LandscapeLeft);

    heard.clear();
    Input::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    RunFrames(2);
    EXPECT_TRUE(heard.empty()) << "the same shape and size";

    // Coming back to portrait swaps width and height and is itself reported, hence the clear
    // before the resolution changes.
    Input::SetDeviceOrientation(DeviceOrientation::Portrait);
    RunFrames(2);
    heard.clear();
    // The orientation stays portrait, as 1200 is still more than 1080, so it is the size alone
    // that triggers the calls.
    Screen::SetResolution(1080, 1200);  // split screen
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"scene Portrait 1080x1200", "lasting Portrait 1080x1200"}));

    heard.clear();
    // The load drops the listener added with AddListener and keeps the persistent one; the resize
    // after it gives both a reason to be called.
    Engine().Scenes().LoadScene("Next");
    Screen::SetResolution(1080, 1920);
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"lasting Portrait 1080x1920"})) << "the scene's listeners went with it";
}

TEST_F(OrientationManagerTest, ThePrePromptsLayoutSpacesItsChildrenForTheScreenAsItChanges) {
    Start(true, true, true, true);
    Platform::GameObject* popup = Platform::GameObject::CreateUI("PrePrompt");
    popup->GetTransform()->SetParent(&Velmo::Ostrel::Core::Internal::UIElements::CanvasTransform(), false);
    for (const char* name : {"Title", "Text", "Button"})
        Platform::GameObject::CreateUI(name)->GetTransform()->SetParent(popup->GetTransform(), false);
    auto* layout = popup->AddComponent<Platform::UI::VerticalLayoutGroup>();
    auto* fitter = popup->AddComponent<Velmo::Ostrel::Privacy::PreATTContentSizeFitter>();
    EXPECT_FLOAT_EQ(layout->Spacing(), 15);

    Screen::SetResolution(1080, 2340);
    RunFrames(2);
    // The screen is 2340 - 1920 = 420 taller than at the start: 420 x 0.53 = 222.6, over 3 is
    // 74.2, and the base of 15 makes 89.2.
    EXPECT_NEAR(layout->Spacing(), 420 * 0.53 / 3 + 15, 1e-3);

    // Switching off and on again must not leave a second registration behind. Back at 1920 the
    // extra height is 0, so a fitter still listening would write 15; a spacing that stays at 89.2
    // proves that none is.
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    Platform::DestroyImmediate(fitter);
    Screen::SetResolution(1080, 1920);
    RunFrames(2);
    EXPECT_NEAR(layout->Spacing(), 420 * 0.53 / 3 + 15, 1e-3) << "a destroyed fitter listens no more";
}

TEST_F(OrientationManagerTest, TheAndroidDetectorReadsTheSystemSwitch) {
    Velmo::Ostrel::Tools::AutoRotationDetectorAndroid detector;
    EXPECT_TRUE(detector.AutoRotationEnabled());
    Screen::SetSystemAutoRotation(false);
    EXPECT_FALSE(detector.AutoRotationEnabled());
    // The placeholder answers true even now, with the system switch off.
    EXPECT_TRUE(Velmo::Ostrel::Tools::AutoRotationDetectorPlaceholder().AutoRotationEnabled());
    EXPECT_NE(dynamic_cast<Velmo::Ostrel::Tools::AutoRotationDetectorAndroid*>(&OrientationManager::Detector()), nullptr);
}

}  // namespace
}  // namespace SdkTests
