/*
 * Turns a radius and offset into a world circle and reports radius changes to the registry.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildWorldShape(const Detail::Affine2D& toWorld, Detail::WorldShape& shape) const {
    // Comparing squared lengths needs only one root: axes of length 2 and 3 turn radius 0.5 into
    // 1.5.
    float scale = std::sqrt(std::max(toWorld.xAxis.SqrMagnitude(), toWorld.yAxis.SqrMagnitude()));
    shape.SetCircle(toWorld.Apply(Offset()), std::max(_radius, 0.0f) * scale);
}

}  // namespace Platform
