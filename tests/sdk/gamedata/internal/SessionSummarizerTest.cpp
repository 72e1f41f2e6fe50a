// The session summary: what a session brought, summed in the preferences store across restarts,
// sent to analytics at the next session's start and its ad revenue to attribution 5 s later.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SessionClock.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FPSTracker.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/gamedata/internal/SessionSummarizer.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::SessionTracker;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::GameData::AppsFlyer;
using Velmo::Ostrel::GameData::FPSTracker;
using Velmo::Ostrel::GameData::RevenueTracker;
using Velmo::Ostrel::GameData::Internal::SessionSummarizer;
using Velmo::Ostrel::Monetization::AdType;

// Fixture whose tests begin with the app already started once. Tests move on to another session
// either with Background, which keeps the services running, or with StartAgain, which rebuilds
// them over the same preferences store.
class SessionSummarizerTest : public SessionClock<AnalyticsTest> {
protected:
    SessionSummarizerTest() { ownResources = true; }
    void SetUp() override {
        SessionClock<AnalyticsTest>::SetUp();
        // Runs after the base SetUp, so the services start on the clock and engine prepared there.
        Start();
    }
    // The services a start of the app makes, in the start-up's order, attribution ready.
    void Start() {
        StartAnalytics();
        AppPauseTracker::Init();
        SessionTracker::Init();
        UserData::Init();
        FPSTracker::Init();
        AppsFlyer::EarlyInit();
        // Comes after the session, user data and frame-rate services, whose values the summary
        // carries as dur, uday, l_lvl and fps.
        SessionSummarizer::Init();
        AppsFlyer::Init();
        RunFrames(1);
    }
    // A start of the app that long after this one went to the background.
    void StartAgain(double secondsLater) {
        Engine().SetPause(true);
        RunFrames(1);
        // Taken before the engine restarts and set again after the resets, so the gap is measured
        // from the moment the app went to the background. SetNow has to come before Start, because
        // the services read the time as they initialize to tell a new session from a continued
        // one.
        const Platform::DateTime at(Platform::DateTime::UtcNow().Ticks() +
                                        static_cast<std::int64_t>(secondsLater * Platform::DateTime::TicksPerSecond),
                                    Platform::DateTimeKind::Utc);
        RestartEngine();
        ResetLifecycle();
        ResetDataServices();
        SetNow(at);
        Start();
    }
    // An ad of that cause covering the game for that many seconds of realtime.
    void Ad(PauseReason cause, double seconds) {
        AppPauseTracker::NotifyPause(cause);
        // A single frame that lasts the whole ad, so the time between pause and resume is exactly
        // the given number of seconds.
        RunFrames(1, seconds);
        AppPauseTracker::NotifyResume(cause);
    }
    // Attribution also receives events of other names, so the calls are filtered by name and just
    // their values kept, in call order.
    std::vector<json> AttributionSummaries() const {
        std::vector<json> values;
        for (const json& call : Calls("attribution", "event"))
            if (call["name"] == "Session_Summary") values.push_back(call["values"]);
        return values;
    }
};

