#pragma once
// The remote settings of the arcade promotion popup ("OST_arcade_promotion_config", read with the
// SDK's JSON library under the member names of the aliases); members the value leaves out keep the
// defaults: inactive, no links, each trigger enabled with frequency and maximum show count -1.

#include <string>
#include <vector>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Tools {

// The pacing of one trigger; both triggers have the same fields.
struct ArcadePromotionTriggerConfig {
    bool enabled = true;
    int frequency = -1;
    int minLevel = 0;
    int maxShowCount = -1;

    OSTREL_JSON_RECORD(ArcadePromotionTriggerConfig) {
        record.Field("enabled", &ArcadePromotionTriggerConfig::enabled, JsonAlias("enabled"));
        record.Field("frequency", &ArcadePromotionTriggerConfig::frequency, JsonAlias("frequency"));
        record.Field("minLevel", &ArcadePromotionTriggerConfig::minLevel, JsonAlias("min_level"));
        record.Field("maxShowCount", &ArcadePromotionTriggerConfig::maxShowCount, JsonAlias("max_show_count"));
    }
};
using ColdStartConfig = ArcadePromotionTriggerConfig;
using AfterAdConfig = ArcadePromotionTriggerConfig;

struct ArcadePromotionConfig {
    bool isActive = false;
    // Not used.
    std::string bundleId;
    std::vector<std::string> affiliateLinks;
    ColdStartConfig coldStartConfig;
    AfterAdConfig afterAdConfig;

    OSTREL_JSON_RECORD(ArcadePromotionConfig) {
        record.Field("isActive", &ArcadePromotionConfig::isActive, JsonAlias("active"));
        record.Field("bundleId", &ArcadePromotionConfig::bundleId, JsonAlias("bundle_id"));
        record.Field("affiliateLinks", &ArcadePromotionConfig::affiliateLinks, JsonAlias("affiliate_links"));
        record.Field("coldStartConfig", &ArcadePromotionConfig::coldStartConfig, JsonAlias("cold_start_config"));
        record.Field("afterAdConfig", &ArcadePromotionConfig::afterAdConfig, JsonAlias("after_ad_config"));
    }
};

}  // namespace Velmo::Ostrel::Tools
