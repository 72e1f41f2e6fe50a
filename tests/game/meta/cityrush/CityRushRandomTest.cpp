/*
 * Checks the race's random generator draw by draw against a second implementation, then its range
 * rules and the mixing of its seed. Both generators keep a running state, so they agree only while
 * they are asked for the same draws in the same order. Rival fields can be repeated only if these
 * numbers never change for a given seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "game/meta/cityrush/CityRushRandom.h"
#include "platform/object/Exceptions.h"

namespace CityRushRandomTests {

using ZuvodoRazidav::Meta::CityRush::CityRushRandom;

// The subtractive generator written out from its rules a second time, in 64-bit arithmetic with
// every result taken back to 32 bits as signed 32-bit arithmetic keeps it, to check the game's
// one against.
class Reference {
    // Keeps the low 32 bits and reads them as signed, so 2147483648 becomes -2147483648.
    static std::int64_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

public:
    explicit Reference(std::int64_t seed) {
        const std::int64_t big = 2147483647;
        // The smallest 32-bit value has no positive counterpart in 32 bits, so it is treated as
        // the largest one.
        const std::int64_t sub = seed == std::numeric_limits<std::int32_t>::min() ? big : (seed < 0 ? -seed : seed);
        std::int64_t mj = Wrap(161803398 - sub);
        table.assign(56, 0);
        table[55] = mj;
        std::int64_t mk = 1;
        for (int i = 1; i <= 54; ++i) {
            // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1
            // to 54 once. Slot 55 is already filled and slot 0 stays unused.
            const int ii = (21 * i) % 55;
            table[ii] = mk;
            mk = Wrap(mj - mk);
            if (mk < 0) mk = Wrap(mk + big);
            mj = table[ii];
        }
        for (int k = 1; k <= 4; ++k)
            for (int i = 1; i <= 55; ++i) {
                // Works in place, so the order matters: slot 1 takes from slot 32 as it was, while
                // slot 25 takes from slot 1 after its change.
                table[i] = Wrap(table[i] - table[1 + (i + 30) % 55]);
                if (table[i] < 0) table[i] = Wrap(table[i] + big);
            }
    }
    std::int64_t Sample() {
        const std::int64_t big = 2147483647;
        // Both positions run from 1 to 55 and then return to 1, so the first draw uses slots 1 and
        // 22.
        inext = inext + 1 == 56 ? 1 : inext + 1;
        inextp = inextp + 1 == 56 ? 1 : inextp + 1;
        std::int64_t r = Wrap(table[inext] - table[inextp]);
        // Keeps the scaled fraction below 1, so that Next cannot return its upper bound.
        if (r == big) r = big - 1;
        if (r < 0) r = Wrap(r + big);
        table[inext] = r;
        return r;
    }
    // The fraction is cut, not rounded: half of the range from -1 to 4 is 2.5, which gives -1 + 2
    // = 1.
    int Next(int min, int max) { return min + static_cast<int>(static_cast<double>(Sample()) * (1.0 / 2147483647) * (max - min)); }

private:
    std::vector<std::int64_t> table;
    int inext = 0;
    int inextp = 21;
};

TEST(CityRushRandomTest, DrawsAsTheSubtractiveRulesDoForEverySeedKind) {
    const std::vector<std::int32_t> seeds{0, 1, 73856093, 219371410, -5, 161803398, 2147483647,
                                          std::numeric_limits<std::int32_t>::min(), -2147483647};
    for (std::int32_t seed : seeds) {
        CityRushRandom random(seed);
        Reference reference(seed);
        // 200 draws go round the 55 slots more than three times, so values the generator wrote
        // back itself are compared too.
        for (int i = 0; i < 200; ++i) ASSERT_EQ(random.InternalSample(), reference.Sample()) << seed << " draw " << i;
        for (int i = 0; i < 50; ++i) {
            const int low = -i;
            const int high = 3 * i + 1;
            ASSERT_EQ(random.Next(low, high), reference.Next(low, high)) << seed << " next " << i;
        }
    }
}

TEST(CityRushRandomTest, NegativeSeedsDrawAsTheirAbsoluteValueAndTheSmallestAsTheLargest) {
    CityRushRandom negative(-73856093), positive(73856093);
    CityRushRandom smallest(std::numeric_limits<std::int32_t>::min()), largest(2147483647);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(negative.InternalSample(), positive.InternalSample());
        EXPECT_EQ(smallest.InternalSample(), largest.InternalSample());
    }
}

TEST(CityRushRandomTest, NextStaysInItsRangeAndRefusesAReversedOne) {
    CityRushRandom random(42);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
    }
    // An empty range is allowed and returns its lower bound; only a reversed one throws.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Next(2, 1), Platform::ArgumentOutOfRangeException);
    // A range as wide as the type allows does not overflow.
    const int wide = random.Next(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
    EXPECT_GE(wide, std::numeric_limits<int>::min() / 2);
}

TEST(CityRushRandomTest, TheSeedMixesInstanceStageAndTryWrappingIn32Bits) {
    struct Case {
        int instance, stage, tries;
        std::int32_t seed;
    };
    const std::vector<Case> cases{
        {1, 0, 0, 73856093},
        {2, 1, 1, 219371410},
        {0, 0, 0, 0},
        // 30 * 73856093 wraps past 2^31.
        {30, 2, 7, static_cast<std::int32_t>((30u * 73856093u) ^ (2u * 19349663u) ^ (7u * 83492791u))},
    };
    for (const Case& c : cases) EXPECT_EQ(CityRushRandom::SeedFor(c.instance, c.stage, c.tries), c.seed) << c.instance;
    EXPECT_EQ(147712186 ^ 19349663 ^ 83492791, 219371410);
}

}  // namespace CityRushRandomTests
