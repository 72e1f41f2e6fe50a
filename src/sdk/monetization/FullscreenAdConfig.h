#pragma once
// The remote settings of interstitials: the interstitial record ("OST_inter_config": gates, the
// level-scaled cooldown, the session cap) and the background-interstitial record
// ("OST_background_interstitial": the interstitial shown when the player comes back after a while
// away). Refresh reads both anew; a missing or unreadable value gives that record's defaults, and
// members missing from a value keep theirs. The first use of the class adds RefreshForUserProperty
// to the analytics user-property listeners, since remote values may be conditioned on them.
//
// The level-scaled values the interstitial controller applies, with p the player's progress and k
// the record's "every_x_levels": steps = 0 for k = 0, -p for k = -1, p / k (integer division)
// otherwise; cooldown = max("minimum", "default" + steps x "change"); required time away =
// "required_time" + steps x "required_time_change", then at least "minimum_required_time" when the
// change is negative, else at most "maximum_required_time". They are worked out in 64 bits and
// kept within the 32-bit range. Main thread.

#include <cstdint>
#include <set>
#include <string>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Monetization {

class FullscreenAdConfig {
public:
    static constexpr const char* INTER_CONFIG_KEY = "OST_inter_config";
    static constexpr const char* BG_INTER_CONFIG_KEY = "OST_background_interstitial";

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

    // The value of "OST_background_interstitial".
    struct BGInterConfig {
        std::int32_t requiredTime = 0;
        std::int32_t requiredTimeChange = 0;
        std::int32_t requiredTimeChangeLevelPeriod = 0;
        std::int32_t minimumRequiredTime = 0;
        std::int32_t maximumRequiredTime = 0;
        std::int32_t minimumLevel = 0;
        std::int32_t timeout = -1;
        // Empty unless the value names scenes.
        std::set<std::string> restrictedScenes;
        bool preBgInterScreenEnabled = false;

        OSTREL_JSON_RECORD(BGInterConfig) {
            using Tools::JsonAlias;
            record.Field("requiredTime", &BGInterConfig::requiredTime, JsonAlias("required_time"));
            record.Field("requiredTimeChange", &BGInterConfig::requiredTimeChange, JsonAlias("required_time_change"));
            record.Field("requiredTimeChangeLevelPeriod", &BGInterConfig::requiredTimeChangeLevelPeriod,
                         JsonAlias("every_x_levels"));
            record.Field("minimumRequiredTime", &BGInterConfig::minimumRequiredTime,
                         JsonAlias("minimum_required_time"));
            record.Field("maximumRequiredTime", &BGInterConfig::maximumRequiredTime,
                         JsonAlias("maximum_required_time"));
            record.Field("minimumLevel", &BGInterConfig::minimumLevel, JsonAlias("minimum_level"));
            record.Field("timeout", &BGInterConfig::timeout);
            record.Field("restrictedScenes", &BGInterConfig::restrictedScenes, JsonAlias("restrictions"));
            record.Field("preBgInterScreenEnabled", &BGInterConfig::preBgInterScreenEnabled,
                         JsonAlias("pre_bg_inter_screen_enabled"));
        }
    };

    class InterstitialConfig {
    public:
        InterstitialConfig() = delete;
        static std::int32_t MinLevel();
        static std::int32_t MinRequiredDays();
        static std::string ConstraintLogic();
        static std::int32_t DefaultInterval();
        static std::int32_t IntervalChange();
        static std::int32_t IntervalChangeLevelPeriod();
        static std::int32_t LevelInterval();
        static std::int32_t MinimumInterval();
        static bool FirstSessionSkip();
        static std::int32_t MaxInterPerSession();
        static bool ResetCooldownAfterRewarded();
        static bool DisableB2B();
    };

    class BackgroundInterConfig {
    public:
        BackgroundInterConfig() = delete;
        static std::int32_t RequiredTime();
        static std::int32_t RequiredTimeChange();
        static std::int32_t RequiredTimeChangeLevelPeriod();
        static std::int32_t MinimumRequiredTime();
        static std::int32_t MaximumRequiredTime();
        static std::int32_t MinimumLevel();
        static std::int32_t Timeout();
        // Empty when the value names no scenes.
        static const std::set<std::string>& RestrictedScenes();
        static bool PreBgInterScreenEnabled();
    };

    // Reads both records anew.
    static void Refresh();
    // Refresh, whatever the property.
    static void RefreshForUserProperty(std::string propertyName);

    // The level steps of a progress for a period of "every_x_levels".
    static std::int32_t LevelSteps(std::int32_t progress, std::int32_t levelPeriod);
    // The interstitial cooldown in seconds at that progress.
    static std::int32_t InterstitialCooldown(std::int32_t progress);
    // The time away in seconds a background interstitial needs at that progress.
    static std::int32_t BackgroundRequiredTime(std::int32_t progress);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static void EnsureFirstUse();
    static const InterConfig& Inter();
    static const BGInterConfig& BackgroundInter();

    static inline bool _used = false;
    static InterConfig _interConfig;
    static BGInterConfig _bgInterConfig;
};

}  // namespace Velmo::Ostrel::Monetization
