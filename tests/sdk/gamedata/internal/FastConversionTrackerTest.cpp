// Early value signals: the first-purchase milestone to analytics, the social network and
// attribution everywhere, and on iPhone with the ad-network framework on the conversion value for
// progress, the first purchase and revenue thresholds.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/gamedata/internal/FastConversionTracker.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::GameData::AppsFlyer;
using Velmo::Ostrel::GameData::FacebookSDK;
using Velmo::Ostrel::GameData::RevenueTracker;
using Velmo::Ostrel::GameData::Internal::FastConversionTracker;
using Velmo::Ostrel::Monetization::AdType;

constexpr const char* Milestone = "first_iap_completed";

class FastConversionTrackerTest : public AnalyticsTest {
protected:
    // Each test patches its settings into OstrelData.json, which needs the test's own copy of the
    // resources.
    FastConversionTrackerTest() { ownResources = true; }
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AnalyticsTest::MakeOptions();
        // Reads settings after all constructors have run, so a derived fixture's constructor is
        // the place to fill them.
        PatchResource("OstrelData.json", settings);
        return options;
    }
    // Analytics, attribution and the social network ready, then the tracker's start.
    void Start() {
        StartAnalytics();
        AppsFlyer::EarlyInit();
        AppsFlyer::Init();
        FacebookSDK::Init();
        // One frame passes between starting the services and starting the tracker, so that they
        // are ready to take its events.
        RunFrames(1);
        FastConversionTracker::Init();
    }
    // The milestone as each of the three services received it.
    std::vector<std::size_t> MilestonesSent() const {
        std::size_t social = 0, attribution = 0;
        // The comparison adds 1 for each call that carries the milestone's name and 0 for other
        // events of that service.
        for (const json& call : Calls("social", "event")) social += call["name"] == Milestone;
        for (const json& call : Calls("attribution", "event")) attribution += call["name"] == Milestone;
        return {Events(Milestone).size(), social, attribution};
    }
    // Gives -1 while no value was ever stored, which keeps "never written" apart from a stored 0.
    static int ConversionValue() { return PlayerPrefs::GetInt(FastConversionTracker::CONVERSION_VALUE_KEY, -1); }
    // Ad revenue is handed over in thousandths of a dollar, so 0.5 goes in as 500, while purchases
    // and thresholds are in dollars.
    static void AdRevenue(float dollars) { RevenueTracker::AddAdRevenue(dollars * 1000, AdType::Inter); }

    // An empty object changes nothing in the asset, so fixtures that leave it alone run with the
    // shipped settings.
    json settings = json::object();
};

class AndroidConversionTest : public FastConversionTrackerTest {};

