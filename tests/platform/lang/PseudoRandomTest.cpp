/*
 * Checks the range of the generator's draws and how seeds make them repeat, either through a seed
 * given to one generator or through a test seed that governs the unseeded ones made after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/lang/PseudoRandom.h"
#include "support/PlatformTest.h"

namespace {

using Platform::PseudoRandom;

class PseudoRandomTest : public Testing::PlatformTest {};

// Takes the generator by reference, so each draw advances the caller's sequence.
std::vector<int> Draw(PseudoRandom& random, int count) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) keys.push_back(random.Next());
    return keys;
}

TEST_F(PseudoRandomTest, KeysAreNonNegativeAndBoundedDrawsStayInRange) {
    PseudoRandom random;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_GE(random.Next(), 0);
        const int bounded = random.Next(7);
        EXPECT_GE(bounded, 0);
        EXPECT_LT(bounded, 7);
        const double unit = random.NextDouble();
        EXPECT_GE(unit, 0.0);
        EXPECT_LT(unit, 1.0);
    }
    // A bound of zero or less leaves no valid range, and the result is 0.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-3), 0);
}

TEST_F(PseudoRandomTest, ATestSeedReplaysTheUnseededGeneratorsInOrder) {
    PseudoRandom::SetSeedForTests(42);
    PseudoRandom first;
    PseudoRandom second;
    const std::vector<int> firstKeys = Draw(first, 8);
    const std::vector<int> secondKeys = Draw(second, 8);
    EXPECT_NE(firstKeys, secondKeys) << "each generator made afterwards has a sequence of its own";

    // Setting the seed again also restarts the order: the first generator made after it repeats
    // the first one above, and the second repeats the second.
    PseudoRandom::SetSeedForTests(42);
    PseudoRandom firstAgain;
    PseudoRandom secondAgain;
    EXPECT_EQ(Draw(firstAgain, 8), firstKeys);
    EXPECT_EQ(Draw(secondAgain, 8), secondKeys);
}

TEST_F(PseudoRandomTest, ASeededGeneratorReplaysItsSeedAndANewEngineForgetsTheTestSeed) {
    PseudoRandom a(7), b(7);
    EXPECT_EQ(Draw(a, 5), Draw(b, 5));

    PseudoRandom::SetSeedForTests(1);
    PseudoRandom fixed;
    const std::vector<int> fixedKeys = Draw(fixed, 8);
    // The restart ends the test seed, so the next unseeded generator must not repeat its keys.
    RestartEngine();
    PseudoRandom fresh;
    EXPECT_NE(Draw(fresh, 8), fixedKeys);
}

}  // namespace
