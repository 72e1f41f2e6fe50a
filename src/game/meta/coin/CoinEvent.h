#pragma once
// The bonus coin event. Built so far: how long a spawned coin stays, which the level session asks;
// placing coins at milestones comes with the coin event itself.

namespace ZuvodoRazidav::Meta::Coin {

class CoinEvent {
public:
    CoinEvent() = delete;

    // The config's CollectableCoinDisplayDuration; 0 without a config.
    static float CollectableCoinDisplayDuration();
};

}  // namespace ZuvodoRazidav::Meta::Coin
