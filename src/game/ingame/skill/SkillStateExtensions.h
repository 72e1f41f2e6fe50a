#pragma once
// The changes of a stored skill state: each changes a copy and stores it with one set.

#include "game/ingame/skill/SkillState.h"
#include "kivo/core/tools/persistentdata/Persistent.h"

namespace ZuvodoRazidav::InGame::Skill {

class SkillStateExtensions {
public:
    using StoredState = Kivo::Core::Tools::PersistentData::Persistent<SkillState>;

    SkillStateExtensions() = delete;

    static void IncreasePersistent(StoredState& state, int count);
    static void SetCount(StoredState& state, int count);
    static void UnlockSkill(StoredState& state);
    // Nothing during the initial levels; else one use fewer, never below 0 (a production build
    // logs the error "SkillState count is negative: {0}" when it clamps).
    static void TryDecreasePersistent(StoredState& state);
};

}  // namespace ZuvodoRazidav::InGame::Skill
