/*
 * Clears the active render texture and rasterises textured quads into it on the CPU. Pass and
 * projection live in one process-wide State that outlasts the calls setting them, so a caller
 * loads a projection and sets a pass before Quad, which reads both at draw time. Quad checks the
 * shader, target format and texture, then DrawMaskQuad projects the corners, scans the covered
 * pixels and writes one filtered mask byte to each.
 */
#include "platform/render/GL.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/object/Exceptions.h"
#include "platform/render/Material.h"
#include "platform/render/Quad.h"
#include "platform/render/QuadScan.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SoftMaskShader.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

// With pixel false the four sides are ignored and positions run from -1 to 1 across the target.
struct Projection {
    bool pixel = false;
    float left = 0, right = 1, bottom = 0, top = 1;
};

// saved is a single slot, not a stack: a second PushMatrix before the PopMatrix replaces what the
// first one kept.
struct State {
    const Material* pass = nullptr;
    Projection projection;
    Projection saved;
};

State& Current() {
    static State state;
    return state;
}

// The target is looked up on each call rather than kept in State, so a change of active texture
// takes effect at the next Clear or Quad.
RenderTexture& ActiveTarget() {
    RenderTexture* target = RenderTexture::Active();
    if (!target) throw NotImplementedException("GL draws only into an active render texture.");
    return *target;
}

// Where a position lands in the target's pixels.
Vector2 ToPixels(const Projection& projection, Vector2 position, int width, int height) {
    // Without a pixel projection, x = 0 on a target 200 wide gives (0 + 1) * 0.5 * 200 = 100, the
    // middle.
    if (!projection.pixel) return {(position.x + 1) * 0.5f * float(width), (position.y + 1) * 0.5f * float(height)};
    return {(position.x - projection.left) / (projection.right - projection.left) * float(width),
            (position.y - projection.bottom) / (projection.top - projection.bottom) * float(height)};
}

// The mask value of a premultiplied texel: its red, which premultiplying already weighed by alpha.
std::uint32_t MaskValue(const Color32& texel) { return texel.r; }

