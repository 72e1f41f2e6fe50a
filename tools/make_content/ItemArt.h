#pragma once
// The pictures of item types: the shape filled with its kind's colour, lit from above, with a dark
// rim, on a square sprite; its shadow; and the outline the sprite carries as its physics shape: the
// shape's convex hull, so a tap anywhere on what a player sees as the item (a ring's hole, a
// crescent's hollow, between a star's points) lands on its collider.

#include <string>

#include "make_content/Canvas.h"
#include "make_content/LevelDesign.h"

namespace Spyglade::Tools {

struct SpriteArt {
    std::string png;
    int width = 0;
    int height = 0;
    // In world units about the sprite's centre (its pivot), for SceneBounds::PixelsPerUnit.
    Outlines physicsShape;
};

class ItemArt {
public:
    static SpriteArt Item(const ItemKind& kind);
    static SpriteArt Shadow(const ItemKind& kind);
};

}  // namespace Spyglade::Tools
