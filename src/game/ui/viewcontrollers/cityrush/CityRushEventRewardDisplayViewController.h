#pragma once
// The stage chest: a tap opens the chest (its "open" animation when it has one), the merged
// rewards spawn into a grid, a second tap flies them into the home screen (coins to the counter,
// skills to the play button) and the popup hides. The rewards were granted before it opened; it
// only shows them. Taps while something animates are ignored. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/Reward.h"
#include "game/ui/viewcontrollers/rewards/RewardGridLayout.h"
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"
#include "platform/ui/IPointerClickHandler.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

struct CityRushChestData {
    std::vector<Meta::Reward> Rewards;
    std::shared_ptr<const Platform::Prefab> ChestTemplate;
};

class CityRushEventRewardDisplayViewController : public Kivo::Systems::UISystem::ViewController<CityRushChestData>,
                                                 public Platform::UI::IPointerClickHandler {
public:
    using Data = CityRushChestData;
    enum class Phase { Chest = 0, Rewards = 1, Claiming = 2 };
    static constexpr std::string_view TemplateName = "CityRushEventRewardDisplay";
    static constexpr const char* OpenTrigger = "open";
    static void RegisterTemplate();

    // Shows the popup with the first stage's chest and sample rewards for "1", "2" or "3"
    // (a hint; a coin and a hint; a coin, a hint and a compass); reads as the empty text.
    static std::string Dev_ShowReward() { return {}; }
    static void SetDev_ShowReward(const std::string& text);

    Kivo::Core::Types::Optional::OptionalValue<float> PopupBackgroundAlpha() const override { return 0.99f; }
    void Initialize() override {}
    void OnShow() override;
    void OnHide() override;
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;

    Phase CurrentPhase() const { return _phase; }
    bool IsAnimating() const { return _animating; }
    Platform::GameObject* ChestInstance() const { return _chestInstance.GetOrNull(); }
    const std::vector<Platform::Ref<Rewards::RewardIcon>>& Icons() const { return _iconInstances; }

    Platform::Ref<Platform::Transform> ChestContainer_;
    float ChestOpenDuration_ = 1.5f;
    Platform::Ref<Platform::GameObject> ExplosionFX_;
    Platform::Ref<Platform::GameObject> ChestClaimText_;
    Kivo::Systems::AudioSystem::Session::SessionSfxData ChestOpenSfx_;
    Kivo::Core::Types::Template<Rewards::RewardIcon> IconTemplate_;
    Platform::Ref<Platform::Transform> RewardContainer_;
    Platform::Ref<Rewards::RewardGridLayout> GridLayout_;
    Platform::Ref<Platform::GameObject> TapToClaim_;
    Platform::Ref<Platform::Transform> Header_;
    float ClaimAnimationDelay_ = 0.2f;
    Kivo::Systems::TweenSystem::TweenSettings IconSpawnTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    bool SequentialSpawn_ = true;
    float SpawnDelay_ = 0.2f;

private:
    void BeginChestPhase();
    Platform::Task<> PlayChestOpen();
    Platform::Task<> SpawnRewardIcons();
    Platform::Task<> ClaimRewards();
    void DestroyShown();

    Phase _phase = Phase::Chest;
    Platform::Ref<Platform::GameObject> _chestInstance;
    std::vector<Platform::Ref<Rewards::RewardIcon>> _iconInstances;
    bool _animating = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
