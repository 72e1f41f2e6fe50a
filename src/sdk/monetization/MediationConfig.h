#pragma once
// The mediation rules of the three ad types, the value of "OST_mediation_rules": banner ("b"),
// interstitial ("i") and rewarded ("r") rules in priority order. The admin panel's ready-made
// rule sets come from here too.

#include <string>
#include <string_view>

#include "sdk/monetization/MediationRule.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Monetization {

struct MediationConfig {
    static constexpr const char* RC_KEY = "OST_mediation_rules";

    MediationRule::Rules BannerRules;
    MediationRule::Rules InterstitialRules;
    MediationRule::Rules RewardedRules;

    // Every type on one unlimited rule of that mediation.
    static MediationConfig GetSingleMediationConfig(std::string_view mediationName);
    // Every type on five rules: the primary unlimited, then the secondary by level with falling
    // weights ("-50" x 5, "51-150" x 2, "151-300" x 1.5, "301-" x 1.1).
    static MediationConfig GetSampleMediationConfig(std::string_view primaryMediation,
                                                    std::string_view secondaryMediation);

    OSTREL_JSON_RECORD(MediationConfig) {
        using Tools::JsonAlias;
        record.Field("BannerRules", &MediationConfig::BannerRules, JsonAlias("b"));
        record.Field("InterstitialRules", &MediationConfig::InterstitialRules, JsonAlias("i"));
        record.Field("RewardedRules", &MediationConfig::RewardedRules, JsonAlias("r"));
    }
};

}  // namespace Velmo::Ostrel::Monetization
