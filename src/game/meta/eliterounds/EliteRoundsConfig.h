#pragma once
// The arena's settings. Built so far: whether the arena ends as soon as new levels arrive (the
// remote arena parameter's IsExitLeaderboardPrematurely when that parameter exists) and the
// arena's place in the main-menu orders; the pool, the schedule, the prizes and the templates
// come with the arena.
//
// JSON: "_SortingHandle" (a sorting handle asset's name) and "_DirectlyExit".

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/EliteRoundsFeatureRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsConfig {
public:
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;
    bool DirectlyExit_ = false;

    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }
    RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::EliteRoundsFeatureRemoteConfig, bool> DirectlyExit() const;

    static std::shared_ptr<EliteRoundsConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(EliteRoundsConfig, SortingHandle_, DirectlyExit_)

}  // namespace ZuvodoRazidav::Meta::EliteRounds
