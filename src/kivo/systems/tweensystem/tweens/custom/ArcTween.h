#pragma once
// Throws a transform on an arc: a value tween that moves it from a start to a fixed or moving
// target in world space, each axis on its own progress curve, with a sideways and a vertical
// bulge, scales it from a start to a target scale (plus an extra scale on top) and turns it about
// z. Built, not run: the caller hands it to the scheduler.

#include "kivo/core/types/StaticOrDynamic.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/tweensystem/tweens/Tween01Value.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

class ArcTween {
public:
    using TransformRef = Platform::Ref<Platform::Transform>;

    // What the flight carries inside its value tween, by value.
    struct State {
        TransformRef Transform;
        // World position; none until the first applied update reads it from the transform.
        Core::Types::Optional::OptionalValue<Platform::Vector3> StartPosition;
        // World position, fixed or asked for on every update.
        Core::Types::StaticOrDynamic<Platform::Vector3> TargetPositionValue{Platform::Vector3{}};
        float StartScale = 0;
        float TargetScale = 0;
        // Signed bulges.
        float HorizontalOvershoot = 0;
        float VerticalOvershoot = 0;
        ArcTweenSettings Settings;
        Platform::Quaternion StartRotation;
        Platform::Quaternion TargetRotation;
    };

    // Reads the transform's world rotation and the target now (a missing or destroyed transform
    // throws). Without a start position the bulges are first worked out from the origin and again
    // from the transform's position at the first applied update.
    static Tween01Value<State> Create(TransformRef transform,
                                      Core::Types::Optional::OptionalValue<Platform::Vector3> startPosition,
                                      Core::Types::StaticOrDynamic<Platform::Vector3> targetPositionValue,
                                      float startScale, float targetScale, const ArcTweenSettings& settings);

    // The amount, negated when the flight goes towards smaller x.
    static float CalculateHorizontalOvershoot(const ArcTweenSettings& settings, const Platform::Vector3& startPos,
                                              const Platform::Vector3& targetPos);
    // The amount, negated when the flight goes towards smaller y, unless the settings keep its sign.
    static float CalculateVerticalOvershoot(const ArcTweenSettings& settings, const Platform::Vector3& startPos,
                                            const Platform::Vector3& targetPos);

private:
    static State InitializeState(const State& state);
    static void Apply(float progress, const State& state);
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
