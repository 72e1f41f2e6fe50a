#include "game/meta/journey/JourneyEventConfig.h"

#include "game/remoteconfig/GameParameters.h"
#include "game/remoteconfig/RemoteConfigManager.h"

namespace ZuvodoRazidav::Meta::Journey {

bool JourneyEventConfig::IsDisabled() {
    using RemoteConfig::Parameters::JourneyEventFeatureRemoteConfig;
    return _isDisabledCache.Resolve(IsDisabled_,
                                    &RemoteConfig::GameParameters::Of<&RemoteConfig::RemoteConfigManager::JourneyEventFeature>,
                                    [](JourneyEventFeatureRemoteConfig& rc) { return rc.Disabled; });
}

}  // namespace ZuvodoRazidav::Meta::Journey
