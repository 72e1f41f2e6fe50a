/*
 * Creates the bots of a leaderboard and moves their points as time passes. InitializeCtx draws
 * each bot's kind, starting points, bias and first checkpoints. UpdateContext works on its own
 * copy of the context, finds one player tier for the whole board and passes each bot to UpdateBot,
 * so the caller must keep the returned context. A bot is evaluated only once a random checkpoint
 * has passed, which spreads the changes over different moments.
 */
#include "game/meta/leaderboardbot/BotSimulation.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/math/Random.h"

namespace ZuvodoRazidav::LeaderboardBot {

using Kivo::Core::Logging::KivoAssert;

const Kivo::Core::Logging::DomainLogger& BotSimulation::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("BotSimulation", Platform::Color{0.6f, 0.8f, 1.0f, 1});
    return logger;
}

BotLeaderboardContext BotSimulation::InitializeCtx(const BotLeaderboardConfig& config,
                                                   const LeaderboardContentConfig* content) {
    Logger().Method("Initializing with " + config.Name());
    BotLeaderboardContext ctx;
    ctx.StartTime = static_cast<double>(Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc());
    ctx.TotalHours = static_cast<float>(config.MaxDurationHours_);
    // One place is left for the player, so a total of 10 makes 9 bots. The lower bound keeps a
    // total of 0 from turning into a huge unsigned size in resize.
    const int count = std::max(config.TotalPlayerCount_ - 1, 0);
    ctx.Bots.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Bot& bot = ctx.Bots[static_cast<std::size_t>(i)];
        // The draws in this order, so a seed replays the board.
        bot.ConfigIndex = config.BotConfigs().GetRandomIndex();
        // Needs ConfigIndex from the line above, since the starting range belongs to the drawn
        // kind.
        bot.Points = bot.GetConfig(config).InitialPointsRange.RandomValue();
        bot.Bias = config.PointGainBias_.RandomValue();
        bot.Checkpoints = GenerateCheckpointsForNextHour(config, 0);
        bot.Name = content ? content->GetRandomName() : fmt::format("Bot {0}", i);
        bot.ProfilePictureIndex = content ? LeaderboardContentConfig::GetRandomPictureIndex() : 0;
        bot.LastUpdateHours = 0;
    }
    std::string details = "[BotSimulation] Bots 2 Context: " + ctx.Describe() + "\nBot Details:";
    for (const Bot& bot : ctx.Bots) details += "\n" + bot.Name + ": " + bot.Describe();
    Logger().Info(details);
    return ctx;
}

// Draws the configured number of times between fromHour and one hour later. A setting below 1
// gives none, and a bot without checkpoints is never due, so its points then stay as they are.
std::vector<float> BotSimulation::GenerateCheckpointsForNextHour(const BotLeaderboardConfig& config, float fromHour) {
    std::vector<float> checkpoints;
    if (config.BotPointsUpdatePerHour_ < 1) return checkpoints;
    checkpoints.reserve(static_cast<std::size_t>(config.BotPointsUpdatePerHour_));
    for (int i = 0; i < config.BotPointsUpdatePerHour_; ++i) checkpoints.push_back(fromHour + Platform::Random::Range(0.0f, 1.0f));
    std::sort(checkpoints.begin(), checkpoints.end());
    return checkpoints;
}

std::pair<BotLeaderboardContext, int> BotSimulation::UpdateContext(BotLeaderboardContext ctx,
                                                                   const BotLeaderboardConfig& config,
                                                                   float playerPointIncrement, float hours) {
    if (config.MaxDurationHours_ < 1) {
        // The hours are scaled by the longest hour: with none every fraction would be NaN.
        Logger().Error(fmt::format("MaxDurationHours is {0}: the bots cannot be updated.", config.MaxDurationHours_));
        return {std::move(ctx), 0};
    }
    const float maxHours = static_cast<float>(config.MaxDurationHours_);
    // Time past the end counts as the last hour. A bot already evaluated at that hour has no
    // checkpoint left to pass, so its points no longer change.
    hours = std::min(hours, maxHours);
    Logger().Method(fmt::format("Updating context. Hrs: {0}, PtsIncrement: {1}, ctx: {2}", hours, playerPointIncrement,
                                ctx.Describe()));
    const float playerPoints = ctx.PlayerPoints + playerPointIncrement;
    const int tier = config.GetPlayerTier(playerPoints, std::clamp(hours / maxHours, 0.0f, 1.0f));
    for (Bot& bot : ctx.Bots) UpdateBot(bot, ctx, config, playerPoints, tier, hours);
    // Stored after the loop; UpdateBot gets the new total as an argument and takes only TotalHours
    // from ctx.
    ctx.PlayerPoints = playerPoints;
    return {std::move(ctx), tier};
}

void BotSimulation::UpdateBot(Bot& bot, const BotLeaderboardContext& ctx, const BotLeaderboardConfig& config,
                              float playerPoints, int tier, float hours) {
    // Due when a checkpoint lies after the last evaluation and not after hours. Several passed
    // checkpoints still cause a single evaluation: last evaluated at 2, with checkpoints 2.3 and
    // 2.7, a call at 2.5 uses up the first, while a call at 5 uses up both and draws new ones
    // between 5 and 6.
    const bool due = std::any_of(bot.Checkpoints.begin(), bot.Checkpoints.end(),
                                 [&](float c) { return bot.LastUpdateHours < c && c <= hours; });
    if (!due) return;
    std::erase_if(bot.Checkpoints, [hours](float c) { return c <= hours; });
    if (bot.Checkpoints.empty()) bot.Checkpoints = GenerateCheckpointsForNextHour(config, hours);

    const float maxHours = static_cast<float>(config.MaxDurationHours_);
    // While the player has few points, the bots follow a straight line to MaxPoints_ instead: a
    // quarter of the way through a 1000-point board the basis is 250. The tier still comes from
    // the player's real points.
    const float basis = playerPoints < static_cast<float>(config.MinPlayerPointsForCalculation_)
                            ? hours / maxHours * static_cast<float>(config.MaxPoints_)
                            : playerPoints;
    const float target =
        bot.GetConfig(config).GetBotPoints(basis, tier, hours / ctx.TotalHours, bot.Bias, config.AbsoluteNoise_);
    const float diff = target - bot.Points;
    // Points never fall: a target at or below the current points leaves them unchanged.
    if (diff > 0) {
        // Counting at least one hour avoids a division by zero at the start and an inflated
        // average during the first hour.
        const float average = bot.Points / std::max(hours, 1.0f);
        const bool limited = hours >= ctx.TotalHours * config.RateLimitingDisabledDurationRatio_ &&
                             bot.Points >= static_cast<float>(config.RateLimitingDisabledMinBotPoints_) &&
                             average >= static_cast<float>(config.RateLimitingDisabledMinBotPointsPerHour_);
        // The cap applies only when all three conditions hold. On a 100-hour board with ratios
        // 0.15 and 2, a bot with 1000 points at hour 20, last evaluated at 19, averages 50 an hour
        // and gains at most 1 * 50 * 2 = 100, even if its target is 300 away. Before hour 15 it
        // would gain all 300.
        bot.Points += limited ? std::min(diff, (hours - bot.LastUpdateHours) * average * config.RateLimitingMaxIncreaseRatio_)
                              : diff;
    }
    // Moves forward even when no points were added, so the next cap covers only the time since
    // this evaluation.
    bot.LastUpdateHours = hours;
}

}  // namespace ZuvodoRazidav::LeaderboardBot
