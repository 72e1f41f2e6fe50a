#pragma once
// A texture copied into the engine's default 32-bit colour format (RGBA32): a new texture of the
// source's size, filled with the source's pixels and applied, which the native popups and the
// notification pictures encode. Throws ArgumentNullException for no source. Main thread.

#include <memory>

#include "platform/render/Texture2D.h"

namespace Velmo::Ostrel::Tools {

class TextureDecompressor {
public:
    TextureDecompressor() = delete;

    static std::shared_ptr<Platform::Texture2D> DecompressTexture(const Platform::Texture2D* source);
};

}  // namespace Velmo::Ostrel::Tools
