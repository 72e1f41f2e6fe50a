#pragma once
// The bot simulation's settings: the player's strength tiers over time, the weighted bot kinds,
// the board's size and the limits that keep bots believable.
//
// JSON: the fields below with a leading underscore; "_Tiers" a list of keyframe arrays;
// "_BotConfigs" a list of {"_Weight", "_Item": a BotConfig}; "_PointGainBias" {"Min", "Max"}.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "game/meta/leaderboardbot/BotConfig.h"
#include "kivo/core/tools/WeightedArray.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/core/types/Range.h"
#include "platform/math/AnimationCurve.h"

namespace ZuvodoRazidav::LeaderboardBot {

class BotLeaderboardConfig {
public:
    std::string Name_ = "BotLeaderboardConfig";
    // Tier thresholds over the time fraction, in units of MaxPoints.
    std::vector<std::shared_ptr<const Platform::AnimationCurve>> Tiers_;
    Kivo::Core::Tools::WeightedArray<BotConfig> BotConfigs_;
    int TotalPlayerCount_ = 10;
    int MaxPoints_ = 0;
    int MaxDurationHours_ = 0;
    int MinPlayerPointsForCalculation_ = 100;
    Kivo::Core::Types::Range PointGainBias_{-0.3f, 0.1f};
    float AbsoluteNoise_ = 3;
    float RateLimitingMaxIncreaseRatio_ = 2;
    float RateLimitingDisabledDurationRatio_ = 0.15f;
    int RateLimitingDisabledMinBotPoints_ = 100;
    int RateLimitingDisabledMinBotPointsPerHour_ = 40;
    int BotPointsUpdatePerHour_ = 5;

    const std::string& Name() const { return Name_; }
    const Kivo::Core::Tools::WeightedArray<BotConfig>& BotConfigs() const { return BotConfigs_; }

    // The first tier whose threshold at that time fraction (times MaxPoints) is above the
    // player's points; the number of tiers when none is.
    int GetPlayerTier(float playerPoints, float timeFraction) const;

    static std::shared_ptr<BotLeaderboardConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(BotLeaderboardConfig, Name_, TotalPlayerCount_, MaxPoints_, MaxDurationHours_,
                     MinPlayerPointsForCalculation_, PointGainBias_, AbsoluteNoise_, RateLimitingMaxIncreaseRatio_,
                     RateLimitingDisabledDurationRatio_, RateLimitingDisabledMinBotPoints_,
                     RateLimitingDisabledMinBotPointsPerHour_, BotPointsUpdatePerHour_)

}  // namespace ZuvodoRazidav::LeaderboardBot
