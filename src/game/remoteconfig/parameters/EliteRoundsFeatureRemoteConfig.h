#pragma once
// A remote parameter of the game. The arena: whether its leaderboard may be left early.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class EliteRoundsFeatureRemoteConfig : public IRemoteConfigParameter<EliteRoundsFeatureRemoteConfig> {
public:
    bool IsExitLeaderboardPrematurely = false;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(EliteRoundsFeatureRemoteConfig, IsExitLeaderboardPrematurely)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
