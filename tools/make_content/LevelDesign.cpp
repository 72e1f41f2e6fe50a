/*
 * Designs levels, and a patch to a level, from a seed, as item kinds and placements without
 * pictures. LevelDesign::Make lays out the tutorial or a random scene, adds the mushrooms and
 * checks the whole with IsClear; PatchDesign::Make chooses changes to a finished level, and Apply
 * carries them out on a copy. Apart from the tutorial's first item, positions come from FindPlace,
 * which draws spots until Clear accepts one. Each Make passes a single ContentRandom through its
 * helpers, so adding, dropping or reordering a draw changes what is drawn after it.
 */
#include "make_content/LevelDesign.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "make_content/ContentRandom.h"

namespace Spyglade::Tools {

using Platform::Vector2;

namespace {

// Places are tried this often before the generator gives up: far more than a level needs.
constexpr int PlaceAttempts = 5000;

// The nearest multiple of step: 7.33 with a step of 0.125 is 58.64 steps, so 59 of them, 7.375.
// Rounding can reach the upper end of a range that the draw itself stays below.
float Rounded(double value, double step) { return static_cast<float>(std::round(value / step) * step); }

// Pads to at least two digits: 5 gives Level05, 12 gives Level12, and 100 stays Level100.
std::string LevelName(int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "Level" + digits;
}

ItemKind Collectible(ShapeKind shape, int pixels, bool shadow) {
    return {ShapeName(shape), shape, ItemKindType::Collectible, ShapeColor(shape), pixels, shadow, {}};
}

std::vector<ItemKind> Decorations(ContentRandom& random) {
    auto rgb = [](int r, int g, int b) { return Platform::Color{r / 255.f, g / 255.f, b / 255.f, 1}; };
    // A braced list is evaluated from left to right, so the first size is drawn before the second
    // with any compiler.
    return {{"Shrub", ShapeKind::Leaf, ItemKindType::Visual, rgb(60, 110, 55), random.Between(112, 128), false, {}},
            {"Pebble", ShapeKind::Circle, ItemKindType::Extra, rgb(125, 120, 115), random.Between(96, 112), false, {}}};
}

// Treats items as circles: the spot must keep Gap from the scene's edges and from each placed
// item's circle. The placed items' kind indices must be valid in kinds.
bool Clear(const std::vector<ItemKind>& kinds, const std::vector<Placement>& placed, Vector2 at, float radius,
           std::size_t skip = SIZE_MAX) {
    if (std::abs(at.x) + radius > SceneBounds::HalfWidth - SceneBounds::Gap ||
        std::abs(at.y) + radius > SceneBounds::HalfHeight - SceneBounds::Gap)
        return false;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i == skip) continue;
        const Vector2 d{placed[i].position.x - at.x, placed[i].position.y - at.y};
        const float apart = placed[i].Radius(kinds) + radius + SceneBounds::Gap;
        // Compares squares to avoid a root. The test is strict, so circles exactly Gap apart are
        // accepted.
        if (d.x * d.x + d.y * d.y < apart * apart) return false;
    }
    return true;
}

// A place for an item of that radius that `allowed` accepts, clear of the others.
template <typename Allowed>
Vector2 FindPlace(ContentRandom& random, const std::vector<ItemKind>& kinds, const std::vector<Placement>& placed,
                  float radius, Vector2 low, Vector2 high, Allowed allowed, std::size_t skip = SIZE_MAX) {
    for (int attempt = 0; attempt < PlaceAttempts; ++attempt) {
        // The braces fix the order of the two draws, x before y; as arguments of an ordinary
        // function call they could come in either order and the seed would no longer settle the
        // level.
        const Vector2 at{Rounded(random.Range(low.x, high.x), 0.125), Rounded(random.Range(low.y, high.y), 0.125)};
        // Rounding may carry a spot slightly outside low and high, by up to half a step of 0.125;
        // Clear still refuses it if that is too near the scene's edge.
        if (allowed(at) && Clear(kinds, placed, at, radius, skip)) return at;
    }
    throw std::runtime_error("No free place is left for an item of the level.");
}

// The lowest centre at which a circle of this radius still keeps Gap from the left and bottom
// edges, so few draws are wasted on spots Clear would refuse.
Vector2 SceneLow(float radius) {
    return {-(SceneBounds::HalfWidth - radius - SceneBounds::Gap), -(SceneBounds::HalfHeight - radius - SceneBounds::Gap)};
}
Vector2 SceneHigh(float radius) { return {-SceneLow(radius).x, -SceneLow(radius).y}; }

