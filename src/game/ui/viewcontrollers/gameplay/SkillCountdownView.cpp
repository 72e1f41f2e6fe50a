/*
 * Holds shared ownership of the skill effect it is given, by moving the caller's pointer into the
 * view; the other operations do no work and the countdown task completes at once.
 */
#include "game/ui/viewcontrollers/gameplay/SkillCountdownView.h"

#include "game/ingame/skill/SkillEffect.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

void SkillCountdownView::Initialize(std::shared_ptr<InGame::Skill::SkillEffect> effect) { _skillEffect = std::move(effect); }

void SkillCountdownView::Show(float) {}

void SkillCountdownView::Hide() {}

Platform::Task<> SkillCountdownView::Countdown(float, Platform::CancellationToken) { co_return; }

void SkillCountdownView::Unsubscribe() {}

void SkillCountdownView::OnDestroy() {}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
