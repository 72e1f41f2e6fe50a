/*
 * Starts the tutorial step in OnShow, which finds the timer, hands it to the overlay, places the
 * arrow and subscribes to the timer's button. The button reference and its token are the state the
 * methods share: OnAfterShow reads them to tell whether the show succeeded, so it must run after
 * OnShow. StopListening is the one place that drops the subscription, and the press, hide and
 * dispose paths all go through it.
 */
#include "game/meta/eliterounds/EliteRoundsInGameOnboardingViewController.h"

#include <memory>
#include <string>
#include <vector>

#include "game/meta/eliterounds/EliteRoundsTimerView.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

// Returns null when no gameplay screen is visible, when it has no timer, or when the timer has no
// button. A non-null result therefore lets OnShow use Button() without checking it again.
EliteRoundsTimerView* EliteRoundsInGameOnboardingViewController::PressableTimer() {
    auto* screen = Kivo::Systems::UISystem::UIAdmin::GetVisible<UI::ViewControllers::Gameplay::GameplayViewController>();
    EliteRoundsTimerView* timer = screen ? screen->EliteRoundsTimer() : nullptr;
    return timer && timer->Button() ? timer : nullptr;
}

void EliteRoundsInGameOnboardingViewController::OnShow() {
    EliteRoundsTimerView* timer = PressableTimer();
    UI::Common::OverlayView* overlay = OverlayView_.GetOrNull();
    // Returning before the subscription leaves _listenedButton empty, which OnAfterShow takes as
    // the sign to hide.
    if (!timer || !overlay) return;
    auto children = std::make_shared<std::vector<UI::Common::OverlayView::Child>>();
    children->emplace_back(timer->GetGameObject(), false, true, true);
    overlay->Show({children, true});
    PlaceArrowAbove(*static_cast<Platform::RectTransform*>(timer->GetTransform()));
    // Drops a subscription left from an earlier show; overwriting its token would leave a handler
    // that could no longer be removed.
    StopListening();
    _listenedButton = timer->Button();
    // The handler captures a raw this, so it has to be removed before the popup goes away.
    _clickToken = timer->Button()->Clicked.Add([this] { OnTimerPressed(); });
}

void EliteRoundsInGameOnboardingViewController::OnAfterShow() {
    if (IsListening()) return;
    Kivo::Core::Logging::KivoLogger::Error(
        "EliteRoundsInGameOnboardingViewController: no gameplay screen with an arena timer to press; hiding.");
    HideSelf();
}

void EliteRoundsInGameOnboardingViewController::PlaceArrowAbove(const Platform::RectTransform& timer) {
    Platform::RectTransform* arrow = Arrow_.GetOrNull();
    if (!arrow) return;
    // Corners 1 and 2 are used as the ends of the top edge: with x at 100 and 300 the arrow lands
    // at x 200, at the height of corner 1.
    const auto corners = timer.GetWorldCorners();
    arrow->SetPosition({(corners[1].x + corners[2].x) / 2, corners[1].y, corners[1].z});
    // The gap is added after the world position is set, because SetPosition would overwrite it. It
    // is in anchored units, so the default raises the arrow by 6.
    arrow->SetAnchoredPosition(arrow->AnchoredPosition() + Platform::Vector2{0, ArrowGap_});
}

void EliteRoundsInGameOnboardingViewController::OnTimerPressed() {
    StopListening();
    HideSelf();
}

void EliteRoundsInGameOnboardingViewController::StopListening() {
    // A button that has been destroyed is skipped, but both fields are still reset, so a repeated
    // call does nothing.
    if (auto* button = _listenedButton.GetOrNull()) button->Clicked.Remove(_clickToken);
    _listenedButton = {};
    _clickToken = {};
}

void EliteRoundsInGameOnboardingViewController::OnHide() {
    StopListening();
    if (auto* overlay = OverlayView_.GetOrNull()) overlay->Hide();
}

void EliteRoundsInGameOnboardingViewController::RegisterTemplate() {
    using UI::Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EliteRoundsInGameOnboardingViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, EliteRoundsInGameOnboardingViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel =
                TemplateParts::AnchoredChild(root, "Panel", {0.5f, 1}, {860, 260}, {0, -260});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.2f, 0.25f, 0.4f, 1});
            TemplateParts::Label(*panel, "Explanation", "Your time counts! Tap the timer to start the round.", 44);

            auto* overlay = TemplateParts::DimmedOverlay(root);
            popup.SetOverlayView(overlay);

            // Pointing down at the timer, its tip at the bottom centre.
            Platform::GameObject* arrow = TemplateParts::AnchoredChild(root, "Arrow", {0.5f, 0}, {60, 34});
            arrow->AddComponent<Platform::UI::Image>()->SetColor({1, 0.9f, 0.3f, 1});
            // PlaceArrowAbove moves the arrow through this reference and does nothing when it is
            // unset.
            popup.SetArrow(TemplateParts::RectOf(*arrow));
        });
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
