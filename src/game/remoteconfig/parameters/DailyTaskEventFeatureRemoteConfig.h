#pragma once
// A remote parameter of the game. The daily-task event; the JSON must carry a positive RequiredLevel.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class DailyTaskEventFeatureRemoteConfig : public IRemoteConfigParameter<DailyTaskEventFeatureRemoteConfig> {
public:
    bool Disabled = false;
    int RequiredLevel = 0;

    bool Validate() override;
};
KIVO_READABLE_RECORD(DailyTaskEventFeatureRemoteConfig, Disabled, RequiredLevel)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
