// The offline ad penalty: interstitial opportunities counted per session, stored at the next
// background, and the level an offline player with a low watched share gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/monetization/PenaltyManager.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::PlayerPrefs;
using Velmo::Ostrel::Monetization::Penalty;
using Velmo::Ostrel::Monetization::PenaltyManager;

// Drives the static PenaltyManager through whole app runs: stored counts and remote values go in
// first, Begin starts the SDK's parts, and Background and SetOnline then move time and the
// connection. The level comes from the watched share over a window of sessions, and the tests read
// it from Status or hear it through listeners. Counts live in memory until a background writes
// them to PlayerPrefs as comma-separated text, one entry per session. Since Init reads what is
// stored, Stored and Remote only work when called before Begin.
class PenaltyManagerTest : public SdkTest {
protected:
    // The counts stored by earlier runs, oldest session first.
    static void Stored(const std::string& watched, const std::string& missed) {
        PlayerPrefs::SetString(PenaltyManager::WATCHED_INTERSTITIAL_DATA_KEY, watched);
        PlayerPrefs::SetString(PenaltyManager::MISSED_INTERSTITIAL_DATA_KEY, missed);
    }
    static void Remote(const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[PenaltyManager::PENALTY_CONFIG_KEY] = value;
    }
    // The app's start as the SDK's phases make it (a first session unless stored sessions say
    // otherwise), on a device online or not, at the player's progress.
    void Begin(bool online = true, int progress = 60) {
        // The connection and the progress are set before anything starts, and PenaltyManager::Init
        // comes last, because several tests read Status right after Begin without running a frame.
        Engine().SetReachable(online);
        PlayerPrefs::SetInt(Velmo::Ostrel::Core::UserData::PROGRESS_KEY, progress);
        Velmo::Ostrel::Core::AppPauseTracker::Init();
        Velmo::Ostrel::Core::ConnectionListener::Init();
        Velmo::Ostrel::Core::SessionTracker::Init();
        PenaltyManager::Init();
    }
    // The app in the background for that long; back a frame later.
    void Background(double seconds) {
        Engine().SetPause(true);
        // The wall clock is its start plus the engine's running time. Moving the start to the
        // wanted moment minus that running time makes UtcNow jump while the engine's own clock
        // stays put: after 2 s of running, a stay of 60 s sets the start 58 s past the old
        // present.
        const auto elapsed = static_cast<std::int64_t>(Engine().Clock().Now() * DateTime::TicksPerSecond);
        const DateTime later(DateTime::UtcNow().Ticks() + static_cast<std::int64_t>(seconds * DateTime::TicksPerSecond),
                             Platform::DateTimeKind::Utc);
        Platform::WallClock::SetManualStart(DateTime(later.Ticks() - elapsed, Platform::DateTimeKind::Utc));
        Engine().SetPause(false);
        // Frames of zero length let the return be handled without adding time to the stay.
        RunFrames(2, 0);
    }
    // The connection as the SDK's poll (every 5 s) reports it.
    void SetOnline(bool online) {
        Engine().SetReachable(online);
        // Eleven frames of 0.5 s make 5.5 s, just past one poll; fewer than ten would not reach
        // it.
        RunFrames(11, 0.5);
    }
    // The fallback text tells a key that was never written from one that holds an empty text.
    static std::string StoredWatched() { return PlayerPrefs::GetString(PenaltyManager::WATCHED_INTERSTITIAL_DATA_KEY, "absent"); }
    static std::string StoredMissed() { return PlayerPrefs::GetString(PenaltyManager::MISSED_INTERSTITIAL_DATA_KEY, "absent"); }
};

TEST_F(PenaltyManagerTest, ANewInstallCountsItsFirstSessionAndStoresItAtTheNextBackground) {
    Begin();
    EXPECT_EQ(PenaltyManager::SessionCount(), 10);
    EXPECT_EQ(PenaltyManager::MinimumProgress(), 50);
    EXPECT_EQ(PenaltyManager::Thresholds(), (std::vector<float>{0.1f, 0.25f, 0.5f, 0.75f}));
    // The current session has its own entry from the start, at 0, before anything is counted.
    EXPECT_EQ(PenaltyManager::WatchedInterstitialData(), std::vector<int>{0});
    PenaltyManager::RegisterInterstitialWatched();
    PenaltyManager::RegisterInterstitialWatched();
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_EQ(StoredWatched(), "absent") << "kept until the app goes to the background";
    EXPECT_FLOAT_EQ(PenaltyManager::GetWatchedInterstitialRatio(), 2.0f / 3);
    Background(60);
    EXPECT_EQ(StoredWatched(), "2");
    EXPECT_EQ(StoredMissed(), "1");
    EXPECT_EQ(PenaltyManager::WatchedInterstitialData(), std::vector<int>{2}) << "a minute away is the same session";
    // The session limit lies somewhere above the 60 s used before and no higher than these 1801 s,
    // one second over half an hour.
    Background(1801);
    PenaltyManager::RegisterInterstitialMissed();
    // The shortest stay is enough to write the counts; at 1 s it does not open a third session.
    Background(1);
    EXPECT_EQ(StoredWatched(), "2,0") << "a new session adds an entry";
    EXPECT_EQ(StoredMissed(), "1,1");
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None) << "no full window of sessions yet";
}

