#pragma once
// The coin counter. Built so far: the coins granted with an animation that have not flown in yet;
// every counter shows the stored coins minus these. The counter itself comes with the game's
// screens. Main thread.

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinCountView {
public:
    static inline int PendingAnimationCount = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
