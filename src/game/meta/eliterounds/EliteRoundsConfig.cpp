#include "game/meta/eliterounds/EliteRoundsConfig.h"

#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::EliteRoundsFeatureRemoteConfig, bool>
EliteRoundsConfig::DirectlyExit() const {
    using RemoteConfig::GameParameters;
    using RemoteConfig::RemoteConfigManager;
    return {DirectlyExit_, &GameParameters::Of<&RemoteConfigManager::EliteRoundsFeature>,
            [](RemoteConfig::Parameters::EliteRoundsFeatureRemoteConfig& rc) { return rc.IsExitLeaderboardPrematurely; }};
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
