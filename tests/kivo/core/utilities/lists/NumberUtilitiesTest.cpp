/*
 * Checks the byte-to-megabyte conversion and its text, the clamp at zero, rounding up and the
 * absolute value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kivo/core/utilities/lists/NumberUtilities.h"

namespace {

using Kivo::Core::Utilities::TypeUtilities::NumberUtilities;

// A power of two, so dividing by it is exact in float and the tests can compare with EXPECT_EQ.
constexpr float MiB = 1024.0f * 1024.0f;

TEST(NumberUtilitiesTest, WholeMebibytesComeOutExactAndTheTextUsesTheShortFloatForm) {
    EXPECT_EQ(NumberUtilities::ToMb(MiB), 1.0f);
    EXPECT_EQ(NumberUtilities::ToMb(3.0f * MiB), 3.0f);
    EXPECT_EQ(NumberUtilities::ToMbString(1.5f * MiB), "1.5 MB");
    EXPECT_EQ(NumberUtilities::ToMbString(MiB), "1 MB");
    EXPECT_EQ(NumberUtilities::ToMbString(0.0f), "0 MB");
}

TEST(NumberUtilitiesTest, OverZeroClampsNegativesAndNaNToZero) {
    EXPECT_EQ(NumberUtilities::OverZero(-3.0f), 0.0f);
    EXPECT_EQ(NumberUtilities::OverZero(2.5f), 2.5f);
    // NaN compares false with everything, so a check such as value < 0 would let it through.
    EXPECT_EQ(NumberUtilities::OverZero(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(NumberUtilitiesTest, CeilRoundsTowardsPositiveInfinityAndAbsDropsTheSign) {
    EXPECT_EQ(NumberUtilities::Ceil(1.2f), 2.0f);
    EXPECT_EQ(NumberUtilities::Ceil(-1.2f), -1.0f);
    EXPECT_EQ(NumberUtilities::Ceil(3.0f), 3.0f);
    EXPECT_EQ(NumberUtilities::Abs(-4.5f), 4.5f);
}

}  // namespace
