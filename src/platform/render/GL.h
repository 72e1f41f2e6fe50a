#pragma once
// Immediate drawing into the active render texture (RenderTexture::Active): a clear, a pixel
// projection and quads of textured vertices drawn with the pass that SetPass applied. The
// software renderer draws the named kinds it knows into the targets they suit:
//   the soft mask's shader (SoftMaskShader.h) into a one-channel texture.
// A draw of another kind, into another target or with no target active throws
// NotImplementedException, so a missing path is never a silent blank. Main thread.

#include <array>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Platform {

class Material;

class GL {
public:
    struct Vertex {
        Vector2 uv;
        Vector2 position;
    };

    // Every pixel of the active texture to the colour (a one-channel one takes its red). There is
    // no depth buffer, so clearing it does nothing.
    static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor);

    // Positions from (left, bottom) to (right, top) span the whole target, until PopMatrix.
    static void PushMatrix();
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    static void PopMatrix();

    // The material the next quads are drawn with; it must outlive them.
    static void SetPass(const Material& material);

    // A convex quad, its corners in order around it; each pixel whose centre lies inside takes the
    // material's texture at the uv there (affine through corners 0, 1 and 3).
    static void Quad(const std::array<Vertex, 4>& corners);

    // A new engine's start: no pass, the identity projection.
    static void Reset();
};

}  // namespace Platform
