/*
 * Works out how large a hole around an item should be and animates that radius on a circle mask.
 * ItemScreenSize feeds BaseRadius, whose result is the resting radius that AnimateShow shrinks to
 * and pulses from. Radius changes go through tweens ending in ApplyRadius, which updates the
 * shared circle state and the mask together.
 */
#include "game/onboarding/CircleMaskAnimation.h"

#include <algorithm>
#include <cmath>

#include "game/ingame/item/ItemInstance.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;

namespace {

// One radius tween of a hole.
struct RadiusTween {
    Platform::Ref<CircleMaskAnimation::CircleMask> mask;
    // Shared with the caller, so the last radius can still be read after the tween has ended or
    // the mask is gone.
    std::shared_ptr<CircleMaskAnimation::CircleState> circle;
    float from = 0;
    float to = 0;
};

void ApplyRadius(float t, const RadiusTween& tween) {
    const float radius = tween.from + std::clamp(t, 0.0f, 1.0f) * (tween.to - tween.from);
    tween.circle->CurrentRadius = radius;
    // The position is read from the shared state at each update, so a hole moved during the tween
    // is drawn at its new place.
    if (auto* mask = tween.mask.GetOrNull())
        mask->SetCircle(CircleMaskAnimation::CircleIndex, tween.circle->Position, radius);
}

}  // namespace

std::optional<float> CircleMaskAnimation::ItemScreenSize(const InGame::Item::ItemInstance& item,
                                                         const Platform::Camera& camera) {
    Platform::GameObject* object = item.SceneObject();
    if (!object) return std::nullopt;
    auto* renderer = object->GetComponent<Platform::SpriteRenderer>();
    if (!renderer) renderer = object->GetComponentInChildren<Platform::SpriteRenderer>();
    if (!renderer) return std::nullopt;
    const Platform::Bounds bounds = renderer->GetBounds();
    const Platform::Vector3 low = camera.WorldToScreenPoint(bounds.Min());
    const Platform::Vector3 high = camera.WorldToScreenPoint(bounds.Max());
    // Corners projected to (100, 200) and (180, 260) give max(80, 60) = 80.
    return std::max(std::abs(high.x - low.x), std::abs(high.y - low.y));
}

// A size of 80 with padding 10 gives 50; with minRadius 60 that becomes 60. minRadius must not
// exceed maxRadius, as std::clamp requires.
float CircleMaskAnimation::BaseRadius(std::optional<float> size, float padding, float minRadius, float maxRadius) {
    const float radius = size ? padding + *size * 0.5f : minRadius;
    return std::clamp(radius, minRadius, maxRadius);
}

TweenHandle CircleMaskAnimation::AnimateRadius(const Platform::Ref<CircleMask>& mask,
                                               std::shared_ptr<CircleState> circle, float from, float to,
                                               const TweenSettings& settings, const Platform::CancellationToken& token) {
    return Tween01ValueExtensions::Tween01Value(RadiusTween{mask, std::move(circle), from, to}, settings, &ApplyRadius)
        .AddCancellationToken(token);
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Platform::Task<> CircleMaskAnimation::AnimateShow(Platform::Ref<CircleMask> mask, std::shared_ptr<CircleState> circle,
                                                  float showRadius, float baseRadius, float maxRadius,
                                                  TweenSettings showRadiusSettings, TweenSettings loopSettings,
                                                  Platform::CancellationToken token) {
    const bool pulses = loopSettings.StartToFinishDuration() > 0;
    if (auto* live = mask.GetOrNull()) live->SetCircle(CircleIndex, circle->Position, showRadius);
    try {
        // The show tween has to finish before the pulse, whose first leg starts at baseRadius;
        // otherwise two tweens would write the same radius.
        co_await AnimateRadius(mask, circle, showRadius, baseRadius, showRadiusSettings, token);
        while (pulses && !token.IsCancellationRequested()) {
            co_await AnimateRadius(mask, circle, baseRadius, maxRadius, loopSettings, token);
            co_await AnimateRadius(mask, circle, maxRadius, baseRadius, loopSettings, token);
        }
    } catch (const Platform::OperationCanceledException&) {
        // Stopped where it stands.
    }
}

}  // namespace ZuvodoRazidav::Onboarding
