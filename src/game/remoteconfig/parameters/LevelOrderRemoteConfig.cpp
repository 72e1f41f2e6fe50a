/*
 * Refuses a level order with an empty or repeated id, and hands out the parsed order on demand.
 * Absent or blank text passes. Validate keeps no parsed ids; ResolvedLevelIdOrder parses the text
 * again at its first call.
 */
#include "game/remoteconfig/parameters/LevelOrderRemoteConfig.h"

#include <fmt/format.h>

#include <string_view>

#include <algorithm>

#include "game/config/LevelReference.h"
#include "game/remoteconfig/levelorder/LevelOrderRcHandler.h"
#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

using Kivo::Core::Logging::KivoLogger;

bool LevelOrderRemoteConfig::Validate() {
    if (!LevelIdOrder || RemoteConfigUtilities::IsBlank(*LevelIdOrder)) return true;
    std::vector<std::string> seen;
    return RemoteConfigUtilities::ForEachCommaPiece(*LevelIdOrder, [&seen](std::string_view piece) {
        piece = RemoteConfigUtilities::Trim(piece);
        if (piece.empty()) {
            KivoLogger::Error("Empty level ID found in LevelOrderRemoteConfig. (possible comma error)");
            return false;
        }
        // Ids are compared in normalized form, so two spellings that normalize alike count as
        // duplicates.
        std::string id = Config::LevelReference::NormalizeLevelId(std::string(piece));
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            KivoLogger::Error("Duplicate level ID found: " + id);
            return false;
        }
        seen.push_back(std::move(id));
        return true;
    });
}

const std::optional<std::vector<std::string>>& LevelOrderRemoteConfig::ResolvedLevelIdOrder() {
    // The flag is separate because an absent order is itself a result: testing the optional alone
    // would parse blank text at each call. Later changes to LevelIdOrder are not picked up.
    if (!_levelIdOrderResolved) {
        _resolvedLevelIdOrder = LevelOrder::LevelOrderRcHandler::ParseLevelIds(LevelIdOrder);
        _levelIdOrderResolved = true;
    }
    return _resolvedLevelIdOrder;
}

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
