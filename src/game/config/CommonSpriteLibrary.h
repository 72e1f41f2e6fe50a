#pragma once
// The sprites several screens share: profile pictures and the coin, hint and compass icons in
// normal and high resolution, with a second coin set used while the shop bundle is on.
//
// JSON: the fields below named with a leading underscore ("_CoinSprite"), each the resource name
// of a picture (or null); "_ProfilePictures" a list of them.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/ingame/skill/SkillType.h"
#include "game/meta/Reward.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::Config {

class CommonSpriteLibrary {
public:
    using SpriteRef = std::shared_ptr<Platform::Sprite>;

    std::vector<SpriteRef> ProfilePictures_;
    SpriteRef HintSprite_;
    SpriteRef HintSprite_HighRes_;
    SpriteRef CompassSprite_;
    SpriteRef CompassSprite_HighRes_;
    SpriteRef CoinSprite_;
    SpriteRef CoinSprite_HighRes_;
    SpriteRef Variant_CoinSprite_;
    SpriteRef Variant_CoinSprite_HighRes_;

    const std::vector<SpriteRef>& ProfilePictures() const { return ProfilePictures_; }
    // The plain coin while EconomyConfig::ShopBundleDisabled resolves true, else the variant.
    const SpriteRef& GetCoinSprite(bool highRes) const;
    // Throws ArgumentOutOfRangeException for a value other than Hint and Compass.
    const SpriteRef& GetSpriteForSkill(InGame::Skill::SkillType skill, bool highRes) const;
    // A coin reward's coin sprite, else the sprite of the reward's skill.
    const SpriteRef& GetSpriteForReward(const Meta::Reward& reward, bool highRes) const;

    static std::shared_ptr<CommonSpriteLibrary> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(CommonSpriteLibrary, ProfilePictures_, HintSprite_, HintSprite_HighRes_, CompassSprite_,
                     CompassSprite_HighRes_, CoinSprite_, CoinSprite_HighRes_, Variant_CoinSprite_,
                     Variant_CoinSprite_HighRes_)

}  // namespace ZuvodoRazidav::Config
