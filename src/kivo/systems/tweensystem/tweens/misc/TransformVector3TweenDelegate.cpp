/*
 * Interpolates a transform's vector between two fixed values, reading and writing it through the
 * function pointers supplied at construction. The parameterless update derives the normalised time
 * from the start time and options, then passes it to the overload that does the work, which the
 * initial, start and end applications also use. Retargeting and changing the delay replace the
 * options but keep the start time and both end values.
 */
#include "kivo/systems/tweensystem/tweens/misc/TransformVector3TweenDelegate.h"

#include <algorithm>
#include <utility>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

namespace {

// A selected axis follows the tween; one left out keeps the current value. A choice rather than a
// multiplication by the bit, so a non-finite value on one side never leaks into the other.
float Axis(bool selected, float start, float end, float eased, float current) {
    // With start 2, end 6 and eased 0.25 a selected axis gets 2 + 4 * 0.25 = 3.
    return selected ? start + (end - start) * eased : current;
}

}  // namespace

TransformVector3TweenDelegate::TransformVector3TweenDelegate(Options options, const Platform::Vector3& startValue,
                                                             const Platform::Vector3& endValue, AxisMask axisMask,
                                                             Getter getCurrentValue, Setter onValueChanged)
    : _startScale(startValue),
      _endScale(endValue),
      _tweenOptions(std::move(options)),
      _tweenState(Main::TweenState::Now()),
      _axisBitmask(AxisMaskExtensions::BitMask(axisMask)),
      _onValueChanged(onValueChanged),
      _getCurrentValue(getCurrentValue) {}

void TransformVector3TweenDelegate::Initialize() {
    // With any other delay the transform is left untouched here, and the first write comes from a
    // later update.
    if (_tweenOptions.Delay == 0) Update(0.0f);
}

bool TransformVector3TweenDelegate::Update() {
    return Update(TweenUtilities::GetT(_tweenState.StartTime, _tweenOptions));
}

bool TransformVector3TweenDelegate::Update(float t) {
    // Written as a negation so that NaN is rejected too; t < 0 would let it through to the ease
    // and the transform.
    if (!(t >= 0)) return false;
    Platform::Transform& target = *_tweenOptions.Target;
    if (!_getCurrentValue || !_onValueChanged)
        throw Platform::NullReferenceException("The vector tween has no way to read or write its transform.");
    // A late frame may arrive with t = 1.3: the ease is then taken at 1, so the final value is
    // exact, and the result is true.
    const float eased = _tweenOptions.Ease.Evaluate(std::min(t, 1.0f));
    // Read anew on each update because the setter writes the whole vector. With mask 2 only y is
    // computed, and x and z are written back as just read.
    const Platform::Vector3 current = _getCurrentValue(target);
    const Platform::Vector3 value{
        Axis(_axisBitmask & 1, _startScale.x, _endScale.x, eased, current.x),
        Axis(_axisBitmask & 2, _startScale.y, _endScale.y, eased, current.y),
        Axis(_axisBitmask & 4, _startScale.z, _endScale.z, eased, current.z),
    };
    _onValueChanged(target, value);
    return t >= 1;
}

void TransformVector3TweenDelegate::SetTarget(Platform::Object* target) {
    Platform::Transform* transform = TweenUtilities::GetTarget<Platform::Transform>(target);
    if (transform == nullptr) {
        Core::Logging::KivoLogger::Error("Target is not a Transform or SceneObject");
        return;
    }
    _tweenOptions = _tweenOptions.CloneWith(TransformRef(transform));
}

void TransformVector3TweenDelegate::SetDelay(float delay) { _tweenOptions = _tweenOptions.CloneWith({}, {}, delay); }

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