TEST_F(PenaltyManagerTest, TheEleventhSessionDropsTheOldestEntryOfBoth) {
    // Ten stored sessions and the new one make eleven for a window of ten, so the leading 1 goes
    // and a 0 is added at the end. The missed counts shift with them, which keeps the two lists
    // aligned by session.
    Stored("1,2,3,4,5,6,7,8,9,10", "0,0,0,0,0,0,0,0,0,1");
    Begin();
    EXPECT_EQ(PenaltyManager::WatchedInterstitialData(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    EXPECT_EQ(PenaltyManager::MissedInterstitialData(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
}

// One row of the level table. The name also serves as the test's name, so it may hold only
// letters, digits and underscores.
struct LevelCase {
    const char* name;
    // The sums over the sessions on record.
    int watched;
    int missed;
    int progress;
    bool online;
    Penalty level;
    // Stored by earlier runs; this start adds its own.
    int sessions = 10;
};
// googletest finds this by the argument's namespace and prints the name in place of the struct's
// raw bytes, so it must stay in the same namespace as LevelCase.
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class PenaltyLevelTest : public PenaltyManagerTest, public ::testing::WithParamInterface<LevelCase> {};

// The counts lie in the newest stored session, which this start keeps; the oldest goes.
TEST_P(PenaltyLevelTest, AnOfflinePlayerGetsTheThresholdsAboveTheWatchedShare) {
    const LevelCase& c = GetParam();
    std::string watched = "0", missed = "0";
    // The loop leaves sessions - 1 zeros, and the count is added as the last entry. With 10 that
    // makes ten entries, and this start's own fills the window after the oldest goes; with 8 the
    // start makes only nine, one short of the window.
    for (int i = 1; i < c.sessions - 1; ++i) watched += ",0", missed += ",0";
    Stored(watched + "," + std::to_string(c.watched), missed + "," + std::to_string(c.missed));
    Begin(c.online, c.progress);
    EXPECT_EQ(PenaltyManager::Status(), c.level);
}

// The level is the number of thresholds strictly above the share. For 6 of 20 the share is 0.3,
// below 0.5 and 0.75, hence two and Yellow; 5 of 20 equals 0.25, which does not count, so it is
// Yellow too. A share of 0 lies under all four and gives Black. With nothing counted at all the
// share is taken as 1, so no division by zero arises.
INSTANTIATE_TEST_SUITE_P(
    Shares, PenaltyLevelTest,
    ::testing::Values(LevelCase{"share_0_3_is_Yellow", 6, 14, 60, false, Penalty::Yellow},
                      LevelCase{"share_0_25_exactly_is_Yellow", 5, 15, 60, false, Penalty::Yellow},
                      LevelCase{"share_0_75_exactly_is_None", 15, 5, 60, false, Penalty::None},
                      LevelCase{"share_0_5_is_Green", 10, 10, 60, false, Penalty::Green},
                      LevelCase{"share_0_1_is_Red", 1, 9, 60, false, Penalty::Red},
                      LevelCase{"nothing_watched_is_Black", 0, 3, 60, false, Penalty::Black},
                      LevelCase{"nothing_missed_is_a_share_of_1", 0, 0, 60, false, Penalty::None},
                      LevelCase{"progress_49_is_below_the_minimum", 0, 3, 49, false, Penalty::None},
                      LevelCase{"online_there_is_no_level", 0, 3, 60, true, Penalty::None},
                      LevelCase{"nine_sessions_on_record_are_no_full_window", 0, 3, 60, false, Penalty::None, 8}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

TEST_F(PenaltyManagerTest, TheNetworksReturnEndsTheLevelAndItsLossRecomputesIt) {
    Stored("0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,4");
    Begin(false);
    ASSERT_EQ(PenaltyManager::Status(), Penalty::Black);
    std::vector<std::string> heard;
    // Adding a listener does not call it with the present level: the first entry heard is the
    // later change to 0.
    PenaltyManager::AddListener({"Scene", [&](Penalty level) { heard.push_back("scene " + std::to_string(static_cast<int>(level))); }});
    PenaltyManager::AddPersistentListener(
        {"Lasting", [&](Penalty level) { heard.push_back("lasting " + std::to_string(static_cast<int>(level))); }});
    SetOnline(true);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
    SetOnline(false);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Black);
    // Both listeners hear a change once, the scene's before the lasting one. The numbers are the
    // levels' values, 0 for None and 4 for Black.
    EXPECT_EQ(heard, (std::vector<std::string>{"scene 0", "lasting 0", "scene 4", "lasting 4"}));
    heard.clear();
    Engine().Scenes().LoadScene("Next");
    // Counting recomputes the level at once, with no frame in between: 0.2 lies under three
    // thresholds, so Black falls to Red, value 3.
    PenaltyManager::RegisterInterstitialWatched();  // 1 watched of 5: a share of 0.2
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Red);
    EXPECT_EQ(heard, std::vector<std::string>{"lasting 3"}) << "the scene's listeners left with it";
}

TEST_F(PenaltyManagerTest, APurchaseEndsTheLevelForTheRunButAForcedLevelStillApplies) {
    Stored("0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,4");
    Begin(false);
    ASSERT_EQ(PenaltyManager::Status(), Penalty::Black);
    PenaltyManager::RegisterInAppPurchase();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None) << "offline and counted, yet no level";
    PenaltyManager::ForcePenaltyStatus(Penalty::Red);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Red);
    // Forcing None lifts the forced level and returns to the computed one. That is None here only
    // because the purchase still holds; the counts alone gave Black before it.
    PenaltyManager::ForcePenaltyStatus(Penalty::None);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
}

TEST_F(PenaltyManagerTest, AForcedLevelAppliesAtOnceEvenOnlineAndOfflineItOutranksTheCounts) {
    Begin(true);
    PenaltyManager::ForcePenaltyStatus(Penalty::Yellow);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Yellow);
    // Losing the connection makes the manager compute the level again, which is the moment a
    // forced level could be overwritten.
    SetOnline(false);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Yellow) << "a first session has no level of its own";
}

