#pragma once
// The sprite renderers one camera sees, in the order it draws them.
//
// Seen: enabled on an active object whose layer the camera's culling mask holds, with a sprite
// whose texture covers part of its rect, and a drawn rectangle that meets the camera's pixel
// rect. Order, back to front: sorting layer value, then sorting order, then the farther along the
// camera's view first; equal ones in the order they were enabled.
//
// Each sprite's rect of its texture (at whole texels) is drawn into the rectangle it spans in the
// world, seen through the camera, times the renderer's colour; a flip mirrors it about the pivot.
// An outline set on a renderer (SpriteOutline.h) is drawn just behind it. Collecting and drawing
// allocate nothing once the list has grown to the scene.

#include <span>
#include <vector>

#include "platform/render/Quad.h"
#include "platform/render/RectInt.h"

namespace Platform {

class Camera;
class Painter;
class SpriteRenderer;

class SpriteDrawList {
public:
    // Replaces the list with what the camera sees; pixels is the part of the target it draws.
    void Collect(const Camera& camera, const RectInt& pixels);
    void Draw(Painter& painter) const;

    // The renderers of the last Collect, back to front.
    std::size_t Count() const { return _items.size(); }
    const SpriteRenderer& At(std::size_t index) const { return *_items[index].renderer; }

private:
    struct Item {
        const SpriteRenderer* renderer;
        int layerValue;
        int order;
        float distance;
        int enableIndex;
        Quad quad;
        RectInt source;
    };

    static bool DrawsBefore(const Item& a, const Item& b);
    void Add(const SpriteRenderer& renderer, int enableIndex, const Camera& camera, const RectInt& pixels);

    std::vector<Item> _items;
};

}  // namespace Platform
