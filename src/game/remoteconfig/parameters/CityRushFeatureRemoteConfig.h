#pragma once
// A remote parameter of the game. The race event.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class CityRushFeatureRemoteConfig : public IRemoteConfigParameter<CityRushFeatureRemoteConfig> {
public:
    bool Disabled = false;
    int RequiredLevel = 5;

    bool Validate() override;
};
KIVO_READABLE_RECORD(CityRushFeatureRemoteConfig, Disabled, RequiredLevel)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
