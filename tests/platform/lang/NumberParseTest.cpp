/*
 * Checks how text is read as signed, unsigned and floating-point numbers under a set of style
 * flags. Each table pairs a text and its styles with the expected value, where nullopt means that
 * the text is refused. The same text can change meaning with the flags: 1,5 is refused as a plain
 * integer and read as 15 once separators are allowed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/lang/NumberParse.h"

namespace {

using Platform::NumberStyles;
namespace NumberParse = Platform::NumberParse;

// Adds separators to the Float set but still no trailing sign, so 1.5- is refused here and
// accepted under Any.
constexpr auto Thousands = NumberStyles::Float | NumberStyles::AllowThousands;

struct IntegerCase {
    const char* text;
    NumberStyles styles;
    std::optional<std::int64_t> expected;
};

// Separators are skipped without checking group sizes, so 1,,000 is 1000. A fraction or exponent
// is fine as long as the result is whole: 1.5e1 gives 15, and 1.5 is refused. The currency sign is
// split from the 5 in the source because a hex escape would otherwise take that digit in.
TEST(NumberParseTest, IntegersByStyle) {
    const IntegerCase cases[] = {
        {"12", NumberStyles::Integer, 12},
        {" \t-12\n", NumberStyles::Integer, -12},
        {"+7", NumberStyles::Integer, 7},
        {"1,5", NumberStyles::Integer, std::nullopt},
        {"12-", NumberStyles::Integer, std::nullopt},
        {"", NumberStyles::Integer, std::nullopt},
        {"-", NumberStyles::Integer, std::nullopt},
        {"- 5", NumberStyles::Any, std::nullopt},  // no blank after the sign
        {"1,5", NumberStyles::Any, 15},
        {"1,,000", NumberStyles::Any, 1000},
        {",5", NumberStyles::Any, std::nullopt},  // a separator needs a digit before it
        {"12-", NumberStyles::Any, -12},
        {"12 -", NumberStyles::Any, -12},
        {"(12)", NumberStyles::Any, -12},
        {"(12", NumberStyles::Any, std::nullopt},
        {"\xC2\xA4" "5", NumberStyles::Any, 5},
        {"1e3", NumberStyles::Any, 1000},
        {"1.5e1", NumberStyles::Any, 15},
        {"1.0", NumberStyles::Any, 1},
        {"1.", NumberStyles::Any, 1},
        {"1.5", NumberStyles::Any, std::nullopt},  // an integer must come out whole
        {"1e", NumberStyles::Any, std::nullopt},
        {"12abc", NumberStyles::Any, std::nullopt},
        {"9223372036854775807", NumberStyles::Any, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", NumberStyles::Any, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", NumberStyles::Any, std::nullopt},
        {"99999999999999999999999", NumberStyles::Any, std::nullopt},
        {"-0", NumberStyles::Any, 0},
        {"0000000000000000000000000000042", NumberStyles::Any, 42},
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(NumberParse::TryParseInt64(c.text, c.styles), c.expected) << '"' << c.text << '"';
    // The explicit length keeps the zero characters, which a plain literal would end at. Trailing
    // zeros are ignored, but another character after one makes the text invalid.
    EXPECT_EQ(NumberParse::TryParseInt64(std::string("5\0\0", 3), NumberStyles::Any), 5);
    EXPECT_EQ(NumberParse::TryParseInt64(std::string("5\0x", 3), NumberStyles::Any), std::nullopt);
}

// One past the maximum is refused, with no wrap to 0. A minus sign is not an error by itself: -0
// is 0, and only a negative value is out of range.
TEST(NumberParseTest, UnsignedIntegersKeepTheirRange) {
    EXPECT_EQ(NumberParse::TryParseUInt64("18446744073709551615", NumberStyles::Integer),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(NumberParse::TryParseUInt64("18446744073709551616", NumberStyles::Integer), std::nullopt);
    EXPECT_EQ(NumberParse::TryParseUInt64("-1", NumberStyles::Integer), std::nullopt);
    EXPECT_EQ(NumberParse::TryParseUInt64("-0", NumberStyles::Integer), 0u);
}

struct RealCase {
    const char* text;
    NumberStyles styles;
    std::optional<double> expected;
};

// Overflow gives a signed infinity and underflow gives 0, where the integer readers refuse what
// does not fit. The long texts sit at 1 + 2^-53, halfway between 1 and the next double: the exact
// tie goes to the even neighbour, 1.0, and a single 1 far behind it tips the result up to
// 1.0000000000000002.
TEST(NumberParseTest, RealsByStyle) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const RealCase cases[] = {
        {"1.5", NumberStyles::Any, 1.5},
        {"-2.5e-3", NumberStyles::Any, -2.5e-3},
        {".5", NumberStyles::Any, 0.5},
        {"5.", NumberStyles::Any, 5.0},
        {"1,5", Thousands, 15.0},
        {"1,5", NumberStyles::Float, std::nullopt},
        {" 1E+2 ", Thousands, 100.0},
        {"1.5-", Thousands, std::nullopt},
        {"1.5-", NumberStyles::Any, -1.5},
        {"(1.5)", NumberStyles::Any, -1.5},
        {"0.1", NumberStyles::Any, 0.1},
        {"1e400", NumberStyles::Any, infinity},
        {"-1e400", NumberStyles::Any, -infinity},
        {"1e-400", NumberStyles::Any, 0.0},
        {"Infinity", NumberStyles::Any, infinity},
        {" -infinity ", NumberStyles::Float, -infinity},
        {"e5", NumberStyles::Any, std::nullopt},
        {"1.2.3", NumberStyles::Any, std::nullopt},
        {"", NumberStyles::Any, std::nullopt},
        {"0.30000000000000004", NumberStyles::Any, 0.30000000000000004},
        // More digits than a double keeps still round correctly, in the plain form and the others.
        {"1.00000000000000011102230246251565404236316680908203125000000000000000000000000000000001",
         NumberStyles::Any, 1.0000000000000002},
        {"+1.00000000000000011102230246251565404236316680908203125", NumberStyles::Any, 1.0},
        {"+1.00000000000000011102230246251565404236316680908203125000000000000000000000000000000001",
         NumberStyles::Any, 1.0000000000000002},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(NumberParse::TryParseDouble(c.text, c.styles), c.expected) << '"' << c.text << '"';
    // NaN is not equal to itself, so it cannot be a row in the table.
    EXPECT_TRUE(std::isnan(*NumberParse::TryParseDouble("NaN", NumberStyles::Any)));
    // -0.0 equals 0.0, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(*NumberParse::TryParseDouble("-0", NumberStyles::Any)));
}

}  // namespace
