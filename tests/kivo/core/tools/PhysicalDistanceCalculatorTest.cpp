#include <gtest/gtest.h>

#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "platform/render/Screen.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Tools::PhysicalDistanceCalculator;

class PhysicalDistanceCalculatorTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        PhysicalDistanceCalculator::ResetCache();
    }
    void TearDown() override {
        PhysicalDistanceCalculator::ResetCache();
        PlatformTest::TearDown();
    }
};

TEST_F(PhysicalDistanceCalculatorTest, TheScreenDensityIsUsedOnlyWithinItsPlausibleRange) {
    const struct {
        float screenDpi;
        float used;
    } cases[] = {
        {440, 440}, {50, 50}, {1000, 1000}, {49.5f, 420}, {1000.5f, 420}, {0, 420},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenDpi);
        PhysicalDistanceCalculator::ResetCache();
        Platform::Screen::SetDpi(c.screenDpi);
        EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::GetReliableDPI(), c.used);
        EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::PixelsToCentimeters(c.used), 2.54f) << "one inch of pixels";
    }
}

TEST_F(PhysicalDistanceCalculatorTest, PixelsAreDividedByTheDensityInCentimetres) {
    Platform::Screen::SetDpi(254);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::PixelsToCentimeters(100), 1.0f);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::PixelsToCentimeters(0), 0.0f);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::PixelsToCentimeters(-50), -0.5f);
}

TEST_F(PhysicalDistanceCalculatorTest, TheDensityIsReadOnceUntilReset) {
    Platform::Screen::SetDpi(300);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::GetReliableDPI(), 300);
    Platform::Screen::SetDpi(200);
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::GetReliableDPI(), 300);
    PhysicalDistanceCalculator::ResetCache();
    EXPECT_FLOAT_EQ(PhysicalDistanceCalculator::GetReliableDPI(), 200);
}

}  // namespace
