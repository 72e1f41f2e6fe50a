/*
 * Runs one table of version pairs through CompareVersions and checks the exact number returned.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/core/tools/OstrelParser.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::OstrelParser;

TEST(OstrelParserTest, VersionsCompareByNumbersThenLettersThenTrailingNumbers) {
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    // The result is the first difference, not just a sign: "3.0" against "1.5" gives 3 - 1 = 2. A
    // blank version equals any here, and 99999999999, too big for an int, counts as 0.
    const Case cases[] = {
        {"1.2", "1.2.0", 0},          {"1.10", "1.9", 1},          {"2.0", "2.0b", 1},
        {"2.0b", "2.0", -1},          {"2.0a1", "2.0a3", -2},       {"1.2", "", 0},
        {"  ", "1.0", 0},             {"1..2", "1.2", 0},           {"3.0", "1.5", 2},
        {"1.0-beta", "1.0_beta", 0},  {"1.0rc1", "1.0RC1", 0},      {"1.0a", "1.0b", -1},
        {"99999999999.1", "0.1", 0},  {"1.2147483647", "1.0", 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OstrelParser::CompareVersions(c.first, c.second), c.expected) << c.first << " vs " << c.second;
}

}  // namespace
}  // namespace SdkTests
