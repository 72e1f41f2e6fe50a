#pragma once
// A collider's outline in the world, as the queries test it: a circle, or a polygon of one or
// more paths that together enclose by the even-odd rule (a path inside another cuts a hole).
// Points within EdgeTolerance of the outline count as inside, so a point on an edge is inside
// whichever way the edge runs. Rebuilding keeps the storage, so a collider that is re-placed every
// frame allocates nothing once it has held its largest outline.

#include <span>
#include <vector>

#include "platform/math/Vector2.h"

namespace Platform::Detail {

// A 2D affine map: the image of the origin and of the two unit axes of a transform's space.
struct Affine2D {
    Vector2 origin;
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};

    Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
};

class WorldShape {
public:
    static constexpr float EdgeTolerance = 1e-4f;

    void SetCircle(Vector2 center, float radius);
    void BeginPolygon();
    // Adds the path, each point moved by offset and then mapped by toWorld.
    void AddPath(std::span<const Vector2> points, Vector2 offset, const Affine2D& toWorld);
    void EndPolygon();

    // The world box around the outline; not finite when a point is not.
    Vector2 Min() const { return _min; }
    Vector2 Max() const { return _max; }

    bool ContainsPoint(Vector2 point) const;
    bool OverlapsCircle(Vector2 center, float radius) const;

private:
    bool PolygonContains(Vector2 point) const;
    // Whether some edge of the polygon passes within reach of the point.
    bool NearAnEdge(Vector2 point, float reach) const;
    template <typename EdgeVisit>
    void ForEachEdge(EdgeVisit visit) const;

    bool _isCircle = false;
    Vector2 _center;
    float _radius = 0;
    std::vector<Vector2> _points;
    std::vector<int> _pathEnds;  // one past the last point of each path
    Vector2 _min;
    Vector2 _max;
};

}  // namespace Platform::Detail
