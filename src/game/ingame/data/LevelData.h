#pragma once
// One level: its background and level-end pictures and every placed item, in authoring order. An
// engine data asset (a level bundle or the resources own it); a patch rewrites its items, and may
// replace its background and mirroring rule, in memory only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ingame/data/AssetLookup.h"
#include "game/ingame/data/LevelItemData.h"
#include "kivo/core/tools/OrderedDictionary.h"
#include "platform/object/Object.h"
#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::InGame::Data {

class LevelPatchData;

class LevelData : public Platform::Object {
public:
    struct Fields {
        // The level's name as authored, before normalization.
        std::string Id;
        std::shared_ptr<const Platform::Sprite> BackgroundSprite;
        std::shared_ptr<const Platform::Sprite> LevelEndImage;
        std::vector<LevelItemData> Items;
        // Kept for older stored levels; nothing reads it.
        bool IsFlippable = false;
        bool Unflippable = false;
    };

    using ItemDataCounts = Kivo::Core::Tools::OrderedDictionary<std::shared_ptr<ItemData>, int>;

    LevelData(std::string name, Fields fields) : Object(std::move(name)), _fields(std::move(fields)) {}

    // The JSON form: "Id", "BackgroundSprite", "LevelEndImage", "Items", "IsFlippable",
    // "Unflippable"; the pictures and item types by name.
    static std::shared_ptr<LevelData> FromJson(std::string name, const nlohmann::json& json, const AssetLookup& lookup);

    // Keeps only Unicode letters and decimal digits, lower-cased by the invariant rules: "A-b_C 1"
    // gives "abc1". An empty input comes back unchanged.
    static std::string NormalizeLevelId(std::string_view input);

    // The normalized id, computed on first use (an empty one again on every read).
    const std::string& Id() const;
    const std::shared_ptr<const Platform::Sprite>& BackgroundSprite() const { return _fields.BackgroundSprite; }
    const std::shared_ptr<const Platform::Sprite>& LevelEndImage() const { return _fields.LevelEndImage; }
    const std::vector<LevelItemData>& Items() const { return _fields.Items; }
    bool IsFlippable() const { return !_fields.Unflippable; }

    // Per collectible item type without a custom collect key, how many placements it has, in the
    // order of its first counted placement. A placement without an item type is logged and
    // skipped.
    ItemDataCounts GetItemDataCounts() const;

    // Installs patched items; the patch's background when it has one; its mirroring permission
    // when it has a value. Everything else stays.
    void ApplyPatch(std::vector<LevelItemData> patchedItems, const LevelPatchData& patch);

private:
    Fields _fields;
    mutable std::string _idCache;
};

}  // namespace ZuvodoRazidav::InGame::Data
