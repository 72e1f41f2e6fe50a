/*
 * Answers questions about the event's settings: remote-driven values, the season for an index, and
 * how far a mushroom total reaches on a season's ladder. The ladder functions build on each other,
 * with GetRewardProgressInfo using the other two. Step amounts are separate costs, not running
 * totals, and all three functions depend on that.
 */
#include "game/meta/mushroom/MushroomEventConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::Mushroom {

using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::MushroomEventFeatureRemoteConfig;

namespace {

constexpr auto MushroomParameter = &GameParameters::Of<&RemoteConfigManager::MushroomEventFeature>;
constexpr std::int64_t SecondsPerDay = 86400;

}  // namespace

// Returns a reader that pairs the local field with its remote counterpart; the caller gets the
// value through Resolve().
MushroomEventConfig::Remote<bool> MushroomEventConfig::IsDisabled() const {
    return {IsDisabled_, MushroomParameter, [](MushroomEventFeatureRemoteConfig& rc) { return rc.Disabled; }};
}

MushroomEventConfig::Remote<int> MushroomEventConfig::RequiredLevel() const {
    return {RequiredLevel_, MushroomParameter, [](MushroomEventFeatureRemoteConfig& rc) { return rc.RequiredLevel; }};
}

std::int64_t MushroomEventConfig::EventDurationSeconds() const {
    // In 32 bits this product would overflow from 24856 days on.
    return static_cast<std::int64_t>(EventDurationInDays_) * SecondsPerDay;
}

const MushroomEventSeasonConfig* MushroomEventConfig::GetSeason(int index) const {
    // A negative index must be refused before the cast below, which would turn it into a huge
    // unsigned number.
    if (Seasons_.empty() || index < 0) return nullptr;
    // With three seasons, index 4 gives season 1.
    const MushroomEventSeasonConfig* season = Seasons_[static_cast<std::size_t>(index) % Seasons_.size()].get();
    return season && !season->RewardItems().empty() ? season : nullptr;
}

int MushroomEventConfig::CountClaimedRewards(const MushroomEventSeasonConfig& season, int totalMushrooms) {
    const std::vector<MushroomEventRewardItem>& steps = season.RewardItems();
    int remainder = totalMushrooms;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // An exact match counts as paid. For steps of 5, 10 and 10, a total of 17 leaves 12, then
        // 2, and stops with 2 steps.
        if (steps[i].MushroomCount > remainder) return static_cast<int>(i);
        remainder -= steps[i].MushroomCount;
    }
    return static_cast<int>(steps.size());
}

int MushroomEventConfig::GetMushroomsConsumedBeforeReward(const MushroomEventSeasonConfig& season, int rewardIndex) {
    const std::vector<MushroomEventRewardItem>& steps = season.RewardItems();
    // An index equal to the ladder's size is allowed and sums all steps.
    const std::size_t end = static_cast<std::size_t>(std::clamp(rewardIndex, 0, static_cast<int>(steps.size())));
    int sum = 0;
    for (std::size_t i = 0; i < end; ++i) sum += steps[i].MushroomCount;
    return sum;
}

MushroomEventConfig::RewardProgressInfo MushroomEventConfig::GetRewardProgressInfo(const MushroomEventSeasonConfig& season,
                                                                                   int totalMushrooms) {
    const std::vector<MushroomEventRewardItem>& steps = season.RewardItems();
    if (steps.empty()) return {};
    // A fully paid ladder gives a count one past the last step, hence the cap.
    const int index = std::min(CountClaimedRewards(season, totalMushrooms), static_cast<int>(steps.size()) - 1);
    const int before = GetMushroomsConsumedBeforeReward(season, index);
    const int total = steps[static_cast<std::size_t>(index)].MushroomCount;
    // On that same ladder, 17 gives step 2 with 2 of 10. A total of 30 also gives step 2, where
    // the 15 left over are limited to 10.
    return {index, std::min(totalMushrooms - before, total), total};
}

std::shared_ptr<MushroomEventConfig> MushroomEventConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<MushroomEventConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
