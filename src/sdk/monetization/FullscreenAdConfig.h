#pragma once
// The remote settings of interstitials ("OST_inter_config"), reloaded on request. Built so far:
// the record with its defaults and the one setting the SDK's start reads, whether interstitials
// skip the player's first session; the other settings and the background-interstitial record come
// with the interstitial configuration. Main thread.

#include <cstdint>
#include <string>

namespace Velmo::Ostrel::Monetization {

class FullscreenAdConfig {
public:
    FullscreenAdConfig() = delete;

    // The value of "OST_inter_config"; the JSON keys in the comments.
    struct InterConfig {
        std::int32_t minLevel = 0;                   // "min_level"
        std::int32_t minRequiredDays = 0;            // "min_required_days"
        std::string constraintLogic = "AND";         // "constraint_logic"
        std::int32_t defaultInterval = 0;            // "default"
        std::int32_t intervalChange = 0;             // "change"
        std::int32_t intervalChangeLevelPeriod = 0;  // "every_x_levels"
        std::int32_t levelInterval = 0;              // "level_interval"
        std::int32_t minimumInterval = 0;            // "minimum"
        bool firstSessionSkip = false;               // "first_session_skip"
        std::int32_t maxInterPerSession = 0;         // "max_inter_per_session"
        bool resetCooldownAfterRewarded = false;     // "reset_cooldown_after_rewarded"
        bool disableB2B = false;                     // "disable_b2b"
    };

    class InterstitialConfig {
    public:
        InterstitialConfig() = delete;
        static bool FirstSessionSkip();
    };

    // Reads the record anew; a missing value gives the defaults.
    static void Refresh();

private:
    static InterConfig _interConfig;
};

}  // namespace Velmo::Ostrel::Monetization
