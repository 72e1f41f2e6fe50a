/*
 * Gives a box collider its outline, four corners listed in order around the origin, and reports
 * each size change to the registry. A size of {2, 1} gives corners from (-1, -0.5) to (1, 0.5)
 * before offset and transform.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <array>

namespace Platform {

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildWorldShape(const Detail::Affine2D& toWorld, Detail::WorldShape& shape) const {
    Vector2 half = _size * 0.5f;
    const std::array<Vector2, 4> corners{Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
                                         Vector2{-half.x, half.y}};
    shape.BeginPolygon();
    shape.AddPath(corners, Offset(), toWorld);
    shape.EndPolygon();
}

}  // namespace Platform
