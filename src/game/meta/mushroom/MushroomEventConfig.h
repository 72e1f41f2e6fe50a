#pragma once
// The mushroom event's settings. Built so far: the seasons (used in a repeating cycle) and the
// ladder arithmetic on them, and the event's place in the main-menu orders; the kill switch, the
// required level and the season length come with the event.
//
// JSON: "_SortingHandle" (a sorting handle asset's name); the seasons are set in code until their
// assets exist.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventConfig {
public:
    std::vector<std::shared_ptr<const MushroomEventSeasonConfig>> Seasons_;
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;

    const std::vector<std::shared_ptr<const MushroomEventSeasonConfig>>& Seasons() const { return Seasons_; }
    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }

    // The season at index modulo the number of seasons; null when there is none (the settings
    // must list one; a missing season is answered, not divided by).
    const MushroomEventSeasonConfig* GetSeason(int index) const;
    // The number of leading ladder steps that totalMushrooms pays for completely.
    static int CountClaimedRewards(const MushroomEventSeasonConfig& season, int totalMushrooms);

    static std::shared_ptr<MushroomEventConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(MushroomEventConfig, SortingHandle_)

}  // namespace ZuvodoRazidav::Meta::Mushroom
