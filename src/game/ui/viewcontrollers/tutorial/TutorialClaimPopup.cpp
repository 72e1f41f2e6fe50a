/*
 * Builds the popup's objects under the template root and makes a click on the claim button hide
 * the popup. Build stores the button that Initialize then dereferences, so Build has to run first.
 */
#include "game/ui/viewcontrollers/tutorial/TutorialClaimPopup.h"

#include "game/ui/common/TemplateParts.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Tutorial {

// The button goes with the popup, so the handler never outlives it.
void TutorialClaimPopup::Initialize() {
    ClaimButton_->Clicked.Add([this] { HideSelf(); });
}

void TutorialClaimPopup::Build(Platform::GameObject& root, TutorialClaimPopup& popup, const std::string& title) {
    using Common::TemplateParts;
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {860, 700});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.2f, 0.25f, 0.4f, 1});
    // The title hangs from the panel's top edge, moved down by 40; the button below stands on the
    // bottom edge, moved up by 60.
    Platform::GameObject* titleBox = TemplateParts::AnchoredChild(*panel, "TitleBox", {0.5f, 1}, {800, 200}, {0, -40});
    TemplateParts::Label(*titleBox, "Title", title, 64);
    popup.SetClaimButton(TemplateParts::Button(*panel, "ClaimButton", {0.5f, 0}, {440, 160}, {0, 60},
                                               {0.35f, 0.75f, 0.35f, 1}, "Claim", 60));
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Tutorial
