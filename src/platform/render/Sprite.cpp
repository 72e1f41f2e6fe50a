#include "platform/render/Sprite.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "platform/object/Exceptions.h"

namespace Platform {

Rect Sprite::LocalRect() const {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return {};
    float width = rect.width / pixelsPerUnit;
    float height = rect.height / pixelsPerUnit;
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Bounds Sprite::GetBounds() const {
    Rect local = LocalRect();
    return Bounds::FromMinMax({local.x, local.y, 0}, {local.x + local.width, local.y + local.height, 0});
}

int Sprite::GetPhysicsShapeCount() const { return physicsShape.empty() ? 1 : static_cast<int>(physicsShape.size()); }

int Sprite::GetPhysicsShapePointCount(int shapeIndex) const {
    CheckShapeIndex(shapeIndex);
    return physicsShape.empty() ? 4 : static_cast<int>(physicsShape[static_cast<std::size_t>(shapeIndex)].size());
}

int Sprite::GetPhysicsShape(int shapeIndex, std::vector<Vector2>& points) const {
    CheckShapeIndex(shapeIndex);
    if (!physicsShape.empty()) {
        const auto& shape = physicsShape[static_cast<std::size_t>(shapeIndex)];
        points.assign(shape.begin(), shape.end());
    } else {
        Rect r = LocalRect();
        const std::array<Vector2, 4> corners{Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y},
                                             Vector2{r.x + r.width, r.y + r.height}, Vector2{r.x, r.y + r.height}};
        points.assign(corners.begin(), corners.end());
    }
    return static_cast<int>(points.size());
}

void Sprite::CheckShapeIndex(int shapeIndex) const {
    if (shapeIndex < 0 || shapeIndex >= GetPhysicsShapeCount())
        throw ArgumentException(fmt::format("The sprite '{0}' has no physics shape {1}; it has {2}.", name, shapeIndex,
                                            GetPhysicsShapeCount()));
}

}  // namespace Platform
