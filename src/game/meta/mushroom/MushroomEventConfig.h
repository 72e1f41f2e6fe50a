#pragma once
// The mushroom event's settings. Built so far: the seasons (used in a repeating cycle) and the
// ladder arithmetic on them; the kill switch, the required level, the season length and the
// event's place in the main-menu orders come with the event. Set in code until the assets exist.

#include <memory>
#include <vector>

#include "game/meta/mushroom/MushroomEventSeasonConfig.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventConfig {
public:
    std::vector<std::shared_ptr<const MushroomEventSeasonConfig>> Seasons_;

    const std::vector<std::shared_ptr<const MushroomEventSeasonConfig>>& Seasons() const { return Seasons_; }

    // The season at index modulo the number of seasons; null when there is none (the settings
    // must list one; a missing season is answered, not divided by).
    const MushroomEventSeasonConfig* GetSeason(int index) const;
    // The number of leading ladder steps that totalMushrooms pays for completely.
    static int CountClaimedRewards(const MushroomEventSeasonConfig& season, int totalMushrooms);
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
