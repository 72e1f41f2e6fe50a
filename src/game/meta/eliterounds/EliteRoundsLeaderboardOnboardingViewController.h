#pragma once
// The home screen's explanation of the weekly leaderboard: after a delay the screen dims, an
// arrow points at the arena activator and the activator is lifted above the dim, so that its tap
// (which opens the leaderboard) is the one way on; that tap also hides this overlay. No popup
// background of its own. Main thread.

#include <string_view>

#include "game/ui/common/OverlayView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsLeaderboardOnboardingViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "EliteRoundsLeaderboardOnboarding";
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;
    void Dispose() override { StopListening(); }
    bool ShowPopupBackground() const override { return false; }

    Platform::Ref<UI::Common::OverlayView> OverlayView_;
    Platform::Ref<Platform::GameObject> Arrow_;
    Platform::Ref<Platform::UI::CanvasGroup> Background_;
    float Delay_ = 1.5f;

private:
    Platform::Task<> Present(Platform::CancellationToken token);
    void StopListening();

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> _listenedButton;
    Platform::SubscriptionToken _tapToken;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
