/*
 * Checks reading and writing of PNG and JPEG through ImageConversion, by round trips, by PNGs put
 * together byte by byte, and by damaged or oversized data. A hand-made PNG starts as a PngParts,
 * which HandMadePng turns into a signature and a run of chunks; the plain and interlaced builders
 * only fill in the scanlines and pass them on. Nothing there compares the header with the
 * scanlines, which is how the refused files get their false sizes. PNG rows run from the top and
 * texture rows from the bottom, so tests that compare the two turn y round.
 */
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
    // Takes the top byte first: 0x01020304 is appended as 1, 2, 3, 4. The shift has to be signed,
    // since the loop ends when it reaches -8.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    // The length counts the data alone, without the four type bytes, while the checksum below
    // covers type and data but not the length.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Exactly four characters are read from the type, so it must have at least that many.
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A PNG written by hand: a header of the given sides, colour type, bit depth and interlacing, the
// extra chunks (type, data) in order, then the scanlines (each with its filter byte) deflated
// into one image data chunk.
struct PngParts {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    // The cases below use 0 for grey, 2 for RGB, 3 for palette, 4 for grey with alpha and 6 for
    // RGBA.
    std::uint8_t colourType = 6;
    std::uint8_t bitDepth = 8;
    bool interlaced = false;
    std::vector<std::pair<const char*, Bytes>> chunks{};
    Bytes scanlines{};
};

Bytes HandMadePng(const PngParts& parts) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, parts.width);
    PutBigEndian(header, parts.height);
    // The two zeros are the compression and filter methods, the only ones PNG defines; the
    // interlace flag closes the 13-byte header.
    header.insert(header.end(), {parts.bitDepth, parts.colourType, 0, 0, static_cast<std::uint8_t>(parts.interlaced)});
    PutChunk(out, "IHDR", header);
    // The extra chunks go between header and image data because a palette and its transparency
    // must be known before the pixels are read.
    for (const auto& [type, data] : parts.chunks) PutChunk(out, type, data);
    // compressBound gives the largest size the deflated data can take. compress then overwrites
    // packedSize with the size really used, and the resize cuts the unused tail so that it does
    // not end up in the chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(parts.scanlines.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, parts.scanlines.data(), static_cast<uLong>(parts.scanlines.size()));
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

void PutPixel(Bytes& out, Color32 c) { out.insert(out.end(), {c.r, c.g, c.b, c.a}); }

// An 8-bit RGBA PNG whose header claims width × height and whose data holds the given rows (top
// row first, as PNG stores them), unfiltered.
Bytes HandMadePng(std::uint32_t width, std::uint32_t height, const std::vector<std::vector<Color32>>& rows) {
    // The sides go into the header as given and are not taken from the rows, so a caller can claim
    // 1 x 3 and supply two rows.
    PngParts parts{.width = width, .height = height};
    for (const auto& row : rows) {
        parts.scanlines.push_back(0);  // no filter
        for (Color32 c : row) PutPixel(parts.scanlines, c);
    }
    return HandMadePng(parts);
}

// The same picture as an interlaced 8-bit RGBA PNG: the seven passes of every eighth pixel and
// row onwards, each pass's rows unfiltered.
Bytes InterlacedPng(const std::vector<std::vector<Color32>>& rows) {
    // Pass p takes the pixels from startX[p], startY[p] onwards in steps of stepX[p], stepY[p]. In
    // a 9 x 1 picture pass 0 takes x 0 and 8, pass 1 takes 4, pass 3 takes 2 and 6, and pass 5
    // takes 1, 3, 5 and 7; passes 2, 4 and 6 start below the only row and write nothing.
    constexpr int startX[] = {0, 4, 0, 2, 0, 1, 0}, startY[] = {0, 0, 4, 0, 2, 0, 1};
    constexpr int stepX[] = {8, 8, 4, 4, 2, 2, 1}, stepY[] = {8, 8, 8, 4, 4, 2, 2};
    // The width comes from the first row, so there must be at least one row and none may be
    // shorter than the first.
    const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    PngParts parts{.width = static_cast<std::uint32_t>(width), .height = static_cast<std::uint32_t>(height),
                   .interlaced = true};
    for (int pass = 0; pass < 7; ++pass) {
        // Without this check a one-column picture would get stray filter bytes from passes 1, 3
        // and 5, which start to the right of it.
        if (startX[pass] >= width) continue;  // a pass without columns has no rows either
        for (int y = startY[pass]; y < height; y += stepY[pass]) {
            parts.scanlines.push_back(0);
            for (int x = startX[pass]; x < width; x += stepX[pass]) PutPixel(parts.scanlines, rows[y][x]);
        }
    }
    return HandMadePng(parts);
}

