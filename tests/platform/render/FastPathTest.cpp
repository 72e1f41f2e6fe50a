// The renderer's fast paths against the reference shaders: generated draws of every kind, drawn
// by the reference and by the rasteriser, straight and recorded then replayed in bands of every
// cut, must give the same pixels, bit for bit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ReferenceRasterizer.h"
#include "RenderTestSupport.h"
#include "platform/render/BandRasterizer.h"
#include "platform/render/DisplayList.h"
#include "platform/render/PixelSpans.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture2D.h"
#include "platform/task/ForkJoin.h"

namespace RenderTests {
namespace {

using Platform::Color;
using Platform::Painter;
using Platform::Quad;
using Platform::RectInt;
using Platform::RenderTarget;
using Platform::Texture2D;
using Platform::Vector2;

// Size of every target in this test. Positions and rectangles are generated from below zero to
// past these limits, so draws also get cut by the edges or miss the target.
constexpr int Width = 53, Height = 41;

// Source of every random choice, fixed by its seed. Each call moves the engine on, so adding,
// removing or reordering a call changes everything generated after it. The standard leaves the
// distributions' algorithms and the order of function arguments open, so a seed may name a
// different case under another compiler or library.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : _random(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    // 0 percent is never true and 100 percent always is, as the draw runs from 1 to 100.
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    template <typename T, std::size_t N>
    T Pick(const T (&values)[N]) {
        // A value listed twice is twice as likely. The size comes from the array, and a braced
        // list can be passed directly.
        return values[Int(0, static_cast<int>(N) - 1)];
    }

    // Opaque at the given chance, else transparent, nearly either, half, or anything between.
    std::uint8_t Alpha(int opaquePercent) {
        if (Chance(opaquePercent)) return 255;
        // -1 stands for any alpha from 0 to 255, and takes two picks in six. So even a chance of 0
        // percent can now and then yield an opaque pixel.
        const int alphas[] = {0, 1, 128, 254, -1, -1};
        const int alpha = Pick(alphas);
        return static_cast<std::uint8_t>(alpha < 0 ? Int(0, 255) : alpha);
    }
    Color32 Pixel(int opaquePercent) {
        return {static_cast<std::uint8_t>(Int(0, 255)), static_cast<std::uint8_t>(Int(0, 255)),
                static_cast<std::uint8_t>(Int(0, 255)), Alpha(opaquePercent)};
    }

    Color AColor() {
        const float alphas[] = {1, 1, 0.5f, 0.3f, 0.0f, 0.999f};
        const float alpha = Chance(20) ? Real(0, 1) : Pick(alphas);
        // White leaves a picture's colours as they are, so this covers draws that change only
        // alpha or nothing.
        if (Chance(30)) return {1, 1, 1, alpha};
        return {Real(0, 1), Real(0, 1), Real(0, 1), alpha};
    }

    // A coordinate on a whole pixel, on a half, or anywhere between.
    float Position(int low, int high) {
        const float fractions[] = {0.0f, 0.0f, 0.5f, 0.25f, 0.75f};
        // Negative whole parts work too: -8 with 0.25 gives -7.75, still a quarter past a whole
        // pixel.
        return float(Int(low, high)) + (Chance(30) ? Real(0, 1) : Pick(fractions));
    }

