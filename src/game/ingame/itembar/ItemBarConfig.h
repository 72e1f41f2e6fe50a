#pragma once
// Settings of the item bar, of the flight of a collected item into its card and of the collect
// particles, reached as GameConfig::ItemBar.
//
// GetScale gives the size the flying copy pops to: _MinScale with the level camera zoomed in
// fully (its orthographic size at the camera settings' MinSize), _MaxScale zoomed out fully
// (MaxSize), linear in between; _MinScale without an active session with a camera.
//
// JSON: the fields below with a leading underscore: numbers; tween settings, multi-property and
// arc settings as TweenAssetJson reads them; "_ItemCardSelectedColor" {"r", "g", "b", "a"};
// "_ItemCardCollectParticle" a registered template name or null. Numbers and durations must be
// finite (else FormatException); an unknown template name throws FormatException. A new asset
// has the values below: zero, empty settings and a transparent colour where the designer must
// choose.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/render/Color.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::InGame::ItemBar {

class ItemBarConfig {
public:
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;
    using MultiPropertyTweenSettings = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings;
    using ArcTweenSettings = Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings;

    // The threshold the gameplay screen hands the camera's animated bottom margin.
    static constexpr float POSITION_ADJUSTMENT_THRESHOLD = 0.01f;

    TweenSettings CollectScaleUpTweenSettings_;
    float MaxScale_ = 0;
    float MinScale_ = 0;
    // Canvas units per second; a speed that is not positive leaves the minimum duration.
    float ArcTweenSpeed_ = 0;
    float ArcTweenMinimumDuration_ = 0.5f;
    ArcTweenSettings ItemCollectArcTweenSettings_;
    TweenSettings ItemBarScrollTweenSettings_;
    MultiPropertyTweenSettings ItemCardRemovalTweenSettings_;
    MultiPropertyTweenSettings ItemCardCollectTweenSettings_;
    std::shared_ptr<const Platform::Prefab> ItemCardCollectParticle_;
    float CollectParticleMinSize_ = 1.2f;
    TweenSettings ItemCardRearrangeTweenSettings_;
    TweenSettings ItemCardScaleTweenSettings_;
    Platform::Color ItemCardSelectedColor_;
    float ItemCardMaxScale_ = 0;
    TweenSettings ItemBarToggleTweenSettings_;
    float ItemBarClosedYPosition_ = -200;

    const TweenSettings& CollectScaleUpTweenSettings() const { return CollectScaleUpTweenSettings_; }
    float ArcTweenSpeed() const { return ArcTweenSpeed_; }
    float ArcTweenMinimumDuration() const { return ArcTweenMinimumDuration_; }
    const ArcTweenSettings& ItemCollectArcTweenSettings() const { return ItemCollectArcTweenSettings_; }
    const TweenSettings& ItemBarScrollTweenSettings() const { return ItemBarScrollTweenSettings_; }
    const MultiPropertyTweenSettings& ItemCardRemovalTweenSettings() const { return ItemCardRemovalTweenSettings_; }
    const MultiPropertyTweenSettings& ItemCardCollectTweenSettings() const { return ItemCardCollectTweenSettings_; }
    const std::shared_ptr<const Platform::Prefab>& ItemCardCollectParticle() const { return ItemCardCollectParticle_; }
    float CollectParticleMinSize() const { return CollectParticleMinSize_; }
    const TweenSettings& ItemCardRearrangeTweenSettings() const { return ItemCardRearrangeTweenSettings_; }
    const TweenSettings& ItemCardScaleTweenSettings() const { return ItemCardScaleTweenSettings_; }
    const Platform::Color& ItemCardSelectedColor() const { return ItemCardSelectedColor_; }
    float ItemCardMaxScale() const { return ItemCardMaxScale_; }
    const TweenSettings& ItemBarToggleTweenSettings() const { return ItemBarToggleTweenSettings_; }
    float ItemBarClosedYPosition() const { return ItemBarClosedYPosition_; }

    float GetScale() const;

    // GameConfig::ItemBar, or an asset with the defaults below when the game has none.
    static const ItemBarConfig& Current();

    static std::shared_ptr<ItemBarConfig> FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::InGame::ItemBar
