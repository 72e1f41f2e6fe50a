// The SDK's PCG32 generator: the reference sequence, the default stream, the scaling by 2^32 - 1
// and the widest ranges.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "sdk/core/tools/PCGRandom.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::PCGRandom;

// The inverse of the odd multiplier modulo 2^64 (Newton's iteration doubles the good bits).
std::uint64_t InverseOfMultiplier() {
    // An odd number is its own inverse modulo 8, so the multiplier starts with 3 good bits. Five
    // rounds give 6, 12, 24, 48 and 96, which covers 64; four would stop at 48.
    std::uint64_t inverse = PCGRandom::MULTIPLIER;
    for (int i = 0; i < 5; ++i) inverse *= 2 - PCGRandom::MULTIPLIER * inverse;
    return inverse;
}

// A generator on stream 0 whose next draw is 0xFFFFFFFF: a state with bits 41 to 58 set (no
// rotation, and every output bit 1 after the xorshift).
PCGRandom DrawingAllOnesNext() {
    // The output takes bits 27 to 58 of the state xored with itself shifted right by 18. The
    // shifted copy fills bits 23 to 40 and the state bits 41 to 58, so all 32 are 1; the top five
    // bits are 0, hence no rotation.
    const std::uint64_t state = (1ULL << 59) - (1ULL << 41);
    // Solves the seeding for the seed: stream 0 has the increment 1, so state = (seed + 1) x
    // multiplier + 1 modulo 2^64.
    const std::uint64_t seed = (state - 1) * InverseOfMultiplier() - 1;
    PCGRandom random(seed, 0);
    EXPECT_EQ(random.state, state);
    return random;
}

TEST(PCGRandomTest, SeedAndStreamGiveTheReferenceSequence) {
    PCGRandom random(42ULL, 54ULL);
    EXPECT_EQ(random.NextUInt32(), 0xa15c02b7u);
    EXPECT_EQ(random.NextUInt32(), 0x7b47f409u);
    EXPECT_EQ(random.NextUInt32(), 0xba1d3330u);
    PCGRandom same(42ULL, 54ULL), again(42ULL, 54ULL), otherStream(42ULL, 55ULL);
    std::vector<std::uint32_t> a, b, c;
    for (int i = 0; i < 8; ++i) {
        a.push_back(same.NextUInt32());
        b.push_back(again.NextUInt32());
        c.push_back(otherStream.NextUInt32());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c) << "only the stream differs";
}

TEST(PCGRandomTest, TheDefaultStreamSeedsWithItsConstantAndTheSignOfAnIntSeed) {
    PCGRandom seeded(7);
    EXPECT_EQ(seeded.increment, PCGRandom::DEFAULT_INCREMENT);
    EXPECT_EQ(seeded.state, 7 * PCGRandom::MULTIPLIER + 0x1A08EE1184BA6D32ULL);
    PCGRandom negative(-1);
    // Widened without its sign, -1 would fill just the low 32 bits and give another state.
    EXPECT_EQ(negative.state, ~0ULL * PCGRandom::MULTIPLIER + 0x1A08EE1184BA6D32ULL) << "-1 widens to all ones";
    PCGRandom unseeded;
    EXPECT_EQ(unseeded.increment, PCGRandom::DEFAULT_INCREMENT);
}

TEST(PCGRandomTest, TheLargestOutputReachesTheUpperBound) {
    struct Case {
        const char* name;
        std::int32_t min, max, expected;
    };
    // The largest output scales to exactly 1, so the whole span is added to the first bound.
    // Reversed, the span is |1 - 5| = 4 and 5 + 4 = 9. For the full range it is 2^32 - 1, more
    // than a signed 32-bit number holds.
    const Case cases[] = {
        {"0 to 10", 0, 10, 10},
        {"reversed: 4 counted up from 5", 5, 1, 9},
        {"the whole int range", INT_MIN, INT_MAX, INT_MAX},
        {"an empty range", 3, 3, 3},
    };
    for (const Case& c : cases) {
        // A new generator for each case, because just its next draw is known to be all ones.
        PCGRandom random = DrawingAllOnesNext();
        EXPECT_EQ(random.NextInt(c.min, c.max), c.expected) << c.name;
    }
    PCGRandom random = DrawingAllOnesNext();
    EXPECT_EQ(random.NextUInt(1000), 1000u);
}

TEST(PCGRandomTest, OrdinaryDrawsStayInTheirRanges) {
    PCGRandom random(42ULL, 54ULL);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.NextInt(0, 10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10) << "10 needs the output 0xFFFFFFFF";
        seen.insert(value);
        const int reversed = random.NextInt(5, 1);
        ASSERT_GE(reversed, 5);
        ASSERT_LE(reversed, 9);
        const std::int64_t wide = random.NextInt(INT_MIN, INT_MAX);
        ASSERT_GE(wide, INT_MIN);
        const float percentage = random.NextPercentage();
        ASSERT_GE(percentage, 0.0f);
        ASSERT_LT(percentage, 1.0f);
    }
    EXPECT_EQ(seen.size(), 10u);
    // The first draw of the reference sequence scaled: 0xa15c02b7 / (2^32 - 1) x 10 = 6.30...
    EXPECT_EQ(PCGRandom(42ULL, 54ULL).NextInt(0, 10), 6);
    // 0.6303 x 200 = 126.06, cut to 126.
    EXPECT_EQ(PCGRandom(42ULL, 54ULL).NextInt(-100, 100), -100 + 126);
}

TEST(PCGRandomTest, GuidBasedSeedsDifferAndTheDefaultInstanceIsShared) {
    EXPECT_NE(PCGRandom::GuidBasedSeed(), PCGRandom::GuidBasedSeed());
    EXPECT_EQ(&PCGRandom::Default(), &PCGRandom::Default());
}

}  // namespace
}  // namespace SdkTests
