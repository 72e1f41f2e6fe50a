/*
 * Checks the welcome-back gift's two day counts in turn and logs the first that fails, on which
 * Deserialize returns its default value.
 */
#include "game/remoteconfig/parameters/WelcomeBackEventFeatureRemoteConfig.h"

#include <fmt/format.h>

#include <string_view>

#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

using Kivo::Core::Logging::KivoLogger;

bool WelcomeBackEventFeatureRemoteConfig::Validate() {
    if (MinAbsenceDays < 1) {
        KivoLogger::Error(fmt::format("Invalid {0}: {1}. Must be > 0.", "MinAbsenceDays", MinAbsenceDays));
        return false;
    }
    // Zero passes here, while MinAbsenceDays must be at least 1.
    if (TempRemoveAdsDays < 0) {
        KivoLogger::Error(fmt::format("Invalid {0}: {1}. Must be >= 0.", "TempRemoveAdsDays", TempRemoveAdsDays));
        return false;
    }
    return true;
}

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
