#pragma once
// A fixture for the analytics, attribution and social services: remote values given through the
// simulated remote-configuration service, the analytics vendor started as the early phase starts
// it, and the calls each vendor recorded, filtered.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/internal/EventRate.h"
#include "support/VendorCalls.h"

namespace SdkTests {

class AnalyticsTest : public SdkTest {
protected:
    // With ownResources (set by a fixture's constructor) the build's read-only data is the test's:
    // copies of the shipped SDK resources, which PatchResource changes before their first use.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SdkTest::MakeOptions();
        if (!ownResources) return options;
        const std::filesystem::path resources = TempDir() / "build" / "Resources";
        std::filesystem::create_directories(resources);
        for (const char* name : {"OstrelData.json", "ResourceData.json", "InternalLocalizationEnglish.json", "DeveloperData.json",
                                 "OstrelRemoteDefaults.txt", "OstrelRemoteConfigConditions.txt"})
            std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / name,
                                       resources / name, std::filesystem::copy_options::overwrite_existing);
        options.readOnlyDataPath = TempDir() / "build";
        return options;
    }
    // Sets the members of the patch in the test's copy of a JSON resource.
    void PatchResource(const std::string& name, const nlohmann::ordered_json& patch) const {
        const std::filesystem::path file = TempDir() / "build" / "Resources" / name;
        nlohmann::ordered_json resource = nlohmann::ordered_json::parse(std::ifstream(file));
        for (const auto& [key, value] : patch.items()) resource[key] = value;
        std::ofstream(file, std::ios::trunc) << resource.dump(2);
    }

    bool ownResources = false;

    // Members in the order the vendors wrote them, so that comparisons see the order too.
    using json = nlohmann::ordered_json;
    using Analytics = Velmo::Ostrel::GameData::Analytics;
    using EventParam = Velmo::Ostrel::GameData::EventParam;

    // A value the remote-configuration service serves from its next fetch.
    static void Serve(const std::string& key, const std::string& value) {
        Platform::Vendors::RemoteConfigVendor::Instance().SetValue(key, value);
    }
    static void ShowInfo() { Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info); }

    // The splash phase's remote configuration (the shipped defaults), then the early phase's
    // analytics and sampling steps; the frames for the vendor's answer and remote configuration's
    // first fetch and announcement.
    void StartAnalytics() {
        Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
        Analytics::Init();
        Velmo::Ostrel::GameData::Internal::EventRate::Init();
        RunFrames(6);
    }

    // The records of one call of a vendor, in order.
    std::vector<json> Calls(std::string_view role, std::string_view call) const {
        std::vector<json> found;
        for (const json& record : Testing::OrderedVendorCalls(role))
            if (record.value("call", "") == call) found.push_back(record);
        return found;
    }
    // The parameters of each analytics event of that name.
    std::vector<json> Events(std::string_view name) const {
        std::vector<json> found;
        for (const json& record : Calls("analytics", "event"))
            if (record["name"] == name) found.push_back(record["parameters"]);
        return found;
    }
    // The names of the analytics events, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const json& record : Calls("analytics", "event")) names.push_back(record["name"]);
        return names;
    }
    // The values the analytics vendor was given for a user property (null: cleared).
    std::vector<json> Properties(std::string_view name) const {
        std::vector<json> values;
        for (const json& record : Calls("analytics", "user_property"))
            if (record["name"] == name) values.push_back(record["value"]);
        return values;
    }
};

}  // namespace SdkTests
