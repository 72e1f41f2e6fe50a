#pragma once
// PNG through LodePNG with libdeflate as its deflater and inflater: libdeflate inflates a level's
// large pictures several times faster than zlib. A broken file comes back as a failed call.
// Reading checks every chunk's CRC and the image data's Adler-32, and bounds what the image data
// may inflate to by the picture's size. Writing filters rows by None, Sub or Up only, which are
// the quickest to undo, and gives the same bytes for the same picture (no time or text chunks).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/render/DecodedImage.h"

namespace Platform {

class PngCodec {
public:
    static bool HasSignature(std::span<const std::uint8_t> data);
    // The picture's sides as its header gives them, without decoding anything: false when the data
    // does not begin with a PNG signature and header. The rest of the file is not checked.
    static bool ReadSize(std::span<const std::uint8_t> data, std::uint32_t& width, std::uint32_t& height);

    // Pixels bottom row first, straight alpha; 8-bit RGBA out. Throws InvalidOperationException
    // when the picture cannot be encoded (only when memory runs out).
    static std::vector<std::uint8_t> Encode(std::span<const Color32> pixels, int width, int height);

    // False for data that is not a whole, valid PNG or whose sides exceed Texture2D::MaxSize; out is
    // only written on success. Any PNG colour type comes out as 8-bit RGBA.
    static bool Decode(std::span<const std::uint8_t> data, DecodedImage& out);
};

}  // namespace Platform
