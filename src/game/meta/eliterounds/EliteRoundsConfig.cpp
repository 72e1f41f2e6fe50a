#include "game/meta/eliterounds/EliteRoundsConfig.h"

#include <nlohmann/json.hpp>

#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::EliteRoundsFeatureRemoteConfig, bool>
EliteRoundsConfig::DirectlyExit() const {
    using RemoteConfig::GameParameters;
    using RemoteConfig::RemoteConfigManager;
    return {DirectlyExit_, &GameParameters::Of<&RemoteConfigManager::EliteRoundsFeature>,
            [](RemoteConfig::Parameters::EliteRoundsFeatureRemoteConfig& rc) { return rc.IsExitLeaderboardPrematurely; }};
}

std::shared_ptr<EliteRoundsConfig> EliteRoundsConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<EliteRoundsConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
