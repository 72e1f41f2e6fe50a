#pragma once
// How the skill buttons offer skills for coins once their uses are spent.

#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

enum class SkillCoinDisplay { Disabled = 0, AffordableOnly = 1, AlwaysShowOffer = 2, AlwaysShowShop = 3 };
KIVO_ENUM_NAMES(SkillCoinDisplay, {SkillCoinDisplay::Disabled, "Disabled"},
                {SkillCoinDisplay::AffordableOnly, "AffordableOnly"}, {SkillCoinDisplay::AlwaysShowOffer, "AlwaysShowOffer"},
                {SkillCoinDisplay::AlwaysShowShop, "AlwaysShowShop"})

// Whether the value is one of the enum's members (a number read from JSON may be none).
constexpr bool IsSkillCoinDisplayMember(SkillCoinDisplay value) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) <= 3;
}

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
