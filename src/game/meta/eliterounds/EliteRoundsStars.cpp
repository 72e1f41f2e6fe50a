/*
 * Derives two time limits for a level from its recorded duration, or the config's default, and
 * grades a round's play time against them.
 */
#include "game/meta/eliterounds/EliteRoundsStars.h"

#include <cmath>
#include <optional>

#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/persistentdata/LevelRecording.h"
#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

// 61 gives 90, while 60 stays 60.
float EliteRoundsStars::RoundUpTo30S(float seconds) { return std::ceil(seconds / 30.0f) * 30.0f; }

std::pair<float, float> EliteRoundsStars::GetStarThresholdTimes(const EliteRoundsConfig& config, std::string_view levelId,
                                                                int itemCount) {
    const std::optional<float> recorded = PersistentData::LevelRecording::GetDuration(levelId);
    float base = recorded ? *recorded : config.DefaultTotalTime_;
    const std::optional<int> recordedCount = PersistentData::LevelRecording::GetItemCount(levelId);
    // Scales the time when the level's item count differs from the recorded one: 40 items recorded
    // in 200 s and 60 now give 60 / 40 * 1.5 * 200 = 450 s with the default coefficient. A
    // recorded count of 0 is skipped, as it would be the divisor. The default time is scaled too
    // if only the duration is missing.
    if (recordedCount && *recordedCount != itemCount && *recordedCount != 0) {
        using RemoteConfig::GameParameters;
        using RemoteConfig::RemoteConfigManager;
        const auto* settings = GameParameters::Of<&RemoteConfigManager::LevelSettings>();
        const float coefficient = settings ? settings->EliteRoundsDurationCalibrationCoefficient : CalibrationCoefficientDefault;
        base = static_cast<float>(itemCount) / static_cast<float>(*recordedCount) * coefficient * base;
    }
    // With a base of 300 s and thresholds of 0.5 and 0.25, the limits are 200 rounded up to 210,
    // and 240.
    const float t3 = RoundUpTo30S(base / (1.0f + config.ImprovementThreshold3Star_));
    const float t1 = RoundUpTo30S(base / (1.0f + config.ImprovementThreshold1Star_));
    // Keeps the 2-star limit at least one half-minute step above the 3-star one, so rounding can't
    // make the two limits meet.
    return {t3, t1 > t3 + 30.0f ? t1 : t3 + 30.0f};
}

int EliteRoundsStars::CalculateStars(const EliteRoundsConfig& config, float elapsedSeconds, std::string_view levelId,
                                     int itemCount) {
    const auto [t3, t2] = GetStarThresholdTimes(config, levelId, itemCount);
    const float elapsed = RoundUpTo30S(elapsedSeconds);
    if (t3 >= elapsed) return 3;
    if (t2 >= elapsed) return 2;
    return 1;
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