// The bilinear mask value at texel coordinates (s, t), clamped to the texture.
std::uint8_t SampleMask(const Texture2D& texture, const Color32* texels, float s, float t) {
    const int width = texture.Width(), height = texture.Height();
    // Texel centres sit at half coordinates, hence the 0.5. In a texture 4 wide, s = 1.25 gives fx
    // = 0.75, so texel 1 weighs 0.75 and texel 0 the rest; s = 4 clamps to fx = 3, where x0 and x1
    // are both 3 and no read passes the edge.
    const float fx = std::clamp(s - 0.5f, 0.0f, float(width - 1));
    const float fy = std::clamp(t - 0.5f, 0.0f, float(height - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float wx = fx - float(x0), wy = fy - float(y0);
    auto at = [&](int x, int y) { return float(MaskValue(texels[static_cast<std::ptrdiff_t>(y) * width + x])); };
    const float bottom = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * wx;
    const float top = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * wx;
    return static_cast<std::uint8_t>(std::lround(std::clamp(bottom + (top - bottom) * wy, 0.0f, 255.0f)));
}

void DrawMaskQuad(RenderTexture& target, const Texture2D& texture, const std::array<GL::Vertex, 4>& corners) {
    const Projection& projection = Current().projection;
    const int width = target.Width(), height = target.Height();
    Platform::Quad quad;
    for (int i = 0; i < 4; ++i)
        quad.corners[i] = ToPixels(projection, corners[static_cast<std::size_t>(i)].position, width, height);
    QuadScan scan;
    if (!scan.Setup(quad)) return;
    // Position = p0 + a (p1 - p0) + b (p3 - p0); the uv follows the same a and b.
    const Vector2 p0 = quad.corners[0], e1 = quad.corners[1] - p0, e3 = quad.corners[3] - p0;
    // The cross product of the two edges, negative when the corners run clockwise; dividing by it
    // below makes either winding work. Zero means the edges are parallel and a and b have no
    // solution; the negated test also turns away NaN.
    const float det = e1.x * e3.y - e1.y * e3.x;
    if (!(std::abs(det) > 0) || !std::isfinite(det)) return;
    const Vector2 uv0 = corners[0].uv, du1 = corners[1].uv - uv0, du3 = corners[3].uv - uv0;
    const float texW = float(texture.Width()), texH = float(texture.Height());
    // Texel coordinates at pixel centre (x + 0.5, y + 0.5), and their step along a row.
    auto texelAt = [&](float px, float py, float& s, float& t) {
        const float dx = px - p0.x, dy = py - p0.y;
        // With p0 = (10, 10), p1 = (30, 10) and p3 = (10, 50), det is 800, and the point (20, 20)
        // gives a = 400 / 800 = 0.5 and b = 200 / 800 = 0.25.
        const float a = (dx * e3.y - dy * e3.x) / det, b = (e1.x * dy - e1.y * dx) / det;
        s = (uv0.x + du1.x * a + du3.x * b) * texW;
        t = (uv0.y + du1.y * a + du3.y * b) * texH;
    };
    float s1 = 0, t1 = 0, s0 = 0, t0 = 0;
    texelAt(1, 0, s1, t1);
    texelAt(0, 0, s0, t0);
    // The mapping is affine, so one pixel to the right changes s and t by the same amount
    // everywhere; the two calls above need not lie inside the quad.
    const float ds = s1 - s0, dt = t1 - t0;
    const Color32* texels = texture.PremultipliedTexels();
    std::span<std::uint8_t> channel = target.Channel();
    scan.Each(RectInt{0, 0, width, height}, [&](int y, int x0, int x1) {
        std::uint8_t* row = channel.data() + static_cast<std::ptrdiff_t>(y) * width;
        float s = 0, t = 0;
        // Computed afresh for each span, so the rounding of the repeated additions never carries
        // over from one row to the next.
        texelAt(float(x0) + 0.5f, float(y) + 0.5f, s, t);
        // The byte is replaced, not blended: where quads overlap, the later one wins.
        for (int x = x0; x < x1; ++x, s += ds, t += dt) row[x] = SampleMask(texture, texels, s, t);
    });
}

}  // namespace

void GL::Clear(bool /*clearDepth*/, bool clearColor, const Color& backgroundColor) {
    RenderTexture& target = ActiveTarget();
    // The target is fetched first, so even a depth-only clear throws when no texture is active.
    if (!clearColor) return;
    if (target.Format() == RenderTextureFormat::R8) {
        std::span<std::uint8_t> channel = target.Channel();
        std::memset(channel.data(), Color32::FromColor(backgroundColor).r, channel.size());
    } else {
        target.Target().Clear(backgroundColor);
    }
}

void GL::PushMatrix() { Current().saved = Current().projection; }

void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
    // ToPixels divides by these differences. Reversed sides are allowed and flip the picture: with
    // bottom 100 and top 0, y = 0 lands on the target's upper edge.
    if (!(right != left) || !(top != bottom))
        throw ArgumentException("A pixel projection needs sides of some length.");
    Current().projection = {true, left, right, bottom, top};
}

void GL::PopMatrix() { Current().projection = Current().saved; }

// Only the address is kept, so properties changed between SetPass and Quad show in the draw.
void GL::SetPass(const Material& material) { Current().pass = &material; }

void GL::Quad(const std::array<Vertex, 4>& corners) {
    RenderTexture& target = ActiveTarget();
    const Material* pass = Current().pass;
    const Shader* shader = pass ? pass->GetShader() : nullptr;
    if (!shader || shader->Name() != SoftMaskShader::Mask || target.Format() != RenderTextureFormat::R8)
        throw NotImplementedException("GL draws only the soft mask's shader, into a one-channel render texture.");
    const auto* texture = dynamic_cast<const Texture2D*>(pass->GetTexture(SoftMaskShader::MainTex));
    // A texture that was never set, was destroyed or is not a Texture2D draws nothing, and the
    // target keeps its pixels.
    if (!texture) return;
    DrawMaskQuad(target, *texture, corners);
}

void GL::Reset() { Current() = State{}; }

}  // namespace Platform
