/*
 * Builds ready-made rule sets from one rule list that serves all three ad types. Rule makes each
 * entry and leaves its day interval and logic at the defaults, so only the level text can limit
 * it. AllTypes copies the list but not the rules: the three lists point at the same objects, and a
 * change to one rule shows in every type.
 */
#include "sdk/monetization/MediationConfig.h"

#include <memory>

namespace Velmo::Ostrel::Monetization {

namespace {
std::shared_ptr<MediationRule> Rule(std::string_view mediation, std::string levels, float multiplier) {
    auto rule = std::make_shared<MediationRule>();
    rule->mediationName = std::string(mediation);
    rule->levelInterval = std::move(levels);
    rule->multiplier = multiplier;
    return rule;
}

// The three types share one array, as the admin panel's sets do.
MediationConfig AllTypes(const MediationRule::Rules& rules) { return {rules, rules, rules}; }
}  // namespace

MediationConfig MediationConfig::GetSingleMediationConfig(std::string_view mediationName) {
    return AllTypes({Rule(mediationName, "", 1)});
}

MediationConfig MediationConfig::GetSampleMediationConfig(std::string_view primaryMediation,
                                                          std::string_view secondaryMediation) {
    // The primary comes first with empty intervals, so MediationRule::GetMainRule returns it for
    // each type.
    return AllTypes({Rule(primaryMediation, "", 1), Rule(secondaryMediation, "-50", 5),
                     Rule(secondaryMediation, "51-150", 2), Rule(secondaryMediation, "151-300", 1.5f),
                     Rule(secondaryMediation, "301-", 1.1f)});
}

}  // namespace Velmo::Ostrel::Monetization
