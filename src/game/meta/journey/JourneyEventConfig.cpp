#include "game/meta/journey/JourneyEventConfig.h"

#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::Journey {

bool JourneyEventConfig::IsDisabled() {
    using RemoteConfig::GameParameters;
    using RemoteConfig::RemoteConfigManager;
    return _isDisabledCache.Resolve(IsDisabled_, &GameParameters::Of<&RemoteConfigManager::JourneyEventFeature>,
                                    [](RemoteConfig::Parameters::JourneyEventFeatureRemoteConfig& rc) { return rc.Disabled; });
}

}  // namespace ZuvodoRazidav::Meta::Journey
