/*
 * Walks the player through the arena's end in two taps. OnShow brings in the first box;
 * OnPointerClick uses _step to tell the swapping tap from the closing one. The swap also lifts the
 * home screen's play button over the dimming overlay, and both the closing tap and OnHide take
 * that overlay down again.
 */
#include "game/meta/eliterounds/EliteRoundsEndOnboardingViewController.h"

#include <memory>
#include <string>
#include <vector>

#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "kivo/systems/uisystem/components/RaycasterUtilities.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;

void EliteRoundsEndOnboardingViewController::Initialize() {
    // Both boxes start inactive so that OnShow and the first tap can tween them in.
    _step = 0;
    if (InfoBox_.IsSet()) InfoBox_->SetActive(false);
    if (PlayButtonInfoBox_.IsSet()) PlayButtonInfoBox_->SetActive(false);
}

void EliteRoundsEndOnboardingViewController::OnShow() {
    if (Platform::GameObject* box = InfoBox_.GetOrNull()) GenericTweenComponentParentExtensions::TryTweenSetActive(box, true, true);
}

void EliteRoundsEndOnboardingViewController::OnPointerClick(Platform::UI::PointerEventData& /*eventData*/) {
    // With TOTAL_STATES at 1, the first tap sees step 0, swaps the boxes and leaves step 1; the
    // second sees 1 >= 1 and closes the screen.
    if (_step >= TOTAL_STATES) {
        if (auto* overlay = OverlayView_.GetOrNull()) overlay->Hide();
        HideSelf();
        return;
    }
    if (Platform::GameObject* box = InfoBox_.GetOrNull()) GenericTweenComponentParentExtensions::TryTweenSetActive(box, false, true);
    if (Platform::GameObject* box = PlayButtonInfoBox_.GetOrNull())
        GenericTweenComponentParentExtensions::TryTweenSetActive(box, true, true);
    LiftPlayButton();
    // The step advances even if the button could not be lifted, so the next tap still closes the
    // screen.
    ++_step;
}

// Hands the play button to the overlay as a raised child, then refreshes the raycasters on both
// sides. Does nothing when the home screen, its play button or the overlay is missing; the text
// box is shown all the same.
void EliteRoundsEndOnboardingViewController::LiftPlayButton() {
    auto* home = Kivo::Systems::UISystem::UIAdmin::GetVisible<UI::ViewControllers::Home::HomeViewController>();
    UI::Common::PlayButtonComponent* play = home ? home->PlayButton() : nullptr;
    UI::Common::OverlayView* overlay = OverlayView_.GetOrNull();
    if (!play || !overlay) return;
    // The child list is shared with the overlay, so it outlives this call for as long as the
    // overlay holds it.
    auto children = std::make_shared<std::vector<UI::Common::OverlayView::Child>>();
    children->emplace_back(play->GetGameObject(), false, true, true);
    overlay->Show({children, true});
    using Kivo::Systems::UISystem::Components::RaycasterUtilities;
    // Comes after Show, since lifting the button changes what lies above what. This screen's
    // raycasters are refreshed first, then the play button's, so that taps are sorted by the new
    // depths.
    for (auto* raycaster : GetGameObject()->GetComponentsInChildren<Platform::UI::BaseRaycaster>(true))
        RaycasterUtilities::RefreshDepth(raycaster);
    for (auto* raycaster : play->GetGameObject()->GetComponentsInChildren<Platform::UI::BaseRaycaster>(true))
        RaycasterUtilities::RefreshDepth(raycaster);
}

void EliteRoundsEndOnboardingViewController::OnHide() {
    // Covers a hide that did not come from the second tap, where the play button would otherwise
    // stay lifted.
    if (auto* overlay = OverlayView_.GetOrNull()) overlay->Hide();
}

void EliteRoundsEndOnboardingViewController::RegisterTemplate() {
    using UI::Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EliteRoundsEndOnboardingViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, EliteRoundsEndOnboardingViewController& screen) {
            TemplateParts::InteractiveScreenRoot(root);
            // Clear, but hit: a tap anywhere moves the explanation on.
            TemplateParts::Panel(root, "TapArea", {0, 0, 0, 0});
            // The boxes are created after the tap area and the overlay last; their references are
            // what Initialize, OnShow and the taps work on.
            Platform::GameObject* info = TemplateParts::AnchoredChild(root, "InfoBox", {0.5f, 0.5f}, {860, 360}, {0, 250});
            info->AddComponent<Platform::UI::Image>()->SetColor({0.35f, 0.18f, 0.42f, 1});
            TemplateParts::LocalizedLabel(*info, "Label", "elite_arena_end_onboarding", 44);
            screen.InfoBox_ = info;
            Platform::GameObject* play = TemplateParts::AnchoredChild(root, "PlayButtonInfoBox", {0.5f, 0.5f}, {860, 300}, {0, 100});
            play->AddComponent<Platform::UI::Image>()->SetColor({0.2f, 0.45f, 0.3f, 1});
            TemplateParts::LocalizedLabel(*play, "Label", "elite_arena_end_play_button", 44);
            screen.PlayButtonInfoBox_ = play;

            auto* overlay = TemplateParts::DimmedOverlay(root);
            screen.OverlayView_ = overlay;
        });
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
