#include "platform/render/PngCodec.h"

#include <libdeflate.h>
#include <lodepng.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Rows are handed over bottom first: a negative stride tells libpng so.
png_int_32 BottomUpStride(int width) { return -static_cast<png_int_32>(width) * 4; }

// Frees what libpng holds for the image on every way out.
struct PngImage {
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

// The state of one LodePNG read, freed on every way out.
struct PngReadState {
    LodePNGState state{};
    PngReadState() { lodepng_state_init(&state); }
    ~PngReadState() { lodepng_state_cleanup(&state); }
    PngReadState(const PngReadState&) = delete;
    PngReadState& operator=(const PngReadState&) = delete;
};

struct FreeDeflater {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// The most bytes the image data of a width × height picture with that many bits per pixel can
// inflate to: a filter byte and the packed pixels per row, plus, when interlaced, a filter byte
// and a byte of padding for each row of the seven passes (fewer than 2 × height + 7 rows).
std::size_t InflatedBound(std::size_t width, std::size_t height, std::size_t bitsPerPixel) {
    return height * (1 + (width * bitsPerPixel + 7) / 8) + 3 * height + 16;
}

// LodePNG's inflater replaced by libdeflate's, which inflates several times faster than zlib.
// The buffer is LodePNG's to free, so it comes from malloc; the zlib stream's Adler-32 is checked.
unsigned InflateWithLibdeflate(unsigned char** out, std::size_t* outSize, const unsigned char* in, std::size_t inSize,
                               const LodePNGDecompressSettings* settings) {
    // LodePNG sets a limit for every stream it inflates: the picture's bound, or its limit of an
    // ancillary chunk. Only the pages written are touched, so a generous bound costs little.
    const std::size_t bound = settings->max_output_size;
    if (bound == 0) return 1;
    std::unique_ptr<libdeflate_decompressor, FreeDeflater> decompressor(libdeflate_alloc_decompressor());
    auto* buffer = static_cast<unsigned char*>(std::malloc(bound));
    if (!decompressor || !buffer) {
        std::free(buffer);
        return 1;
    }
    std::size_t inflated = 0;
    if (libdeflate_zlib_decompress(decompressor.get(), in, inSize, buffer, bound, &inflated) != LIBDEFLATE_SUCCESS) {
        std::free(buffer);
        return 1;
    }
    *out = buffer;
    *outSize = inflated;
    return 0;
}

}  // namespace

bool PngCodec::HasSignature(std::span<const std::uint8_t> data) {
    return data.size() >= Signature.size() && std::equal(Signature.begin(), Signature.end(), data.begin());
}

bool PngCodec::ReadSize(std::span<const std::uint8_t> data, std::uint32_t& width, std::uint32_t& height) {
    // The signature, then the first chunk, which must be the header: its length (13), "IHDR",
    // the width and the height, each four bytes, most significant first.
    constexpr std::size_t HeaderEnd = 8 + 4 + 4 + 8;
    if (!HasSignature(data) || data.size() < HeaderEnd) return false;
    auto word = [&](std::size_t at) {
        return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 | std::uint32_t{data[at + 2]} << 8 |
               std::uint32_t{data[at + 3]};
    };
    if (word(8) != 13 || data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') return false;
    width = word(16);
    height = word(20);
    return true;
}

std::vector<std::uint8_t> PngCodec::Encode(std::span<const Color32> pixels, int width, int height) {
    PngImage png;
    png.image.width = static_cast<png_uint_32>(width);
    png.image.height = static_cast<png_uint_32>(height);
    png.image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(png.image));
    png_alloc_size_t size = bytes.size();
    if (!png_image_write_to_memory(&png.image, bytes.data(), &size, 0, pixels.data(), BottomUpStride(width), nullptr))
        throw InvalidOperationException(fmt::format("PNG encoding failed: {0}", png.image.message));
    bytes.resize(size);
    return bytes;
}

bool PngCodec::Decode(std::span<const std::uint8_t> data, DecodedImage& out) {
    if (!HasSignature(data)) return false;
    PngReadState png;
    unsigned width = 0, height = 0;
    if (lodepng_inspect(&width, &height, &png.state, data.data(), data.size()) != 0) return false;
    if (width == 0 || height == 0 || width > static_cast<unsigned>(Texture2D::MaxSize) ||
        height > static_cast<unsigned>(Texture2D::MaxSize))
        return false;
    LodePNGDecompressSettings& inflate = png.state.decoder.zlibsettings;
    inflate.max_output_size = InflatedBound(width, height, lodepng_get_bpp(&png.state.info_png.color));
    inflate.custom_zlib = InflateWithLibdeflate;
    png.state.decoder.read_text_chunks = 0;  // never used: their text is not inflated
    png.state.info_raw.colortype = LCT_RGBA;
    png.state.info_raw.bitdepth = 8;
    unsigned char* decoded = nullptr;
    const unsigned failure = lodepng_decode(&decoded, &width, &height, &png.state, data.data(), data.size());
    std::unique_ptr<unsigned char, decltype(&std::free)> rows(decoded, &std::free);
    if (failure != 0 || !decoded) return false;
    static_assert(sizeof(Color32) == 4, "a decoded RGBA pixel is a Color32");
    // LodePNG gives the top row first; textures keep the bottom row first.
    const std::size_t rowPixels = width;
    std::vector<Color32> pixels(rowPixels * height);
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(pixels.data() + (height - 1 - y) * rowPixels, decoded + y * rowPixels * sizeof(Color32),
                    rowPixels * sizeof(Color32));
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels = std::move(pixels);
    return true;
}

}  // namespace Platform
