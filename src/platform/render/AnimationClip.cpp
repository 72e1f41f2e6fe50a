/*
 * Stores keyframed curves and sprite keys, and writes their values at a given time to a transform
 * and its object's sprite renderer. The setters keep one curve per property and the sprite keys
 * sorted, which Length and the key search in SampleAnimation rely on. Sampling keeps no playback
 * state: the caller brings the time and does any wrapping.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

void AnimationClip::SetCurve(Property property, AnimationCurve curve) {
    for (auto& [animated, existing] : _curves)
        if (animated == property) {
            existing = std::move(curve);
            return;
        }
    _curves.emplace_back(property, std::move(curve));
}

void AnimationClip::SetSpriteKeys(std::vector<SpriteKey> keys) {
    // Stable, so keys with equal times stay in the order given, and the last of them is the one
    // shown from that time on.
    std::stable_sort(keys.begin(), keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    _spriteKeys = std::move(keys);
}

float AnimationClip::Length() const {
    float length = _spriteKeys.empty() ? 0 : _spriteKeys.back().time;
    for (const auto& [property, curve] : _curves)
        if (!curve.Keys().empty()) length = std::max(length, curve.Keys().back().time);
    return length;
}

// Starts from the transform's present values, so an axis without a curve keeps what it has. A
// vector is written back only when a curve changed part of it; a clip of sprite keys alone leaves
// the transform untouched.
void AnimationClip::SampleAnimation(Transform& transform, float time) const {
    Vector3 position = transform.LocalPosition();
    Vector3 scale = transform.LocalScale();
    Vector3 euler = transform.LocalEulerAngles();
    bool moved = false, scaled = false, turned = false;
    for (const auto& [property, curve] : _curves) {
        const float value = curve.Evaluate(time);
        switch (property) {
            case Property::LocalPositionX: position.x = value, moved = true; break;
            case Property::LocalPositionY: position.y = value, moved = true; break;
            case Property::LocalPositionZ: position.z = value, moved = true; break;
            case Property::LocalScaleX: scale.x = value, scaled = true; break;
            case Property::LocalScaleY: scale.y = value, scaled = true; break;
            case Property::LocalScaleZ: scale.z = value, scaled = true; break;
            case Property::LocalEulerAnglesZ: euler.z = value, turned = true; break;
        }
    }
    if (moved) transform.SetLocalPosition(position);
    if (scaled) transform.SetLocalScale(scale);
    if (turned) transform.SetLocalEulerAngles(euler);
    if (_spriteKeys.empty()) return;
    SpriteRenderer* renderer = transform.GetGameObject()->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    // Finds the first key later than the time; the one before it shows. With keys at 0, 0.5 and 1,
    // time 0.5 finds the key at 1 and shows the one at 0.5.
    auto key = std::upper_bound(_spriteKeys.begin(), _spriteKeys.end(), time,
                                [](float at, const SpriteKey& k) { return at < k.time; });
    // Before the first key there is no earlier one to step back to, so the first is used.
    const SpriteKey& shown = key == _spriteKeys.begin() ? *key : *(key - 1);
    // SetSprite always notes a change: only a different sprite is set.
    if (renderer->GetSprite() != shown.sprite) renderer->SetSprite(shown.sprite);
}

}  // namespace Platform
