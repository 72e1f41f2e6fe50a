#pragma once
// One reward shown as an icon: the reward it stands for, its decorations (ribbon, ribbon back,
// flare) and the operations the fly-ins use. Built so far: what the home screen's fly-in needs
// (the reward, stripping the decorations, destroying the icon); the sprite, text and particle come
// with the reward display. Main thread.

#include <optional>

#include "game/meta/Reward.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::UI::ViewControllers::RewardDisplay {

class RewardIcon : public Platform::Component {
public:
    const std::optional<Meta::Reward>& Reward() const { return _reward; }
    void SetReward(const Meta::Reward& reward) { _reward = reward; }
    // Each decoration present scales to nothing, bound to its own destruction.
    void Strip();
    // Destroys the icon's object.
    void Destroy();

    // --- Designer settings ---
    void SetRibbonTransform(Platform::Transform* ribbon) { RibbonTransform_ = ribbon; }
    void SetRibbonBackTransform(Platform::Transform* ribbonBack) { RibbonBackTransform_ = ribbonBack; }
    void SetFlareTransform(Platform::Transform* flare) { FlareTransform_ = flare; }
    void SetRibbonHideTweenSettings(Kivo::Systems::TweenSystem::TweenSettings settings) {
        RibbonHideTweenSettings_ = settings;
    }

private:
    Platform::Ref<Platform::Transform> RibbonTransform_;
    Platform::Ref<Platform::Transform> RibbonBackTransform_;
    Platform::Ref<Platform::Transform> FlareTransform_;
    Kivo::Systems::TweenSystem::TweenSettings RibbonHideTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    std::optional<Meta::Reward> _reward;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::RewardDisplay
