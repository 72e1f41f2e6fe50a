#pragma once
// One row of the daily task screen: a normal task's description, reward, progress and claim
// button. A claim stores the task as claimed, shows the claimed look, raises DidClaim (the screen
// grants the reward) and asks for a cloud sync. Main thread.

#include <functional>
#include <string>

#include "game/meta/dailytask/DailyTaskItem.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"


namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

class DailyTaskButton : public Platform::Component {
public:
    using Text = Kivo::Core::Tools::CompositeRichText;

    // Above this share of the target the progress text sits over the filler.
    static constexpr float ProgressTextOverFillerRatio = 0.45f;

    std::function<void(const Meta::DailyTask::DailyTaskItem&, int)> DidClaim;

    void Initialize();
    void Refresh(int taskIndex);
    void ClaimButton();
    void AnimateShowClaimedUI();
    void DisableRaycast();
    void SetProgressText(int current, int total);
    // The row's text: the singular key for a target of exactly 1.
    static std::string GetTaskDescriptionText(Meta::DailyTask::DailyTaskType type, int target);
    // The description of the bonus task, whose keys are always plural.
    static std::string GetPluralTaskDescriptionText(Meta::DailyTask::DailyTaskType type, int target);
    // Where the claimed coins fly from.
    Platform::Transform* CoinAnimationTransform() const;

    int TaskIndex() const { return _taskIndex; }
    bool IsClaimRaycastEnabled() const;

    // --- Designer settings ---
    Platform::Ref<Text> TaskText_, ClaimedTaskText_, CountText_, ClaimableRewardCount_, ClaimableLevelCountText_,
        ProgressText_, ProgressText_OverFiller_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ClaimButton_;
    Platform::Ref<Platform::GameObject> CheckIcon_, RewardBackground_, ClaimablePanel_;
    Platform::Ref<Platform::UI::Image> RewardIcon_, ClaimableIcon_;
    Platform::Ref<Common::MaskedProgressBar> MaskedProgressBar_;
    Kivo::Systems::TweenSystem::TweenSettings CheckIconTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    float CheckIconMaxScale_ = 1.5f;
    Platform::Ref<Platform::Vendors::UIParticles::UIParticle> ClaimParticle_;

private:
    void SetClaimedLook(bool claimed);
    void SetClaimRaycast(bool enabled);

    int _taskIndex = 0;
    Meta::DailyTask::DailyTaskItem _task;
    Platform::Ref<Platform::UI::Image> _claimButtonRaycaster;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
