#pragma once
// Coins for a rewarded advertisement, within the stored daily limit: each claim lowers the claims
// left today by one and flies the configured amount into the given counter. It does not check
// the claims left itself; the screens hide their button at 0. Main thread.

#include <functional>
#include <string>

namespace Platform {
class Transform;
}

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinCountView;

class RewardedCoinHelper {
public:
    RewardedCoinHelper() = delete;

    // After a watched advertisement: the claim, the coins and onSuccess (when given). A counter
    // destroyed meanwhile leaves the coins pending. A failed advertisement changes nothing.
    static void ClaimCoinWithRewarded(const std::string& screen, CoinCountView* coinCountView,
                                      Platform::Transform* startPoint, std::function<void()> onSuccess);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
