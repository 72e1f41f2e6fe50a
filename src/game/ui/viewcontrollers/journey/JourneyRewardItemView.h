/*
 * Declares the card component, which offers two ways into the reached state: Initialize with
 * isActive set shows it at once, and Activate plays it. The parts are references filled in by
 * MakeTemplate, and the accessors return null when a part is not set or is gone.
 */
#pragma once
// A reward milestone on the journey track: its level number and its rewards, checked and lit
// (the activation mask grown over the card, the card scaled up) once reached.

#include <memory>

#include "game/meta/journey/JourneyRewardItem.h"
#include "game/ui/viewcontrollers/journey/JourneyRewardIconGroup.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyRewardItemView : public Platform::Component {
public:
    void Initialize(const Meta::Journey::JourneyRewardItem& item, bool isActive);
    void Activate();

    JourneyRewardIconGroup* IconGroup() const { return IconGroup_.GetOrNull(); }
    Platform::RectTransform* ActivationMask() const { return ActivationMask_.GetOrNull(); }

    static std::shared_ptr<const Platform::Prefab> MakeTemplate();

private:
    // What a mask step needs, carried by the tween itself so that OnMaskStep can be static and
    // independent of the view's lifetime.
    struct MaskGrowth {
        Platform::Ref<Platform::RectTransform> mask;
        float height = 0;
    };
    static void OnMaskStep(float t, const MaskGrowth& growth);
    void SetMaskHeight(float height);

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> LevelText_;
    Platform::Ref<JourneyRewardIconGroup> IconGroup_;
    Platform::Ref<Platform::RectTransform> ActivationMask_;
    Kivo::Systems::TweenSystem::TweenSettings ActivationMaskTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    // Target of the scale tween, used for x, y and z alike; 1.2 is 20% larger than normal size.
    float RewardItemActivationScale_ = 1.2f;
    Kivo::Systems::TweenSystem::TweenSettings RewardItemActivationScaleSettings_ =
        Kivo::Systems::TweenSystem::TweenSettings::Default();
    // Full mask height, recorded by Initialize and read by Activate; 0 until then.
    float _activationMaskHeight = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
