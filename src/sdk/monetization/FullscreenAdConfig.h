#pragma once
// The remote settings of interstitials ("OST_inter_config"), reloaded on request. Built so far:
// the record with its defaults and the one setting the SDK's start reads, whether interstitials
// skip the player's first session; the other settings and the background-interstitial record come
// with the interstitial configuration. Main thread.

#include <cstdint>
#include <string>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Monetization {

class FullscreenAdConfig {
public:
    static constexpr const char* INTER_CONFIG_KEY = "OST_inter_config";

    FullscreenAdConfig() = delete;

    // The value of "OST_inter_config", read by the SDK's JSON library under the members' aliases.
    struct InterConfig {
        std::int32_t minLevel = 0;
        std::int32_t minRequiredDays = 0;
        std::string constraintLogic = "AND";
        std::int32_t defaultInterval = 0;
        std::int32_t intervalChange = 0;
        std::int32_t intervalChangeLevelPeriod = 0;
        std::int32_t levelInterval = 0;
        std::int32_t minimumInterval = 0;
        bool firstSessionSkip = false;
        std::int32_t maxInterPerSession = 0;
        bool resetCooldownAfterRewarded = false;
        bool disableB2B = false;

        OSTREL_JSON_RECORD(InterConfig) {
            using Tools::JsonAlias;
            record.Field("minLevel", &InterConfig::minLevel, JsonAlias("min_level"));
            record.Field("minRequiredDays", &InterConfig::minRequiredDays, JsonAlias("min_required_days"));
            record.Field("constraintLogic", &InterConfig::constraintLogic, JsonAlias("constraint_logic"));
            record.Field("defaultInterval", &InterConfig::defaultInterval, JsonAlias("default"));
            record.Field("intervalChange", &InterConfig::intervalChange, JsonAlias("change"));
            record.Field("intervalChangeLevelPeriod", &InterConfig::intervalChangeLevelPeriod,
                         JsonAlias("every_x_levels"));
            record.Field("levelInterval", &InterConfig::levelInterval, JsonAlias("level_interval"));
            record.Field("minimumInterval", &InterConfig::minimumInterval, JsonAlias("minimum"));
            record.Field("firstSessionSkip", &InterConfig::firstSessionSkip, JsonAlias("first_session_skip"));
            record.Field("maxInterPerSession", &InterConfig::maxInterPerSession, JsonAlias("max_inter_per_session"));
            record.Field("resetCooldownAfterRewarded", &InterConfig::resetCooldownAfterRewarded,
                         JsonAlias("reset_cooldown_after_rewarded"));
            record.Field("disableB2B", &InterConfig::disableB2B, JsonAlias("disable_b2b"));
        }
    };

    class InterstitialConfig {
    public:
        InterstitialConfig() = delete;
        static bool FirstSessionSkip();
    };

    // Reads the record anew; a missing or unreadable value gives the defaults.
    static void Refresh();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static InterConfig _interConfig;
};

}  // namespace Velmo::Ostrel::Monetization
