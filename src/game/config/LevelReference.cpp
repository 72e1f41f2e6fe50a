/*
 * Derives a level's id from its asset name on first use and keeps it in the reference. While the
 * name is blank the cache stays blank too, so the next call derives it again.
 */
#include "game/config/LevelReference.h"

#include <algorithm>

#include "game/remoteconfig/RemoteConfigUtilities.h"

namespace ZuvodoRazidav::Config {

const std::string& LevelReference::LevelId() {
    if (RemoteConfig::RemoteConfigUtilities::IsBlank(_levelIdCache)) _levelIdCache = NormalizeLevelId(LevelName_);
    return _levelIdCache;
}

std::string LevelReference::NormalizeLevelId(const std::string& levelName) {
    // Only ASCII letters count, whatever the locale: "Level_12B" becomes "level_12b", and bytes of
    // other alphabets pass unchanged.
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (std::none_of(levelName.begin(), levelName.end(), isUpper)) return levelName;
    std::string lower = levelName;
    for (char& c : lower)
        if (isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::shared_ptr<LevelReference> LevelReference::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<LevelReference>(json);
}

}  // namespace ZuvodoRazidav::Config
