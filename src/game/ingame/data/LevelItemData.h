#pragma once
// One placed item of a level: which item type, where, how turned, scaled, sorted and mirrored. A
// plain value, copied freely. The child id is kept only so that older stored levels still load:
// nothing reads it and every constructor leaves it empty.

#include <memory>

#include <nlohmann/json.hpp>

#include "game/ingame/data/AssetLookup.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/SimpleGuid.h"
#include "platform/lang/Guid.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::InGame::Data {

class LevelItemData {
public:
    using SimpleGuid = Data::SimpleGuid;

    // Every field at its default: no item type, no id.
    LevelItemData() = default;
    // A scale whose squared length is below 1e-5 squared becomes (1, 1); childItemId is dropped.
    LevelItemData(std::shared_ptr<ItemData> itemData, Platform::Vector2 position, int sortingOrder, bool isFlipped,
                  SimpleGuid id, SimpleGuid childItemId, bool overrideSorting, float rotation, Platform::Vector2 scale,
                  std::shared_ptr<const Platform::Sprite> overrideSprite);
    // No id, rotation 0, scale (1, 1), sorting order 0, not flipped, no overrides.
    LevelItemData(std::shared_ptr<ItemData> itemData, Platform::Vector2 position);

    // The JSON form: "Id" (GUID text), "ChildItemId" (ignored), "ItemData" (by name), "Position",
    // "Rotation", "Scale", "OverrideSorting", "SortingOrder", "IsFlipped", "OverrideSprite".
    static LevelItemData FromJson(const nlohmann::json& json, const AssetLookup& lookup);

    const SimpleGuid& Id() const { return _id; }
    const SimpleGuid& ChildItemId() const { return _childItemId; }
    const std::shared_ptr<ItemData>& GetItemData() const { return _itemData; }
    Platform::Vector2 Position() const { return _position; }
    float Rotation() const { return _rotation; }
    Platform::Vector2 Scale() const { return _scale; }
    bool OverrideSorting() const { return _overrideSorting; }
    int SortingOrder() const { return _sortingOrder; }
    int ItemSortingOrder() const { return _sortingOrder; }
    bool IsFlipped() const { return _isFlipped; }
    const std::shared_ptr<const Platform::Sprite>& OverrideSprite() const { return _overrideSprite; }
    // Throws NullReferenceException for a placement without an item type.
    bool IsCollectable() const;
    Platform::Guid Guid() const { return _id.ToGuid(); }

private:
    SimpleGuid _id;
    SimpleGuid _childItemId;
    std::shared_ptr<ItemData> _itemData;
    Platform::Vector2 _position;
    float _rotation = 0;
    Platform::Vector2 _scale;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    bool _isFlipped = false;
    std::shared_ptr<const Platform::Sprite> _overrideSprite;
};

}  // namespace ZuvodoRazidav::InGame::Data
