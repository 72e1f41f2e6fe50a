#pragma once
// Moves the simulated players of the arena's weekly leaderboard. A context is made when a
// leaderboard starts and advanced to the current leaderboard hour whenever the arena asks: each
// bot due at one of its checkpoints aims at its kind's curve of the player's points (for the
// player's tier), with its bias and noise, and never loses points; once it is well into the week
// and strong, its gain per hour is limited. Every draw comes from the engine's shared generator,
// so a seed and a clock give the same board. Main thread.

#include <utility>
#include <vector>

#include "game/meta/leaderboardbot/BotLeaderboardConfig.h"
#include "game/meta/leaderboardbot/BotLeaderboardContext.h"
#include "game/meta/leaderboardbot/LeaderboardContentConfig.h"
#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::LeaderboardBot {

class BotSimulation {
public:
    BotSimulation() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // A new board of TotalPlayerCount - 1 bots starting now, MaxDurationHours long. Without a
    // content config the bots are named "Bot {index}" with picture 0.
    static BotLeaderboardContext InitializeCtx(const BotLeaderboardConfig& config, const LeaderboardContentConfig* content);
    // The context advanced to hours (at most MaxDurationHours) with the player's points grown by
    // increment, and the player's tier. A config with MaxDurationHours below 1 cannot scale the
    // hours: logged as an error, the context comes back unchanged with tier 0.
    static std::pair<BotLeaderboardContext, int> UpdateContext(BotLeaderboardContext ctx, const BotLeaderboardConfig& config,
                                                               float playerPointIncrement, float hours);
    // BotPointsUpdatePerHour hours in [fromHour, fromHour + 1], ascending.
    static std::vector<float> GenerateCheckpointsForNextHour(const BotLeaderboardConfig& config, float fromHour);

private:
    static void UpdateBot(Bot& bot, const BotLeaderboardContext& ctx, const BotLeaderboardConfig& config, float playerPoints,
                          int tier, float hours);
};

}  // namespace ZuvodoRazidav::LeaderboardBot
