/*
 * Decides on each show which parts of the shop tab are visible and keeps the remove-ads section
 * current while the tab is open. OnShow switches the coin parts first and stacks the list last,
 * since hidden sections take no place in it. OnHide and OnDestroy both end the listening, and a
 * flag makes the second call harmless.
 */
#include "game/ui/viewcontrollers/shop/ShopViewController.h"

#include "game/config/EconomyConfig.h"
#include "game/main/Game.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

void ShopViewController::Initialize() {
    if (auto* button = _offer.RewardedButton()) button->Clicked.Add(this, &ShopViewController::OnCoinClaim);
    // Kept as a member so that adding and removing use the same listener.
    _removeAdsListener = {"ShopViewController.SetVisibleRemoveAdsButtons", this,
                          &ShopViewController::SetVisibleRemoveAdsButtons};
}

void ShopViewController::OnShow() {
    const Config::EconomyConfig& economy = ShopRewardedCoinOffer::Economy();
    const bool coinsOn = !economy.CoinFeatureConfig().Resolve();
    if (CoinContainer_.IsSet()) CoinContainer_->SetActive(coinsOn);
    if (auto* scroll = ScrollRect_.GetOrNull()) scroll->SetEnabled(coinsOn);
    Kivo::Systems::Ostrel::Interfaces::IOstrelUserData& userData = Main::Game::OstrelUserData();
    // Guards against a second registration when the tab is shown again without being hidden in
    // between.
    if (!_isListening) {
        userData.AddRemoveAdsStatusListener(_removeAdsListener);
        _isListening = true;
    }
    // Before the list is stacked: the offer's section takes part only while shown.
    _offer.Show(coinsOn && !economy.RewardedCoinButtonDisabled().Resolve());
    // The listener reports later changes, so the present status is applied by hand. This call also
    // stacks the list.
    SetVisibleRemoveAdsButtons(userData.HasRemoveAds());
    if (auto* counter = CoinCountView_.GetOrNull()) {
        counter->GetGameObject()->SetActive(coinsOn);
        if (coinsOn) counter->Initialize();
    }
}

void ShopViewController::OnHide() {
    StopListening();
    _offer.Stop();
}

void ShopViewController::OnDestroy() {
    StopListening();
    if (auto* button = _offer.RewardedButton()) button->Clicked.Remove(this, &ShopViewController::OnCoinClaim);
    ViewController<>::OnDestroy();
}

void ShopViewController::SetVisibleRemoveAdsButtons(bool hasRemoveAds) {
    if (RemoveAdsButtons_.IsSet()) RemoveAdsButtons_->SetActive(!hasRemoveAds);
    if (auto* list = VerticalContentList_.GetOrNull()) list->CalculateAndArrangeContent();
}

// No start point, so the coins fly from the counter's own place.
void ShopViewController::OnCoinClaim() { _offer.Claim(ScreenNameText, CoinCountView_.GetOrNull(), nullptr); }

void ShopViewController::StopListening() {
    if (!_isListening) return;
    _isListening = false;
    Main::Game::OstrelUserData().RemoveRemoveAdsStatusListener(_removeAdsListener);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
