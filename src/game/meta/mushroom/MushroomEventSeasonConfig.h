#pragma once
// One season of the mushroom event. Built so far: its reward ladder, in order (the last step is
// the grand prize); the season's looks come with the event. Set in code until the assets exist.

#include <vector>

#include "game/meta/mushroom/MushroomEventRewardItem.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventSeasonConfig {
public:
    std::vector<MushroomEventRewardItem> RewardItems_;

    const std::vector<MushroomEventRewardItem>& RewardItems() const { return RewardItems_; }
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
