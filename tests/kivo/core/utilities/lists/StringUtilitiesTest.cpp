/*
 * Exercises the blank-text check and the wrapping of text in a colour tag. Both run over tables of
 * named cases, where the name becomes part of the test's name, and separate tests cover missing
 * text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "kivo/core/utilities/lists/StringUtilities.h"

namespace {

using Kivo::Core::Utilities::TypeUtilities::StringUtilities;
using Platform::Color;

struct BlankCase {
    const char* name;
    // A view carries its own length, which lets one case hold a single NUL character.
    std::string_view text;
    bool blank;
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const BlankCase& c, std::ostream* out) { *out << c.name; }

class IsNullOrWhitespaceTest : public ::testing::TestWithParam<BlankCase> {};

TEST_P(IsNullOrWhitespaceTest, CountsUnicodeWhiteSpaceAsBlank) {
    EXPECT_EQ(StringUtilities::IsNullOrWhitespace(GetParam().text), GetParam().blank);
}

// The text is read as UTF-8: the bytes C2 A0 form a no-break space, but A0 alone is malformed and
// not blank. A blank followed by a cut-off sequence is not blank either.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsNullOrWhitespaceTest,
    ::testing::Values(BlankCase{"Empty", "", true}, BlankCase{"BlanksAndTabs", "  \t \t", true},
                      BlankCase{"LineBreaks", "\r\n\v\f", true}, BlankCase{"LetterBetweenBlanks", " a ", false},
                      BlankCase{"NoBreakSpace", "\xC2\xA0", true}, BlankCase{"NextLine", "\xC2\x85", true},
                      BlankCase{"OghamSpace", "\xE1\x9A\x80", true}, BlankCase{"EmSpace", " \xE2\x80\x83 ", true},
                      BlankCase{"LineSeparator", "\xE2\x80\xA8", true},
                      BlankCase{"IdeographicSpace", "\xE3\x80\x80", true},
                      BlankCase{"ZeroWidthSpaceIsNotWhiteSpace", "\xE2\x80\x8B", false},
                      BlankCase{"NulIsNotWhiteSpace", std::string_view("\0", 1), false},
                      BlankCase{"TruncatedSequence", " \xE2\x80", false},
                      BlankCase{"LoneContinuationByte", "\xA0", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringUtilitiesTest, MissingTextIsBlank) {
    EXPECT_TRUE(StringUtilities::IsNullOrWhitespace(std::nullopt));
    // The cast makes this a null C string, a different argument type from std::nullopt.
    EXPECT_TRUE(StringUtilities::IsNullOrWhitespace(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(StringUtilities::IsNullOrWhitespace(std::string("x")));
}

struct ColorCase {
    const char* name;
    Color color;
    // The six expected digits, two per channel.
    const char* digits;
};

void PrintTo(const ColorCase& c, std::ostream* out) { *out << c.name; }

class ToHtmlColoredTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ToHtmlColoredTest, WritesRedGreenBlueAsUpperCaseHexAndIgnoresAlpha) {
    EXPECT_EQ(StringUtilities::ToHtmlColored("Hi", GetParam().color),
              std::string("<color=#") + GetParam().digits + ">Hi</color>");
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A channel is clamped to 0 to 1, scaled by 255 and rounded: 0.2 gives 51, which is 33 in hex.
// 127.5 rounds to 128, hence 80, while 2.5 and 1.5 both round to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToHtmlColoredTest,
    ::testing::Values(ColorCase{"PureRedHalfAlpha", {1, 0, 0, 0.5f}, "FF0000"},
                      ColorCase{"Mixed", {0.2f, 0.4f, 0.6f, 1}, "336699"},
                      // 0.5 * 255 = 127.5 and 2.5 / 255 * 255 = 2.5 go to the even neighbour.
                      ColorCase{"HalfwayGoesToEven", {0.5f, 2.5f / 255.0f, 1.5f / 255.0f, 1}, "800202"},
                      ColorCase{"OutOfRangeIsClamped", {2.0f, -1.0f, 1.0001f, 1}, "FF00FF"},
                      ColorCase{"NaNIsZero", {NaN, 1, 0, 1}, "00FF00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringUtilitiesTest, MissingTextLeavesTheTagsEmpty) {
    // The colour is still written when there is no text.
    EXPECT_EQ(StringUtilities::ToHtmlColored(static_cast<const char*>(nullptr), Color{0, 0, 1, 1}),
              "<color=#0000FF></color>");
    EXPECT_EQ(StringUtilities::ToHtmlColored(std::nullopt, Color{0, 0, 1, 1}), "<color=#0000FF></color>");
}

}  // namespace