// A picture where every pixel differs, with alpha from fully transparent to opaque.
std::unique_ptr<Texture2D> Gradient(int width, int height) {
    // The products wrap at 256, so x = 8 gives red 296 - 256 = 40. Alpha climbs by 17 per column
    // and 85 per row, and first reaches 255 where x + 5y is 15.
    return MakeTexture(width, height, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 61),
                       static_cast<std::uint8_t>(x * y * 13), static_cast<std::uint8_t>((x + y * 5) * 17)};
    });
}

TEST(ImageConversionTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    auto original = Gradient(5, 3);
    Bytes png = ImageConversion::EncodeToPNG(*original);
    // The texture starts at another size than the picture, so loading has to resize it.
    Texture2D loaded(2, 2);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
    ASSERT_EQ(loaded.Width(), 5);
    ASSERT_EQ(loaded.Height(), 3);
    EXPECT_EQ(loaded.GetPixels32(), original->GetPixels32());
}

// The filter byte of every row of an 8-bit RGBA, non-interlaced PNG.
std::vector<int> RowFilters(const Bytes& png, int width, int height) {
    auto word = [&](std::size_t at) {
        return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 | std::uint32_t{png[at + 2]} << 8 | png[at + 3];
    };
    Bytes packed;
    // Starts after the 8-byte signature. Each chunk takes 12 bytes besides its data: length, type
    // and checksum, four each. The lengths are used as written, so the PNG must be complete.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::uint32_t length = word(at);
        // Image data may be spread over several chunks that form one deflated stream, so they are
        // joined before being unpacked.
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT")
            packed.insert(packed.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += 12 + length;
    }
    // Four bytes per pixel and one filter byte in front: 161 bytes for a row of 40 pixels.
    const std::size_t stride = static_cast<std::size_t>(width) * 4 + 1;
    Bytes rows(stride * height);
    uLongf size = rows.size();
    EXPECT_EQ(uncompress(rows.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    std::vector<int> filters;
    for (int y = 0; y < height; ++y) filters.push_back(rows[y * stride]);
    return filters;
}

TEST(ImageConversionTest, PngIsWrittenWithTheFiltersQuickestToUndo) {
    // Every pixel differs from its neighbours: the usual heuristic would take Paeth for some rows.
    auto picture = MakeTexture(40, 30, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * x + y), static_cast<std::uint8_t>(y * y * 3 + x),
                       static_cast<std::uint8_t>(x * y), 255};
    });
    const Bytes png = ImageConversion::EncodeToPNG(*picture);
    // Filter types 3 and 4, Average and Paeth, are the ones ruled out.
    for (int filter : RowFilters(png, 40, 30)) EXPECT_LE(filter, 2) << "None, Sub or Up";
    EXPECT_EQ(ImageConversion::EncodeToPNG(*picture), png) << "the same picture gives the same bytes";
    Texture2D loaded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
    EXPECT_EQ(loaded.GetPixels32(), picture->GetPixels32());
}

TEST(ImageConversionTest, PngTopRowIsTheTexturesTopRow) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 128};
    Texture2D texture(2, 2);
    // Rows are listed from the top, so red, the first, belongs at y = 1 of the two-row texture.
    ASSERT_TRUE(ImageConversion::LoadImage(texture, HandMadePng(1, 2, {{red}, {blue}})));
    EXPECT_EQ(texture.GetPixel32(0, 1), red) << "y counts up from the bottom row";
    EXPECT_EQ(texture.GetPixel32(0, 0), blue);
}

