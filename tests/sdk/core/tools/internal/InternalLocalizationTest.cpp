// The SDK's own texts: the table of the device's language, else English, else the missing-text
// marker.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "sdk/SettingsAssetFiles.h"
#include "sdk/core/tools/internal/InternalLocalization.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::Internal::InternalLocalization;

class InternalLocalizationTest : public SettingsAssetTest {
protected:
    // Read when the engine is made, so `language` must have its value before SetUp; the
    // initializer below sees to that.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SettingsAssetTest::MakeOptions();
        options.device.systemLanguage = language;
        return options;
    }
    // Both text files are always written, and `tables` alone decides which can be found. It maps a
    // language number to a file name, as in "15" to German.json for the German device.
    void Tables(const nlohmann::json& tables) {
        WriteResource("German.json", R"({"TextDict": {"EnableTrackingTitle": "Tracking erlauben"}})");
        WriteResource("English.json", R"({"TextDict": {"EnableTrackingTitle": "Allow tracking", "Only": "English"}})");
        WriteResource("ResourceData.json", nlohmann::json{{"InternalLocalizationData", tables}}.dump());
    }

    Platform::SystemLanguage language = Platform::SystemLanguage::German;
};

TEST_F(InternalLocalizationTest, TheDevicesLanguageHasItsTableAndAMissingKeyGivesTheMarker) {
    Tables({{"15", "German.json"}, {"10", "English.json"}});
    EXPECT_EQ(InternalLocalization::GetText("EnableTrackingTitle"), "Tracking erlauben");
    // The key exists in the English table, but fallback picks a whole table and does not work key
    // by key.
    EXPECT_EQ(InternalLocalization::GetText("Only"), "%@") << "the chosen table only, no mixing";
}

// The device is still German; with no entry "15" the lookup takes "10".
TEST_F(InternalLocalizationTest, ALanguageWithoutATableFallsBackToEnglish) {
    Tables({{"10", "English.json"}});
    EXPECT_EQ(InternalLocalization::GetText("EnableTrackingTitle"), "Allow tracking");
}

// The text files are on disk, yet an empty index leaves them unreachable.
TEST_F(InternalLocalizationTest, WithoutTablesEveryTextIsTheMarker) {
    Tables(nlohmann::json::object());
    EXPECT_EQ(InternalLocalization::GetText("EnableTrackingTitle"), "%@");
}

}  // namespace
}  // namespace SdkTests
