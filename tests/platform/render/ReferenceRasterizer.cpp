/*
 * Draws quads into a render target one pixel at a time. Each drawing override except Clear packs
 * its arguments into a small shader struct, returns early when the colour has no alpha or the
 * texel mapping cannot be set up, and passes the shader to Scan, which walks the quad's rows
 * inside the clip and calls the shader's Span for each run of pixels. Textures and masks take one
 * of two routes there: whole-texel placements are read by integer index, others by stepping
 * fixed-point u and v and mixing neighbours.
 */
#include "ReferenceRasterizer.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/PixelBlend.h"
#include "platform/render/QuadScan.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TexelMapping.h"
#include "platform/render/Texture2D.h"

namespace RenderTests {

namespace {

using namespace Platform;
using PixelBlend::Tint;

// The pixels [x0, x1) of row y narrowed to those whose texels (x + offsetX, y + offsetY) lie in
// [0, width) × [0, height) of a source; false when none do.
bool ShiftedSpan(int y, int& x0, int& x1, int offsetX, int offsetY, int width, int height) {
    if (y + offsetY < 0 || y + offsetY >= height) return false;
    // Pixel x reads texel x + offsetX, so the first usable pixel is -offsetX and the end is width
    // - offsetX. With offsetX = -10 and width 4, a span of 0 to 100 becomes 10 to 14.
    x0 = std::max(x0, -offsetX);
    x1 = std::min(x1, width - offsetX);
    return x0 < x1;
}

// Walks one span's pixel centres through the mapping, sampling each and blending it in.
template <typename Sample>
void ShadeSpan(Color32* row, int y, int x0, int x1, const TexelMapping& mapping, const Sample& sample) {
    // Both coordinates step along the row, since on a turned quad v changes with x too. They start
    // from the span's own x0, so a clipped row begins at the right place in the texture.
    FixedCoordinate u = FixedCoordinate::Of(mapping.U(x0, y), mapping.UStep());
    FixedCoordinate v = FixedCoordinate::Of(mapping.V(x0, y), mapping.VStep());
    for (int x = x0; x < x1; ++x, u.value += u.step, v.value += v.step)
        PixelBlend::Over(row[x], sample(u.value, v.value));
}

struct SolidShader {
    std::uint32_t source;  // premultiplied

    void Span(Color32* row, int, int x0, int x1) const {
        // An opaque source leaves nothing of what is below, so the row is simply filled. At alpha
        // 255 the premultiplied and straight colours are the same, so the unpacked source can be
        // stored directly.
        if (PixelBlend::Alpha(source) == 255) {
            std::fill(row + x0, row + x1, PixelBlend::Unpack(source));
            return;
        }
        for (int x = x0; x < x1; ++x) PixelBlend::Over(row[x], source);
    }
};

// Bilinear on premultiplied texels of an RGBA source rectangle.
struct TextureShader {
    const Color32* pixels;
    int stride;
    int left, bottom, right, top;  // first and last texel index on each axis
    TexelMapping mapping;
    Tint tint;
    bool tinted;

    std::uint32_t operator()(std::int64_t u, std::int64_t v) const {
        using PixelBlend::Pack;
        using PixelBlend::Premultiply;
        // The limits are the source rectangle's edge texels, not the texture's, so that filtering
        // at the edge of one picture does not pull in its neighbour in the same texture.
        TexelPair tx = TexelPair::At(u, FixedCoordinate::Texel(left), FixedCoordinate::Texel(right));
        TexelPair ty = TexelPair::At(v, FixedCoordinate::Texel(bottom), FixedCoordinate::Texel(top));
        const Color32* lower = pixels + static_cast<std::ptrdiff_t>(ty.first) * stride;
        std::uint32_t sample;
        if ((tx.weight | ty.weight) == 0) {
            // On a texel centre, as every pixel of an unscaled, whole-pixel placement is.
            sample = Premultiply(Pack(lower[tx.first]));
        } else {
            const Color32* upper = pixels + static_cast<std::ptrdiff_t>(ty.second) * stride;
            std::uint32_t c00 = Pack(lower[tx.first]), c10 = Pack(lower[tx.second]);
            std::uint32_t c01 = Pack(upper[tx.first]), c11 = Pack(upper[tx.second]);
            // The AND has 255 in its top byte only when all four alphas are 255, and then
            // premultiplying would change nothing. Otherwise the texels are premultiplied before
            // mixing, not after, so the colour of a transparent texel does not bleed into its
            // neighbours.
            if ((c00 & c10 & c01 & c11) >> 24 != 255) {
                c00 = Premultiply(c00), c10 = Premultiply(c10), c01 = Premultiply(c01), c11 = Premultiply(c11);
            }
            sample = PixelBlend::Bilinear(c00, c10, c01, c11, tx.weight, ty.weight);
        }
        return tinted ? tint.Apply(sample) : sample;
    }

