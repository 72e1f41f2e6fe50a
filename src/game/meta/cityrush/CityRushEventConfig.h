#pragma once
// The race's settings: its kill switch and unlock level (both remote-driven by the race feature
// parameter, resolved at every read), its place in the main-menu orders, the three stages with
// their goals, rival fields and chests, the instance's running time, the points per level, the
// rival names and the level brackets of the gate times, and the flows' pauses.
//
// JSON: the fields below named with a leading underscore; "_Stages" a list of {"DurationHours",
// "GoalDistance", "BotCount", "BotConfig" (a bot config asset's name), "ChestTemplate" (a
// registered template's name), "ChestRewards" (a list of {"Type", "Skill", "Value"})};
// "_Brackets" a list of {"MinLevel", "GateTimeMinutes"}; "_SortingHandle" a sorting handle
// asset's name.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/Reward.h"
#include "game/meta/cityrush/CityRushBotConfig.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/CityRushFeatureRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Meta::CityRush {

struct CityRushStageConfig {
    int DurationHours = 0;
    int GoalDistance = 0;
    int BotCount = 0;
    std::shared_ptr<CityRushBotConfig> BotConfig;
    std::shared_ptr<const Platform::Prefab> ChestTemplate;
    std::vector<Reward> ChestRewards;
};

struct CityRushBracketConfig {
    int MinLevel = 0;
    std::vector<int> GateTimeMinutes;
};
KIVO_READABLE_RECORD(CityRushBracketConfig, MinLevel, GateTimeMinutes)

class CityRushEventConfig {
public:
    template <typename TValue>
    using Remote = RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::CityRushFeatureRemoteConfig, TValue>;

    bool IsDisabled_ = false;
    int RequiredLevel_ = 5;
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;
    std::vector<CityRushStageConfig> Stages_;
    int EventDurationHours_ = 48;
    int PointsPerLevelCompletion_ = 1;
    std::vector<std::string> BotNames_;
    std::vector<CityRushBracketConfig> Brackets_;
    int DefaultGateTimeMinutes_ = 15;
    float PostFailDelaySeconds_ = 0.5f;
    float PostCommitProceedDelay_ = 0.5f;

    Remote<bool> IsDisabled() const;
    Remote<int> RequiredLevel() const;
    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }
    const std::vector<CityRushStageConfig>& Stages() const { return Stages_; }
    int EventDurationHours() const { return EventDurationHours_; }
    int PointsPerLevelCompletion() const { return PointsPerLevelCompletion_; }
    const std::vector<std::string>& BotNames() const { return BotNames_; }
    const std::vector<CityRushBracketConfig>& Brackets() const { return Brackets_; }
    int DefaultGateTimeMinutes() const { return DefaultGateTimeMinutes_; }
    float PostFailDelaySeconds() const { return PostFailDelaySeconds_; }
    float PostCommitProceedDelay() const { return PostCommitProceedDelay_; }

    // The stage at that index, or none.
    const CityRushStageConfig* Stage(int index) const {
        return index >= 0 && index < static_cast<int>(Stages_.size()) ? &Stages_[static_cast<std::size_t>(index)]
                                                                       : nullptr;
    }

    static std::shared_ptr<CityRushEventConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(CityRushEventConfig, IsDisabled_, RequiredLevel_, SortingHandle_, EventDurationHours_,
                     PointsPerLevelCompletion_, BotNames_, Brackets_, DefaultGateTimeMinutes_, PostFailDelaySeconds_,
                     PostCommitProceedDelay_)

}  // namespace ZuvodoRazidav::Meta::CityRush
