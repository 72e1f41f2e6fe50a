/*
 * Checks how a simulated Android device is scored and put into a tier, how remote settings change
 * that, and which locale facts are reported for it. A test edits the `device` profile, writes a
 * chip table as a resource if it needs one, and calls Reboot, since the score is computed once and
 * would otherwise survive the change. Remote settings come in through a dictionary that outlives
 * the fixture, so TearDown takes this key out again. A second fixture runs the same calls on a
 * desktop platform, where fixed placeholder answers are expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/gamedata/RemoteConfigTest.h"
#include "sdk/core/tools/DeviceClassifier.h"
#include "sdk/core/tools/DeviceClassifierAndroid.h"
#include "sdk/core/tools/PreciseLocale.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::DeviceClass;
using Velmo::Ostrel::Tools::DeviceClassifier;
using Velmo::Ostrel::Tools::DeviceClassifierAndroid;
using Velmo::Ostrel::Tools::PreciseLocale;

constexpr const char* ConfigKey = "OST_device_classification_config";

// The device of the profile, a chip table of the test's own and the remote value through the
// admin panel's overrides.
class DeviceClassifierTest : public RemoteConfigTest {
protected:
    // Loading with no remote values leaves the default weights and thresholds in force until a
    // test overrides them.
    void SetUp() override {
        RemoteConfigTest::SetUp();
        Load({});
    }
    void TearDown() override {
        // The dictionary is static, so an override left here would reach the tests that run later
        // in the same process.
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict.erase(ConfigKey);
        RemoteConfigTest::TearDown();
    }
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = RemoteConfigTest::MakeOptions();
        // The profile is copied when the options are built, so a later change to `device` has no
        // effect until the engine is restarted.
        options.device = device;
        return options;
    }
    // Drops what was kept about the device, above all the score, before the engine starts on the
    // edited profile. The remote values are then loaded anew, as in SetUp.
    void Reboot() {
        ResetDeviceBridge();
        RestartEngine();
        Load({});
    }

    Platform::DeviceProfile device;
};

// The score is chip * 0.4 + memory * 0.3 + system * 0.3, with memory as a percentage of 8 units
// and the API level as a percentage of 35. A chip the table lacks counts as 50. The default device
// gives 20 + 15 + 28.2857 = 63.2857. The weak one gives 10 * 0.4 + 25 * 0.3 + 68.5714 * 0.3 =
// 32.0714. Values above a bound are not cut off: 16 units count as 200, so the last case ends at
// 20 + 60 + 34.2857 = 114.2857.
TEST_F(DeviceClassifierTest, TheScoreWeighsTheChipTheMemoryAndTheSystemVersion) {
    struct Case {
        const char* name;
        float memory;
        int api;
        const char* table;
        double score;
        DeviceClass tier;
    };
    const Case cases[] = {
        {"the default device: 4 units, API 33, a chip the table lacks", 4, 33, nullptr, 63.2857, DeviceClass::Tier2},
        {"8 units, API 35, a chip of 100", 8, 35, R"({"Spyglade SP-1 Graphics": 100})", 100, DeviceClass::Tier1},
        {"2 units, API 24, a chip of 10", 2, 24, R"({"Spyglade SP-1 Graphics": 10})", 32.0714, DeviceClass::Tier3},
        {"beyond the bounds, unclamped", 16, 40, nullptr, 114.2857, DeviceClass::Tier1},
    };
    for (const Case& c : cases) {
        device.totalMemory = c.memory;
        device.apiLevel = c.api;
        // The empty table overwrites the one of the case before; without it the last case would
        // still find its chip rated 10.
        WriteResource(DeviceClassifierAndroid::TiersResource, c.table ? c.table : "{}");
        Reboot();
        EXPECT_NEAR(DeviceClassifier::Score(), c.score, 1e-3) << c.name;
        EXPECT_EQ(DeviceClassifier::GetDeviceType(), c.tier) << c.name;
    }
}

TEST_F(DeviceClassifierTest, TheChipKeyIsTheVendorABlankAndTheNameWithMPForMCAndNoTrademark) {
    EXPECT_EQ(DeviceClassifierAndroid::ChipKey("ARM", "Mali-G78 MC14"), "ARM Mali-G78 MP14");
    EXPECT_EQ(DeviceClassifierAndroid::ChipKey("Imagination Technologies", "PowerVR Rogue GE8320 (TM)"),
              "Imagination Technologies PowerVR Rogue GE8320");
    EXPECT_EQ(DeviceClassifierAndroid::ChipKey("MC Vendor", "Chip"), "MC Vendor Chip") << "the vendor as it is";

    device.graphicsDeviceVendor = "ARM";
    device.graphicsDeviceName = "Mali-G78 MC14";
    // The table spells the chip with MP while the device reports MC, so the 100 is found only if
    // the lookup goes through ChipKey.
    WriteResource(DeviceClassifierAndroid::TiersResource, R"({"ARM Mali-G78 MP14": 100})");
    Reboot();
    EXPECT_NEAR(DeviceClassifier::Score(), 100 * 0.4 + 50 * 0.3 + 94.2857 * 0.3, 1e-3);
}

TEST_F(DeviceClassifierTest, RemoteThresholdsApplyAtTheNextQueryWithoutANewScore) {
    EXPECT_EQ(DeviceClassifier::GetDeviceType(), DeviceClass::Tier2);
    // A recomputed score would be 50 * 1 + 15 + 28.2857 = 93.2857. The kept 63.2857 is compared
    // with the new thresholds instead, and it lies above 60, hence Tier1.
    Override(ConfigKey, R"({"androidConfig": {"tierThresholds": [40, 60], "gpuCoefficient": 1}})");
    EXPECT_EQ(DeviceClassifier::GetDeviceType(), DeviceClass::Tier1);
    EXPECT_NEAR(DeviceClassifier::Score(), 63.2857, 1e-3) << "computed once";
}

// Empty or too short threshold lists, a zero memory bound and text that is not JSON leave the
// defaults in place. The fourth case is usable and shows that single settings can be replaced: 4
// of 4 units count as 100, times 0.1 gives 10, while the other two parts stay at 20 and 28.2857.
TEST_F(DeviceClassifierTest, SettingsTheRuleCannotUseKeepTheirDefaults) {
    struct Case {
        const char* value;
        double score;
        DeviceClass tier;
    };
    const Case cases[] = {
        {R"({"androidConfig": {"tierThresholds": []}})", 63.2857, DeviceClass::Tier2},
        {R"({"androidConfig": {"tierThresholds": [70]}})", 63.2857, DeviceClass::Tier2},
        {R"({"androidConfig": {"memoryUpperBound": 0}})", 63.2857, DeviceClass::Tier2},
        {R"({"androidConfig": {"memoryUpperBound": 4, "memoryCoefficient": 0.1}})", 20 + 10 + 28.2857, DeviceClass::Tier2},
        {"not json at all", 63.2857, DeviceClass::Tier2},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh score, and the override must be set before the first query
        // computes it.
        Reboot();
        Override(ConfigKey, c.value);
        EXPECT_NEAR(DeviceClassifier::Score(), c.score, 1e-3) << c.value;
        EXPECT_EQ(DeviceClassifier::GetDeviceType(), c.tier) << c.value;
    }
}

TEST_F(DeviceClassifierTest, TheLocaleIsAskedOfThePluginAtEveryRead) {
    EXPECT_EQ(PreciseLocale::GetRegion(), "DE");
    EXPECT_EQ(PreciseLocale::GetLanguage(), "en");
    EXPECT_EQ(PreciseLocale::GetLanguageID(), "en_DE");
    EXPECT_EQ(PreciseLocale::GetCurrencyCode(), "EUR");
    EXPECT_EQ(PreciseLocale::GetCurrencySymbol(), "€");
    device.region = "GB";
    device.systemLanguage = Platform::SystemLanguage::Turkish;
    // A restart without ResetDeviceBridge is enough here, because no locale value is kept between
    // reads. The currency follows the region, not the language: Turkish in GB still gives GBP.
    RestartEngine();
    EXPECT_EQ(PreciseLocale::GetRegion(), "GB") << "the same service, asked anew";
    EXPECT_EQ(PreciseLocale::GetLanguageID(), "tr_GB");
    EXPECT_EQ(PreciseLocale::GetCurrencyCode(), "GBP");
}

class DesktopDeviceClassifierTest : public SdkTest {
protected:
    // Set in the constructor because GoogleTest runs SetUp after it, and the platform has to be
    // chosen before the engine starts.
    DesktopDeviceClassifierTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(DesktopDeviceClassifierTest, ThePlaceholdersAnswerUnknownAndTheUnitedStates) {
    EXPECT_EQ(DeviceClassifier::Score(), -1);
    EXPECT_EQ(DeviceClassifier::GetDeviceType(), DeviceClass::Unknown);
    EXPECT_EQ(PreciseLocale::GetRegion(), "US");
    EXPECT_EQ(PreciseLocale::GetLanguage(), "en");
    EXPECT_EQ(PreciseLocale::GetLanguageID(), "en_US");
    EXPECT_EQ(PreciseLocale::GetCurrencyCode(), "USD");
    EXPECT_EQ(PreciseLocale::GetCurrencySymbol(), "$");
}

}  // namespace
}  // namespace SdkTests
