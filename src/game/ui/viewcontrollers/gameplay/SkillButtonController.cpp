#include "game/ui/viewcontrollers/gameplay/SkillButtonController.h"

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/skill/SkillEffect.h"
#include "game/main/Game.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

using InGame::Skill::SkillType;

namespace {

bool CompassDisabled() {
    const auto& config = Main::Game::Config();
    return config && config->EconomyConfig() && config->EconomyConfig()->CompassDisabled().Resolve();
}

}  // namespace

SkillButtonController::SkillButtonController(std::vector<Platform::Ref<SkillButton>> buttons)
    : _buttons(std::move(buttons)) {}

SkillButtonController::~SkillButtonController() { Dispose(); }

void SkillButtonController::InitializeButtons() {
    Dispose();
    const bool compassDisabled = CompassDisabled();
    for (const Platform::Ref<SkillButton>& ref : _buttons)
        if (SkillButton* button = ref.GetOrNull()) ApplyVisibility(*button, compassDisabled);
    for (const Platform::Ref<SkillButton>& ref : _buttons) {
        SkillButton* button = ref.GetOrNull();
        if (!button || !button->SkillEffect_) continue;
        if (button->SkillType() == SkillType::Compass && compassDisabled) continue;
        const std::shared_ptr<InGame::Skill::SkillEffect>& effect = button->SkillEffect_;
        _subscriptions.push_back({effect, effect->OnRunStarted.Add(this, &SkillButtonController::LockAll),
                                  effect->OnRunFinished.Add(this, &SkillButtonController::UnlockAll)});
    }
}

void SkillButtonController::RefreshVisibility(SkillType skillType) {
    const bool compassDisabled = CompassDisabled();
    for (const Platform::Ref<SkillButton>& ref : _buttons)
        if (SkillButton* button = ref.GetOrNull(); button && button->SkillType() == skillType)
            ApplyVisibility(*button, compassDisabled);
}

void SkillButtonController::Dispose() {
    for (const Subscription& subscription : _subscriptions) {
        subscription.effect->OnRunStarted.Remove(subscription.runStarted);
        subscription.effect->OnRunFinished.Remove(subscription.runFinished);
    }
    _subscriptions.clear();
}

void SkillButtonController::ApplyVisibility(SkillButton& button, bool compassDisabled) {
    button.SetButtonVisible(button.IsUnlocked() && !(button.SkillType() == SkillType::Compass && compassDisabled));
}

void SkillButtonController::SetAllInteractable(bool interactable) {
    for (const Platform::Ref<SkillButton>& ref : _buttons)
        if (SkillButton* button = ref.GetOrNull()) button->SetInteractable(interactable);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
