#pragma once
// One kind of bot: per player tier a curve of its points relative to the player's over the
// leaderboard's time, how strongly its bias and noise act, and its starting points.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "kivo/core/types/Range.h"
#include "platform/math/AnimationCurve.h"

namespace ZuvodoRazidav::LeaderboardBot {

struct BotConfig {
    static constexpr float BIAS_CALCULATION_MIN_DIFF = 0.1f;

    std::string Name;
    // One curve per player tier; a null entry is a missing curve.
    std::vector<std::shared_ptr<const Platform::AnimationCurve>> PlayerRelativePointsOverTime;
    float BotBiasMultiplier = 0;
    Kivo::Core::Types::Range InitialPointsRange;

    // The points this kind aims at for a player of playerPoints in that tier at that time
    // fraction; a bad tier or a missing curve fails a non-fatal assertion and gives 0. Draws the
    // noise from the shared generator (once, only when a curve is found). Single precision.
    float GetBotPoints(float playerPoints, int playerTier, float hoursFraction, float bias, float absoluteNoise) const;

    // JSON: {"_Name", "_PlayerRelativePointsOverTime": [keyframe arrays or null], "_BotBiasMultiplier",
    // "_InitialPointsRange": {"Min", "Max"}}.
    static BotConfig FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::LeaderboardBot
