#pragma once
// The popup shown in a level after the player has tapped the hidden bonus coin. It offers the
// bonus coins plainly or, for a rewarded advertisement, multiplied; the coins then fly into the
// popup's own counter and the popup hides itself when they have arrived. While a claim runs the
// popup takes no input; a failed advertisement gives it back with nothing granted. When the
// session ends during the flight the popup stays (the level's UI is cleared with the session).
// Main thread. Template "CoinCollect".

#include <string_view>

#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinCollectViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using RichText = Kivo::Core::Tools::CompositeRichText;

    static constexpr std::string_view TemplateName = "CoinCollect";
    static constexpr std::string_view ScreenName = "coin_collect_view";
    static constexpr std::string_view ReasonPlain = "collectable_coin";
    static constexpr std::string_view ReasonBonus = "collectable_coin_bonus";

    static void RegisterTemplate();
    // The developer panel's action: shows the popup.
    static void Dev_ShowCoinCollectView();

    void Initialize() override;
    void OnShow() override;

    void ClaimPlain();
    void ClaimRewarded();

    // --- Designer settings ---
    Platform::Ref<SimpleButton> DefaultClaimButton_;
    Platform::Ref<SimpleButton> ClaimButton_;
    Platform::Ref<SimpleButton> RewardedButton_;
    Platform::Ref<CoinCountView> CoinCountView_;
    Platform::Ref<RichText> CoinText_;
    Platform::Ref<RichText> ClaimText_;
    Platform::Ref<Platform::GameObject> RewardedLayout_;
    Platform::Ref<Platform::GameObject> DefaultLayout_;
    Platform::Ref<Platform::UI::Image> CoinImage_;

private:
    // Grants amount and flies it into the popup's counter, hiding the popup when it has arrived.
    void Grant(int amount, std::string_view reason);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
