/*
 * Checks a texture's pixel storage and its limits, and that drawing always reflects the current
 * pixels. The drawing tests compare the renderer's output with a separate calculation made from
 * the texture's own pixels. Several of them read a result, change pixels and read again, because a
 * result kept from before the change would only show up in that order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture2D.h"

namespace RenderTests {
namespace {

using Platform::ArgumentException;
using Platform::Texture2D;

TEST(Texture2DTest, PixelsOutsideThePictureAreRefused) {
    Texture2D texture(4, 3);
    // In a 4 by 3 picture the last pixel is (3, 2). The extreme values would overflow if an index
    // were computed before the range check. The smallest int is written as a subtraction because
    // 2147483648 does not fit in an int.
    const int outside[][2] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {-2147483647 - 1, 0}, {2147483647, 2}};
    for (const auto& p : outside) {
        EXPECT_THROW(texture.GetPixel(p[0], p[1]), ArgumentException) << p[0] << "," << p[1];
        EXPECT_THROW(texture.SetPixel32(p[0], p[1], Color32{}), ArgumentException) << p[0] << "," << p[1];
    }
    Platform::RenderTarget target(4, 3);
    EXPECT_THROW(target.GetPixel(4, 0), ArgumentException);
}

TEST(Texture2DTest, SizesOutsideTheLimitsAreRefused) {
    const int sizes[][2] = {{0, 1}, {1, 0}, {-5, 5}, {Texture2D::MaxSize + 1, 1}, {1, Texture2D::MaxSize + 1}};
    for (const auto& s : sizes) {
        EXPECT_THROW(Texture2D(s[0], s[1]), ArgumentException) << s[0] << "x" << s[1];
        EXPECT_THROW(Platform::RenderTarget(s[0], s[1]), ArgumentException) << s[0] << "x" << s[1];
    }
    Texture2D texture(2, 2);
    // The size has to be refused before anything is changed, or the old picture would be lost.
    EXPECT_THROW(texture.Reinitialize(0, 3), ArgumentException);
    EXPECT_EQ(texture.Width(), 2) << "a refused resize keeps the texture";
}

TEST(Texture2DTest, PixelsAreStoredBottomRowFirstAndConverted) {
    Texture2D texture(2, 2);
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32{}) << "a new texture is transparent black";
    // 0.5 * 255 = 127.5 rounds up to 128, while 2 and -1 are clamped to 255 and 0.
    texture.SetPixel(1, 0, Platform::Color{1.0f, 0.5f, 2.0f, -1.0f});
    EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{255, 128, 255, 0})) << "channels are clamped and rounded";
    texture.SetPixel32(0, 1, Color32{10, 20, 30, 40});
    std::vector<Color32> pixels = texture.GetPixels32();
    // A pixel's index is y * width + x, so (1, 0) is at 1 and (0, 1) at 2.
    EXPECT_EQ(pixels[1], (Color32{255, 128, 255, 0}));
    EXPECT_EQ(pixels[2], (Color32{10, 20, 30, 40}));

    pixels[3] = Color32{7, 7, 7, 7};
    texture.SetPixels32(pixels);
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{7, 7, 7, 7}));
    // Three pixels cannot fill a 2 by 2 picture, and a partial write is not accepted.
    pixels.pop_back();
    EXPECT_THROW(texture.SetPixels32(pixels), ArgumentException);
}

// What the renderer draws of a texture at its own size on whole pixels: each texel over opaque
// black, premultiplied.
std::vector<Color32> Drawn(const Texture2D& texture) {
    Platform::RenderTarget target(texture.Width(), texture.Height());
    target.Clear({0, 0, 0, 1});
    Platform::Rasterizer(target).DrawTexture(
        Platform::Quad::FromRect(0, 0, float(texture.Width()), float(texture.Height())), texture, {1, 1, 1, 1});
    return {target.Pixels().begin(), target.Pixels().end()};
}

std::vector<Color32> OverBlack(const Texture2D& texture) {
    std::vector<Color32> pixels = texture.GetPixels32();
    for (Color32& p : pixels) {
        // Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 gives (25600 +
        // 127) / 255 = 100. The sum needs more than 8 bits, which the promotion to int provides.
        auto scaled = [&](std::uint8_t c) { return static_cast<std::uint8_t>((c * p.a + 127) / 255); };
        p = {scaled(p.r), scaled(p.g), scaled(p.b), 255};
    }
    return pixels;
}

TEST(Texture2DTest, EveryWayOfChangingThePixelsShowsInWhatIsDrawn) {
    struct Case {
        const char* name;
        void (*change)(Texture2D&);
    };
    const Case cases[] = {
        {"a pixel set", [](Texture2D& t) { t.SetPixel32(1, 0, {200, 100, 50, 128}); }},
        {"a pixel set by colour", [](Texture2D& t) { t.SetPixel(0, 1, {0.2f, 0.4f, 0.6f, 1}); }},
        {"every pixel set", [](Texture2D& t) { t.SetPixels32(std::vector<Color32>(6, Color32{9, 90, 180, 255})); }},
        {"written through the view", [](Texture2D& t) { t.PixelData()[4] = {255, 255, 0, 64}; }},
        {"written through a view kept, then applied",
         [](Texture2D& t) {
             // The picture is drawn between taking the view and writing through it, so the write
             // comes after the renderer has seen the old pixels. Apply then announces the change.
             std::span<Color32> view = t.PixelData();
             Drawn(t);
             view[2] = {0, 255, 255, 255};
             t.Apply();
         }},
        {"resized", [](Texture2D& t) { t.Reinitialize(3, 2); }},
        {"decoded", [](Texture2D& t) {
             // All pixels but one are transparent here, so the decoded picture differs clearly
             // from the opaque one it replaces.
             Texture2D picture(3, 2);
             picture.SetPixel32(2, 1, {1, 2, 3, 255});
             ASSERT_TRUE(Platform::ImageConversion::LoadImage(t, Platform::ImageConversion::EncodeToPNG(picture)));
         }},
    };
    for (const Case& c : cases) {
        Texture2D texture(3, 2);
        texture.SetPixels32(std::vector<Color32>(6, Color32{40, 50, 60, 255}));
        // Drawn once before the change, so that anything derived from the old pixels already
        // exists and would give itself away below.
        Drawn(texture);
        c.change(texture);
        EXPECT_EQ(Drawn(texture), OverBlack(texture)) << c.name;
    }
}

TEST(Texture2DTest, OpacityAndInkFollowThePixels) {
    Texture2D texture(4, 2);
    EXPECT_FALSE(texture.IsOpaque()) << "a new texture is transparent";
    // A row without ink is marked by a first column greater than its last.
    EXPECT_GT(texture.InkedRows()[0].first, texture.InkedRows()[0].last) << "and has no ink";
    texture.SetPixels32(std::vector<Color32>(8, Color32{1, 2, 3, 255}));
    EXPECT_TRUE(texture.IsOpaque());
    texture.SetPixel32(3, 1, {0, 0, 0, 0});
    // Two texels are made transparent, and both have to be filled again before the texture counts
    // as opaque.
    texture.SetPixel32(0, 1, {0, 0, 0, 0});
    EXPECT_FALSE(texture.IsOpaque());
    texture.SetPixel32(3, 1, {0, 0, 0, 255});
    texture.SetPixel32(0, 1, {5, 5, 5, 255});
    EXPECT_TRUE(texture.IsOpaque()) << "opaque again";
    // Row 1 starts at index 4, so clearing 4, 5 and 7 leaves ink only in column 2.
    texture.PixelData()[4] = {0, 0, 0, 0};
    texture.PixelData()[5] = {0, 0, 0, 0};
    texture.PixelData()[7] = {0, 0, 0, 0};
    const Platform::RowInk ink = texture.InkedRows()[1];
    EXPECT_EQ(ink.first, 2);
    EXPECT_EQ(ink.last, 2);
    // Alpha 9 is enough, so ink means any alpha above zero and not a visible amount.
    texture.SetPixel32(0, 1, {0, 0, 0, 9});
    EXPECT_EQ(texture.InkedRows()[1].first, 0) << "a faint texel is ink";
}

}  // namespace
}  // namespace RenderTests
