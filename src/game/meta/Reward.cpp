#include "game/meta/Reward.h"

#include <fmt/format.h>

#include "game/ingame/skill/SkillTypeExtensions.h"
#include "kivo/core/logging/KivoAssert.h"

namespace ZuvodoRazidav::Meta {

std::string Reward::ToString() const {
    if (Type == RewardType::Coin) return fmt::format("Coin ({0})", Value);
    return fmt::format("{0} ({1})", InGame::Skill::SkillTypeExtensions::Name(Skill), Value);
}

Analytics::CurrencyType Reward::AnalyticsCurrencyString() const {
    switch (Type) {
        case RewardType::Coin: return Analytics::CurrencyType::Coin;
        case RewardType::Skill: return InGame::Skill::SkillTypeExtensions::GetAnalyticsCurrencyType(Skill);
    }
    Kivo::Core::Logging::KivoAssert::Fail(fmt::format("Unknown reward type: {0}.", static_cast<int>(Type)));
    return Analytics::CurrencyType::Invalid;
}

}  // namespace ZuvodoRazidav::Meta
