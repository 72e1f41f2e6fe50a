#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture2D.h"

namespace RenderTests {
namespace {

using Platform::ArgumentException;
using Platform::Texture2D;

TEST(Texture2DTest, PixelsOutsideThePictureAreRefused) {
    Texture2D texture(4, 3);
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
    EXPECT_THROW(texture.Reinitialize(0, 3), ArgumentException);
    EXPECT_EQ(texture.Width(), 2) << "a refused resize keeps the texture";
}

TEST(Texture2DTest, PixelsAreStoredBottomRowFirstAndConverted) {
    Texture2D texture(2, 2);
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32{}) << "a new texture is transparent black";
    texture.SetPixel(1, 0, Platform::Color{1.0f, 0.5f, 2.0f, -1.0f});
    EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{255, 128, 255, 0})) << "channels are clamped and rounded";
    texture.SetPixel32(0, 1, Color32{10, 20, 30, 40});
    std::vector<Color32> pixels = texture.GetPixels32();
    EXPECT_EQ(pixels[1], (Color32{255, 128, 255, 0}));
    EXPECT_EQ(pixels[2], (Color32{10, 20, 30, 40}));

    pixels[3] = Color32{7, 7, 7, 7};
    texture.SetPixels32(pixels);
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{7, 7, 7, 7}));
    pixels.pop_back();
    EXPECT_THROW(texture.SetPixels32(pixels), ArgumentException);
}

}  // namespace
}  // namespace RenderTests
