/*
 * Holds the banner's settings as plain fields with their defaults and maps each one to a JSON
 * member name and a second, unprefixed key.
 */
#pragma once
// The value of the remote key "OST_banner_config", read by the SDK's JSON library under the
// members' names or their keys.

#include <cstdint>
#include <string>

#include "sdk/monetization/BannerBackgroundConfig.h"
#include "sdk/monetization/BlockedAreaConfig.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Monetization {

// These defaults apply before the first refresh and also for members a remote value leaves out, so
// changing one alters behaviour in both cases.
struct BannerConfigInternal {
    // Seconds between reloads, when above 0.
    std::int32_t bannerTimer = 10;
    bool adaptiveBanner = true;
    // The default height type is None, for which BlockedArea::Init takes no native view service.
    BlockedAreaConfig bannerBlocker;
    std::int32_t bannerMinLevel = 10;
    std::int32_t bannerMinDays = 0;
    // "OR" (any case) makes either gate enough.
    std::string constraintConfig = "AND";
    bool bannerShift = false;
    std::int32_t bannerShiftRange = 0;
    bool bannerRefreshOnClick = false;
    bool destroyOnRotate = true;
    // BannerArea::Init reads the colour once, so a later refresh does not recolour a strip already
    // made.
    BannerBackgroundConfig bannerBackground;

    // A value of {"timer": 30, "min_level": 5} sets bannerTimer to 30 and bannerMinLevel to 5, and
    // the other members keep the defaults above.
    OSTREL_JSON_RECORD(BannerConfigInternal) {
        using Tools::JsonAlias;
        record.Field("bannerTimer", &BannerConfigInternal::bannerTimer, JsonAlias("timer"));
        record.Field("adaptiveBanner", &BannerConfigInternal::adaptiveBanner, JsonAlias("adaptive_banner"));
        record.Field("bannerBlocker", &BannerConfigInternal::bannerBlocker, JsonAlias("blocker"));
        record.Field("bannerMinLevel", &BannerConfigInternal::bannerMinLevel, JsonAlias("min_level"));
        record.Field("bannerMinDays", &BannerConfigInternal::bannerMinDays, JsonAlias("min_days"));
        record.Field("constraintConfig", &BannerConfigInternal::constraintConfig, JsonAlias("constraint_config"));
        record.Field("bannerShift", &BannerConfigInternal::bannerShift, JsonAlias("shift"));
        record.Field("bannerShiftRange", &BannerConfigInternal::bannerShiftRange, JsonAlias("shift_range"));
        record.Field("bannerRefreshOnClick", &BannerConfigInternal::bannerRefreshOnClick,
                     JsonAlias("refresh_on_click"));
        record.Field("destroyOnRotate", &BannerConfigInternal::destroyOnRotate, JsonAlias("destroy_on_rotate"));
        record.Field("bannerBackground", &BannerConfigInternal::bannerBackground, JsonAlias("background"));
    }
};

}  // namespace Velmo::Ostrel::Monetization
