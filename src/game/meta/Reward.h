#pragma once
// One reward of a meta event: coins, or uses of a skill. Built so far: the value itself.

#include "game/ingame/skill/SkillType.h"

namespace ZuvodoRazidav::Meta {

enum class RewardType { Coin = 0, Skill = 1 };

struct Reward {
    RewardType Type = RewardType::Coin;
    InGame::Skill::SkillType Skill = InGame::Skill::SkillType::Hint;
    int Value = 0;
};

}  // namespace ZuvodoRazidav::Meta
