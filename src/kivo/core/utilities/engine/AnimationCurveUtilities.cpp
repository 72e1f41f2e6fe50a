/*
 * Scales an animation curve along its value axis by editing a copy of its keys and building a new
 * curve from them.
 */
#include "kivo/core/utilities/engine/AnimationCurveUtilities.h"

#include <vector>

namespace Kivo::Core::Utilities::Engine {

Platform::AnimationCurve AnimationCurveUtilities::ScaleCurve(const Platform::AnimationCurve* sourceCurve,
                                                             float scale) {
    if (!sourceCurve) return {};
    std::vector<Platform::Keyframe> keys = sourceCurve->Keys();
    for (Platform::Keyframe& key : keys) {
        key.value *= scale;
        // Tangents are slopes, value over time, so they must grow with the values: value 2 and
        // tangent 3 at scale 2 become 4 and 6.
        key.inTangent *= scale;
        key.outTangent *= scale;
    }
    return Platform::AnimationCurve(std::move(keys));
}

}  // namespace Kivo::Core::Utilities::Engine
