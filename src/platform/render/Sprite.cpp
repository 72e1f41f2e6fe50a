/*
 * Derives a sprite's geometry from its pixel rect, pivot and pixels per unit. LocalRect is the
 * base: the bounds, the fallback physics outline and the rectangle mesh are built from it, so they
 * agree on size and origin. The fallbacks for an empty physics shape are worked out on each call,
 * while SetRectMesh stores its result.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "platform/object/Exceptions.h"

namespace Platform {

Rect Sprite::LocalRect() const {
    // Written as a negated test so that NaN is refused too; an infinite value passes it and is
    // caught by the second check.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return {};
    float width = rect.width / pixelsPerUnit;
    float height = rect.height / pixelsPerUnit;
    // A 200 by 100 pixel rect at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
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
        // Counter-clockwise from the lower left; the four points match the count
        // GetPhysicsShapePointCount gives for an empty shape.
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

// The mesh is a snapshot: a later change to the rect, pivot, pixels per unit or texture does not
// reach it until this is called again.
void Sprite::SetRectMesh() {
    const Rect local = LocalRect();
    meshVertices = {{local.x, local.y}, {local.x + local.width, local.y},
                    {local.x + local.width, local.y + local.height}, {local.x, local.y + local.height}};
    const float w = texture ? float(texture->Width()) : 1, h = texture ? float(texture->Height()) : 1;
    // A rect from x 32, 32 wide, in a texture 128 wide spans u 0.25 to 0.5.
    const float u0 = texture ? rect.x / w : 0, v0 = texture ? rect.y / h : 0;
    const float u1 = texture ? (rect.x + rect.width) / w : 1, v1 = texture ? (rect.y + rect.height) / h : 1;
    meshUv = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    meshTriangles = {0, 1, 2, 0, 2, 3};
}

Vector4 Sprite::UvBounds() const {
    if (meshUv.empty()) {
        if (!texture) return {0, 0, 1, 1};
        const float w = float(texture->Width()), h = float(texture->Height());
        return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
    }
    // Seeded from the first coordinate, not from zero, so that the box does not stretch to the
    // texture's origin.
    Vector4 box{meshUv[0].x, meshUv[0].y, meshUv[0].x, meshUv[0].y};
    for (const Vector2& uv : meshUv) {
        box.x = std::min(box.x, uv.x);
        box.y = std::min(box.y, uv.y);
        box.z = std::max(box.z, uv.x);
        box.w = std::max(box.w, uv.y);
    }
    return box;
}

}  // namespace Platform
