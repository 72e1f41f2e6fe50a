/*
 * Waits for the background fade, then moves the arrow under the home screen's activator and has
 * the overlay lift that activator. The click handler is attached before the fade, so a click
 * during the delay already completes the onboarding. Since the arrow and the subscription both
 * reach outside this screen, OnHide has to take them back before it forgets the activator. A
 * cancelled fade simply ends the routine and leaves that cleanup to OnHide.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushOnboardingViewController.h"

#include <memory>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/cityrush/CityRushEvent.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Kivo::Systems::UISystem::UIAdmin;

void CityRushOnboardingViewController::Initialize() {
    // The arrow stays hidden until the fade is over; ShowRoutine is what turns it on.
    SetActive(Arrow_, false);
}

void CityRushOnboardingViewController::OnShow() { ShowRoutine(VisibilityCancellationToken()).Forget(); }

Platform::Task<> CityRushOnboardingViewController::ShowRoutine(Platform::CancellationToken token) {
    // A Ref to the screen itself, so that after the await the coroutine can tell whether the
    // object still exists before it touches a member.
    const Platform::Ref<CityRushOnboardingViewController> self(this);
    // Looked up only when no live activator is held. If the home screen is not visible the
    // reference stays empty, and the routine goes on without a click handler, a moved arrow or an
    // overlay.
    if (!_activatorView.IsAlive())
        if (auto* home = UIAdmin::GetVisible<Home::HomeViewController>()) _activatorView = home->CityRushEventActivatorView();
    Common::ActivatorView* activator = _activatorView.GetOrNull();
    if (activator && activator->Button()) {
        // Drops any earlier subscription first, because _clickToken holds just one: adding over it
        // would leave a handler that can no longer be removed.
        Unsubscribe();
        _clickToken = activator->Button()->Clicked.Add([this] { HandleActivatorClicked(); });
    }
    const auto& config = Main::Game::Config();
    const Kivo::Systems::UISystem::UIAdminConfig defaults;
    // Without a game config, or without a UI section in it, the fade uses default-constructed
    // settings. They are a local of the coroutine, so the reference stays valid across the await.
    const Kivo::Systems::UISystem::UIAdminConfig& ui = config && config->UIAdminConfig() ? *config->UIAdminConfig() : defaults;
    // Delay_ is part of this tween, so with no background there is no wait at all and the arrow
    // appears at once.
    if (Background_.IsAlive()) {
        try {
            co_await CanvasGroupAlphaTweenEditorExtensions::AlphaTween(
                Background_, ui.PopupBackgroundAlpha, ui.PopupBackgroundTweenSettings.WithDelay(Delay_))
                .AddCancellationToken(token);
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
    }
    // The fade may end after the screen was destroyed or hidden. The self check must come first,
    // since IsVisible reads the object.
    if (!self.IsAlive() || token.IsCancellationRequested() || !IsVisible()) co_return;
    // Resolved again because the activator found before the fade may have been destroyed during
    // it.
    activator = _activatorView.GetOrNull();
    Platform::GameObject* arrow = Arrow_.GetOrNull();
    if (arrow && activator) {
        // Without a marked place the arrow points from just above the activator.
        Platform::Transform* place = activator->OnboardingArrowPosition();
        // From here the arrow belongs to the home screen's hierarchy, not to this screen, until
        // OnHide brings it back.
        arrow->GetTransform()->SetParent(place ? place : activator->GetTransform(), false);
        arrow->GetTransform()->SetLocalPosition(place ? Platform::Vector3{0, 0, 0} : Platform::Vector3{0, 120, 0});
    }
    if (arrow) GenericTweenComponentParentExtensions::TryTweenSetActive(arrow, true, true);
    if (Common::OverlayView* overlay = OverlayView_.GetOrNull(); overlay && activator) {
        auto children = std::make_shared<std::vector<Common::OverlayView::Child>>();
        children->emplace_back(activator->GetGameObject(), false, true, false);
        overlay->Show({children, true});
    }
}

// The screen hides even when there is no race event to mark, so a tap never leaves the pointer
// stuck on screen.
void CityRushOnboardingViewController::HandleActivatorClicked() {
    if (Meta::CityRush::CityRushEvent* race = Meta::MetaEventAdmin::CityRushEvent())
        race->MarkActivatorOnboardingComplete();
    HideSelf();
}

// Finds the button through _activatorView, so it must run before that reference is cleared. It can
// be called repeatedly: with the activator gone it just resets the token.
void CityRushOnboardingViewController::Unsubscribe() {
    if (Common::ActivatorView* activator = _activatorView.GetOrNull())
        if (auto* button = activator->Button()) button->Clicked.Remove(_clickToken);
    _clickToken = {};
}

void CityRushOnboardingViewController::OnHide() {
    if (Common::OverlayView* overlay = OverlayView_.GetOrNull()) overlay->Hide();
    if (Platform::GameObject* arrow = Arrow_.GetOrNull()) {
        // Brings the arrow back under this screen; left under the activator it would share that
        // object's fate and could be missing at the next show.
        arrow->GetTransform()->SetParent(GetTransform(), false);
        arrow->SetActive(false);
    }
    // Back to the alpha the template starts with, so the next show fades in from clear again.
    if (Platform::UI::CanvasGroup* background = Background_.GetOrNull()) background->SetAlpha(0);
    Unsubscribe();
    // Forgotten only after Unsubscribe has used it. The next show then looks up the activator that
    // is current at that time.
    _activatorView = {};
}

void CityRushOnboardingViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CityRushOnboardingViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CityRushOnboardingViewController& screen) {
            // With a raycaster of its own: the lifted activator is tapped through this screen.
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* dim = TemplateParts::Panel(root, "Background", {0, 0, 0, 1});
            auto* group = dim->AddComponent<Platform::UI::CanvasGroup>();
            group->SetAlpha(0);
            // The dim panel is purely visual: taps have to pass it to reach the activator,
            // whatever its alpha.
            group->SetBlocksRaycasts(false);
            screen.Background_ = group;

            auto* overlay = TemplateParts::DimmedOverlay(root);
            screen.OverlayView_ = overlay;

            Platform::GameObject* arrow = TemplateParts::AnchoredChild(root, "CityRushArrow", {0.5f, 0.5f}, {60, 60});
            arrow->AddComponent<Platform::UI::Image>()->SetColor({1, 0.9f, 0.3f, 1});
            screen.Arrow_ = arrow;
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
