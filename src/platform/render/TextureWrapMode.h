#pragma once
// What a texture shows outside its 0..1 coordinates. The software renderer clamps every sample;
// the mode is kept for the code that chooses it.

namespace Platform {

enum class TextureWrapMode {
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
};

}  // namespace Platform
