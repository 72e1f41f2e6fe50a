// Lifetime revenue: stored totals plain and equalized, milestone events for analytics, attribution
// and the social network, and the revenue listeners.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/RevenueTracker.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::PlayerPrefs;
using Velmo::Ostrel::GameData::RevenueTracker;
using Velmo::Ostrel::GameData::RevenueType;
using Velmo::Ostrel::Monetization::AdType;

// Feeds RevenueTracker ad impressions and purchases, then checks the three places they show up:
// the totals in PlayerPrefs, the milestone events that each vendor receives, and the calls to the
// revenue listeners. A test first patches the resources and writes stored values, then calls
// Start, and adds revenue after that, because levels, factors and stored totals have to be in
// place before the services come up. Where the day since the first open matters, StartOnDay moves
// the wall clock and starts the session trackers before the revenue is added. Ad amounts are given
// per thousand impressions, so 900 adds 0.9, while purchase amounts are added as they are.
class RevenueTrackerTest : public AnalyticsTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the base fixture finds the flag
    // already set there.
    RevenueTrackerTest() { ownResources = true; }

    // The vendors of attribution and the social network ready, then analytics.
    void Start() {
        Velmo::Ostrel::GameData::AppsFlyer::EarlyInit();
        Velmo::Ostrel::GameData::FacebookSDK::Init();
        StartAnalytics();
    }
    // The names of one vendor's events that begin "Revenue_", in order.
    std::vector<std::string> Milestones(std::string_view role) const {
        std::vector<std::string> names;
        for (const json& call : Calls(role, "event")) {
            const std::string name = call["name"];
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // prefix test.
            if (name.rfind("Revenue_", 0) == 0) names.push_back(name);
        }
        return names;
    }
    // The fallback of -1 tells a missing key apart from a stored total of 0.
    static float Stored(const std::string& key) { return PlayerPrefs::GetFloat(key, -1); }
    // A start of the app on that day since the first open (the first open on day 0 before it).
    void StartOnDay(int day) {
        const DateTime first(2024, 3, 4, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
        // Two starts are played, the first open and then the day asked for: day 5 gives 4 March
        // and then 9 March, both at 10:00 UTC. For day 0 both passes use the same moment.
        for (const DateTime& now : {first, DateTime(first.Ticks() + day * DateTime::TicksPerDay, Platform::DateTimeKind::Utc)}) {
            ResetLifecycle();
            // The wall clock is set by its start, and the engine's clock has already run for a
            // while. That time is taken off so that the present moment comes out as wanted: with 2
            // seconds elapsed the start is 09:59:58, and the clock now reads 10:00:00.
            const auto elapsed = static_cast<std::int64_t>(Engine().Clock().Now() * DateTime::TicksPerSecond);
            Platform::WallClock::SetManualStart(DateTime(now.Ticks() - elapsed, Platform::DateTimeKind::Utc));
            Velmo::Ostrel::Core::AppPauseTracker::Init();
            Velmo::Ostrel::Core::SessionTracker::Init();
        }
        // A fatal assertion leaves this helper alone and needs its void return type; the calling
        // test goes on with the failure recorded.
        ASSERT_EQ(Velmo::Ostrel::Core::SessionTracker::DaysSinceFirstOpen(), day);
    }
};

