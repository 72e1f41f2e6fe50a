/*
 * Checks the text form of float and double values, and the reading of floats. Tables of values and
 * expected texts run through parameterized tests, one test per row, and both widths are held to
 * the shortest digits that give the same value back. The reader accepts less than the writer
 * produces: it refuses NaN and Infinity.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "platform/lang/FloatText.h"

namespace {

using Platform::FloatText::ToString;

struct FloatCase {
    float value;
    const char* text;
};

// GoogleTest finds this overload through the namespace of FloatCase and uses it to show a failing
// parameter, which would otherwise appear as raw bytes.
void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.text; }

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

// Shortest means as few digits as still identify the float: 123456792 needs only 12345679, so a
// zero fills the last place and the text is 123456790. Floats keep fixed notation at 100000000 and
// 0.0001, and switch to an exponent of at least two digits at 1E+09 and 1E-05.
TEST_P(FloatTextTest, PrintsTheShortestRoundTripForm) { EXPECT_EQ(ToString(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatTextTest,
    ::testing::Values(FloatCase{1.5f, "1.5"}, FloatCase{1.0f, "1"}, FloatCase{-2.25f, "-2.25"},
                      FloatCase{0.1f, "0.1"}, FloatCase{1.0f / 3.0f, "0.33333334"}, FloatCase{0.0f, "0"},
                      FloatCase{-0.0f, "-0"}, FloatCase{0.0001f, "0.0001"}, FloatCase{0.00001f, "1E-05"},
                      FloatCase{0.000123f, "0.000123"}, FloatCase{100000000.0f, "100000000"},
                      FloatCase{1e9f, "1E+09"}, FloatCase{123456792.0f, "123456790"},
                      FloatCase{16777216.0f, "16777216"}, FloatCase{1.5e20f, "1.5E+20"},
                      FloatCase{-3.4028235e38f, "-3.4028235E+38"}, FloatCase{1e-45f, "1E-45"},
                      FloatCase{std::numeric_limits<float>::infinity(), "Infinity"},
                      FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"},
                      FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

// Kept apart from FloatCase so that the double overload is called. A widened 0.1f shows the
// difference: as a double it needs 0.10000000149011612, not 0.1.
struct DoubleCase {
    double value;
    const char* text;
};

void PrintTo(const DoubleCase& c, std::ostream* out) { *out << c.text; }

class DoubleTextTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleTextTest, PrintsTheShortestRoundTripForm) {
    EXPECT_EQ(ToString(GetParam().value), GetParam().text);
    char buffer[Platform::FloatText::MaxLength];
    // The string is built from the returned length, so no terminating zero is expected in the
    // buffer. MaxLength has to cover at least the 23 characters of the largest double.
    const std::size_t length = Platform::FloatText::WriteTo(buffer, GetParam().value);
    EXPECT_EQ(std::string(buffer, length), GetParam().text);
}

// Fixed notation up to 15 integer digits or the digit count, whichever is larger.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleTextTest,
    ::testing::Values(DoubleCase{0.5, "0.5"}, DoubleCase{5.0, "5"}, DoubleCase{0.1, "0.1"},
                      DoubleCase{1.0 / 3.0, "0.3333333333333333"}, DoubleCase{-0.0, "-0"},
                      DoubleCase{0.0001, "0.0001"}, DoubleCase{0.00001, "1E-05"}, DoubleCase{1e14, "100000000000000"},
                      DoubleCase{1e15, "1E+15"}, DoubleCase{12345678901234568.0, "12345678901234568"},
                      DoubleCase{1.2345678901234568e17, "1.2345678901234568E+17"},
                      DoubleCase{1.7976931348623157e308, "1.7976931348623157E+308"},
                      DoubleCase{5e-324, "5E-324"}, DoubleCase{0.1f, "0.10000000149011612"},
                      DoubleCase{std::numeric_limits<double>::infinity(), "Infinity"},
                      DoubleCase{-std::numeric_limits<double>::infinity(), "-Infinity"},
                      DoubleCase{std::numeric_limits<double>::quiet_NaN(), "NaN"}));

}  // namespace

namespace {

// Blanks around the number and a missing integer part are accepted, while a comma or trailing
// letters refuse the whole text. Values too large become infinity with their sign, and values too
// small become 0, so neither counts as a failure.
TEST(FloatTextTest, ReadsTheInvariantForm) {
    using Platform::FloatText::TryParse;
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"1.5", 1.5f},
        {" -2 ", -2.0f},
        {".5e1", 5.0f},
        {"1e39", std::numeric_limits<float>::infinity()},  // past the float range
        {"-1e400", -std::numeric_limits<float>::infinity()},  // past the double range too
        {"1e-400", 0.0f},
        {"1,5", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"1.5x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TryParse(c.text), c.value) << c.text;
}

}  // namespace
