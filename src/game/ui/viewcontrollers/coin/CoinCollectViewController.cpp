#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

void CoinCollectViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CoinCollectViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CoinCollectViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::Panel(root, "Panel", Platform::Color{0.25f, 0.2f, 0.1f, 0.95f});
            TemplateParts::Label(*panel, "Title", "You found a coin!", 64);
            popup.ClaimButton_ = TemplateParts::Button(*panel, "ClaimButton", {0.5f, 0.25f}, {360, 120}, {},
                                                       Platform::Color{0.95f, 0.75f, 0.2f, 1}, "Claim", 52);
        });
}

void CoinCollectViewController::Initialize() {
    if (Kivo::Core::EngineUIReplacements::SimpleButton* claim = ClaimButton_.GetOrNull())
        claim->Clicked.Add(this, &CoinCollectViewController::OnClaim);
}

void CoinCollectViewController::OnClaim() { HideSelf(); }

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
