#include "game/ingame/skill/SkillTypeExtensions.h"

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::Skill {

Analytics::CurrencyType SkillTypeExtensions::GetAnalyticsCurrencyType(SkillType skillType) {
    switch (skillType) {
        case SkillType::Hint: return Analytics::CurrencyType::Hint;
        case SkillType::Compass: return Analytics::CurrencyType::Compass;
    }
    throw Platform::ArgumentOutOfRangeException("skillType");
}

}  // namespace ZuvodoRazidav::InGame::Skill