    // A parallelogram width × height units of its own, scaled, turned and mirrored.
    Quad Placement(float width, float height) {
        const float scales[] = {1, 1, 1, 0.5f, 2, 1.5f, 0.37f, 3};
        const float sx = Chance(15) ? Real(0.2f, 4) : Pick(scales);
        // Seven times in ten both directions share a scale. The rest stretch the picture.
        const float sy = Chance(70) ? sx : (Chance(50) ? Pick(scales) : Real(0.2f, 4));
        Vector2 right{width * sx, 0}, up{0, height * sy};
        // Cases 0 to 3 come up once in ten each, so six in ten placements stay upright.
        switch (Int(0, 9)) {
            // Turning by a quarter sends (w, 0) to (0, w) and (0, h) to (-h, 0). Writing the zeros
            // out keeps the edges exactly on the axes, which sine and cosine would not promise.
            case 0: right = {0, width * sx}, up = {-height * sy, 0}; break;   // a quarter turn
            case 1: right = {-width * sx, 0}, up = {0, -height * sy}; break;  // a half turn
            case 2: right = {0, -width * sx}, up = {height * sy, 0}; break;   // three quarters
            case 3: {
                const float angle = Real(0, 6.2832f);
                const float c = std::cos(angle), s = std::sin(angle);
                right = {c * width * sx, s * width * sx};
                up = {-s * height * sy, c * height * sy};
                break;
            }
            default: break;
        }
        // Only the edge vector flips and the origin stays, so the quad then extends to the other
        // side of it.
        if (Chance(20)) right = {-right.x, -right.y};  // mirrored across
        if (Chance(15)) up = {-up.x, -up.y};           // mirrored upwards
        const Vector2 origin{Position(-8, Width + 4), Position(-8, Height + 4)};
        // The far corner as the sprite renderer makes it, which can put it an ulp off the
        // parallelogram: an edge through pixel centres then slants across them.
        const Vector2 across = origin + right, along = origin + up;
        // Float addition is not associative, so these two sums of the same vectors can differ in
        // their last bit.
        Vector2 far = Chance(50) ? across + along - origin : origin + right + up;
        // Or off it, so that the edges meeting there slant across pixel centres while the
        // texture's mapping, which follows the other three corners, stays upright.
        if (Chance(10)) far = far + Vector2{Real(-0.7f, 0.7f), Real(-0.7f, 0.7f)};
        // The corners go round the outline, with the far one third, opposite the origin.
        return {{origin, across, far, along}};
    }

    RectInt Rect(int minimum) {
        // The size does not depend on the position, so a rectangle may overhang the target or lie
        // wholly outside it. A minimum of 0 also allows empty ones.
        const int x = Int(-5, Width), y = Int(-5, Height);
        return {x, y, Int(minimum, Width), Int(minimum, Height)};
    }

private:
    // The only state. The distributions are made anew on each call, so they carry nothing over
    // from one to the next.
    std::mt19937 _random;
};

// Pictures the draws read: opaque, translucent and mixed, of odd sizes, and a glyph-like mask.
struct Sources {
    std::vector<std::unique_ptr<Texture2D>> textures;
    std::vector<std::uint8_t> coverage;
    // Points into coverage and owns nothing, so it is valid only while that vector lives and does
    // not grow.
    Platform::AlphaMask mask;

