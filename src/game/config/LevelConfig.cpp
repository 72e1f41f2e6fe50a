#include "game/config/LevelConfig.h"

#include <algorithm>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/lang/AsciiText.h"

namespace ZuvodoRazidav::Config {

using Platform::AsciiText::EqualsIgnoringCase;

bool LevelConfig::IsEmbeddedLevel(std::string_view levelNameOrId) const {
    return std::any_of(EmbeddedLevels_.begin(), EmbeddedLevels_.end(), [levelNameOrId](const auto& level) {
        return level && EqualsIgnoringCase(level->LevelId(), levelNameOrId);
    });
}

std::vector<std::string> LevelConfig::GetEmbeddedLevelIds() const {
    std::vector<std::string> ids;
    for (const auto& level : Levels_)
        if (level && !level->LevelId().empty()) ids.push_back(level->LevelId());
    return ids;
}

std::optional<std::string> LevelConfig::GetEmbeddedLevelName(std::string_view levelId) const {
    for (const auto& level : EmbeddedLevels_)
        if (level && EqualsIgnoringCase(level->LevelId(), levelId)) return level->ResourcesLevelName();
    return std::nullopt;
}

namespace {
void ValidateList(const LevelConfig::References& list, std::string_view listName) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            Kivo::Core::Logging::KivoLogger::Error(fmt::format("Null level reference found in LevelConfig {0}", listName));
            continue;
        }
        if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), list[i]) != list.begin() + static_cast<std::ptrdiff_t>(i))
            Kivo::Core::Logging::KivoLogger::Error(
                fmt::format("Duplicate level reference found in LevelConfig {0}: {1}", listName, list[i]->LevelId()));
    }
}
}  // namespace

void LevelConfig::OnValidate() const {
    ValidateList(Levels_, "Levels");
    ValidateList(EmbeddedLevels_, "EmbeddedLevels");
}

std::shared_ptr<LevelConfig> LevelConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<LevelConfig>(json);
}

}  // namespace ZuvodoRazidav::Config
