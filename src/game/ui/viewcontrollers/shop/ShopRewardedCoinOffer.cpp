/*
 * Presents the rewarded-coin offer in one of two states picked by the claims left today. Show sets
 * the state when a screen opens, Claim passes the advertisement to RewardedCoinHelper, and
 * AfterClaim brings the state up to date once that helper calls back. The count is read afresh
 * from the persistent data at each step, so this class holds no copy of it.
 */
#include "game/ui/viewcontrollers/shop/ShopRewardedCoinOffer.h"

#include <string>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/Clock.h"
#include "game/ui/viewcontrollers/coin/RewardedCoinHelper.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

namespace {

// Without persistent data the count is 0, which hides the button.
int ClaimsLeft() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data ? data->RewardedCoinDailyLimit.Value() : 0;
}

}  // namespace

const Config::EconomyConfig& ShopRewardedCoinOffer::Economy() {
    static const Config::EconomyConfig defaults;
    // The defaults are a static, so the returned reference stays valid after the call in either
    // case.
    const auto& config = Main::Game::Config();
    return config && config->EconomyConfig() ? *config->EconomyConfig() : defaults;
}

void ShopRewardedCoinOffer::Show(bool shown) {
    if (Offer_.IsSet()) Offer_->SetActive(shown);
    if (!shown) return;
    // A new day may have brought claims back since the last claim hid the button.
    SetActive(RewardedButton_, ClaimsLeft() > 0);
    if (auto* clock = Clock_.GetOrNull()) Coin::RewardedCoinHelper::SetupRewardedCoinClock(RewardedButton_.GetOrNull(), clock);
    ShowClaimsLeft();
    if (auto* coins = RewardedCoinCountText_.GetOrNull())
        coins->SetText(std::to_string(Economy().RewardedCoinAmount().Resolve()));
}

void ShopRewardedCoinOffer::Claim(const std::string& screen, Coin::CoinCountView* coinCountView,
                                  Platform::Transform* startPoint) const {
    // The callback carries a copy of the offer instead of this, so it does not need the screen
    // that owns the offer to exist still.
    Coin::RewardedCoinHelper::ClaimCoinWithRewarded(screen, coinCountView, startPoint,
                                                    [offer = *this] { offer.AfterClaim(); });
}

void ShopRewardedCoinOffer::AfterClaim() const {
    ShowClaimsLeft();
    // Before the early return below, so a visible skill offer is refreshed after every claim, not
    // just the last.
    if (auto* skillOffer = Kivo::Systems::UISystem::UIAdmin::GetVisible<Gameplay::SkillOfferViewController>())
        skillOffer->UpdateRewardedButton();
    if (ClaimsLeft() > 0) return;
    SetActive(RewardedButton_, false);
    if (auto* clock = Clock_.GetOrNull()) {
        clock->GetGameObject()->SetActive(true);
        Coin::RewardedCoinHelper::InitializeMidnightClock(clock);
    }
}

void ShopRewardedCoinOffer::Stop() const {
    if (auto* clock = Clock_.GetOrNull()) clock->Stop();
}

void ShopRewardedCoinOffer::ShowClaimsLeft() const {
    if (auto* text = RewardedCountText_.GetOrNull()) text->SetText(std::to_string(ClaimsLeft()));
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
