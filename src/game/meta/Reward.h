#pragma once
// One reward of a meta event: coins, or uses of a skill. Built so far: the value, its text form and
// its analytics currency.

#include <string>

#include "game/analytics/CurrencyType.h"
#include "game/ingame/skill/SkillType.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta {

enum class RewardType { Coin = 0, Skill = 1 };

struct Reward {
    RewardType Type = RewardType::Coin;
    InGame::Skill::SkillType Skill = InGame::Skill::SkillType::Hint;
    int Value = 0;

    // "Coin (<value>)" for coins, "<skill> (<value>)" for skills.
    std::string ToString() const;
    // Coin for coins, the skill's currency for skills; for another type a failed non-fatal
    // assertion "Unknown reward type: {0}." and Invalid.
    Analytics::CurrencyType AnalyticsCurrencyString() const;
};
// Read from {"Type", "Skill", "Value"} (enums as numbers), as product catalogues give it.
KIVO_READABLE_RECORD(Reward, Type, Skill, Value)

}  // namespace ZuvodoRazidav::Meta
