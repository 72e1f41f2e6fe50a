#pragma once
// Uses left and the unlocked flag of one skill, stored whole. Built so far: the record, as the
// stored values keep it; the skills come with the gameplay.

#include "game/ingame/skill/SkillType.h"
#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::InGame::Skill {

struct SkillState {
    Skill::SkillType SkillType = Skill::SkillType::Hint;
    int Count = 0;
    bool IsUnlocked = false;

    // As read from JSON: members absent keep these.
    SkillState() = default;
    // Count = the economy's initial skill count (its class default without a configuration).
    explicit SkillState(Skill::SkillType skillType);
};
KIVO_PERSISTENT_RECORD(SkillState, SkillType, Count, IsUnlocked)

}  // namespace ZuvodoRazidav::InGame::Skill
