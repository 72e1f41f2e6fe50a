#include "kivo/core/logging/KivoLoggerConfig.h"

#include <algorithm>

namespace Kivo::Core::Logging {

bool KivoLoggerConfig::IsEnabled(std::string_view domain) const {
    if (!DomainOptions_) return true;
    auto option = std::find_if(DomainOptions_->begin(), DomainOptions_->end(),
                               [domain](const DomainOption& o) { return o.Domain == domain; });
    return option == DomainOptions_->end() || option->IsEnabled;
}

}  // namespace Kivo::Core::Logging
