#pragma once
// A remote parameter of the game. The compass skill and its rewarded-ad path.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class CompassFeatureRemoteConfig : public IRemoteConfigParameter<CompassFeatureRemoteConfig> {
public:
    bool Disabled = true;
    bool RewardedButtonDisabled = true;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(CompassFeatureRemoteConfig, Disabled, RewardedButtonDisabled)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
