/*
 * Compares EaseCalculator with known values for the easing kinds and pins down its behaviour at
 * the edges. A table gives the expected results at five shared points, and one loop runs the
 * calculator over it. Further tests look at what the table can't show: exact ends, extremes
 * between the points, times outside 0..1 and values outside the enumeration. The calculator is
 * called statically, so the cases don't depend on one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../../logging/LoggingTestSupport.h"
#include "kivo/core/types/easing/EaseCalculator.h"

namespace {

using Kivo::Core::Vendor::Ease;
using Kivo::Core::Vendor::EaseCalculator;

// 0.5 is where the two halves of the in-out kinds meet, with 0.3 and 0.8 testing one half each.
// The expected values in the table follow this order.
constexpr std::array<float, 5> Points{0.0f, 0.3f, 0.5f, 0.8f, 1.0f};

// One row of the table: expected[i] is the result at Points[i]. For InQuad at 0.3 that is 0.3 *
// 0.3 = 0.09, and for OutQuad 1 - 0.7 * 0.7 = 0.51.
struct EaseCase {
    Ease ease;
    std::array<double, 5> expected;  // at Points
};

// Worked out separately in double precision from the closed forms of each kind.
const std::vector<EaseCase> Cases{
    {Ease::Linear, {0, 0.3, 0.5, 0.8, 1}},
    {Ease::InSine, {0, 0.108993476, 0.292893219, 0.690983006, 1}},
    {Ease::OutSine, {0, 0.4539905, 0.707106781, 0.951056516, 1}},
    {Ease::InOutSine, {0, 0.206107374, 0.5, 0.904508497, 1}},
    {Ease::InQuad, {0, 0.09, 0.25, 0.64, 1}},
    {Ease::OutQuad, {0, 0.51, 0.75, 0.96, 1}},
    {Ease::InOutQuad, {0, 0.18, 0.5, 0.92, 1}},
    {Ease::InCubic, {0, 0.027, 0.125, 0.512, 1}},
    {Ease::OutCubic, {0, 0.657, 0.875, 0.992, 1}},
    {Ease::InOutCubic, {0, 0.108, 0.5, 0.968, 1}},
    {Ease::InQuart, {0, 0.0081, 0.0625, 0.4096, 1}},
    {Ease::OutQuart, {0, 0.7599, 0.9375, 0.9984, 1}},
    {Ease::InOutQuart, {0, 0.0648, 0.5, 0.9872, 1}},
    {Ease::InQuint, {0, 0.00243, 0.03125, 0.32768, 1}},
    {Ease::OutQuint, {0, 0.83193, 0.96875, 0.99968, 1}},
    {Ease::InOutQuint, {0, 0.03888, 0.5, 0.99488, 1}},
    {Ease::InExpo, {0.0009765625, 0.0078125, 0.03125, 0.25, 1}},
    {Ease::OutExpo, {0, 0.875, 0.96875, 0.99609375, 0.999023438}},
    {Ease::InOutExpo, {0.00048828125, 0.03125, 0.5, 0.9921875, 0.999511719}},
    {Ease::InCirc, {0, 0.0460607986, 0.133974596, 0.4, 1}},
    {Ease::OutCirc, {0, 0.714142843, 0.866025404, 0.979795897, 1}},
    {Ease::InOutCirc, {0, 0.1, 0.5, 0.958257569, 1}},
    {Ease::InElastic, {0, -0.00390625, -0.015625, -0.125, 1}},
    {Ease::OutElastic, {0, 0.875, 1.015625, 1.00195312, 1}},
    {Ease::InOutElastic, {0, 0.0239388888, 0.5, 1.00390625, 1}},
    {Ease::InBack, {0, -0.08019954, -0.0876975, 0.29419776, 1}},
    {Ease::OutBack, {0, 0.90713226, 1.0876975, 1.04645056, 1}},
    {Ease::InOutBack, {0, -0.078833484, 0.5, 1.09255566, 1}},
    {Ease::InBounce, {0, 0.069375, 0.234375, 0.6975, 1}},
    {Ease::OutBounce, {0, 0.680625, 0.765625, 0.94, 1}},
    {Ease::InOutBounce, {0, 0.045, 0.5, 0.88625, 1}},
    {Ease::Default, {0, 0, 0, 0, 0}},
};

class EaseCalculatorTest : public Testing::PlatformTest {};

TEST_F(EaseCalculatorTest, EveryKindMatchesItsFormulaAtTheEndsAndBetween) {
    // Guards against a row being dropped, as the loop below would pass over a missing kind
    // silently. A new kind needs both a row and a new count.
    ASSERT_EQ(Cases.size(), 32u);
    for (const EaseCase& c : Cases) {
        for (std::size_t i = 0; i < Points.size(); ++i) {
            // The tolerance covers the float arguments and the rounding of the table's decimals;
            // points such as 0.3 have no exact float form.
            EXPECT_NEAR(EaseCalculator::Calculate(c.ease, Points[i]), c.expected[i], 2e-6)
                << "ease " << static_cast<int>(c.ease) << " at " << Points[i];
        }
    }
}

TEST_F(EaseCalculatorTest, DefaultIsZeroEverywhereAndLinearIsTheIdentity) {
    // Zero is expected outside 0..1 too, so Default ignores the time altogether.
    for (float t : {-2.0f, 0.0f, 0.3f, 1.0f, 7.5f}) EXPECT_EQ(EaseCalculator::Calculate(Ease::Default, t), 0.0f);
    EXPECT_EQ(EaseCalculator::Calculate(Ease::Linear, 0.3f), 0.3f);
}

TEST_F(EaseCalculatorTest, ExponentialKindsHaveNoSpecialCasesAtTheEnds) {
    // The plain formula 2^(10t - 10) gives 2^-10 = 0.0009765625 at 0, and OutExpo likewise stops
    // at 1 - 2^-10 at 1. The curves therefore start or end slightly off, and callers can't count
    // on an exact 0 or 1.
    EXPECT_EQ(EaseCalculator::Calculate(Ease::InExpo, 0.0f), 0.0009765625f);
    EXPECT_FLOAT_EQ(EaseCalculator::Calculate(Ease::OutExpo, 1.0f), 0.99902344f);
    // Both halves give 0.5 here, so the curve has no jump at the middle. Their outer ends miss by
    // half as much as the one-sided kinds, 2^-11.
    EXPECT_FLOAT_EQ(EaseCalculator::Calculate(Ease::InOutExpo, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EaseCalculator::Calculate(Ease::InOutExpo, 1.0f), 0.99951172f);
}

TEST_F(EaseCalculatorTest, ElasticKindsAreExactAtTheEnds) {
    for (Ease ease : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}) {
        // The oscillating formula behind the table, -2^(10t - 10) * sin((10t - 10.75) * 2pi / 3),
        // gives about -0.0005 at 0 for InElastic. An exact 0 needs the end to be treated apart.
        EXPECT_EQ(EaseCalculator::Calculate(ease, 0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(EaseCalculator::Calculate(ease, 1.0f), 1.0f) << static_cast<int>(ease);
    }
}

TEST_F(EaseCalculatorTest, BounceReachesOneAtTheEndOfItsFirstArc) {
    // The first arc is 7.5625 * t * t, and 2.75 * 2.75 = 7.5625, so it reaches 1 at t = 1 / 2.75.
    // The same arc gives the table's 0.680625 at 0.3.
    EXPECT_NEAR(EaseCalculator::Calculate(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(EaseCalculator::Calculate(Ease::OutBounce, 1.0f), 1.0f);
}

TEST_F(EaseCalculatorTest, InOutBackDipsBelowZeroThenOvershootsOne) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        float value = EaseCalculator::Calculate(Ease::InOutBack, static_cast<float>(i) / 100.0f);
        // The dip belongs to the first half and the overshoot to the second. The lowest point,
        // about -0.1 near t = 0.24, falls between the table's points, hence the scan in steps of
        // 0.01.
        if (i < 50) lowest = std::min(lowest, value);
        else highest = std::max(highest, value);
    }
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
}

TEST_F(EaseCalculatorTest, TimeIsNotClamped) {
    // Times outside 0..1 go through the formula unchanged: (-1) * (-1) = 1 for InQuad, and 1 - (1
    // - 2)^3 = 2 for OutCubic.
    EXPECT_FLOAT_EQ(EaseCalculator::Calculate(Ease::Linear, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(EaseCalculator::Calculate(Ease::InQuad, -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(EaseCalculator::Calculate(Ease::OutCubic, 2.0f), 2.0f);
}

TEST_F(EaseCalculatorTest, ValueOutsideTheEnumerationFailsAnAssertionAndEasesLinearly) {
    Testing::ConsoleCapture console;
    // The call still returns after the failed assertion, giving back the time as Linear would. The
    // capture is set up first so that it sees both messages, one for each bad value.
    EXPECT_EQ(EaseCalculator::Calculate(static_cast<Ease>(32), 0.4f), 0.4f);
    EXPECT_EQ(EaseCalculator::Calculate(static_cast<Ease>(-1), 0.6f), 0.6f);
    EXPECT_EQ(console.Matching("ArgumentOutOfRangeException: 32 is not a valid Ease.").size(), 1u);
    EXPECT_EQ(console.Matching("ArgumentOutOfRangeException: -1 is not a valid Ease.").size(), 1u);
}

}  // namespace
