#pragma once
// One season of the mushroom event: its looks (the mushroom in the levels, the activator's image,
// the counter's and ladder's icon, the double-time pictures, the particles) and its reward ladder,
// in order; the last step is the grand prize.
//
// JSON: the fields below named with a leading underscore; sprites as picture resource names,
// templates as registered template names, "_RewardItems" a list of reward items.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/meta/mushroom/MushroomEventRewardItem.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventSeasonConfig {
public:
    using SpriteRef = std::shared_ptr<Platform::Sprite>;
    using TemplateRef = std::shared_ptr<const Platform::Prefab>;

    SpriteRef SeasonSprite_;
    SpriteRef ActivatorSprite_;
    SpriteRef ProgressSprite_;
    SpriteRef DoubleRewardSprite_;
    SpriteRef DoubleRewardSprite_LowRes_;
    TemplateRef ActivatorParticleTemplate_;
    TemplateRef CollectParticleTemplate_;
    TemplateRef ActivatorHitParticleTemplate_;
    std::vector<MushroomEventRewardItem> RewardItems_;

    const SpriteRef& SeasonSprite() const { return SeasonSprite_; }
    const SpriteRef& ActivatorSprite() const { return ActivatorSprite_; }
    const SpriteRef& ProgressSprite() const { return ProgressSprite_; }
    const SpriteRef& DoubleRewardSprite() const { return DoubleRewardSprite_; }
    const SpriteRef& DoubleRewardSpriteLowRes() const { return DoubleRewardSprite_LowRes_; }
    const TemplateRef& ActivatorParticleTemplate() const { return ActivatorParticleTemplate_; }
    const TemplateRef& CollectParticleTemplate() const { return CollectParticleTemplate_; }
    const TemplateRef& ActivatorHitParticleTemplate() const { return ActivatorHitParticleTemplate_; }
    const std::vector<MushroomEventRewardItem>& RewardItems() const { return RewardItems_; }

    static std::shared_ptr<MushroomEventSeasonConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(MushroomEventSeasonConfig, SeasonSprite_, ActivatorSprite_, ProgressSprite_, DoubleRewardSprite_,
                     DoubleRewardSprite_LowRes_, RewardItems_)

}  // namespace ZuvodoRazidav::Meta::Mushroom
