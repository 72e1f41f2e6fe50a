#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/QuadScan.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

using PixelBlend::Tint;

// Where a pixel centre falls in the source, as a texel index with its fraction (texel i's centre
// is at i): linear in the pixel's x and y.
class TexelMapping {
public:
    // False when corners 0, 1 and 3 do not span an area.
    bool Setup(const Quad& quad, float sourceX, float sourceY, float sourceWidth, float sourceHeight) {
        const Vector2& p0 = quad.corners[0];
        double ux = double(quad.corners[1].x) - p0.x, uy = double(quad.corners[1].y) - p0.y;
        double vx = double(quad.corners[3].x) - p0.x, vy = double(quad.corners[3].y) - p0.y;
        double det = ux * vy - uy * vx;
        if (!(std::abs(det) > 1e-9)) return false;
        // s = (dx vy - dy vx) / det and t = (ux dy - uy dx) / det, with d the pixel centre less p0.
        _uPerX = sourceWidth * vy / det;
        _uPerY = -sourceWidth * vx / det;
        _vPerX = -sourceHeight * uy / det;
        _vPerY = sourceHeight * ux / det;
        double cx = 0.5 - p0.x, cy = 0.5 - p0.y;
        _u0 = sourceX - 0.5 + _uPerX * cx + _uPerY * cy;
        _v0 = sourceY - 0.5 + _vPerX * cx + _vPerY * cy;
        return true;
    }

    // Whether every pixel centre falls on the centre of texel (x + offsetX, y + offsetY): an
    // upright placement at the source's own size on whole pixels, drawn as a straight copy.
    bool IsWholeTexelShift(int& offsetX, int& offsetY) const {
        if (_uPerX != 1 || _uPerY != 0 || _vPerX != 0 || _vPerY != 1) return false;
        if (_u0 != std::floor(_u0) || _v0 != std::floor(_v0) || std::abs(_u0) > 1e6 || std::abs(_v0) > 1e6)
            return false;
        offsetX = static_cast<int>(_u0);
        offsetY = static_cast<int>(_v0);
        return true;
    }

    double U(int x, int y) const { return _u0 + _uPerX * x + _uPerY * y; }
    double V(int x, int y) const { return _v0 + _vPerX * x + _vPerY * y; }
    double UStep() const { return _uPerX; }
    double VStep() const { return _vPerX; }

private:
    double _u0 = 0, _v0 = 0, _uPerX = 0, _uPerY = 0, _vPerX = 0, _vPerY = 0;
};

// A texel coordinate in fixed point with 16 fraction bits, stepped along a span. Stepping adds
// exactly, so whole-texel steps stay on texel centres; the start and step are bounded first, so a
// degenerate quad's huge coordinates cannot overflow (the samples clamp to the source anyway).
struct FixedCoordinate {
    static constexpr double One = 65536.0;
    static constexpr double Bound = 1e9;

    std::int64_t value;
    std::int64_t step;

    // Rounded to the nearest step, so a coordinate a rounding error short of a texel centre
    // still lands on it.
    static std::int64_t ToFixed(double value) {
        return static_cast<std::int64_t>(std::floor(std::clamp(value, -Bound, Bound) * One + 0.5));
    }

    static FixedCoordinate Of(double start, double step) { return {ToFixed(start), ToFixed(step)}; }

    static std::int64_t Texel(int index) { return static_cast<std::int64_t>(index) << 16; }
};

// The two texels either side of a fixed-point coordinate and the weight (0..255 of 256) of the
// second, clamped to the texels [first, last].
struct TexelPair {
    int first;
    int second;
    std::uint32_t weight;

    static TexelPair At(std::int64_t coordinate, std::int64_t first, std::int64_t last) {
        std::int64_t c = std::clamp(coordinate, first, last);
        int index = static_cast<int>(c >> 16);
        return {index, std::min(index + 1, static_cast<int>(last >> 16)), static_cast<std::uint32_t>((c >> 8) & 255)};
    }
};

// The pixels [x0, x1) of row y narrowed to those whose texels (x + offsetX, y + offsetY) lie in
// [0, width) × [0, height) of a source; false when none do.
bool ShiftedSpan(int y, int& x0, int& x1, int offsetX, int offsetY, int width, int height) {
    if (y + offsetY < 0 || y + offsetY >= height) return false;
    x0 = std::max(x0, -offsetX);
    x1 = std::min(x1, width - offsetX);
    return x0 < x1;
}

// Walks one span's pixel centres through the mapping, sampling each and blending it in.
template <typename Sample>
void ShadeSpan(Color32* row, int y, int x0, int x1, const TexelMapping& mapping, const Sample& sample) {
    FixedCoordinate u = FixedCoordinate::Of(mapping.U(x0, y), mapping.UStep());
    FixedCoordinate v = FixedCoordinate::Of(mapping.V(x0, y), mapping.VStep());
    for (int x = x0; x < x1; ++x, u.value += u.step, v.value += v.step)
        PixelBlend::Over(row[x], sample(u.value, v.value));
}

struct SolidShader {
    std::uint32_t source;  // premultiplied