TEST_F(RevenueTrackerTest, AnImpressionIsStoredInEveryFormCountedAndAnnouncedChangedThenAdded) {
    Start();
    std::vector<std::string> heard;
    // The throwing listener is registered first, so the ones after it are heard only if its
    // exception is caught on the way.
    RevenueTracker::AddRevenueChangedListener({"Broken", [](RevenueType, float, float) { throw std::runtime_error("x"); }});
    RevenueTracker::AddRevenueChangedListener({"Changed", [&](RevenueType type, float total, float added) {
                                                   heard.push_back("changed " + std::to_string(static_cast<int>(type)) +
                                                                   " " + std::to_string(total) + " " +
                                                                   std::to_string(added));
                                               }});
    RevenueTracker::AddRevenueAddedListener({"Added", [&](RevenueType type, float added) {
                                                 heard.push_back("added " + std::to_string(static_cast<int>(type)) +
                                                                 " " + std::to_string(added));
                                             }});
    // An eCPM of 2.5 is the price of a thousand impressions, so one impression is worth 2.5 / 1000
    // = 0.0025.
    RevenueTracker::AddAdRevenue(2.5f, AdType::Banner);
    for (const char* suffix : {"", "_Eq0", "_Eq3"})
        EXPECT_FLOAT_EQ(Stored(std::string("OST.AdRevenue.Banner") + suffix), 0.0025f) << suffix;
    EXPECT_FLOAT_EQ(RevenueTracker::GetBannerRevenue(), 0.0025f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenue(), 0.0025f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalAdRevenue(), 0.0025f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenueZerothDayEqualized(), 0.0025f) << "no factors: 1";
    // The changed call carries the new total and then the amount added, and comes before the added
    // call. std::to_string prints six decimals, hence 0.002500.
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 0 0.002500 0.002500", "added 0 0.002500"}))
        << "a broken listener stops none of the others";

    // Emptied so that the next check sees nothing but what the negative amount causes.
    heard.clear();
    RevenueTracker::AddAdRevenue(-1, AdType::Inter);
    EXPECT_TRUE(heard.empty()) << "a negative eCPM is ignored";
    // The -1 here is the fallback of Stored for a missing key, not the eCPM passed in above.
    EXPECT_EQ(Stored("OST.AdRevenue.Inter"), -1) << "nothing stored";
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenue(), 0.0025f);
}

TEST_F(RevenueTrackerTest, StoredTotalsAreTheStartingPointAndAnUnreadableOrNegativeOneCountsAsNone) {
    PlayerPrefs::SetFloat("OST.AdRevenue.Inter", 0.5f);
    PlayerPrefs::SetFloat("OST.AdRevenue.Rewarded", -3);
    PlayerPrefs::SetFloat("OST.TotalMoneySpent", 2);
    Start();
    EXPECT_FLOAT_EQ(RevenueTracker::GetInterRevenue(), 0.5f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetRewardedRevenue(), 0);
    // The stored -3 counts as 0, so the sum is 0.5 + 0 + 2 = 2.5.
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenue(), 2.5f);
    RevenueTracker::AddAdRevenue(100, AdType::Rewarded);
    // The addition starts from 0 and replaces the stored -3: 100 / 1000 = 0.1, not -2.9.
    EXPECT_FLOAT_EQ(Stored("OST.AdRevenue.Rewarded"), 0.1f);
    // Other ad types are kept, but count in no total.
    RevenueTracker::AddAdRevenue(1000, AdType::RewardedInter);
    EXPECT_FLOAT_EQ(Stored("OST.AdRevenue.RewardedInter"), 1);
    // The total grows from 2.5 by the rewarded 0.1 alone; the 1 stored for RewardedInter is left
    // out.
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenue(), 2.6f);
}

// Levels of 1.0 in every plain list, 0.125 and 0.375 for analytics (halves to even), a recurring
// 0.5 and rewarded-only levels 0.5 and 1.5.
TEST_F(RevenueTrackerTest, MilestonesFireWhenReachedOnceAndRecurOncePerAddition) {
    PatchResource("OstrelData.json", {{"FirebaseRevenueEventLevels", json::array({1.0, 0.125, 0.375})},
                                      {"FacebookRevenueEventLevels", json::array({1.0})},
                                      {"AppsflyerRevenueEventLevels", json::array({1.0})},
                                      {"FirebaseRecurringRevenueEventLevels", json::array({0.5, 0})},
                                      {"AppsflyerRecurringRevenueEventLevels", json::array({0.5})},
                                      {"FirebaseRevenueWithRewardedEventLevels", json::array({0.5, 1.5})},
                                      {"AppsflyerRevenueWithRewardedEventLevels", json::array({1.5})}});
    Start();
    RevenueTracker::AddAdRevenue(900, AdType::Inter);  // 0 to 0.9
    // Names carry the level in hundredths: 0.125 gives 12.5, which rounds to 12, and 0.375 gives
    // 37.5, which rounds to 38. Both levels are exact in binary, so they are true ties. The level
    // of 1.0 comes first in the list but is not reached yet.
    EXPECT_EQ(Milestones("analytics"),
              (std::vector<std::string>{"Revenue_Reached_12", "Revenue_Reached_38", "Revenue_Recurred_50"}))
        << "no _Rwd event without rewarded revenue; a level of 0 never recurs";
    EXPECT_EQ(Milestones("attribution"), std::vector<std::string>{"Revenue_Recurred_50"});
    ASSERT_EQ(Events("Revenue_Recurred_50").size(), 1u);
    // The event reports the total after the addition, 0.9, and not the level of 0.5 that set it
    // off.
    EXPECT_NEAR(Events("Revenue_Recurred_50")[0]["revenue"].get<double>(), 0.9, 1e-6) << "the new total";

    RevenueTracker::AddAdRevenue(100, AdType::Inter);  // to 1.0
    RevenueTracker::AddAdRevenue(200, AdType::Inter);  // to 1.2: nothing
    RevenueTracker::AddAdRevenue(400, AdType::Rewarded);  // to 1.6: past 2 x 0.5 and 3 x 0.5 at once
    // There is no Revenue_Reached_50_Rwd: the total passed 0.5 before any rewarded revenue
    // existed, and a level that lies behind is not made up for later. The rewarded addition goes
    // from 1.2 to 1.6 and so crosses 1.5.
    EXPECT_EQ(Milestones("analytics"),
              (std::vector<std::string>{"Revenue_Reached_12", "Revenue_Reached_38", "Revenue_Recurred_50",
                                        "Revenue_Reached_100", "Revenue_Recurred_50", "Revenue_Recurred_50",
                                        "Revenue_Reached_150_Rwd"}));
    EXPECT_NEAR(Events("Revenue_Recurred_50").back()["revenue"].get<double>(), 1.6, 1e-6);
    EXPECT_EQ(Milestones("social"), std::vector<std::string>{"Revenue_Reached_100"});
    EXPECT_EQ(Milestones("attribution"),
              (std::vector<std::string>{"Revenue_Recurred_50", "Revenue_Reached_100", "Revenue_Recurred_50",
                                        "Revenue_Recurred_50", "Revenue_Reached_150_Rwd"}));
}

