/*
 * Connects the engine's asset loading to the JSON readers of items, levels and level patches. For
 * each asset the engine calls the registered function, which passes on the asset's name, its JSON
 * and a fresh lookup bound to the current reader.
 */
#include "game/ingame/data/LevelAssetTypes.h"

#include <nlohmann/json.hpp>

#include "game/ingame/data/AssetLookup.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelPatchData.h"
#include "platform/resources/AssetReader.h"
#include "platform/resources/AssetTypes.h"

namespace ZuvodoRazidav::InGame::Data {

// The callbacks capture the reader by reference, so the lookup must not outlive it. Template stays
// unset, which sends template names to the registered prefabs instead of the bundle.
AssetLookup LevelAssetTypes::LookupOf(Platform::AssetReader& assets) {
    AssetLookup lookup;
    lookup.Sprite = [&assets](std::string_view name) -> std::shared_ptr<const Platform::Sprite> {
        return assets.Reference<Platform::Sprite>(name);
    };
    lookup.Item = [&assets](std::string_view name) { return assets.Reference<ItemData>(name); };
    return lookup;
}

void LevelAssetTypes::Register() {
    Platform::AssetTypes::Register<ItemData>([](const nlohmann::json& json, Platform::AssetReader& assets) {
        return ItemData::FromJson(assets.AssetName(), json, LookupOf(assets));
    });
    Platform::AssetTypes::Register<LevelData>([](const nlohmann::json& json, Platform::AssetReader& assets) {
        return LevelData::FromJson(assets.AssetName(), json, LookupOf(assets));
    });
    Platform::AssetTypes::Register<LevelPatchData>([](const nlohmann::json& json, Platform::AssetReader& assets) {
        return LevelPatchData::FromJson(assets.AssetName(), json, LookupOf(assets));
    });
}

}  // namespace ZuvodoRazidav::InGame::Data
