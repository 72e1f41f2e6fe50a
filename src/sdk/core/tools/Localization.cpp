#include "sdk/core/tools/Localization.h"

#include <nlohmann/json.hpp>

#include "sdk/core/internal/SettingsAssetReader.h"

namespace Velmo::Ostrel::Tools {

std::shared_ptr<Localization> Localization::FromJson(const nlohmann::json& json) {
    auto table = std::make_shared<Localization>();
    Core::Internal::SettingsAssetReader(json).Read("TextDict", table->TextDict);
    return table;
}

}  // namespace Velmo::Ostrel::Tools
