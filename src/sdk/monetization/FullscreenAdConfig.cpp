#include "sdk/monetization/FullscreenAdConfig.h"

namespace Velmo::Ostrel::Monetization {

namespace {
// The remote value of INTER_CONFIG_KEY. The remote configuration's lookups are not in this build
// yet, so the value counts as absent and the defaults stand (FirstSessionSkip false). With them
// this is RemoteConfigManager::GetJsonClass<InterConfig>(INTER_CONFIG_KEY, {}), which gives the
// defaults for a missing or unreadable value too.
FullscreenAdConfig::InterConfig ReadInterConfig() { return {}; }
}  // namespace

FullscreenAdConfig::InterConfig FullscreenAdConfig::_interConfig;

bool FullscreenAdConfig::InterstitialConfig::FirstSessionSkip() { return _interConfig.firstSessionSkip; }

void FullscreenAdConfig::Refresh() { _interConfig = ReadInterConfig(); }

}  // namespace Velmo::Ostrel::Monetization
