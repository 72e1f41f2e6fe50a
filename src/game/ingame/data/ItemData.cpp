/*
 * Builds an item type from JSON, resolving its asset names through the given lookup, and derives
 * its sorting layer and picture box from the resulting fields.
 */
#include "game/ingame/data/ItemData.h"

#include "game/ingame/data/LevelJson.h"
#include "game/main/Game.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::InGame::Data {

std::shared_ptr<ItemData> ItemData::FromJson(std::string name, const nlohmann::json& json, const AssetLookup& lookup) {
    LevelJson::RequireObject(json, name);
    Fields fields;
    fields.Sprite = lookup.FindSprite(LevelJson::ReadName(json, "Sprite"));
    fields.Template = lookup.FindTemplate(LevelJson::ReadName(json, "Template"));
    // Without an "ItemType" entry the field keeps its default, Collectible. The number is cast
    // without a range check, so a value outside the enum is stored as it stands and later sorts on
    // the item layer.
    if (const nlohmann::json* type = LevelJson::Find(json, "ItemType"))
        fields.ItemType = static_cast<Data::ItemType>(type->get<std::int32_t>());
    fields.CustomCollectKey = LevelJson::ReadName(json, "CustomCollectKey");
    fields.ShadowSprite = lookup.FindSprite(LevelJson::ReadName(json, "ShadowSprite"));
    LevelJson::Read(json, "ShadowOffset", fields.ShadowOffset);
    return std::make_shared<ItemData>(std::move(name), std::move(fields));
}

int ItemData::SortingLayerID() const {
    return Type() == Data::ItemType::Visual || Type() == Data::ItemType::Extra ? Main::Game::ForegroundLayer()
                                                                              : Main::Game::ItemSortingLayer();
}

// Needs a live scene object when there is only a template, so repeated calls repeat that cost.
Platform::Bounds ItemData::Bounds() const {
    if (Sprite()) return Sprite()->GetBounds();
    if (!Template()) return {};
    // The template is a builder: the tree is made to look into it and destroyed at once.
    Platform::GameObject* instance = Platform::Instantiate(Template().get());
    Platform::Bounds bounds;
    // The true argument includes inactive children. Only the first renderer found counts: if it
    // has no sprite, the box stays empty.
    const auto* renderer = instance->GetComponentInChildren<Platform::SpriteRenderer>(true);
    // The box is copied out before the instance, and the renderer with it, is destroyed.
    if (renderer && renderer->GetSprite()) bounds = renderer->GetSprite()->GetBounds();
    Platform::DestroyImmediate(instance);
    return bounds;
}

}  // namespace ZuvodoRazidav::InGame::Data
