/*
 * Refuses a seasonal-event parameter whose RequiredLevel is 0, on which Deserialize returns its
 * default value. The member's own default of 3 passes, so JSON may leave it out.
 */
#include "game/remoteconfig/parameters/MushroomEventFeatureRemoteConfig.h"

#include <fmt/format.h>

#include <string_view>

#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

using Kivo::Core::Logging::KivoLogger;

bool MushroomEventFeatureRemoteConfig::Validate() {
    if (RequiredLevel == 0) {
        KivoLogger::Error(fmt::format("Invalid RequiredLevel: {0}. Must be > 0 or -1 (use embedded)", RequiredLevel));
        return false;
    }
    return true;
}

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
