#include "sdk/monetization/FullscreenAdConfig.h"

#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Monetization {

namespace {
// A missing or unreadable value gives the defaults (FirstSessionSkip false).
FullscreenAdConfig::InterConfig ReadInterConfig() {
    return GameData::RemoteConfigManager::GetJsonClass<FullscreenAdConfig::InterConfig>(
        FullscreenAdConfig::INTER_CONFIG_KEY, {});
}
}  // namespace

FullscreenAdConfig::InterConfig FullscreenAdConfig::_interConfig;

bool FullscreenAdConfig::InterstitialConfig::FirstSessionSkip() { return _interConfig.firstSessionSkip; }

void FullscreenAdConfig::Refresh() { _interConfig = ReadInterConfig(); }

void FullscreenAdConfig::ResetForTests() { _interConfig = {}; }

}  // namespace Velmo::Ostrel::Monetization
