#pragma once
// The daily task screen's bonus panel: locked until every normal task is claimed, then the chest
// with its reward tooltip and claim button. The unlock plays the lock's fade and the chest's
// entrance; the claim stores the bonus as claimed, grants its rewards, shows them in the reward
// popup and hides the daily task screen. Main thread.

#include <string>
#include <vector>

#include "game/meta/Reward.h"
#include "game/meta/dailytask/DailyTaskItem.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/viewcontrollers/rewards/RewardTooltip.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/vendors/uiparticles/UIParticle.h"


namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

class BonusTaskButton : public Platform::Component {
public:
    using Text = Kivo::Core::Tools::CompositeRichText;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    // Subscribes the buttons once; every show calls Refresh.
    void Initialize();
    // Reads the bonus task: its rewards, the locked or unlocked look, the claim button, the text.
    void Refresh();
    void UpdateProgress(int current, int total);
    void SetText(int current, int total);
    void PlayUnlockAnimation();
    void PlayChestAnimation();
    void ClaimButtonClick();
    void ChestButtonClick();
    static std::string GetTaskDescriptionText(Meta::DailyTask::DailyTaskType type, int target);

    // --- Designer settings ---
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ChestButton_, ClaimButton_;
    Platform::Ref<Common::MaskedProgressBar> Progressbar_;
    Platform::Ref<Text> ProgressText_, ProgressText_OverFiller_, BonusTaskText_;
    Platform::Ref<Rewards::RewardTooltip> RewardTooltip_;
    Platform::Ref<Platform::Vendors::UIParticles::UIParticle> ChestParticle_, LockParticle_;
    Platform::Ref<Platform::GameObject> ChestTransform_, LockedPanel_, UnlockedPanel_, Lock_;
    Platform::Ref<Platform::UI::CanvasGroup> LockedPanelCanvasGroup_, CanvasGroup_;
    TweenSettings LockedPanelFadeOutTween_ = TweenSettings::Default();
    TweenSettings FadeInTween_ = TweenSettings::Default();
    TweenSettings ChestScaleInTween_ = TweenSettings::Default();
    float ChestMaxScale_ = 1.5f;

    bool IsTooltipShown() const { return _tooltipShown; }

private:
    void ShowUnlockedPanel();

    std::vector<Meta::Reward> _rewards;
    bool _tooltipShown = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
