#include <gtest/gtest.h>

#include <string>

#include "platform/lang/Utf16.h"

namespace {

namespace Utf16 = Platform::Utf16;

TEST(Utf16Test, LengthCountsCodeUnits) {
    struct Case {
        std::string text;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},          // é
        {"\xE2\x80\xA2", 1},      // •
        {"\xF0\x9F\x98\x80", 2},  // an emoji: a surrogate pair
        {"\xFF", 1},              // a stray byte counts as its replacement character
        {"\xE2\x80", 2},          // a cut sequence: each byte on its own
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16::Length(c.text), c.units) << c.text;
}

TEST(Utf16Test, PrefixNeverSplitsACharacter) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";  // units: a=1, é=1, emoji=2, z=1
    EXPECT_EQ(Utf16::PrefixBytes(text, 0), 0u);
    EXPECT_EQ(Utf16::PrefixBytes(text, 2), 3u);
    EXPECT_EQ(Utf16::PrefixBytes(text, 3), 3u);  // the emoji's two units do not fit
    EXPECT_EQ(Utf16::PrefixBytes(text, 4), 7u);
    EXPECT_EQ(Utf16::PrefixBytes(text, 99), text.size());
}

TEST(Utf16Test, OrdinalOrderIsByCodeUnits) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"a", "b", -1},
        {"b", "a", 1},
        {"abc", "abc", 0},
        {"ab", "abc", -1},
        {"", "", 0},
        {"Z", "a", -1},
        {"\xC3\xA9", "z", 1},                                 // é after z
        {"\xF0\x9F\x98\x80", "\xEF\xBD\xA1", -1},             // an emoji's surrogates sort before U+FF61
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", -1},         // one high surrogate: the low ones decide
    };
    for (const Case& c : cases) {
        const int result = Utf16::CompareOrdinal(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
    }
}

}  // namespace
