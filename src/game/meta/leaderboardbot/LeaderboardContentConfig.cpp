/*
 * Loads the bots' presentation settings and draws random names and pictures for them from the
 * shared generator.
 */
#include "game/meta/leaderboardbot/LeaderboardContentConfig.h"

#include <nlohmann/json.hpp>

#include "game/config/CommonSpriteLibrary.h"
#include "game/config/GameConfig.h"
#include "game/config/TemplateJson.h"
#include "game/main/Game.h"
#include "platform/math/Random.h"

namespace ZuvodoRazidav::LeaderboardBot {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

std::string LeaderboardContentConfig::GetRandomName() const {
    const int index = Platform::Random::Range(0, static_cast<int>(Nicknames_.size()));
    // With no nicknames the index cannot be below the size of 0, so the vector is not read.
    return index < static_cast<int>(Nicknames_.size()) ? Nicknames_[static_cast<std::size_t>(index)] : std::string();
}

int LeaderboardContentConfig::GetRandomPictureIndex() {
    const auto& config = Main::Game::Config();
    // A missing game config or sprite library counts as zero pictures.
    const int count = config && config->CommonSpriteLibrary()
                          ? static_cast<int>(config->CommonSpriteLibrary()->ProfilePictures().size())
                          : 0;
    return Platform::Random::Range(0, count);
}

std::shared_ptr<LeaderboardContentConfig> LeaderboardContentConfig::FromJson(const nlohmann::json& json) {
    std::shared_ptr<LeaderboardContentConfig> config = RecordReader::ReadShared<LeaderboardContentConfig>(json);
    // The template is stored as a name that has to be looked up, so it is read apart from the
    // record's plain members.
    Config::TemplateJson::ReadMember(json, "PlayerEntryView_", config->PlayerEntryView_);
    return config;
}

}  // namespace ZuvodoRazidav::LeaderboardBot
