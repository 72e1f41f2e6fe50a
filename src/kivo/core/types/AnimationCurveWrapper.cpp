/*
 * The flag alone picks the source: an easing never touches the curve pointer, and a null curve
 * throws only when a custom one is selected.
 */
#include "kivo/core/types/AnimationCurveWrapper.h"

#include "kivo/core/types/easing/EaseCalculator.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Types {

float AnimationCurveWrapper::Evaluate(float t) const {
    if (!UseCustomCurve_) return Vendor::EaseCalculator::Calculate(Easing_, t);
    if (!Curve_) throw Platform::NullReferenceException("The wrapper uses a custom curve but has none.");
    return Curve_->Evaluate(t);
}

}  // namespace Kivo::Core::Types
