#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/lang/StableHash.h"

namespace {

// Expected values are the 31-multiplier hash over UTF-16 units, worked out independently.
TEST(StableHash, HashesUtf16UnitsWithTheClassicMultiplier) {
    struct Case {
        std::string text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"", 0},
        {"a", 97},
        {"ab", 3105},
        {"IgnoreRefreshInteractability", 2053586539},  // wraps past 32 bits
        {"\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9", 1055431381},  // two-byte sequences: one unit each
        {"\xE6\x97\xA5\xE6\x9C\xAC", 835047},                      // three-byte sequences
        {"\xF0\x9F\x98\x80", 1772899},                              // outside the BMP: a surrogate pair
        {"\xFF", 65533},                                            // a stray byte: U+FFFD
        {"a\xE6\x97" "b", 67898561},  // a cut sequence: U+FFFD for each of its bytes, as Utf16::Length counts
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::StableHash(c.text), c.expected) << c.text;
}

}  // namespace
