#pragma once
// The shop tab of the main menu: the remove-ads offer (hidden while ad removal is owned) and,
// while the coin system is on, the coin packs, the coin counter and the rewarded-coin offer, all
// stacked in a scroll list that scrolls only while coins are on. While shown it follows the
// remove-ads status, so a purchase hides the offer at once; it stops following when hidden or
// destroyed (a cleared stack destroys a shown tab without hiding it). Also shown by the coin
// counter's button. Main thread.

#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/shop/ShopRewardedCoinOffer.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class ShopViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr const char* ScreenNameText = "ShopViewController";

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

    // The remove-ads section shown exactly without ad removal, then the list re-stacked; also the
    // remove-ads status listener.
    void SetVisibleRemoveAdsButtons(bool hasRemoveAds);

    ShopRewardedCoinOffer& RewardedOffer() { return _offer; }

    // --- Designer settings ---
    void SetRemoveAdsButtons(Platform::GameObject* section) { RemoveAdsButtons_ = section; }
    void SetVerticalContentList(Kivo::Core::Tools::Components::VerticalContentListComponent* list) {
        VerticalContentList_ = list;
    }
    void SetCoinContainer(Platform::GameObject* container) { CoinContainer_ = container; }
    void SetCoinCountView(Coin::CoinCountView* view) { CoinCountView_ = view; }
    void SetScrollRect(Platform::UI::ScrollRect* scrollRect) { ScrollRect_ = scrollRect; }

protected:
    void OnDestroy() override;

private:
    void OnCoinClaim();
    void StopListening();

    Platform::Ref<Platform::GameObject> RemoveAdsButtons_;
    Platform::Ref<Kivo::Core::Tools::Components::VerticalContentListComponent> VerticalContentList_;
    Platform::Ref<Platform::GameObject> CoinContainer_;
    Platform::Ref<Coin::CoinCountView> CoinCountView_;
    Platform::Ref<Platform::UI::ScrollRect> ScrollRect_;
    ShopRewardedCoinOffer _offer;

    Kivo::Systems::Ostrel::Interfaces::IOstrelUserData::StatusListener _removeAdsListener;
    bool _isListening = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