    explicit Sources(Generator& generate) {
        // One texture for each entry. PaintCase picks an index from 0 to 4, so the two must change
        // together.
        const int opaque[] = {100, 100, 0, 70, 95};
        for (int opaquePercent : opaque) {
            const int width = generate.Int(1, 9), height = generate.Int(1, 9);
            textures.push_back(MakeTexture(width, height, [&](int, int) { return generate.Pixel(opaquePercent); }));
        }
        const int maskWidth = generate.Int(1, 8), maskHeight = generate.Int(1, 8);
        for (int i = 0; i < maskWidth * maskHeight; ++i)
            coverage.push_back(
                static_cast<std::uint8_t>(generate.Chance(30) ? 255 * generate.Int(0, 1) : generate.Int(0, 255)));
        // Taken after the last push_back, since growing the vector can move its data.
        mask = {coverage.data(), maskWidth, maskHeight};
    }
};

// The draws of one case, the same on every call with the same seed.
void PaintCase(Painter& painter, std::uint32_t seed, const Sources& sources) {
    // A new generator on each call, and no choice below depends on the painter. That is why the
    // reference, the rasteriser and the list all receive the same calls.
    Generator generate(seed);
    const int draws = generate.Int(1, 6);
    for (int i = 0; i < draws; ++i) {
        // The clip lasts from draw to draw: 25 percent of the time it is replaced, 15 percent
        // reset (20 of the remaining 75), and otherwise it stays as it was.
        if (generate.Chance(25))
            painter.SetClipRect(generate.Rect(0));
        else if (generate.Chance(20))
            painter.ResetClipRect();
        const Texture2D& texture = *sources.textures[static_cast<std::size_t>(generate.Int(0, 4))];
        RectInt source{0, 0, texture.Width(), texture.Height()};
        // A part of the texture that is never empty and stays inside it: 9 texels wide with x = 4
        // allows a width of 1 to 5.
        if (generate.Chance(40)) {
            source.x = generate.Int(0, texture.Width() - 1);
            source.y = generate.Int(0, texture.Height() - 1);
            source.width = generate.Int(1, texture.Width() - source.x);
            source.height = generate.Int(1, texture.Height() - source.y);
        }
        // Numbers 6 to 9 have no case of their own and fall to the default, so plain texture draws
        // make up a third of the mix.
        switch (generate.Int(0, 11)) {
            case 0:
                painter.FillQuad(generate.Placement(generate.Real(1, 30), generate.Real(1, 30)), generate.AColor());
                break;
            case 1: painter.FillRect(generate.Rect(0), generate.AColor()); break;
            case 2: painter.ClearRect(generate.Rect(0), generate.AColor()); break;
            case 3: {
                // Each border is at most half the source, so opposite borders cannot overlap: a
                // width of 5 gives at most 2 on each side, and a width of 1 gives none.
                const Platform::SliceBorder border{
                    generate.Int(0, source.width / 2), generate.Int(0, source.height / 2),
                    generate.Int(0, source.width / 2), generate.Int(0, source.height / 2)};
                painter.DrawSliced(generate.Placement(generate.Real(2, 30), generate.Real(2, 30)), texture, source,
                                   border, generate.AColor(), generate.Pick({1.0f, 1.0f, 2.0f, 0.5f, 1.3f}));
                break;
            }
            case 4:
            case 5: {
                // The quad takes the mask's own size, so at scale 1 one coverage value spans one
                // pixel.
                const Quad quad = generate.Placement(float(sources.mask.width), float(sources.mask.height));
                painter.DrawMask(quad, sources.mask, generate.AColor());
                break;
            }
            case 10: {
                // Holes overlapping, cut by the quad's edges, off the target, tiny, or switched off.
                Platform::Vector4 circles[7];
                const int count = generate.Int(0, 7);
                // Each hole is centre x, centre y, radius and a switch, 1 for on and 0 for off.
                // Only the first count entries are filled and passed on, so a count of 0 tests an
                // empty span.
                for (int c = 0; c < count; ++c)
                    circles[c] = {generate.Position(-12, Width + 12), generate.Position(-12, Height + 12),
                                  generate.Chance(30) ? generate.Pick({0.0f, 0.4f, 1.0f, 1.5f, 2.5f})
                                                      : generate.Real(0, 30),
                                  generate.Chance(85) ? 1.0f : 0.0f};
                painter.DrawCircleMask(generate.Placement(generate.Real(1, 60), generate.Real(1, 50)),
                                       generate.AColor(), std::span<const Platform::Vector4>(circles, count));
                break;
            }
            case 11: {
                // Wedges of every size, whole quarters among them, on every kind of placement.
                const float amount = generate.Chance(40) ? generate.Pick({0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.6f})
                                                         : generate.Real(0, 1);
                // Sources are at most 9 texels wide, so at their own size a wedge covers few
                // pixels. The factors make it larger, up to 45 pixels before the placement's
                // scaling.
                const Quad quad = generate.Placement(float(source.width) * generate.Pick({1.0f, 3.0f, 5.0f}),
                                                     float(source.height) * generate.Pick({1.0f, 3.0f, 5.0f}));
                painter.DrawRadialFill(quad, texture, source, generate.AColor(), amount);
                break;
            }
            default: {
                const Quad quad = generate.Placement(float(source.width), float(source.height));
                painter.DrawTexture(quad, texture, source, generate.AColor());
                break;
            }
        }
    }
}

// A target with what lies below the draws: opaque, translucent or empty pixels.
RenderTarget Below(std::uint32_t seed) {
    // Seeded anew on each call, so every target made for one case starts with the same pixels.
    // Without that, a difference could come from the background and not from the draws.
    Generator generate(seed);
    const int opaquePercent = generate.Pick({100, 100, 100, 50, 0});
    RenderTarget target(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) target.Row(y)[x] = generate.Pixel(opaquePercent);
    return target;
}

// The first pixel where the two differ, described; empty when none does.
std::string FirstDifference(const RenderTarget& expected, const RenderTarget& actual) {
    // Compares exactly, with no tolerance, row by row from y = 0.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (expected.GetPixel(x, y) != actual.GetPixel(x, y)) {
                std::ostringstream out;
                out << "pixel (" << x << ", " << y << ") is " << actual.GetPixel(x, y) << ", the reference draws "
                    << expected.GetPixel(x, y);
                return out.str();
            }
    return {};
}

