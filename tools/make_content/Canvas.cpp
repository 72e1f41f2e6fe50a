/*
 * Paints pictures in memory: polygons become coverage per pixel, coverage is blended into an array
 * of rows, and the array goes to the PNG encoder. FillPolygons is the core. It asks Crossings
 * where the edges meet a sample line and hands the coverage of each row to Blend; StrokePolygons
 * is built from the same fill. Calls work on what is already painted, and the two gradients
 * overwrite every pixel, so a background has to come first. The functions after the class shape
 * outlines before they are painted.
 */
#include "make_content/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/render/PngCodec.h"

namespace Spyglade::Tools {

using Platform::Color;
using Platform::Color32;
using Platform::Vector2;

namespace {

// With 4, the sample lines of row y lie at y + 0.125, 0.375, 0.625 and 0.875.
constexpr int SamplesPerRow = 4;

float Mix(float a, float b, float t) { return a + (b - a) * t; }

Color Mix(const Color& a, const Color& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// Where the edges cross the horizontal line at y, sorted: each edge counts from its lower end up
// to, not including, its upper end, so a vertex is crossed once.
void Crossings(const Outlines& outlines, float y, std::vector<float>& xs) {
    xs.clear();
    for (const Outline& outline : outlines) {
        const std::size_t count = outline.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Vector2& a = outline[i];
            const Vector2& b = outline[(i + 1) % count];
            // A horizontal edge passes neither test, so the division by b.y - a.y never meets
            // zero. The edge from (0, 0) to (4, 2) crosses y = 0.5 at x = 0 + 0.5 * 4 / 2 = 1.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
    }
    std::sort(xs.begin(), xs.end());
}

}  // namespace

Canvas::Canvas(int width, int height) : _width(width), _height(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("A canvas has at least one pixel each way.");
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
}

void Canvas::VerticalGradient(Color bottom, Color top) {
    for (int y = 0; y < _height; ++y) {
        // A canvas one row high has no span to divide by and takes the bottom colour.
        const Color32 row = Color32::FromColor(Mix(bottom, top, _height == 1 ? 0.f : static_cast<float>(y) / (_height - 1)));
        std::fill_n(_pixels.begin() + static_cast<std::ptrdiff_t>(y) * _width, _width, row);
    }
}

void Canvas::RadialGradient(Color centre, Color edge) {
    const float cx = _width / 2.f, cy = _height / 2.f;
    const float reach = std::hypot(cx, cy);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // Distances are taken from pixel centres, hence the 0.5, while reach goes to the outer
            // corner of the picture, so t stays just below 1.
            const float t = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / reach;
            _pixels[static_cast<std::size_t>(y) * _width + x] = Color32::FromColor(Mix(centre, edge, t));
        }
}

void Canvas::Blend(int x, int y, const Color& color, float coverage) {
    const float alpha = color.a * std::clamp(coverage, 0.f, 1.f);
    if (alpha <= 0) return;
    Color32& pixel = _pixels[static_cast<std::size_t>(y) * _width + x];
    const Color below = pixel.ToColor();
    // Straight alpha needs the division by the resulting alpha. Opaque white at coverage 0.5 over
    // a transparent pixel gives out = 0.5 and a channel of 1 * 0.5 / 0.5 = 1: the pixel is half
    // transparent but still pure white. Past the early return alpha is above 0, and so is out.
    const float out = alpha + below.a * (1 - alpha);
    auto channel = [&](float source, float destination) {
        return (source * alpha + destination * below.a * (1 - alpha)) / out;
    };
    pixel = Color32::FromColor({channel(color.r, below.r), channel(color.g, below.g), channel(color.b, below.b), out});
}

void Canvas::FillPolygons(const Outlines& outlines, Color color) {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Outline& outline : outlines)
        for (const Vector2& point : outline) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    // Without a single point the bounds are still infinite and must not reach the casts to int
    // below.
    if (!(minX <= maxX)) return;
    // The box is cut to the canvas here because Blend does not check its coordinates.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;
    std::vector<float> coverage(static_cast<std::size_t>(x1 - x0 + 1));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        // Coverage of a whole row is summed before blending, so that each pixel is blended once
        // per fill, not once per sample line.
        std::fill(coverage.begin(), coverage.end(), 0.f);
        for (int sample = 0; sample < SamplesPerRow; ++sample) {
            Crossings(outlines, y + (sample + 0.5f) / SamplesPerRow, xs);
            // The even-odd rule: sorted crossings are taken in pairs, and the gap between one pair
            // and the next stays unpainted. That gap is the hole of an inner outline.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                const float from = std::max(xs[i], static_cast<float>(x0));
                const float to = std::min(xs[i + 1], static_cast<float>(x1 + 1));
                for (int x = static_cast<int>(std::floor(from)); x < to && x <= x1; ++x) {
                    // A span from 1.25 to 3.5 covers 0.75 of pixel 1, all of pixel 2 and 0.5 of
                    // pixel 3; each share is divided by the four sample lines.
                    const float overlap = std::min(to, x + 1.f) - std::max(from, static_cast<float>(x));
                    if (overlap > 0) coverage[static_cast<std::size_t>(x - x0)] += overlap / SamplesPerRow;
                }
            }
        }
        for (int x = x0; x <= x1; ++x) Blend(x, y, color, coverage[static_cast<std::size_t>(x - x0)]);
    }
}

