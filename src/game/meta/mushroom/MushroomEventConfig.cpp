#include "game/meta/mushroom/MushroomEventConfig.h"

namespace ZuvodoRazidav::Meta::Mushroom {

const MushroomEventSeasonConfig* MushroomEventConfig::GetSeason(int index) const {
    if (Seasons_.empty() || index < 0) return nullptr;
    return Seasons_[static_cast<std::size_t>(index) % Seasons_.size()].get();
}

int MushroomEventConfig::CountClaimedRewards(const MushroomEventSeasonConfig& season, int totalMushrooms) {
    const std::vector<MushroomEventRewardItem>& steps = season.RewardItems();
    int remainder = totalMushrooms;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].MushroomCount > remainder) return static_cast<int>(i);
        remainder -= steps[i].MushroomCount;
    }
    return static_cast<int>(steps.size());
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