// The list replayed in bands cut at the given rows (0 and the height included), each band with
// a rasteriser of its own.
void DrawInBands(const Platform::DisplayList& list, RenderTarget& target, const std::vector<int>& cuts) {
    // Neighbouring entries bound one band, so the cuts must ascend: {0, 41} is a single band, and
    // n entries make n - 1 bands.
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // Declared inside the loop so that no band can lean on state left behind by the one
        // before.
        Platform::BandRasterizer band;
        list.Draw(band, target, cuts[i], cuts[i + 1]);
    }
}

TEST(FastPathTest, EveryPathDrawsWhatTheReferenceDraws) {
    constexpr std::uint32_t Cases = 1500;
    Platform::ForkJoin forkJoin(3);
    for (std::uint32_t seed = 1; seed <= Cases; ++seed) {
        // The pictures, the draws and the background each get a different multiple of the case
        // number, so they do not repeat one another's random sequence.
        Generator generate(seed * 7919u);
        const Sources sources(generate);
        const std::uint32_t drawSeed = seed * 104729u;

        RenderTarget expected = Below(seed);
        // The reference goes first, since every check below compares against its finished target.
        ReferenceRasterizer reference(expected);
        PaintCase(reference, drawSeed, sources);

        // Reports a mismatch without ending the test, and returns true when the pixels agree.
        auto check = [&](const char* how, const RenderTarget& actual) {
            const std::string difference = FirstDifference(expected, actual);
            if (!difference.empty()) ADD_FAILURE() << "case " << seed << ", " << how << ": " << difference;
            return difference.empty();
        };

        RenderTarget straight = Below(seed);
        Platform::Rasterizer rasterizer(straight);
        PaintCase(rasterizer, drawSeed, sources);
        // If drawing at once is already wrong, the banded results would mostly repeat the same
        // fault, so the case ends here.
        if (!check("drawn at once", straight)) continue;

        Platform::DisplayList list;
        list.Begin(Width, Height, Width, Height);
        // Recorded once and replayed for three sets of cuts and again on threads, so drawing the
        // list must leave it fit for another replay.
        PaintCase(list, drawSeed, sources);
        // The random cuts start at 0 and advance by 1 to 9 rows. Capping at the height makes the
        // last entry exactly 41, with no empty band.
        std::vector<int> everyRow, random{0};
        for (int y = 0; y <= Height; ++y) everyRow.push_back(y);
        while (random.back() < Height) random.push_back(std::min(Height, random.back() + generate.Int(1, 9)));
        const std::vector<std::vector<int>> cuts{{0, Height}, everyRow, random};
        for (const std::vector<int>& cut : cuts) {
            // Blending reads what lies below, so each replay needs an untouched background.
            RenderTarget banded = Below(seed);
            DrawInBands(list, banded, cut);
            check(fmt::format("in {0} bands", cut.size() - 1).c_str(), banded);
        }

        RenderTarget threaded = Below(seed);
        // One rasteriser for each band index, so no two bands share one. The 14 here and the 13
        // and 14 in the lambda belong together.
        std::vector<Platform::BandRasterizer> bands(14);
        forkJoin.Run(bands.size(), [&](std::size_t band) {
            // Rounds up: 54 / 14 gives 3 rows a band. Bands 0 to 12 cover rows 0 to 38, and band
            // 13 starts at 39 and is cut to end at 41. No row belongs to two bands, so the threads
            // write to separate rows.
            const int rows = (Height + 13) / 14, start = static_cast<int>(band) * rows;
            list.Draw(bands[band], threaded, start, std::min(Height, start + rows));
        });
        // Reads the target right after Run, so it relies on Run returning only when every band is
        // done.
        check("in bands on several threads", threaded);
        // Stops at the first case with a banded mismatch. The failure flag stays set, so after a
        // case skipped above, the next one to reach this line also ends the loop.
        if (HasFailure()) break;
    }
}

