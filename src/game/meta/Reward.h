#pragma once
// One reward of a meta event: coins, or uses of a skill. Designers put arrays of them into the
// events' settings; the stored-data owner grants them and the reward popup shows them merged.

#include <cstddef>
#include <functional>
#include <string>

#include "game/analytics/CurrencyType.h"
#include "game/ingame/skill/SkillType.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta {

enum class RewardType { Coin = 0, Skill = 1 };

struct Reward {
    RewardType Type = RewardType::Coin;
    // Meaningful for skill rewards only; a coin reward's is ignored by the merge and by granting.
    InGame::Skill::SkillType Skill = InGame::Skill::SkillType::Hint;
    int Value = 0;

    // A coin reward of that value (skill field Hint).
    static Reward Coins(int value) { return {RewardType::Coin, InGame::Skill::SkillType::Hint, value}; }

    // "Coin (<value>)" for coins, "<skill> (<value>)" for skills; another type throws
    // ArgumentOutOfRangeException.
    std::string ToString() const;
    // Coin for coins, the skill's currency for skills; for another type a failed non-fatal
    // assertion "Unknown reward type: {0}." and Invalid.
    Analytics::CurrencyType AnalyticsCurrencyString() const;

    // Type, value and skill all count, for coin rewards too.
    friend bool operator==(const Reward&, const Reward&) = default;
};
// Read from {"Type", "Skill", "Value"} (enums as numbers), as product catalogues give it.
KIVO_READABLE_RECORD(Reward, Type, Skill, Value)

}  // namespace ZuvodoRazidav::Meta

template <>
struct std::hash<ZuvodoRazidav::Meta::Reward> {
    std::size_t operator()(const ZuvodoRazidav::Meta::Reward& reward) const noexcept;
};
