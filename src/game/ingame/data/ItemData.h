#pragma once
// One item type of the levels: its picture (or a composite template), how it behaves when tapped
// and its shadow. An engine data asset: the engine (a level bundle or the resources) owns it and
// the level model only refers to it; its name is the designer's name of the asset.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ingame/data/AssetLookup.h"
#include "game/ingame/data/ItemType.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::InGame::Data {

class ItemData : public Platform::Object {
public:
    struct Fields {
        std::shared_ptr<const Platform::Sprite> Sprite;
        std::shared_ptr<const Platform::Prefab> Template;
        Data::ItemType ItemType = Data::ItemType::Collectible;
        std::string CustomCollectKey;
        std::shared_ptr<const Platform::Sprite> ShadowSprite;
        Platform::Vector2 ShadowOffset;
    };

    ItemData(std::string name, Fields fields) : Object(std::move(name)), _fields(std::move(fields)) {}

    // The JSON form: "Sprite", "Template", "ItemType", "CustomCollectKey", "ShadowSprite" and
    // "ShadowOffset", the assets by name.
    static std::shared_ptr<ItemData> FromJson(std::string name, const nlohmann::json& json, const AssetLookup& lookup);

    const std::shared_ptr<const Platform::Sprite>& Sprite() const { return _fields.Sprite; }
    const std::shared_ptr<const Platform::Prefab>& Template() const { return _fields.Template; }
    Data::ItemType Type() const { return _fields.ItemType; }
    const std::string& CustomCollectKey() const { return _fields.CustomCollectKey; }
    const std::shared_ptr<const Platform::Sprite>& ShadowSprite() const { return _fields.ShadowSprite; }
    Platform::Vector2 ShadowOffset() const { return _fields.ShadowOffset; }

    bool IsCollectible() const { return Type() == Data::ItemType::Collectible; }
    bool IsInteractable() const { return Type() == Data::ItemType::Collectible || Type() == Data::ItemType::Custom; }
    bool HasCustomCollectBehaviour() const { return !CustomCollectKey().empty(); }
    bool IsComposite() const { return Template() != nullptr; }
    // Visual and Extra items draw on the game's foreground layer, every other type on its item layer.
    int SortingLayerID() const;

    const std::string& ToString() const { return Name(); }
    // The picture's box in its own space: of Sprite, else of the sprite of the first sprite
    // renderer in the template's tree (the root first, depth first); an empty box when neither
    // has one.
    Platform::Bounds Bounds() const;

private:
    Fields _fields;
};

}  // namespace ZuvodoRazidav::InGame::Data
