/*
 * Maps a skill type to its analytics currency and to its printable name, each through its own
 * switch.
 */
#include "game/ingame/skill/SkillTypeExtensions.h"

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::Skill {

Analytics::CurrencyType SkillTypeExtensions::GetAnalyticsCurrencyType(SkillType skillType) {
    switch (skillType) {
        case SkillType::Hint: return Analytics::CurrencyType::Hint;
        case SkillType::Compass: return Analytics::CurrencyType::Compass;
    }
    // Reached only by a number outside the enumeration, cast to SkillType; Name returns a
    // placeholder for it instead of throwing.
    throw Platform::ArgumentOutOfRangeException("skillType");
}

const char* SkillTypeExtensions::Name(SkillType skillType) {
    switch (skillType) {
        case SkillType::Hint: return "Hint";
        case SkillType::Compass: return "Compass";
    }
    return "?";
}

}  // namespace ZuvodoRazidav::InGame::Skill
