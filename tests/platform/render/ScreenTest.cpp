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
    void TearDown() override {
        Input::SetDeviceOrientation(DeviceOrientation::Portrait);
        PlatformTest::TearDown();
    }

    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.screen = settings;
        return options;
    }

    ScreenSettings settings;
};

TEST_F(ScreenTest, StartsAsAnUprightPhoneWhollySafe) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 440);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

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

TEST_F(ScreenTest, OptionsItCannotTakeFallBackToTheDefaultsInsteadOfStoppingTheEngine) {
    settings = {0, -5, std::numeric_limits<float>::quiet_NaN(), Rect{0, 0, 5000, 5000}};
    RestartEngine();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 440);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(ScreenTest, TheSafeAreaKeepsItsPlaceOnTheGlassWhenTheResolutionDrops) {
    Screen::SetSafeArea({0, 96, 1080, 1728});
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 64, 720, 1152}));
}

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
        Input::SetDeviceOrientation(c.device);
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(Screen::Orientation(), c.expected) << Platform::DeviceOrientationName(c.device) << " " << c.width
                                                     << "x" << c.height;
    }
}

}  // namespace
