#pragma once
// Walks the pixels whose centres lie inside a convex quad, row by row, within a clip rectangle. A
// quad whose last corner repeats one before it is the triangle of the other three.
// Each edge is a half-plane; a centre exactly on an edge belongs to the quad for left and bottom
// edges only, and the edge of two quads that share it is computed bit for bit negated in the
// other, so abutting quads split such pixels between them.

#include <algorithm>
#include <cmath>

#include "platform/render/Quad.h"
#include "platform/render/RectInt.h"

namespace Platform {

class QuadScan {
public:
    // False for a quad with a coordinate that is not finite or without area: nothing to draw.
    bool Setup(const Quad& quad) {
        double area = 0;
        for (int i = 0; i < 4; ++i) {
            const Vector2& p = quad.corners[i];
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
            const Vector2& q = quad.corners[(i + 1) % 4];
            area += double(p.x) * q.y - double(q.x) * p.y;
        }
        if (area == 0 || !std::isfinite(area)) return false;
        double sign = area > 0 ? 1.0 : -1.0;
        _minY = _maxY = quad.corners[0].y;
        for (int i = 0; i < 4; ++i) {
            const Vector2& p = quad.corners[i];
            const Vector2& q = quad.corners[(i + 1) % 4];
            _a[i] = sign * (double(p.y) - q.y);
            _b[i] = sign * (double(q.x) - p.x);
            _c[i] = sign * (double(p.x) * q.y - double(q.x) * p.y);
            _minY = std::min(_minY, double(p.y));
            _maxY = std::max(_maxY, double(p.y));
        }
        return true;
    }

    // The rows [first, end) of the clip that the quad's bounding box covers.
    void Rows(const RectInt& clip, int& first, int& end) const {
        first = PixelBound(_minY, clip.y, clip.YMax());
        end = PixelBound(_maxY, clip.y, clip.YMax());
    }

    // Calls span(y, x0, x1) for each row y of the clip with pixels [x0, x1) inside the quad.
    template <typename Span>
    void Each(const RectInt& clip, Span&& span) const {
        if (clip.IsEmpty()) return;
        int rowStart = 0, rowEnd = 0;
        Rows(clip, rowStart, rowEnd);
        for (int y = rowStart; y < rowEnd; ++y) {
            double lo = clip.x;
            double hi = clip.XMax();
            if (RowRange(y + 0.5, lo, hi)) span(y, static_cast<int>(lo), static_cast<int>(hi));
        }
    }

private:
    // The first pixel whose centre is at or past the coordinate, kept within [low, high] before it
    // becomes an int.
    static int PixelBound(double coordinate, int low, int high) {
        double pixel = std::ceil(coordinate - 0.5);
        return static_cast<int>(std::clamp(pixel, double(low), double(high)));
    }

    // Narrows [lo, hi) to the pixels of row centre yc inside every edge; false when none are.
    bool RowRange(double yc, double& lo, double& hi) const {
        for (int i = 0; i < 4; ++i) {
            // A corner given twice (a triangle) leaves an edge of no length, which bounds nothing.
            if (_a[i] == 0 && _b[i] == 0) continue;
            double k = _b[i] * yc + _c[i];
            if (_a[i] > 0) {
                lo = std::max(lo, std::ceil(-k / _a[i] - 0.5));
            } else if (_a[i] < 0) {
                hi = std::min(hi, std::ceil(-k / _a[i] - 0.5));
            } else if (!(k > 0 || (k == 0 && _b[i] > 0))) {
                return false;
            }
        }
        return lo < hi;
    }

    double _a[4] = {};
    double _b[4] = {};
    double _c[4] = {};
    double _minY = 0;
    double _maxY = 0;
};

}  // namespace Platform
