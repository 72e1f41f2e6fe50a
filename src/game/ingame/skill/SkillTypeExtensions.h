#pragma once
// The analytics currency of a skill.

#include "game/analytics/CurrencyType.h"
#include "game/ingame/skill/SkillType.h"

namespace ZuvodoRazidav::InGame::Skill {

class SkillTypeExtensions {
public:
    SkillTypeExtensions() = delete;

    // Hint: Hint, Compass: Compass; any other value throws ArgumentOutOfRangeException.
    static Analytics::CurrencyType GetAnalyticsCurrencyType(SkillType skillType);
};

}  // namespace ZuvodoRazidav::InGame::Skill
