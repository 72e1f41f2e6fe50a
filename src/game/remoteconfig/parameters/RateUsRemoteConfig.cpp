/*
 * Checks the comma-separated level indices and parses them on demand. Absent or blank text is
 * valid; otherwise a piece must be an integer of 0 or more, so "0,4" passes and "0,-4" is refused.
 */
#include "game/remoteconfig/parameters/RateUsRemoteConfig.h"

#include <fmt/format.h>

#include <string_view>

#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

using Kivo::Core::Logging::KivoLogger;

bool RateUsRemoteConfig::Validate() {
    if (!LevelIndices || RemoteConfigUtilities::IsBlank(*LevelIndices)) return true;
    return RemoteConfigUtilities::ForEachCommaPiece(*LevelIndices, [](std::string_view piece) {
        if (RemoteConfigUtilities::IsBlank(piece)) {
            KivoLogger::Error("Empty level index found in RateUsRemoteConfig. (possible comma error)");
            return false;
        }
        int index = 0;
        if (!RemoteConfigUtilities::TryParseInt(piece, index) || index < 0) {
            KivoLogger::Error(fmt::format("Invalid level index: {0}", piece));
            return false;
        }
        return true;
    });
}

// The outer optional records that parsing has run, so an absent result is not parsed again. The
// span views the cached vector: it must not outlive this object.
std::span<const int> RateUsRemoteConfig::ResolvedLevelIndices() {
    if (!_resolvedLevelIndices) _resolvedLevelIndices = RemoteConfigUtilities::ParseIntList(LevelIndices);
    return *_resolvedLevelIndices ? std::span<const int>(**_resolvedLevelIndices) : std::span<const int>();
}

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
