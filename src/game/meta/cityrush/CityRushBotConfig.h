#pragma once
// The rival field of one race stage: one template per rival (its finish time's share of the gate
// time and a random spread around it) and the least gap between two consecutive finishes.
//
// JSON: "_BotTemplates" a list of {"GateMultiplier", "JitterSeconds"}; "_MinBotGapSeconds".

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::CityRush {

struct CityRushBotTemplate {
    float GateMultiplier = 1;
    int JitterSeconds = 0;
};
KIVO_READABLE_RECORD(CityRushBotTemplate, GateMultiplier, JitterSeconds)

class CityRushBotConfig {
public:
    std::vector<CityRushBotTemplate> BotTemplates_;
    int MinBotGapSeconds_ = 60;
    // How messages name the asset: its resource name when it was loaded by one.
    std::string AssetName = "CityRushBotConfig";

    const std::vector<CityRushBotTemplate>& BotTemplates() const { return BotTemplates_; }
    int MinBotGapSeconds() const { return MinBotGapSeconds_; }

    static std::shared_ptr<CityRushBotConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(CityRushBotConfig, BotTemplates_, MinBotGapSeconds_)

}  // namespace ZuvodoRazidav::Meta::CityRush
