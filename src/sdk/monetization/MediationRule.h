#pragma once
// One mediation rule: which mediation serves an ad type for which players (a level interval and a
// day interval, combined by the rule's logic) and the weight of its eCPM when rules compete. Read
// from the remote rules under the field names or the short keys ("n", "m", "l", "c", "d"), written
// under the short keys; a missing field keeps its default.
//
// The intervals are read by the ad-type wrappers (AdTypeWrapper::ParseInterval).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/monetization/LogicalExpression.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Monetization {

struct MediationRule {
    using Rules = std::vector<std::shared_ptr<MediationRule>>;

    std::string mediationName = "Placeholder";
    float multiplier = 1;
    std::string levelInterval;
    LogicalExpression constraintLogic = LogicalExpression::AND;
    std::string daysInterval;

    // Both intervals pass on their text: empty, or ending with "-" and starting with "-" or "0-".
    bool IsUnlimited() const;

    // The first non-null unlimited rule, or null.
    static std::shared_ptr<MediationRule> GetMainRule(const Rules& rules);
    // The mediation names of the non-null rules, lower-cased, each once, in order of first
    // appearance.
    static std::vector<std::string> GetUniqueMediations(const Rules& rules);

    OSTREL_JSON_RECORD(MediationRule) {
        using Tools::JsonAlias;
        record.Field("mediationName", &MediationRule::mediationName, JsonAlias("n"));
        record.Field("multiplier", &MediationRule::multiplier, JsonAlias("m"));
        record.Field("levelInterval", &MediationRule::levelInterval, JsonAlias("l"));
        record.Field("constraintLogic", &MediationRule::constraintLogic, JsonAlias("c"));
        record.Field("daysInterval", &MediationRule::daysInterval, JsonAlias("d"));
    }
};

}  // namespace Velmo::Ostrel::Monetization
