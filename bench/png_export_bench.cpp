// The level-success picture's export: a 2048 x 1536 picture scaled to 1024 x 768 with the
// watermark blended in and encoded as PNG, beside a plain PNG encode of a 1024 x 768 picture of
// the same kind.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BenchEngine.h"
#include "RatioReporter.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/KivoEntryPoints.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"

namespace {

using ZuvodoRazidav::Utilities::MiscUtilities;

// Smooth shading with some grain, as a drawn scene has: neither flat nor noise.
std::unique_ptr<Platform::Texture2D> Scene(int width, int height) {
    auto texture = std::make_unique<Platform::Texture2D>(width, height);
    std::vector<Platform::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The seed is fixed, so a given size yields the same pixels on every run and timings stay
    // comparable.
    std::uint32_t grain = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps by definition, so the sequence is well defined. One step
            // per pixel makes the grain depend on the order of the loops.
            grain = grain * 1664525u + 1013904223u;
            const auto noise = static_cast<std::uint8_t>((grain >> 24) & 7);
            // Dividing by the picture's own size gives both sizes the same shading. At x 512, y
            // 384 of 1024 x 768 the channels are 127, 127 and 63, each raised by the same noise of
            // 0 to 7.
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = {
                static_cast<std::uint8_t>(x * 255 / width + noise), static_cast<std::uint8_t>(y * 255 / height + noise),
                static_cast<std::uint8_t>((x + y) * 127 / (width + height) + noise), 255};
        }
    texture->SetPixels32(pixels);
    return texture;
}

// A white mark with soft, partly transparent edges.
std::unique_ptr<Platform::Texture2D> Watermark() {
    auto texture = std::make_unique<Platform::Texture2D>(400, 120);
    std::vector<Platform::Color32> pixels(400u * 120u);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 400; ++x) {
            const bool inside = x > 20 && x < 380 && y > 20 && y < 100;
            const bool edge = x > 10 && x < 390 && y > 10 && y < 110;
            // The inner box also lies within the outer one, so it has to be tested first. At y 60,
            // x 200 gets alpha 230, x 15 gets 90 and x 5 gets 0.
            pixels[static_cast<std::size_t>(y) * 400u + static_cast<std::size_t>(x)] = {
                255, 255, 255, static_cast<std::uint8_t>(inside ? 230 : edge ? 90 : 0)};
        }
    texture->SetPixels32(pixels);
    return texture;
}

struct World {
    // Declared first, so it is built before the textures and destroyed after them.
    BenchEngine bench{"spyglade-png-export-bench"};
    std::unique_ptr<Platform::Texture2D> source;
    std::unique_ptr<Platform::Texture2D> result;
    std::unique_ptr<Platform::Texture2D> watermark;

    World() {
        Kivo::RegisterEntryPoints();
        bench.Engine().Start();
        source = Scene(2048, 1536);
        // Drawn directly at the exported size as input for the plain encode; it isn't the output
        // of TextureToPNG.
        result = Scene(1024, 768);
        watermark = Watermark();
    }
    static World& Get() {
        // Built on the first call and shared by both benchmarks, which call Get before their timed
        // loops, so engine start and drawing stay out of the measurements.
        static World world;
        return world;
    }
};

void BM_PlainEncode(benchmark::State& state) {
    const Platform::Texture2D& picture = *World::Get().result;
    for (auto _ : state) {
        std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(picture);
        benchmark::DoNotOptimize(png.data());
    }
}

void BM_TextureToPNG(benchmark::State& state) {
    World& world = World::Get();
    for (auto _ : state) {
        // The vector is created and freed within each iteration, so its memory handling counts
        // towards the time, as it does in BM_PlainEncode.
        std::vector<std::uint8_t> png = MiscUtilities::TextureToPNG(*world.source, world.watermark.get(), 0.35f, 0.034f, 0.015f, 1024);
        benchmark::DoNotOptimize(png.data());
    }
}

BENCHMARK(BM_PlainEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextureToPNG)->Unit(benchmark::kMillisecond);

}  // namespace

// The strings repeat the function names under which BENCHMARK registers the cases, so renaming a
// function means changing them too.
int main(int argc, char** argv) { return RatioReporter::Main(argc, argv, {{"BM_TextureToPNG", "BM_PlainEncode"}}); }
