/*
 * Guides the player from the home screen to the arena activator. OnShow makes the background
 * transparent and starts Present, which attaches the hidden arrow to the activator, waits for the
 * delayed fade, and only then reveals the arrow, lifts the activator and listens for its tap. The
 * fade carries the visibility token, as Present outlives the OnShow call. OnHide gives back what
 * was borrowed from the home screen: the subscription, the lifted activator and the arrow's place
 * in the hierarchy.
 */
#include "game/meta/eliterounds/EliteRoundsLeaderboardOnboardingViewController.h"

#include <memory>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

using Kivo::Systems::UISystem::UIAdmin;

namespace {
// Null when the home screen is not visible or has no activator, so each caller has to check the
// result.
UI::Common::ActivatorView* ArenaActivator() {
    auto* home = UIAdmin::GetVisible<UI::ViewControllers::Home::HomeViewController>();
    return home ? home->EliteRoundsActivatorView() : nullptr;
}
}  // namespace

void EliteRoundsLeaderboardOnboardingViewController::Initialize() {
    // The arrow stays hidden until Present has finished the fade.
    SetActive(Arrow_, false);
}

void EliteRoundsLeaderboardOnboardingViewController::OnShow() {
    // The fade starts only after its delay, so without this an alpha left by an earlier show would
    // be visible in the meantime.
    if (Platform::UI::CanvasGroup* background = Background_.GetOrNull()) background->SetAlpha(0);
    // The task is not awaited: OnShow returns while the delay and fade are still to come.
    Present(VisibilityCancellationToken()).Forget();
}

Platform::Task<> EliteRoundsLeaderboardOnboardingViewController::Present(Platform::CancellationToken token) {
    UI::Common::ActivatorView* activator = ArenaActivator();
    if (Platform::GameObject* arrow = Arrow_.GetOrNull(); arrow && activator && activator->OnboardingArrowPosition()) {
        // The arrow leaves this screen's hierarchy here and sits at the origin of the activator's
        // arrow position, so OnHide has to bring it back.
        arrow->GetTransform()->SetParent(activator->OnboardingArrowPosition(), false);
        arrow->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    if (Background_.IsSet()) {
        const auto& config = Main::Game::Config();
        const Kivo::Systems::UISystem::UIAdminConfig defaults;
        // Uses the game's settings when they are loaded and have a UI part, otherwise the
        // defaults. The defaults object is a local of its own because ui is a reference that must
        // stay valid across the await.
        const auto& ui = config && config->UIAdminConfig() ? *config->UIAdminConfig() : defaults;
        // With the default Delay_ the background stays clear for 1.5 seconds before the alpha
        // starts to rise.
        Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTween fade(Background_, 0, ui.PopupBackgroundAlpha,
                                                                       ui.PopupBackgroundTweenSettings.WithDelay(Delay_));
        co_await Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(fade).AddCancellationToken(token);
    }
    // Looked up again because the home screen may have been hidden or replaced while the fade was
    // running, which would leave the earlier pointer stale.
    activator = ArenaActivator();
    if (Platform::GameObject* arrow = Arrow_.GetOrNull())
        Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions::TryTweenSetActive(arrow, true, true);
    UI::Common::OverlayView* overlay = OverlayView_.GetOrNull();
    if (!activator || !overlay) co_return;
    auto children = std::make_shared<std::vector<UI::Common::OverlayView::Child>>();
    children->emplace_back(activator->GetGameObject(), false, true, true);
    overlay->Show({children, true});
    // Clears any earlier subscription before the token is overwritten, so one tap cannot run two
    // handlers.
    StopListening();
    if (auto* button = activator->Button()) {
        _listenedButton = button;
        // The handler only hides this screen; it captures a raw this, so OnHide and Dispose both
        // remove it.
        _tapToken = button->Clicked.Add([this] { HideSelf(); });
    }
}

void EliteRoundsLeaderboardOnboardingViewController::StopListening() {
    if (auto* button = _listenedButton.GetOrNull()) button->Clicked.Remove(_tapToken);
    _listenedButton = {};
    _tapToken = {};
}

void EliteRoundsLeaderboardOnboardingViewController::OnHide() {
    StopListening();
    if (auto* overlay = OverlayView_.GetOrNull()) overlay->Hide();
    if (Platform::GameObject* arrow = Arrow_.GetOrNull()) {
        // Taken back from the activator so that the arrow is there for the next show and does not
        // share the fate of the home screen's objects.
        arrow->GetTransform()->SetParent(GetTransform(), false);
        arrow->SetActive(false);
    }
}

void EliteRoundsLeaderboardOnboardingViewController::RegisterTemplate() {
    using UI::Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EliteRoundsLeaderboardOnboardingViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, EliteRoundsLeaderboardOnboardingViewController& screen) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* dim = TemplateParts::Panel(root, "Background", {0, 0, 0, 0.7f});
            // This group's alpha is what OnShow resets and Present fades.
            screen.Background_ = dim->AddComponent<Platform::UI::CanvasGroup>();
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Explanation", {0.5f, 0.5f}, {860, 260}, {0, -100});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.35f, 0.18f, 0.42f, 1});
            TemplateParts::LocalizedLabel(*panel, "Label", "elite_arena_leaderboard_onboarding", 44);

            auto* overlay = TemplateParts::DimmedOverlay(root);
            screen.OverlayView_ = overlay;

            // The centre position is a fallback: Present moves the arrow to the activator when
            // that offers an arrow position.
            Platform::GameObject* arrow = TemplateParts::AnchoredChild(root, "Arrow", {0.5f, 0.5f}, {60, 34});
            arrow->AddComponent<Platform::UI::Image>()->SetColor({1, 0.9f, 0.3f, 1});
            screen.Arrow_ = arrow;
        });
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
