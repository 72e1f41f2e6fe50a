#pragma once
// What one generated level holds: its item types and its placed items, decided from a seed.
//
// The scene is the background's 1536 × 2048 pixels at 16 pixels per unit: 96 × 128 world units
// about (0, 0). Every item lies wholly inside it and clear of every other (their bounding circles
// apart), and ids are distinct. Level 1 is the tutorial: 6 collectibles of 3 kinds, the first at
// (0, 0), the others where the start view of the level camera (size 46 on 1080 × 1920: ±25.9 ×
// ±46 units) shows them clear of the screen's buttons: at y ≤ -8 or |x| ≥ 12, within |x| ≤ 18 and
// -20 ≤ y ≤ 30. Levels 2 on: 15 to 30 collectibles of 5 to 8 kinds over the whole scene and 4 to 8
// decorations (Visual and Extra). Every level ends with the seasonal event's three mushrooms (a
// collectible kind with the custom collect key "mushroom"), in level 1 inside the start view
// clear of its six items.

#include <cstdint>
#include <string>
#include <vector>

#include "make_content/ShapeKind.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Spyglade::Tools {

enum class ItemKindType { Collectible = 0, Visual = 1, Extra = 2 };

// One item type (an ItemData asset) and its picture.
struct ItemKind {
    std::string name;  // "Star"; the sprites are "Sprite_Star" and "Sprite_Star_Shadow"
    ShapeKind shape = ShapeKind::Circle;
    ItemKindType type = ItemKindType::Collectible;
    Platform::Color color;
    int pixels = 64;  // the sprite's side
    bool shadow = false;
    // The seasonal event's mushroom carries "mushroom": a collectible that no level total counts.
    std::string customCollectKey;

    std::string SpriteName() const { return "Sprite_" + name; }
    std::string ShadowName() const { return "Sprite_" + name + "_Shadow"; }
    // The radius of the circle about the sprite at scale 1, in world units.
    float Radius() const;
    // A collectible that the level's total counts (not a custom collect).
    bool IsCounted() const { return type == ItemKindType::Collectible && customCollectKey.empty(); }
};

// One placed item.
struct Placement {
    std::string id;  // a GUID's 8-4-4-4-12 text
    std::size_t kind = 0;  // into LevelDesign::kinds
    Platform::Vector2 position;
    float rotation = 0;
    Platform::Vector2 scale{1, 1};
    int sortingOrder = 0;
    bool flipped = false;

    float Radius(const std::vector<ItemKind>& kinds) const;
};

struct SceneBounds {
    static constexpr int BackgroundWidth = 1536;
    static constexpr int BackgroundHeight = 2048;
    static constexpr float PixelsPerUnit = 16;
    static constexpr float HalfWidth = BackgroundWidth / PixelsPerUnit / 2;    // 48
    static constexpr float HalfHeight = BackgroundHeight / PixelsPerUnit / 2;  // 64
    // Space kept between items, and between an item and the scene's edge.
    static constexpr float Gap = 0.5f;
};

struct LevelDesign {
    int number = 1;
    std::string name;  // "Level01": the asset name and the authored id
    std::string id;    // "level01": the lower-case id, the level asset's name in its bundle
    std::vector<ItemKind> kinds;
    std::vector<Placement> items;
    bool unflippable = false;
    std::uint64_t backgroundSeed = 0;
    std::uint64_t endPictureSeed = 0;

    // The level of that number (1 and up) from the content's seed.
    static LevelDesign Make(int number, std::uint64_t seed);

    // The collectibles the level's total counts (the mushrooms left out).
    std::size_t CollectibleCount() const;
    // Whether every item lies in the scene, clear of every other, with distinct ids.
    bool IsClear() const;
};

// Level 5's second version as a patch of its first: a move, a removal, an addition of a new kind
// and a new background.
struct PatchDesign {
    std::size_t moved = 0;  // into the base's items
    Platform::Vector2 movedTo;
    std::size_t removed = 0;
    Placement added;  // its kind indexes the kinds of Apply's result
    ItemKind addedKind;
    std::uint64_t backgroundSeed = 0;

    static PatchDesign Make(const LevelDesign& base, std::uint64_t seed);
    // The level the patch makes of its base: the base's items in order (the moved one moved, the
    // removed one gone), then the added one; the added kind after the base's.
    LevelDesign Apply(const LevelDesign& base) const;
};

// A random version 4 GUID as its lower-case 8-4-4-4-12 text.
class ContentRandom;
std::string NewGuidText(ContentRandom& random);

}  // namespace Spyglade::Tools
