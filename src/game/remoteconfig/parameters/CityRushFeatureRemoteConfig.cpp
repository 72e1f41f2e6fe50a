/*
 * Refuses a race-event parameter whose RequiredLevel is negative, on which Deserialize returns its
 * default value; level 0 passes.
 */
#include "game/remoteconfig/parameters/CityRushFeatureRemoteConfig.h"

#include <fmt/format.h>

#include <string_view>

#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

using Kivo::Core::Logging::KivoLogger;

bool CityRushFeatureRemoteConfig::Validate() { return RequiredLevel >= 0; }

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
