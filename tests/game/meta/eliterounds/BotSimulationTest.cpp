// The simulated leaderboard: the board's making, the bots' targets and their advance.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/StoredValuesTest.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/leaderboardbot/BotSimulation.h"
#include "platform/math/Random.h"

namespace BotSimulationTests {
namespace {

using ZuvodoRazidav::LeaderboardBot::Bot;
using ZuvodoRazidav::LeaderboardBot::BotConfig;
using ZuvodoRazidav::LeaderboardBot::BotLeaderboardConfig;
using ZuvodoRazidav::LeaderboardBot::BotLeaderboardContext;
using ZuvodoRazidav::LeaderboardBot::BotSimulation;
using ZuvodoRazidav::LeaderboardBot::LeaderboardContentConfig;

// Equal values at both ends with zero tangents, so the curve gives the same value at any fraction
// between 0 and 1.
std::shared_ptr<const Platform::AnimationCurve> Flat(float value) {
    return std::make_shared<const Platform::AnimationCurve>(std::vector<Platform::Keyframe>{{0, value, 0, 0}, {1, value, 0, 0}});
}

// One bot kind aiming at ratio times the player's points, no bias and no noise, in a 100-hour
// board of MaxPoints 1000; tiers at 0.1 and 0.5 of MaxPoints.
class BotSimulationTest : public GameTests::StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        config.MaxDurationHours_ = 100;
        config.MaxPoints_ = 1000;
        config.PointGainBias_ = {0, 0};
        config.AbsoluteNoise_ = 0;
        // With 1000 as the maximum the thresholds are 100 and 500 points: below 100 is tier 0,
        // from 100 tier 1, from 500 tier 2.
        config.Tiers_ = {Flat(0.1f), Flat(0.5f)};
        SetRatio(0.5f);
    }
    // Two thresholds make three tiers, so a bot kind needs three curves. The list is emptied
    // first, so a second call replaces the kind instead of adding another.
    void SetRatio(float ratio) {
        BotConfig kind;
        kind.BotBiasMultiplier = 1;
        kind.PlayerRelativePointsOverTime = {Flat(ratio), Flat(ratio), Flat(ratio)};
        config.BotConfigs_ = {};
        config.BotConfigs_.AddItem(kind, 1);
    }
    // A board of one bot with points, last seen at lastHours, due at the given hours.
    static BotLeaderboardContext OneBot(float points, float lastHours, std::vector<float> checkpoints) {
        // The board is as long as the configured maximum, so hour 10 is fraction 0.1. The player's
        // points are left at their default.
        BotLeaderboardContext ctx;
        ctx.TotalHours = 100;
        Bot bot;
        bot.Points = points;
        bot.LastUpdateHours = lastHours;
        bot.Checkpoints = std::move(checkpoints);
        ctx.Bots.push_back(bot);
        return ctx;
    }

    BotLeaderboardConfig config;
};

// A board for 10 players holds 9 bots, because the player takes a place without being stored as
// one.
TEST_F(BotSimulationTest, TheBoardHoldsAllButThePlayerAndTheSameSeedMakesTheSameBoard) {
    LeaderboardContentConfig content;
    content.Nicknames_ = {"Ann", "Bo", "Cy"};
    config.TotalPlayerCount_ = 10;
    // The random state is global and moves on with each draw, so it has to be set again before the
    // second board.
    Platform::Random::InitState(7);
    const BotLeaderboardContext first = BotSimulation::InitializeCtx(config, &content);
    Platform::Random::InitState(7);
    const BotLeaderboardContext second = BotSimulation::InitializeCtx(config, &content);
    ASSERT_EQ(first.Bots.size(), 9u);
    EXPECT_TRUE(first.IsValid());
    // Comparing the JSON covers every stored field at once, nested checkpoints included.
    EXPECT_EQ(nlohmann::json(first), nlohmann::json(second));
    for (const Bot& bot : first.Bots) {
        // A new bot gets its checkpoints for the first hour only, in rising order between 0 and 1;
        // later hours are filled in as the bot is updated.
        EXPECT_EQ(bot.Checkpoints.size(), 5u);
        EXPECT_TRUE(std::is_sorted(bot.Checkpoints.begin(), bot.Checkpoints.end()));
        EXPECT_TRUE(bot.Checkpoints.front() >= 0 && bot.Checkpoints.back() <= 1);
        EXPECT_NE(std::find(content.Nicknames_.begin(), content.Nicknames_.end(), bot.Name), content.Nicknames_.end());
    }
    EXPECT_EQ(LogLines("[BotSimulation] Bots 2 Context: [Bot2LeaderboardContext: ").size(), 2u);

    // Without content there are no nicknames to draw from, and the name is made from the bot's
    // index.
    const BotLeaderboardContext unnamed = BotSimulation::InitializeCtx(config, nullptr);
    EXPECT_EQ(unnamed.Bots[3].Name, "Bot 3");
    // One player in total leaves 0 bots, and a board without bots is not valid.
    config.TotalPlayerCount_ = 1;
    EXPECT_FALSE(BotSimulation::InitializeCtx(config, &content).IsValid()) << "nobody to play against";
    // An update rate of zero yields no checkpoints, rather than a division by zero or an endless
    // list.
    config.BotPointsUpdatePerHour_ = 0;
    EXPECT_TRUE(BotSimulation::GenerateCheckpointsForNextHour(config, 3).empty());
}

