/*
 * Runs a table of colour strings through the HTML colour parser: hex with 3, 4, 6 or 8 digits
 * after a hash, and names in either case. Other forms give no value.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/ColorUtility.h"

namespace {

using Platform::Color;
using Platform::ColorUtility::TryParseHtmlString;

TEST(ColorUtilityTest, ReadsTheHtmlForms) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // 128 / 255 is about 0.502, not 0.5. Short forms double each digit, so 8 means 0x88.
    const float half = 0x80 / 255.0f;
    const Case cases[] = {
        {"#FF0000FF", Color{1, 0, 0, 1}},
        {"#ff000080", Color{1, 0, 0, half}},
        {"#00FF00", Color{0, 1, 0, 1}},
        {"#F00", Color{1, 0, 0, 1}},
        {"#0F08", Color{0, 1, 0, 0x88 / 255.0f}},
        {"Red", Color{1, 0, 0, 1}},
        {"grey", Color{half, half, half, 1}},
        {"MAGENTA", Color{1, 0, 1, 1}},
        {"FF0000FF", std::nullopt},
        {"#FF0000F", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"reddish", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TryParseHtmlString(c.text), c.color) << c.text;
}

}  // namespace