TEST_F(RevenueTrackerTest, EqualizedMilestonesUseTheFactorOfTheDayAndTheirKeysAsTheyAre) {
    // A factor's place in its list is the day since the first open. The first list feeds the
    // zeroth-day total and the filtered one the third-day total. The empty plain list keeps the
    // ordinary milestones out of the analytics events compared below.
    PatchResource("OstrelData.json",
                  {{"FirebaseRevenueEventLevels", json::array()},
                   {"RevenueEqualizerFactors", json::array({2, 1, 3})},
                   {"FilteredRevenueEqualizerFactors", json::array({0.5, 1, 4})},
                   {"FirebaseEqualizedRevenueEventLevels", json::array({{{"Key", "Half Dollar"}, {"Value", 0.5}}})},
                   {"AppsflyerEqualizedRevenueEventLevels", json::array({{{"Key", "af"}, {"Value", 0.5}}})},
                   {"FirebaseEqualizedFilteredRevenueEventLevels", json::array({{{"Key", "third"}, {"Value", 0.2}}})},
                   {"AppsflyerEqualizedFilteredRevenueEventLevels", json::array()}});
    StartOnDay(0);
    Start();
    RevenueTracker::AddAdRevenue(300, AdType::Inter);  // 0.3: 0.6 zeroth-day, 0.15 third-day
    EXPECT_FLOAT_EQ(Stored("OST.AdRevenue.Inter_Eq0"), 0.6f);
    EXPECT_FLOAT_EQ(Stored("OST.AdRevenue.Inter_Eq3"), 0.15f);
    // The zeroth-day total of 0.6 is past 0.5, but the third-day total of 0.15 is still short of
    // 0.2. The key goes into the name unchanged, space included.
    EXPECT_EQ(Milestones("analytics"), std::vector<std::string>{"Revenue_Reached_Half Dollar_Eq0"});
    EXPECT_EQ(Milestones("attribution"), std::vector<std::string>{"Revenue_Reached_af_Eq0"});

    StartOnDay(5);  // past both lists: the factor is 1
    RevenueTracker::AddIAPRevenue(0.1f);
    EXPECT_FLOAT_EQ(Stored("OST.TotalMoneySpent_Eq0"), 0.1f);
    EXPECT_FLOAT_EQ(Stored("OST.TotalMoneySpent_Eq3"), 0.1f);
    // 0.15 from day 0 plus 0.1 at today's factor of 1; the old part is not weighed again. This
    // also takes the total past 0.2, which sets off the event checked next.
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenueThirdDayEqualized(), 0.25f) << "earlier additions keep their factor";
    EXPECT_EQ(Milestones("analytics").back(), "Revenue_Reached_third_Eq3");
    EXPECT_FLOAT_EQ(RevenueTracker::GetZerothDayEqualizedRevenue(1), 1);
}

