#pragma once
// How a level asset read from JSON finds the other assets it names: sprites and item types within
// the same bundle, object templates among the registered templates. A name that finds nothing
// leaves the reference unset.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::InGame::Data {

class ItemData;

struct AssetLookup {
    std::function<std::shared_ptr<const Platform::Sprite>(std::string_view name)> Sprite;
    std::function<std::shared_ptr<ItemData>(std::string_view name)> Item;
    // Unset: the registered templates (Platform::PrefabLibrary).
    std::function<std::shared_ptr<const Platform::Prefab>(std::string_view name)> Template;

    std::shared_ptr<const Platform::Sprite> FindSprite(std::string_view name) const;
    std::shared_ptr<ItemData> FindItem(std::string_view name) const;
    std::shared_ptr<const Platform::Prefab> FindTemplate(std::string_view name) const;
};

}  // namespace ZuvodoRazidav::InGame::Data
