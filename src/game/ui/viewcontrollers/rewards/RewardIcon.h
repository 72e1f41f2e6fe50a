#pragma once
// One reward shown as a picture and a number: in the reward popups, the tooltips and the home
// screen's fly-ins. Strip takes the decoration (ribbons, flare, particle) away before a flight.
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "game/meta/Reward.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

class RewardIcon : public Platform::Component {
public:
    using SpriteRef = std::shared_ptr<Platform::Sprite>;

    // Keeps the reward, writes its value and shows the sprite library's normal-resolution sprite
    // for it.
    void SetReward(const Meta::Reward& reward);
    // A picture and a text that stand for no reward (the kept reward is cleared).
    void SetVisuals(SpriteRef sprite, const std::string& text);
    // Ribbons, flare and particle shrink away; the particle stops emitting.
    void Strip();
    void Destroy();
    const std::optional<Meta::Reward>& Reward() const { return _reward; }

    // The game's icon: a picture with its number below and a ribbon behind.
    static std::shared_ptr<const Platform::Prefab> MakeTemplate();

    // --- Designer settings ---
    void SetIconImage(Platform::UI::Image* image) { IconImage_ = image; }
    void SetText(Kivo::Core::Tools::CompositeRichText* text) { Text_ = text; }
    void SetRibbonTransform(Platform::Transform* transform) { RibbonTransform_ = transform; }
    void SetRibbonBackTransform(Platform::Transform* transform) { RibbonBackTransform_ = transform; }
    void SetFlareTransform(Platform::Transform* transform) { FlareTransform_ = transform; }
    void SetRibbonHideTweenSettings(Kivo::Systems::TweenSystem::TweenSettings settings) {
        RibbonHideTweenSettings_ = std::move(settings);
    }
    void SetParticle(Platform::Vendors::UIParticles::UIParticle* particle) { Particle_ = particle; }
    Platform::UI::Image* IconImage() const { return IconImage_.GetOrNull(); }
    Kivo::Core::Tools::CompositeRichText* Text() const { return Text_.GetOrNull(); }

private:
    void ShowSprite(SpriteRef sprite);
    void WriteText(const std::string& text);
    void HideDecoration(const Platform::Ref<Platform::Transform>& decoration);

    Platform::Ref<Platform::UI::Image> IconImage_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> Text_;
    Platform::Ref<Platform::Transform> RibbonTransform_;
    Platform::Ref<Platform::Transform> RibbonBackTransform_;
    Platform::Ref<Platform::Transform> FlareTransform_;
    Kivo::Systems::TweenSystem::TweenSettings RibbonHideTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    Platform::Ref<Platform::Vendors::UIParticles::UIParticle> Particle_;

    std::optional<Meta::Reward> _reward;
    // The image holds a plain pointer: the icon keeps the sprite alive.
    SpriteRef _sprite;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
