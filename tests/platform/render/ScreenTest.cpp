/*
 * Checks the screen's size, density, safe area and orientation through the static Screen calls,
 * with Input's device orientation as the driver of turns. A test either uses the engine it starts
 * with or assigns the fixture's settings and calls RestartEngine, which builds the next engine
 * from MakeOptions. What a test changes through Screen's setters lasts only until the next
 * restart. The second half covers autorotation, where a turn of the device reaches the screen only
 * if the app's four permissions and the system switch let it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Screen.h"
#include "support/PlatformTest.h"

namespace {

using Platform::DeviceOrientation;
using Platform::Input;
using Platform::Rect;
using Platform::Screen;
using Platform::ScreenOrientation;
using Platform::ScreenSettings;

class ScreenTest : public Testing::PlatformTest {
protected:
    // Input is driven by static calls, so the device is stood upright again before the base class
    // tears down, whichever way a test left it.
    void TearDown() override {
        Input::SetDeviceOrientation(DeviceOrientation::Portrait);
        PlatformTest::TearDown();
    }

    // Starts from the base options and replaces only the screen part, so everything else stays as
    // the base fixture sets it.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.screen = settings;
        return options;
    }

    // Read when an engine is built: assigning to it has no effect until RestartEngine.
    ScreenSettings settings;
};

TEST_F(ScreenTest, StartsAsAnUprightPhoneWhollySafe) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 440);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

// The second half restarts without touching settings, which still hold 2400 x 1080 at 395, so the
// 800 x 600 and 100 set in between must vanish. The safe area leaves 88 pixels free at both ends:
// 88 + 2224 = 2312, and 2400 - 2312 = 88.
TEST_F(ScreenTest, TheEngineOptionsSetTheScreenAndEachEngineStartsFromThem) {
    settings = {2400, 1080, 395, Rect{88, 0, 2224, 1080}};
    RestartEngine();
    EXPECT_EQ(Screen::Width(), 2400);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 395);
    EXPECT_EQ(Screen::SafeArea(), (Rect{88, 0, 2224, 1080}));

    Screen::SetResolution(800, 600);
    Screen::SetDpi(100);
    RestartEngine();
    EXPECT_EQ(Screen::Width(), 2400) << "what one run changed is gone in the next";
    EXPECT_FLOAT_EQ(Screen::Dpi(), 395);
}

// Every field is bad at once, and the same kind of values that make the setters throw must here be
// replaced silently, since the engine still has to start.
TEST_F(ScreenTest, OptionsItCannotTakeFallBackToTheDefaultsInsteadOfStoppingTheEngine) {
    settings = {0, -5, std::numeric_limits<float>::quiet_NaN(), Rect{0, 0, 5000, 5000}};
    RestartEngine();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 440);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
}

// The safe area is scaled with the resolution, not cut to it. 720 / 1080 is 2/3, so the offset 96
// becomes 64, the height 1728 becomes 1152 and the width 1080 becomes 720.
TEST_F(ScreenTest, TheSafeAreaKeepsItsPlaceOnTheGlassWhenTheResolutionDrops) {
    Screen::SetSafeArea({0, 96, 1080, 1728});
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 64, 720, 1152}));
}

// Several values miss by a single pixel to pin the limits: a width of 1081 on a 1080 screen, and
// 1900 + 21 = 1921 on a height of 1920. The getters are read after all the throws, so a setter
// that stored first and checked later would show.
TEST_F(ScreenTest, RefusesSizesDensitiesAndSafeAreasThatCannotBe) {
    EXPECT_THROW(Screen::SetResolution(0, 100), Platform::ArgumentException);
    EXPECT_THROW(Screen::SetResolution(100, -1), Platform::ArgumentException);
    EXPECT_THROW(Screen::SetResolution(Screen::MaxSide + 1, 100), Platform::ArgumentException);
    EXPECT_THROW(Screen::SetDpi(-1), Platform::ArgumentException);
    EXPECT_THROW(Screen::SetDpi(std::numeric_limits<float>::infinity()), Platform::ArgumentException);
    EXPECT_THROW(Screen::SetSafeArea({-1, 0, 100, 100}), Platform::ArgumentException);
    EXPECT_THROW(Screen::SetSafeArea({0, 0, 1081, 100}), Platform::ArgumentException);
    EXPECT_THROW(Screen::SetSafeArea({0, 1900, 100, 21}), Platform::ArgumentException);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920})) << "a refused value changes nothing";
    Screen::SetDpi(0);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 0) << "0 is a device that does not tell";
}

// A device that lies flat or is unknown gives no direction, so the shape decides: taller than wide
// is Portrait, wider is LandscapeLeft, and the square 1000 x 1000 counts as Portrait.
TEST_F(ScreenTest, TheOrientationFollowsTheDeviceAndTheShapeWhileTheDeviceLiesFlat) {
    struct Case {
        DeviceOrientation device;
        int width;
        int height;
        ScreenOrientation expected;
    };
    const std::vector<Case> cases{
        {DeviceOrientation::Portrait, 1080, 1920, ScreenOrientation::Portrait},
        {DeviceOrientation::PortraitUpsideDown, 1080, 1920, ScreenOrientation::PortraitUpsideDown},
        {DeviceOrientation::LandscapeLeft, 1920, 1080, ScreenOrientation::LandscapeLeft},
        {DeviceOrientation::LandscapeRight, 1920, 1080, ScreenOrientation::LandscapeRight},
        {DeviceOrientation::FaceUp, 1080, 1920, ScreenOrientation::Portrait},
        {DeviceOrientation::FaceDown, 1920, 1080, ScreenOrientation::LandscapeLeft},
        {DeviceOrientation::Unknown, 1000, 1000, ScreenOrientation::Portrait},
    };
    for (const Case& c : cases) {
        // The turn comes before the size because a quarter turn swaps the sides; the size set last
        // is the one the orientation is judged by.
        Input::SetDeviceOrientation(c.device);
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(Screen::Orientation(), c.expected) << Platform::DeviceOrientationName(c.device) << " " << c.width
                                                     << "x" << c.height;
    }
}

}  // namespace

namespace {

// Which of the four orientations the app allows, in ScreenOrientation's order.
struct Allowed {
    // Filled by position, so {true, true, false, false} means both portraits and neither
    // landscape.
    bool portrait, upsideDown, left, right;
};

// Four separate calls, each able to move the screen, so mixed states exist between the first and
// the last. Look at the orientation only after all four; each set passed in this file keeps
// portrait allowed.
void Allow(const Allowed& allowed) {
    Screen::SetAutorotateToPortrait(allowed.portrait);
    Screen::SetAutorotateToPortraitUpsideDown(allowed.upsideDown);
    Screen::SetAutorotateToLandscapeLeft(allowed.left);
    Screen::SetAutorotateToLandscapeRight(allowed.right);
}

TEST_F(ScreenTest, ATurnOfTheDeviceTurnsTheScreenOnlyWhereTheAppAndTheSystemSwitchAllow) {
    struct Case {
        const char* name;
        Allowed allowed;
        bool systemSwitch;
        DeviceOrientation turn;
        ScreenOrientation expected;
        int width, height;
    };
    const Allowed all{true, true, true, true};
    const Allowed portraitOnly{true, true, false, false};
    const std::vector<Case> cases{
        {"a quarter turn swaps the sides", all, true, DeviceOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft, 1920, 1080},
        {"the other quarter", all, true, DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight, 1920, 1080},
        {"a half turn keeps the sides", all, true, DeviceOrientation::PortraitUpsideDown, ScreenOrientation::PortraitUpsideDown, 1080, 1920},
        {"a portrait-only app", portraitOnly, true, DeviceOrientation::LandscapeLeft, ScreenOrientation::Portrait, 1080, 1920},
        {"the switch off", all, false, DeviceOrientation::LandscapeLeft, ScreenOrientation::Portrait, 1080, 1920},
        {"lying flat", all, true, DeviceOrientation::FaceUp, ScreenOrientation::Portrait, 1080, 1920},
    };
    // Every case needs a new engine. The one with the switch off follows a case that left the
    // device at LandscapeLeft, and its expected Portrait holds only if the restart begins with an
    // upright screen.
    for (const Case& c : cases) {
        RestartEngine();
        Allow(c.allowed);
        // The switch is set before the turn, since a turn that is allowed is taken at once and the
        // screen would already be landscape.
        Screen::SetSystemAutoRotation(c.systemSwitch);
        Input::SetDeviceOrientation(c.turn);
        EXPECT_EQ(Screen::Orientation(), c.expected) << c.name;
        EXPECT_EQ(Screen::Width(), c.width) << c.name;
        EXPECT_EQ(Screen::Height(), c.height) << c.name;
    }
}

// The device is turned once and stays at LandscapeLeft; each later change of the screen comes from
// the switch or the permissions alone.
TEST_F(ScreenTest, AScreenHeldBackFollowsOnceTheSwitchOrTheAppLetsIt) {
    Screen::SetSystemAutoRotation(false);
    Input::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    Screen::SetSystemAutoRotation(true);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft) << "the switch turned on";

    Allow({true, true, false, false});
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait)
        << "an orientation the app no longer allows is left at once, switch or not";
    EXPECT_EQ(Screen::Width(), 1080);
    // The switch goes off before landscape is allowed again. With it on, the screen would be free
    // to follow the device, which still lies at LandscapeLeft.
    Screen::SetSystemAutoRotation(false);
    Allow({true, true, true, true});
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait) << "allowed again, but the switch is off";
}

TEST_F(ScreenTest, TheSafeAreaTurnsWithTheGlass) {
    // A notch of 100 pixels at the device's top and a bar of 40 at its bottom.
    settings.safeArea = Rect{0, 40, 1080, 1780};
    RestartEngine();
    struct Case {
        DeviceOrientation turn;
        Rect expected;
    };
    // The rectangle's y counts from the bottom: 40 + 1780 = 1820, which leaves 100 for the notch
    // under 1920. Turned to LandscapeLeft the notch is on the left, so x is 100 and the bar's 40
    // remain on the right. The engine is not restarted between cases, so the last one also proves
    // that the turns lead back to the starting rectangle.
    const std::vector<Case> cases{
        {DeviceOrientation::LandscapeLeft, Rect{100, 0, 1780, 1080}},
        {DeviceOrientation::LandscapeRight, Rect{40, 0, 1780, 1080}},
        {DeviceOrientation::PortraitUpsideDown, Rect{0, 100, 1080, 1780}},
        {DeviceOrientation::Portrait, Rect{0, 40, 1080, 1780}},
    };
    for (const Case& c : cases) {
        Input::SetDeviceOrientation(c.turn);
        EXPECT_EQ(Screen::SafeArea(), c.expected) << Platform::DeviceOrientationName(c.turn);
    }
}

TEST_F(ScreenTest, EachEngineStartsAsItsDeviceStandsWithEveryOrientationAllowed) {
    // Only portrait is allowed here, so the turn below is held back. The restart must then drop
    // these permissions as well, which the loop over all four orientations checks.
    Allow({true, false, false, false});
    Input::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    settings = {2400, 1080, 395, Rect{}};
    RestartEngine();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Input::GetDeviceOrientation(), DeviceOrientation::LandscapeLeft);
    for (ScreenOrientation orientation : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                          ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
        EXPECT_TRUE(Screen::AutorotateTo(orientation)) << Platform::ScreenOrientationName(orientation);
    // 9 lies outside the four orientations, and asking about it throws instead of answering false.
    EXPECT_THROW(Screen::AutorotateTo(static_cast<ScreenOrientation>(9)), Platform::ArgumentException);
}

}  // namespace
