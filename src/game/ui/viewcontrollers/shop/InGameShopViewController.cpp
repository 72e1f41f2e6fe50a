/*
 * Wires up the in-level shop: Initialize adds the handlers once, each show starts the slide-in and
 * the rewarded-coin offer, and OnHide stops the offer. OnDestroy removes the same handler pairs.
 */
#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"

#include "game/config/EconomyConfig.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

void InGameShopViewController::Initialize() {
    if (auto* counter = CoinCountView_.GetOrNull()) counter->Initialize();
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add(this, &InGameShopViewController::OnCloseClicked);
    // Runs ahead of the first EnterScreen, which OnShow starts.
    DefaultGroup_.InitializePositions();
    if (auto* button = _offer.RewardedButton()) button->Clicked.Add(this, &InGameShopViewController::OnCoinClaim);
}

void InGameShopViewController::OnShow() {
    DefaultGroup_.EnterScreen().Forget();
    // The setting is a disabling one, so it is negated: true in the config passes false to the
    // offer. The slide-in started above is not waited for.
    _offer.Show(!ShopRewardedCoinOffer::Economy().RewardedCoinButtonDisabled().Resolve());
}

void InGameShopViewController::OnHide() { _offer.Stop(); }

void InGameShopViewController::OnDestroy() {
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Remove(this, &InGameShopViewController::OnCloseClicked);
    if (auto* button = _offer.RewardedButton()) button->Clicked.Remove(this, &InGameShopViewController::OnCoinClaim);
    ViewController<>::OnDestroy();
}

void InGameShopViewController::OnCoinClaim() { _offer.Claim(ScreenNameText, CoinCountView_.GetOrNull(), GetTransform()); }

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