constexpr int MushroomsPerLevel = 3;

// In level 1, where the start view shows them clear of the screen's buttons.
bool InStartView(Vector2 at) { return at.y <= -8 || std::abs(at.x) >= 12; }

// The seasonal event's mushrooms, after the level's own items.
void AddMushrooms(LevelDesign& level, ContentRandom& random) {
    ItemKind mushroom = Collectible(ShapeKind::Mushroom, 64, true);
    mushroom.customCollectKey = "mushroom";
    level.kinds.push_back(mushroom);
    // Taken after the push, so it is the index of the mushroom kind itself.
    const std::size_t kind = level.kinds.size() - 1;
    const float radius = mushroom.Radius();
    for (int i = 0; i < MushroomsPerLevel; ++i) {
        Placement item;
        item.id = NewGuidText(random);
        item.kind = kind;
        // Continues the numbering from the items already there, which is why this runs after the
        // scene has been renumbered.
        item.sortingOrder = static_cast<int>(level.items.size()) + 1;
        item.position = level.number == 1
                            ? FindPlace(random, level.kinds, level.items, radius, {-18, -20}, {18, 30}, InStartView)
                            : FindPlace(random, level.kinds, level.items, radius, SceneLow(radius), SceneHigh(radius),
                                        [](Vector2) { return true; });
        level.items.push_back(item);
    }
}

void MakeTutorial(LevelDesign& level, ContentRandom& random) {
    level.kinds = {Collectible(ShapeKind::Star, 72, true), Collectible(ShapeKind::Key, 80, false),
                   Collectible(ShapeKind::Leaf, 64, true)};
    level.unflippable = true;
    // Indices into the three kinds above, each used twice. The first item goes to the centre
    // without a search, as nothing is there yet to collide with.
    const std::size_t order[] = {0, 1, 2, 1, 2, 0};
    for (std::size_t kind : order) {
        Placement item;
        item.id = NewGuidText(random);
        item.kind = kind;
        item.sortingOrder = static_cast<int>(level.items.size()) + 1;
        item.position = level.items.empty()
                            ? Vector2{0, 0}
                            : FindPlace(random, level.kinds, level.items, level.kinds[kind].Radius(), {-18, -20}, {18, 30}, InStartView);
        level.items.push_back(item);
    }
}

// Adds one item of the given kind, choosing its looks before its place. Decorations may turn fully
// and are never shrunk; collectibles turn by at most 35 degrees, and only about half of them do.
void Place(LevelDesign& level, ContentRandom& random, std::size_t kind, bool decoration) {
    Placement item;
    item.id = NewGuidText(random);
    item.kind = kind;
    item.sortingOrder = static_cast<int>(level.items.size()) + 1;
    if (decoration) {
        item.rotation = Rounded(random.Range(-180, 180), 0.5);
        const float scale = Rounded(random.Range(1.0, 1.25), 0.05);
        item.scale = {scale, scale};
        item.flipped = random.Chance(0.5);
    } else {
        if (random.Chance(0.5)) item.rotation = Rounded(random.Range(-35, 35), 0.5);
        const float scale = Rounded(random.Range(0.85, 1.15), 0.05);
        item.scale = {scale, scale};
        item.flipped = random.Chance(0.2);
    }
    // The radius depends on the scale, so the scale has to be set before this; rotation does not
    // matter, because the circle covers the sprite at any angle.
    const float radius = item.Radius(level.kinds);
    item.position = FindPlace(random, level.kinds, level.items, radius, SceneLow(radius), SceneHigh(radius),
                              [](Vector2) { return true; });
    level.items.push_back(item);
}

