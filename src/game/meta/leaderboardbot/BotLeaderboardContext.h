#pragma once
// The bots of one running weekly leaderboard, stored inside the arena's record; the all-zero
// value (no bots) is the context of no leaderboard.

#include <string>
#include <vector>

#include "game/meta/leaderboardbot/Bot.h"
#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::LeaderboardBot {

struct BotLeaderboardContext {
    // Unix seconds (UTC) of the leaderboard's start.
    double StartTime = 0;
    float TotalHours = 0;
    std::vector<Bot> Bots;
    // The player's points as last fed to the simulation.
    float PlayerPoints = 0;

    // Some bots and a positive length.
    bool IsValid() const { return !Bots.empty() && TotalHours > 0; }
    // The elapsed part of the leaderboard at that instant; not clamped (above 1 after the end).
    float GetTimeFraction(double nowUnixSeconds) const {
        return static_cast<float>((nowUnixSeconds - StartTime) / (static_cast<double>(TotalHours) * 3600.0));
    }
    // "[Bot2LeaderboardContext: StartTime=.., TotalHours=.., Bots=n, PlayerPoints=..]".
    std::string Describe() const;
};
KIVO_PERSISTENT_RECORD(BotLeaderboardContext, StartTime, TotalHours, Bots, PlayerPoints)

}  // namespace ZuvodoRazidav::LeaderboardBot