    void Span(Color32* row, int y, int x0, int x1) const {
        if (!shifted) {
            ShadeSpan(row, y, x0, x1, mapping, *this);
            return;
        }
        // Texel indices relative to the source rectangle's corner, so it bounds them.
        if (!ShiftedSpan(y, x0, x1, offsetX - left, offsetY - bottom, right - left + 1, top - bottom + 1)) return;
        // The offsets count from the texture's corner, while the range check above counts from the
        // rectangle's: with left 4 and offsetX -6 the check sees -10, so pixel 10 is the first
        // kept and reads texel 4.
        const std::ptrdiff_t base = static_cast<std::ptrdiff_t>(y + offsetY) * stride + offsetX;
        for (int x = x0; x < x1; ++x) {
            std::uint32_t sample = PixelBlend::Premultiply(PixelBlend::Pack(pixels[base + x]));
            PixelBlend::Over(row[x], tinted ? tint.Apply(sample) : sample);
        }
    }

    bool shifted = false;
    int offsetX = 0, offsetY = 0;
};

// Bilinear coverage of an alpha mask, times a colour.
struct MaskShader {
    const std::uint8_t* coverage;
    int stride;
    int right, top;  // last texel index on each axis
    TexelMapping mapping;
    std::uint32_t color;  // premultiplied

    std::uint32_t operator()(std::int64_t u, std::int64_t v) const {
        TexelPair tx = TexelPair::At(u, 0, FixedCoordinate::Texel(right));
        TexelPair ty = TexelPair::At(v, 0, FixedCoordinate::Texel(top));
        const std::uint8_t* lower = coverage + static_cast<std::ptrdiff_t>(ty.first) * stride;
        const std::uint8_t* upper = coverage + static_cast<std::ptrdiff_t>(ty.second) * stride;
        // The weights on each axis add up to 256, so the final sum is scaled by 65536, and adding
        // 32768 rounds it to nearest. Coverage 0 and 255 at tx.weight 128 and ty.weight 0 gives
        // 255 × 128 × 256 + 32768 = 8388608, and >> 16 makes that 128.
        std::uint32_t bottomMix = lower[tx.first] * (256 - tx.weight) + lower[tx.second] * tx.weight;
        std::uint32_t topMix = upper[tx.first] * (256 - tx.weight) + upper[tx.second] * tx.weight;
        return Covered((bottomMix * (256 - ty.weight) + topMix * ty.weight + 32768) >> 16);
    }

    // Scales the four channels by coverage a, two bytes at a time: the even bytes in place, the
    // odd ones shifted down and back. Full coverage returns the colour untouched.
    std::uint32_t Covered(std::uint32_t a) const {
        if (a == 255) return color;
        return PixelBlend::ScaleEven(color & PixelBlend::EvenBytes, a) |
               PixelBlend::ScaleEven((color >> 8) & PixelBlend::EvenBytes, a) << 8;
    }

    void Span(Color32* row, int y, int x0, int x1) const {
        if (!shifted) {
            ShadeSpan(row, y, x0, x1, mapping, *this);
            return;
        }
        if (!ShiftedSpan(y, x0, x1, offsetX, offsetY, stride, top + 1)) return;
        const std::ptrdiff_t base = static_cast<std::ptrdiff_t>(y + offsetY) * stride + offsetX;
        for (int x = x0; x < x1; ++x)
            if (std::uint8_t a = coverage[base + x]; a != 0) PixelBlend::Over(row[x], Covered(a));
    }

    bool shifted = false;
    int offsetX = 0, offsetY = 0;
};

// A colour with round holes, each pixel's coverage worked out on its own.
struct CircleMaskShader {
    const CircleHoles* holes;
    std::uint32_t color;  // premultiplied

    void Span(Color32* row, int y, int x0, int x1) const {
        // Built to borrow Covered, which reads nothing but color; the null coverage and the zero
        // sizes are not touched.
        const MaskShader covered{nullptr, 0, 0, 0, TexelMapping(), color};
        for (int x = x0; x < x1; ++x)
            if (std::uint8_t a = holes->Coverage(x, y); a != 0) PixelBlend::Over(row[x], covered.Covered(a));
    }
};

// A texture shaded along each whole row of its quad, blended only on the wedge's pixels.
struct RadialFillShader {
    const TextureShader* texture;
    const RadialWedge* wedge;

