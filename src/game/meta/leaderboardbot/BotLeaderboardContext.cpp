/*
 * Formats the context as one line of text, giving the number of bots rather than their details.
 */
#include "game/meta/leaderboardbot/BotLeaderboardContext.h"

#include <fmt/format.h>

namespace ZuvodoRazidav::LeaderboardBot {

std::string BotLeaderboardContext::Describe() const {
    return fmt::format("[Bot2LeaderboardContext: StartTime={0}, TotalHours={1}, Bots={2}, PlayerPoints={3}]", StartTime,
                       TotalHours, Bots.size(), PlayerPoints);
}

}  // namespace ZuvodoRazidav::LeaderboardBot
