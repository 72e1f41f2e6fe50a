/*
 * Resolves asset names through optional callbacks; an empty name gives null without calling any of
 * them.
 */
#include "game/ingame/data/AssetLookup.h"

#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::InGame::Data {

std::shared_ptr<const Platform::Sprite> AssetLookup::FindSprite(std::string_view name) const {
    return Sprite && !name.empty() ? Sprite(name) : nullptr;
}

std::shared_ptr<ItemData> AssetLookup::FindItem(std::string_view name) const {
    return Item && !name.empty() ? Item(name) : nullptr;
}

std::shared_ptr<const Platform::Prefab> AssetLookup::FindTemplate(std::string_view name) const {
    if (name.empty()) return nullptr;
    return Template ? Template(name) : Platform::PrefabLibrary::Find(name);
}

}  // namespace ZuvodoRazidav::InGame::Data
