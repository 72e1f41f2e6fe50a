#pragma once
// One merge rule: the entry key it applies to (a preference key, or an SDK-store domain, "/" and
// a key) and the rule.

#include <string>

#include "sdk/cloud/ComparisonType.h"

namespace Velmo::Ostrel::Tools::Cloud {

struct KeyComparisonInfo {
    std::string key;
    ComparisonType comparisonType = ComparisonType::Higher;

    bool operator==(const KeyComparisonInfo&) const = default;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
