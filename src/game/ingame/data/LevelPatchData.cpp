/*
 * Builds a patch from its JSON, gathering the values in a Fields object first and constructing the
 * patch last, so a malformed change throws before any patch exists.
 */
#include "game/ingame/data/LevelPatchData.h"

#include "game/ingame/data/LevelJson.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::Data {

std::shared_ptr<LevelPatchData> LevelPatchData::FromJson(std::string name, const nlohmann::json& json,
                                                         const AssetLookup& lookup) {
    LevelJson::RequireObject(json, name);
    Fields fields;
    LevelJson::Read(json, "BaseBundleVersion", fields.BaseBundleVersion);
    if (const nlohmann::json* modifications = LevelJson::Find(json, "Modifications")) {
        if (!modifications->is_array())
            throw Platform::FormatException("'Modifications' of " + name + " is not an array.");
        // Array order is kept, and LevelPatchApplier relies on it: a Modify may target an item
        // that an earlier entry adds.
        for (const nlohmann::json& modification : *modifications)
            fields.Modifications.push_back(LevelItemDataModification::FromJson(modification, lookup));
    }
    fields.BackgroundSprite = lookup.FindSprite(LevelJson::ReadName(json, "BackgroundSprite"));
    LevelJson::Read(json, "IsFlippable", fields.IsFlippable);
    // The name is moved only here because the error texts above still need it.
    return std::make_shared<LevelPatchData>(std::move(name), std::move(fields));
}

}  // namespace ZuvodoRazidav::InGame::Data
