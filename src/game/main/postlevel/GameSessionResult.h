#pragma once
// The finished level as the meta events hear of it: the ids collected in it (as the session's
// stored record held them when the level ended; none without a record), the level and which level
// it was. Immutable; the default value is the empty result of an app launch.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/LoadedLevelInfo.h"

namespace ZuvodoRazidav::Main::PostLevel {

struct GameSessionResult {
    std::shared_ptr<const std::vector<std::string>> CollectedLevelItemIds;
    std::shared_ptr<InGame::Data::LevelData> LevelData;
    std::optional<InGame::Session::LoadedLevelInfo> LoadedLevelInfo;
};

}  // namespace ZuvodoRazidav::Main::PostLevel
