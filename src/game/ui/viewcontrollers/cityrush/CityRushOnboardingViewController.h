#pragma once
// The first-time pointer at the race's activator on the home screen: the background dims after a
// short delay, then an arrow points at the activator, which is lifted above the dim. The player's
// tap on the activator latches the onboarding and hides this screen (the same tap opens the race's
// start screen through the activator's own handler). Shows no popup dimmer of its own. Main thread.

#include <string_view>

#include "game/ui/common/ActivatorView.h"
#include "game/ui/common/OverlayView.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

class CityRushOnboardingViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "CityRushOnboarding";
    static void RegisterTemplate();

    bool ShowPopupBackground() const override { return false; }
    void Initialize() override;
    void OnShow() override;
    void OnHide() override;
    void Dispose() override { Unsubscribe(); }

    Platform::GameObject* Arrow() const { return Arrow_.GetOrNull(); }
    Common::ActivatorView* Activator() const { return _activatorView.GetOrNull(); }

    Platform::Ref<Common::OverlayView> OverlayView_;
    Platform::Ref<Platform::GameObject> Arrow_;
    Platform::Ref<Platform::UI::CanvasGroup> Background_;
    float Delay_ = 1.5f;

private:
    Platform::Task<> ShowRoutine(Platform::CancellationToken token);
    void HandleActivatorClicked();
    void Unsubscribe();

    Platform::Ref<Common::ActivatorView> _activatorView;
    Platform::SubscriptionToken _clickToken;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
