#pragma once
// A level patch asset: the changes to a level's placed items, in order, and optionally a new
// background and mirroring permission. The level and base version it names are not read at run
// time (the manifest and the bundle name decide).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ingame/data/AssetLookup.h"
#include "game/ingame/data/LevelItemDataModification.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/object/Object.h"
#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::InGame::Data {

class LevelData;

class LevelPatchData : public Platform::Object {
public:
    struct Fields {
        std::shared_ptr<Data::LevelData> LevelData;
        int BaseBundleVersion = 0;
        std::vector<LevelItemDataModification> Modifications;
        std::shared_ptr<const Platform::Sprite> BackgroundSprite;
        Kivo::Core::Types::Optional::OptionalValue<bool> IsFlippable;
    };

    LevelPatchData(std::string name, Fields fields) : Object(std::move(name)), _fields(std::move(fields)) {}

    // The JSON form: "LevelData" (ignored: the level comes from its own bundle),
    // "BaseBundleVersion", "Modifications", "BackgroundSprite" (by name), "IsFlippable".
    static std::shared_ptr<LevelPatchData> FromJson(std::string name, const nlohmann::json& json,
                                                    const AssetLookup& lookup);

    const std::shared_ptr<Data::LevelData>& LevelData() const { return _fields.LevelData; }
    int BaseBundleVersion() const { return _fields.BaseBundleVersion; }
    const std::vector<LevelItemDataModification>& Modifications() const { return _fields.Modifications; }
    const std::shared_ptr<const Platform::Sprite>& BackgroundSprite() const { return _fields.BackgroundSprite; }
    const Kivo::Core::Types::Optional::OptionalValue<bool>& IsFlippable() const { return _fields.IsFlippable; }

private:
    Fields _fields;
};

}  // namespace ZuvodoRazidav::InGame::Data
