/*
 * Stores a coin change or a list of rewards through the handler first and then asks
 * CoinAnimationHelper to fly the gained coins in. The order matters: the counter that plays the
 * flight takes the increment off its pending count, so the grant must already be in place.
 */
#include "game/ui/viewcontrollers/coin/CoinAnimationExtensions.h"

#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinAnimationHelper.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

void CoinAnimationExtensions::ChangeCoinWithAnimation(PersistentData::PersistentDataHandler& handler, int change,
                                                      const std::string& reason, Platform::Transform* startPoint,
                                                      bool showCoinCount) {
    if (change == 0) return;
    if (change < 0) {
        // A spend passes false as the last argument, where both grants pass true, and no flight
        // follows to settle anything.
        handler.ChangeCoin(change, reason, false);
        return;
    }
    handler.ChangeCoin(change, reason, true);
    CoinAnimationHelper::TryAwardCoinsWithAnimation(change, startPoint, showCoinCount);
}

void CoinAnimationExtensions::AddRewardsWithAnimation(PersistentData::PersistentDataHandler& handler,
                                                      const std::vector<Meta::Reward>& rewards,
                                                      const std::string& reason, Platform::Transform* startPoint,
                                                      bool showCoinCount) {
    // The sum and the grant both work on this copy, so they agree even if the caller's list
    // changes meanwhile.
    const std::vector<Meta::Reward> copy = rewards;
    int coins = 0;
    bool hasCoinReward = false;
    for (const Meta::Reward& reward : copy) {
        if (reward.Type != Meta::RewardType::Coin) continue;
        // Coin rewards of 50 and 20 beside another type's 3 give one flight of 70.
        coins += reward.Value;
        hasCoinReward = true;
    }
    handler.AddRewards(copy, reason, true);
    if (hasCoinReward && coins > 0) CoinAnimationHelper::TryAwardCoinsWithAnimation(coins, startPoint, showCoinCount);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
