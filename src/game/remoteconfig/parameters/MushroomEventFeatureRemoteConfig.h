#pragma once
// A remote parameter of the game. The seasonal collection event; RequiredLevel -1 asks for the embedded level.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class MushroomEventFeatureRemoteConfig : public IRemoteConfigParameter<MushroomEventFeatureRemoteConfig> {
public:
    bool Disabled = false;
    int RequiredLevel = 3;

    bool Validate() override;
};
KIVO_READABLE_RECORD(MushroomEventFeatureRemoteConfig, Disabled, RequiredLevel)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
