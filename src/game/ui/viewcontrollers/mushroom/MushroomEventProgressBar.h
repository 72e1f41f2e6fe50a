#pragma once
// The seasonal collection's bar towards the next ladder step: the fill, the "count/step" text,
// the next step's reward (picture and text), and the "completed" label once the whole ladder is
// paid. A claim replay fills it step by step; each completed step is handed to the caller in
// order (the calls are chained, not awaited by the fill), and the reward icon swaps to the next
// step's. Fills and tweens end when the bar is destroyed. Main thread.

#include <functional>
#include <memory>

#include "game/meta/mushroom/MushroomEventRewardItem.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/viewcontrollers/rewards/RewardClaimImage.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace Kivo::Systems::AudioSystem::Data {
class SfxAudioClipData;
}

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

class MushroomEventProgressBar : public Platform::Component {
public:
    using RewardGained = std::function<Platform::Task<>(int rewardIndex)>;
    using MultiPropertyTweenSettings = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings;

    // Measures the fill's area (one section) and finds the reward icon's canvas group.
    void Initialize();
    // The stored progress at once: the complete state when the ladder is paid, else the step in
    // progress with its count and reward.
    void UpdateView();
    // Full, the "completed" label instead of the count, the grand prize as the reward.
    void SetCompleteState(bool isAnimated);
    void SetText(int count, int max);
    void SetReward(const Meta::Mushroom::MushroomEventRewardItem& item);
    // Fills from fromCount mushrooms to toCount step by step; onRewardGained (when set) gets each
    // completed step's index, chained in order. Ends at once when the last step completes.
    Platform::Task<> AnimateFromTo(int fromCount, int toCount, RewardGained onRewardGained);

    Platform::Ref<Common::MaskedProgressBar> ProgressBar_;
    Platform::Ref<Platform::UI::Image> RewardImage_;
    Platform::Ref<Platform::Transform> RewardTransform_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RewardCountText_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> CountText_;
    Platform::Ref<Platform::GameObject> CompletedText_;
    std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> RewardClaimAudio_;
    Platform::Ref<Platform::Transform> ClaimImageSpawnPoint_;
    Kivo::Core::Types::Template<Rewards::RewardClaimImage> ClaimIconTemplate_;
    Platform::Ref<Platform::Vendors::UIParticles::UIParticle> RewardPopParticle_;
    MultiPropertyTweenSettings RewardIconHideTween_ = MultiPropertyTweenSettings::Default();
    MultiPropertyTweenSettings RewardIconShowTween_ = MultiPropertyTweenSettings::Default();

private:
    // The count text follows a fill of one step.
    Kivo::Systems::TweenSystem::Main::TweenHandle TweenCountText(float duration, int fromCount, int toCount, int max);
    static Platform::Task<> ChainRewardGained(Platform::Task<> previous, RewardGained onRewardGained, int rewardIndex);
    void PlayClaimEffects(const Meta::Mushroom::MushroomEventRewardItem& claimed);
    void SpawnClaimImage(const Meta::Mushroom::MushroomEventRewardItem& item);
    Platform::Task<> TransitionRewardIcon(Meta::Mushroom::MushroomEventRewardItem claimed,
                                          Meta::Mushroom::MushroomEventRewardItem next);
    Platform::Task<> RunIconTween(const MultiPropertyTweenSettings& settings);
    std::shared_ptr<Platform::Sprite> SpriteOf(const Meta::Mushroom::MushroomEventRewardItem& item) const;
    void SetFill(float ratio);

    Platform::Ref<Platform::UI::CanvasGroup> _rewardCanvasGroup;
    Kivo::Systems::TweenSystem::Main::TweenHandle _rewardIconTween;
    Platform::Task<> _rewardGainedChain = Platform::Task<>::CompletedTask();
    // Keeps the reward picture's sprite alive (the image holds a plain pointer).
    std::shared_ptr<Platform::Sprite> _rewardSprite;
    int _shownCount = -1;
    int _shownMax = -1;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
