#pragma once
// The bonus coin event's settings. Built so far: what the level session reads to place a coin and
// to let an unclaimed one vanish; the milestones, the spawn area and the menu's fly-in come with
// the coin event. Set in code until the coin's assets exist.

#include <memory>

#include "game/ingame/data/ItemData.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Meta::Coin {

class CoinEventConfig {
public:
    // The coin's item data, which the session spawns.
    std::shared_ptr<InGame::Data::ItemData> ItemData_;
    // Seconds a spawned coin stays collectable.
    float CollectableCoinDisplayDuration_ = 6;
    // The effect of an unclaimed coin's vanishing.
    std::shared_ptr<const Platform::Prefab> IdleDestroyParticle_;
    // The coin's appearance.
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings CoinSpawnTween_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();

    const std::shared_ptr<InGame::Data::ItemData>& ItemData() const { return ItemData_; }
    float CollectableCoinDisplayDuration() const { return CollectableCoinDisplayDuration_; }
    const std::shared_ptr<const Platform::Prefab>& IdleDestroyParticle() const { return IdleDestroyParticle_; }
    const Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings& CoinSpawnTween() const {
        return CoinSpawnTween_;
    }
};

}  // namespace ZuvodoRazidav::Meta::Coin
