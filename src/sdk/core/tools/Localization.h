#pragma once
// One text table of the app (a settings asset: {"TextDict": {key: text}}), and the tables by
// language as the developer settings hold them. Built so far: the tables; the language choice,
// its listeners and the texts come with the SDK's localization.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

#include "sdk/gamedata/Language.h"

namespace Velmo::Ostrel::Tools {

class Localization {
public:
    std::map<std::string, std::string> TextDict;

    static std::shared_ptr<Localization> FromJson(const nlohmann::json& json);
};

using LocalizationData = std::map<GameData::Language, std::shared_ptr<const Localization>>;

}  // namespace Velmo::Ostrel::Tools