    void Span(Color32* row, int, int x0, int x1) const {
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
        std::uint32_t bottomMix = lower[tx.first] * (256 - tx.weight) + lower[tx.second] * tx.weight;
        std::uint32_t topMix = upper[tx.first] * (256 - tx.weight) + upper[tx.second] * tx.weight;
        return Covered((bottomMix * (256 - ty.weight) + topMix * ty.weight + 32768) >> 16);
    }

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

// A colour as a premultiplied packed source.
std::uint32_t PremultipliedColor(const Color& color) { return Tint::Of(color).Apply(0xFFFFFFFFu); }

Vector2 Along(Vector2 origin, Vector2 u, float fu, Vector2 v, float fv) {
    return {origin.x + u.x * fu + v.x * fv, origin.y + u.y * fu + v.y * fv};
}

// Where the two borders of one axis end, as fractions of a side of the given length; borders
// that do not fit shrink together.
void BorderFractions(float length, float first, float last, float out[4]) {
    if (first + last > length) {
        float shrink = length / (first + last);
        first *= shrink;
        last *= shrink;
    }
    out[0] = 0.0f;
    out[1] = first / length;
    out[2] = 1.0f - last / length;
    out[3] = 1.0f;
}

void RequireSource(const Texture2D& texture, const RectInt& source) {
    if (source.IsEmpty() || !RectInt{0, 0, texture.Width(), texture.Height()}.Contains(source))
        throw ArgumentException(
            fmt::format("Source rectangle ({0}, {1}, {2} x {3}) is empty or outside the {4} x {5} texture.", source.x,
                        source.y, source.width, source.height, texture.Width(), texture.Height()));
}

}  // namespace

Rasterizer::Rasterizer(RenderTarget& target) : _target(&target), _clip(target.Bounds()) {}

void Rasterizer::SetClipRect(const RectInt& clip) {
    _clip = clip;
    _hasClip = true;
}

RectInt Rasterizer::ClipRect() const {
    return _hasClip ? RectInt::Intersect(_clip, _target->Bounds()) : _target->Bounds();
}

template <typename Shader>
void Rasterizer::Scan(const Quad& quad, const Shader& shader) {
    QuadScan scan;
    if (!scan.Setup(quad)) return;
    scan.Each(ClipRect(), [&](int y, int x0, int x1) { shader.Span(_target->Row(y), y, x0, x1); });
}

void Rasterizer::FillRect(const RectInt& rect, const Color& color) {
    if (rect.IsEmpty()) return;
    FillQuad(Quad::FromRect(float(rect.x), float(rect.y), float(rect.width), float(rect.height)), color);
}

void Rasterizer::FillQuad(const Quad& quad, const Color& color) {
    SolidShader shader{PremultipliedColor(color)};
    if (PixelBlend::Alpha(shader.source) == 0) return;
    Scan(quad, shader);
}

void Rasterizer::DrawTexture(const Quad& quad, const Texture2D& texture, const Color& tint) {
    DrawTexture(quad, texture, RectInt{0, 0, texture.Width(), texture.Height()}, tint);
}

void Rasterizer::DrawTexture(const Quad& quad, const Texture2D& texture, const RectInt& source, const Color& tint) {
    RequireSource(texture, source);
    TextureShader shader{texture.PixelData().data(), texture.Width(), source.x, source.y, source.XMax() - 1,
                         source.YMax() - 1, TexelMapping(), Tint::Of(tint), false};
    if (shader.tint.a == 0) return;
    shader.tinted = !shader.tint.IsIdentity();
    if (!shader.mapping.Setup(quad, float(source.x), float(source.y), float(source.width), float(source.height)))
        return;
    shader.shifted = shader.mapping.IsWholeTexelShift(shader.offsetX, shader.offsetY);
    Scan(quad, shader);
}

void Rasterizer::DrawMask(const Quad& quad, const AlphaMask& mask, const Color& color) {
    if (mask.IsEmpty()) return;
    MaskShader shader{mask.data, mask.width, mask.width - 1, mask.height - 1, TexelMapping(),
                      PremultipliedColor(color)};
    if (PixelBlend::Alpha(shader.color) == 0) return;
    if (!shader.mapping.Setup(quad, 0.0f, 0.0f, float(mask.width), float(mask.height))) return;
    shader.shifted = shader.mapping.IsWholeTexelShift(shader.offsetX, shader.offsetY);
    Scan(quad, shader);
}

void Rasterizer::DrawSliced(const Quad& quad, const Texture2D& texture, const RectInt& source,
                            const SliceBorder& border, const Color& tint, float borderScale) {
    RequireSource(texture, source);
    if (border.left < 0 || border.bottom < 0 || border.right < 0 || border.top < 0 ||
        border.left + border.right > source.width || border.bottom + border.top > source.height)
        throw ArgumentException(fmt::format("Slice border ({0}, {1}, {2}, {3}) does not fit the {4} x {5} source.",
                                            border.left, border.bottom, border.right, border.top, source.width,
                                            source.height));
    if (!(borderScale >= 0.0f) || !std::isfinite(borderScale))
        throw ArgumentException(
            fmt::format("Slice border scale {0} is not a finite non-negative number.", borderScale));

    const Vector2 origin = quad.corners[0];
    const Vector2 u = quad.corners[1] - origin;
    const Vector2 v = quad.corners[3] - origin;
    const float width = std::hypot(u.x, u.y), height = std::hypot(v.x, v.y);
    if (!(width > 0.0f) || !(height > 0.0f) || !std::isfinite(width) || !std::isfinite(height)) return;

    float fu[4], fv[4];
    BorderFractions(width, border.left * borderScale, border.right * borderScale, fu);
    BorderFractions(height, border.bottom * borderScale, border.top * borderScale, fv);
    const int sx[4] = {source.x, source.x + border.left, source.XMax() - border.right, source.XMax()};
    const int sy[4] = {source.y, source.y + border.bottom, source.YMax() - border.top, source.YMax()};

    // Each grid point is computed once, so neighbouring pieces share their edges exactly.
    Vector2 grid[4][4];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) grid[row][column] = Along(origin, u, fu[column], v, fv[row]);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            RectInt piece{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            if (piece.IsEmpty()) continue;
            Quad target{{grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]}};
            DrawTexture(target, texture, piece, tint);
        }
    }
}

}  // namespace Platform
