#pragma once
// The renderer's first shaders, kept as they were as the oracle of the fast paths: each pixel
// shaded on its own, straight from the texture's straight-alpha texels, and blended at once into
// the target. The differential tests compare every fast path with it pixel for pixel.

#include "platform/render/Painter.h"

namespace Platform {
class RenderTarget;
}

namespace RenderTests {

class ReferenceRasterizer : public Platform::Painter {
public:
    // The target must outlive the rasteriser; drawn at its own size.
    explicit ReferenceRasterizer(Platform::RenderTarget& target);

protected:
    void Clear(const Platform::RectInt& pixels, Platform::Color32 color) override;
    void Fill(const Platform::Quad& quad, const Platform::RectInt& clip, const Platform::Color& color) override;
    void Texture(const Platform::Quad& quad, const Platform::RectInt& clip, const Platform::Texture2D& texture,
                 const Platform::RectInt& source, const Platform::Color& tint) override;
    void Mask(const Platform::Quad& quad, const Platform::RectInt& clip, const Platform::AlphaMask& mask,
              const Platform::Color& color) override;
    void CircleMask(const Platform::Quad& quad, const Platform::RectInt& clip, const Platform::Color& color,
                    const Platform::CircleHoles& holes) override;
    void RadialFill(const Platform::Quad& quad, const Platform::RectInt& clip, const Platform::Texture2D& texture,
                    const Platform::RectInt& source, const Platform::Color& tint,
                    const Platform::RadialWedge& wedge) override;
    void CoveredTexture(const Platform::Quad& mapped, const Platform::Quad& covered, const Platform::RectInt& clip,
                        const Platform::Texture2D& texture, const Platform::RectInt& source,
                        const Platform::Color& tint) override;

private:
    template <typename Shader>
    void Scan(const Platform::Quad& quad, const Platform::RectInt& clip, const Shader& shader);

    Platform::RenderTarget* _target;
};

}  // namespace RenderTests
