#pragma once
// The coin shop opened from a level when the player cannot pay a skill: no shared dimmer, its
// group of offers sliding in on every show, a close button, the coin counter and the
// rewarded-coin offer, whose coins fly from the screen itself. The skill buttons and the skill
// offer show it, or its variant while the shop bundle is on. Main thread.

#include "game/ui/common/SequentialEnterScreenGroup.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/shop/ShopRewardedCoinOffer.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class InGameShopViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    // The advertisement's screen, the variant's too.
    static constexpr const char* ScreenNameText = "InGameShopViewController";

    bool ShowPopupBackground() const override { return false; }
    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

    ShopRewardedCoinOffer& RewardedOffer() { return _offer; }

    // --- Designer settings ---
    void SetCoinCountView(Coin::CoinCountView* view) { CoinCountView_ = view; }
    void SetCloseButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { CloseButton_ = button; }
    Common::SequentialEnterScreenGroup& DefaultGroup() { return DefaultGroup_; }

protected:
    void OnDestroy() override;

private:
    void OnCloseClicked() { HideSelf(); }
    void OnCoinClaim();

    Platform::Ref<Coin::CoinCountView> CoinCountView_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Common::SequentialEnterScreenGroup DefaultGroup_;
    ShopRewardedCoinOffer _offer;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
