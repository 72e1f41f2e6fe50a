// The progress report at the listed levels and the device's visual preferences at the first open.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/SessionClock.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/internal/NativeDataManager.h"
#include "sdk/gamedata/internal/ProgressiveReportLogger.h"
#include "sdk/monetization/PenaltyManager.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::SessionTracker;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::GameData::Internal::NativeDataManager;
using Velmo::Ostrel::GameData::Internal::ProgressiveReportLogger;
using Velmo::Ostrel::Monetization::PenaltyManager;

class DeviceReportsTest : public SessionClock<AnalyticsTest> {
protected:
    // Set in the constructor, because MakeOptions changes a resource and needs the test's own
    // copy. The virtual call can reach the override below only once the base constructors are
    // done, so the flag is in place by then.
    DeviceReportsTest() { ownResources = true; }
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SessionClock<AnalyticsTest>::MakeOptions();
        options.device.nightMode = true;
        options.device.fontScale = 1.3f;
        // Two listed levels, so a test can tell reaching a listed level from any other change of
        // progress.
        PatchResource("OstrelData.json", {{"ProgressiveReportLevels", {5, 20}}});
        return options;
    }
    // The trackers start after analytics, since the reports they cause are read back from the
    // analytics events.
    void Start() {
        StartAnalytics();
        AppPauseTracker::Init();
        SessionTracker::Init();
        ProgressiveReportLogger::Init();
        NativeDataManager::Init();
    }
};

TEST_F(DeviceReportsTest, AListedLevelSendsTheProgressReport) {
    Start();
    // Progress passes 4, 5 and 6 while only 5 is listed, so one report is expected: neither the
    // step before nor the step after sends another.
    UserData::SetProgress(4);
    UserData::SetProgress(5);
    UserData::SetProgress(6);
    const std::vector<json> reports = Events("progressive_report");
    ASSERT_EQ(reports.size(), 1u);
    // Keys are collected in the order the event holds them and compared as a list, so an added,
    // dropped or moved parameter fails here.
    std::vector<std::string> keys;
    for (const auto& [key, value] : reports[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"prefs_bytes", "all_prefs_bytes", "prefs_count", "app_bytes",
                                              "data_bytes", "cache_bytes", "watched_inter_ratio", "active_day_count",
                                              "total_time_spent", "progress", "banner_ad_count", "inter_ad_count",
                                              "rewarded_ad_count", "no_internet_ratio"}))
        << "Android has no substitute store";
    EXPECT_EQ(reports[0]["progress"], 5);
    EXPECT_GT(reports[0]["prefs_bytes"].get<double>(), 0);
    EXPECT_GT(reports[0]["prefs_count"].get<int>(), 0);
    EXPECT_GT(reports[0]["app_bytes"].get<double>(), 0);
    // Nothing was watched or missed in this test, and the share is then 1, not 0 or a division by
    // zero.
    EXPECT_EQ(reports[0]["watched_inter_ratio"], 1) << "no interstitial missed";
    EXPECT_EQ(reports[0]["active_day_count"], 1);
}

TEST_F(DeviceReportsTest, TheProgressReportCarriesTheWatchedShareOfInterstitials) {
    Start();
    PenaltyManager::Init();
    PenaltyManager::RegisterInterstitialMissed();
    // Three watched out of 3 + 1 chances gives 3 / 4 = 0.75.
    for (int i = 0; i < 3; ++i) PenaltyManager::RegisterInterstitialWatched();
    UserData::SetProgress(5);
    const std::vector<json> reports = Events("progressive_report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_DOUBLE_EQ(reports[0]["watched_inter_ratio"].get<double>(), 0.75) << "three watched, one missed";
}

TEST_F(DeviceReportsTest, TheVisualPreferencesGoAtTheFirstOpenOnly) {
    Start();
    ASSERT_EQ(Events("visual_prefs").size(), 1u);
    // Night mode comes out as "on" and the font scale 1.3 from MakeOptions as "1"; all three
    // values are sent as text.
    EXPECT_EQ(Events("visual_prefs")[0], json::parse(R"({"darkMode":"on","fontSize":"1","displaySize":"0"})"));
    // The first absence is short enough to be a resume of the same session, the second long enough
    // to begin another.
    Background(60);
    Background(1801);
    EXPECT_EQ(Events("visual_prefs").size(), 1u) << "nor at a resume, nor at a later session";
    RestartEngine();
    // A new engine does not clear static state, so the services are reset by hand before Start
    // runs again, as they would be in a new process. The count then stays at 1 because the event
    // of the first start is still on record; a second sending would make it 2.
    ResetLifecycle();
    ResetDataServices();
    Start();
    EXPECT_EQ(Events("visual_prefs").size(), 1u) << "nor at a later start";
}

class PlaceholderDeviceReportsTest : public DeviceReportsTest {
protected:
    // Runs after the parent's constructor and before the engine options are made, so the whole
    // engine starts on this platform.
    PlaceholderDeviceReportsTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(PlaceholderDeviceReportsTest, APlatformThatMeasuresNothingSendsNoReport) {
    Start();
    // Level 5 is a listed one, so the silence comes from the platform and not from the level.
    UserData::SetProgress(5);
    EXPECT_TRUE(Events("progressive_report").empty());
}

}  // namespace
}  // namespace SdkTests
