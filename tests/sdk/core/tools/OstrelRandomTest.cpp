/*
 * Checks the length, alphabet and repeatability of random hex texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/math/Random.h"
#include "sdk/core/tools/OstrelRandom.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::OstrelRandom;

TEST(OstrelRandomTest, TextsAreHexCharactersAndASeedReplaysItsText) {
    const std::string drawn = OstrelRandom::GetHash(64);
    EXPECT_EQ(drawn.size(), 64u);
    EXPECT_EQ(drawn.find_first_not_of("abcdef0123456789"), std::string::npos) << drawn;
    EXPECT_EQ(OstrelRandom::GetHash(32, 7), OstrelRandom::GetHash(32, 7));
    EXPECT_NE(OstrelRandom::GetHash(32, 7), OstrelRandom::GetHash(32, 8));
    EXPECT_EQ(OstrelRandom::GetHash(0), "");
    // A negative length must give an empty text, not wrap round to a huge size.
    EXPECT_EQ(OstrelRandom::GetHash(-3, 1), "");
    // The unseeded form follows the engine's shared generator.
    Platform::Random::InitState(5);
    const std::string first = OstrelRandom::GetHash(16);
    // The first draw moved the shared generator on, so the same state is set again before the
    // second.
    Platform::Random::InitState(5);
    EXPECT_EQ(OstrelRandom::GetHash(16), first);
}

}  // namespace
}  // namespace SdkTests
