/*
 * Reads one kind of bot from JSON and computes the points such a bot aims at, from the player's
 * points, the tier's curve, the bot's bias and random noise.
 */
#include "game/meta/leaderboardbot/BotConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "game/meta/leaderboardbot/CurveJson.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/math/Random.h"

namespace ZuvodoRazidav::LeaderboardBot {

using Kivo::Core::Logging::KivoAssert;
namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

// The curve gives the bot's share of the player's points, and the bias stretches the gap between
// the two. With 1000 player points, ratio 0.8, bias 0.1, multiplier 1 and no noise, the gap is 200
// and the result 1000 - 1.1 * 200 = 780.
float BotConfig::GetBotPoints(float playerPoints, int playerTier, float hoursFraction, float bias,
                              float absoluteNoise) const {
    // GetPlayerTier can return the number of tiers itself, so a kind needs one curve more than the
    // config has tiers.
    if (playerTier < 0 || playerTier >= static_cast<int>(PlayerRelativePointsOverTime.size())) {
        KivoAssert::IsTrue(false, fmt::format("Invalid player tier index: {0}", playerTier));
        return 0;
    }
    const auto& curve = PlayerRelativePointsOverTime[static_cast<std::size_t>(playerTier)];
    if (!curve) {
        KivoAssert::IsTrue(false, fmt::format("Missing curve for player tier index: {0}", playerTier));
        return 0;
    }
    const float ratio = curve->Evaluate(hoursFraction);
    const float relative = ratio * playerPoints;
    float diff = playerPoints - relative;
    const float minDiff = BIAS_CALCULATION_MIN_DIFF * relative;
    // Keeps the gap at a tenth of relative or more, with its sign, so the bias still acts when the
    // curve is near 1: at ratio 1 and 1000 points the gap becomes 100, not 0.
    if (std::fabs(diff) < minDiff) diff = diff >= 0 ? minDiff : -minDiff;
    const float noise = Platform::Random::Range(-absoluteNoise, absoluteNoise);
    return playerPoints - (1 + BotBiasMultiplier * bias) * diff + noise * BotBiasMultiplier;
}

BotConfig BotConfig::FromJson(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    BotConfig config;
    RecordReader::ReadMember(json, "Name_", config.Name);
    RecordReader::ReadMember(json, "BotBiasMultiplier_", config.BotBiasMultiplier);
    RecordReader::ReadMember(json, "InitialPointsRange_", config.InitialPointsRange);
    if (const nlohmann::json* curves = RecordReader::FindMember(json, "PlayerRelativePointsOverTime_"))
        config.PlayerRelativePointsOverTime = CurveJson::ReadList(*curves);
    return config;
}

}  // namespace ZuvodoRazidav::LeaderboardBot