TEST_F(PenaltyManagerTest, APlayerWhoPaidIsExemptAndCountsNothing) {
    // The amount spent must be stored before Begin. The counts are those that give Black
    // elsewhere, so the None below comes from the payment.
    PlayerPrefs::SetFloat("OST.TotalMoneySpent", 0.99f);
    Stored("0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,4");
    Begin(false);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
    // A session count of 0 means counting is off: the lists stay empty and the background writes
    // nothing over the stored text.
    EXPECT_EQ(PenaltyManager::SessionCount(), 0);
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_TRUE(PenaltyManager::MissedInterstitialData().empty());
    Background(1);
    EXPECT_EQ(StoredMissed(), "0,0,0,0,0,0,0,0,0,4") << "the record stays as it was";
}

// A field missing from the remote value does not fall back to the built-in default: an absent
// session limit is 0, not 10, and absent thresholds are an empty list. Only the minimum progress
// becomes 50 again, while an explicit 0 is kept.
TEST_F(PenaltyManagerTest, ARemoteValueReplacesTheDefaultWhole) {
    struct Case {
        const char* name;
        const char* value;
        int sessions;
        int minimum;
        std::vector<float> thresholds;
    };
    // Thresholds are given in percent and held as shares, 50 becoming 0.5. No more than four are
    // kept, one for each level above None.
    const Case cases[] = {
        {"six thresholds: the first four", R"({"session_limit": 3, "minimum_progress": 5, "thresholds": [1, 2, 3, 4, 5, 6]})",
         3, 5, {0.01f, 0.02f, 0.03f, 0.04f}},
        {"no session limit: counting is off", R"({"minimum_progress": 5, "thresholds": [50]})", 0, 5, {0.5f}},
        {"a negative session limit counts as none", R"({"session_limit": -2, "minimum_progress": 5, "thresholds": [50]})",
         0, 5, {0.5f}},
        {"no minimum progress: 50", R"({"session_limit": 2, "thresholds": [50]})", 2, 50, {0.5f}},
        {"no thresholds: no level", R"({"session_limit": 2, "minimum_progress": 0})", 2, 0, {}},
    };
    for (const Case& c : cases) {
        // The manager's state is static, so each pass has to clear it, and the lifecycle with it,
        // before the next value is set and read by Begin.
        Velmo::Ostrel::Core::Internal::Initializer::ResetMonetizationForTests();
        ResetLifecycle();
        Remote(c.value);
        Begin(false);
        EXPECT_EQ(PenaltyManager::SessionCount(), c.sessions) << c.name;
        EXPECT_EQ(PenaltyManager::MinimumProgress(), c.minimum) << c.name;
        EXPECT_EQ(PenaltyManager::Thresholds(), c.thresholds) << c.name;
        PenaltyManager::RegisterInterstitialMissed();
        EXPECT_EQ(PenaltyManager::MissedInterstitialData().empty(), c.sessions == 0) << c.name;
    }
}

TEST_F(PenaltyManagerTest, TwoThresholdsRaiseTheLevelToYellowAtMost) {
    // Nothing was watched, so the share of 0 lies under both thresholds, and two of them reach
    // Yellow and no further. Progress 0 against a minimum of 0 shows that the minimum itself
    // qualifies.
    Remote(R"({"session_limit": 2, "minimum_progress": 0, "thresholds": [50, 75]})");
    Stored("0,0", "3,3");
    Begin(false, 0);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Yellow);
}

TEST_F(PenaltyManagerTest, AStoredCountThatIsNoNumberIsSkipped) {
    Stored("1,x,2,,3", "4,5, 6 ");
    Begin();
    // A part that is no number is dropped, not read as 0, so five parts leave three counts before
    // this session's 0. Spaces around a number, as in " 6 ", do no harm.
    EXPECT_EQ(PenaltyManager::WatchedInterstitialData(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(PenaltyManager::MissedInterstitialData(), (std::vector<int>{4, 5, 6, 0}));
}

}  // namespace
}  // namespace SdkTests
