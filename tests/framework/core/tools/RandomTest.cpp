/*
 * Pins two random generators to exact outputs and then checks how those outputs are scaled to a
 * range. For PCGRandom the tests cover seeding, the extreme output at the edges of a range, and
 * two equal seeds running in step. For RandomJava they compare whole sequences for several bounds
 * and check the refusal of bounds below one. Each generator advances with its draws, so a test
 * that depends on the first output needs a fresh instance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/core/tools/PCGRandom.h"
#include "framework/core/tools/RandomJava.h"
#include "platform/object/Exceptions.h"

namespace FrameworkTests {
namespace {

using Velmo::Tamber::Tools::PCGRandom;
using Velmo::Tamber::Tools::RandomJava;

// A seed on sequence 0 whose first output is 4294967295, the one output that scales to the whole
// span.
constexpr std::uint64_t AllOnesFirst = 13687431201205128378ULL;

TEST(PCGRandomTest, TheSeed42AndSequence54GiveTheReferenceOutputs) {
    PCGRandom random(42u, 54u);
    std::vector<std::uint32_t> outputs;
    for (int i = 0; i < 6; ++i) outputs.push_back(random.NextUInt32());
    EXPECT_EQ(outputs, (std::vector<std::uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b,
                                                   0xcbed606e}));
}

TEST(PCGRandomTest, TheDefaultStreamStartsAtTheSeedTimesTheMultiplierPlusItsConstant) {
    // The outputs of the state 42 x 6364136223846793005 + 1876011003808476466 on the default stream.
    PCGRandom random(42);
    std::vector<std::uint32_t> outputs;
    for (int i = 0; i < 4; ++i) outputs.push_back(random.NextUInt32());
    EXPECT_EQ(outputs, (std::vector<std::uint32_t>{0xc2f57bd6, 0x6b07c4a9, 0x72b7b29b, 0x44215383}));
}

TEST(PCGRandomTest, AnIntSeedIsWidenedWithItsSignOntoTheDefaultStream) {
    struct Case {
        std::int32_t seed;
        std::uint64_t widened;
    };
    // Sign extension turns -1 into 64 one bits. Widening without the sign would give 4294967295
    // and another sequence.
    for (const Case& c : {Case{42, 42}, Case{-1, ~std::uint64_t{0}}}) {
        PCGRandom byInt(c.seed);
        PCGRandom onTheDefaultStream(c.widened, PCGRandom::SHIFTED_INCREMENT);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(byInt.NextUInt32(), onTheDefaultStream.NextUInt32()) << c.seed;
    }
}

TEST(PCGRandomTest, TheAllOnesOutputGivesTheLastValueBelowMaxAndMaxItselfOnlyToNextUInt) {
    PCGRandom first(AllOnesFirst, 0);
    // The cases below prove something only if this seed really starts with all ones, so the test
    // stops here otherwise.
    ASSERT_EQ(first.NextUInt32(), 0xFFFFFFFFu);
    struct Case {
        std::int32_t min, max, expected;
    };
    // The top output gives min plus the distance minus one: for -5 and 5 that is -5 + 9 = 4. With
    // max below min the distance 5 still counts upwards from min, 10 + 4 = 14, and an empty range
    // gives min.
    for (const Case& c : {Case{0, 10, 9}, Case{-5, 5, 4}, Case{10, 5, 14}, Case{0, 1, 0}, Case{5, 5, 5}}) {
        // Only the first output is all ones, so each case needs its own generator.
        PCGRandom random(AllOnesFirst, 0);
        EXPECT_EQ(random.NextInt(c.min, c.max), c.expected) << c.min << ".." << c.max;
    }
    PCGRandom forUInt(AllOnesFirst, 0);
    EXPECT_EQ(forUInt.NextUInt(10), 10u);
    PCGRandom forPercentage(AllOnesFirst, 0);
    EXPECT_FLOAT_EQ(forPercentage.NextPercentage(), 0.9999f);
}

TEST(PCGRandomTest, SequencesRepeatAndStayInTheirRanges) {
    // Both generators must make the same calls in the same order; an extra draw on one side would
    // shift everything after it.
    PCGRandom a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t value = a.NextInt(-3, 3);
        ASSERT_EQ(value, b.NextInt(-3, 3));
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        const float percentage = a.NextPercentage();
        ASSERT_EQ(percentage, b.NextPercentage());
        ASSERT_GE(percentage, 0.0f);
        ASSERT_LT(percentage, 1.0f);
    }
    // Comparing addresses shows that Default hands out one shared object.
    EXPECT_EQ(&PCGRandom::Default(), &PCGRandom::Default());
}

// The values the Java platform's generator gives for the seed 42, by its documented algorithm.
TEST(RandomJavaTest, NextIntMatchesTheJavaGeneratorForPowersOfTwoAndOtherBounds) {
    struct Case {
        std::int32_t bound;
        std::vector<std::int32_t> values;
    };
    // The first 31-bit draw for seed 42 is 1562431130. Modulo 10 it gives 0; for the powers of two
    // the high bits count, so 16 gives 11 and 1 << 30 gives its half, 781215565.
    const Case cases[] = {
        {10, {0, 3, 8, 4, 0, 5}},
        {16, {11, 0, 10, 0, 4, 15}},
        {100, {30, 63, 48, 84, 70, 25}},
        {1 << 30, {781215565, 58696381, 733605624, 51474442, 331484985, 1011543762}},
        // The first draw falls in the uneven top range and is drawn again.
        {1500000000, {117392763, 1467211248, 102948884, 662969970, 595021505, 1429255519}},
    };
    for (const Case& c : cases) {
        // Each listed sequence begins at the first draw after seeding.
        RandomJava random(42);
        std::vector<std::int32_t> values;
        for (std::size_t i = 0; i < c.values.size(); ++i) values.push_back(random.NextInt(c.bound));
        EXPECT_EQ(values, c.values) << c.bound;
    }
}

TEST(RandomJavaTest, ABoundBelowOneIsRefused) {
    RandomJava random(42);
    for (std::int32_t bound : {0, -3}) {
        try {
            // A plain try block is used because the message is checked as well as the type. The
            // failure after this call is reached only when nothing was thrown, and the loop still
            // goes on to the next bound.
            random.NextInt(bound);
            ADD_FAILURE() << bound << " was accepted";
        } catch (const Platform::ArgumentException& exception) {
            EXPECT_STREQ(exception.what(), "n must be positive");
        }
    }
}

}  // namespace
}  // namespace FrameworkTests
