#pragma once
// JPEG through libjpeg-turbo. libjpeg reports errors by jumping (setjmp/longjmp) out of its own
// calls; the calls are made from small functions that hold no C++ objects, so the jump never
// skips a destructor, and everything libjpeg holds is freed by an owner outside those frames.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/render/DecodedImage.h"

namespace Platform {

class JpegCodec {
public:
    static bool HasSignature(std::span<const std::uint8_t> data);

    // Pixels bottom row first; alpha is dropped. quality is clamped to 1..100. Throws
    // InvalidOperationException when libjpeg cannot encode (it only fails when memory runs out).
    static std::vector<std::uint8_t> Encode(std::span<const Color32> pixels, int width, int height, int quality);

    // False for data that is not a whole, valid JPEG (a warning about corrupt or missing data
    // counts as failure, so a truncated file is refused rather than shown grey at the bottom), or
    // whose sides exceed Texture2D::MaxSize; out is only written on success. Alpha comes out 255.
    static bool Decode(std::span<const std::uint8_t> data, DecodedImage& out);
};

}  // namespace Platform
