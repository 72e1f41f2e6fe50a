/*
 * Chooses the accessors for local or world space and builds the delegate that does the moving. The
 * constructors lead from an end position, through a start position and settings, to the one taking
 * ready options.
 */
#include "kivo/systems/tweensystem/tweens/PositionTween.h"

namespace Kivo::Systems::TweenSystem::Tweens {

std::pair<PositionTween::Delegate::Getter, PositionTween::Delegate::Setter> PositionTween::GetActions(bool isLocal) {
    if (isLocal) return {&LocalGetter, &LocalSetter};
    return {&WorldGetter, &WorldSetter};
}

// The target is copied, not moved, because the same argument list also dereferences it and the
// order of evaluation is not fixed.
PositionTween::PositionTween(TransformRef target, const Platform::Vector3& endPos, const TweenSettings& settings,
                             AxisMask axisMask, bool isLocal, std::source_location caller)
    : PositionTween(target, GetActions(isLocal).first(*target), endPos, settings, axisMask, isLocal, caller) {}

PositionTween::PositionTween(TransformRef target, const Platform::Vector3& startPos, const Platform::Vector3& endPos,
                             const TweenSettings& settings, AxisMask axisMask, bool isLocal,
                             std::source_location caller)
    : PositionTween(Options(std::move(target), settings), startPos, endPos, axisMask, isLocal, caller) {}

// Getter and setter come from the same isLocal; a mixed pair would read one space and write the
// other.
PositionTween::PositionTween(Options tweenOptions, const Platform::Vector3& startPos, const Platform::Vector3& endPos,
                             AxisMask axisMask, bool isLocal, std::source_location caller)
    : _tweenDelegate(std::move(tweenOptions), startPos, endPos, axisMask, GetActions(isLocal).first,
                     GetActions(isLocal).second),
      _tweenDebugInformation(caller) {}

}  // namespace Kivo::Systems::TweenSystem::Tweens