TEST(ImageConversionTest, EveryKindOfPngReadsAsRgba) {
    const Color32 grey{64, 64, 64, 255}, white{255, 255, 255, 255}, black{0, 0, 0, 255};
    struct Case {
        std::string name;
        PngParts parts;
        // Its length is also the width the loaded texture must have.
        std::vector<Color32> topRow;
    };
    // Every scanline starts with its filter byte. One-bit grey reads from the high bit, so
    // 0b10100000 is white, black, white and five bits of padding. At 16 bits the pair 1, 9 comes
    // out as 1. The 2-bit palette byte 0b01000000 holds index 1 and then 0: index 1 is 40, 50, 60
    // with alpha 7, index 0 is 10, 20, 30 with alpha 255. The transparent shade is a two-byte
    // value, so 0, 64 makes grey 64 clear and leaves white opaque.
    const std::vector<Case> cases = {
        {"grey", {.width = 2, .colourType = 0, .scanlines = {0, 64, 255}}, {grey, white}},
        {"grey with alpha", {.colourType = 4, .scanlines = {0, 64, 128}}, {{64, 64, 64, 128}}},
        {"grey of one bit", {.width = 3, .colourType = 0, .bitDepth = 1, .scanlines = {0, 0b10100000}},
         {white, black, white}},
        {"grey with a transparent shade",
         {.width = 2, .colourType = 0, .chunks = {{"tRNS", {0, 64}}}, .scanlines = {0, 64, 255}},
         {{64, 64, 64, 0}, white}},
        {"RGB", {.colourType = 2, .scanlines = {0, 1, 2, 3}}, {{1, 2, 3, 255}}},
        {"RGBA of 16 bits", {.colourType = 6, .bitDepth = 16, .scanlines = {0, 1, 9, 2, 9, 3, 9, 4, 9}},
         {{1, 2, 3, 4}}},
        {"palette of 2 bits with alpha",
         {.width = 2,
          .colourType = 3,
          .bitDepth = 2,
          .chunks = {{"PLTE", {10, 20, 30, 40, 50, 60}}, {"tRNS", {255, 7}}},
          .scanlines = {0, 0b01000000}},
         {{40, 50, 60, 7}, {10, 20, 30, 255}}},
        {"a gamma chunk, which is not applied",
         {.colourType = 2, .chunks = {{"gAMA", {0, 0, 0x3A, 0x98}}}, .scanlines = {0, 1, 2, 3}},
         {{1, 2, 3, 255}}},
        {"a text chunk, which is skipped",
         {.colourType = 2, .chunks = {{"tEXt", {'a', 0, 'b'}}}, .scanlines = {0, 1, 2, 3}},
         {{1, 2, 3, 255}}},
        {"rows filtered by their left and upper neighbours",
         {.width = 2, .height = 2, .colourType = 0, .scanlines = {1, 10, 5, 4, 1, 2}},
         {{10, 10, 10, 255}, {15, 15, 15, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture(1, 1);
        ASSERT_TRUE(ImageConversion::LoadImage(texture, HandMadePng(c.parts)));
        ASSERT_EQ(texture.Width(), static_cast<int>(c.topRow.size()));
        // Only the top row is compared. In the filtered case it is stored as 10, 5 with the
        // left-neighbour filter, so the second pixel is 5 + 10 = 15.
        for (int x = 0; x < texture.Width(); ++x)
            EXPECT_EQ(texture.GetPixel32(x, texture.Height() - 1), c.topRow[x]) << "x " << x;
    }
}

TEST(ImageConversionTest, InterlacedPngReadsLikeItsPlainTwin) {
    // Sides that leave some passes short or empty, and a tall one-column picture.
    for (auto [width, height] : {std::pair{19, 11}, std::pair{1, 37}, std::pair{9, 1}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        auto picture = Gradient(width, height);
        std::vector<std::vector<Color32>> rows;
        // Walks the texture from its top row down, because the PNG builder wants the top row
        // first.
        for (int y = height - 1; y >= 0; --y) {
            rows.emplace_back();
            for (int x = 0; x < width; ++x) rows.back().push_back(picture->GetPixel32(x, y));
        }
        Texture2D texture(1, 1);
        ASSERT_TRUE(ImageConversion::LoadImage(texture, InterlacedPng(rows)));
        EXPECT_EQ(texture.GetPixels32(), picture->GetPixels32());
    }
}

TEST(ImageConversionTest, JpegRoundTripIsCloseAndOpaque) {
    // The colours rise evenly and never wrap, 31 * 8 = 248 and 23 * 10 = 230 at most. Sharp jumps
    // would cost JPEG more accuracy than the tolerance of 12 allows.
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
            // JPEG stores no alpha, so the 77 put in is lost and the pixels come back opaque.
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
    // Starts past the two-byte start marker, and the bound keeps the last write, at i + 8, inside
    // the data.
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // After the marker come two length bytes and one for the precision, then height before
            // width, high byte first: 60000 is written as 234, 96. Two bytes hold sides up to
            // 65535.
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            return jpeg;
        }
    }
    // Marks the test as failed but carries on, since FAIL() returns without a value and cannot be
    // used in a function that returns Bytes.
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

// The length is rounded down, and the share must lie between 0 and 1 to stay within the bytes.
Bytes Prefix(const Bytes& bytes, double share) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() * share));
}

