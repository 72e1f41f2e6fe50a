#pragma once
// A reward milestone of the journey track: coins and skill uses granted at a level index.

#include <utility>
#include <vector>

#include "game/meta/Reward.h"
#include "game/meta/journey/IJourneyItem.h"

namespace ZuvodoRazidav::Meta::Journey {

struct JourneyRewardItem final : IJourneyItem {
    JourneyRewardItem() = default;
    JourneyRewardItem(int levelIndex, std::vector<Reward> rewards) : LevelIndex(levelIndex), Rewards(std::move(rewards)) {}

    int LevelIndex = 0;
    std::vector<Reward> Rewards;

    int GetLevelIndex() const override { return LevelIndex; }
};

}  // namespace ZuvodoRazidav::Meta::Journey
