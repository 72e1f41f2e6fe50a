/*
 * Draws rectangles, quads, textures, sliced pictures and masks into small targets and compares the
 * pixels with values worked out in the tests. Coordinates have y growing upwards, and a pixel
 * belongs to a shape when its centre does. Textures with a different colour in each texel show
 * where every texel went, and counts of changed pixels catch anything drawn elsewhere. The last
 * tests check that bad arguments throw and that drawing takes no memory from the heap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture2D.h"
#include "support/AllocationCounter.h"

namespace RenderTests {
namespace {

using Platform::ArgumentException;
using Platform::Color;
using Platform::Quad;
using Platform::Rasterizer;
using Platform::RectInt;
using Platform::RenderTarget;
using Platform::SliceBorder;
using Platform::Texture2D;
using Platform::Vector2;

constexpr Color White{1, 1, 1, 1};
constexpr Color32 Black32{0, 0, 0, 255};

// Each texel a colour of its own.
std::unique_ptr<Texture2D> Numbered(int width, int height) {
    // Red tells the column and green the row. Index 6 gives 250; index 7 gives 290, which wraps to
    // 34 and still differs from the rest. The constant blue keeps every texel apart from the black
    // background, which the counts of drawn pixels rely on.
    return MakeTexture(width, height, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(10 + x * 40), static_cast<std::uint8_t>(10 + y * 40), 200, 255};
    });
}

TEST(RasterizerTest, FillsBlendSourceOverForStraightAlpha) {
    struct Case {
        std::string name;
        Color32 below;
        Color fill;
        Color32 expected;
    };
    // The target stores straight alpha, so the mixed colour is divided by the resulting alpha.
    // Half over half gives alpha 0.5 + 0.5 × 0.5 = 0.75 (191), red 0.5 / 0.75 (170) and blue 0.25
    // / 0.75 (85).
    const Case cases[] = {
        {"opaque replaces", {0, 0, 255, 255}, {1, 0, 0, 1}, {255, 0, 0, 255}},
        {"transparent leaves alone", {0, 0, 255, 255}, {1, 0, 0, 0}, {0, 0, 255, 255}},
        {"half over opaque mixes", {0, 0, 255, 255}, {1, 0, 0, 0.5f}, {128, 0, 127, 255}},
        {"half over nothing keeps its colour", {0, 0, 0, 0}, {1, 0, 0, 0.5f}, {255, 0, 0, 128}},
        {"half over half", {0, 0, 255, 128}, {1, 0, 0, 0.5f}, {170, 0, 85, 191}},
    };
    for (const Case& c : cases) {
        RenderTarget target(3, 3);
        target.Clear(c.below.ToColor());
        Rasterizer(target).FillRect(RectInt{1, 1, 1, 1}, c.fill);
        EXPECT_TRUE(Near(target.GetPixel(1, 1), c.expected, 1)) << c.name << ": " << target.GetPixel(1, 1);
        EXPECT_EQ(target.GetPixel(0, 0), c.below) << c.name << ": only the rectangle is touched";
    }
}

TEST(RasterizerTest, FillRectCoversExactlyItsPixels) {
    RenderTarget target(10, 8);
    // Position and size, with the far edges left out: columns 2 to 5 and rows 3 to 7, the last of
    // which is the target's top row.
    Rasterizer(target).FillRect(RectInt{2, 3, 4, 5}, White);
    ForEachPixel(target, [](int x, int y, Color32 pixel) {
        bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
        EXPECT_EQ(pixel.a, inside ? 255 : 0) << x << "," << y;
    });
}

// Where a point of the source (texel units) lands in the target.
using Placement = std::function<Vector2(float, float)>;

TEST(RasterizerTest, TexelsLandWhereTheQuadPutsThem) {
    struct Case {
        std::string name;
        Placement place;
    };
    // Each placement moves the texture by whole pixels at its own size, so texels must arrive with
    // their exact colours. Turned 90 degrees, the centre of texel (0, 0) goes from (0.5, 0.5) to
    // (9.5, 3.5), which is pixel (9, 3).
    const Case cases[] = {
        {"upright", [](float x, float y) { return Vector2{5 + x, 6 + y}; }},
        {"turned 90 degrees", [](float x, float y) { return Vector2{10 - y, 3 + x}; }},
        {"turned 180 degrees", [](float x, float y) { return Vector2{12 - x, 9 - y}; }},
        {"turned 270 degrees", [](float x, float y) { return Vector2{4 + y, 11 - x}; }},
        {"mirrored", [](float x, float y) { return Vector2{12 - x, 2 + y}; }},
    };
    const int w = 4, h = 3;
    auto texture = Numbered(w, h);
    for (const Case& c : cases) {
        RenderTarget target(16, 16);
        target.Clear(Black32.ToColor());
        // The corners follow the source's order: bottom left, bottom right, top right, top left.
        // That order alone carries the turn or the mirroring.
        Quad quad{{c.place(0, 0), c.place(float(w), 0), c.place(float(w), float(h)), c.place(0, float(h))}};
        Rasterizer(target).DrawTexture(quad, *texture, White);
        int drawn = 0;
        // The check per texel looks only where texels should land; this count also finds pixels
        // drawn anywhere else.
        ForEachPixel(target, [&](int, int, Color32 pixel) { drawn += pixel != Black32; });
        EXPECT_EQ(drawn, w * h) << c.name;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Vector2 centre = c.place(x + 0.5f, y + 0.5f);
                Color32 pixel = target.GetPixel(int(std::floor(centre.x)), int(std::floor(centre.y)));
                EXPECT_EQ(pixel, texture->GetPixel32(x, y)) << c.name << ": texel " << x << "," << y;
            }
        }
    }
}

TEST(RasterizerTest, SourceRectangleSelectsTexelsWithoutBleedingFromNeighbours) {
    // An atlas: a white 2 x 2 sprite between red texels.
    auto atlas = MakeTexture(4, 4, [](int x, int y) {
        bool sprite = x >= 1 && x < 3 && y >= 1 && y < 3;
        return sprite ? Color32{255, 255, 255, 255} : Color32{255, 0, 0, 255};
    });
    RenderTarget target(16, 16);
    // Two texels stretched over 11 by 9 pixels at a fractional place put samples within half a
    // texel of the red neighbours. Filtering has to stop at the source rectangle, or the edge
    // pixels would turn pink.
    Rasterizer(target).DrawTexture(Quad::FromRect(1.3f, 2.7f, 11.0f, 9.0f), *atlas, RectInt{1, 1, 2, 2}, White);
    ForEachPixel(target, [](int x, int y, Color32 pixel) {
        if (pixel.a != 0) {
            EXPECT_EQ(pixel, (Color32{255, 255, 255, 255})) << x << "," << y;
        }
    });
}

TEST(RasterizerTest, MagnifiedTexelsBlendBetweenTheirCentres) {
    // Black texel 0 and white texel 1, ten times their size along the axis they differ on.
    struct Case {
        std::string name;
        bool vertical;
    };
    const Case cases[] = {{"across", false}, {"upwards", true}};
    for (const Case& c : cases) {
        auto texture = MakeTexture(c.vertical ? 1 : 2, c.vertical ? 2 : 1, [](int x, int y) {
            // The sum is 0 for the first texel alone, whether the two lie side by side or one
            // above the other.
            std::uint8_t v = x + y == 0 ? 0 : 255;
            return Color32{v, v, v, 255};
        });
        RenderTarget target(c.vertical ? 1 : 20, c.vertical ? 20 : 1);
        Rasterizer(target).DrawTexture(Quad::FromRect(0, 0, float(target.Width()), float(target.Height())), *texture,
                                       White);
        auto at = [&](int i) { return int(c.vertical ? target.GetPixel(0, i).r : target.GetPixel(i, 0).r); };
        // Texel centres sit at 5 and 15: flat outside them, a ramp of 1/10 per pixel between.
        for (int i = 0; i < 20; ++i) {
            // Pixel 9 has its centre at 9.5, which gives (9.5 − 5) / 10 = 0.45 and a value of
            // about 115.
            float expected = std::clamp((i + 0.5f - 5.0f) / 10.0f, 0.0f, 1.0f) * 255;
            EXPECT_NEAR(at(i), expected, 2) << c.name << " pixel " << i;
        }
    }
}

TEST(RasterizerTest, ScaledTranslucentEdgesDoNotDarken) {
    // Opaque white beside transparent black: filtering must not mix in the black.
    auto texture = MakeTexture(2, 1, [](int x, int) { return x == 0 ? Color32{255, 255, 255, 255} : Color32{}; });
    RenderTarget target(20, 4);
    // White over white stays white at any alpha, so a darker pixel can only come from the filter.
    // Averaging the colours without weighting by alpha would give grey 128 at half alpha midway,
    // and about 191 on the target.
    target.Clear(White);
    Rasterizer(target).DrawTexture(Quad::FromRect(0, 0, 20, 4), *texture, Color{1, 1, 1, 1});
    ForEachPixel(target, [](int x, int y, Color32 pixel) {
        EXPECT_TRUE(Near(pixel, Color32{255, 255, 255, 255}, 1)) << x << "," << y << ": " << pixel;
    });
}

TEST(RasterizerTest, TintMultipliesTexels) {
    auto texture = MakeTexture(1, 1, [](int, int) { return Color32{200, 100, 50, 255}; });
    RenderTarget target(2, 2);
    Rasterizer(target).DrawTexture(Quad::FromRect(0, 0, 1, 1), *texture, Color{0.5f, 1, 0, 1});
    EXPECT_TRUE(Near(target.GetPixel(0, 0), Color32{100, 100, 0, 255}, 1)) << target.GetPixel(0, 0);
}

TEST(RasterizerTest, QuadsSharingEdgesBlendEachPixelOnce) {
    struct Case {
        std::string name;
        std::vector<Quad> tiles;  // together they cover the 10 x 10 target
    };
    // FromRect takes a corner and a size, so widths of 3.5 and 6.5 fill the 10 pixels, and the
    // edge at 3.5 runs through the centres of column 3. In the last case the shared edge is the
    // diagonal, through the centre of each pixel with x equal to y.
    const std::vector<Case> cases = {
        {"split along a slant",
         {Quad{{{0, 0}, {7.3f, 0}, {2.6f, 10}, {0, 10}}}, Quad{{{7.3f, 0}, {10, 0}, {10, 10}, {2.6f, 10}}}}},
        // Edges through pixel centres: each centre must go to exactly one side.
        {"split through pixel centres",
         {Quad::FromRect(0, 0, 3.5f, 4.5f), Quad::FromRect(3.5f, 0, 6.5f, 4.5f), Quad::FromRect(0, 4.5f, 3.5f, 5.5f),
          Quad::FromRect(3.5f, 4.5f, 6.5f, 5.5f)}},
        {"diagonal through pixel centres",
         {Quad{{{0, 0}, {10, 0}, {10, 10}, {0.5f, 0.5f}}}, Quad{{{0, 0}, {0.5f, 0.5f}, {10, 10}, {0, 10}}}}},
    };
    for (const Case& c : cases) {
        RenderTarget target(10, 10);
        target.Clear(Black32.ToColor());
        Rasterizer rasterizer(target);
        // Half-transparent white over black makes the value a counter: 0 for a pixel never drawn,
        // 128 for one drawn once and about 191 for one drawn twice.
        for (const Quad& tile : c.tiles) rasterizer.FillQuad(tile, Color{1, 1, 1, 0.5f});
        ForEachPixel(target, [&](int x, int y, Color32 pixel) {
            EXPECT_EQ(pixel, (Color32{128, 128, 128, 255})) << c.name << ": " << x << "," << y
                                                            << " is blended once, not twice or never";
        });
    }
}

TEST(RasterizerTest, DrawsStayInsideTheTargetAndTheClipRectangle) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string name;
        Quad quad;
        int inside;  // pixels of the 8 x 6 target the quad covers
    };
    // The first quad spans x from -3 to 2 and y from 1 to 3, so two columns and two rows remain.
    // Values of 1e30 do not fit an int and must be limited before any conversion. The infinite
    // quad's far edge is -inf + inf, which is NaN, so it covers nothing.
    const Case cases[] = {
        {"over the left edge", Quad::FromRect(-3, 1, 5, 2), 4},
        {"over the right edge", Quad::FromRect(6, 1, 5, 2), 4},
        {"over the bottom edge", Quad::FromRect(1, -4, 2, 5), 2},
        {"over the top edge", Quad::FromRect(1, 5, 2, 5), 2},
        {"around the whole target", Quad::FromRect(-100, -100, 300, 300), 48},
        {"far away", Quad::FromRect(1e30f, 1e30f, 1e30f, 1e30f), 0},
        {"huge", Quad::FromRect(-1e30f, -1e30f, 2e30f, 2e30f), 48},
        {"infinite", Quad::FromRect(-inf, 0, inf, 3), 0},
        {"not a number", Quad::FromRect(nan, 0, 3, 3), 0},
        {"without area", Quad{{{1, 1}, {5, 5}, {3, 3}, {1, 1}}}, 0},
    };
    auto texture = Numbered(2, 2);
    for (const Case& c : cases) {
        RenderTarget target(8, 6);
        Rasterizer rasterizer(target);
        rasterizer.FillQuad(c.quad, White);
        int filled = 0;
        ForEachPixel(target, [&](int, int, Color32 pixel) { filled += pixel.a != 0; });
        EXPECT_EQ(filled, c.inside) << c.name;
        // The same quad textured, sliced and masked must not write outside either (the sanitizer
        // reports any write past the pixels).
        rasterizer.DrawTexture(c.quad, *texture, White);
        rasterizer.DrawSliced(c.quad, *texture, RectInt{0, 0, 2, 2}, SliceBorder{1, 1, 1, 1}, White);
        const std::uint8_t coverage[4] = {255, 255, 255, 255};
        rasterizer.DrawMask(c.quad, Platform::AlphaMask{coverage, 2, 2}, White);
    }

    RenderTarget target(8, 6);
    Rasterizer rasterizer(target);
    // Ten rows from row 1 would end at 11, but the target ends at 6, so a height of 5 is left.
    rasterizer.SetClipRect(RectInt{2, 1, 3, 10});
    EXPECT_EQ(rasterizer.ClipRect(), (RectInt{2, 1, 3, 5})) << "the clip lies within the target";
    rasterizer.FillQuad(Quad::FromRect(-10, -10, 30, 30), White);
    ForEachPixel(target, [](int x, int y, Color32 pixel) {
        bool inside = x >= 2 && x < 5 && y >= 1;
        EXPECT_EQ(pixel.a, inside ? 255 : 0) << x << "," << y;
    });
    rasterizer.ResetClipRect();
    // This pixel lay outside the clip rectangle, so it can only be filled once the clip is gone.
    rasterizer.FillRect(RectInt{0, 0, 1, 1}, White);
    EXPECT_EQ(target.GetPixel(0, 0).a, 255) << "after the reset the whole target is drawable";
}

TEST(RasterizerTest, SlicedCornersKeepTheirSize) {
    const int size = 6, border = 2;
    auto texture = Numbered(size, size);
    RenderTarget target(30, 24);
    target.Clear(Black32.ToColor());
    const RectInt area{3, 4, 20, 14};
    // The borders keep their 2 pixels and only the middle stretches: its 2 by 2 texels cover 16 by
    // 10 pixels.
    Rasterizer(target).DrawSliced(Quad::FromRect(float(area.x), float(area.y), float(area.width), float(area.height)),
                                  *texture, RectInt{0, 0, size, size}, SliceBorder{border, border, border, border},
                                  White);
    // Each corner of the target shows the texture's corner texel for texel.
    for (int ty = 0; ty < border; ++ty) {
        for (int tx = 0; tx < border; ++tx) {
            struct Corner {
                int targetX, targetY, texelX, texelY;
            };
            // Targets on the far sides are counted back from the area's end: columns 21 and 22
            // show texel columns 4 and 5.
            const Corner corners[] = {
                {area.x + tx, area.y + ty, tx, ty},
                {area.XMax() - border + tx, area.y + ty, size - border + tx, ty},
                {area.x + tx, area.YMax() - border + ty, tx, size - border + ty},
                {area.XMax() - border + tx, area.YMax() - border + ty, size - border + tx, size - border + ty},
            };
            for (const Corner& c : corners)
                EXPECT_EQ(target.GetPixel(c.targetX, c.targetY), texture->GetPixel32(c.texelX, c.texelY))
                    << "target " << c.targetX << "," << c.targetY;
        }
    }
    int drawn = 0;
    ForEachPixel(target, [&](int, int, Color32 pixel) { drawn += pixel != Black32; });
    EXPECT_EQ(drawn, area.width * area.height) << "the pieces tile the area";
}

TEST(RasterizerTest, SlicedBordersShrinkInAQuadTooSmallForThem) {
    auto texture = Numbered(6, 6);
    RenderTarget target(10, 10);
    target.Clear(Black32.ToColor());
    Rasterizer(target).DrawSliced(Quad::FromRect(2, 2, 2, 8), *texture, RectInt{0, 0, 6, 6}, SliceBorder{2, 2, 2, 2},
                                  White);
    ForEachPixel(target, [](int x, int y, Color32 pixel) {
        // No upper limit on y is needed, as the quad reaches row 9, the target's last.
        bool inside = x >= 2 && x < 4 && y >= 2;
        EXPECT_EQ(pixel != Black32, inside) << x << "," << y;
    });
    // Two pixels wide for two borders of two: each border is one pixel showing its two texel
    // columns filtered together; the height has room, so rows map texel for texel.
    auto mix = [&](int x0, int x1, int y) {
        Color32 a = texture->GetPixel32(x0, y), b = texture->GetPixel32(x1, y);
        auto half = [](int p, int q) { return static_cast<std::uint8_t>((p + q) / 2); };
        return Color32{half(a.r, b.r), half(a.g, b.g), half(a.b, b.b), 255};
    };
    // Red in column 2 is the mean of 10 and 50, which is 30; in column 3 it is the mean of 170 and
    // 210, which is 190. Row 9 is the top of the quad and so shows texel row 5.
    EXPECT_TRUE(Near(target.GetPixel(2, 2), mix(0, 1, 0), 1)) << target.GetPixel(2, 2);
    EXPECT_TRUE(Near(target.GetPixel(3, 9), mix(4, 5, 5), 1)) << target.GetPixel(3, 9);
}

TEST(RasterizerTest, BadSourcesAndBordersAreRefused) {
    auto texture = Numbered(6, 6);
    RenderTarget target(4, 4);
    Rasterizer rasterizer(target);
    const Quad quad = Quad::FromRect(0, 0, 4, 4);
    // One that starts below zero, one that ends at 7 in a texture of 6, one without width and one
    // that is too wide.
    const RectInt badSources[] = {{-1, 0, 2, 2}, {5, 5, 2, 2}, {0, 0, 0, 3}, {0, 0, 7, 1}};
    for (const RectInt& source : badSources)
        EXPECT_THROW(rasterizer.DrawTexture(quad, *texture, source, White), ArgumentException) << source.x;
    // Two facing borders may not take more than the source's 6 texels together: 3 + 4 and 6 + 1
    // are each one too many.
    const SliceBorder badBorders[] = {{-1, 0, 0, 0}, {3, 0, 4, 0}, {0, 6, 0, 1}};
    for (const SliceBorder& border : badBorders)
        EXPECT_THROW(rasterizer.DrawSliced(quad, *texture, RectInt{0, 0, 6, 6}, border, White), ArgumentException);
    EXPECT_THROW(rasterizer.DrawSliced(quad, *texture, RectInt{0, 0, 6, 6}, {}, White, -1.0f), ArgumentException);
}

TEST(RasterizerTest, DrawingAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "counting needs the sanitized build";
    auto texture = Numbered(8, 8);
    RenderTarget target(64, 64);
    Rasterizer rasterizer(target);
    const std::uint8_t coverage[4] = {0, 128, 255, 64};
    // A square standing on its point, with no edge along an axis. The clip set below reaches to 54
    // and cuts off its right and top points, so clipping is at work in each draw.
    const Quad rotated{{{32, 2}, {60, 30}, {32, 58}, {4, 30}}};
    // The texture, the target and the rasterizer exist before counting starts, so the count covers
    // the drawing calls alone.
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    rasterizer.SetClipRect(RectInt{4, 4, 50, 50});
    rasterizer.FillQuad(rotated, Color{1, 0, 0, 0.5f});
    rasterizer.DrawTexture(rotated, *texture, White);
    rasterizer.DrawSliced(rotated, *texture, RectInt{0, 0, 8, 8}, SliceBorder{2, 2, 2, 2}, White);
    rasterizer.DrawMask(rotated, Platform::AlphaMask{coverage, 2, 2}, White);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace
}  // namespace RenderTests
