#pragma once
// How a texture keeps its pixels. Every texture holds four bytes a pixel; one without alpha keeps
// every pixel opaque (alpha 255), whatever is written to it.

namespace Platform {

enum class TextureFormat {
    RGB24 = 3,
    RGBA32 = 4,
};

}  // namespace Platform