    void Span(Color32* row, int y, int x0, int x1) const {
        // Room for two spans as begin and end pairs, the end excluded. A row can cross the kept
        // part of a wedge twice, on either side of the part cut out.
        int spans[4];
        const int count = wedge->RowSpans(y, x0, x1, spans);
        auto kept = [&](int x) {
            for (int i = 0; i < count; ++i)
                if (spans[2 * i] <= x && x < spans[2 * i + 1]) return true;
            return false;
        };
        if (texture->shifted) {
            for (int x = x0; x < x1; ++x)
                if (kept(x)) texture->Span(row, y, x, x + 1);
            return;
        }
        // u and v are stepped over the skipped pixels too, so a kept pixel gets the same
        // fixed-point value as in a full draw of the row, whatever the wedge.
        FixedCoordinate u = FixedCoordinate::Of(texture->mapping.U(x0, y), texture->mapping.UStep());
        FixedCoordinate v = FixedCoordinate::Of(texture->mapping.V(x0, y), texture->mapping.VStep());
        for (int x = x0; x < x1; ++x, u.value += u.step, v.value += v.step)
            if (kept(x)) PixelBlend::Over(row[x], (*texture)(u.value, v.value));
    }
};

// A colour as a premultiplied packed source.
std::uint32_t PremultipliedColor(const Color& color) { return Tint::Of(color).Apply(0xFFFFFFFFu); }

}  // namespace

ReferenceRasterizer::ReferenceRasterizer(RenderTarget& target)
    : Painter(target.Width(), target.Height()), _target(&target) {}

// The loop shared by the quad draws. Shaders get the start of the row and index it by absolute x.
// A quad that Setup refuses draws nothing.
template <typename Shader>
void ReferenceRasterizer::Scan(const Quad& quad, const RectInt& clip, const Shader& shader) {
    QuadScan scan;
    if (!scan.Setup(quad)) return;
    scan.Each(clip, [&](int y, int x0, int x1) { shader.Span(_target->Row(y), y, x0, x1); });
}

// Overwrites rather than blends, and does no clipping: the rectangle must already lie inside the
// target.
void ReferenceRasterizer::Clear(const RectInt& pixels, Color32 color) {
    for (int y = pixels.y; y < pixels.YMax(); ++y) std::fill_n(_target->Row(y) + pixels.x, pixels.width, color);
}

void ReferenceRasterizer::Fill(const Quad& quad, const RectInt& clip, const Color& color) {
    SolidShader shader{PremultipliedColor(color)};
    if (PixelBlend::Alpha(shader.source) == 0) return;
    Scan(quad, clip, shader);
}

namespace {

// The shader of a texture draw; false when it draws nothing.
bool TextureShaderOf(const Quad& quad, const Texture2D& texture, const RectInt& source, const Color& tint,
                     TextureShader& shader) {
    // Turns the rectangle's excluded ends into last texels: x 2 and width 3 give left 2 and right
    // 4. The values follow the order of the struct's members.
    shader = TextureShader{texture.PixelData().data(), texture.Width(), source.x, source.y, source.XMax() - 1,
                           source.YMax() - 1, TexelMapping(), Tint::Of(tint), false};
    if (shader.tint.a == 0) return false;
    shader.tinted = !shader.tint.IsIdentity();
    if (!shader.mapping.Setup(quad, float(source.x), float(source.y), float(source.width), float(source.height)))
        return false;
    shader.shifted = shader.mapping.IsWholeTexelShift(shader.offsetX, shader.offsetY);
    return true;
}

}  // namespace

void ReferenceRasterizer::Texture(const Quad& quad, const RectInt& clip, const Texture2D& texture,
                                  const RectInt& source, const Color& tint) {
    TextureShader shader{};
    if (TextureShaderOf(quad, texture, source, tint, shader)) Scan(quad, clip, shader);
}

void ReferenceRasterizer::RadialFill(const Quad& quad, const RectInt& clip, const Texture2D& texture,
                                     const RectInt& source, const Color& tint, const RadialWedge& wedge) {
    // The wedge shader keeps the addresses of this local and of the caller's wedge, which is
    // enough because Scan has finished with them before this method returns.
    TextureShader texel{};
    if (TextureShaderOf(quad, texture, source, tint, texel)) Scan(quad, clip, RadialFillShader{&texel, &wedge});
}

// The texel mapping comes from mapped while the pixels come from covered, so part of a picture can
// be drawn without changing where its texels fall.
void ReferenceRasterizer::CoveredTexture(const Quad& mapped, const Quad& covered, const RectInt& clip,
                                         const Texture2D& texture, const RectInt& source, const Color& tint) {
    TextureShader shader{};
    if (TextureShaderOf(mapped, texture, source, tint, shader)) Scan(covered, clip, shader);
}

void ReferenceRasterizer::Mask(const Quad& quad, const RectInt& clip, const AlphaMask& mask, const Color& color) {
    // The mask's width serves as the stride too, so its rows must be packed without padding.
    MaskShader shader{mask.data, mask.width, mask.width - 1, mask.height - 1, TexelMapping(),
                      PremultipliedColor(color)};
    if (PixelBlend::Alpha(shader.color) == 0) return;
    if (!shader.mapping.Setup(quad, 0.0f, 0.0f, float(mask.width), float(mask.height))) return;
    shader.shifted = shader.mapping.IsWholeTexelShift(shader.offsetX, shader.offsetY);
    Scan(quad, clip, shader);
}

void ReferenceRasterizer::CircleMask(const Quad& quad, const RectInt& clip, const Color& color,
                                     const CircleHoles& holes) {
    const CircleMaskShader shader{&holes, PremultipliedColor(color)};
    if (PixelBlend::Alpha(shader.color) == 0) return;
    Scan(quad, clip, shader);
}

}  // namespace RenderTests
