/*
 * Holds a mesh's vertices, texture coordinates and triangle indices as copies of what the caller
 * passes. Each setter checks its input before storing, so a rejected call leaves the mesh as it
 * was, and each change is reported through RenderChanges.
 */
#include "platform/render/Mesh.h"

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/RenderChanges.h"

namespace Platform {

void Mesh::Clear() {
    _vertices.clear();
    _uv.clear();
    _triangles.clear();
    _bounds = {};
    RenderChanges::Note();
}

void Mesh::SetVertices(std::span<const Vector3> vertices, int start, int count) {
    // The sum is taken in std::size_t, as two large ints could overflow before the comparison.
    if (start < 0 || count < 0 || std::size_t(start) + std::size_t(count) > vertices.size())
        throw ArgumentOutOfRangeException(
            fmt::format("Vertices {0} to {1} lie outside the {2} given.", start, start + count, vertices.size()));
    _vertices.assign(vertices.begin() + start, vertices.begin() + start + count);
    RenderChanges::Note();
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uv) {
    if (channel != 0) throw ArgumentException(fmt::format("A mesh keeps texture coordinates in channel 0, not {0}.", channel));
    _uv.assign(uv.begin(), uv.end());
    RenderChanges::Note();
}

void Mesh::SetTriangles(std::span<const int> triangles, int submesh) {
    if (submesh != 0) throw ArgumentException(fmt::format("A mesh has sub-mesh 0 only, not {0}.", submesh));
    if (triangles.size() % 3 != 0)
        throw ArgumentException(fmt::format("{0} indices do not make whole triangles.", triangles.size()));
    // Indices are checked against the vertices held now, so SetVertices comes before SetTriangles;
    // after Clear any index is refused.
    for (int index : triangles)
        if (index < 0 || std::size_t(index) >= _vertices.size())
            throw ArgumentException(fmt::format("Triangle index {0} names no vertex of the {1}.", index, _vertices.size()));
    _triangles.assign(triangles.begin(), triangles.end());
    RenderChanges::Note();
}

}  // namespace Platform
