#pragma once
// The remote getters of the settings assets' remote-driven values: a parameter object of
// Game::RemoteConfigManager, or nullptr while the manager is not made or the parameter is absent.
// Plain functions, one per parameter field: &GameParameters::Of<&RemoteConfigManager::Shop>.

#include "game/main/Game.h"
#include "game/remoteconfig/RemoteConfigManager.h"

namespace ZuvodoRazidav::RemoteConfig {

class GameParameters {
public:
    GameParameters() = delete;

    template <auto Field>
    static auto* Of() {
        RemoteConfigManager* manager = Main::Game::RemoteConfigManager();
        return manager ? (manager->*Field).get() : nullptr;
    }
};

}  // namespace ZuvodoRazidav::RemoteConfig