// Chooses kinds and counts first, then places decorations, then collectibles, and only at the end
// puts the list into its final order. Placing order and list order are therefore different things.
void MakeScene(LevelDesign& level, ContentRandom& random) {
    std::vector<ShapeKind> shapes(AllShapes.begin(), AllShapes.end());
    for (std::size_t i = shapes.size() - 1; i > 0; --i)
        std::swap(shapes[i], shapes[static_cast<std::size_t>(random.Between(0, static_cast<int>(i)))]);
    // Level 5 leaves a shape unused for the kind its patch adds.
    const int kindCount = random.Between(5, level.number == 5 ? 7 : 8);
    for (int i = 0; i < kindCount; ++i)
        level.kinds.push_back(Collectible(shapes[static_cast<std::size_t>(i)], random.Between(48, 128), i % 2 == 0));
    std::vector<std::size_t> collectibles;
    // Each kind goes in once before the random filling. The total is at least 15 and there are at
    // most 8 kinds, so no collectible kind is left without a placement.
    for (int i = 0; i < kindCount; ++i) collectibles.push_back(static_cast<std::size_t>(i));
    const int collectibleCount = random.Between(15, 30);
    while (static_cast<int>(collectibles.size()) < collectibleCount)
        collectibles.push_back(static_cast<std::size_t>(random.Between(0, kindCount - 1)));
    // The stable sort below keeps this shuffled order among items whose kinds have the same pixel
    // size; items of different sizes are ordered by size alone.
    for (std::size_t i = collectibles.size() - 1; i > 0; --i)
        std::swap(collectibles[i], collectibles[static_cast<std::size_t>(random.Between(0, static_cast<int>(i)))]);
    // The larger items first, while there is the most room.
    std::stable_sort(collectibles.begin(), collectibles.end(),
                     [&](std::size_t a, std::size_t b) { return level.kinds[a].pixels > level.kinds[b].pixels; });
    // Remembers where the decorations start, so that i % 2 below alternates between the two: four
    // decorations are two of each.
    const std::size_t firstDecoration = level.kinds.size();
    for (ItemKind& decoration : Decorations(random)) level.kinds.push_back(std::move(decoration));
    const int decorationCount = random.Between(4, 8);
    for (int i = 0; i < decorationCount; ++i) Place(level, random, firstDecoration + static_cast<std::size_t>(i % 2), true);
    for (std::size_t kind : collectibles) Place(level, random, kind, false);
    // Collectibles first in the level's list, as a designer would list them.
    std::stable_partition(level.items.begin(), level.items.end(),
                          [&](const Placement& item) { return level.kinds[item.kind].type == ItemKindType::Collectible; });
    // Place numbered the items in placing order, which the partition has just broken up; this
    // numbers them 1, 2, 3 and so on along the list.
    for (std::size_t i = 0; i < level.items.size(); ++i) level.items[i].sortingOrder = static_cast<int>(i) + 1;
}

}  // namespace

// Half the diagonal of the square sprite, so the circle holds the picture however it is turned: 64
// pixels give about 45.25 pixels, then divided into world units.
float ItemKind::Radius() const { return pixels / 2.f * std::sqrt(2.f) / SceneBounds::PixelsPerUnit; }

// Uses the larger of the two scale factors, without sign, so an uneven or mirrored scale is still
// covered.
float Placement::Radius(const std::vector<ItemKind>& kinds) const {
    return kinds[kind].Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
}

// Uses two draws for 16 bytes and writes them as 36 lower-case characters. The bytes are taken by
// shifting, low byte first, so the text does not depend on the machine's byte order.
std::string NewGuidText(ContentRandom& random) {
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t word = random.Next();
        for (int b = 0; b < 8; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    // Marks a version 4 GUID: the high half of byte 6 becomes 4 and the top two bits of byte 8
    // become 10, so 0xC7 turns into 0x47 in the one and 0x87 in the other.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0F];
    }
    return text;
}

LevelDesign LevelDesign::Make(int number, std::uint64_t seed) {
    // Mixes the number into the seed so each level has a stream of its own: seed 7 and level 5
    // start from 7000026.
    ContentRandom random(seed * 1000003u + static_cast<std::uint64_t>(number));
    LevelDesign level;
    level.number = number;
    level.name = LevelName(number);
    level.id = "level" + level.name.substr(5);
    // The picture seeds are drawn before the layout, so a change in how items are placed leaves
    // them alone.
    level.backgroundSeed = random.Next();
    level.endPictureSeed = random.Next();
    if (number == 1)
        MakeTutorial(level, random);
    else
        MakeScene(level, random);
    AddMushrooms(level, random);
    if (!level.IsClear()) throw std::logic_error("A generated level has items that overlap.");
    return level;
}

std::size_t LevelDesign::CollectibleCount() const {
    return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [&](const Placement& item) {
        return kinds[item.kind].IsCounted();
    }));
}

