#pragma once
// Flies granted coins into the counter of the screen in front: the first visible of the home
// screen, the shop, the in-level shop, the skill offer and the in-level variant shop, taking the
// first counter below it (inactive ones included). When none is found, or it is not active in
// the hierarchy, nothing flies and the coins stay pending for the home screen. Main thread.

namespace Platform {
class Transform;
}

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinCountView;

class CoinAnimationHelper {
public:
    CoinAnimationHelper() = delete;

    // Nothing below 1 coin.
    static void TryAwardCoinsWithAnimation(int coinAmount, Platform::Transform* startPoint, bool showCoinCount);
    // The counter a fly-in would go to, active or not; none when no screen of the list is visible.
    static CoinCountView* FindCoinCountView();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
