#include "platform/render/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <array>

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
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, data.data(), data.size())) return false;
    if (png.image.width > static_cast<png_uint_32>(Texture2D::MaxSize) ||
        png.image.height > static_cast<png_uint_32>(Texture2D::MaxSize))
        return false;
    const int width = static_cast<int>(png.image.width);
    const int height = static_cast<int>(png.image.height);
    png.image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!png_image_finish_read(&png.image, nullptr, pixels.data(), BottomUpStride(width), nullptr)) return false;
    out.width = width;
    out.height = height;
    out.pixels = std::move(pixels);
    return true;
}

}  // namespace Platform