TEST_F(SessionSummarizerTest, TheNextSessionSendsWhatThisOneBroughtAndStartsAgainFromZero) {
    UserData::SetProgress(2);
    // Ad revenue is given per thousand impressions: 12 and 2.5 add up to 14.5, which is 0.0145 in
    // the summary. The RewardedInter amount of 100 would make it 0.1145 if it were counted.
    RevenueTracker::AddAdRevenue(12, AdType::Inter);
    RevenueTracker::AddAdRevenue(2.5f, AdType::Banner);
    RevenueTracker::AddAdRevenue(100, AdType::RewardedInter);
    RevenueTracker::AddIAPRevenue(1.99f);
    Ad(PauseReason::Interstitial, 300);
    Ad(PauseReason::RewardedVideo, 60);
    Analytics::LogLevelEndEvent(1, true, 42.5f);
    Analytics::LogLevelEndEvent(2, true, 7.5f);
    EXPECT_TRUE(Events("Session_Summary").empty()) << "the first session of the install sends nothing";

    // The restart comes 60 s after the app went to the background, which continues the session, so
    // the totals gathered so far have to survive in the store. The new start also records progress
    // 2 as the first level, before progress 3 is set below.
    StartAgain(60);
    EXPECT_TRUE(Events("Session_Summary").empty()) << "a restart within the session sends nothing";
    UserData::SetProgress(3);
    EXPECT_EQ(PlayerPrefs::GetFloat(SessionSummarizer::INTER_DURATION_KEY, 0), 120) << "kept across the restart";

    // 1801 s in the background ends the session, so the summary goes out without another restart.
    Background(1801);
    const std::vector<json> summaries = Events("Session_Summary");
    ASSERT_EQ(summaries.size(), 1u);
    const json& summary = summaries[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : summary.items()) keys.push_back(key);
    // Compared as a vector, so the order of the keys is checked along with their names.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"value", "value_iap", "currency", "dur", "f_lvl", "l_lvl", "uday", "inter_dur",
                                        "rewarded_dur", "level_dur", "fps", "spike", "unstable_dur"}));
    EXPECT_NEAR(summary["value"].get<double>(), 0.0145, 1e-7) << "RewardedInter is not counted";
    EXPECT_NEAR(summary["value_iap"].get<double>(), 1.99, 1e-6);
    EXPECT_EQ(summary["currency"], "USD");
    EXPECT_NEAR(summary["dur"].get<double>(), SessionTracker::PreviousSessionLength(), 1e-3);
    EXPECT_EQ(summary["f_lvl"], 2) << "the progress the restart found, as the session had none stored";
    EXPECT_EQ(summary["l_lvl"], 3);
    EXPECT_EQ(summary["uday"], 1);
    EXPECT_EQ(summary["inter_dur"], 120) << "an interstitial counts 120 s at most";
    EXPECT_EQ(summary["rewarded_dur"], 60);
    EXPECT_EQ(summary["level_dur"], 50);
    EXPECT_EQ(summary["fps"], 0) << "the stability never changed";
    EXPECT_EQ(summary["spike"], 0);
    EXPECT_EQ(summary["unstable_dur"], 0);

    // The default of -1 differs from the expected 0, so a key that was merely deleted would fail
    // here: the totals have to be written back as zero.
    EXPECT_EQ(PlayerPrefs::GetFloat(SessionSummarizer::AD_REVENUE_KEY, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat(SessionSummarizer::REWARDED_DURATION_KEY, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(SessionSummarizer::FIRST_LEVEL_KEY, -1), 3) << "the next session begins at 3";

    // Four frames of 1 s stay within the 5 s delay, and the two after them pass it.
    RunFrames(4, 1);
    EXPECT_TRUE(AttributionSummaries().empty());
    RunFrames(2, 1);
    ASSERT_EQ(AttributionSummaries().size(), 1u);
    EXPECT_EQ(AttributionSummaries()[0], json::parse(R"({"af_revenue":"0.0145","af_currency":"USD"})"));
}

TEST_F(SessionSummarizerTest, TheRevenueToAttributionIsRoundedToFiveDecimalsHalvesToEven) {
    // 15.625 has an exact float form and a thousandth of it is 1/64, so the value is a true tie
    // between 0.01562 and 0.01563. The even last digit wins, where rounding halves up would send
    // 0.01563. Being exact, it can also be compared with EXPECT_EQ below.
    RevenueTracker::AddAdRevenue(15.625f, AdType::Rewarded);  // 0.015625 exactly
    Background(1801);
    ASSERT_EQ(Events("Session_Summary").size(), 1u);
    EXPECT_EQ(Events("Session_Summary")[0]["value"], 0.015625) << "unrounded to analytics";
    RunFrames(6, 1);
    ASSERT_EQ(AttributionSummaries().size(), 1u);
    EXPECT_EQ(AttributionSummaries()[0]["af_revenue"], "0.01562");
}

TEST_F(SessionSummarizerTest, EachChangeOfStabilityStoresTheFrameRateTotals) {
    // Plays that many seconds at a steady rate: play(60, 6) runs 360 frames of 1/60 s.
    const auto play = [this](double fps, double seconds) { RunFrames(static_cast<int>(seconds * fps), 1.0 / fps); };
    play(60, 6);
    // The dip to 30 fps is long enough to count as one spike, and the 8 s at 60 fps after it let
    // the tracker become stable again, so both changes happen before the session ends.
    play(30, 2);
    play(60, 8);
    ASSERT_EQ(FPSTracker::SpikeCount(), 1);
    Background(1801);
    ASSERT_EQ(Events("Session_Summary").size(), 1u);
    const json summary = Events("Session_Summary")[0];
    // By the end of the dip 420 frames have taken 8 s, an average of 52.5, and over all 16 s it is
    // 56.25, so the bound of 50 holds wherever in the last stretch the totals were stored.
    EXPECT_GT(summary["fps"].get<double>(), 50);
    EXPECT_EQ(summary["spike"], 1);
    EXPECT_NEAR(summary["unstable_dur"].get<double>(), 1.7, 1e-4);
}

TEST_F(SessionSummarizerTest, TheServiceLogListsTheSession) {
    RevenueTracker::AddIAPRevenue(2);
    const std::string log = SessionSummarizer::GetServiceLog();
    // rfind from position 0 tests for a prefix. The session length itself varies with the frames
    // run, so the match stops before its value and resumes at the next row.
    EXPECT_EQ(log.rfind("current level: 0\nactive day count: 1\nsession length: ", 0), 0u) << log;
    EXPECT_NE(log.find("\nsession first level: 0\nsession ad revenue: 0\nsession iap revenue: 2\n"
                       "session interstitial duration: 0\nsession rewarded duration: 0\n"
                       "session level duration: 0\naverage fps: 0\nspike count: 0\ntotal unstable duration: 0"),
              std::string::npos)
        << log;
}

}  // namespace
}  // namespace SdkTests
