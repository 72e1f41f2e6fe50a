/*
 * Reads a level from JSON, normalizes its id, counts the items to find and applies patches in
 * memory. The placements in the item list feed both the counts and the patches, so counts taken
 * before ApplyPatch do not reflect the patched list.
 */
#include "game/ingame/data/LevelData.h"

#include "game/ingame/data/LevelJson.h"
#include "game/ingame/data/LevelPatchData.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/lang/InvariantText.h"
#include "platform/lang/Utf16.h"

namespace ZuvodoRazidav::InGame::Data {

std::shared_ptr<LevelData> LevelData::FromJson(std::string name, const nlohmann::json& json,
                                               const AssetLookup& lookup) {
    LevelJson::RequireObject(json, name);
    Fields fields;
    fields.Id = LevelJson::ReadName(json, "Id");
    fields.BackgroundSprite = lookup.FindSprite(LevelJson::ReadName(json, "BackgroundSprite"));
    fields.LevelEndImage = lookup.FindSprite(LevelJson::ReadName(json, "LevelEndImage"));
    if (const nlohmann::json* items = LevelJson::Find(json, "Items")) {
        if (!items->is_array()) throw Platform::FormatException("'Items' of " + name + " is not an array.");
        fields.Items.reserve(items->size());
        // Keeps the authored order, on which the order of GetItemDataCounts rests.
        for (const nlohmann::json& item : *items) fields.Items.push_back(LevelItemData::FromJson(item, lookup));
    }
    LevelJson::Read(json, "IsFlippable", fields.IsFlippable);
    LevelJson::Read(json, "Unflippable", fields.Unflippable);
    return std::make_shared<LevelData>(std::move(name), std::move(fields));
}

std::string LevelData::NormalizeLevelId(std::string_view input) {
    if (input.empty()) return std::string(input);
    std::string normalized;
    normalized.reserve(input.size());
    for (std::size_t pos = 0; pos < input.size();) {
        const Platform::Utf16::Character c = Platform::Utf16::DecodeAt(input, pos);
        // Advances by the character's UTF-8 length before the test, so dropped characters are
        // passed over too: "Lv-07" loses only its dash and gives "lv07".
        pos += c.bytes;
        if (Platform::InvariantText::IsLetterOrDigit(c.codePoint))
            Platform::InvariantText::AppendUtf8(normalized, Platform::InvariantText::ToLower(c.codePoint));
    }
    return normalized;
}

// Writes the cache from a const method without a lock. ApplyPatch can leave the cache alone
// because it does not touch the authored id.
const std::string& LevelData::Id() const {
    if (_idCache.empty()) _idCache = NormalizeLevelId(_fields.Id);
    return _idCache;
}

LevelData::ItemDataCounts LevelData::GetItemDataCounts() const {
    ItemDataCounts counts;
    for (const LevelItemData& item : _fields.Items) {
        const std::shared_ptr<ItemData>& itemData = item.GetItemData();
        // Must come before the calls on itemData below, which need a live object.
        if (!Platform::Object::IsValid(itemData.get())) {
            Kivo::Core::Logging::KivoLogger::Error("LevelItemData with null ItemData found in LevelData \"" + Name() +
                                                   "\". Skipping...");
            continue;
        }
        if (!itemData->IsCollectible() || itemData->HasCustomCollectBehaviour()) continue;
        // Adding the type at zero fixes its place in the order; later placements only raise the
        // number. Placements A, B, A give A 2, then B 1.
        if (!counts.ContainsKey(itemData)) counts.Add(itemData, 0);
        ++counts.Get(itemData);
    }
    return counts;
}

// The given list replaces the old one whole; nothing is merged here.
void LevelData::ApplyPatch(std::vector<LevelItemData> patchedItems, const LevelPatchData& patch) {
    _fields.Items = std::move(patchedItems);
    if (patch.BackgroundSprite()) _fields.BackgroundSprite = patch.BackgroundSprite();
    // The patch states a permission while the field stores its opposite: a patch value of false
    // sets Unflippable, and IsFlippable() then returns false.
    if (patch.IsFlippable().HasValue()) _fields.Unflippable = !patch.IsFlippable().Value();
}

}  // namespace ZuvodoRazidav::InGame::Data
