// Remote configuration over the simulated remote-configuration service: the values of its settings
// file and those given from C++ (the program's --remote-config) become what lookups find once the
// first fetch has answered, and the cache of the next start; a fetch that fails or serves nothing
// leaves the shipped defaults.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/vendors/VendorSettings.h"
#include "sdk/gamedata/AnalyticsTest.h"

namespace SdkTests {
namespace {

using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::GameData::RemoteConfigManager;

class RemoteConfigServiceTest : public AnalyticsTest {
protected:
    static void WriteSettings(const std::string& text) {
        const std::filesystem::path file =
            VendorSettings::CallLogPath("remote-config").parent_path() / "remote-config.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << text;
    }
};

TEST_F(RemoteConfigServiceTest, TheFilesValuesAndThoseGivenFromCodeAreFoundOnceFetchedAndAtTheNextStart) {
    WriteSettings(R"({"values": {"OST_force_update": "3", "OST_rules": {"a": [1, 2]}, "OST_both": "file"}})");
    Serve("OST_both", "command line");
    RemoteConfigManager::EarlyInit();
    EXPECT_EQ(RemoteConfigManager::GetIntValue("OST_force_update", -1), 0) << "the shipped default before the fetch";
    StartAnalytics();
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), std::optional<bool>(true));
    EXPECT_EQ(RemoteConfigManager::GetIntValue("OST_force_update", -1), 3);
    EXPECT_EQ(RemoteConfigManager::GetStringValue("OST_rules", ""), R"({"a":[1,2]})") << "a JSON value as its text";
    EXPECT_EQ(RemoteConfigManager::GetStringValue("OST_both", ""), "command line");
    EXPECT_EQ(RemoteConfigManager::LastSuccessfulFetchVersion(), "1.0.0");

    RestartEngine();
    ResetLifecycle();
    ResetDataServices();
    RemoteConfigManager::EarlyInit();
    EXPECT_EQ(RemoteConfigManager::GetIntValue("OST_force_update", -1), 3) << "the last fetch's values, kept";
    EXPECT_EQ(RemoteConfigManager::GetStringValue("OST_both", ""), "command line");
}

struct UnservedCase {
    const char* name;
    const char* outcome;
    const char* settings;
    const char* lastFetch;
};
void PrintTo(const UnservedCase& c, std::ostream* out) { *out << c.name; }

class RemoteConfigUnservedTest : public RemoteConfigServiceTest, public ::testing::WithParamInterface<UnservedCase> {};

TEST_P(RemoteConfigUnservedTest, TheShippedDefaultsStay) {
    WriteSettings(GetParam().settings);
    VendorSettings::ChooseOutcome("remote-config", GetParam().outcome);
    StartAnalytics();
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), std::optional<bool>(false));
    EXPECT_EQ(RemoteConfigManager::GetIntValue("OST_force_update", -1), 0);
    bool reported = false;
    for (const json& key : Calls("analytics", "custom_key"))
        reported |= key["key"] == "last_rc_fetch" && key["value"] == GetParam().lastFetch;
    EXPECT_TRUE(reported) << "the crash reporter's key last_rc_fetch is " << GetParam().lastFetch;
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigUnservedTest,
                         ::testing::Values(UnservedCase{"AFailedFetch", "failure",
                                                        R"({"values": {"OST_force_update": "3"}})", "Error"},
                                           UnservedCase{"AnUnreadableFile", "success", "{not json", "success"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace SdkTests
