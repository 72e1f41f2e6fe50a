/*
 * Holds a placed outline, either a circle or a flat list of polygon points divided by path ends,
 * and tests points and circles against it. SetCircle is complete in one call; a polygon needs
 * BeginPolygon, its AddPath calls and then EndPolygon, which works out the box. The polygon tests
 * reject by that box first, then accept a point that is enclosed by the even-odd rule or close
 * enough to an edge.
 */
#include "platform/physics2d/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Detail {

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float SegmentDistanceSq(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSq = ab.SqrMagnitude();
    // Clamping keeps the nearest point on the segment: for a = (0,0), b = (4,0), p = (6,3), t is
    // 24/16 = 1.5, cut to 1, giving 4 + 9 = 13. An edge of length zero takes t = 0 and avoids
    // dividing by zero.
    float t = lengthSq > 0 ? std::clamp(Dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).SqrMagnitude();
}

float Square(float v) { return v * v; }

}  // namespace

void WorldShape::SetCircle(Vector2 center, float radius) {
    _isCircle = true;
    _center = center;
    _radius = std::max(radius, 0.0f);
    _points.clear();
    _pathEnds.clear();
    _min = {center.x - _radius, center.y - _radius};
    _max = {center.x + _radius, center.y + _radius};
}

void WorldShape::BeginPolygon() {
    _isCircle = false;
    _points.clear();
    _pathEnds.clear();
}

void WorldShape::AddPath(std::span<const Vector2> points, Vector2 offset, const Affine2D& toWorld) {
    if (points.empty()) return;
    for (Vector2 p : points) _points.push_back(toWorld.Apply(p + offset));
    // A triangle followed by a square leaves the ends 3 and 7.
    _pathEnds.push_back(static_cast<int>(_points.size()));
}

void WorldShape::EndPolygon() {
    if (_points.empty()) {
        // Nothing to hit: a box that holds no point.
        constexpr float inf = std::numeric_limits<float>::infinity();
        // Starting from inverted infinities, no finite point can satisfy both sides of a box
        // comparison.
        _min = {inf, inf};
        _max = {-inf, -inf};
        return;
    }
    bool finite = std::ranges::all_of(_points, [](Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    if (!finite) {
        // A box that holds no point; the grid keeps such shapes out of its cells.
        _min = _max = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
        return;
    }
    _min = _max = _points.front();
    for (Vector2 p : _points) {
        _min = {std::min(_min.x, p.x), std::min(_min.y, p.y)};
        _max = {std::max(_max.x, p.x), std::max(_max.y, p.y)};
    }
}

template <typename EdgeVisit>
void WorldShape::ForEachEdge(EdgeVisit visit) const {
    int start = 0;
    for (int end : _pathEnds) {
        // j trails i and starts at the path's last point, which closes the outline: three points
        // give the edges 2-0, 0-1 and 1-2.
        for (int i = start, j = end - 1; i < end; j = i++)
            visit(_points[static_cast<std::size_t>(j)], _points[static_cast<std::size_t>(i)]);
        start = end;
    }
}

bool WorldShape::PolygonContains(Vector2 point) const {
    bool inside = false;
    ForEachEdge([&](Vector2 a, Vector2 b) {
        // Counts the edges crossed by a ray running towards +x; an odd count is inside. In the
        // square (0,0) to (4,4), the point (1,1) crosses only the edge at x = 4. Comparing the two
        // ends with > skips horizontal edges, so the divisor is never zero, and counts a vertex
        // shared by two rising edges once.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    });
    return inside;
}

bool WorldShape::NearAnEdge(Vector2 point, float reach) const {
    bool near = false;
    float reachSq = reach * reach;
    // ForEachEdge cannot stop early, so once near is set the remaining edges return at once.
    ForEachEdge([&](Vector2 a, Vector2 b) {
        // Most edges are told apart by their boxes alone.
        if (near || point.x < std::min(a.x, b.x) - reach || point.x > std::max(a.x, b.x) + reach ||
            point.y < std::min(a.y, b.y) - reach || point.y > std::max(a.y, b.y) + reach)
            return;
        near = SegmentDistanceSq(point, a, b) <= reachSq;
    });
    return near;
}

bool WorldShape::ContainsPoint(Vector2 point) const {
    if (_isCircle) return (point - _center).SqrMagnitude() <= Square(_radius + EdgeTolerance);
    constexpr float t = EdgeTolerance;
    // Written as a negated "inside" test because comparisons with NaN are false: a shape with a
    // NaN box is rejected here, where an "outside" test would let it through.
    if (!(point.x >= _min.x - t && point.x <= _max.x + t && point.y >= _min.y - t && point.y <= _max.y + t))
        return false;
    // The crossing count can put a point on the outline on either side: (4,2) on the right edge of
    // that 4 by 4 square counts as outside. The edge test brings such points in.
    return PolygonContains(point) || NearAnEdge(point, t);
}

bool WorldShape::OverlapsCircle(Vector2 center, float radius) const {
    float reach = std::max(radius, 0.0f) + EdgeTolerance;
    if (_isCircle) return (center - _center).SqrMagnitude() <= Square(_radius + reach);
    if (!(center.x >= _min.x - reach && center.x <= _max.x + reach && center.y >= _min.y - reach &&
          center.y <= _max.y + reach))
        return false;
    // The edge test also finds a polygon lying wholly within the circle if an edge comes within
    // reach of the center. A circle wholly inside a hole, clear of its edges, meets neither
    // condition.
    return PolygonContains(center) || NearAnEdge(center, reach);
}

}  // namespace Platform::Detail
