#pragma once
// The race screen: the player's row and one row per rival, each scooter placed by its racer's
// progress toward the stage goal. It opens at the progress last shown, drives every scooter that
// moved to its new place while the numbers count up, marks the leader (ties go to the player,
// then to the earlier row) and offers Claim (won) or Continue (lost) once decided; a running stage
// shows Close and Continue from the start. The first time it opens, a dimmed overlay points at
// its info button. Changes nothing in the race but the info onboarding latch. Main thread.

#include <string_view>
#include <vector>

#include "game/meta/cityrush/CityRushRaceData.h"
#include "game/ui/common/Clock.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/viewcontrollers/cityrush/CityRushEntryView.h"
#include "game/ui/viewcontrollers/rewards/RewardTooltip.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

class CityRushViewController : public Kivo::Systems::UISystem::ViewController<Meta::CityRush::CityRushRaceData> {
public:
    static constexpr std::string_view TemplateName = "CityRush";
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    void OnAfterShow() override;
    void OnHide() override;

    // -1 for the player.
    int ComputeLeaderIndex(int playerProgress, bool usePreAnimationProgress) const;
    void ApplyRanks(int leaderIndex, bool animated);
    void UpdateRanksFromPreAnimationProgress(int playerProgress) { ApplyRanks(ComputeLeaderIndex(playerProgress, true), false); }
    void UpdateRanksFromCurrentProgress(int playerProgress) { ApplyRanks(ComputeLeaderIndex(playerProgress, false), true); }
    Platform::Task<> AnimateProgressUpdates();
    void ShowResultButton();

    bool IsOnboardingShown() const;

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ContinueButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ClaimButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> InfoButton_;
    Platform::Ref<Common::Clock> Clock_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> StageText_;
    Platform::Ref<CityRushEntryView> PlayerEntry_;
    std::vector<Platform::Ref<CityRushEntryView>> BotEntries_;
    Platform::Ref<Common::OverlayView> OverlayView_;
    Platform::Ref<Platform::UI::CanvasGroup> OnboardingGroup_;
    Kivo::Systems::TweenSystem::TweenSettings OnboardingSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.3f);
    std::vector<Platform::Ref<Platform::GameObject>> Chests_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ChestButton_;
    Platform::Ref<Rewards::RewardTooltip> RewardTooltip_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RaceInfo_;
    Platform::Ref<Platform::UI::Canvas> ChestForeground_;
    Kivo::Systems::AudioSystem::Session::SessionSfxData StageCompleteSfx_;
    Kivo::Systems::AudioSystem::Session::SessionSfxData OpenSfx_;
    float ChestCloseDelay_ = 0.5f;

private:
    void InitializeEntries();
    void ShowOnboarding();
    void OnInfo();
    void OnChestButton();
    Platform::Task<> Claim();
    void OnTopViewControllerChanged(Kivo::Systems::UISystem::ViewControllerBase* top);
    void HideOverlay();

    bool _isClaiming = false;
    bool _overlayShown = false;
    Platform::SubscriptionToken _topToken;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