TEST_F(RevenueTrackerTest, TheFirstPurchaseOfAnEligiblePlayerIsTimedBeforeTheTotalsChange) {
    // A player who opened the app today and has played an hour and a half.
    using Velmo::Ostrel::Core::SessionTracker;
    // The same day is stored for the first open and the last session, so zero days lie between the
    // first open and the purchase. These keys must be written before SessionTracker::Init.
    const std::string today = DateTime::UtcNow().ToString(SessionTracker::DATE_TIME_FORMAT);
    PlayerPrefs::SetString(SessionTracker::FIRST_OPEN_KEY, today);
    PlayerPrefs::SetString(SessionTracker::LAST_SESSION_KEY, today);
    PlayerPrefs::SetFloat(SessionTracker::TOTAL_TIME_KEY, 5400);
    ResetLifecycle();
    Velmo::Ostrel::Core::AppPauseTracker::Init();
    SessionTracker::Init();
    Start();
    RevenueTracker::Init();
    ASSERT_TRUE(RevenueTracker::GetFirstPurchaseEligibility()) << "a new user";
    EXPECT_TRUE(RevenueTracker::IsFirstPurchase());
    std::vector<float> totals;
    RevenueTracker::AddRevenueChangedListener({"Changed", [&](RevenueType type, float total, float) {
                                                   EXPECT_EQ(type, RevenueType::IAP);
                                                   totals.push_back(total);
                                               }});
    RevenueTracker::AddIAPRevenue(2);
    RevenueTracker::AddIAPRevenue(1);
    // The event has to be timed while the money spent is still 0, which is why it precedes the
    // change of totals. The 5400 stored seconds are 1.5 hours, sent as text with two decimals,
    // while the days are sent as a number.
    EXPECT_EQ(Events("time_to_first_purchase"),
              std::vector<json>{json::parse(R"({"SinceFirstOpen":0,"SinceFirstOpenActive":"1.50"})")})
        << "once: the second purchase finds money spent";
    EXPECT_FLOAT_EQ(Stored("OST.TotalMoneySpent"), 3);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalPurchased(), 3);
    EXPECT_EQ(totals, (std::vector<float>{2, 3}));
    EXPECT_EQ(Velmo::Ostrel::GameData::Analytics::GetUserProperty("totalPurchased"), "3");
    EXPECT_FALSE(RevenueTracker::IsFirstPurchase());
}

TEST_F(RevenueTrackerTest, OnlyANewUserMayMakeTheFirstPurchaseEvent) {
    // The first version on record is what makes this player an existing one, and it must be stored
    // before Init settles the eligibility.
    PlayerPrefs::SetString(Velmo::Ostrel::Core::UserData::FIRST_VERSION_KEY, "0.0.1");
    Start();
    RevenueTracker::Init();
    EXPECT_FALSE(RevenueTracker::GetFirstPurchaseEligibility());
    RevenueTracker::AddIAPRevenue(2);
    EXPECT_TRUE(Events("time_to_first_purchase").empty());
}

TEST_F(RevenueTrackerTest, TheServiceLogListsTheTotalsTheFlagAndTodaysFactors) {
    // One factor covers day 0 of the zeroth-day total; the third-day total gets no list here and
    // keeps a factor of 1.
    PatchResource("OstrelData.json", {{"RevenueEqualizerFactors", json::array({1.5})}});
    Start();
    RevenueTracker::SetFirstPurchaseEligibility(1);
    RevenueTracker::AddAdRevenue(500, AdType::Inter);
    RevenueTracker::AddIAPRevenue(2);
    // The plain total is 0.5 + 2 = 2.5, and the zeroth-day one 2.5 x 1.5 = 3.75. The whole text is
    // compared, so a change in the order or number format of the log fails here.
    EXPECT_EQ(RevenueTracker::GetServiceLog(),
              "total revenue: 2.5\nad revenue: 0.5\niap revenue: 2\nbanner revenue: 0\ninter revenue: 0.5\n"
              "rewarded revenue: 0\nfirst purchase eligibility: True\nzeroth day equalized revenue: 3.75\n"
              "third day equalized revenue: 2.5\ncurrent zeroth day factor: 1.5\ncurrent third day factor: 1");
}

}  // namespace
}  // namespace SdkTests
