#pragma once
// Coins for a rewarded advertisement, within the stored daily limit: each claim lowers the claims
// left today by one and flies the configured amount into the given counter. It does not check
// the claims left itself; the screens hide their button at 0. Main thread.

#include <functional>
#include <string>

namespace Kivo::Core::EngineUIReplacements {
class SimpleButton;
}

namespace Platform {
class Transform;
}

namespace ZuvodoRazidav::UI::Common {
class Clock;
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
    // With no claim left today the clock shows and counts down to midnight UTC and the button
    // hides; with claims left the clock hides and the button stays as the screen set it.
    static void SetupRewardedCoinClock(Kivo::Core::EngineUIReplacements::SimpleButton* rewardedButton,
                                       Common::Clock* clock);
    // A countdown to the start of the next UTC day on the game's clock, without end action.
    static void InitializeMidnightClock(Common::Clock* clock);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