// Checks each item against those before it, which covers every pair once. The distance test is
// symmetric, so reordering the list does not change the answer. A repeated id fails too, since
// patches find items by id.
bool LevelDesign::IsClear() const {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!ids.insert(items[i].id).second) return false;
        std::vector<Placement> before(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i));
        if (!Clear(kinds, before, items[i].position, items[i].Radius(kinds))) return false;
    }
    return true;
}

// Expects a finished level and works on copies of its lists; the result holds indices into
// base.items, so it fits only that level.
PatchDesign PatchDesign::Make(const LevelDesign& base, std::uint64_t seed) {
    ContentRandom random(seed ^ 0x5A7C4E1Dull);
    std::vector<std::size_t> perKind(base.kinds.size());
    for (const Placement& item : base.items) ++perKind[item.kind];
    // The moved and the removed item are collectibles of kinds that keep at least one placement.
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < base.items.size(); ++i)
        if (base.kinds[base.items[i].kind].IsCounted() && perKind[base.items[i].kind] >= 2)
            candidates.push_back(i);
    // With two or more candidates the first and the last are different items, so the moved one is
    // never also the removed one.
    if (candidates.size() < 2) throw std::logic_error("The patched level has too few items to move and remove.");
    PatchDesign patch;
    patch.moved = candidates.front();
    patch.removed = candidates.back();
    patch.backgroundSeed = random.Next();

    std::vector<Placement> after = base.items;
    const Placement& moved = base.items[patch.moved];
    const float movedRadius = moved.Radius(base.kinds);
    std::vector<Placement> others = after;
    // The larger index goes first, because erasing the smaller one would shift it: for 0 and 14,
    // erase 14, then 0.
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(std::max(patch.moved, patch.removed)));
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(std::min(patch.moved, patch.removed)));
    // The moved item's own old circle is no longer in others, so the distance of more than 8 units
    // is what keeps it from landing back where it was.
    patch.movedTo = FindPlace(random, base.kinds, others, movedRadius, SceneLow(movedRadius), SceneHigh(movedRadius),
                              [&](Vector2 at) { return std::hypot(at.x - moved.position.x, at.y - moved.position.y) > 8; });
    Placement movedNow = moved;
    movedNow.position = patch.movedTo;
    // Back in at its new place, so the added item keeps clear of it; the spots freed by the move
    // and the removal are open to the added item.
    others.push_back(movedNow);

    ShapeKind unused = ShapeKind::Circle;
    for (ShapeKind shape : AllShapes)
        if (std::none_of(base.kinds.begin(), base.kinds.end(), [&](const ItemKind& kind) { return kind.shape == shape; })) {
            unused = shape;
            break;
        }
    patch.addedKind = Collectible(unused, random.Between(64, 112), true);
    std::vector<ItemKind> kinds = base.kinds;
    kinds.push_back(patch.addedKind);
    patch.added.id = NewGuidText(random);
    // Equals base.kinds.size(), the index addedKind gets when Apply appends it to the level's
    // kinds.
    patch.added.kind = kinds.size() - 1;
    patch.added.rotation = Rounded(random.Range(-20, 20), 0.5);
    int highest = 0;
    for (const Placement& item : base.items) highest = std::max(highest, item.sortingOrder);
    // One above the highest order in the base, so it does not share a sorting order with an
    // existing item.
    patch.added.sortingOrder = highest + 1;
    const float addedRadius = patch.added.Radius(kinds);
    patch.added.position = FindPlace(random, kinds, others, addedRadius, SceneLow(addedRadius), SceneHigh(addedRadius),
                                     [](Vector2) { return true; });
    return patch;
}

LevelDesign PatchDesign::Apply(const LevelDesign& base) const {
    LevelDesign level = base;
    // Both indices count in the base's list, so the move comes before the erase, which shifts the
    // items behind the removed one.
    level.items[moved].position = movedTo;
    level.items.erase(level.items.begin() + static_cast<std::ptrdiff_t>(removed));
    level.kinds.push_back(addedKind);
    level.items.push_back(added);
    level.backgroundSeed = backgroundSeed;
    // Make tested the changes one by one; this tests the finished level as a whole, ids included.
    if (!level.IsClear()) throw std::logic_error("The patched level has items that overlap.");
    return level;
}

}  // namespace Spyglade::Tools
