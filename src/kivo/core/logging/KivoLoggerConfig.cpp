/*
 * Reads the settings JSON into an option list and looks domains up in it with a linear search. An
 * empty array gives an empty list, which enables every domain just as no list does.
 */
#include "kivo/core/logging/KivoLoggerConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Kivo::Core::Logging {

bool KivoLoggerConfig::IsEnabled(std::string_view domain) const {
    if (!DomainOptions_) return true;
    auto option = std::find_if(DomainOptions_->begin(), DomainOptions_->end(),
                               [domain](const DomainOption& o) { return o.Domain == domain; });
    return option == DomainOptions_->end() || option->IsEnabled;
}

std::shared_ptr<KivoLoggerConfig> KivoLoggerConfig::FromJson(const nlohmann::json& json) {
    const auto found = json.find("_DomainOptions");
    if (found == json.end() || found->is_null()) return std::make_shared<KivoLoggerConfig>();
    const nlohmann::json& options = *found;
    std::vector<DomainOption> read;
    // An entry without "Domain" throws, but "IsEnabled" may be left out: {"Domain": "Net"} becomes
    // an enabled option.
    for (const nlohmann::json& option : options)
        read.push_back({option.at("Domain").get<std::string>(), option.value("IsEnabled", true)});
    return std::make_shared<KivoLoggerConfig>(std::move(read));
}

}  // namespace Kivo::Core::Logging
