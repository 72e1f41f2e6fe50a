/*
 * Loads the simulation's settings and places the player in a strength tier. FromJson reads the
 * plain fields first, then the tier curves and the weighted bot kinds, which need their own
 * parsing.
 */
#include "game/meta/leaderboardbot/BotLeaderboardConfig.h"

#include <nlohmann/json.hpp>

#include "game/meta/leaderboardbot/CurveJson.h"

namespace ZuvodoRazidav::LeaderboardBot {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

// With MaxPoints_ 1000 and thresholds 0.2 and 0.5, 300 points give tier 1, as 200 is not above 300
// but 500 is. Exactly 500 points give 2, the tier count.
int BotLeaderboardConfig::GetPlayerTier(float playerPoints, float timeFraction) const {
    const int count = static_cast<int>(Tiers_.size());
    for (int i = 0; i < count; ++i) {
        const auto& tier = Tiers_[static_cast<std::size_t>(i)];
        // A missing curve counts as threshold 0, so a player with zero or more points passes over
        // it.
        const float threshold = tier ? tier->Evaluate(timeFraction) : 0.0f;
        if (threshold * static_cast<float>(MaxPoints_) > playerPoints) return i;
    }
    return count;
}

std::shared_ptr<BotLeaderboardConfig> BotLeaderboardConfig::FromJson(const nlohmann::json& json) {
    std::shared_ptr<BotLeaderboardConfig> config = RecordReader::ReadShared<BotLeaderboardConfig>(json);
    if (const nlohmann::json* tiers = RecordReader::FindMember(json, "Tiers_")) config->Tiers_ = CurveJson::ReadList(*tiers);
    if (const nlohmann::json* kinds = RecordReader::FindMember(json, "BotConfigs_"); kinds && !kinds->is_null()) {
        if (!kinds->is_array()) throw Platform::FormatException("_BotConfigs must be a list of weighted bot kinds.");
        for (const nlohmann::json& entry : *kinds) {
            RecordReader::RequireObject(entry);
            float weight = 0;
            RecordReader::ReadMember(entry, "Weight_", weight);
            const nlohmann::json* item = RecordReader::FindMember(entry, "Item_");
            // An entry without an item still adds an empty kind with its weight.
            config->BotConfigs_.AddItem(item ? BotConfig::FromJson(*item) : BotConfig{}, weight);
        }
    }
    return config;
}

}  // namespace ZuvodoRazidav::LeaderboardBot
