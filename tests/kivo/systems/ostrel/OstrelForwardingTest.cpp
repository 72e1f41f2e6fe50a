/*
 * Checks that the analytics, user data and miscellaneous adapters hand their calls to the SDK and
 * bring its answers back. Analytics is judged by the calls the simulated vendor recorded, user
 * data by the SDK's own player state and a listener, and the rest by return values and callbacks.
 * Each test first starts the SDK parts it depends on, and runs frames where the result arrives
 * later.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OstrelAdapterTest.h"
#include "kivo/systems/ostrel/OstrelAnalytics.h"
#include "kivo/systems/ostrel/OstrelMisc.h"
#include "kivo/systems/ostrel/OstrelUserData.h"
#include "platform/android/JavaThread.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "sdk/core/UserData.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace KivoTests {
namespace {

using Kivo::Systems::Ostrel::OstrelAnalytics;
using Kivo::Systems::Ostrel::OstrelMisc;
using Kivo::Systems::Ostrel::OstrelUserData;
using nlohmann::json;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::GameData::EventParam;
using Velmo::Ostrel::GameData::RemoteConfigManager;

class OstrelForwardingTest : public OstrelAdapterTest {};

TEST_F(OstrelForwardingTest, AnalyticsCallsReachTheSdksEventsWithTheirParametersInOrder) {
    // The vendor ready and the property configured by remote configuration's first fetch.
    Platform::Vendors::RemoteConfigVendor::Instance().SetValue("OST_user_property_configs",
                                                              R"({"theme": {"isProperty": true}})");
    // The property configuration must be in the vendor before this point, or the first fetch would
    // not find it.
    RemoteConfigManager::EarlyInit();
    OstrelAnalytics analytics;
    Analytics::Init();
    RunFrames(4);
    analytics.LogLevelStartEvent("main", 4, {EventParam("hints", 2)});
    analytics.LogLevelEndEvent("main", 4, false, 31.5f, {EventParam("stars", 1)});
    analytics.LogLevelEndEvent("arena", 5, true, 10, {});
    analytics.LogGameCurrencyChangeEvent("shop", "coin", -40, 160, "hint_buy", {EventParam("level", 4)});
    analytics.SetUserProperty("theme", "forest");
    RunFrames(1);
    std::vector<json> events;
    std::vector<json> properties;
    for (const json& call : VendorCalls("analytics")) {
        // Other kinds of calls, and properties under other names, are skipped so that they cannot
        // disturb the counts.
        if (call["call"] == "event") events.push_back(call);
        if (call["call"] == "user_property" && call["name"] == "theme") properties.push_back(call);
    }
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], json::parse(R"({"call":"event","name":"level_start","parameters":{"mode":"main","id":4,"hints":2}})"));
    EXPECT_EQ(events[1]["name"], "level_advanced");
    // The end of a level is sent as "level_advanced", with status -1 for a loss and 1 for a win.
    // The call's own values and the extra parameters share one object. 31.5 is exact in binary, so
    // it compares equal after the step from float.
    EXPECT_EQ(events[1]["parameters"], json::parse(R"({"mode":"main","id":4,"status":-1,"dur":31.5,"stars":1})"));
    EXPECT_EQ(events[2]["parameters"]["status"], 1);
    EXPECT_EQ(events[3]["name"], "game_currency_change");
    EXPECT_EQ(events[3]["parameters"],
              json::parse(R"({"screen":"shop","cur":"coin","value":-40,"final":160,"reason":"hint_buy","level":4})"));
    EXPECT_EQ(properties, (std::vector<json>{json::parse(R"({"call":"user_property","name":"theme","value":"forest"})")}));
}

TEST_F(OstrelForwardingTest, UserDataCallsReachThePlayersStatus) {
    OstrelUserData userData;
    std::vector<bool> heard;
    // Kept in a variable because the same listener is needed again to remove it. It captures heard
    // by reference, so heard is declared first.
    const OstrelUserData::StatusListener listener("Heard", [&](bool status) { heard.push_back(status); });
    userData.AddRemoveAdsStatusListener(listener);
    userData.SetProgress(7);
    EXPECT_EQ(UserData::GetProgress(), 7);
    EXPECT_FALSE(userData.HasRemoveAds());
    userData.SetTempRemoveAds(2);
    EXPECT_TRUE(UserData::HasTempNoAds());
    userData.RemoveRemoveAdsStatusListener(listener);
    userData.SetRemoveAds();
    EXPECT_TRUE(userData.HasRemoveAds());
    // Asks for the permanent grant by itself, apart from the temporary one made above.
    EXPECT_TRUE(UserData::HasPermanentNoAds());
    EXPECT_EQ(heard, (std::vector<bool>{true})) << "removed before the permanent grant";
}

TEST_F(OstrelForwardingTest, MiscCallsAnswerFromTheSdk) {
    // There are three states: no value before a fetch status is set, then true or false. Comparing
    // with an optional that holds false keeps a failed fetch apart from no answer yet.
    EXPECT_EQ(OstrelMisc::RemoteConfigFetchStatus(), std::nullopt);
    RemoteConfigManager::Instance().SetFetchStatus(false);
    EXPECT_EQ(OstrelMisc::RemoteConfigFetchStatus(), std::optional<bool>(false));

    std::vector<bool> deleted;
    // No frame runs before the check, so the callback has to come inside the call.
    OstrelMisc::DeleteUserData({"Deleted", [&](bool success) { deleted.push_back(success); }});
    EXPECT_EQ(deleted, (std::vector<bool>{true})) << "inactive cloud save has nothing to delete";

    // The dispatcher is started first because the identification delivers its answer through it.
    Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    Velmo::Ostrel::Core::UserIdentification::Init();
    // The App Set ID comes from the device's Java side, then through the main thread.
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    // Once the Java side is idle the answer waits for the main thread, and this frame delivers it.
    RunFrames(1);
    const std::string id = OstrelMisc::UserId();
    // The returned id must be the stored one. The length check below rules out that both are
    // merely empty.
    EXPECT_EQ(id, Platform::PlayerPrefs::GetString("OST.VelmoID", ""));
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NO_THROW(OstrelMisc::InAppRatingRequest());
}

}  // namespace
}  // namespace KivoTests