TEST(ImageConversionTest, BadDataIsRefusedAndLeavesTheTextureAlone) {
    const Bytes png = ImageConversion::EncodeToPNG(*Gradient(16, 16));
    const Bytes jpeg = ImageConversion::EncodeToJPG(*Gradient(64, 64));
    Bytes flippedPng = png;
    // The closing chunk takes the last 12 bytes and the image data's checksum the 4 before it, so
    // 20 from the end lies just ahead of both.
    flippedPng[flippedPng.size() - 20] ^= 0x5A;  // inside the image data: its checksum no longer matches
    // The noise opens like a real JPEG, so the first bytes alone do not give it away. It is
    // computed, not random, and therefore the same on every run.
    Bytes jpegNoise{0xFF, 0xD8, 0xFF};
    for (int i = 0; i < 200; ++i) jpegNoise.push_back(static_cast<std::uint8_t>(i * 73 + 11));

    struct Case {
        std::string name;
        Bytes data;
    };
    // Some entries are cut short or damaged, others are well formed but claim a size their data
    // does not match. The 100000 x 100000 claim would need 40,000,000,000 bytes as RGBA. Each
    // format also gets one side just a pixel over Texture2D::MaxSize.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
        {"PNG cut in half", Prefix(png, 0.5)},
        {"PNG missing its last image bytes", Bytes(png.begin(), png.end() - 20)},
        {"PNG with a damaged byte", flippedPng},
        {"PNG claiming 100000 x 100000", HandMadePng(100000, 100000, {{Color32{}}})},
        {"PNG whose data holds more rows than its header",
         HandMadePng(1, 1, std::vector<std::vector<Color32>>(5000, {Color32{1, 2, 3, 4}}))},
        {"PNG whose data holds fewer rows than its header", HandMadePng(1, 3, {{Color32{}}, {Color32{}}})},
        {"PNG whose rows name an unknown filter", HandMadePng({.colourType = 0, .scanlines = {5, 1}})},
        {"PNG one pixel too wide", HandMadePng(Texture2D::MaxSize + 1, 1, {{Color32{}}})},
        {"JPEG start only", Bytes(jpeg.begin(), jpeg.begin() + 3)},
        {"JPEG cut at 60%", Prefix(jpeg, 0.6)},
        {"JPEG of noise", jpegNoise},
        {"JPEG claiming 60000 x 60000", JpegClaiming(60000, 60000)},
        {"JPEG one pixel too tall", JpegClaiming(8, Texture2D::MaxSize + 1)},
    };
    for (const Case& c : cases) {
        // Every case gets a fresh texture with one marked pixel, so a load that resizes or
        // overwrites it before failing is noticed, and no case inherits another's damage.
        Texture2D texture(3, 2);
        texture.SetPixel32(1, 1, Color32{1, 2, 3, 4});
        EXPECT_FALSE(ImageConversion::LoadImage(texture, c.data)) << c.name;
        EXPECT_EQ(texture.Width(), 3) << c.name;
        EXPECT_EQ(texture.Height(), 2) << c.name;
        EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{1, 2, 3, 4})) << c.name;
    }
}

// The other side of the limit from the refused picture of MaxSize + 1. The pixel checked is the
// last in the row, so a row cut short would show.
TEST(ImageConversionTest, AtTheSizeLimitAPictureStillLoads) {
    Texture2D texture(1, 1);
    std::vector<Color32> row(Texture2D::MaxSize, Color32{9, 8, 7, 6});
    ASSERT_TRUE(ImageConversion::LoadImage(texture, HandMadePng(Texture2D::MaxSize, 1, {row})));
    EXPECT_EQ(texture.Width(), Texture2D::MaxSize);
    EXPECT_EQ(texture.GetPixel32(Texture2D::MaxSize - 1, 0), (Color32{9, 8, 7, 6}));
}

}  // namespace
}  // namespace RenderTests
