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

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/object/Object.h"
#include "platform/render/Texture2D.h"

namespace Platform {

// A bone of a sprite's rig, at rest: where it starts in the sprite's own space and its angle in
// degrees, counter-clockwise from +x.
struct SpriteBone {
    std::string name;
    Vector2 position;
    float rotation = 0;
};

// How much each of up to two bones moves a mesh vertex; the weights sum to 1.
struct SpriteBoneWeight {
    int bone0 = 0;
    int bone1 = 0;
    float weight0 = 1;
    float weight1 = 0;
};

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
    // Its mesh: vertices in its own space, their texture coordinates (0..1 over the texture) and
    // 16-bit triangle indices. A sprite given none is its rectangle as two triangles.
    std::vector<Vector2> meshVertices;
    std::vector<Vector2> meshUv;
    std::vector<std::uint16_t> meshTriangles;
    // Its rig, for the sprite-deformation component (SpriteSkin.h): the bones and, per mesh
    // vertex, the bones that move it. None: the sprite does not deform.
    std::vector<SpriteBone> bones;
    std::vector<SpriteBoneWeight> boneWeights;

    // The rectangle's corners when it has no mesh of its own: lower left, lower right, upper right,
    // upper left, and the triangles over them.
    void SetRectMesh();
    // The box of its texture coordinates: x, y the smallest u, v; z, w the largest (0..1 without a
    // texture).
    Vector4 UvBounds() const;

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
