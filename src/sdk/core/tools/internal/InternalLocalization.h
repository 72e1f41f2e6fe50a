#pragma once
// One table of the SDK's own interface texts (a settings asset: {"TextDict": {key: text}}), and
// the tables by language as the resource settings hold them. Built so far: the tables; choosing
// one by the device language and reading texts come with the SDK's localization.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

#include "sdk/gamedata/Language.h"

namespace Velmo::Ostrel::Tools::Internal {

class InternalLocalization {
public:
    std::map<std::string, std::string> TextDict;

    static std::shared_ptr<InternalLocalization> FromJson(const nlohmann::json& json);
};

using InternalLocalizationData = std::map<GameData::Language, std::shared_ptr<const InternalLocalization>>;

}  // namespace Velmo::Ostrel::Tools::Internal
