#pragma once
// The banner's remote settings ("OST_banner_config", BannerConfigInternal.h). Refresh reads them
// anew: a value that reads replaces the record whole (its missing members take their defaults), a
// missing or unreadable one keeps the current record. Until the first refresh the defaults hold.
// Main thread.

#include <cstdint>
#include <string>

#include "sdk/monetization/BannerConfigInternal.h"

namespace Velmo::Ostrel::Monetization {

class BannerConfig {
public:
    static constexpr const char* BANNER_CONFIG_KEY = "OST_banner_config";

    BannerConfig() = delete;

    static void Refresh();

    static std::int32_t BannerTimer() { return _Config.bannerTimer; }
    static bool AdaptiveBanner() { return _Config.adaptiveBanner; }
    static const BlockedAreaConfig& BannerBlocker() { return _Config.bannerBlocker; }
    static std::int32_t BannerMinLevel() { return _Config.bannerMinLevel; }
    static std::int32_t BannerMinDays() { return _Config.bannerMinDays; }
    static const std::string& ConstraintConfig() { return _Config.constraintConfig; }
    static bool BannerShift() { return _Config.bannerShift; }
    static std::int32_t BannerShiftRange() { return _Config.bannerShiftRange; }
    static bool BannerRefreshOnClick() { return _Config.bannerRefreshOnClick; }
    static bool DestroyOnRotate() { return _Config.destroyOnRotate; }
    static const BannerBackgroundConfig& BannerBackground() { return _Config.bannerBackground; }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests() { _Config = {}; }

private:
    static inline BannerConfigInternal _Config;
};

}  // namespace Velmo::Ostrel::Monetization
