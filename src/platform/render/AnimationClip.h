#pragma once
// A clip of keyframed curves over properties of the transform it animates: each property follows
// its curve over the clip's time. Sprite keys swap the sprite of a sprite renderer on the
// transform's object: from each key's time on, its sprite shows. Built by code (there are no clip
// files). Looping is what an animator does at the clip's end: wrap, or hold the last pose.

#include <memory>
#include <utility>
#include <vector>

#include "platform/math/AnimationCurve.h"

namespace Platform {

struct Sprite;
class Transform;

class AnimationClip {
public:
    enum class Property {
        LocalPositionX,
        LocalPositionY,
        LocalPositionZ,
        LocalScaleX,
        LocalScaleY,
        LocalScaleZ,
        // Degrees about z, the other two angles kept.
        LocalEulerAnglesZ,
    };

    struct SpriteKey {
        float time = 0;
        std::shared_ptr<const Sprite> sprite;
    };

    // Replaces the property's curve when it has one.
    void SetCurve(Property property, AnimationCurve curve);
    // Replaces the sprite keys; they are kept in time order.
    void SetSpriteKeys(std::vector<SpriteKey> keys);
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    // The time of the last key of any curve or sprite key; 0 without keys.
    float Length() const;
    // Sets every property the clip animates to its curve's value at the time, and the sprite of
    // the last sprite key at or before it (the first key's before the first key).
    void SampleAnimation(Transform& transform, float time) const;

private:
    std::vector<std::pair<Property, AnimationCurve>> _curves;
    std::vector<SpriteKey> _spriteKeys;
    bool _looping = false;
};

}  // namespace Platform
