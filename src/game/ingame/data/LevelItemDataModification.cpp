/*
 * Turns one entry of a patch's change list into a LevelItemDataModification. The members are read
 * one by one into a default object, so whatever the entry leaves out keeps its default, while
 * items and sprites are resolved by name through the caller's AssetLookup.
 */
#include "game/ingame/data/LevelItemDataModification.h"

#include "game/ingame/data/LevelJson.h"
#include "platform/lang/GuidLayout.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::Data {

LevelItemDataModification LevelItemDataModification::FromJson(const nlohmann::json& json, const AssetLookup& lookup) {
    LevelJson::RequireObject(json, "Modifications");
    LevelItemDataModification modification;
    // The number is cast as it is: 2 becomes Modify, and a 7 is kept until LevelPatchApplier logs
    // it as unknown and skips it.
    if (const nlohmann::json* type = LevelJson::Find(json, "Type"))
        modification._type = static_cast<ModificationType>(type->get<std::int32_t>());
    const std::string target = LevelJson::ReadName(json, "TargetId");
    // No target text leaves the id empty; text that is present has to parse, or the whole read
    // throws.
    if (!target.empty()) {
        const std::optional<Platform::Guid> guid = Platform::GuidLayout::TryParse(target);
        if (!guid) throw Platform::FormatException("'" + target + "' is not a GUID.");
        modification._targetId = SimpleGuid(*guid);
    }
    modification._itemData = lookup.FindItem(LevelJson::ReadName(json, "ItemData"));
    LevelJson::Read(json, "Position", modification._position);
    LevelJson::Read(json, "Rotation", modification._rotation);
    LevelJson::Read(json, "Scale", modification._scale);
    LevelJson::Read(json, "OverrideSorting", modification._overrideSorting);
    LevelJson::Read(json, "SortingOrder", modification._sortingOrder);
    LevelJson::Read(json, "IsFlipped", modification._isFlipped);
    modification._overrideSprite = lookup.FindSprite(LevelJson::ReadName(json, "OverrideSprite"));
    return modification;
}

}  // namespace ZuvodoRazidav::InGame::Data