TEST_F(AndroidConversionTest, TheFirstPurchaseOverTheThresholdIsSentOnceToEachService) {
    Start();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(FastConversionTracker::IAP_REVENUE_KEY, 0), 0.99f) << "the shipped threshold";
    // 1.99 is over 0.99 and sends the milestone. The second purchase is over it too and must add
    // nothing to any of the three counts.
    RevenueTracker::AddIAPRevenue(1.99f);
    RevenueTracker::AddIAPRevenue(4.99f);
    EXPECT_EQ(MilestonesSent(), (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(Events(Milestone)[0], json::object()) << "the name only";
    EXPECT_EQ(ConversionValue(), -1) << "no conversion values on Android";
}

TEST_F(AndroidConversionTest, APurchaseBelowTheThresholdWaitsForTheTotalToReachIt) {
    Start();
    // Two dollars would pass 0.99 if ads counted as purchases.
    AdRevenue(2);
    RevenueTracker::AddIAPRevenue(0.5f);
    EXPECT_EQ(MilestonesSent(), (std::vector<std::size_t>{0, 0, 0})) << "ad revenue is no purchase";
    // 0.5 + 0.49 lands on 0.99, and reaching the threshold is enough here. The conversion value's
    // revenue thresholds differ: those must be passed.
    RevenueTracker::AddIAPRevenue(0.49f);
    EXPECT_EQ(MilestonesSent(), (std::vector<std::size_t>{1, 1, 1}));
}

TEST_F(AndroidConversionTest, AMilestoneBehindThePlayerOrAThresholdOfZeroSendsNothing) {
    // The player has spent 3 before the tracker starts, so 0.99 already lies behind and a new
    // purchase does not cross it.
    PlayerPrefs::SetFloat(RevenueTracker::TOTAL_MONEY_SPENT_KEY, 3);
    Start();
    RevenueTracker::AddIAPRevenue(1.99f);
    EXPECT_EQ(MilestonesSent(), (std::vector<std::size_t>{0, 0, 0}));

    // The second half removes the earlier spending, so that only the stored threshold of 0 can be
    // what keeps the milestone back. Resetting the services makes the next Start read storage
    // afresh.
    PlayerPrefs::DeleteKey(RevenueTracker::TOTAL_MONEY_SPENT_KEY);
    PlayerPrefs::SetFloat(FastConversionTracker::IAP_REVENUE_KEY, 0);
    ResetDataServices();
    Start();
    RevenueTracker::AddIAPRevenue(1.99f);
    EXPECT_EQ(MilestonesSent(), (std::vector<std::size_t>{0, 0, 0})) << "the stored threshold 0";
}

TEST_F(AndroidConversionTest, TheThresholdsAreCopiedOnceThenReadFromStorage) {
    // A stored value is there before the first start, so the shipped 0.99 is not copied over it,
    // and 1.99 stays below 10.
    PlayerPrefs::SetFloat(FastConversionTracker::IAP_REVENUE_KEY, 10);
    Start();
    EXPECT_FLOAT_EQ(FastConversionTracker::IAPRevenueThreshold(), 10) << "a later asset does not change an install";
    RevenueTracker::AddIAPRevenue(1.99f);
    EXPECT_EQ(MilestonesSent(), (std::vector<std::size_t>{0, 0, 0}));
}

class IPhoneConversionTest : public FastConversionTrackerTest {
protected:
    IPhoneConversionTest() {
        platform = Platform::RuntimePlatform::IPhonePlayer;
        // Revenue levels are in dollars. The platform and the settings are both set here, before
        // the engine options are made from them.
        settings = {
            {"IsSKANActive", true}, {"SKAdNetworkRevenueLevels", {1, 5, 10}}, {"SKAdNetworkProgressThreshold", 3}};
    }
};

TEST_F(IPhoneConversionTest, EachRevenueThresholdPassedAddsFour) {
    ShowInfo();
    Start();
    // The totals run 0.5, 6, 10.5 and 20.5. At 6 the levels 1 and 5 are passed, giving 2 * 4 = 8;
    // at 10.5 the third makes 12, and no level is left for the last addition.
    AdRevenue(0.5f);
    EXPECT_EQ(ConversionValue(), -1);
    AdRevenue(5.5f);
    EXPECT_EQ(ConversionValue(), 8) << "1 and 5 passed";
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: New SKAN value is: 8").size(), 1u);
    AdRevenue(4.5f);
    EXPECT_EQ(ConversionValue(), 12);
    AdRevenue(10);
    EXPECT_EQ(ConversionValue(), 12) << "past the last threshold the tracking stopped";
}

TEST_F(IPhoneConversionTest, ATotalLandingOnAThresholdCountsItAtTheNextAddition) {
    Start();
    // The total equals the level 1 and does not yet pass it; the next 0.25 makes 1.25, and only
    // then are the 4 added.
    AdRevenue(1);
    EXPECT_EQ(ConversionValue(), -1);
    AdRevenue(0.25f);
    EXPECT_EQ(ConversionValue(), 4);
}

TEST_F(IPhoneConversionTest, TheProgressLevelAndTheFirstPurchaseAddOneAndTwo) {
    Start();
    UserData::SetProgress(2);
    EXPECT_EQ(ConversionValue(), -1);
    UserData::SetProgress(3);
    EXPECT_EQ(ConversionValue(), 1);
    // Moving on to 4 adds nothing, so the level's 1 is counted once.
    UserData::SetProgress(4);
    // 0.99 reaches the purchase threshold, worth 2, but stays below the first revenue level of 1
    // dollar, which would have added 4 more.
    RevenueTracker::AddIAPRevenue(0.99f);
    EXPECT_EQ(ConversionValue(), 1 + 2) << "the purchase reached the threshold, but no revenue threshold";
    EXPECT_EQ(MilestonesSent(), (std::vector<std::size_t>{1, 1, 1}));
}

TEST_F(IPhoneConversionTest, AProgressThatJumpsOverTheLevelNeverCounts) {
    Start();
    // The level is 3 and must be met exactly. Going from nothing to 5 skips it, and later progress
    // does not make up for it.
    UserData::SetProgress(5);
    UserData::SetProgress(6);
    EXPECT_EQ(ConversionValue(), -1);
}

// The same platform with conversion values switched off. Both thresholds are as low as 1, so any
// tracking left running would show at once.
class IPhoneWithoutConversionValuesTest : public FastConversionTrackerTest {
protected:
    IPhoneWithoutConversionValuesTest() {
        platform = Platform::RuntimePlatform::IPhonePlayer;
        settings = {{"IsSKANActive", false}, {"SKAdNetworkRevenueLevels", {1}}, {"SKAdNetworkProgressThreshold", 1}};
    }
};

TEST_F(IPhoneWithoutConversionValuesTest, OnlyTheMilestoneIsSent) {
    Start();
    UserData::SetProgress(1);
    // With the purchase below, revenue comes to 3.99, well past the level of 1, and still no
    // conversion value is stored.
    AdRevenue(2);
    RevenueTracker::AddIAPRevenue(1.99f);
    EXPECT_EQ(ConversionValue(), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey(FastConversionTracker::PROGRESS_KEY)) << "the progress tracking never started";
    EXPECT_FALSE(PlayerPrefs::HasKey(FastConversionTracker::TOTAL_REVENUE_KEY));
    EXPECT_EQ(MilestonesSent(), (std::vector<std::size_t>{1, 1, 1}));
}

}  // namespace
}  // namespace SdkTests
