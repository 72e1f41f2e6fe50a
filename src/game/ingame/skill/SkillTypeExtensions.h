#pragma once
// The analytics currency and the name of a skill.

#include "game/analytics/CurrencyType.h"
#include "game/ingame/skill/SkillType.h"

namespace ZuvodoRazidav::InGame::Skill {

class SkillTypeExtensions {
public:
    SkillTypeExtensions() = delete;

    // Hint: Hint, Compass: Compass; any other value throws ArgumentOutOfRangeException.
    static Analytics::CurrencyType GetAnalyticsCurrencyType(SkillType skillType);
    // The member's name ("Hint", "Compass"); "?" for another value.
    static const char* Name(SkillType skillType);
};

}  // namespace ZuvodoRazidav::InGame::Skill
