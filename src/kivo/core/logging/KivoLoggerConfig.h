#pragma once
// Designer-made logger settings: which domains may log. Nothing consults it yet; every domain
// always logs.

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

private:
    std::optional<std::vector<DomainOption>> DomainOptions_;
};

}  // namespace Kivo::Core::Logging
