/*
 * Gives a skill's record its starting count from the economy configuration, derives the state to
 * display and makes unlocked copies.
 */
#include "game/ingame/skill/SkillState.h"

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"

namespace ZuvodoRazidav::InGame::Skill {

SkillState::SkillState(Skill::SkillType skillType) : SkillType(skillType) {
    const auto& config = Main::Game::Config();
    Count = config && config->EconomyConfig() ? config->EconomyConfig()->InitialSkillCount()
                                              : Config::EconomyConfig().InitialSkillCount();
}

SkillState::UseState SkillState::GetUseState() const {
    // The lock is tested first, so a locked skill with 3 uses is Locked; a count of 0 or below is
    // NotAvailable only once unlocked.
    if (!IsUnlocked) return UseState::Locked;
    return Count < 1 ? UseState::NotAvailable : UseState::Available;
}

SkillState SkillState::Unlock() const {
    SkillState copy = *this;
    copy.IsUnlocked = true;
    return copy;
}

}  // namespace ZuvodoRazidav::InGame::Skill
