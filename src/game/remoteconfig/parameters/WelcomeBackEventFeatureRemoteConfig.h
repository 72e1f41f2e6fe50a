#pragma once
// A remote parameter of the game. The welcome-back gift.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class WelcomeBackEventFeatureRemoteConfig : public IRemoteConfigParameter<WelcomeBackEventFeatureRemoteConfig> {
public:
    bool Disabled = false;
    int MinAbsenceDays = 7;
    int TempRemoveAdsDays = 1;

    bool Validate() override;
};
KIVO_READABLE_RECORD(WelcomeBackEventFeatureRemoteConfig, Disabled, MinAbsenceDays, TempRemoveAdsDays)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
