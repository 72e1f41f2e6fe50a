/*
 * Turns a reward into its log text, its analytics currency and its hash. Both switches have no
 * default, so a Type number outside the enum, such as 2, falls through to the code after them.
 */
#include "game/meta/Reward.h"

#include <fmt/format.h>

#include "game/ingame/skill/SkillTypeExtensions.h"
#include "kivo/core/logging/KivoAssert.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta {

std::string Reward::ToString() const {
    switch (Type) {
        case RewardType::Coin: return fmt::format("Coin ({0})", Value);
        case RewardType::Skill: return fmt::format("{0} ({1})", InGame::Skill::SkillTypeExtensions::Name(Skill), Value);
    }
    throw Platform::ArgumentOutOfRangeException(fmt::format("Unknown reward type: {0}.", static_cast<int>(Type)));
}

Analytics::CurrencyType Reward::AnalyticsCurrencyString() const {
    switch (Type) {
        case RewardType::Coin: return Analytics::CurrencyType::Coin;
        case RewardType::Skill: return InGame::Skill::SkillTypeExtensions::GetAnalyticsCurrencyType(Skill);
    }
    // Unlike ToString this does not throw: the assertion is non-fatal, so the caller goes on with
    // Invalid.
    Kivo::Core::Logging::KivoAssert::Fail(fmt::format("Unknown reward type: {0}.", static_cast<int>(Type)));
    return Analytics::CurrencyType::Invalid;
}

}  // namespace ZuvodoRazidav::Meta

// Mixes the same three fields that operator== compares, so equal rewards hash alike; a coin
// reward's skill field counts here, unlike in MergeRewards.
std::size_t std::hash<ZuvodoRazidav::Meta::Reward>::operator()(const ZuvodoRazidav::Meta::Reward& reward) const noexcept {
    std::size_t hash = std::hash<int>{}(static_cast<int>(reward.Type));
    hash = hash * 31 + std::hash<int>{}(reward.Value);
    return hash * 31 + std::hash<int>{}(static_cast<int>(reward.Skill));
}
