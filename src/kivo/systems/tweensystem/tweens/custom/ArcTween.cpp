#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"

#include <source_location>
#include <utility>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/math/Vector2.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

namespace {

using Platform::Quaternion;
using Platform::Vector3;

// A channel whose amount is 0 adds nothing, whatever its curve gives.
float Bulge(float amount, const Core::Types::AnimationCurveWrapper& ease, float progress, float signedAmount) {
    return amount != 0 ? ease.Evaluate(progress) * signedAmount : 0.0f;
}

// Each axis on its own progress curve, plus the bulges.
Vector3 PositionAt(const ArcTween::State& state, float progress, const Vector3& target, float z) {
    const ArcTweenSettings& settings = state.Settings;
    const Vector3 start = state.StartPosition.Value();
    const float horizontal = Bulge(settings.HorizontalOvershootAmount, settings.HorizontalOvershootEase, progress,
                                   state.HorizontalOvershoot);
    const float vertical =
        Bulge(settings.VerticalOvershootAmount, settings.VerticalOvershootEase, progress, state.VerticalOvershoot);
    return {start.x + settings.PosEaseX.Evaluate(progress) * (target.x - start.x) + horizontal,
            start.y + settings.PosEaseY.Evaluate(progress) * (target.y - start.y) + vertical, z};
}

// The start-to-target scale plus the extra scale; x and y shaped apart when asked.
Platform::Vector2 ScaleAt(const ArcTween::State& state, float progress) {
    const ArcTweenSettings& settings = state.Settings;
    const float offset = Bulge(settings.OffsetScaleAmount, settings.ScaleEase, progress, settings.OffsetScaleAmount);
    const float scale = state.StartScale + (state.TargetScale - state.StartScale) * progress + offset;
    if (!settings.NonUniformScale) return {scale, scale};
    return {scale * settings.NonUniformScaleEaseX.Evaluate(progress),
            scale * settings.NonUniformScaleEaseY.Evaluate(progress)};
}

// No turn asked for: the identity, whatever the object's rotation was.
Quaternion RotationAt(const ArcTween::State& state, float progress) {
    const ArcTweenSettings& settings = state.Settings;
    if (settings.RotationAmount == 0) return Quaternion::Identity();
    return Quaternion::LerpUnclamped(state.StartRotation, state.TargetRotation,
                                     settings.RotationEase.Evaluate(progress));
}

}  // namespace

Tween01Value<ArcTween::State> ArcTween::Create(TransformRef transform,
                                               Core::Types::Optional::OptionalValue<Vector3> startPosition,
                                               Core::Types::StaticOrDynamic<Vector3> targetPositionValue,
                                               float startScale, float targetScale, const ArcTweenSettings& settings) {
    const Vector3 start = startPosition.Or(Vector3{});
    const Vector3 target = targetPositionValue.Value();
    State state;
    state.StartRotation = transform->Rotation();
    state.Transform = std::move(transform);
    state.StartPosition = std::move(startPosition);
    state.TargetPositionValue = std::move(targetPositionValue);
    state.StartScale = startScale;
    state.TargetScale = targetScale;
    state.HorizontalOvershoot = CalculateHorizontalOvershoot(settings, start, target);
    state.VerticalOvershoot = CalculateVerticalOvershoot(settings, start, target);
    state.Settings = settings;
    state.TargetRotation = Quaternion::Euler(0, 0, settings.RotationAmount);
    const TweenSettings timing(settings.Duration, Core::Vendor::Ease::Linear, settings.Delay);
    return Tween01Value<State>(std::move(state), timing, &Apply, &InitializeState, std::source_location::current());
}

float ArcTween::CalculateHorizontalOvershoot(const ArcTweenSettings& settings, const Vector3& startPos,
                                             const Vector3& targetPos) {
    return targetPos.x - startPos.x >= 0 ? settings.HorizontalOvershootAmount : -settings.HorizontalOvershootAmount;
}

float ArcTween::CalculateVerticalOvershoot(const ArcTweenSettings& settings, const Vector3& startPos,
                                           const Vector3& targetPos) {
    if (!settings.VerticalOvershootAdjustToDirection) return settings.VerticalOvershootAmount;
    return targetPos.y - startPos.y >= 0 ? settings.VerticalOvershootAmount : -settings.VerticalOvershootAmount;
}

// A start given at creation stays; else the flight starts where the transform is when it begins.
ArcTween::State ArcTween::InitializeState(const State& state) {
    if (state.StartPosition.HasValue()) return state;
    State started = state;
    const Vector3 start = started.Transform->Position();
    const Vector3 target = started.TargetPositionValue.Value();
    started.StartPosition = start;
    started.HorizontalOvershoot = CalculateHorizontalOvershoot(started.Settings, start, target);
    started.VerticalOvershoot = CalculateVerticalOvershoot(started.Settings, start, target);
    return started;
}

// Reads the target and the transform's z on every update, then writes scale, position and
// rotation, in this order.
void ArcTween::Apply(float progress, const State& state) {
    Platform::Transform& transform = *state.Transform;
    const Vector3 target = state.TargetPositionValue.Value();
    const float z = transform.Position().z;
    const Quaternion rotation = RotationAt(state, progress);
    const Platform::Vector2 scale = ScaleAt(state, progress);
    transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
    transform.SetPosition(PositionAt(state, progress, target, z));
    transform.SetRotation(rotation);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
