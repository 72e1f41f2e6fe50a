#include "kivo/core/tools/PhysicalDistanceCalculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaReference.h"
#include "platform/android/PlayerActivity.h"
#include "platform/render/Screen.h"

namespace {

using Kivo::Core::Tools::PhysicalDistanceCalculator;
using Platform::RuntimePlatform;

// A device whose display metrics and platform each test chooses.
class PhysicalDistanceCalculatorTest : public Testing::LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        PhysicalDistanceCalculator::ResetCache();
    }
    void TearDown() override {
        PhysicalDistanceCalculator::ResetCache();
        LoggingTest::TearDown();
    }

    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = LoggingTest::MakeOptions();
        options.platform = platform;
        options.device.model = model;
        options.device.xdpi = xdpi;
        options.device.ydpi = ydpi;
        options.screen.dpi = screenDpi;
        return options;
    }

    // A new device with these facts, measured afresh.
    float MeasureOn(float screen, float x, float y, RuntimePlatform on = RuntimePlatform::Android) {
        screenDpi = screen;
        xdpi = x;
        ydpi = y;
        platform = on;
        RestartEngine();
        PhysicalDistanceCalculator::ResetCache();
        return PhysicalDistanceCalculator::GetReliableDPI();
    }

    RuntimePlatform platform = RuntimePlatform::Android;
    std::string model = "Tablet T-9";
    float screenDpi = 440;
    float xdpi = 440;
    float ydpi = 440;
};

TEST_F(PhysicalDistanceCalculatorTest, TheScreenDensityIsTakenWhenPlausibleElseTheDisplayMetrics) {
    struct Case {
        const char* name;
        float screen, xdpi, ydpi;
        RuntimePlatform platform;
        float expected;
    };
    const std::vector<Case> cases{
        {"a plausible screen", 440, 300, 340, RuntimePlatform::Android, 440},
        {"the lowest plausible screen", 50, 300, 340, RuntimePlatform::Android, 50},
        {"the highest plausible screen", 1000, 300, 340, RuntimePlatform::Android, 1000},
        {"no screen density: the metrics' mean", 0, 400, 440, RuntimePlatform::Android, 420},
        {"too dense a screen", 1200, 300, 340, RuntimePlatform::Android, 320},
        {"just below plausible", 49.5f, 999, 999, RuntimePlatform::Android, 999},
        {"metrics of 50 are not plausible", 0, 50, 50, RuntimePlatform::Android, 160},
        {"metrics of 1000 are not plausible", 0, 1000, 1000, RuntimePlatform::Android, 160},
        {"no metrics off Android", 0, 300, 340, RuntimePlatform::LinuxPlayer, 420},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MeasureOn(c.screen, c.xdpi, c.ydpi, c.platform), c.expected) << c.name;
}

TEST_F(PhysicalDistanceCalculatorTest, AJavaErrorGivesTheFallbackWithAWarning) {
    // An activity whose window manager cannot be reached.
    auto broken = std::make_shared<Platform::JavaClass>(std::string(Platform::PlayerActivity::ClassName));
    auto activity = std::make_shared<Platform::JavaInstance>(std::string(Platform::PlayerActivity::ClassName));
    activity->Members().AddMethod("getWindowManager", [](const Platform::JavaArguments&) -> Platform::JavaValue {
        throw Platform::AndroidJavaException("java.lang.SecurityException", "no window");
    });
    broken->Statics().AddField("currentActivity", [activity] { return Platform::JavaValue(activity); });
    Platform::JavaClassRegistry::Register(broken);
    Testing::ConsoleCapture console;
    const int live = Platform::JavaReferenceCount::Live();
    EXPECT_FLOAT_EQ(MeasureOn(0, 400, 440), PhysicalDistanceCalculator::FALLBACK_DPI);
    Platform::JavaClassRegistry::Register(Platform::PlayerActivity::MakeClass());
    EXPECT_EQ(Platform::JavaReferenceCount::Live(), live) << "what was taken is released";
    EXPECT_EQ(console.Matching("Failed to get Android DPI: java.lang.SecurityException: no window").size(), 1u);
}

TEST_F(PhysicalDistanceCalculatorTest, TheDensityIsKeptUntilTheCacheIsReset) {
    Platform::Screen::SetDpi(300);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::GetReliableDPI(), 300);
    Platform::Screen::SetDpi(200);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::GetReliableDPI(), 300);
    PhysicalDistanceCalculator::ResetCache();
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::GetReliableDPI(), 200);
}

TEST_F(PhysicalDistanceCalculatorTest, LengthsConvertThroughTheReliableDensity) {
    Platform::Screen::SetDpi(254);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::PixelsToInches(127), 0.5f);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::PixelsToCentimeters(100), 1.0f);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::PixelsToCentimeters(254), 2.54f);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::CentimetersToPixels(2.54f), 254);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::PixelsToCentimeters(-50), -0.5f);
}

TEST_F(PhysicalDistanceCalculatorTest, TheDebugInfoTellsTheDeviceAndBothDensities) {
    MeasureOn(0, 300, 340);
    EXPECT_EQ(PhysicalDistanceCalculator::GetDPIDebugInfo(),
              "Device: Tablet T-9\nPlatform: Android\nEngine screen DPI: 0\nReliable DPI: 320\n"
              "Screen Size: 1080x1920\nPhysical Size: 8.57cm x 15.24cm");
}

TEST_F(PhysicalDistanceCalculatorTest, AnIPadHasTheTabletDensity) {
    EXPECT_EQ(PhysicalDistanceCalculator::GetIosDpi(), PhysicalDistanceCalculator::IOS_DEFAULT_DPI);
    model = "iPad Air";
    RestartEngine();
    EXPECT_EQ(PhysicalDistanceCalculator::GetIosDpi(), PhysicalDistanceCalculator::IOS_TABLET_DPI);
}

}  // namespace
