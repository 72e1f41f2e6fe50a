#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

void CoinCollectViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CoinCollectViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CoinCollectViewController& popup) {
            TemplateParts::ScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::Panel(root, "Panel", Platform::Color{0.25f, 0.2f, 0.1f, 0.95f});
            TemplateParts::Label(*panel, "Title", "You found a coin!", 64);
            Platform::GameObject* claim = Platform::GameObject::CreateUI("ClaimButton");
            claim->GetTransform()->SetParent(panel->GetTransform(), false);
            auto* rect = TemplateParts::RectOf(*claim);
            rect->SetAnchorMin({0.5f, 0.25f});
            rect->SetAnchorMax({0.5f, 0.25f});
            rect->SetSizeDelta({360, 120});
            claim->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color{0.95f, 0.75f, 0.2f, 1});
            TemplateParts::Label(*claim, "Label", "Claim", 52);
            popup.ClaimButton_ = claim->AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
        });
}

void CoinCollectViewController::Initialize() {
    if (Kivo::Core::EngineUIReplacements::SimpleButton* claim = ClaimButton_.GetOrNull())
        claim->Clicked.Add(this, &CoinCollectViewController::OnClaim);
}

void CoinCollectViewController::OnClaim() { HideSelf(); }

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
