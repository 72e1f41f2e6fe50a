/*
 * Refuses the daily-task parameter when RequiredLevel is below 1; the member defaults to 0, so
 * JSON that leaves it out fails and Deserialize returns its default value.
 */
#include "game/remoteconfig/parameters/DailyTaskEventFeatureRemoteConfig.h"

#include <fmt/format.h>

#include <string_view>

#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

using Kivo::Core::Logging::KivoLogger;

bool DailyTaskEventFeatureRemoteConfig::Validate() {
    if (RequiredLevel < 1) {
        KivoLogger::Error(fmt::format("Invalid RequiredLevel: {0}. Must be > 0", RequiredLevel));
        return false;
    }
    return true;
}

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
