/*
 * Chooses the counter that plays a fly-in and starts it there. TryAwardCoinsWithAnimation asks
 * FindCoinCountView for the target and hands over to that view's IncreaseWithAnimation, which does
 * the counting and creates the flight.
 */
#include "game/ui/viewcontrollers/coin/CoinAnimationHelper.h"

#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"
#include "game/ui/viewcontrollers/shop/InGameVariantShopViewController.h"
#include "game/ui/viewcontrollers/shop/ShopViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

namespace {

using Kivo::Systems::UISystem::UIAdmin;

// Gives each screen type a function of the same signature, so different screens can sit in one
// array of function pointers.
template <typename TScreen>
Kivo::Systems::UISystem::ViewControllerBase* Visible() {
    return UIAdmin::GetVisible<TScreen>();
}

}  // namespace

CoinCountView* CoinAnimationHelper::FindCoinCountView() {
    // Asked in order, up to the first visible one.
    constexpr Kivo::Systems::UISystem::ViewControllerBase* (*screens[])() = {
        &Visible<Home::HomeViewController>, &Visible<Shop::ShopViewController>,
        &Visible<Shop::InGameShopViewController>, &Visible<Gameplay::SkillOfferViewController>,
        &Visible<Shop::InGameVariantShopViewController>};
    for (auto visible : screens)
        if (Kivo::Systems::UISystem::ViewControllerBase* screen = visible())
            return screen->GetGameObject()->GetComponentInChildren<CoinCountView>(true);
    return nullptr;
}

void CoinAnimationHelper::TryAwardCoinsWithAnimation(int coinAmount, Platform::Transform* startPoint,
                                                     bool showCoinCount) {
    if (coinAmount < 1) return;
    CoinCountView* view = FindCoinCountView();
    // The lookup also returns inactive counters, so the active check has to be made here.
    if (view && view->GetGameObject()->ActiveInHierarchy()) view->IncreaseWithAnimation(coinAmount, startPoint, showCoinCount);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
