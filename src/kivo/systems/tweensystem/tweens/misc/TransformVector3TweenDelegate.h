#pragma once
// The engine that position and scale tweens share: moves a 3-vector of a transform from a start
// to an end value on the axes of a mask and leaves the other axes at the value the transform holds
// in each frame, so something else may drive them meanwhile. What the vector is (local or world
// position, local scale) is decided by the getter and setter it is given.

#include <cstdint>
#include <source_location>

#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

class TransformVector3TweenDelegate {
public:
    using TransformRef = Platform::Ref<Platform::Transform>;
    using Options = Main::TweenOptions<TransformRef>;
    // Plain functions shared by every tween of a kind, so building a tween allocates nothing.
    using Getter = Platform::Vector3 (*)(const Platform::Transform&);
    using Setter = void (*)(Platform::Transform&, const Platform::Vector3&);

    // An empty tween (the pool's zero value); updating it throws NullReferenceException.
    TransformVector3TweenDelegate() = default;
    // Reads the engine's scaled game time as the start time.
    TransformVector3TweenDelegate(Options options, const Platform::Vector3& startValue,
                                  const Platform::Vector3& endValue, AxisMask axisMask, Getter getCurrentValue,
                                  Setter onValueChanged);

    // Applies time 0 when the delay is exactly 0, so the start value shows in the frame of the start.
    void Initialize();
    bool Update();
    // Below 0 nothing happens; otherwise the ease at min(t, 1) is applied. True when t >= 1. A
    // destroyed target throws MissingReferenceException.
    bool Update(float t);
    // Rebinds the options to the transform found on the object; the start and end values stay.
    // Nothing found: an error line, the old target kept.
    void SetTarget(Platform::Object* target);
    float Duration() const { return _tweenOptions.Duration; }
    float Delay() const { return _tweenOptions.Delay; }
    void SetDelay(float delay);
    void SetStart() { Update(0.0f); }
    void SetEnd() { Update(1.0f); }

private:
    Platform::Vector3 _startScale;
    Platform::Vector3 _endScale;
    Options _tweenOptions;
    Main::TweenState _tweenState;
    std::uint8_t _axisBitmask = AxisMaskExtensions::BitMask(AxisMask::XYZ);
    Setter _onValueChanged = nullptr;
    Getter _getCurrentValue = nullptr;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
