// One frame of the software renderer beside a plain memcpy blit of the same pixels: 200 textured
// 128 x 128 quads (every fourth turned, every fifth translucent) into a 1080 x 1920 target, and 20
// rich texts of about 40 characters laid out and drawn. The blit copies each quad's (or glyph's)
// rectangle row by row from a texture to the same place, the floor any rasteriser sits on. Every
// case reports allocs_per_iter from a counting global operator new; the table at the end gives
// each render case's time per frame as a ratio of its blit.

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/render/Font.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TextGenerator.h"
#include "platform/render/Texture2D.h"

#include "CountingNew.h"

namespace {

using namespace Platform;

constexpr int TargetWidth = 1080, TargetHeight = 1920, Side = 128, QuadCount = 200, TextCount = 20;

// A sprite-like picture: an opaque disc with a soft edge on a transparent ground.
std::unique_ptr<Texture2D> MakeSprite() {
    auto sprite = std::make_unique<Texture2D>(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            float d = std::hypot(x - Side / 2 + 0.5f, y - Side / 2 + 0.5f);
            float alpha = std::clamp((Side / 2.0f - d) / 4.0f, 0.0f, 1.0f);
            sprite->SetPixel32(x, y, Color32{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 160,
                                            static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    return sprite;
}

struct Placed {
    Quad quad;
    int x, y;  // lower-left pixel, for the blit
    Color tint;
};

std::vector<Placed> Placements() {
    std::vector<Placed> placed;
    for (int i = 0; i < QuadCount; ++i) {
        int x = (i * 97) % (TargetWidth - Side), y = (i * 173) % (TargetHeight - Side);
        Quad quad = Quad::FromRect(float(x), float(y), Side, Side);
        if (i % 4 == 0) {
            float angle = 0.3f * i, c = std::cos(angle) * Side / 2, s = std::sin(angle) * Side / 2;
            Vector2 centre{x + Side / 2.0f, y + Side / 2.0f};
            quad = Quad{{{centre.x - c + s, centre.y - s - c},
                         {centre.x + c + s, centre.y + s - c},
                         {centre.x + c - s, centre.y + s + c},
                         {centre.x - c - s, centre.y - s + c}}};
        }
        placed.push_back({quad, x, y, Color{1, 1, 1, i % 5 == 0 ? 0.5f : 1.0f}});
    }
    return placed;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (int i = 0; i < TextCount; ++i)
        texts.push_back(fmt::format("Level {0}: find the <color=yellow>hidden</color> <b>objects</b> now", i + 1));
    return texts;
}

TextGenerationSettings TextSettings() {
    TextGenerationSettings settings;
    settings.font = &Font::Default();
    settings.fontSize = 36;
    settings.generationExtents = {1000, 60};
    return settings;
}

void Blit(RenderTarget& target, const Texture2D& source, int x, int y, int width, int height) {
    for (int row = 0; row < height; ++row)
        std::memcpy(target.Row(y + row) + x, source.PixelData().data() + static_cast<std::size_t>(row) * Side,
                    static_cast<std::size_t>(width) * sizeof(Color32));
}

// Runs the frame once to warm caches and glyphs, then counts allocations per frame.
template <typename Frame>
void Measure(benchmark::State& state, std::int64_t pixelsPerFrame, Frame frame) {
    frame();
    long before = CountingNew::Count();
    for (auto _ : state) frame();
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(CountingNew::Count() - before), benchmark::Counter::kAvgIterations);
    state.counters["pixels_per_frame"] = static_cast<double>(pixelsPerFrame);
    state.SetItemsProcessed(state.iterations() * pixelsPerFrame);
}

// The screen as a camera leaves it: cleared to an opaque colour.
RenderTarget Screen() {
    RenderTarget target(TargetWidth, TargetHeight);
    target.Clear({0.1f, 0.2f, 0.3f, 1});
    return target;
}

void Render_Quads(benchmark::State& state) {
    RenderTarget target = Screen();
    Rasterizer rasterizer(target);
    const std::unique_ptr<Texture2D> sprite = MakeSprite();
    const std::vector<Placed> placed = Placements();
    Measure(state, std::int64_t(QuadCount) * Side * Side, [&] {
        for (const Placed& p : placed) rasterizer.DrawTexture(p.quad, *sprite, p.tint);
        benchmark::DoNotOptimize(target.Row(0));
    });
}

void Blit_Quads(benchmark::State& state) {
    RenderTarget target = Screen();
    const std::unique_ptr<Texture2D> sprite = MakeSprite();
    const std::vector<Placed> placed = Placements();
    Measure(state, std::int64_t(QuadCount) * Side * Side, [&] {
        for (const Placed& p : placed) Blit(target, *sprite, p.x, p.y, Side, Side);
        benchmark::DoNotOptimize(target.Row(0));
    });
}

// The glyph rectangles the texts cover, for the blit and the pixel count.
struct GlyphBox {
    int x, y, width, height;
};

std::vector<GlyphBox> GlyphBoxes() {
    std::vector<GlyphBox> boxes;
    TextGenerator generator;
    const TextGenerationSettings settings = TextSettings();
    const std::vector<std::string> texts = Texts();
    for (int i = 0; i < TextCount; ++i) {
        generator.Populate(texts[static_cast<std::size_t>(i)], settings);
        for (const GlyphQuad& g : generator.Glyphs())
            boxes.push_back({40 + int(g.position.x), 60 + i * 90 + int(g.position.y), int(g.size.x), int(g.size.y)});
    }
    return boxes;
}

std::int64_t PixelsOf(const std::vector<GlyphBox>& boxes) {
    std::int64_t pixels = 0;
    for (const GlyphBox& box : boxes) pixels += std::int64_t(box.width) * box.height;
    return pixels;
}

void Render_Text(benchmark::State& state) {
    RenderTarget target = Screen();
    Rasterizer rasterizer(target);
    TextGenerator generator;
    const TextGenerationSettings settings = TextSettings();
    const std::vector<std::string> texts = Texts();
    Measure(state, PixelsOf(GlyphBoxes()), [&] {
        for (int i = 0; i < TextCount; ++i) {
            generator.Populate(texts[static_cast<std::size_t>(i)], settings);
            generator.Draw(rasterizer, {40, float(60 + i * 90)});
        }
        benchmark::DoNotOptimize(target.Row(0));
    });
}

void Blit_Text(benchmark::State& state) {
    RenderTarget target = Screen();
    const std::unique_ptr<Texture2D> sprite = MakeSprite();
    const std::vector<GlyphBox> boxes = GlyphBoxes();
    Measure(state, PixelsOf(boxes), [&] {
        for (const GlyphBox& box : boxes) Blit(target, *sprite, box.x, box.y, box.width, box.height);
        benchmark::DoNotOptimize(target.Row(0));
    });
}

BENCHMARK(Render_Quads)->Unit(benchmark::kMicrosecond);
BENCHMARK(Blit_Quads)->Unit(benchmark::kMicrosecond);
BENCHMARK(Render_Text)->Unit(benchmark::kMicrosecond);
BENCHMARK(Blit_Text)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::MainWith(argc, argv, RatioReporter::ByPrefix("Render_", "Blit_"));
}
