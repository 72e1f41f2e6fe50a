// The arena's rules: the status, the weekly schedule, the queue refill, the stars and the board.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/StoredValuesTest.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsLevelQueue.h"
#include "game/meta/eliterounds/EliteRoundsRanking.h"
#include "game/meta/eliterounds/EliteRoundsStars.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/persistentdata/LevelRecording.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"

namespace EliteRoundsRulesTests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsConfig;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsEvent;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsLevelQueue;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsRanking;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsStars;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState;
using Status = EliteRoundsEvent::Status;

// Counts seconds from the Unix epoch by way of ticks. The milliseconds are 0, so the division is
// exact, and dates before 1970 give exact negative values too.
std::int64_t Unix(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    const DateTime at(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
    return (at.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

// Stores a duration and an item count together, since the star thresholds use both. Each caller
// passes a level id of its own, so no earlier record mixes in.
void Record(const std::string& levelId, float seconds, int items) {
    ZuvodoRazidav::PersistentData::LevelRecording::TryAddDuration(levelId, seconds);
    ZuvodoRazidav::PersistentData::LevelRecording::TryAddItemCount(levelId, items);
}

// The name is set by Initialize and not by the constructor. Names are given in mixed case by the
// queue test, which expects them in lower case in the pool.
std::shared_ptr<ZuvodoRazidav::Config::LevelReference> Reference(const std::string& name) {
    auto reference = std::make_shared<ZuvodoRazidav::Config::LevelReference>();
    reference->Initialize(name);
    return reference;
}

// Stored values made, an arena config of the defaults with a small bot board, and a level order.
class EliteRoundsRulesTest : public GameTests::StoredValuesTest {
protected:
    // MakeHandler has to run before SetOrder, because Data() dereferences the handler.
    void SetUp() override {
        StoredValuesTest::SetUp();
        MakeHandler();
        config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        arena = std::make_shared<EliteRoundsConfig>();
        arena->BotLeaderboardConfig_ = std::make_shared<ZuvodoRazidav::LeaderboardBot::BotLeaderboardConfig>();
        // 168 hours are seven days, the distance between two weekly ends.
        arena->BotLeaderboardConfig_->MaxDurationHours_ = 168;
        // The total includes the player, so a started board holds 4 - 1 = 3 bots.
        arena->BotLeaderboardConfig_->TotalPlayerCount_ = 4;
        // The config and the fixture share one arena object, so a test that changes it through the
        // member changes what the config holds as well.
        config->EliteRoundsConfig_ = arena;
        SetGameConfig(config);
        // With two levels, a CurrentLevel of 2 means all are finished and 1 means one is left. The
        // status cases use these two values.
        SetOrder({"level01", "level02"});
    }
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() { return *Game::PersistentDataHandler(); }
    // Stores a newly allocated vector each time, so an earlier order is replaced and not edited in
    // place.
    void SetOrder(std::vector<std::string> ids) {
        Data().ActiveLevelOrder.SetValue(std::make_shared<std::vector<std::string>>(std::move(ids)));
    }
    // Sets the clock to a Unix second. It has to be called before a board is started, because the
    // board's start, end and length all derive from the current time.
    static void At(std::int64_t unixSeconds) {
        Platform::WallClock::SetManualStart(
            DateTime(DateTime::UnixEpochTicks + unixSeconds * DateTime::TicksPerSecond, DateTimeKind::Utc));
    }
    void Edit(const std::function<void(EliteRoundsState&)>& change) { Data().EliteRoundsState.Edit(change); }

    std::shared_ptr<ZuvodoRazidav::Config::GameConfig> config;
    // The same object as config->EliteRoundsConfig_, kept here so that tests can edit it and pass
    // it on directly.
    std::shared_ptr<EliteRoundsConfig> arena;
};

// The arguments 5 and 15 select Friday at 15:00 UTC. 13 March 2026 is a Friday, so the Tuesday
// case lands three days ahead.
TEST_F(EliteRoundsRulesTest, TheNextEndIsTheConfiguredWeekdayAndHourStrictlyAfterNow) {
    struct Case {
        const char* name;
        std::int64_t from, expected;
    };
    // Strictly after means that a call at exactly Friday 15:00 returns the following Friday, while
    // one second earlier still returns the same day. The 1969 case starts at -136800 and must
    // reach 140400, so finding the day and weekday has to work for negative seconds, where plain
    // integer division rounds towards zero.
    const std::vector<Case> cases = {
        {"a Tuesday noon", Unix(2026, 3, 10, 12), Unix(2026, 3, 13, 15)},
        {"the Friday morning", Unix(2026, 3, 13, 6), Unix(2026, 3, 13, 15)},
        {"exactly at the end", Unix(2026, 3, 13, 15), Unix(2026, 3, 20, 15)},
        {"a second before", Unix(2026, 3, 13, 14, 59, 59), Unix(2026, 3, 13, 15)},
        {"the Saturday after", Unix(2026, 3, 14, 0), Unix(2026, 3, 20, 15)},
        {"before 1970", Unix(1969, 12, 30, 10), Unix(1970, 1, 2, 15)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EliteRoundsState::CalculateNextLeaderboardEnd(c.from, 5, 15), c.expected) << c.name;
}

// Runs CanStartNewLeaderboard and TryStartNewLeaderboard on the same state, so the question and
// the action are held to the same answer.
TEST_F(EliteRoundsRulesTest, ALeaderboardStartsOnlyWithEnoughHoursLeftAndAfterTheInterval) {
    struct Case {
        const char* name;
        std::int64_t now, lastEnd;
        bool active, completed, allowed;
    };
    const std::int64_t friday = Unix(2026, 3, 13, 15);
    // The hours left are counted to Friday 15:00: 10 are enough and 9 are not. The interval runs
    // from the last end: one hour later is too soon, while exactly 7 hours later is allowed, so
    // that bound is inclusive.
    const std::vector<Case> cases = {
        {"a Tuesday", Unix(2026, 3, 10, 12), 0, false, false, true},
        {"Friday 05:00, 10 h left", Unix(2026, 3, 13, 5), 0, false, false, true},
        {"Friday 06:00, 9 h left", Unix(2026, 3, 13, 6), 0, false, false, false},
        {"right after the end, inside the interval", friday + 3600, friday, false, false, false},
        {"the interval over", friday + 7 * 3600, friday, false, false, true},
        {"one runs", Unix(2026, 3, 10, 12), 0, true, false, false},
        {"finished in this phase", Unix(2026, 3, 10, 12), 0, false, true, false},
    };
    for (const Case& c : cases) {
        At(c.now);
        // A fresh local state for each case. The rules work on the state and the config passed in,
        // so nothing has to be stored.
        EliteRoundsState state;
        state.LeaderboardEndTimestamp = c.lastEnd;
        state.LeaderboardIsActive = c.active;
        state.LeaderboardCompletedThisPhase = c.completed;
        // Starts at -1, which no real end equals here, so the comparison below fails if an allowed
        // case does not write the parameter.
        std::int64_t nextEnd = -1;
        EXPECT_EQ(state.CanStartNewLeaderboard(*arena, nextEnd), c.allowed) << c.name;
        state.TryStartNewLeaderboard(*arena);
        // A refused start must leave the flag as it was: it stays true in the case where a board
        // already runs and false in the other refused ones.
        EXPECT_EQ(state.LeaderboardIsActive, c.allowed || c.active) << c.name;
        // The remaining checks describe a newly made board, so refused cases stop here.
        if (!c.allowed || c.active) continue;
        EXPECT_EQ(state.LeaderboardEndTimestamp, nextEnd) << c.name;
        EXPECT_EQ(state.LeaderboardCount, 1) << c.name;
        EXPECT_EQ(state.LeaderboardContext.Bots.size(), 3u) << c.name;
        EXPECT_DOUBLE_EQ(state.LeaderboardContext.StartTime, static_cast<double>(c.now)) << c.name;
        // For the Tuesday noon case this is 75 hours: three days to Friday noon and three more
        // hours.
        EXPECT_FLOAT_EQ(state.LeaderboardContext.TotalHours, static_cast<float>(nextEnd - c.now) / 3600) << c.name;
    }
}

// Takes one state through a pause, a resume, the reset of a finished board and the reset at the
// end of the arena. After each step it checks the fields that must stay as well as those that must
// change.
TEST_F(EliteRoundsRulesTest, PauseResumeAndTheResetsMoveOnlyWhatTheyShould) {
    At(Unix(2026, 3, 10, 12));
    EliteRoundsState state;
    state.IsActive = true;
    state.TryStartNewLeaderboard(*arena);
    state.LeaderboardProgress = 9;
    const std::int64_t end = state.LeaderboardEndTimestamp;
    const double start = state.LeaderboardContext.StartTime;
    // LeaderboardPausedAt is 0 here, which means not paused, so the call must not move the start.
    state.ResumeLeaderboard();
    EXPECT_DOUBLE_EQ(state.LeaderboardContext.StartTime, start) << "not paused";
    // A pause that began 5000 seconds ago. Resuming shifts the start forward by the same 5000, so
    // the time counted from the start leaves the pause out, while the weekly end stays fixed.
    state.LeaderboardPausedAt = Unix(2026, 3, 10, 12) - 5000;
    state.ResumeLeaderboard();
    EXPECT_DOUBLE_EQ(state.LeaderboardContext.StartTime, start + 5000);
    EXPECT_EQ(state.LeaderboardEndTimestamp, end) << "the end stays";
    EXPECT_EQ(state.LeaderboardPausedAt, 0);

    // The clock stands still at Tuesday noon, so this is 75 hours, or 270000 seconds.
    EXPECT_EQ(state.LeaderboardTimeLeft(), end - Unix(2026, 3, 10, 12));
    EXPECT_FALSE(state.LeaderboardPassedEndTime());
    // A copy is reset, so the original still has a running board for ResetOnEnd further down.
    EliteRoundsState finished = state;
    finished.ResetLeaderboard();
    EXPECT_FALSE(finished.LeaderboardIsActive);
    EXPECT_TRUE(finished.LeaderboardCompletedThisPhase);
    EXPECT_EQ(finished.LeaderboardProgress, 0);
    EXPECT_TRUE(finished.LeaderboardContext.Bots.empty());
    // The end timestamp outlives the board, because the interval before the next start is measured
    // from it.
    EXPECT_EQ(finished.LeaderboardEndTimestamp, end);
    EXPECT_TRUE(finished.IsActive);
    // The stored end is still in the future, but without a running board the time left reads 0.
    EXPECT_EQ(finished.LeaderboardTimeLeft(), 0);
    finished.TryStartNewLeaderboard(*arena);
    EXPECT_FALSE(finished.LeaderboardIsActive) << "none again in the same phase";

    // Unlike ResetLeaderboard, this reset also clears IsActive and the completed flag, so a later
    // entry is not held back by the phase just finished.
    state.ResetOnEnd();
    EXPECT_FALSE(state.IsActive);
    EXPECT_FALSE(state.LeaderboardIsActive);
    EXPECT_FALSE(state.LeaderboardCompletedThisPhase);
    EXPECT_TRUE(state.LeaderboardContext.Bots.empty());
}

// Several conditions can hold at once, so the order of the tests decides the status. The case with
// new levels and no board is not onboarded either, yet it reads ShouldEnd: unfinished levels are
// tested before onboarding.
TEST_F(EliteRoundsRulesTest, TheStatusIsTestedInItsOrder) {
    struct Case {
        const char* name;
        bool active, onboarded, leaderboard, pastEnd, completed;
        int levelIndex;
        Status status;
    };
    const std::vector<Case> cases = {
        {"levels left", false, false, false, false, false, 1, Status::Inactive},
        {"all levels done", false, false, false, false, false, 2, Status::Inactive_ShouldStart},
        {"not onboarded", true, false, false, false, false, 2, Status::Onboarding},
        {"new levels, no board", true, false, false, false, false, 1, Status::ShouldEnd_NoLeaderboard},
        {"new levels, board running", true, true, true, false, false, 1, Status::ShouldEnd_LeaderboardActive},
        {"new levels, board over", true, true, true, true, false, 1, Status::ShouldEnd_LeaderboardFinished},
        {"board running", true, true, true, false, false, 2, Status::Active_LeaderboardActive},
        {"board over", true, true, true, true, false, 2, Status::Active_LeaderboardFinished},
        {"a board may start", true, true, false, false, false, 2, Status::Active_NoLeaderboard_ShouldStartNewLeaderboard},
        {"finished this phase", true, true, false, false, true, 2, Status::Active_NoLeaderboard},
    };
    const std::int64_t now = Unix(2026, 3, 10, 12);
    At(now);
    for (const Case& c : cases) {
        Data().CurrentLevel.SetValue(c.levelIndex);
        // Starts from a default state, so that no end timestamp or flag of the previous case
        // remains.
        Data().EliteRoundsState.SetValue({});
        Edit([&](EliteRoundsState& state) {
            state.IsActive = c.active;
            state.OnboardingComplete = c.onboarded;
            state.LeaderboardIsActive = c.leaderboard;
            // Covers both sides of the limit: an end equal to now is over, and an end one second
            // later is still running.
            if (c.leaderboard) state.LeaderboardEndTimestamp = c.pastEnd ? now : now + 1;
            state.LeaderboardCompletedThisPhase = c.completed;
        });
        EXPECT_EQ(EliteRoundsEvent::GetStatus(), c.status) << c.name;
        // The status value serves as a bit position in BlockingStatuses. The check reads that mask
        // itself, so it follows along when a status is added to or taken out of the mask.
        const unsigned bit = 1u << static_cast<unsigned>(c.status);
        ZuvodoRazidav::Main::PostLevel::UpdateContext context;
        EliteRoundsEvent event;
        EXPECT_EQ(event.ShouldPostLevelBlockInteraction(context), (EliteRoundsEvent::BlockingStatuses & bit) != 0) << c.name;
    }
}

// Follows the pool and the queue through three refills: from nothing, after a change of the level
// order, and from a config that names a level twice.
TEST_F(EliteRoundsRulesTest, AnEmptyQueueIsRefilledFromTheConfiguredPoolThenTheLevelOrder) {
    arena->LevelConfig_ = std::make_shared<ZuvodoRazidav::Meta::EliteRounds::EliteRoundsLevelConfig>();
    arena->LevelConfig_->Levels_ = {Reference("Level03"), Reference("Level01")};
    arena->LevelConfig_->InvalidLevels_ = {Reference("Level05")};
    // Worked through: level03 and level01 come from the config, LEVEL01 is already present,
    // level02 is added, level05 is invalid and level04 is added.
    const std::vector<std::string> order = {"LEVEL01", "level02", "level05", "level04"};
    EliteRoundsState state;
    std::vector<std::string> lines;
    // The callback receives the report lines. The later calls pass none, and their lines are
    // looked up in the log.
    EliteRoundsLevelQueue::TryPopulateQueue(state, *arena, order, [&](const std::string& line) { lines.push_back(line); });
    const std::vector<std::string> pass = {"level03", "level01", "level02", "level04"};
    EXPECT_EQ(state.LevelPool, pass) << "case ignored against the pool, the invalid level left out";
    EXPECT_EQ(state.LevelQueue, pass);
    EXPECT_TRUE(state.FlipLevel.HasValue() && state.FlipLevel.Value()) << "unset flips to true";
    EXPECT_EQ(lines.back(), "Final level queue after populating from pool: level03, level01, level02, level04");

    // A full queue is left alone.
    EliteRoundsLevelQueue::TryPopulateQueue(state, *arena, order);
    EXPECT_EQ(state.LevelQueue.size(), 4u);

    // A level added since the pool was made comes first, and again in the new pass.
    state.LevelQueue.clear();
    // Level06 is missing from the old pool, so it is queued first as pending. The rebuilt pool
    // then follows in full and contains level06 again at its end, which makes six entries from a
    // pool of five.
    EliteRoundsLevelQueue::TryPopulateQueue(state, *arena, {"level01", "level02", "level04", "level06"});
    EXPECT_EQ(state.LevelQueue, (std::vector<std::string>{"level06", "level03", "level01", "level02", "level04", "level06"}));
    EXPECT_EQ(state.LevelPool, (std::vector<std::string>{"level03", "level01", "level02", "level04", "level06"}));
    // The flag changes with each refill, so passes over the same pool alternate between flipped
    // and not flipped.
    EXPECT_FALSE(state.FlipLevel.Value()) << "true flips to false";
    EXPECT_EQ(LogLines("Adding pending active level to queue during snapshot recreation: level06").size(), 1u);

    // The pool keeps its first occurrences and the assertion says why.
    arena->LevelConfig_->Levels_ = {Reference("Level01"), Reference("Level01")};
    // Clearing the state drops the old pool, so the next call builds it from the config alone.
    state = {};
    EliteRoundsLevelQueue::TryPopulateQueue(state, *arena, {});
    EXPECT_EQ(state.LevelPool, (std::vector<std::string>{"level01"}));
    // The duplicate is removed and still reported, so a mistake in the config shows up while the
    // queue remains usable.
    EXPECT_EQ(ErrorsContaining("Level pool should have distinct levels after recreating from config."), 1u);
}

TEST_F(EliteRoundsRulesTest, StarsCompareHalfMinutesWithTheRecordedTime) {
    struct Case {
        const char* name;
        std::optional<float> recorded;
        float elapsed;
        int stars;
        float t3, t2;
    };
    // The thresholds are multiples of 30 seconds, and the limit itself still earns the better
    // result. With 360 recorded, 330 seconds earns 3 stars, 331 earns 2 and 451, just past 450,
    // earns 1.
    const std::vector<Case> cases = {
        {"331 s against 360", 360.0f, 331, 2, 330, 450},
        {"330 s against 360", 360.0f, 330, 3, 330, 450},
        {"451 s against 360", 360.0f, 451, 1, 330, 450},
        {"no record: the default 360", std::nullopt, 300, 3, 330, 450},
        {"a record of 100", 100.0f, 100, 2, 90, 120},
        {"a record of 60", 60.0f, 61, 2, 60, 90},
    };
    for (const Case& c : cases) {
        const std::string id = std::string("stars_") + c.name;
        // Without a record the default of 360 applies, so that case has the same thresholds as a
        // recorded 360.
        if (c.recorded) Record(id, *c.recorded, 10);
        // The item count equals the recorded 10, so no scaling takes part in this table.
        const auto [t3, t2] = EliteRoundsStars::GetStarThresholdTimes(*arena, id, 10);
        EXPECT_EQ(t3, c.t3) << c.name;
        EXPECT_EQ(t2, c.t2) << c.name;
        EXPECT_EQ(EliteRoundsStars::CalculateStars(*arena, c.elapsed, id, 10), c.stars) << c.name;
    }
    // Fewer items than recorded: the time scales with the calibration 1.5.
    Record("scaled", 100, 20);
    EXPECT_EQ(EliteRoundsStars::GetStarThresholdTimes(*arena, "scaled", 10).first, 90) << "100 x 10/20 x 1.5 = 75";
    Record("no items", 100, 0);
    // Scaling divides by the recorded count, so a count of 0 has to skip it. The plain 100 seconds
    // then give 90, as in the table above.
    EXPECT_EQ(EliteRoundsStars::GetStarThresholdTimes(*arena, "no items", 10).first, 90) << "a count of 0 scales nothing";
}

TEST_F(EliteRoundsRulesTest, RoundsEarnStarsOnlyWhileTheBoardRunsAndMoveTheQueue) {
    const std::int64_t now = Unix(2026, 3, 10, 12);
    At(now);
    // Both levels are done. With one left the status would be ShouldEnd and not a running board.
    Data().CurrentLevel.SetValue(2);
    Edit([&](EliteRoundsState& state) {
        state.IsActive = true;
        state.OnboardingComplete = true;
        state.TryStartNewLeaderboard(*arena);
        // A single entry, so finishing this round empties the queue and brings on the refill.
        state.LevelQueue = {"level02"};
    });
    // Level02 has no record, so the default limit of 330 applies and 300 seconds earn 3 stars.
    EXPECT_EQ(EliteRoundsEvent::CalculateStarsIfLeaderboardActive(300, "level02", 10), 3);
    EliteRoundsEvent::IncrementEliteLevel(3);
    const EliteRoundsState& state = Data().EliteRoundsState.Value();
    EXPECT_EQ(Data().EliteRoundsLevelIndex.Value(), 1);
    EXPECT_EQ(state.LeaderboardProgress, 3);
    // No pool is configured in this test, so the new pass comes from the level order alone.
    EXPECT_EQ(state.LevelQueue, (std::vector<std::string>{"level01", "level02"})) << "refilled when it ran empty";
    EXPECT_EQ(EliteRoundsEvent::PendingStars(), 3);
    EXPECT_FLOAT_EQ(state.LeaderboardContext.PlayerPoints, 3) << "the bots were fed the stars";
    EXPECT_EQ(LogLines("Elite round incremented to: 1 | Stars earned: 3").size(), 1u);

    // The developer's play time is used once.
    EliteRoundsEvent::SetDev_WinWithDuration("1000");
    // The developer's 1000 seconds replace the 10 passed in and lie above 450, which gives 1 star.
    // The next call uses its own 10 seconds again and earns 3.
    EXPECT_EQ(EliteRoundsEvent::CalculateStarsIfLeaderboardActive(10, "level02", 10), 1);
    EXPECT_EQ(EliteRoundsEvent::CalculateStarsIfLeaderboardActive(10, "level02", 10), 3);

    // The board's flag is still set. An end that has been reached is enough to stop rounds from
    // earning stars.
    Edit([&](EliteRoundsState& edited) { edited.LeaderboardEndTimestamp = now; });
    EXPECT_EQ(EliteRoundsEvent::CalculateStarsIfLeaderboardActive(10, "level02", 10), 0) << "past the end";
    // Together with the null order below, this leaves no level to refill from, so the next
    // increment meets an empty queue.
    Edit([](EliteRoundsState& edited) { edited.LevelQueue.clear(); edited.LevelPool = {"x"}; edited.LeaderboardIsActive = false; });
    Data().ActiveLevelOrder.SetValue(nullptr);
    // The empty queue is reported as an error and not thrown, and the level index still moves from
    // 1 to 2.
    EliteRoundsEvent::IncrementEliteLevel(0);
    EXPECT_EQ(ErrorsContaining("Level queue is empty when trying to increment elite round!"), 1u);
    EXPECT_EQ(Data().EliteRoundsLevelIndex.Value(), 2) << "the round counts all the same";
}

// The player's 12 ties with the bots at 12.9 and 12.2, because scores are compared after the
// fraction is cut off. The player comes first within the tie, giving 30, 12, 12, 12, 1.
TEST_F(EliteRoundsRulesTest, TheBoardRanksTruncatedPointsWithThePlayerFirstOnTies) {
    EliteRoundsState state;
    state.LeaderboardProgress = 12;
    for (const auto& [name, points] : std::vector<std::pair<std::string, float>>{{"a", 12.9f}, {"b", 30}, {"c", 12.2f}, {"d", 1}}) {
        ZuvodoRazidav::LeaderboardBot::Bot bot;
        bot.Name = name;
        bot.Points = points;
        state.LeaderboardContext.Bots.push_back(bot);
    }
    const auto sorted = EliteRoundsRanking::BuildSortedLeaderboardEntries(state, "me", 2);
    std::vector<std::string> names;
    for (const auto& entry : sorted) names.push_back(entry.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "me", "a", "c", "d"}));
    // This rank counts from one. The second argument is the fallback, returned when the list does
    // not contain the player, as with the empty list below.
    EXPECT_EQ(EliteRoundsRanking::RankOfPlayer(sorted, 25), 2);
    EXPECT_EQ(EliteRoundsRanking::RankOfPlayer({}, 25), 25);
    const auto rows = EliteRoundsRanking::ToEntryData(sorted);
    EXPECT_EQ(rows[2].Score, 12);
    // The row's rank counts from zero, so the third row has rank 2, unlike the value from
    // RankOfPlayer.
    EXPECT_EQ(rows[2].Rank, 2);
    EXPECT_TRUE(rows[1].IsCurrentPlayer);
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the cast and
    // gives 0.
    EXPECT_EQ(EliteRoundsRanking::TruncatePoints(std::numeric_limits<float>::quiet_NaN()), 0);
    // Truncation goes towards zero: -2.7 becomes -2, where rounding down would give -3.
    EXPECT_EQ(EliteRoundsRanking::TruncatePoints(-2.7f), -2);
}

TEST_F(EliteRoundsRulesTest, ARecordWithoutBotsReadsAsNoBoardAndTheBotsSurviveARoundTrip) {
    // The record has no leaderboard context. Reading it must fill in defaults and not throw, even
    // though the flag claims a running board.
    const EliteRoundsState old = nlohmann::json::parse(R"({"IsActive":true,"LeaderboardIsActive":true})").get<EliteRoundsState>();
    EXPECT_TRUE(old.LeaderboardContext.Bots.empty());
    EXPECT_EQ(old.LeaderboardContext.StartTime, 0);
    // A Tuesday noon leaves enough hours for a start, so there are bots to carry through the round
    // trip.
    At(Unix(2026, 3, 10, 12));
    EliteRoundsState state;
    state.TryStartNewLeaderboard(*arena);
    const EliteRoundsState back = nlohmann::json(state).get<EliteRoundsState>();
    ASSERT_EQ(back.LeaderboardContext.Bots.size(), state.LeaderboardContext.Bots.size());
    // Comparing the JSON forms covers every field that is written, without needing an equality
    // operator on the state.
    EXPECT_EQ(nlohmann::json(back), nlohmann::json(state));
}

TEST_F(EliteRoundsRulesTest, TheDeveloperReportWritesDurationsInParts) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Parts that are zero are left out, so 3601 seconds gives hours and seconds without minutes.
    // 90061 is 86400 + 3600 + 60 + 1 and shows all four parts. Zero seconds would leave nothing to
    // print and has its own text.
    for (const Case& c : std::vector<Case>{{0, "0 seconds"}, {59, "59s"}, {60, "1m"}, {3601, "1h 1s"},
                                          {90061, "1d 1h 1m 1s"}, {86400, "1d"}})
        EXPECT_EQ(EliteRoundsEvent::FormatDuration(c.seconds), c.text);
    // The state is still the default one here, with no board started, so the report has no next
    // start to give.
    EXPECT_NE(EliteRoundsEvent::LeaderboardStatusReport().find(
                  "Next Start: Not scheduled (will start when player enters on weekday)\n"),
              std::string::npos);
}

}  // namespace
}  // namespace EliteRoundsRulesTests
