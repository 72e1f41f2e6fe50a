/*
 * Tests the rivals of a city rush stage: the gate time by level, the generation of a field from a
 * seed, and the progress derived from the clock. Rivals store a finish time in seconds from the
 * stage start, and their progress is computed from the elapsed time when asked for. The earliest
 * finisher is the leader, and its finish holds the other rivals in place. The fixture builds a
 * one-stage config, which has to be set up before a field is generated from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ModelTest.h"
#include "game/meta/cityrush/CityRushBotHandler.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/meta/cityrush/CityRushRandom.h"
#include "kivo/core/tools/timetools/TimeProvider.h"

namespace CityRushBotHandlerTests {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using ZuvodoRazidav::Meta::CityRush::CityRushBot;
using ZuvodoRazidav::Meta::CityRush::CityRushBotConfig;
using ZuvodoRazidav::Meta::CityRush::CityRushBotHandler;
using ZuvodoRazidav::Meta::CityRush::CityRushBotTemplate;
using ZuvodoRazidav::Meta::CityRush::CityRushBracketConfig;
using ZuvodoRazidav::Meta::CityRush::CityRushEventConfig;
using ZuvodoRazidav::Meta::CityRush::CityRushEventState;
using ZuvodoRazidav::Meta::CityRush::CityRushRandom;
using ZuvodoRazidav::Meta::CityRush::CityRushStageConfig;

// One stage with the given rival templates, gap and count.
class CityRushBotHandlerTest : public GameTests::ModelTest {
protected:
    // Replaces the whole stage list, so index 0 is the stage under test and a second call in the
    // same test starts afresh. The names and brackets in the config are left as they are.
    void UseStage(std::vector<CityRushBotTemplate> templates, int gap, int count) {
        auto bots = std::make_shared<CityRushBotConfig>();
        bots->BotTemplates_ = std::move(templates);
        bots->MinBotGapSeconds_ = gap;
        CityRushStageConfig stage;
        stage.GoalDistance = 10;
        stage.BotCount = count;
        stage.BotConfig = bots;
        config.Stages_ = {stage};
    }
    // Generates for stage 0 into an empty vector that the handler fills. The default seed serves
    // tests whose results do not hang on chance.
    std::vector<CityRushBot> Generate(std::int64_t gate, std::int32_t seed = 73856093) {
        std::vector<CityRushBot> bots;
        CityRushBotHandler::GenerateBots(config, 0, gate, seed, 4, bots);
        return bots;
    }
    // Sorted because the tests do not rely on the order in which a field comes out.
    static std::vector<std::int64_t> SortedFinishTimes(const std::vector<CityRushBot>& bots) {
        std::vector<std::int64_t> times;
        for (const CityRushBot& bot : bots) times.push_back(bot.FinishTimeSeconds);
        std::sort(times.begin(), times.end());
        return times;
    }
    // A rival with nothing but a finish time, which is enough for the progress and leader checks.
    static CityRushBot Finishing(std::int64_t seconds) {
        CityRushBot bot;
        bot.FinishTimeSeconds = seconds;
        return bot;
    }

    CityRushEventConfig config;
};

// The search starts at the highest bracket whose level has been reached and steps down until one
// has an entry for the stage. If none has, the default time applies.
TEST_F(CityRushBotHandlerTest, TheGateComesFromTheHighestReachedBracketThatHasTheStage) {
    config.DefaultGateTimeMinutes_ = 15;
    // 15 minutes times 60 gives 900 seconds.
    EXPECT_EQ(CityRushBotHandler::GetGateTimeSeconds(config, 0, 50), 900) << "no brackets";
    config.Brackets_ = {CityRushBracketConfig{0, {30, 45, 90}}, CityRushBracketConfig{10, {20}},
                        CityRushBracketConfig{40, {10, 12, 14}}};
    struct Case {
        int stage, level;
        std::int64_t seconds;
    };
    // Level 9 is still in the bracket from 0, so stage 2 gives 90 x 60 = 5400. Level 10 already
    // counts as reached and gives 20 x 60 = 1200 for stage 0, but stage 1 falls back to 45 x 60 =
    // 2700. Stage 3 ends at the default, 900.
    for (const Case& c : std::vector<Case>{{0, 0, 1800},
                                           {2, 9, 5400},
                                           {0, 10, 1200},
                                           {1, 10, 2700},  // bracket 10 has no stage 1: the one below answers
                                           {2, 40, 840},
                                           {3, 40, 900}})  // no bracket has stage 3
        EXPECT_EQ(CityRushBotHandler::GetGateTimeSeconds(config, c.stage, c.level), c.seconds)
            << "stage " << c.stage << " level " << c.level;
}

TEST_F(CityRushBotHandlerTest, EqualFinishTimesAreSpreadByTheLeastGapInCascade) {
    UseStage({{1, 0}, {1, 0}, {1, 0}}, 60, 3);
    // Each template gives 1 x 900 = 900. The second is pushed to 960, and the third is measured
    // from that new time, not from its own 900, so it lands on 1020.
    EXPECT_EQ(SortedFinishTimes(Generate(900)), (std::vector<std::int64_t>{900, 960, 1020}));
    UseStage({{0, 0}}, 60, 1);
    // 0 x 900 would finish at the start itself; it is raised to 1 second.
    EXPECT_EQ(SortedFinishTimes(Generate(900)), (std::vector<std::int64_t>{1})) << "never below one second";
}

// The same seed must rebuild the same field, names and times included, while changing the last
// seed argument from 0 to 1 must give another one.
TEST_F(CityRushBotHandlerTest, AFieldIsTheSameForTheSameSeedAndDiffersForAnother) {
    config.BotNames_ = {"Mira", "Tobi", "Ayla", "Kerem", "Lena"};
    UseStage({{0.8f, 60}, {1, 90}, {1.2f, 120}, {1.4f, 60}}, 60, 4);
    const std::vector<CityRushBot> first = Generate(1800, CityRushRandom::SeedFor(1, 0, 0));
    EXPECT_EQ(Generate(1800, CityRushRandom::SeedFor(1, 0, 0)), first);
    EXPECT_NE(Generate(1800, CityRushRandom::SeedFor(1, 0, 1)), first) << "a retry races a new field";
    std::vector<int> colours;
    for (const CityRushBot& bot : first) {
        colours.push_back(bot.VespaColorIndex);
        EXPECT_NE(std::find(config.BotNames_.begin(), config.BotNames_.end(), bot.Name), config.BotNames_.end());
        // Generate passes 4 to the handler, and the picture indices have to stay within 0 to 3.
        EXPECT_GE(bot.ProfilePictureIndex, 0);
        EXPECT_LT(bot.ProfilePictureIndex, 4);
    }
    std::sort(colours.begin(), colours.end());
    // The four rivals take the colours 1 to 4 without a repeat, and 0 is not handed out. Sorting
    // allows for any order among them.
    EXPECT_EQ(colours, (std::vector<int>{1, 2, 3, 4}));
    const std::vector<std::int64_t> times = SortedFinishTimes(first);
    // The least gap has to hold for varied times too, not just for the equal ones of the cascade
    // test.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 60);
}

// Asking for 5 rivals with 2 templates yields 2 and a warning, not an error.
TEST_F(CityRushBotHandlerTest, FewerTemplatesTruncateAndNoNamesGiveNumberedPlayers) {
    UseStage({{1, 0}, {2, 0}}, 60, 5);
    const std::vector<CityRushBot> bots = Generate(600);
    // Asserts the size before the first two entries are read.
    ASSERT_EQ(bots.size(), 2u);
    std::vector<std::string> names{bots[0].Name, bots[1].Name};
    std::sort(names.begin(), names.end());
    // The fallback numbers start at 2. The names are sorted first, since either rival may hold
    // either one.
    EXPECT_EQ(names, (std::vector<std::string>{"Player 2", "Player 3"}));
    EXPECT_EQ(ConsoleLines("BotCount=5 exceeds BotTemplates.Length=2; truncating.").size(), 1u);
    EXPECT_EQ(ConsoleLines("BotNames is empty on CityRushEventConfig; falling back to default 'Player N' names.").size(), 1u);
    UseStage({{1, 0}}, 60, 0);
    EXPECT_TRUE(Generate(600).empty()) << "a count of 0 stores an empty field";
}

// Progress is goal x elapsed / finish time, rounded down and kept within 0 and the goal. After 250
// seconds the leader has 10 x 250 / 1000 = 2.5, so 2, and the slower rival 1.25, so 1.
TEST_F(CityRushBotHandlerTest, ProgressGrowsWithTheClockAndOnlyTheLeaderReachesTheGoal) {
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    const CityRushBot leader = Finishing(1000);
    const CityRushBot slower = Finishing(2000);
    struct Case {
        std::int64_t elapsed;
        int leaderProgress, slowerProgress;
    };
    // At 1500 seconds the slower rival would by itself be at 10 x 1500 / 2000 = 7.5, but it stays
    // at the 5 it had when the leader finished at 1000. A start that lies in the future gives 0.
    for (const Case& c : std::vector<Case>{{-50, 0, 0}, {0, 0, 0}, {250, 2, 1}, {999, 9, 4}, {1000, 10, 5}, {1500, 10, 5}}) {
        const std::int64_t start = now - c.elapsed;
        EXPECT_EQ(CityRushBotHandler::GetBotProgress(leader, start, 10), c.leaderProgress) << c.elapsed;
        EXPECT_EQ(CityRushBotHandler::GetCappedBotProgress(leader, true, leader, start, 10), c.leaderProgress) << c.elapsed;
        EXPECT_EQ(CityRushBotHandler::GetCappedBotProgress(slower, false, leader, start, 10), c.slowerProgress) << c.elapsed;
    }
}

TEST_F(CityRushBotHandlerTest, TheLeaderIsTheEarliestFinisherAndTheFirstAmongEquals) {
    const std::vector<CityRushBot> bots{Finishing(960), Finishing(900), Finishing(900)};
    // The rivals at 1 and 2 tie at 900, and the lower index wins. The leader is returned as an
    // index paired with further data.
    EXPECT_EQ(CityRushBotHandler::FindLeader(bots).first, 1);
    // There is no leader without rivals, so an empty field is an error here, while the finish
    // check below simply answers false.
    EXPECT_THROW(CityRushBotHandler::FindLeader({}), std::invalid_argument);

    CityRushEventState state = CityRushEventState::Default();
    EXPECT_FALSE(CityRushBotHandler::AnyBotFinished(state)) << "no rivals";
    state.Bots = bots;
    // One second short of the earliest finish, 900. Moving the start back by one more second makes
    // the elapsed time equal to it, which already counts as finished.
    state.StageStartTimestamp = TimeProvider::Now_UnixTimestampUtc() - 899;
    EXPECT_FALSE(CityRushBotHandler::AnyBotFinished(state));
    state.StageStartTimestamp -= 1;
    EXPECT_TRUE(CityRushBotHandler::AnyBotFinished(state));
}

// Each row pairs the progress shown last time with the progress to show now, so a race can be
// drawn from the old position to the new one.
TEST_F(CityRushBotHandlerTest, RacerRowsStartFromWhatWasShownAndStandStillOnceThePlayerWon) {
    CityRushEventState state = CityRushEventState::Default();
    state.Bots = {Finishing(1000), Finishing(2000)};
    state.Bots[0].Name = "Mira";
    state.Bots[0].VespaColorIndex = 2;
    state.LastShownBotProgress = {3};  // shorter than the rivals: the rest start at 0
    state.StageStartTimestamp = TimeProvider::Now_UnixTimestampUtc() - 500;
    const auto racing = CityRushBotHandler::BuildBotRacerData(state, 10, false);
    // Halfway to its finish the leader is at 10 x 500 / 1000 = 5, and the slower rival at 2.5,
    // rounded down to 2.
    ASSERT_EQ(racing.size(), 2u);
    EXPECT_EQ(racing[0].Name, "Mira");
    EXPECT_EQ(racing[0].VespaColorIndex, 2);
    EXPECT_EQ(racing[0].PreviousProgress, 3);
    EXPECT_EQ(racing[0].Progress, 5);
    EXPECT_EQ(racing[1].PreviousProgress, 0);
    EXPECT_EQ(racing[1].Progress, 2);
    EXPECT_FALSE(racing[0].IsPlayer);
    // Once the player has won, the clock no longer counts: each rival's progress equals what was
    // last shown, 3 and 0, instead of 5 and 2.
    const auto won = CityRushBotHandler::BuildBotRacerData(state, 10, true);
    EXPECT_EQ(won[0].Progress, 3);
    EXPECT_EQ(won[1].Progress, 0);
    EXPECT_TRUE(CityRushBotHandler::BuildBotRacerData(CityRushEventState::Default(), 10, false).empty());
}

}  // namespace CityRushBotHandlerTests
