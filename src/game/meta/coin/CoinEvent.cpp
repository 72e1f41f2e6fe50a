#include "game/meta/coin/CoinEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"

namespace ZuvodoRazidav::Meta::Coin {

float CoinEvent::CollectableCoinDisplayDuration() {
    const auto& config = Main::Game::Config();
    return config && config->CoinEventConfig() ? config->CoinEventConfig()->CollectableCoinDisplayDuration() : 0;
}

}  // namespace ZuvodoRazidav::Meta::Coin
