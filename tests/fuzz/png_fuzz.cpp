// PNG decoding over arbitrary bytes: a picture comes back whole (its pixels fill its sides, within
// the texture limit) or not at all, and a texture that fails to load keeps its picture.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "platform/render/DecodedImage.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Platform;
    const std::span<const std::uint8_t> bytes(data, size);
    DecodedImage image;
    if (PngCodec::Decode(bytes, image)) {
        if (image.width < 1 || image.height < 1 || image.width > Texture2D::MaxSize || image.height > Texture2D::MaxSize)
            Fuzzing::Fail("Decode", "sides outside the texture limit");
        Fuzzing::RequireSame(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height, "pixel count");
    }
    Texture2D texture(2, 1);
    texture.SetPixel32(1, 0, Color32{1, 2, 3, 4});
    if (!ImageConversion::LoadImage(texture, bytes)) {
        if (texture.Width() != 2 || texture.Height() != 1 || texture.GetPixel32(1, 0) != Color32{1, 2, 3, 4})
            Fuzzing::Fail("LoadImage", "a failed load changed the texture");
    }
    return 0;
}
