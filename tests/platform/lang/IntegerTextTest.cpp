/*
 * Checks how 32-bit integers are written under standard formats, a letter with an optional
 * precision, and under custom digit patterns, and which formats are refused with
 * ArgumentException.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/lang/IntegerText.h"
#include "platform/object/Exceptions.h"

namespace {

using Platform::IntegerText::ToString;

// Hexadecimal shows the 32-bit two's complement, so -1 becomes FFFFFFFF. Pattern digits fill from
// the right, and surplus ones go to the first place: 1234 under 00 stays 1234. A minus goes before
// the whole pattern, as in -(12), and # writes nothing for 0.
TEST(IntegerTextTest, StandardAndCustomFormats) {
    struct Case {
        std::int32_t value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {-1234, "", "-1234"},
        {1234, "G", "1234"},
        {INT32_MIN, "", "-2147483648"},
        {42, "D5", "00042"},
        {-42, "d3", "-042"},
        {7, "D", "7"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N", "-1,234.00"},
        {999, "n1", "999.0"},
        {1234, "F1", "1234.0"},
        {-5, "F", "-5.00"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {7, "000", "007"},
        {1234, "00", "1234"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {12, "#,##0", "12"},
        {0, "#", ""},
        {-5, "#", "-5"},
        {5, "0.00", "5.00"},
        {5, "0.#", "5"},
        {5, ".00", "5.00"},
        {5, "abc", "abc"},
        {3, "x 0 left", "x 3 left"},
        {3, "'#'0", "#3"},
        {3, "\\#0", "#3"},
        {1234567890, "(000) 000-0000", "(123) 456-7890"},
        {-12, "(00)", "-(12)"},
        {5, "0 / 9", "5 / 9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
}

// A precision of 100 is refused, as are pattern sections, percent, exponents and scaling commas.
TEST(IntegerTextTest, FormatsItDoesNotKnowThrow) {
    for (const char* format :
         {"Q", "C", "E2", "P", "G2", "D100", "R123", "0;(0)", "0%", "0E+0", "0,", "#,.00", "'open"})
        EXPECT_THROW(ToString(5, format), Platform::ArgumentException) << format;
}

}  // namespace
