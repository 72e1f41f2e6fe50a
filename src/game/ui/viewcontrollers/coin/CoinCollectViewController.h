#pragma once
// The coin claim popup, shown without data after a bonus coin has been picked up. Built so far:
// a panel with the claim button, which hides the popup; the coin amounts, the rewarded offer and
// the coins' flight come with the popup's own work. Template "CoinCollect".

#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinCollectViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "CoinCollect";

    static void RegisterTemplate();

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ClaimButton_;

    void Initialize() override;

private:
    void OnClaim();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