// Covers the two lookups an update is built on: the player's tier, then the points a bot aims at
// on that tier's curve.
TEST_F(BotSimulationTest, TiersAndTargetsFollowTheCurves) {
    EXPECT_EQ(config.GetPlayerTier(50, 0.5f), 0) << "below 100";
    EXPECT_EQ(config.GetPlayerTier(100, 0.5f), 1) << "not above: the next tier";
    EXPECT_EQ(config.GetPlayerTier(600, 0.5f), 2) << "past the last";
    const BotConfig kind = config.BotConfigs().GetItemByIndex(0);
    EXPECT_FLOAT_EQ(kind.GetBotPoints(100, 0, 0.3f, 0, 0), 50);
    // D is the player's points less rel, the player's points times the curve value. A D smaller
    // than 10 % of rel is widened to that, so bots do not sit right beside the player. For 0.95,
    // rel is 95 and D is 5, widened to 9.5, which gives 90.5. For 1.02, rel is 102 and D is -2,
    // widened to -10.2, which gives 110.2.
    BotConfig close = kind;
    close.PlayerRelativePointsOverTime = {Flat(0.95f)};
    EXPECT_FLOAT_EQ(close.GetBotPoints(100, 0, 0.3f, 0, 0), 100 - 9.5f) << "D pushed out to 10 % of rel";
    close.PlayerRelativePointsOverTime = {Flat(1.0f)};
    EXPECT_FLOAT_EQ(close.GetBotPoints(100, 0, 0.3f, 0, 0), 90) << "D = 0 counts as positive";
    close.PlayerRelativePointsOverTime = {Flat(1.02f)};
    EXPECT_FLOAT_EQ(close.GetBotPoints(100, 0, 0.3f, 0, 0), 110.2f) << "a negative D keeps its sign";
    // The kind has curves for tiers 0 to 2, so 3 and -1 are both out of range; they log an error
    // and give 0 instead of reading outside the list.
    EXPECT_EQ(kind.GetBotPoints(100, 3, 0.3f, 0, 0), 0);
    EXPECT_EQ(kind.GetBotPoints(100, -1, 0.3f, 0, 0), 0);
    close.PlayerRelativePointsOverTime = {nullptr};
    EXPECT_EQ(close.GetBotPoints(100, 0, 0.3f, 0, 0), 0);
    EXPECT_EQ(ErrorsContaining("Invalid player tier index: 3"), 1u);
    EXPECT_EQ(ErrorsContaining("Missing curve for player tier index: 0"), 1u);
}

