#pragma once
// A remote parameter of the game. The journey event's switch.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class JourneyEventFeatureRemoteConfig : public IRemoteConfigParameter<JourneyEventFeatureRemoteConfig> {
public:
    bool Disabled = false;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(JourneyEventFeatureRemoteConfig, Disabled)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
