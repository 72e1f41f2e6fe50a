/*
 * Checks text layout by reading back the glyph quads that a generator keeps, and drawing by
 * looking at pixels. A test builds settings, calls Populate, and then reads the glyphs and line
 * count or passes the layout to Draw. Populate replaces the kept layout, while the preferred size
 * calls measure text without touching it. Expected positions are mostly derived from those
 * measurements and not written as numbers, so the tests do not depend on the exact metrics of the
 * font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Font.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TextGenerator.h"
#include "support/AllocationCounter.h"

namespace RenderTests {
namespace {

using Platform::Color;
using Platform::Font;
using Platform::FontStyle;
using Platform::GlyphQuad;
using Platform::HorizontalWrapMode;
using Platform::TextAnchor;
using Platform::TextGenerationSettings;
using Platform::TextGenerator;
using Platform::VerticalWrapMode;

constexpr Color White{1, 1, 1, 1};

// The smallest rectangle holding every glyph of the layout.
struct Bounds {
    // The edges start inside out, so the first glyph sets all four. With no glyphs they stay that
    // way, with right less than left.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
};

class TextGeneratorTest : public ::testing::Test {
protected:
    // The default area is large enough that short text neither wraps nor gets cut, so a test meets
    // those effects only when it asks for a smaller width or height.
    TextGenerationSettings Settings(float width = 1000, float height = 1000, int size = 20) {
        TextGenerationSettings settings;
        // The settings hold a plain pointer to the font and do not own it, so the font must
        // outlive the layout's drawing.
        settings.font = &Font::Default();
        settings.fontSize = size;
        settings.generationExtents = {width, height};
        return settings;
    }

    // The characters with ink, in order.
    std::u32string Shown() const {
        std::u32string shown;
        for (const GlyphQuad& glyph : generator.Glyphs()) shown += glyph.character;
        return shown;
    }
    // Lines count from zero at the top. Spaces and line breaks leave no glyph, so two words on one
    // line read as one run of letters.
    std::u32string ShownOnLine(int line) const {
        std::u32string shown;
        for (const GlyphQuad& glyph : generator.Glyphs())
            if (glyph.line == line) shown += glyph.character;
        return shown;
    }
    Bounds Ink() const {
        Bounds b;
        for (const GlyphQuad& g : generator.Glyphs()) {
            // A glyph's position is its lower left corner and y grows upwards, so the size is
            // added to reach the right and top edges.
            b.left = std::min(b.left, g.position.x);
            b.bottom = std::min(b.bottom, g.position.y);
            b.right = std::max(b.right, g.position.x + g.size.x);
            b.top = std::max(b.top, g.position.y + g.size.y);
        }
        return b;
    }

    // GoogleTest builds a new fixture for each test, so no layout carries over from one test to
    // the next. Within a test, the helpers above see the result of the latest Populate.
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, PreferredWidthGrowsWithTextAndSize) {
    const TextGenerationSettings small = Settings(), large = Settings(1000, 1000, 40);
    float a = generator.GetPreferredWidth("a", small), ab = generator.GetPreferredWidth("ab", small);
    float abc = generator.GetPreferredWidth("abc", small);
    EXPECT_GT(a, 0);
    EXPECT_LT(a, ab);
    EXPECT_LT(ab, abc);
    // Twice the font size should give about twice the measure. The factor 1.8 leaves room for
    // metrics that do not scale exactly.
    EXPECT_GT(generator.GetPreferredWidth("abc", large), 1.8f * abc);
    EXPECT_GT(generator.GetPreferredHeight("abc", large), 1.8f * generator.GetPreferredHeight("abc", small));
    EXPECT_EQ(generator.GetPreferredWidth("", small), 0);
    EXPECT_EQ(generator.GetPreferredHeight("", small), 0);
    EXPECT_EQ(generator.GetPreferredWidth("abc   ", small), abc) << "trailing spaces do not widen a line";
}

TEST_F(TextGeneratorTest, PreferredSizesDoNotDisturbThePopulatedLayout) {
    generator.Populate("keep", Settings());
    // The measured texts differ from the kept one in letters, and the second also in line count. A
    // measurement that wrote into the layout would therefore fail one of the checks below.
    generator.GetPreferredWidth("something else entirely", Settings());
    generator.GetPreferredHeight("and\nmore", Settings());
    EXPECT_EQ(Shown(), U"keep");
    EXPECT_EQ(generator.LineCount(), 1);
}

TEST_F(TextGeneratorTest, PreferredHeightWrapsButPreferredWidthDoesNot) {
    const std::string text = "word word word word";
    const float one = generator.GetPreferredWidth(text, Settings());
    const float lineHeight = generator.GetPreferredHeight("word", Settings());
    // Exactly two words fit this width, so the four words need two lines. The height follows the
    // wrapping, while the width is still that of the unbroken text.
    const TextGenerationSettings narrow = Settings(generator.GetPreferredWidth("word word", Settings()));
    EXPECT_EQ(generator.GetPreferredWidth(text, narrow), one);
    EXPECT_EQ(generator.GetPreferredHeight(text, narrow), 2 * lineHeight);
}

TEST_F(TextGeneratorTest, WrappingBreaksAtSpacesWithinTheWidth) {
    const float twoWords = generator.GetPreferredWidth("word word", Settings());
    struct Case {
        std::string name;
        float width;
    };
    // In the exact fit the line is as wide as its area, so the wrapping test has to accept
    // equality. If it did not, each word would land on a line of its own.
    const Case cases[] = {{"exact fit", twoWords}, {"a little room", twoWords + 3}};
    for (const Case& c : cases) {
        TextGenerationSettings settings = Settings(c.width);
        generator.Populate("word word word word", settings);
        EXPECT_EQ(generator.LineCount(), 2) << c.name;
        // The space at the break and the ones inside the lines have no ink, which leaves only the
        // letters.
        EXPECT_EQ(ShownOnLine(0), U"wordword") << c.name;
        EXPECT_EQ(ShownOnLine(1), U"wordword") << c.name;
        // One unit of slack, because a glyph's ink may reach slightly past the width used for the
        // layout.
        EXPECT_LE(Ink().right, c.width + 1) << c.name;
    }
    TextGenerationSettings overflow = Settings(twoWords);
    // The same width that gave two lines above must now be ignored.
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    generator.Populate("word word word word", overflow);
    EXPECT_EQ(generator.LineCount(), 1);
}

TEST_F(TextGeneratorTest, AWordWiderThanTheLineBreaksWhereItOverflows) {
    // Half a unit more than five letters need is too little for a sixth. There is no space to
    // break at, so the word itself is split after "e".
    generator.Populate("abcdefghij", Settings(generator.GetPreferredWidth("abcde", Settings()) + 0.5f));
    EXPECT_EQ(ShownOnLine(0), U"abcde");
    EXPECT_EQ(ShownOnLine(1), U"fghij");
}

TEST_F(TextGeneratorTest, LineBreaksAndLineSpacingPlaceLines) {
    TextGenerationSettings settings = Settings();
    generator.Populate("a\r\nb\n\nc", settings);
    EXPECT_EQ(generator.LineCount(), 4);
    EXPECT_EQ(Shown(), U"abc");
    std::vector<int> lines;
    for (const GlyphQuad& g : generator.Glyphs()) lines.push_back(g.line);
    EXPECT_EQ(lines, (std::vector<int>{0, 1, 3}));

    generator.Populate("x\nx", settings);
    // The upper line has the larger y, so the first glyph minus the second gives a positive
    // distance between the lines.
    float single = generator.Glyphs()[0].position.y - generator.Glyphs()[1].position.y;
    settings.lineSpacing = 2;
    generator.Populate("x\nx", settings);
    float doubled = generator.Glyphs()[0].position.y - generator.Glyphs()[1].position.y;
    EXPECT_GT(single, 0);
    // Positions may be rounded, so the doubled distance may be off by one unit.
    EXPECT_NEAR(doubled, 2 * single, 1.0f);
}

TEST_F(TextGeneratorTest, SizeAndBoldTagsChangeMetrics) {
    const TextGenerationSettings settings = Settings();
    generator.Populate("x<size=40>x</size>x", settings);
    ASSERT_EQ(generator.Glyphs().size(), 3u);
    // The middle glyph is set at 40 between two at 20, so it should be about twice as tall.
    EXPECT_GT(generator.Glyphs()[1].size.y, 1.8f * generator.Glyphs()[0].size.y);
    EXPECT_EQ(generator.Glyphs()[1].fontSize, 40);
    EXPECT_EQ(generator.Glyphs()[2].size, generator.Glyphs()[0].size) << "the size ends with its tag";
    // One large letter is enough to raise the height of the whole line.
    EXPECT_GT(generator.GetPreferredHeight("x<size=40>x</size>x", settings),
              1.8f * generator.GetPreferredHeight("xxx", settings));

    // The tags themselves add no width; the difference comes from the bold letters alone.
    EXPECT_GT(generator.GetPreferredWidth("<b>mmmm</b>", settings), generator.GetPreferredWidth("mmmm", settings));
    generator.Populate("<b>m</b><i>m</i>m", settings);
    ASSERT_EQ(generator.Glyphs().size(), 3u);
    EXPECT_EQ(generator.Glyphs()[0].style, FontStyle::Bold);
    EXPECT_EQ(generator.Glyphs()[1].style, FontStyle::Italic);
    EXPECT_EQ(generator.Glyphs()[2].style, FontStyle::Normal);
}

TEST_F(TextGeneratorTest, ColourTagsColourTheirGlyphs) {
    const Color red{1, 0, 0, 1}, halfGreen{0, 1, 0, 128 / 255.0f}, blue{0, 0, 1, 1};
    TextGenerationSettings settings = Settings();
    generator.Populate("ab<color=red>cd</color>e<color=#00ff0080>f<color=blue>g</color>h</color>i", settings);
    // Colours nest: "g" is blue inside the green run, and closing blue brings back the half green
    // for "h" instead of the default white. The hex alpha 80 is 128, so it becomes 128 / 255.
    const std::vector<Color> expected{White, White, red, red, White, halfGreen, blue, halfGreen, White};
    ASSERT_EQ(Shown(), U"abcdefghi");
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(generator.Glyphs()[i].color, expected[i]) << i;

    generator.Populate("<color=#FF000080>x</color><color=yellow>y</color>", settings);
    EXPECT_EQ(generator.Glyphs()[0].color, (Color{1, 0, 0, 128 / 255.0f})) << "upper-case hex with alpha";
    EXPECT_EQ(generator.Glyphs()[1].color, (Color{1, 1, 0, 1}));
}

TEST_F(TextGeneratorTest, TagsThatAreNotTagsAreShownAsWritten) {
    struct Case {
        std::string text;
        std::u32string shown;
        std::vector<FontStyle> styles;  // of the shown characters, when it matters
    };
    // A tag that is unknown, has a bad value or closes nothing stays visible as text. In
    // "<<b>x</b>>" the first bracket starts no tag, but the one after it does. In
    // "<b><i>x</b>y</i>z" the tags cross: closing bold leaves italic on for "y". In the last row
    // the first closing tag uses up the opening one, so the second is shown.
    const std::vector<Case> cases = {
        {"</b>x", U"</b>x", {}},
        {"<u>x</u>", U"<u>x</u>", {}},
        {"<color=nope>x</color>", U"<color=nope>x</color>", {}},
        {"<color=#12345>x", U"<color=#12345>x", {}},
        {"<size=abc>x", U"<size=abc>x", {}},
        {"<size=0>x", U"<size=0>x", {}},
        {"<b=1>x", U"<b=1>x", {}},
        {"a<b", U"a<b", {}},
        {"<<b>x</b>>", U"<x>", {FontStyle::Normal, FontStyle::Bold, FontStyle::Normal}},
        {"<b>x", U"x", {FontStyle::Bold}},
        {"<b><i>x</b>y</i>z", U"xyz", {FontStyle::BoldAndItalic, FontStyle::Italic, FontStyle::Normal}},
        {"<b>x</b></b>", U"x</b>", {}},
    };
    for (const Case& c : cases) {
        generator.Populate(c.text, Settings());
        EXPECT_EQ(Shown(), c.shown) << c.text;
        // Most rows give no styles and skip this loop. The second condition keeps a layout with
        // too few glyphs from being read past its end, as the text check has already reported it.
        for (std::size_t i = 0; i < c.styles.size() && i < generator.Glyphs().size(); ++i)
            EXPECT_EQ(generator.Glyphs()[i].style, c.styles[i]) << c.text << " character " << i;
    }
    TextGenerationSettings plain = Settings();
    plain.richText = false;
    generator.Populate("<b>x</b>", plain);
    EXPECT_EQ(Shown(), U"<b>x</b>") << "without rich text tags are text";
}

TEST_F(TextGeneratorTest, AnchorPlacesTheTextInItsRectangle) {
    const float width = 200, height = 100;
    const std::string text = "Hi there";
    const float textWidth = generator.GetPreferredWidth(text, Settings());
    const float textHeight = generator.GetPreferredHeight(text, Settings());
    TextGenerationSettings settings = Settings(width, height);
    // The default anchor gives the reference placement, and anchor 0 must land exactly on it. The
    // other anchors are checked as shifts from here, which cancels the empty space around the
    // letters.
    generator.Populate(text, settings);
    const Bounds upperLeft = Ink();
    // Shifts for left, centre and right. A text 80 wide in a width of 200 would move by 0, 60 and
    // 120. The middle one is rounded because the layout puts text on whole units.
    const float columns[] = {0, std::round((width - textWidth) / 2), std::round(width - textWidth)};
    // Shifts for top, middle and bottom, negative because y grows upwards. A text 24 high in a
    // height of 100 would move by 0, by 62 - 100 = -38, and by 24 - 100 = -76. The text's top edge
    // is what gets rounded, so the rounding is done before the height is taken off.
    const float rows[] = {0, std::round((height + textHeight) / 2) - height, textHeight - height};
    for (int anchor = 0; anchor < 9; ++anchor) {
        // Anchors run row by row from the upper left, so anchor 5 is column 5 % 3 = 2 and row 5 /
        // 3 = 1: middle right.
        settings.textAnchor = static_cast<TextAnchor>(anchor);
        generator.Populate(text, settings);
        Bounds ink = Ink();
        EXPECT_EQ(ink.left - upperLeft.left, columns[anchor % 3]) << "anchor " << anchor;
        EXPECT_EQ(ink.top - upperLeft.top, rows[anchor / 3]) << "anchor " << anchor;
    }
    EXPECT_LE(upperLeft.top, height);
    EXPECT_GE(upperLeft.left, 0);
}

TEST_F(TextGeneratorTest, TruncationDropsLinesThatDoNotFit) {
    const float lineHeight = generator.GetPreferredHeight("a", Settings());
    struct Case {
        float height;
        VerticalWrapMode mode;
        int lines;
        std::u32string shown;
    };
    // Only whole lines are kept: 2.5 lines of room show two, exactly three show three, and half a
    // line shows none. With overflow the height is ignored.
    const Case cases[] = {
        {2.5f * lineHeight, VerticalWrapMode::Truncate, 2, U"ab"},
        {3 * lineHeight, VerticalWrapMode::Truncate, 3, U"abc"},
        {0.5f * lineHeight, VerticalWrapMode::Truncate, 0, U""},
        {0.5f * lineHeight, VerticalWrapMode::Overflow, 3, U"abc"},
    };
    for (const Case& c : cases) {
        TextGenerationSettings settings = Settings(100, c.height);
        settings.verticalOverflow = c.mode;
        generator.Populate("a\nb\nc", settings);
        // The count covers the lines that were kept, not those in the text.
        EXPECT_EQ(generator.LineCount(), c.lines) << c.height;
        EXPECT_EQ(Shown(), c.shown) << c.height;
    }
}

TEST_F(TextGeneratorTest, NoFontIsRefused) {
    TextGenerationSettings settings = Settings();
    settings.font = nullptr;
    // Laying out and measuring both need the font, so each has to refuse on its own.
    EXPECT_THROW(generator.Populate("x", settings), Platform::ArgumentException);
    EXPECT_THROW(generator.GetPreferredWidth("x", settings), Platform::ArgumentException);
}

TEST_F(TextGeneratorTest, DrawingAfterTheFontIsGoneThrows) {
    // The test owns this font so that it can destroy it; the default one is shared by the other
    // tests.
    auto font = std::make_unique<Font>(Font::DefaultFiles().regular);
    TextGenerationSettings settings = Settings();
    settings.font = font.get();
    generator.Populate("x", settings);
    // The font goes after the layout is made and before it is drawn. The layout still refers to
    // it, and Draw has to notice that it is gone instead of reading freed memory.
    font.reset();
    Platform::RenderTarget target(8, 8);
    Platform::Rasterizer rasterizer(target);
    EXPECT_THROW(generator.Draw(rasterizer, {0, 0}), Platform::MissingReferenceException);
}

// Ink of a drawn "H": inside its glyph quad, on both stems and the crossbar, not between the stems
// above the bar. Bounds, not a picture, so it holds across FreeType versions.
TEST_F(TextGeneratorTest, ADrawnWordHasInkWhereItsGlyphsAre) {
    Platform::RenderTarget target(100, 80);
    // On opaque black, red text changes only the red channel, so green and blue must stay zero in
    // every pixel, blended edges included.
    target.Clear({0, 0, 0, 1});
    Platform::Rasterizer rasterizer(target);
    TextGenerationSettings settings = Settings(60, 60, 48);
    settings.color = {1, 0, 0, 1};
    generator.Populate("H", settings);
    ASSERT_EQ(generator.Glyphs().size(), 1u);
    const GlyphQuad quad = generator.Glyphs()[0];
    const Platform::Vector2 origin{10, 5};
    generator.Draw(rasterizer, origin);

    // Glyph positions are relative to the origin given to Draw, so adding it yields target pixels.
    const int left = int(origin.x + quad.position.x), bottom = int(origin.y + quad.position.y);
    const int width = int(quad.size.x), height = int(quad.size.y);
    ForEachPixel(target, [&](int x, int y, Color32 pixel) {
        bool inQuad = x >= left && x < left + width && y >= bottom && y < bottom + height;
        if (!inQuad) {
            EXPECT_EQ(pixel, (Color32{0, 0, 0, 255})) << "ink outside the glyph at " << x << "," << y;
        }
        EXPECT_EQ(pixel.g, 0);
        EXPECT_EQ(pixel.b, 0);
    });
    // More than half red counts as ink, which ignores the faint pixels of smoothed edges.
    auto inked = [&](int x, int y) { return target.GetPixel(x, y).r > 128; };
    const int middleX = left + width / 2, middleY = bottom + height / 2;
    EXPECT_TRUE(inked(left + 2, bottom + height / 4)) << "left stem";
    // The last column is left + width - 1, so this point is as far in from the right edge as the
    // left stem's point is from the left.
    EXPECT_TRUE(inked(left + width - 3, bottom + 3 * height / 4)) << "right stem";
    EXPECT_TRUE(inked(middleX, middleY)) << "crossbar";
    EXPECT_FALSE(inked(middleX, bottom + height - 3)) << "open between the stems at the top";
    EXPECT_FALSE(inked(middleX, bottom + 2)) << "open between the stems at the bottom";
}

TEST_F(TextGeneratorTest, ATurnedFrameTurnsTheInk) {
    TextGenerationSettings settings = Settings(200, 60, 30);
    generator.Populate("HHHH", settings);
    // Taken from the unturned layout. With these axes a layout point (x, y) lands on the target at
    // (80 - y, 10 + x).
    const Bounds layout = Ink();
    Platform::RenderTarget target(100, 250);
    Platform::Rasterizer rasterizer(target);
    // The text's x axis runs up the target and its y axis to the left.
    generator.Draw(rasterizer, {80, 10}, {0, 1}, {-1, 0});
    // Starts inside out, like the glyph bounds, so the first inked pixel sets every edge.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    ForEachPixel(target, [&](int x, int y, Color32 pixel) {
        // The target is not cleared first, and pixels without ink still have zero alpha.
        if (pixel.a == 0) return;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    });
    EXPECT_NEAR(maxY + 1 - minY, layout.right - layout.left, 2) << "the text's width runs up";
    EXPECT_NEAR(maxX + 1 - minX, layout.top - layout.bottom, 2) << "its height runs across";
    EXPECT_NEAR(minY, 10 + layout.left, 1);
    // The layout's bottom edge becomes the right edge on the target. The 1 is added because a
    // pixel's far edge lies one past its index.
    EXPECT_NEAR(maxX + 1, 80 - layout.bottom, 1);
}

TEST_F(TextGeneratorTest, LayingOutAndDrawingSeenTextAllocatesNothing) {
    // Without the counter the test could prove nothing, so it is skipped instead of passing.
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "counting needs the sanitized build";
    Platform::RenderTarget target(300, 120);
    Platform::Rasterizer rasterizer(target);
    TextGenerationSettings settings = Settings(300, 120);
    const std::string text = "Score <b>1200</b> <color=yellow>coins</color>\n<size=30>Level 7</size>";
    // One uncounted round lets first-time work, such as growing buffers, happen before counting
    // starts. The text mixes bold, colour, a second size and a line break, so those paths are
    // warmed up too.
    generator.Populate(text, settings);
    generator.Draw(rasterizer, {0, 0});
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // The counted calls repeat the same text and settings. New text could rightly need memory and
    // would break the zero below.
    generator.Populate(text, settings);
    generator.GetPreferredWidth(text, settings);
    generator.GetPreferredHeight(text, settings);
    generator.Draw(rasterizer, {0, 0});
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace
}  // namespace RenderTests
