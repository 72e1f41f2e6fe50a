/*
 * Passes a texture's pixels to the PNG or JPEG codec and puts decoded pixels back into a texture.
 */
#include "platform/render/ImageConversion.h"

#include "platform/render/DecodedImage.h"
#include "platform/render/JpegCodec.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Texture2D.h"

namespace Platform {

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    return PngCodec::Encode(texture.PixelData(), texture.Width(), texture.Height());
}

std::vector<std::uint8_t> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality) {
    return JpegCodec::Encode(texture.PixelData(), texture.Width(), texture.Height(), quality);
}

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const std::uint8_t> data) {
    DecodedImage image;
    // Whatever lacks the PNG signature goes to the JPEG decoder, which refuses data without its
    // own.
    bool decoded = PngCodec::HasSignature(data) ? PngCodec::Decode(data, image) : JpegCodec::Decode(data, image);
    // Decoding fills a local image, so the texture is untouched until it has succeeded.
    if (!decoded) return false;
    texture.Adopt(image.width, image.height, std::move(image.pixels));
    return true;
}

}  // namespace Platform
