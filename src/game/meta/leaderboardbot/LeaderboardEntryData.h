#pragma once
// One ranked row of the arena's weekly leaderboard as the screens show it.

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::LeaderboardBot {

struct LeaderboardEntryData {
    std::string PlayerName;
    int Score = 0;
    std::shared_ptr<Platform::Sprite> ProfilePicture;
    bool IsCurrentPlayer = false;
    // Zero-based position; rows show it plus one.
    int Rank = 0;
};

}  // namespace ZuvodoRazidav::LeaderboardBot
