#pragma once
// What tapping a bonus coin does, behind the custom collect key "coin": after the behaviour's
// sound and vibration it reports the pick-up ("collectable_coin_collect"), puts the collect effect
// where the coin's visual (its first child) was, destroys the coin at the end of the frame, waits
// Delay seconds of game time and opens the coin claim popup, then removes the effect. Leaving the
// level during the wait shows no popup, and the effect goes too. One asset serves every coin; each
// pick-up runs its own sequence. Main thread.
//
// JSON: "_Delay" (seconds), "_CollectParticle" (a registered template name).

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/ingame/data/ItemCustomCollectBehaviour.h"
#include "platform/scene/Prefab.h"
#include "platform/task/CancellationToken.h"

namespace ZuvodoRazidav::CoinSystem {

class CoinCustomCollectBehaviour : public InGame::Data::ItemCustomCollectBehaviour {
public:
    float Delay_ = 0.6f;
    std::shared_ptr<const Platform::Prefab> CollectParticle_;

    using ItemCustomCollectBehaviour::ItemCustomCollectBehaviour;

    static std::shared_ptr<CoinCustomCollectBehaviour> FromJson(const nlohmann::json& json);

protected:
    Platform::Task<> OnCollect(InGame::Session::GameSession* gameSession, Platform::GameObject* itemSceneObject) override;

private:
    Platform::Task<> CollectSequence(Platform::GameObject* itemSceneObject, Platform::CancellationToken token);
};

}  // namespace ZuvodoRazidav::CoinSystem
