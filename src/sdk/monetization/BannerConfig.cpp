/*
 * Reloads the banner settings from the remote configuration, passing the current record as the
 * fallback.
 */
#include "sdk/monetization/BannerConfig.h"

#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Monetization {

void BannerConfig::Refresh() {
    _Config = GameData::RemoteConfigManager::GetJsonClass<BannerConfigInternal>(BANNER_CONFIG_KEY, _Config);
}

}  // namespace Velmo::Ostrel::Monetization
