#include "platform/render/PngCodec.h"

#include <libdeflate.h>
#include <lodepng.h>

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
constexpr std::size_t BytesPerPixel = sizeof(Color32);
static_assert(BytesPerPixel == 4, "an 8-bit RGBA pixel is a Color32");

// The state of one LodePNG read or write, freed on every way out.
struct PngState {
    LodePNGState state{};
    PngState() { lodepng_state_init(&state); }
    ~PngState() { lodepng_state_cleanup(&state); }
    PngState(const PngState&) = delete;
    PngState& operator=(const PngState&) = delete;
};

using LodePngBytes = std::unique_ptr<unsigned char, decltype(&std::free)>;

struct FreeDeflater {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// The rows in the other order: textures keep the bottom row first, PNG the top row.
std::vector<std::uint8_t> FlippedRows(const std::uint8_t* rows, std::size_t width, std::size_t height) {
    const std::size_t stride = width * BytesPerPixel;
    std::vector<std::uint8_t> flipped(stride * height);
    for (std::size_t y = 0; y < height; ++y) std::memcpy(&flipped[(height - 1 - y) * stride], rows + y * stride, stride);
    return flipped;
}

// Per row, whichever of the filters None, Sub and Up leaves the smallest sum of bytes taken as
// signed (the usual heuristic). Average and Paeth are never chosen: undoing them is what costs
// most when a large picture is read, and the pictures drawn here compress as well without them.
std::vector<unsigned char> ChooseFilters(const std::uint8_t* topDown, std::size_t width, std::size_t height) {
    const std::size_t stride = width * BytesPerPixel;
    auto cost = [](int delta) { return std::abs(static_cast<int>(static_cast<std::int8_t>(delta & 0xFF))); };
    std::vector<unsigned char> filters(height);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = topDown + y * stride;
        std::uint64_t none = 0, sub = 0, up = 0;
        for (std::size_t i = 0; i < stride; ++i) {
            none += cost(row[i]);
            sub += cost(row[i] - (i >= BytesPerPixel ? row[i - BytesPerPixel] : 0));
            up += cost(row[i] - (y > 0 ? (row - stride)[i] : 0));
        }
        filters[y] = none <= sub && none <= up ? 0 : sub <= up ? 1 : 2;
    }
    return filters;
}

// LodePNG's deflater replaced by libdeflate's (level 6, as zlib's default). The buffer is
// LodePNG's to free, so it comes from malloc.
unsigned DeflateWithLibdeflate(unsigned char** out, std::size_t* outSize, const unsigned char* in, std::size_t inSize,
                               const LodePNGCompressSettings*) {
    std::unique_ptr<libdeflate_compressor, FreeDeflater> compressor(libdeflate_alloc_compressor(6));
    if (!compressor) return 1;
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), inSize);
    auto* buffer = static_cast<unsigned char*>(std::malloc(bound));
    if (!buffer) return 1;
    const std::size_t written = libdeflate_zlib_compress(compressor.get(), in, inSize, buffer, bound);
    if (written == 0) {
        std::free(buffer);
        return 1;
    }
    *out = buffer;
    *outSize = written;
    return 0;
}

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
    const auto columns = static_cast<std::size_t>(width), rows = static_cast<std::size_t>(height);
    const std::vector<std::uint8_t> topDown =
        FlippedRows(reinterpret_cast<const std::uint8_t*>(pixels.data()), columns, rows);
    const std::vector<unsigned char> filters = ChooseFilters(topDown.data(), columns, rows);
    PngState png;
    png.state.info_raw.colortype = LCT_RGBA;
    png.state.info_raw.bitdepth = 8;
    png.state.info_png.color.colortype = LCT_RGBA;
    png.state.info_png.color.bitdepth = 8;
    LodePNGEncoderSettings& encoder = png.state.encoder;
    encoder.auto_convert = 0;
    encoder.filter_palette_zero = 0;
    encoder.filter_strategy = LFS_PREDEFINED;
    encoder.predefined_filters = filters.data();
    encoder.add_id = 0;
    encoder.zlibsettings.custom_zlib = DeflateWithLibdeflate;
    unsigned char* encoded = nullptr;
    std::size_t size = 0;
    const unsigned failure = lodepng_encode(&encoded, &size, topDown.data(), static_cast<unsigned>(width),
                                            static_cast<unsigned>(height), &png.state);
    LodePngBytes hold(encoded, &std::free);
    if (failure != 0 || !encoded)
        throw InvalidOperationException(fmt::format("PNG encoding failed: {0}", lodepng_error_text(failure)));
    return std::vector<std::uint8_t>(encoded, encoded + size);
}

bool PngCodec::Decode(std::span<const std::uint8_t> data, DecodedImage& out) {
    if (!HasSignature(data)) return false;
    PngState png;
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
    LodePngBytes hold(decoded, &std::free);
    if (failure != 0 || !decoded) return false;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    const std::size_t stride = std::size_t{width} * BytesPerPixel;
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(reinterpret_cast<std::uint8_t*>(pixels.data()) + (height - 1 - y) * stride, decoded + y * stride, stride);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels = std::move(pixels);
    return true;
}

}  // namespace Platform
