#pragma once
// A sprite: a named area of a texture, with its pivot, how many of its pixels make one world
// unit, the border that nine-slicing keeps unstretched, and the outline colliders take from it.
//
// Its own space is in world units with the pivot at the origin. The physics shape is a list of
// outlines in that space; a sprite given none has its rectangle as its one outline, so anything
// that takes its shape from a sprite always gets one. A pixels-per-unit of 0 or less gives the
// sprite no size.
//
// A sprite is an engine object: one loaded from an asset bundle is destroyed when the bundle is
// unloaded with its assets, and Refs to it read empty from then on.

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/render/Texture2D.h"

namespace Platform {

struct Sprite : public Object {
    // Pixels from each edge of rect.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Border&) const = default;
    };

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                  // in texture pixels
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100;
    Border border;
    std::vector<std::vector<Vector2>> physicsShape;

    // The rectangle in the sprite's own space.
    Bounds GetBounds() const;
    // The rectangle's lower-left corner and size in the sprite's own space.
    Rect LocalRect() const;

    int GetPhysicsShapeCount() const;
    // Throw ArgumentException unless 0 <= shapeIndex < GetPhysicsShapeCount().
    int GetPhysicsShapePointCount(int shapeIndex) const;
    // Replaces points with the outline and returns its point count.
    int GetPhysicsShape(int shapeIndex, std::vector<Vector2>& points) const;

private:
    void CheckShapeIndex(int shapeIndex) const;
};

}  // namespace Platform
