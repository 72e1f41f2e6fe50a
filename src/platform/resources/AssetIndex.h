#pragma once
// The index of an asset bundle or of a resource folder of assets: the file "assets.json", a JSON
// array with one object per asset.
//
//   [
//     {"name": "level01", "type": "LevelData", "file": "level01.json"},
//     {"name": "Sprite_Star", "type": "Sprite", "file": "sprites/Star.png",
//      "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5], "pixelsPerUnit": 16,
//      "physicsShape": [[[0, 1.8], [-1.7, -1.4], [1.7, -1.4]]]}
//   ]
//
// - "name": what the asset is loaded by; one name may serve assets of different types, never two
//   of one type.
// - "type": "Texture2D" (a PNG), "Sprite" (an area of a PNG), "TextAsset" (any file), or the name
//   of a type whose JSON reader is registered (AssetTypes.h), such as "LevelData".
// - "file": the asset's file, relative to the index, in "/"-separated steps; never absolute,
//   never with "." or ".." steps. Assets may share a file (sprites of one texture).
// - Sprites add "rect" ([x, y, width, height] in texture pixels from the lower left), "pivot"
//   ([x, y] within the rectangle, 0..1), "pixelsPerUnit" (above 0) and, optionally,
//   "physicsShape" (outlines of at least 3 [x, y] points in world units about the pivot).
//
// The index comes with downloaded bundles, so it is read as untrusted: any rule broken, a limit
// passed or a value of the wrong kind refuses the whole index. Members not named here are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Platform {

struct AssetIndexEntry {
    struct SpriteData {
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        std::vector<std::vector<Vector2>> physicsShape;

        bool operator==(const SpriteData&) const = default;
    };

    std::string name;
    std::string type;
    std::string file;
    // Set exactly for sprites.
    std::optional<SpriteData> sprite;

    bool operator==(const AssetIndexEntry&) const = default;
};

class AssetIndex {
public:
    static constexpr std::string_view FileName = "assets.json";
    static constexpr std::string_view SpriteType = "Sprite";
    static constexpr std::string_view TextureType = "Texture2D";
    static constexpr std::string_view TextType = "TextAsset";

    struct Limits {
        std::uint64_t maxAssets = 65536;
        std::size_t maxNameBytes = 256;
        std::size_t maxFileBytes = 512;
        // Points of all outlines of one sprite together.
        std::size_t maxShapePoints = 16384;
    };

    // Throws FormatException naming the first broken rule.
    static AssetIndex Parse(std::string_view text, const Limits& limits);
    static AssetIndex Parse(std::string_view text) { return Parse(text, Limits{}); }

    // The index as its file holds it (two-space indents, members in the order above), which Parse
    // reads back as the same index.
    std::string ToJson() const;

    // Appends an asset; throws ArgumentException for an entry that breaks a rule above (the
    // generator of content and the reader share them).
    void Add(AssetIndexEntry entry) { Add(std::move(entry), Limits{}); }
    void Add(AssetIndexEntry entry, const Limits& limits);

    const std::vector<AssetIndexEntry>& Entries() const { return _entries; }
    // The asset of that name and type, or nullptr.
    const AssetIndexEntry* Find(std::string_view name, std::string_view type) const;
    // The assets of the type, in index order.
    std::vector<const AssetIndexEntry*> OfType(std::string_view type) const;

    // Whether the text is a file path the index accepts.
    static bool IsValidFile(std::string_view file, std::size_t maxBytes);

private:
    std::vector<AssetIndexEntry> _entries;
    std::unordered_map<std::string, std::size_t> _byKey;  // type, NUL, name to position
};

}  // namespace Platform
