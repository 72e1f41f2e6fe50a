/*
 * Plays app starts, play time, ad pauses and time in the background on a simulated clock, then
 * checks the sessions and days that SessionTracker counts. A start sets the clock and initialises
 * AppPauseTracker before SessionTracker, which reads what the last run left in PlayerPrefs. Frames
 * of ten seconds then stand for play, and pauses reach the tracker through AppPauseTracker.
 * Results are read from the tracker's getters, from the stored texts and from the recorded
 * analytics calls. A second start within a test acts as a relaunch after the process died, since
 * nothing ends the first run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/SessionClock.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::SessionTracker;
using Day = SessionTracker::DayOfWeek;

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

DateTime Plus(const DateTime& time, double seconds) {
    // The sum is done in whole ticks, and the cast drops any fraction of a tick.
    return DateTime(time.Ticks() + static_cast<std::int64_t>(seconds * DateTime::TicksPerSecond), DateTimeKind::Utc);
}

// Monday 4 March 2024, 10:00 UTC.
const DateTime FirstStart = Utc(2024, 3, 4, 10);

class SessionTrackerTest : public SessionClock<SdkTest> {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The shipped user-property settings, as the splash phase loads them.
        Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
        Velmo::Ostrel::GameData::Analytics::Init();
        RunFrames(1);
    }
    // A start of the app: the tracker's state is that of a fresh process, its stored values stay.
    void StartAt(const DateTime& now) {
        // The clock is set after the reset and before the trackers start, because SessionTracker
        // takes the start time of the session from it.
        ResetLifecycle();
        SetNow(now);
        AppPauseTracker::Init();
        SessionTracker::Init();
    }
    // Play time: frames of ten seconds.
    void Play(int seconds) { RunFrames(seconds / 10, 10); }

    // Gives the parameters of each event with this name, oldest first, so back() is the latest.
    // The defaults let calls of other kinds pass through the filter without a throw.
    std::vector<json> Events(std::string_view name) const {
        std::vector<json> found;
        for (const json& call : VendorCalls("analytics"))
            if (call.value("call", "") == "event" && call.value("name", "") == name)
                found.push_back(call["parameters"]);
        return found;
    }
    // Gives each value the property was set to, in order, so a test sees its whole history and not
    // just the last value.
    std::vector<std::string> Property(std::string_view name) const {
        std::vector<std::string> values;
        for (const json& call : VendorCalls("analytics"))
            if (call.value("call", "") == "user_property" && call.value("name", "") == name)
                values.push_back(call.value("value", ""));
        return values;
    }
    // Names of events of every kind, for checks that nothing else was sent.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const json& call : VendorCalls("analytics"))
            if (call.value("call", "") == "event") names.push_back(call.value("name", ""));
        return names;
    }
};

TEST_F(SessionTrackerTest, TheFirstStartOpensSessionOneOnDayZero) {
    int sessions = 0;
    int days = 0;
    // The listeners are added before the start, so that the very first session and day reach them.
    // StartAt is not used here, and its steps are written out below.
    SessionTracker::AddSessionStartListener({"Session", [&] { ++sessions; }});
    SessionTracker::AddNewDayListener({"Day", [&] { ++days; }});
    SetNow(FirstStart);
    AppPauseTracker::Init();
    SessionTracker::Init();
    RunFrames(1);
    // The month comes first in stored dates: this is 4 March.
    EXPECT_EQ(PlayerPrefs::GetString("OST.FirstOpen", ""), "03/04/2024 10:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("OST.LastSessionDateTime", ""), "03/04/2024 10:00:00");
    EXPECT_EQ(SessionTracker::GetSessionCount(), 1);
    EXPECT_EQ(SessionTracker::GetActiveDayCount(), 1);
    EXPECT_TRUE(SessionTracker::IsFirstSessionEver());
    EXPECT_TRUE(SessionTracker::IsFirstSessionToday());
    EXPECT_TRUE(SessionTracker::IsFirstOpen());
    EXPECT_EQ(SessionTracker::DaysSinceFirstOpen(), 0);
    // The two numbers start differently: day is the distance from the first open and begins at 0,
    // while active_day counts days with a session and begins at 1.
    EXPECT_EQ(Events("first_week_daily_login"), (std::vector<json>{json::parse(R"({"day":0,"active_day":1})")}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"first_week_daily_login"})) << "no retention, no force quit";
    EXPECT_EQ(Property("sessionCount"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(PlayerPrefs::GetString("OST.Session.LastScene", ""), Engine().Scenes().ActiveScene().Name());
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(days, 1);
}

TEST_F(SessionTrackerTest, AGapOfMoreThanHalfAnHourStartsANewSession) {
    StartAt(FirstStart);
    Play(120);
    // The limit itself still belongs to the old session; only the 1801 s further down go past it.
    Background(1800);
    EXPECT_FALSE(SessionTracker::IsNewSession()) << "exactly 1800 s continues";
    EXPECT_EQ(SessionTracker::GetSessionCount(), 1);
    EXPECT_FLOAT_EQ(SessionTracker::LastBackgroundLength(), 1800);
    // The 1800 s in the background are not part of the session's length.
    EXPECT_FLOAT_EQ(SessionTracker::SessionLength(), 120);
    Play(60);
    Background(1801);
    EXPECT_TRUE(SessionTracker::IsNewSession());
    EXPECT_EQ(SessionTracker::GetSessionCount(), 2);
    // The session that has just ended covers both stretches of play, 120 + 60 = 180 s, because the
    // first gap did not split it.
    EXPECT_FLOAT_EQ(SessionTracker::PreviousSessionLength(), 180);
    EXPECT_EQ(SessionTracker::PreviousSessionStart().Ticks(), FirstStart.Ticks());
    EXPECT_FALSE(SessionTracker::IsFirstSessionEver());
    EXPECT_EQ(Property("sessionCount"), (std::vector<std::string>{"1", "2"}));
    // Set once only, when the second session starts, and it holds the day of the session before it
    // as year, month and day.
    EXPECT_EQ(Property("lastSessionTime"), (std::vector<std::string>{"20240304"}));
}

TEST_F(SessionTrackerTest, DaysCountFromTheFirstOpenNotTheCalendar) {
    StartAt(Utc(2024, 3, 4, 23));
    // Nine hours are far above the session limit, so a new session starts, but fewer than 24 hours
    // have passed since the first open and the day number stays 0.
    Background(9 * 3600);  // 08:00 the next calendar day
    EXPECT_TRUE(SessionTracker::IsFirstSessionToday());
    EXPECT_EQ(SessionTracker::DaysSinceFirstOpen(), 0);
    EXPECT_EQ(SessionTracker::GetActiveDayCount(), 1);
    StartAt(Utc(2024, 3, 11, 23));  // exactly seven days after the first open
    EXPECT_EQ(SessionTracker::DaysSinceFirstOpen(), 7);
    EXPECT_EQ(Events("retention_7").size(), 1u);
    // The first open was at 23:00 on 4 March, so 23:00 on 11 March is 168 hours later, the first
    // moment of day 7. It is only the second day with a session, hence active_day 2.
    EXPECT_EQ(Events("first_week_daily_login").back(), json::parse(R"({"day":7,"active_day":2})"));
    // The second start finds that the first run was left in the scene Main and reports it.
    EXPECT_EQ(Events("user_force_quit"), (std::vector<json>{json::parse(R"({"screen":"Main"})")}));
    StartAt(Utc(2024, 3, 12, 23, 30));
    EXPECT_EQ(SessionTracker::DaysSinceFirstOpen(), 8);
    // The two events are those of days 0 and 7. The start on 12 March is 8 days and 30 minutes
    // after the first open.
    EXPECT_EQ(Events("first_week_daily_login").size(), 2u) << "nothing on day 8";
    // Days 0, 7 and 8 had a session, which makes three.
    EXPECT_EQ(SessionTracker::GetActiveDayCount(), 3) << "days without a session are never counted";
}

TEST_F(SessionTrackerTest, DailyPlayTimeCrossingFifteenMinutesAndAnHourIsSentOnce) {
    StartAt(FirstStart);
    // 89 frames of ten seconds stay 10 s short of the 900 s mark, and the next 20 s bring the
    // total to 910 s.
    Play(890);
    EXPECT_TRUE(Events("Active_Day_15").empty());
    Play(20);
    EXPECT_EQ(Events("Active_Day_15").size(), 1u);
    // The total is now 3610 s. This passes the mark of one hour and must not send the event for 15
    // minutes again.
    Play(2700);
    EXPECT_EQ(Events("Active_Day_15").size(), 1u);
    EXPECT_EQ(Events("Active_Day_60").size(), 1u);
    EXPECT_FLOAT_EQ(SessionTracker::DailyTimeSpent(), 3610);
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    // Frames go on running during the ad, yet these 100 s must not be added to the total.
    Play(100);
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    EXPECT_FLOAT_EQ(SessionTracker::TotalTimeSpent(), 3610) << "an SDK pause does not count";
}

TEST_F(SessionTrackerTest, AnAdPauseEndsTheSubsessionAndTheNextStartReportsWhereTheAppWasLeft) {
    StartAt(FirstStart);
    Play(30);
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    // At the pause the tracker stores all that a later start needs if the app dies now: the reason
    // in place of the scene, the 30 s played and the time.
    EXPECT_EQ(PlayerPrefs::GetString("OST.Session.LastScene", ""), "Interstitial");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("OST.KilledSessionLength", 0), 30);
    EXPECT_EQ(PlayerPrefs::GetString("OST.AppKillDateTime", ""), "03/04/2024 10:00:30");
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    EXPECT_FALSE(SessionTracker::IsNewSession()) << "a new subsession of the same session";
    // After the ad the stored place is the active scene again, so an app killed now would be
    // reported in Main.
    EXPECT_EQ(PlayerPrefs::GetString("OST.Session.LastScene", ""), "Main");
    // No resume follows, so the stored place is still the ad when the next start reads it.
    AppPauseTracker::NotifyPause(PauseReason::RewardedVideo);
    StartAt(Plus(FirstStart, 4000));  // killed during the ad
    EXPECT_EQ(Events("user_force_quit"), (std::vector<json>{json::parse(R"({"screen":"RewardedVideo"})")}));
    Engine().Scenes().LoadScene("Level");
    EXPECT_EQ(PlayerPrefs::GetString("OST.Session.LastScene", ""), "Level");
}

TEST_F(SessionTrackerTest, LongerSessionsAreRecordedPerWeekdayTenAtMost) {
    // Both lists belong together by position: lengths in minutes, and the minute of the day at
    // which each session began. They are filled with ten entries so that the next record has to
    // push one out.
    PlayerPrefs::SetString("OST.SessionLength.Monday", "5,6,7,8,9,10,11,12,13,14");
    PlayerPrefs::SetString("OST.AvgSessionStart.Monday", "60,60,60,60,60,60,60,60,60,600");
    StartAt(FirstStart);
    Play(290);
    Background(3600);  // 4 min 50 s: not recorded
    EXPECT_EQ(SessionTracker::GetDailySessionLength(Day::Monday), "5,6,7,8,9,10,11,12,13,14");
    // This session starts at 10:00 plus 290 s of play and 3600 s away, which is 11:04:50, or
    // minute 664. Its 300 s count as 5 minutes, just enough to be recorded.
    Play(300);
    Background(3600);
    // The oldest entry has left both lists and the new one stands at the end, so the pairs still
    // match.
    EXPECT_EQ(SessionTracker::GetDailySessionLength(Day::Monday), "6,7,8,9,10,11,12,13,14,5");
    EXPECT_EQ(SessionTracker::GetDailySessionStart(Day::Monday), "60,60,60,60,60,60,60,60,600,664");
    // (6+..+13) × 60 + 14 × 600 + 5 × 664, over 6+..+14+5.
    EXPECT_EQ(SessionTracker::GetAvgSessionStartMinute(Day::Monday), (76 * 60 + 14 * 600 + 5 * 664) / 95);
    // Only Monday has records, so the average over the week equals Monday's.
    EXPECT_EQ(SessionTracker::GetTotalAvgSessionStartMinute(), SessionTracker::GetAvgSessionStartMinute(Day::Monday));
    EXPECT_EQ(SessionTracker::GetAvgSessionStartMinute(Day::Tuesday), 0);
}

TEST_F(SessionTrackerTest, WithoutRecordsTheWeeklyStartIsTheTimeOfDay) {
    StartAt(Utc(2024, 3, 6, 13, 27));
    // 13:27 is minute 807. A single weekday without records gives 0, as the test before shows, but
    // the weekly value falls back to the current time.
    EXPECT_EQ(SessionTracker::GetTotalAvgSessionStartMinute(), 13 * 60 + 27);
    EXPECT_EQ(SessionTracker::DayOfWeekOf(Utc(2024, 3, 6)), Day::Wednesday);
    EXPECT_EQ(SessionTracker::DayOfWeekOf(Utc(2024, 3, 10)), Day::Sunday);
}

// Stored texts that did not read threw in Init at every start.
TEST_F(SessionTrackerTest, StoredTextsThatDoNotReadCountAsAbsentAndAreLoggedOnce) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Warning);
    StartAt(FirstStart);
    // The texts are planted after the first start, so the second one meets them as values left by
    // an earlier run.
    PlayerPrefs::SetString("OST.AppKillDateTime", "yesterday-ish");
    PlayerPrefs::SetString("OST.SessionLength.Monday", "10,x,20");
    PlayerPrefs::SetString("OST.AvgSessionStart.Monday", "60,60,120");
    StartAt(Plus(FirstStart, 60));
    // Only 60 s have passed since the first start, well within the session limit, so the new
    // session can come only from the unreadable end time.
    EXPECT_TRUE(SessionTracker::IsNewSession()) << "no end of the last subsession: a new session";
    // The bad entry is dropped together with its start time, so 20 keeps its partner 120: (600 +
    // 2400) / 30 = 100.
    EXPECT_EQ(SessionTracker::GetAvgSessionStartMinute(Day::Monday), (10 * 60 + 20 * 120) / 30);
    // Read a second time only to show that the warning is not written again.
    SessionTracker::GetAvgSessionStartMinute(Day::Monday);
    EXPECT_EQ(console.Matching("Unreadable stored value of OST.AppKillDateTime").size(), 1u);
    EXPECT_EQ(console.Matching("Unreadable stored value of OST.SessionLength.Monday").size(), 1u);
}

TEST_F(SessionTrackerTest, TheServiceLogListsTheCounts) {
    StartAt(FirstStart);
    Play(60);
    const std::string log = SessionTracker::GetServiceLog();
    // rfind with position 0 can match only at the very start, so this checks how the log begins. A
    // date that was never set prints as the first day of year 1.
    EXPECT_EQ(log.rfind("first open: 03/04/2024 10:00:00\nprevious session start: 01/01/0001 00:00:00\n", 0), 0u);
    // Each text starts with a line break, so it matches from the start of a line. A weekday
    // without records has a blank length and the start 0:0.
    for (const char* line : {"\nsession length: 60\n", "\nprevious subsession end:  01/01/0001 00:00:00\n",
                             "\nnew session: True\n", "\nsession count: 1\n", "\nlast scene: Main\n",
                             "\nmonday session length: \nmonday session start: 0:0\n", "\nsunday session start: 0:0"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace SdkTests