TEST(FastPathTest, SpanArithmeticIsThePortableArithmetic) {
    namespace Spans = Platform::PixelSpans;
    using Platform::PixelBlend::Pack;
    // A single generator runs through all rounds, so a given round depends on every call made in
    // the rounds before it.
    Generator generate(5);
    for (int round = 0; round < 300; ++round) {
        // Lengths from 1 to 23 include spans shorter than a vector register and ones that leave a
        // remainder, where fast loops need separate handling.
        const int count = generate.Int(1, 23);
        const int opaquePercent = generate.Pick({100, 90, 50, 0});
        std::vector<Color32> pixels, sources;
        std::vector<std::uint8_t> coverage;
        for (int i = 0; i < count; ++i) {
            pixels.push_back(generate.Pixel(opaquePercent));
            coverage.push_back(generate.Alpha(20));
            // Premultiplied, as every source is.
            const Color32 straight = generate.Pixel(generate.Pick({100, 50, 0}));
            sources.push_back(Platform::PixelBlend::Unpack(Platform::PixelBlend::Premultiply(Pack(straight))));
        }
        const Platform::PixelBlend::Tint tint = Platform::PixelBlend::Tint::Of(generate.AColor());
        // Opaque white put through the tint gives the single colour that the solid blend and cover
        // kernels use.
        const std::uint32_t solid = tint.Apply(0xFFFFFFFFu);
        // Two texel rows with a spare texel past the last, and texels anywhere along them.
        std::vector<Color32> lower(sources), upper(sources);
        std::reverse(upper.begin(), upper.end());
        // Columns go up to count - 1, and mixing with the texel to the right then reads index
        // count. The spare keeps that read inside the vector.
        lower.push_back({});
        upper.push_back({});
        const std::uint32_t across = static_cast<std::uint32_t>(generate.Int(0, 255));
        const std::uint32_t up = static_cast<std::uint32_t>(generate.Int(0, 255));
        std::vector<Spans::Column> columns;
        std::vector<std::int32_t> lowerAt, upperAt;
        std::vector<std::uint32_t> rightWeights, upWeights;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t weight = static_cast<std::uint32_t>(generate.Int(0, 255));
            // The weight sits in both 16-bit halves, so 5 becomes 0x00050005. At 255 or less, the
            // halves cannot overlap.
            columns.push_back({generate.Int(0, count - 1), weight | weight << 16});
            lowerAt.push_back(generate.Int(0, count - 1));
            upperAt.push_back(generate.Int(0, count - 1));
            rightWeights.push_back(weight | weight << 16);
            // The upward weight is the same for the whole row, while the weight to the right
            // differs from texel to texel.
            upWeights.push_back(up | up << 16);
        }
        // Holds bare pointers, so it is built only after the vectors are full. They must not grow
        // while it is in use.
        const Spans::ScatteredTexels scattered{lowerAt.data(), upperAt.data(), rightWeights.data(), upWeights.data()};

        // One operation in two versions: the flag selects the portable one or the one under test.
        // The row is the output, and for the blends also the background they read.
        struct Kernel {
            const char* name;
            std::function<void(Color32* row, bool portable)> run;
        };
        const Kernel kernels[] = {
            {"blend", [&](Color32* row, bool portable) {
                 (portable ? Spans::Portable::Blend : Spans::Blend)(row, sources.data(), count);
             }},
            {"solid blend", [&](Color32* row, bool portable) {
                 (portable ? Spans::Portable::BlendSolid : Spans::BlendSolid)(row, solid, count);
             }},
            {"tint", [&](Color32* row, bool portable) {
                 (portable ? Spans::Portable::Tint : Spans::Tint)(sources.data(), row, count, tint);
             }},
            {"cover", [&](Color32* row, bool portable) {
                 (portable ? Spans::Portable::Cover : Spans::Cover)(coverage.data(), solid, row, count);
             }},
            {"fill", [&](Color32* row, bool portable) {
                 (portable ? Spans::Portable::Fill : Spans::Fill)(row, sources[0], count);
             }},
            {"columns", [&](Color32* row, bool portable) {
                 (portable ? Spans::Portable::SampleColumns : Spans::SampleColumns)(lower.data(), upper.data(), up,
                                                                                    columns.data(), row, count);
             }},
            {"a run", [&](Color32* row, bool portable) {
                 (portable ? Spans::Portable::SampleRun : Spans::SampleRun)(lower.data(), upper.data(), across, up, row,
                                                                            count);
             }},
            {"scattered texels", [&](Color32* row, bool portable) {
                 (portable ? Spans::Portable::SampleScattered : Spans::SampleScattered)(lower.data(), scattered, row,
                                                                                        count);
             }},
        };
        for (const Kernel& kernel : kernels) {
            // Both versions start from the same fresh pixels for each kernel, so one kernel's
            // mistake cannot carry over into the next.
            std::vector<Color32> fast = pixels, portable = pixels;
            kernel.run(fast.data(), false);
            kernel.run(portable.data(), true);
            EXPECT_EQ(fast, portable) << kernel.name << ", round " << round;
        }

        // Walks across, beyond and far outside a source, forwards and backwards.
        const std::int64_t scales[] = {1, 3000, 65536, 100000, std::int64_t{1} << 40};
        // The product is 64-bit because the scales are. The largest, 900000 * 2^40, is about
        // 9.9e17 and fits below the limit of 9.2e18. With scale 1 the results stay between -300
        // and 900.
        auto coordinate = [&](int low, int high) { return generate.Int(low, high) * generate.Pick(scales) / 1000; };
        Spans::TexelWalk walk{};
        walk.u = coordinate(-300000, 900000);
        walk.du = coordinate(-90000, 90000);
        walk.v = coordinate(-300000, 900000);
        walk.dv = coordinate(-90000, 90000);
        walk.left = 2;
        // The right is never below the left, nor the top below the bottom, but they may be equal,
        // which leaves one column or row. The right is at most 7, so it stays below the smallest
        // stride of 8.
        walk.right = 2 + generate.Int(0, 5);
        walk.bottom = 1;
        walk.top = 1 + generate.Int(0, 6);
        walk.stride = generate.Int(8, 40);
        // One entry more than the longest span, all starting at zero. The comparison covers all
        // 24, so a value other than zero written past the span by just one version shows up as a
        // difference.
        std::vector<std::int32_t> lowerA(24), upperA(24), lowerB(24), upperB(24);
        std::vector<std::uint32_t> rightA(24), upA(24), rightB(24), upB(24);
        Spans::Scatter(walk, {lowerA.data(), upperA.data(), rightA.data(), upA.data()}, count);
        Spans::Portable::Scatter(walk, {lowerB.data(), upperB.data(), rightB.data(), upB.data()}, count);
        EXPECT_TRUE(lowerA == lowerB && upperA == upperB && rightA == rightB && upA == upB)
            << "scatter, round " << round;
    }
}

}  // namespace
}  // namespace RenderTests