// A bot moves only when one of its checkpoints lies after its last update and not after the
// current hour.
TEST_F(BotSimulationTest, OnlyDueBotsMoveAndWeakPlayersAreMeasuredByTheClock) {
    struct Case {
        const char* name;
        float points, last;
        std::vector<float> checkpoints;
        float hours, playerPoints, expectedPoints, expectedLast;
    };
    // At hour 10 of 100 a player is taken to have at least 100 points, so one with 40 draws the
    // bot to 100 x 0.5 = 50, and one with 400 draws it to 200. A bot already at 80 keeps its
    // points, but its last update still moves to hour 10.
    const std::vector<Case> cases = {
        {"not due yet", 0, 0, {11, 12}, 10, 40, 0, 0},
        {"due: a player of 40 counts as 10/100 x 1000", 0, 0, {5}, 10, 40, 50, 10},
        {"due: a strong player counts as himself", 0, 0, {5}, 10, 400, 200, 10},
        {"a target below the bot keeps it", 80, 0, {5}, 10, 40, 80, 10},
        {"a checkpoint at the last hour is spent", 0, 10, {10}, 10, 40, 0, 10},
    };
    for (const Case& c : cases) {
        auto [ctx, tier] = BotSimulation::UpdateContext(OneBot(c.points, c.last, c.checkpoints), config, c.playerPoints, c.hours);
        EXPECT_FLOAT_EQ(ctx.Bots[0].Points, c.expectedPoints) << c.name;
        EXPECT_FLOAT_EQ(ctx.Bots[0].LastUpdateHours, c.expectedLast) << c.name;
        EXPECT_FLOAT_EQ(ctx.PlayerPoints, c.playerPoints) << c.name;
        // The raised figure of 100 would already be tier 1; the returned tier must stay 0 for a
        // player who really has 40.
        EXPECT_EQ(tier, c.playerPoints < 100 ? 0 : 1) << c.name << ": the tier from the real points";
    }
    // A due bot's spent checkpoints go; with none left it gets the next hour's.
    auto [moved, tier] = BotSimulation::UpdateContext(OneBot(0, 0, {5}), config, 40, 10);
    EXPECT_EQ(moved.Bots[0].Checkpoints.size(), 5u);
    EXPECT_GE(moved.Bots[0].Checkpoints.front(), 10);
}

// The target is 1000 x 2 = 2000 points, 400 above the bot. The limit lets it gain only twice its
// own average rate for the time since its last update.
TEST_F(BotSimulationTest, AStrongBotLateInTheWeekIsRateLimited) {
    SetRatio(2);  // far ahead of the player
    // 1600 points at hour 20: 80 an hour; past 15 % of the board.
    auto [first, tier] = BotSimulation::UpdateContext(OneBot(1600, 19.5f, {19.8f, 20.5f}), config, 1000, 20);
    // From hour 19.5 to 20 that is 0.5 x 80 x 2 = 80 points, so the bot reaches 1680 instead of
    // 2000.
    EXPECT_FLOAT_EQ(first.Bots[0].Points, 1600 + 0.5f * 80 * 2) << "half an hour at twice the average";
    // Replaces the remaining checkpoint with one that is due at the next call. The average is then
    // taken afresh from 1680 points over 20.25 hours, and only the quarter hour since the last
    // move counts.
    first.Bots[0].Checkpoints = {20.25f};
    auto [second, again] = BotSimulation::UpdateContext(first, config, 0, 20.25f);
    const float average = first.Bots[0].Points / 20.25f;
    EXPECT_FLOAT_EQ(second.Bots[0].Points, first.Bots[0].Points + 0.25f * average * 2) << "moved twice in the hour";
    // The call passed 0 points, yet the board keeps 1000: the player's stored points never go
    // down.
    EXPECT_FLOAT_EQ(second.PlayerPoints, 1000);
    // Early in the week the same bot is not held back.
    auto [early, earlyTier] = BotSimulation::UpdateContext(OneBot(1600, 9.5f, {9.8f}), config, 1000, 10);
    // Hour 10 is only 10 % of the board, below the 15 % mark, so the bot jumps straight to its
    // target.
    EXPECT_FLOAT_EQ(early.Bots[0].Points, 2000);
}