void Canvas::StrokePolygons(const Outlines& outlines, float width, Color color) {
    const float half = width / 2;
    for (const Outline& outline : outlines) {
        const std::size_t count = outline.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Vector2 a = outline[i];
            const Vector2 b = outline[(i + 1) % count];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // Two equal points in a row have no direction, and the normal would divide by zero.
            if (length <= 0) continue;
            // The edge turned a quarter and cut to half the width: from (0, 0) to (10, 0) at width
            // 4 it is (0, 2), so the band runs from y = -2 to y = 2.
            const Vector2 normal{-(b.y - a.y) / length * half, (b.x - a.x) / length * half};
            FillPolygons({{{a.x + normal.x, a.y + normal.y}, {b.x + normal.x, b.y + normal.y},
                           {b.x - normal.x, b.y - normal.y}, {a.x - normal.x, a.y - normal.y}}},
                         color);
            // A square on each corner closes the gap between the bands of two edges.
            FillPolygons({{{a.x - half, a.y - half}, {a.x + half, a.y - half}, {a.x + half, a.y + half}, {a.x - half, a.y + half}}},
                         color);
        }
    }
}

void Canvas::Shade(float bottom, float top) {
    for (int y = 0; y < _height; ++y) {
        const float factor = Mix(bottom, top, _height == 1 ? 0.f : static_cast<float>(y) / (_height - 1));
        for (int x = 0; x < _width; ++x) {
            Color32& pixel = _pixels[static_cast<std::size_t>(y) * _width + x];
            if (pixel.a == 0) continue;
            Color color = pixel.ToColor();
            pixel = Color32::FromColor({color.r * factor, color.g * factor, color.b * factor, color.a});
        }
    }
}

std::string Canvas::Png() const {
    std::vector<std::uint8_t> bytes = Platform::PngCodec::Encode(_pixels, _width, _height);
    return {bytes.begin(), bytes.end()};
}

Outline Placed(const Outline& outline, Vector2 centre, float scale, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    Outline placed;
    placed.reserve(outline.size());
    // Turning and scaling happen about the origin, before the move. The point (1, 0) at 90
    // degrees, scale 10 and centre (50, 50) lands on (50, 60).
    for (const Vector2& p : outline) placed.push_back({centre.x + scale * (p.x * c - p.y * s), centre.y + scale * (p.x * s + p.y * c)});
    return placed;
}

Outlines Placed(const Outlines& outlines, Vector2 centre, float scale, float degrees) {
    Outlines placed;
    for (const Outline& outline : outlines) placed.push_back(Placed(outline, centre, scale, degrees));
    return placed;
}

// Andrew's monotone chain: the lower hull left to right, then the upper hull back.
Outline ConvexHull(const Outlines& outlines) {
    Outline points;
    for (const Outline& outline : outlines) points.insert(points.end(), outline.begin(), outline.end());
    std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Duplicates are adjacent after the sort, as unique requires.
    points.erase(std::unique(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }),
                 points.end());
    if (points.size() < 3) return points;
    const auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    // Room for both passes: each adds a point at most once.
    Outline hull(2 * points.size());
    std::size_t k = 0;
    // A cross product of 0 or less means a right turn or a straight line, so the middle point is
    // dropped. For (0, 0), (1, 0), (2, 0) it is 0, and (1, 0) goes.
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back starts at the last point but one, since the last already ends the lower hull.
    // The bound lower keeps this pass from removing points of the lower hull.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);  // the last point is the first again
    return hull;
}

}  // namespace Spyglade::Tools
