/*
 * Checks the arena's level lists for unset, repeated and unlisted levels, logging an error for
 * each problem found and changing nothing, and reads the config from JSON through the shared
 * record reader.
 */
#include "game/meta/eliterounds/EliteRoundsLevelConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/LevelConfig.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

using Kivo::Core::Logging::KivoLogger;

namespace {
// Matches by exact id and passes over unset entries, so two separate reference objects naming one
// level count as the same here.
bool Holds(const EliteRoundsLevelConfig::References& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& level) { return level && level->LevelId() == id; });
}
}  // namespace

void EliteRoundsLevelConfig::OnValidate(const Config::LevelConfig* gameLevels) const {
    for (std::size_t i = 0; i < Levels_.size(); ++i) {
        if (!Levels_[i]) {
            KivoLogger::Error("Null level reference found in EliteRoundsLevelConfig Levels");
            continue;
        }
        // Only the entries before this one are searched, so the first occurrence passes and each
        // later one is reported: three copies give two errors. The comparison is of the pointers,
        // not of the ids.
        const bool repeated = std::any_of(Levels_.begin(), Levels_.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const auto& earlier) { return earlier == Levels_[i]; });
        if (repeated)
            KivoLogger::Error("Duplicate level reference found in EliteRoundsLevelConfig Levels: " + Levels_[i]->LevelId());
    }
    // Without a game list only the checks above apply.
    if (!gameLevels) return;
    for (const auto& level : gameLevels->Levels()) {
        if (!level || Holds(Levels_, level->LevelId()) || Holds(InvalidLevels_, level->LevelId())) continue;
        KivoLogger::Error("Level reference " + level->LevelId() +
                          " in Game.LevelConfig.Levels is not included in EliteRoundsLevelConfig Levels");
    }
}

std::shared_ptr<EliteRoundsLevelConfig> EliteRoundsLevelConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<EliteRoundsLevelConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
