/*
 * Copies a texture's pixels into a new RGBA32 texture that the caller shares ownership of; the
 * source is left unchanged.
 */
#include "sdk/core/tools/TextureDecompressor.h"

#include "platform/object/Exceptions.h"

namespace Velmo::Ostrel::Tools {

std::shared_ptr<Platform::Texture2D> TextureDecompressor::DecompressTexture(const Platform::Texture2D* source) {
    // Checked first, since the size is read through source next.
    if (!source) throw Platform::ArgumentNullException("source");
    auto copy = std::make_shared<Platform::Texture2D>(source->Width(), source->Height(), Platform::TextureFormat::RGBA32,
                                                      false);
    copy->SetPixels32(source->PixelData());
    copy->Apply();
    return copy;
}

}  // namespace Velmo::Ostrel::Tools
