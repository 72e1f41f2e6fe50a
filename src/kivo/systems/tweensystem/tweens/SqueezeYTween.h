#pragma once
// Flattens an object vertically while its bottom edge stays where it is: the y scale shrinks by a
// fraction of itself and the world position drops by half the height removed. The start position
// and scale are taken at the first update (or the first start or end applied), not when the tween
// is built.

#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class SqueezeYTween final : public ITween {
public:
    using TransformRef = Platform::Ref<Platform::Transform>;

    // An empty tween (the pool's zero value); it ends at its first update.
    SqueezeYTween() = default;
    // itemSizeY is the object's height in world units; squeezeAmount the fraction of it removed at
    // full squeeze. Reads the engine's scaled game time as the start time.
    SqueezeYTween(TransformRef transform, float squeezeAmount, float itemSizeY, const TweenSettings& settings,
                  std::source_location caller = std::source_location::current());

    // Captures the world position and local scale once; applies nothing.
    void Initialize() override;
    // A destroyed transform ends the tween without touching anything.
    bool Update() override;
    // Below 0 nothing happens. The ease is taken at t itself, not capped, so the frame that ends
    // the tween may pass the end state slightly. True when t >= 1.
    bool Update(float t);
    // Replaces only the options' target: the squeezed transform stays the one built with.
    void SetTarget(Platform::Object* target) override;
    float Duration() const override { return _tweenOptions.Duration; }
    float Delay() const override { return _tweenOptions.Delay; }
    void SetDelay(float delay) override;
    // Both capture the start state first when it has not been taken yet.
    void ApplyProgress(float t) override { Update(t); }
    void SetStart() override;
    void SetEnd() override;
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    // The ease at t, or at min(t, 1) where the uncapped value is no number.
    float EaseAt(float t) const;

    TransformRef _transform;
    float _itemSizeY = 0;
    float _squeezeAmount = 0;
    Main::TweenOptions<TransformRef> _tweenOptions;
    Main::TweenState _tweenState;
    Platform::Vector3 _startPosition;
    Platform::Vector3 _startScale{1, 1, 1};
    bool _initialized = false;
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
