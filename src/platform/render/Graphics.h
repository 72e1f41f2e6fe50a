#pragma once
// Copies between textures and render textures. Main thread.

namespace Platform {

class RenderTexture;
class Texture2D;

class Graphics {
public:
    // The whole source scaled onto the whole destination, each destination pixel sampled at its
    // centre with bilinear filtering (edges clamped), channels straight. Equal sizes copy exactly.
    // The active render texture stays as it is.
    static void Blit(const Texture2D& source, RenderTexture& destination);
};

}  // namespace Platform
