#pragma once
// The bonus coin event's settings: the coin the level session spawns and lets vanish, where it
// may appear, at which found-item counts, and the menu's pause after the coins' fly-in. The
// milestones are remote-driven: the coin feature parameter's item list replaces them when that
// parameter is present.
//
// JSON: the fields below named with a leading underscore; "_ItemData" an item written in place
// ({"Name", "Sprite", "ItemType", "CustomCollectKey"}, the sprite by resource name);
// "_IdleDestroyParticle" a registered template name; "_CoinSpawnTween" a multi-property tween's
// settings. "_MetaEventSortingHandle" a sorting handle asset's name.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <span>
#include <vector>

#include "game/ingame/data/ItemData.h"
#include "game/meta/MetaEventSortingHandle.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/CoinFeatureRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Meta::Coin {

class CoinEventConfig {
public:
    using Milestones = RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::CoinFeatureRemoteConfig,
                                                        std::span<const int>>;

    // The coin's item data, which the session spawns.
    std::shared_ptr<InGame::Data::ItemData> ItemData_;
    // World units kept free at each edge of the level picture.
    float SpawnEdgeOffset_ = 1;
    // The found-item counts at which a coin appears, in the order they are tried.
    std::vector<int> MilestoneItemCounts_{15, 45};
    // Seconds a spawned coin stays collectable.
    float CollectableCoinDisplayDuration_ = 6;
    // The effect of an unclaimed coin's vanishing.
    std::shared_ptr<const Platform::Prefab> IdleDestroyParticle_;
    // The coin's appearance.
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings CoinSpawnTween_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
    std::shared_ptr<const MetaEventSortingHandle> MetaEventSortingHandle_;
    // Seconds the menu waits after starting the coins' fly-in.
    float PostCoinProceedDelay_ = 0.5f;

    const std::shared_ptr<InGame::Data::ItemData>& ItemData() const { return ItemData_; }
    float SpawnEdgeOffset() const { return SpawnEdgeOffset_; }
    // The remote list when the coin feature parameter is present (empty when blank), else the
    // configured one.
    Milestones MilestoneItemCounts() const;
    float CollectableCoinDisplayDuration() const { return CollectableCoinDisplayDuration_; }
    const std::shared_ptr<const Platform::Prefab>& IdleDestroyParticle() const { return IdleDestroyParticle_; }
    const Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings& CoinSpawnTween() const {
        return CoinSpawnTween_;
    }
    const MetaEventSortingHandle* SortingHandle() const { return MetaEventSortingHandle_.get(); }
    float PostCoinProceedDelay() const { return PostCoinProceedDelay_; }

    static std::shared_ptr<CoinEventConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(CoinEventConfig, SpawnEdgeOffset_, MilestoneItemCounts_, CollectableCoinDisplayDuration_,
                     PostCoinProceedDelay_, MetaEventSortingHandle_)

}  // namespace ZuvodoRazidav::Meta::Coin
