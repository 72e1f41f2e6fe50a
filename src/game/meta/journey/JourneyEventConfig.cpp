#include "game/meta/journey/JourneyEventConfig.h"

#include <nlohmann/json.hpp>

#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::Journey {

bool JourneyEventConfig::IsDisabled() {
    using RemoteConfig::GameParameters;
    using RemoteConfig::RemoteConfigManager;
    return _isDisabledCache.Resolve(IsDisabled_, &GameParameters::Of<&RemoteConfigManager::JourneyEventFeature>,
                                    [](RemoteConfig::Parameters::JourneyEventFeatureRemoteConfig& rc) { return rc.Disabled; });
}

std::shared_ptr<JourneyEventConfig> JourneyEventConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<JourneyEventConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::Journey
