/*
 * Edits a stored skill state through one read and at most one SetValue; only the decrease asks the
 * game whether to act and guards the lower bound.
 */
#include "game/ingame/skill/SkillStateExtensions.h"

#include <fmt/format.h>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::InGame::Skill {

void SkillStateExtensions::IncreasePersistent(StoredState& state, int count) {
    SkillState copy = state.Value();
    // Adds count as given, with no clamp: 2 uses and a count of 3 store 5.
    copy.Count += count;
    state.SetValue(copy);
}

void SkillStateExtensions::SetCount(StoredState& state, int count) {
    SkillState copy = state.Value();
    copy.Count = count;
    state.SetValue(copy);
}

void SkillStateExtensions::UnlockSkill(StoredState& state) {
    SkillState copy = state.Value();
    copy.IsUnlocked = true;
    state.SetValue(copy);
}

void SkillStateExtensions::TryDecreasePersistent(StoredState& state) {
    const PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Returns before the copy, so nothing is stored; without a handler the use is still taken.
    if (data && data->IsInitialLevelState()) return;
    SkillState copy = state.Value();
    copy.Count -= 1;
    // From 0 the copy reaches -1, is put back to 0 and is stored all the same.
    if (copy.Count < 0) {
        if (Kivo::Core::Environment::KivoEnvironment::IsProd())
            Kivo::Core::Logging::KivoLogger::Error(fmt::format("SkillState count is negative: {0}", copy.Count));
        copy.Count = 0;
    }
    state.SetValue(copy);
}

}  // namespace ZuvodoRazidav::InGame::Skill
