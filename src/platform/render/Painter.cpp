/*
 * Checks drawing requests, converts them from bounds coordinates to target pixels and passes them
 * to the virtual methods a concrete painter implements. Draws ask TargetClip for the clip and stop
 * when it is empty, while ClearRect goes by the bounds alone. SetArea fixes the scale that both
 * ToTarget overloads share and drops the clip and the soft mask, so it must run before SetClipRect
 * and SetSoftMask. DrawSliced splits into up to nine DrawTexture calls, and DrawTriangle becomes a
 * textured quad limited to the triangle's pixels.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

Vector2 Along(Vector2 origin, Vector2 u, float fu, Vector2 v, float fv) {
    return {origin.x + u.x * fu + v.x * fv, origin.y + u.y * fu + v.y * fv};
}

// Where the two borders of one axis end, as fractions of a side of the given length; borders
// that do not fit shrink together.
void BorderFractions(float length, float first, float last, float out[4]) {
    // The length must be above 0, which DrawSliced checks first. Borders of 20 and 40 on a side of
    // 30 shrink by 0.5 to 10 and 20, so both inner cuts fall at 1/3 and the middle piece has no
    // width.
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

// The first target pixel whose centre is at or past the scaled edge, kept within [low, high].
int ScaledEdge(int edge, float scale, int low, int high) {
    // Edge 3 at scale 1.5 lies at 4.5, the centre of pixel 4, and gives 4. The clamp is done in
    // double because converting an out-of-range double to int is undefined.
    const double pixel = std::ceil(double(edge) * scale - 0.5);
    return static_cast<int>(std::clamp(pixel, double(low), double(high)));
}

}  // namespace

Painter::Painter(int targetWidth, int targetHeight) { SetArea(targetWidth, targetHeight, targetWidth, targetHeight); }

void Painter::SetArea(int boundsWidth, int boundsHeight, int targetWidth, int targetHeight) {
    _bounds = {0, 0, boundsWidth, boundsHeight};
    _targetWidth = targetWidth;
    _targetHeight = targetHeight;
    // Empty bounds have no ratio to the target; 1 avoids the division by zero.
    _scaleX = boundsWidth > 0 ? float(targetWidth) / float(boundsWidth) : 1.0f;
    _scaleY = boundsHeight > 0 ? float(targetHeight) / float(boundsHeight) : 1.0f;
    _hasClip = false;
    // The mask view's steps were worked out for the old target size, so the mask has to be set
    // again after a change of area.
    _softMask = nullptr;
    _softMaskView = {};
}

void Painter::SetSoftMask(const RenderTexture* mask) {
    if (mask && mask->Format() != RenderTextureFormat::R8)
        throw ArgumentException("A soft mask is a one-channel render texture.");
    // Assigned only after the format check, so a rejected texture leaves the previous mask in
    // force.
    _softMask = mask;
    _softMaskView = {};
    if (!mask) return;
    const std::span<const std::uint8_t> channel = mask->Channel();
    // The steps are mask texels per target pixel in 16.16 fixed point: a mask 512 wide over a
    // target 1024 wide steps by 32768, half a texel. Widening to 64 bits before the shift keeps
    // large sizes from overflowing.
    _softMaskView = {channel.data(), mask->Width(), mask->Height(),
                     (std::int64_t{mask->Width()} << 16) / std::max(_targetWidth, 1),
                     (std::int64_t{mask->Height()} << 16) / std::max(_targetHeight, 1)};
}

void Painter::SetClipRect(const RectInt& clip) {
    _clip = clip;
    _hasClip = true;
}

// The clip is stored as given and cut to the bounds here, so the result can be empty when the two
// do not meet.
RectInt Painter::ClipRect() const { return _hasClip ? RectInt::Intersect(_clip, _bounds) : _bounds; }

Quad Painter::ToTarget(const Quad& quad) const {
    if (_scaleX == 1 && _scaleY == 1) return quad;
    Quad scaled = quad;
    for (Vector2& corner : scaled.corners) corner = {corner.x * _scaleX, corner.y * _scaleY};
    return scaled;
}

RectInt Painter::ToTarget(const RectInt& rect) const {
    if (rect.IsEmpty()) return {};
    if (_scaleX == 1 && _scaleY == 1) return RectInt::Intersect(rect, {0, 0, _targetWidth, _targetHeight});
    // The far edges are rounded on their own and the size is the difference, so abutting
    // rectangles still abut. At scale 1.5 the spans 0..3 and 3..6 become 0..4 and 4..9, with no
    // gap or overlap. A thin rectangle that covers no pixel centre comes out empty.
    const int x = ScaledEdge(rect.x, _scaleX, 0, _targetWidth), y = ScaledEdge(rect.y, _scaleY, 0, _targetHeight);
    return {x, y, ScaledEdge(rect.XMax(), _scaleX, 0, _targetWidth) - x,
            ScaledEdge(rect.YMax(), _scaleY, 0, _targetHeight) - y};
}

bool Painter::TargetClip(RectInt& clip) const {
    clip = ToTarget(ClipRect());
    return !clip.IsEmpty();
}

void Painter::ClearRect(const RectInt& rect, const Color& color) {
    const RectInt pixels = ToTarget(RectInt::Intersect(rect, _bounds));
    if (!pixels.IsEmpty()) Clear(pixels, Color32::FromColor(color));
}

void Painter::FillRect(const RectInt& rect, const Color& color) {
    if (rect.IsEmpty()) return;
    FillQuad(Quad::FromRect(float(rect.x), float(rect.y), float(rect.width), float(rect.height)), color);
}

void Painter::FillQuad(const Quad& quad, const Color& color) {
    RectInt clip;
    if (TargetClip(clip)) Fill(ToTarget(quad), clip, color);
}

void Painter::DrawTexture(const Quad& quad, const Texture2D& texture, const Color& tint) {
    DrawTexture(quad, texture, RectInt{0, 0, texture.Width(), texture.Height()}, tint);
}

void Painter::DrawTexture(const Quad& quad, const Texture2D& texture, const RectInt& source, const Color& tint) {
    // Checked before the clip, so a bad source rectangle throws even when nothing would be
    // visible.
    RequireSource(texture, source);
    RectInt clip;
    if (TargetClip(clip)) Texture(ToTarget(quad), clip, texture, source, tint);
}

void Painter::DrawMask(const Quad& quad, const AlphaMask& mask, const Color& color) {
    if (mask.IsEmpty()) return;
    RectInt clip;
    if (TargetClip(clip)) Mask(ToTarget(quad), clip, mask, color);
}

void Painter::DrawCircleMask(const Quad& quad, const Color& color, std::span<const Vector4> circles) {
    RectInt clip;
    if (!TargetClip(clip)) return;
    CircleHoles holes;
    // A circle has to stay a circle when the axes scale differently, so its radius takes the
    // geometric mean: scales of 2 and 0.5 leave it unchanged.
    const float radiusScale = std::sqrt(_scaleX * _scaleY);
    for (const Vector4& circle : circles) {
        // Tested before a slot is written, so the array is never overrun. Circles skipped below
        // take no slot and do not count towards the limit.
        if (holes.count == CircleHoles::Max) break;
        if (circle.w != 1 || !std::isfinite(circle.x) || !std::isfinite(circle.y) || !std::isfinite(circle.z) ||
            circle.z < 0)
            continue;
        holes.holes[holes.count++] = {circle.x * _scaleX, circle.y * _scaleY, circle.z * radiusScale};
    }
    // Reached even when no circle was accepted; the quad is then drawn without holes.
    CircleMask(ToTarget(quad), clip, color, holes);
}

void Painter::DrawRadialFill(const Quad& quad, const Texture2D& texture, const RectInt& source, const Color& tint,
                             float amount) {
    // A full turn needs no wedge, so it takes the plain texture path, which makes its own source
    // check.
    if (amount >= 1) {
        DrawTexture(quad, texture, source, tint);
        return;
    }
    RequireSource(texture, source);
    RectInt clip;
    if (!TargetClip(clip)) return;
    const Quad target = ToTarget(quad);
    RadialWedge wedge;
    // The wedge is set up from the scaled quad because RadialFill works in target pixels. When
    // Setup returns false nothing is drawn.
    if (wedge.Setup(target, amount)) RadialFill(target, clip, texture, source, tint, wedge);
}

void Painter::DrawTriangle(const Vector2 (&positions)[3], const Vector2 (&texels)[3], const Texture2D& texture,
                           const Color& tint) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(positions[i].x) || !std::isfinite(positions[i].y) || !std::isfinite(texels[i].x) ||
            !std::isfinite(texels[i].y))
            return;
    // The affine map from texel coordinates to positions: p = p0 + M (t - t0).
    const Vector2 t1 = texels[1] - texels[0], t2 = texels[2] - texels[0];
    const Vector2 p1 = positions[1] - positions[0], p2 = positions[2] - positions[0];
    // Twice the signed areas of the two triangles, in double to limit rounding. The texel area is
    // the divisor below and must not be 0; a zero position area has nothing to cover.
    const double texelArea = double(t1.x) * t2.y - double(t1.y) * t2.x;
    const double area = double(p1.x) * p2.y - double(p1.y) * p2.x;
    if (texelArea == 0 || area == 0) return;
    // Columns of M: where one texel along x and along y goes.
    const Vector2 alongX{float((double(p1.x) * t2.y - double(p2.x) * t1.y) / texelArea),
                         float((double(p1.y) * t2.y - double(p2.y) * t1.y) / texelArea)};
    // Both columns solve the two edge equations by Cramer's rule. Texels (0,0), (10,0), (0,10) at
    // positions (0,0), (20,0), (0,30) give alongX (2,0) and alongY (0,3).
    const Vector2 alongY{float((double(p2.x) * t1.x - double(p1.x) * t2.x) / texelArea),
                         float((double(p2.y) * t1.x - double(p1.y) * t2.x) / texelArea)};
    auto at = [&](float x, float y) {
        const float dx = x - texels[0].x, dy = y - texels[0].y;
        return Vector2{positions[0].x + alongX.x * dx + alongY.x * dy, positions[0].y + alongX.y * dx + alongY.y * dy};
    };
    float minX = texels[0].x, maxX = minX, minY = texels[0].y, maxY = minY;
    for (const Vector2& t : texels) {
        minX = std::min(minX, t.x);
        maxX = std::max(maxX, t.x);
        minY = std::min(minY, t.y);
        maxY = std::max(maxY, t.y);
    }
    // Widens a texel range to whole texels inside the texture: 2.3 to 5.1 gives first 2 and count
    // 4. A range past the end, 12 to 15 on a side of 8, gives first 7 and count 1, so the source
    // has at least one texel on each axis.
    auto whole = [](float low, float high, int size, int& first, int& count) {
        first = static_cast<int>(std::clamp(std::floor(double(low)), 0.0, double(size - 1)));
        const int end = static_cast<int>(std::clamp(std::ceil(double(high)), double(first + 1), double(size)));
        count = end - first;
    };
    RectInt source;
    whole(minX, maxX, texture.Width(), source.x, source.width);
    whole(minY, maxY, texture.Height(), source.y, source.height);
    const float x0 = float(source.x), y0 = float(source.y), x1 = float(source.XMax()), y1 = float(source.YMax());
    // The whole texel box carried through the same map, so texels land where the triangle wants
    // them. It usually reaches beyond the triangle, which is why the covered quad is passed as
    // well.
    const Quad mapped{{at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}};
    // The triangle as a quad with its last corner repeated: its three edges are exactly those of
    // its neighbours in a mesh, so triangles sharing an edge split its pixels between them.
    const Quad covered{{positions[0], positions[1], positions[2], positions[2]}};
    RectInt clip;
    if (TargetClip(clip)) CoveredTexture(ToTarget(mapped), ToTarget(covered), clip, texture, source, tint);
}

void Painter::DrawSliced(const Quad& quad, const Texture2D& texture, const RectInt& source, const SliceBorder& border,
                         const Color& tint, float borderScale) {
    RequireSource(texture, source);
    if (border.left < 0 || border.bottom < 0 || border.right < 0 || border.top < 0 ||
        border.left + border.right > source.width || border.bottom + border.top > source.height)
        throw ArgumentException(fmt::format("Slice border ({0}, {1}, {2}, {3}) does not fit the {4} x {5} source.",
                                            border.left, border.bottom, border.right, border.top, source.width,
                                            source.height));
    // The negated comparison also rejects NaN, and the second test rejects infinity.
    if (!(borderScale >= 0.0f) || !std::isfinite(borderScale))
        throw ArgumentException(
            fmt::format("Slice border scale {0} is not a finite non-negative number.", borderScale));

    const Vector2 origin = quad.corners[0];
    const Vector2 u = quad.corners[1] - origin;
    const Vector2 v = quad.corners[3] - origin;
    const float width = std::hypot(u.x, u.y), height = std::hypot(v.x, v.y);
    // Written so that NaN lengths return too; BorderFractions divides by both values.
    if (!(width > 0.0f) || !(height > 0.0f) || !std::isfinite(width) || !std::isfinite(height)) return;

    float fu[4], fv[4];
    // Borders become pixels before they become fractions: a left border of 8 texels at scale 2 on
    // a width of 64 puts the first cut at 0.25.
    BorderFractions(width, border.left * borderScale, border.right * borderScale, fu);
    BorderFractions(height, border.bottom * borderScale, border.top * borderScale, fv);
    // The cuts in the source stay at the full border even when the drawn borders shrink, so a
    // small quad squeezes the corner texels and does not crop them.
    const int sx[4] = {source.x, source.x + border.left, source.XMax() - border.right, source.XMax()};
    const int sy[4] = {source.y, source.y + border.bottom, source.YMax() - border.top, source.YMax()};

    // Each grid point is computed once, so neighbouring pieces share their edges exactly.
    Vector2 grid[4][4];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) grid[row][column] = Along(origin, u, fu[column], v, fv[row]);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            RectInt piece{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            // A border of 0, or borders that use up the source, leave pieces without texels. They
            // must be skipped here because DrawTexture throws on an empty source.
            if (piece.IsEmpty()) continue;
            Quad target{{grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]}};
            DrawTexture(target, texture, piece, tint);
        }
    }
}

}  // namespace Platform
