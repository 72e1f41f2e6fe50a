#include "game/remoteconfig/levelorder/LevelOrderRcHandler.h"

#include "game/config/LevelReference.h"
#include "game/remoteconfig/RemoteConfigUtilities.h"

namespace ZuvodoRazidav::RemoteConfig::LevelOrder {

std::optional<std::vector<std::string>> LevelOrderRcHandler::ParseLevelIds(const std::optional<std::string>& commaSeparated) {
    if (!commaSeparated || RemoteConfigUtilities::IsBlank(*commaSeparated)) return std::nullopt;
    std::vector<std::string> ids;
    RemoteConfigUtilities::ForEachCommaPiece(*commaSeparated, [&ids](std::string_view piece) {
        piece = RemoteConfigUtilities::Trim(piece);
        if (!piece.empty()) ids.push_back(Config::LevelReference::NormalizeLevelId(std::string(piece)));
        return true;
    });
    return ids;
}

}  // namespace ZuvodoRazidav::RemoteConfig::LevelOrder
