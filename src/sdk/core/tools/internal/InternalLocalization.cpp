#include "sdk/core/tools/internal/InternalLocalization.h"

#include <nlohmann/json.hpp>

#include "sdk/core/internal/SettingsAssetReader.h"

namespace Velmo::Ostrel::Tools::Internal {

std::shared_ptr<InternalLocalization> InternalLocalization::FromJson(const nlohmann::json& json) {
    auto table = std::make_shared<InternalLocalization>();
    Core::Internal::SettingsAssetReader(json).Read("TextDict", table->TextDict);
    return table;
}

}  // namespace Velmo::Ostrel::Tools::Internal
