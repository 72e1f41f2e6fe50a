#pragma once
// A fixture for the primary mediation: the test's own copy of the SDK's resources (ad units and
// header-bidding ids patched in), a phone of density 2 (1080 × 1920 pixels), analytics,
// attribution and the social SDK started, and the manager made as the ads facade makes it.

#include <memory>
#include <string>
#include <vector>

#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace SdkTests {

class MaxTest : public AnalyticsTest {
protected:
    MaxTest() { ownResources = true; }

    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AnalyticsTest::MakeOptions();
        options.device.densityDpi = 320;
        options.device.tablet = tablet;
        return options;
    }
    void Start() {
        Velmo::Ostrel::GameData::AppsFlyer::EarlyInit();
        Velmo::Ostrel::GameData::FacebookSDK::Init();
        StartAnalytics();
    }
    std::unique_ptr<Velmo::Ostrel::Monetization::Internal::Max::MaxAdManager> MakeManager() {
        return std::make_unique<Velmo::Ostrel::Monetization::Internal::Max::MaxAdManager>();
    }
    static void Remote(const std::string& key, const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[key] = value;
    }
    // The primary SDK's records of that call, in order.
    std::vector<json> Primary(std::string_view call) const { return Sdk("primary", call); }
    std::vector<json> Bidding(std::string_view call) const { return Sdk("bidding", call); }
    std::vector<json> Sdk(std::string_view sdk, std::string_view call) const {
        std::vector<json> found;
        for (const json& record : Calls("ads", call))
            if (record.value("sdk", "") == sdk) found.push_back(record);
        return found;
    }
    // The primary SDK's call names, in order.
    std::vector<std::string> PrimaryCalls() const {
        std::vector<std::string> names;
        for (const json& record : Testing::OrderedVendorCalls("ads"))
            if (record.value("sdk", "") == "primary") names.push_back(record["call"]);
        return names;
    }

    bool tablet = false;
};

}  // namespace SdkTests