// Two fractions are at work. Hour 150 is cut to the longest, 100, and on a 50-hour board that
// makes a target fraction of 2, while the tier lookup is held at 1.
TEST_F(BotSimulationTest, AfterTheEndTheTargetFractionPassesOneButTheTierFractionStopsAtOne) {
    const auto rising = [](float late) {
        return std::make_shared<const Platform::AnimationCurve>(
            std::vector<Platform::Keyframe>{{0, 0.5f, 0, 0}, {1, 0.5f, 0, 0}, {2, late, 0, 0}});
    };
    // Flat at 0.5 up to fraction 1 and steep after it, so reading past 1 would show: the threshold
    // would be 100 x 1000 points and the player would drop to tier 0.
    config.Tiers_ = {rising(100)};
    BotConfig kind;
    kind.BotBiasMultiplier = 1;
    kind.PlayerRelativePointsOverTime = {rising(2), rising(2)};
    config.BotConfigs_ = {};
    config.BotConfigs_.AddItem(kind, 1);
    BotLeaderboardContext board = OneBot(0, 0, {5});
    board.TotalHours = 50;  // a shorter week than the longest
    auto [ctx, tier] = BotSimulation::UpdateContext(board, config, 1500, 150);
    EXPECT_EQ(tier, 1) << "at fraction 1 the threshold is 500, not above 1500";
    EXPECT_FLOAT_EQ(ctx.Bots[0].LastUpdateHours, 100) << "the hours stop at the longest";
    // The curve gives 2 at fraction 2, and 2 x 1500 is 3000.
    EXPECT_FLOAT_EQ(ctx.Bots[0].Points, 3000) << "aimed at fraction 2: twice the player's points";
}

// The longest duration is a divisor, so zero has to be caught before any fraction is formed. The
// board comes back as it was: even the player's new 5 points are not stored.
TEST_F(BotSimulationTest, WithoutALongestHourNothingMovesAndNothingIsNaN) {
    config.MaxDurationHours_ = 0;
    auto [ctx, tier] = BotSimulation::UpdateContext(OneBot(3, 0, {0.5f}), config, 5, 1);
    EXPECT_FLOAT_EQ(ctx.Bots[0].Points, 3);
    EXPECT_FLOAT_EQ(ctx.PlayerPoints, 0);
    EXPECT_FALSE(std::isnan(ctx.Bots[0].LastUpdateHours));
    EXPECT_EQ(ErrorsContaining("MaxDurationHours is 0"), 1u);
}

// Reads the shipped JSON files from disk and needs no fixture. A file that is missing or malformed
// makes the parser throw, which fails the test.
TEST(ShippedArenaAssetsTest, PrizesAreHintsForTenRanksAndTheBoardLastsAWeek) {
    const std::string folder = std::string(SPYGLADE_ASSETS_DIR) + "/Resources/Config/MetaEvents/";
    const auto arena = nlohmann::json::parse(std::ifstream(folder + "EliteRoundsConfig.json"));
    const auto& prizes = arena.at("_LeaderboardRewards");
    ASSERT_EQ(prizes.size(), 10u);
    for (const auto& prize : prizes) {
        EXPECT_EQ(prize.at("Type"), 1) << "a skill prize: what is shown is what is granted";
        EXPECT_EQ(prize.at("Skill"), 0) << "hints";
        EXPECT_GT(prize.at("Value").get<int>(), 0);
    }
    const auto bots = BotLeaderboardConfig::FromJson(nlohmann::json::parse(std::ifstream(folder + "BotLeaderboardConfig.json")));
    EXPECT_EQ(bots->TotalPlayerCount_, 10);
    // A week is 7 x 24 = 168 hours.
    EXPECT_GE(bots->MaxDurationHours_, 168);
    EXPECT_GT(bots->BotConfigs().Count(), 0);
    // One curve more than there are thresholds, since a player past the last threshold still has a
    // tier of his own.
    for (int i = 0; i < bots->BotConfigs().Count(); ++i)
        EXPECT_EQ(bots->BotConfigs().GetItemByIndex(i).PlayerRelativePointsOverTime.size(), bots->Tiers_.size() + 1)
            << "a curve for every tier";
    const auto names = nlohmann::json::parse(std::ifstream(folder + "LeaderboardContentConfig.json"));
    // Nine names are enough to give each bot on a ten-player board a different one.
    EXPECT_GE(names.at("_Nicknames").size(), 9u);
}

}  // namespace
}  // namespace BotSimulationTests
