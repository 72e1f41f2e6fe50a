#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"

namespace RenderTests {
namespace {

using Platform::ImageConversion;
using Platform::Texture2D;
using Bytes = std::vector<std::uint8_t>;

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// An 8-bit RGBA PNG written by hand: its header claims width × height, its data holds the given
// rows (top row first, as PNG stores them).
Bytes HandMadePng(std::uint32_t width, std::uint32_t height, const std::vector<std::vector<Color32>>& rows) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    Bytes raw;
    for (const auto& row : rows) {
        raw.push_back(0);  // no filter
        for (Color32 c : row) raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

// A picture where every pixel differs, with alpha from fully transparent to opaque.
std::unique_ptr<Texture2D> Gradient(int width, int height) {
    return MakeTexture(width, height, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 61),
                       static_cast<std::uint8_t>(x * y * 13), static_cast<std::uint8_t>((x + y * 5) * 17)};
    });
}

TEST(ImageConversionTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    auto original = Gradient(5, 3);
    Bytes png = ImageConversion::EncodeToPNG(*original);
    Texture2D loaded(2, 2);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
    ASSERT_EQ(loaded.Width(), 5);
    ASSERT_EQ(loaded.Height(), 3);
    EXPECT_EQ(loaded.GetPixels32(), original->GetPixels32());
}

TEST(ImageConversionTest, PngTopRowIsTheTexturesTopRow) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 128};
    Texture2D texture(2, 2);
    ASSERT_TRUE(ImageConversion::LoadImage(texture, HandMadePng(1, 2, {{red}, {blue}})));
    EXPECT_EQ(texture.GetPixel32(0, 1), red) << "y counts up from the bottom row";
    EXPECT_EQ(texture.GetPixel32(0, 0), blue);
}

TEST(ImageConversionTest, JpegRoundTripIsCloseAndOpaque) {
    auto original = MakeTexture(32, 24, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 10), 128, 77};
    });
    Bytes jpeg = ImageConversion::EncodeToJPG(*original, 90);
    Texture2D loaded(2, 2);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, jpeg));
    ASSERT_EQ(loaded.Width(), 32);
    ASSERT_EQ(loaded.Height(), 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            Color32 expected = original->GetPixel32(x, y);
            expected.a = 255;
            ASSERT_TRUE(Near(loaded.GetPixel32(x, y), expected, 12))
                << x << "," << y << ": " << loaded.GetPixel32(x, y);
        }
    }
}

TEST(ImageConversionTest, JpegQualityTradesSizeForFidelity) {
    auto original = Gradient(64, 64);
    EXPECT_LT(ImageConversion::EncodeToJPG(*original, 10).size(), ImageConversion::EncodeToJPG(*original, 95).size());
    EXPECT_EQ(ImageConversion::EncodeToJPG(*original, 500), ImageConversion::EncodeToJPG(*original, 100))
        << "quality is clamped to 100";
}

// Bytes of a JPEG whose frame header claims the given size.
Bytes JpegClaiming(int width, int height) {
    Bytes jpeg = ImageConversion::EncodeToJPG(*Gradient(8, 8));
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

Bytes Prefix(const Bytes& bytes, double share) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() * share));
}

TEST(ImageConversionTest, BadDataIsRefusedAndLeavesTheTextureAlone) {
    const Bytes png = ImageConversion::EncodeToPNG(*Gradient(16, 16));
    const Bytes jpeg = ImageConversion::EncodeToJPG(*Gradient(64, 64));
    Bytes flippedPng = png;
    flippedPng[flippedPng.size() - 20] ^= 0x5A;  // inside the image data: its checksum no longer matches
    Bytes jpegNoise{0xFF, 0xD8, 0xFF};
    for (int i = 0; i < 200; ++i) jpegNoise.push_back(static_cast<std::uint8_t>(i * 73 + 11));

    struct Case {
        std::string name;
        Bytes data;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
        {"PNG cut in half", Prefix(png, 0.5)},
        {"PNG missing its last image bytes", Bytes(png.begin(), png.end() - 20)},
        {"PNG with a damaged byte", flippedPng},
        {"PNG claiming 100000 x 100000", HandMadePng(100000, 100000, {{Color32{}}})},
        {"PNG one pixel too wide", HandMadePng(Texture2D::MaxSize + 1, 1, {{Color32{}}})},
        {"JPEG start only", Bytes(jpeg.begin(), jpeg.begin() + 3)},
        {"JPEG cut at 60%", Prefix(jpeg, 0.6)},
        {"JPEG of noise", jpegNoise},
        {"JPEG claiming 60000 x 60000", JpegClaiming(60000, 60000)},
        {"JPEG one pixel too tall", JpegClaiming(8, Texture2D::MaxSize + 1)},
    };
    for (const Case& c : cases) {
        Texture2D texture(3, 2);
        texture.SetPixel32(1, 1, Color32{1, 2, 3, 4});
        EXPECT_FALSE(ImageConversion::LoadImage(texture, c.data)) << c.name;
        EXPECT_EQ(texture.Width(), 3) << c.name;
        EXPECT_EQ(texture.Height(), 2) << c.name;
        EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{1, 2, 3, 4})) << c.name;
    }
}

TEST(ImageConversionTest, AtTheSizeLimitAPictureStillLoads) {
    Texture2D texture(1, 1);
    std::vector<Color32> row(Texture2D::MaxSize, Color32{9, 8, 7, 6});
    ASSERT_TRUE(ImageConversion::LoadImage(texture, HandMadePng(Texture2D::MaxSize, 1, {row})));
    EXPECT_EQ(texture.Width(), Texture2D::MaxSize);
    EXPECT_EQ(texture.GetPixel32(Texture2D::MaxSize - 1, 0), (Color32{9, 8, 7, 6}));
}

}  // namespace
}  // namespace RenderTests
