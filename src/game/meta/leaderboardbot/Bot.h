#pragma once
// One simulated player of the arena's weekly leaderboard. Stored inside the leaderboard context,
// so its fields are part of the stored arena record.

#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::LeaderboardBot {

struct BotConfig;
class BotLeaderboardConfig;

struct Bot {
    float Points = 0;
    // Index of its kind in the config's weighted list.
    int ConfigIndex = 0;
    float Bias = 0;
    // The leaderboard hour of its last evaluation.
    float LastUpdateHours = 0;
    // Ascending leaderboard hours at which it is due next.
    std::vector<float> Checkpoints;
    std::string Name;
    int ProfilePictureIndex = 0;
    bool IsPlayerCountry = false;

    // Its kind; an empty kind for an index outside the list.
    BotConfig GetConfig(const BotLeaderboardConfig& config) const;
    // "[Bot2: Points: .., ConfigIndex: .., Bias: .., LastUpdateHours: .., Checkpoints: a, b]Name: n".
    std::string Describe() const;
};
KIVO_PERSISTENT_RECORD(Bot, Points, ConfigIndex, Bias, LastUpdateHours, Checkpoints, Name, ProfilePictureIndex,
                       IsPlayerCountry)

}  // namespace ZuvodoRazidav::LeaderboardBot
