/*
 * Checks a value type that holds either an easing kind or a custom curve and evaluates whichever
 * it was made from. Both convert to it implicitly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Types::AnimationCurveWrapper;
using Kivo::Core::Vendor::Ease;
using Platform::AnimationCurve;

TEST(AnimationCurveWrapperTest, NoneContributesNothingAndDefaultIsLinear) {
    // At 1 an easing such as the default has reached 1, so the 0 here tells None apart from a real
    // easing.
    EXPECT_EQ(AnimationCurveWrapper::None().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurveWrapper::None().Evaluate(0.4f), 0.0f);
    EXPECT_EQ(AnimationCurveWrapper::Default().Evaluate(1.0f), 1.0f);
    EXPECT_EQ(AnimationCurveWrapper().Evaluate(0.25f), 0.25f);
}

TEST(AnimationCurveWrapperTest, EasingKindIsEvaluatedThroughTheCalculator) {
    AnimationCurveWrapper wrapper = Ease::InQuad;
    // Quadratic ease-in squares its input: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(wrapper.Evaluate(0.5f), 0.25f);
}

TEST(AnimationCurveWrapperTest, CustomCurveIsEvaluatedInsteadOfTheEasing) {
    auto curve = std::make_shared<const AnimationCurve>(
        std::vector<Platform::Keyframe>{{0.0f, 2.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 0.0f, 0.0f}});
    AnimationCurveWrapper wrapper = curve;
    EXPECT_FLOAT_EQ(wrapper.Evaluate(0.0f), 2.0f);
    // With flat tangents at both keys the midpoint lies halfway between 2 and 4. Past the last
    // key, the value 4 is held.
    EXPECT_FLOAT_EQ(wrapper.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(wrapper.Evaluate(2.0f), 4.0f);
}

TEST(AnimationCurveWrapperTest, CustomCurveWithoutACurveThrowsNullReference) {
    // An empty pointer still selects the custom curve and does not fall back to an easing.
    // Construction succeeds, and the error comes with the first evaluation.
    AnimationCurveWrapper wrapper = std::shared_ptr<const AnimationCurve>();
    EXPECT_THROW(wrapper.Evaluate(0.5f), Platform::NullReferenceException);
}

}  // namespace
