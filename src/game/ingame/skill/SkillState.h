#pragma once
// Uses left and the unlocked flag of one skill, stored whole (indented JSON, the type as its
// number). Changed in play only through SkillStateExtensions.

#include "game/ingame/skill/SkillType.h"
#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::InGame::Skill {

struct SkillState {
    enum class UseState { Locked = 0, Available = 1, NotAvailable = 2 };

    Skill::SkillType SkillType = Skill::SkillType::Hint;
    int Count = 0;
    bool IsUnlocked = false;

    // As read from JSON: members absent keep these.
    SkillState() = default;
    // Count = the economy's initial skill count (its class default without a configuration).
    explicit SkillState(Skill::SkillType skillType);

    bool CanUse() const { return IsUnlocked && Count > 0; }
    // Locked before the unlock; then NotAvailable without a use, else Available.
    UseState GetUseState() const;
    // A copy, unlocked; this value stays as it is.
    SkillState Unlock() const;
};
KIVO_PERSISTENT_RECORD(SkillState, SkillType, Count, IsUnlocked)

}  // namespace ZuvodoRazidav::InGame::Skill
