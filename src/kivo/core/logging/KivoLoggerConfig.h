#pragma once
// Designer-made logger settings: which domains may log. Nothing consults it; every domain always
// logs. Its settings asset ("Config/KivoLoggerConfig") holds "_DomainOptions", a list of
// {"Domain", "IsEnabled"} (null or missing: no list).

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kivo::Core::Logging {

class KivoLoggerConfig {
public:
    struct DomainOption {
        std::string Domain;
        bool IsEnabled = true;
    };

    KivoLoggerConfig() = default;
    explicit KivoLoggerConfig(std::optional<std::vector<DomainOption>> domainOptions)
        : DomainOptions_(std::move(domainOptions)) {}

    const std::optional<std::vector<DomainOption>>& DomainOptions() const { return DomainOptions_; }

    // The first option naming the domain decides; a domain no option names, or a missing list,
    // is enabled.
    bool IsEnabled(std::string_view domain) const;

    // Throws on data it cannot use (nlohmann's errors).
    static std::shared_ptr<KivoLoggerConfig> FromJson(const nlohmann::json& json);

private:
    std::optional<std::vector<DomainOption>> DomainOptions_;
};

}  // namespace Kivo::Core::Logging
