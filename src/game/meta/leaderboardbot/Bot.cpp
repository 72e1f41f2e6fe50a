/*
 * Finds a bot's kind through its stored index and formats the bot as one line of text.
 */
#include "game/meta/leaderboardbot/Bot.h"

#include <fmt/format.h>

#include "game/meta/leaderboardbot/BotLeaderboardConfig.h"

namespace ZuvodoRazidav::LeaderboardBot {

// Returns a copy; the index refers to list positions, so reordering the weighted list changes the
// kind of bots already stored.
BotConfig Bot::GetConfig(const BotLeaderboardConfig& config) const { return config.BotConfigs().GetItemByIndex(ConfigIndex); }

std::string Bot::Describe() const {
    return fmt::format("[Bot2: Points: {0}, ConfigIndex: {1}, Bias: {2}, LastUpdateHours: {3}, Checkpoints: {4}]Name: {5}",
                       Points, ConfigIndex, Bias, LastUpdateHours, fmt::join(Checkpoints, ", "), Name);
}

}  // namespace ZuvodoRazidav::LeaderboardBot
