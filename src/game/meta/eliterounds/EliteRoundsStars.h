#pragma once
// The stars of an arena round (1 to 3) for its play time against the level's recorded time: 3
// for an improvement of the 3-star threshold, 2 within the 2-star limit, else 1. Times are
// compared in whole half-minutes, in single precision.

#include <string_view>
#include <utility>

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsConfig;

class EliteRoundsStars {
public:
    EliteRoundsStars() = delete;

    static constexpr float CalibrationCoefficientDefault = 1.5f;

    // The next whole multiple of 30 seconds (the time itself when it is one).
    static float RoundUpTo30S(float seconds);
    // (3-star limit, 2-star limit) in seconds for that level and item count.
    static std::pair<float, float> GetStarThresholdTimes(const EliteRoundsConfig& config, std::string_view levelId,
                                                         int itemCount);
    static int CalculateStars(const EliteRoundsConfig& config, float elapsedSeconds, std::string_view levelId, int itemCount);
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
