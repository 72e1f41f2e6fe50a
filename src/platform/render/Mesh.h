#pragma once
// Triangles to draw: vertex positions, one set of texture coordinates (0..1 over the texture) and
// the triangles of sub-mesh 0 as index triples, with the bounds of the positions. A UI mesh is
// given to a canvas renderer (ui/CanvasRenderer.h). Setting the same number of vertices again
// reuses the storage, so a mesh rewritten every frame allocates nothing. Main thread.

#include <span>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Platform {

class Mesh : public Object {
public:
    Mesh() : Object("Mesh") {}

    // No vertices, coordinates or triangles.
    void Clear();

    std::span<const Vector3> Vertices() const { return _vertices; }
    void SetVertices(std::span<const Vector3> vertices) { SetVertices(vertices, 0, int(vertices.size())); }
    // The count vertices from start; ArgumentOutOfRangeException outside the span.
    void SetVertices(std::span<const Vector3> vertices, int start, int count);

    std::span<const Vector2> UV() const { return _uv; }
    // Channel 0 only: ArgumentException for another.
    void SetUVs(int channel, std::span<const Vector2> uv);

    std::span<const int> Triangles() const { return _triangles; }
    // Sub-mesh 0 only; ArgumentException for another, for a count not a multiple of 3 or for an
    // index of no vertex.
    void SetTriangles(std::span<const int> triangles, int submesh);

    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
    Bounds _bounds;
};

}  // namespace Platform
