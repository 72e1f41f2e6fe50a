/*
 * Checks how Font loads faces, measures glyphs and falls back between styles. The failure cases
 * build their own Font and expect an exception, while the metrics case goes through the shared
 * Font::Default(), so it may meet glyphs that are already rasterised. Sizes are mostly compared
 * with one another instead of with fixed numbers, so no face's own measurements are built in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/object/Exceptions.h"
#include "platform/render/Font.h"

namespace RenderTests {
namespace {

using Platform::Font;
using Platform::FontFiles;
using Platform::FontStyle;

TEST(FontTest, MissingOrBrokenFilesAreClearErrors) {
    try {
        Font font("/nonexistent/folder/Missing.ttf");
        FAIL() << "a missing file loads";
    } catch (const Platform::IOException& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/folder/Missing.ttf"), std::string::npos) << error.what();
    }

    // The process id keeps test processes that run at the same time from writing or removing one
    // another's file.
    const std::filesystem::path notAFont =
        std::filesystem::temp_directory_path() / ("not_a_font_" + std::to_string(::getpid()) + ".ttf");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Font opens it.
    std::ofstream(notAFont) << "plain text, not a font";
    EXPECT_THROW(Font font(notAFont), Platform::IOException);
    std::filesystem::remove(notAFont);

    // Starting from a working set leaves the italic path as the only reason to fail.
    FontFiles files = Font::DefaultFiles();
    files.italic = "/nonexistent/Italic.ttf";
    EXPECT_THROW(Font font(files), Platform::IOException) << "every named face must exist";
    EXPECT_THROW(Font font(FontFiles{}), Platform::ArgumentException);
}

TEST(FontTest, GlyphMetricsFollowSizeAndStyle) {
    Font& font = Font::Default();
    const Platform::Glyph& small = font.GetGlyph(U'm', 20, FontStyle::Normal);
    const Platform::Glyph& large = font.GetGlyph(U'm', 40, FontStyle::Normal);
    EXPECT_GT(small.advance, 0);
    // Doubling the size doubles the advance only roughly, as either one may be rounded.
    EXPECT_NEAR(large.advance, 2 * small.advance, 2.0f);
    EXPECT_GT(large.height, small.height);
    EXPECT_EQ(&font.GetGlyph(U'm', 20, FontStyle::Normal), &small) << "a glyph is rasterised once and kept";
    EXPECT_GT(font.GetGlyph(U'm', 20, FontStyle::Bold).advance, small.advance) << "bold comes from its own face";

    const Platform::Glyph& space = font.GetGlyph(U' ', 20, FontStyle::Normal);
    EXPECT_GT(space.advance, 0);
    EXPECT_TRUE(space.Mask().IsEmpty());

    EXPECT_FALSE(font.HasCharacter(U'\uE000'));
    EXPECT_EQ(font.GetGlyph(U'\uE000', 20, FontStyle::Normal).index, 0u) << "the missing-character box";

    Platform::FontMetrics metrics = font.GetMetrics(20, FontStyle::Normal);
    EXPECT_GT(metrics.ascender, 0);
    EXPECT_LT(metrics.descender, 0);
    // The descender is negative, so subtracting it adds its depth: 18 and -5 need a line of at
    // least 23.
    EXPECT_GE(metrics.lineHeight, metrics.ascender - metrics.descender);
}

TEST(FontTest, AStyleWithoutAFaceUsesTheRegularOne) {
    Font font(Font::DefaultFiles().regular);
    EXPECT_FALSE(font.HasStyle(FontStyle::Bold));
    EXPECT_EQ(font.GetGlyph(U'm', 20, FontStyle::Bold).advance, font.GetGlyph(U'm', 20, FontStyle::Normal).advance);
    EXPECT_EQ(font.GetGlyph(U'a', 0, FontStyle::Normal).advance, font.GetGlyph(U'a', 1, FontStyle::Normal).advance)
        << "sizes below 1 are clamped";
}

}  // namespace
}  // namespace RenderTests
