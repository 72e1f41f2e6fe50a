/*
 * Turns a skill's count, price and flags into badge objects switched on or off. SetText picks
 * between the coin price and the count with its signs, while ClearBadges hides everything until
 * the next SetText.
 */
#include "game/ui/viewcontrollers/gameplay/SkillButtonBadge.h"

#include <string>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {

bool CoinSystemDisabled() {
    const auto& config = Main::Game::Config();
    // A missing config or economy gives false, so the coin system then counts as switched on.
    return config && config->EconomyConfig() && config->EconomyConfig()->CoinFeatureConfig().Resolve();
}

}  // namespace

void SkillButtonBadge::SetText(int count, bool isFree, bool rewardedDisabled, bool showCoinBadge, int coinPrice) {
    SetActive(FreeBadge_, isFree);
    if (showCoinBadge) {
        SetActive(CoinBadge_, true);
        if (auto* price = CoinBadgePriceText_.GetOrNull()) price->SetText(std::to_string(coinPrice));
        SetActive(SkillCountContainer_, false);
        SetActive(RewardedBadge_, false);
        SetActive(AddBadge_, false);
        return;
    }
    SetActive(CoinBadge_, false);
    SetActive(SkillCountContainer_, !isFree);
    // ClearBadges switches off the text as well as its container, so both must be switched on
    // again here.
    SetActive(SkillCountText_, !isFree);
    const bool empty = !isFree && count == 0;
    // With count 0, not free and rewardedDisabled true, the add sign shows while the coin system
    // is on, the rewarded sign while it is off.
    const bool rewardedSign = CoinSystemDisabled() || !rewardedDisabled;
    SetActive(RewardedBadge_, rewardedSign && empty);
    SetActive(AddBadge_, !rewardedSign && empty);
    if (auto* text = SkillCountText_.GetOrNull()) text->SetText(std::to_string(count));
}

void SkillButtonBadge::ClearBadges() {
    SetActive(CoinBadge_, false);
    SetActive(RewardedBadge_, false);
    SetActive(AddBadge_, false);
    SetActive(FreeBadge_, false);
    SetActive(SkillCountContainer_, false);
    SetActive(SkillCountText_, false);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
