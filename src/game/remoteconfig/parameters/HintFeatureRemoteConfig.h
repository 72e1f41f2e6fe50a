#pragma once
// A remote parameter of the game. The hint skill's rewarded-ad path.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class HintFeatureRemoteConfig : public IRemoteConfigParameter<HintFeatureRemoteConfig> {
public:
    bool RewardedButtonDisabled = true;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(HintFeatureRemoteConfig, RewardedButtonDisabled)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
