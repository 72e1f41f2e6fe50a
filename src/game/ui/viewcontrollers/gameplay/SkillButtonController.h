#pragma once
// The skill buttons of one gameplay screen together: shows each by its unlock state (the compass
// button also only while the compass is switched on) and locks every button while any skill runs.
// Main thread.

#include <memory>
#include <vector>

#include "game/ingame/skill/SkillType.h"
#include "game/ui/viewcontrollers/gameplay/SkillButton.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class SkillButtonController {
public:
    // On the gameplay screen: [hint, compass].
    explicit SkillButtonController(std::vector<Platform::Ref<SkillButton>> buttons);
    ~SkillButtonController();
    SkillButtonController(const SkillButtonController&) = delete;
    SkillButtonController& operator=(const SkillButtonController&) = delete;

    // Applies the visibility rule to every button, then listens to the runs of the effects.
    void InitializeButtons();
    // Applies the visibility rule to the buttons of that skill.
    void RefreshVisibility(InGame::Skill::SkillType skillType);
    // Stops listening; also done on destruction.
    void Dispose();

private:
    struct Subscription {
        std::shared_ptr<InGame::Skill::SkillEffect> effect;
        Platform::SubscriptionToken runStarted;
        Platform::SubscriptionToken runFinished;
    };

    static void ApplyVisibility(SkillButton& button, bool compassDisabled);
    void SetAllInteractable(bool interactable);
    void LockAll() { SetAllInteractable(false); }
    void UnlockAll() { SetAllInteractable(true); }

    std::vector<Platform::Ref<SkillButton>> _buttons;
    std::vector<Subscription> _subscriptions;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
