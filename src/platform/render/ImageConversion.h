#pragma once
// Encoding textures to PNG and JPEG bytes and loading either back into a texture. Writing the
// bytes to a file is the caller's.

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

class Texture2D;

class ImageConversion {
public:
    // Lossless, alpha kept.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
    // quality 1..100 (clamped); alpha is dropped.
    static std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality = 75);

    // Reads PNG or JPEG bytes (told apart by their signature) into the texture, which takes the
    // picture's size. False, with the texture left as it was, for empty, unknown, corrupt or
    // truncated data and for pictures wider or taller than Texture2D::MaxSize.
    static bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> data);
};

}  // namespace Platform
