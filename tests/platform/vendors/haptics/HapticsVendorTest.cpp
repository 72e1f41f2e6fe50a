/*
 * Plays haptic presets and checks the text they leave in the call log, then that repeated presets
 * make no heap allocations. The log file is the evidence in both tests, since playing a preset
 * gives the caller nothing to look at.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/haptics/HapticsVendor.h"
#include "support/AllocationCounter.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Vendors::HapticPresetType;
using Platform::Vendors::HapticsVendor;
using Platform::Vendors::VendorSettings;

class HapticsVendorTest : public Testing::PlatformTest {
protected:
    // Returns raw lines without parsing them, so key order and spacing count in the comparison.
    static std::vector<std::string> CallLines() {
        std::vector<std::string> lines;
        std::ifstream in(VendorSettings::CallLogPath("haptics"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// A preset's line is the one the vendor's general call record writes for the same fields, so
// whoever reads the call log sees no difference.
TEST_F(HapticsVendorTest, APresetIsLoggedAsTheCallRecordWritesIt) {
    struct Case {
        HapticPresetType preset;
        const char* outcome;
    };
    const Case cases[] = {{HapticPresetType::Selection, "available"},
                          {HapticPresetType::HeavyImpact, "available"},
                          {HapticPresetType::Success, "unavailable"},
                          {HapticPresetType::None, "unavailable"}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        VendorSettings::ChooseOutcome("haptics", c.outcome);
        HapticsVendor::Instance().PlayPreset(c.preset);
        // ordered_json keeps the keys as inserted. Plain json would sort "played" before "preset"
        // and the text would no longer match.
        nlohmann::ordered_json line{{"call", "preset"}, {"preset", Platform::Vendors::HapticPresetName(c.preset)}};
        // The key is present only when the preset could not be played; a played one has no
        // "played": true.
        if (std::string(c.outcome) == "unavailable") line["played"] = false;
        expected.push_back(line.dump());
    }
    EXPECT_EQ(CallLines(), expected);
}

TEST_F(HapticsVendorTest, APresetAfterTheFirstAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    HapticsVendor& vendor = HapticsVendor::Instance();
    vendor.PlayPreset(HapticPresetType::Selection);  // works out the log's path and makes its folder
    // Counting starts after the first preset, whose set-up is allowed to allocate.
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 3; ++i) vendor.PlayPreset(HapticPresetType::LightImpact);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    // One preset before counting and three during it make four lines. The log is read after Stop
    // because reading it allocates.
    EXPECT_EQ(CallLines().size(), 4u);
}

}  // namespace
