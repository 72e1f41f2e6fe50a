#pragma once
// The popup every coin or skill grant is shown in: one icon per merged reward spawns into a grid,
// a tap flies them into the home screen (coins to the counter, skills to the play button), then
// the popup hides. The base of the meta events' reward popups, which add icons of their own through
// GetAdditionalIconCount and SetupAdditionalIcon. A tap counts only once the icons have spawned, and
// only once per show. Main thread.

#include <memory>
#include <string_view>
#include <vector>

#include "game/meta/Reward.h"
#include "game/ui/viewcontrollers/rewards/RewardGridLayout.h"
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"
#include "platform/ui/IPointerClickHandler.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

class RewardDisplayViewController : public Kivo::Systems::UISystem::ViewController<std::vector<Meta::Reward>>,
                                    public Platform::UI::IPointerClickHandler {
public:
    static constexpr std::string_view TemplateName = "RewardDisplay";
    static void RegisterTemplate();

    void Initialize() override {}
    void OnShow() override;
    void OnHide() override;
    // Starts the claim, unless the icons are still spawning or a claim has started.
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;

    bool IsSpawning() const { return _isSpawning; }
    bool IsClaiming() const { return _isClaiming; }
    // The icons of this show; the ones that have arrived at home are gone.
    const std::vector<Platform::Ref<RewardIcon>>& Icons() const { return _iconInstances; }

    // --- Designer settings ---
    void SetIconTemplate(Kivo::Core::Types::Template<RewardIcon> iconTemplate) { IconTemplate_ = std::move(iconTemplate); }
    void SetContainer(Platform::Transform* container) { Container_ = container; }
    void SetGridLayout(RewardGridLayout* layout) { GridLayout_ = layout; }
    void SetTapToClaim(Platform::GameObject* tapToClaim) { TapToClaim_ = tapToClaim; }
    void SetHeader(Platform::Transform* header) { Header_ = header; }
    void SetClaimAnimationDelay(float seconds) { ClaimAnimationDelay_ = seconds; }
    void SetIconSpawnTweenSettings(Kivo::Systems::TweenSystem::TweenSettings settings) {
        IconSpawnTweenSettings_ = std::move(settings);
    }
    void SetSequentialSpawn(bool sequential) { SequentialSpawn_ = sequential; }
    void SetSpawnDelay(float seconds) { SpawnDelay_ = seconds; }

protected:
    // Icons shown after the rewards' own.
    virtual int GetAdditionalIconCount() const { return 0; }
    virtual void SetupAdditionalIcon(RewardIcon* /*icon*/) {}

    // The popup's look, for this type and the ones built on it.
    static void Build(Platform::GameObject& root, RewardDisplayViewController& popup);

private:
    Platform::Task<> Set(std::vector<Meta::Reward> rewards);
    Platform::Task<> ConsumeRewardIconsInHome();
    void DestroyIcons();
    RewardIcon* SpawnIcon(Platform::Vector2 position);
    void SetHeaderActive(bool active);

    Kivo::Core::Types::Template<RewardIcon> IconTemplate_;
    Platform::Ref<Platform::Transform> Container_;
    Platform::Ref<RewardGridLayout> GridLayout_;
    Platform::Ref<Platform::GameObject> TapToClaim_;
    Platform::Ref<Platform::Transform> Header_;
    float ClaimAnimationDelay_ = 0.2f;
    Kivo::Systems::TweenSystem::TweenSettings IconSpawnTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    bool SequentialSpawn_ = true;
    float SpawnDelay_ = 0.2f;

    // Held by reference: an icon that reached home has destroyed itself.
    std::vector<Platform::Ref<RewardIcon>> _iconInstances;
    bool _isClaiming = false;
    bool _isSpawning = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
