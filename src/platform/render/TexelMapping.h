#pragma once
// How the rasteriser finds a pixel's texels: the affine map from pixel centres to source
// coordinates, fixed-point coordinates stepped along a span, and the pair of texels either side
// of a coordinate with the weight between them.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/Quad.h"

namespace Platform {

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

    // Whether the source's x follows the pixel's x alone and its y the pixel's y alone: then a
    // column's texels are the same in every row and a row's texel row the same along it.
    bool IsUpright() const { return _uPerY == 0 && _vPerX == 0; }
    // Upright at the source's own size: neighbouring pixels a texel apart.
    bool IsUnscaled() const { return IsUpright() && _uPerX == 1 && _vPerY == 1; }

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

}  // namespace Platform
