#pragma once
// Grants that fly in: the coins are stored at once as pending and then flown into the counter of
// the screen in front (CoinAnimationHelper); a spend is stored without animation.

#include <string>
#include <vector>

#include "game/meta/Reward.h"

namespace Platform {
class Transform;
}

namespace ZuvodoRazidav::PersistentData {
class PersistentDataHandler;
}

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinAnimationExtensions {
public:
    CoinAnimationExtensions() = delete;

    // Nothing for 0.
    static void ChangeCoinWithAnimation(PersistentData::PersistentDataHandler& handler, int change,
                                        const std::string& reason, Platform::Transform* startPoint,
                                        bool showCoinCount);
    // Every reward is granted; the coin rewards' sum flies in when it is positive.
    static void AddRewardsWithAnimation(PersistentData::PersistentDataHandler& handler,
                                        const std::vector<Meta::Reward>& rewards, const std::string& reason,
                                        Platform::Transform* startPoint, bool showCoinCount);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
