/*
 * Refuses a negative cooldown and otherwise completes the parameter.
 */
#include "game/remoteconfig/parameters/RemoveAdsRemoteConfig.h"

#include <fmt/format.h>

#include <string_view>

#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

using Kivo::Core::Logging::KivoLogger;

bool RemoveAdsRemoteConfig::Validate() {
    if (ShowOfferOnFirstAdCooldown < 0) {
        KivoLogger::Error(fmt::format("Invalid ShowOfferOnFirstAdCooldown: {0}. Must be >= 0", ShowOfferOnFirstAdCooldown));
        return false;
    }
    // Validate also changes the object: once it has returned true, the list is present, though
    // maybe empty, and can be read without a null check.
    if (!OfferLevelIndices) OfferLevelIndices.emplace();
    return true;
}

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
