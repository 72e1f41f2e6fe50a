#pragma once
// The mushroom event's settings: the kill switch and the required level (both remote-driven by
// the event's feature parameter and resolved at every read), the season length in days, the
// event's place in the main-menu orders, the seasons (used in a repeating cycle), the pause after
// the activator's commit animation, and the ladder arithmetic on a season.
//
// JSON: the fields below named with a leading underscore; "_SortingHandle" a sorting handle
// asset's name, "_Seasons" a list of season asset names (or inline seasons).

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/MushroomEventFeatureRemoteConfig.h"
#include "game/ui/viewcontrollers/rewards/RewardProgressInfo.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventConfig {
public:
    template <typename TValue>
    using Remote =
        RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::MushroomEventFeatureRemoteConfig, TValue>;
    using RewardProgressInfo = UI::ViewControllers::Rewards::RewardProgressInfo;

    bool IsDisabled_ = false;
    int RequiredLevel_ = 3;
    int EventDurationInDays_ = 7;
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;
    std::vector<std::shared_ptr<const MushroomEventSeasonConfig>> Seasons_;
    float PostCommitProceedDelay_ = 0.5f;

    Remote<bool> IsDisabled() const;
    Remote<int> RequiredLevel() const;
    int EventDurationInDays() const { return EventDurationInDays_; }
    // The season length in seconds, formed in 64 bits.
    std::int64_t EventDurationSeconds() const;
    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }
    const std::vector<std::shared_ptr<const MushroomEventSeasonConfig>>& Seasons() const { return Seasons_; }
    float PostCommitProceedDelay() const { return PostCommitProceedDelay_; }

    // The season at index modulo the number of seasons. None when the settings list no season,
    // for a negative index, or when that season has no ladder step: the event then has no season
    // (nothing is divided by zero or read before the first step).
    const MushroomEventSeasonConfig* GetSeason(int index) const;

    // The number of leading ladder steps that totalMushrooms pays for completely.
    static int CountClaimedRewards(const MushroomEventSeasonConfig& season, int totalMushrooms);
    // The mushrooms the steps before rewardIndex (clamped to the ladder) need together.
    static int GetMushroomsConsumedBeforeReward(const MushroomEventSeasonConfig& season, int rewardIndex);
    // The step in progress with what of it is paid; a total that pays the whole ladder gives the
    // last step, full. All zero for a ladder without steps.
    static RewardProgressInfo GetRewardProgressInfo(const MushroomEventSeasonConfig& season, int totalMushrooms);

    static std::shared_ptr<MushroomEventConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(MushroomEventConfig, IsDisabled_, RequiredLevel_, EventDurationInDays_, SortingHandle_, Seasons_,
                     PostCommitProceedDelay_)

}  // namespace ZuvodoRazidav::Meta::Mushroom
