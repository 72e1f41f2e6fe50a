#pragma once
// Hands the engine the readers of the level assets kept as JSON in bundles and resource folders:
// "ItemData", "LevelData" and "LevelPatchData", each naming the sprites and item types of its own
// bundle. Call once before the first level loads; again is harmless.

namespace Platform {
class AssetReader;
}

namespace ZuvodoRazidav::InGame::Data {

struct AssetLookup;

class LevelAssetTypes {
public:
    LevelAssetTypes() = delete;

    static void Register();
    // What a reader finds through the bundle being read.
    static AssetLookup LookupOf(Platform::AssetReader& assets);
};

}  // namespace ZuvodoRazidav::InGame::Data
